// Values by key, kept as one JSON object in a file. Main thread only.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QVariant>

#include <optional>

namespace platform {

struct SalvagedObject;

/// Holds Booleans, numbers, texts, lists, maps, dates (QDateTime) and bytes (QByteArray), and gives each back with
/// its type. Every change is written at once, atomically and for the owner only.
class PreferenceStore : public QObject {
    Q_OBJECT

public:
    /// What reading the file could not make out.
    struct Unreadable {
        /// Where the file is kept as it was; empty when it could not be kept, and is then never written.
        QString keptAs;
        /// The keys whose values were dropped; none when nothing of the file could be read.
        QStringList keys;
    };

    /// With an empty path nothing is read or written. A value that cannot be read is dropped, and the others kept;
    /// the file as it was is kept beside it. The store is the file's one writer: what earlier saves that were killed
    /// halfway left is removed.
    explicit PreferenceStore(QString path = {}, QObject* parent = nullptr);

    /// The user's preferences: $XDG_CONFIG_HOME/dovan/preferences.json.
    static PreferenceStore& standard();

    /// Values that answer for keys which are not stored. They are never written.
    void registerDefaults(const QVariantMap& defaults);

    /// The stored value, else the registered default, else an invalid variant. Whole numbers come back as qint64.
    QVariant value(const QString& key) const;
    bool isStored(const QString& key) const { return m_stored.contains(key); }
    QStringList storedKeys() const { return m_stored.keys(); }
    /// Nothing when the file was read whole, or there was none.
    const std::optional<Unreadable>& unreadable() const { return m_unreadable; }

    // A stored value of another kind gives the registered default, else false, zero or empty.
    // Booleans and numbers convert to each other.
    bool boolean(const QString& key) const;
    qint64 integer(const QString& key) const;
    QString text(const QString& key) const;
    QStringList texts(const QString& key) const;
    QByteArray bytes(const QString& key) const;
    QDateTime date(const QString& key) const;
    /// Tells an empty text from none.
    std::optional<QString> optionalText(const QString& key) const;

    /// False when the file could not be written; the new value then holds until the program ends.
    /// An invalid variant removes the key.
    bool set(const QString& key, const QVariant& value);
    /// Several changes in one write, so that a crash leaves all of them or none.
    bool setAll(const QVariantMap& values);
    bool remove(const QString& key) { return set(key, {}); }

signals:
    /// Not sent when a key is set to the value that is stored already.
    void changed(const QString& key);

private:
    void load();
    void salvage(const SalvagedObject& salvaged);
    bool save();
    QVariant valueOfKind(const QString& key, std::initializer_list<QMetaType::Type> kinds) const;

    QString m_path;
    QJsonObject m_stored;
    QVariantMap m_defaults;
    std::optional<Unreadable> m_unreadable;
    bool m_hasUnsavedChanges = false;
    bool m_mustKeepFile = false;
};

} // namespace platform
