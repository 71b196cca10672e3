// Keeps the records of earlier lookups in memory, one entry for each set of apps and country.
#pragma once

#include "ZebAppPortfolioCore/ZebAppStoreApp.h"

#include <QDateTime>

#include <map>
#include <memory>

namespace zeb {

/// Entries never expire here: each service judges their age by its own policy. For the main thread only.
class ZebAppStoreLookupCache {
public:
    struct Key {
        /// The order of the IDs makes no difference.
        Key(QStringList appIDs, QString countryCode);
        bool operator<(const Key& other) const;

        QStringList appIDs;
        QString countryCode;
    };

    struct Entry {
        QList<ZebAppStoreApp> apps;
        QDateTime fetchedAt;
    };

    /// Moves on with every clear and invalidation, so that a fetch begun before one cannot put its records back.
    struct Generation {
        quint64 allEntries = 0;
        quint64 key = 0;

        bool operator==(const Generation&) const = default;
    };

    struct Snapshot {
        std::optional<Entry> entry;
        Generation generation;
    };

    static std::shared_ptr<ZebAppStoreLookupCache> shared();

    Snapshot snapshot(const Key& key) const;
    void store(const Entry& entry, const Key& key, Generation ifGenerationMatches);
    void invalidate(const Key& key);
    void removeAll();

private:
    std::map<Key, Entry> m_storage;
    quint64 m_allEntriesGeneration = 0;
    std::map<Key, quint64> m_keyGenerations;
};

} // namespace zeb
