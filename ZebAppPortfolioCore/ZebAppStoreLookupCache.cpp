/*
 * Stores lookup records under generation numbers that guard against late writes. A caller takes a
 * snapshot before it fetches and hands the snapshot's generation back to store(), which drops the
 * records if either number has moved since.
 */
#include "ZebAppPortfolioCore/ZebAppStoreLookupCache.h"

#include <tuple>

namespace zeb {

ZebAppStoreLookupCache::Key::Key(QStringList appIDs, QString countryCode)
    : appIDs(std::move(appIDs))
    , countryCode(std::move(countryCode))
{
    // Sorting makes {"2", "1"} and {"1", "2"} the same key.
    this->appIDs.sort();
}

bool ZebAppStoreLookupCache::Key::operator<(const Key& other) const
{
    return std::tie(appIDs, countryCode) < std::tie(other.appIDs, other.countryCode);
}

std::shared_ptr<ZebAppStoreLookupCache> ZebAppStoreLookupCache::shared()
{
    static const auto cache = std::make_shared<ZebAppStoreLookupCache>();
    return cache;
}

ZebAppStoreLookupCache::Snapshot ZebAppStoreLookupCache::snapshot(const Key& key) const
{
    Snapshot snapshot{.generation = {.allEntries = m_allEntriesGeneration}};
    if (m_storage.contains(key))
        snapshot.entry = m_storage.at(key);
    if (m_keyGenerations.contains(key))
        snapshot.generation.key = m_keyGenerations.at(key);
    return snapshot;
}

void ZebAppStoreLookupCache::store(const Entry& entry, const Key& key, Generation ifGenerationMatches)
{
    if (snapshot(key).generation == ifGenerationMatches)
        m_storage[key] = entry;
}

void ZebAppStoreLookupCache::invalidate(const Key& key)
{
    m_storage.erase(key);
    // Counts even when nothing is stored, because a first fetch may be under way.
    ++m_keyGenerations[key];
}

void ZebAppStoreLookupCache::removeAll()
{
    m_storage.clear();
    ++m_allEntriesGeneration;
    // The key counters may restart at 0 only because the number for all entries has just moved.
    m_keyGenerations.clear();
}

} // namespace zeb
