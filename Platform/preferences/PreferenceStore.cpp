/*
 * Keeps preferences as one JSON object in memory and writes it out whole when a value changes.
 * Reads decode the stored value, check its kind and fall back to the registered default; writes go
 * through setAll(), which encodes, saves and only then signals. Loading happens in the constructor
 * and also settles whether the file may be overwritten: one that could be neither read whole nor
 * preserved elsewhere blocks saving, while changes still apply in memory.
 */
#include "Platform/preferences/PreferenceStore.h"

#include "Platform/files/Files.h"
#include "Platform/preferences/SalvagedObject.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logPreferences, "dovan.preferences")

constexpr QLatin1String dateTag("$date");
constexpr QLatin1String dataTag("$data");
// JSON does not keep the C++ type of a number: a stored Int comes back as LongLong, while a
// default may still be an Int.
constexpr auto numberKinds = {QMetaType::Bool, QMetaType::Int, QMetaType::LongLong, QMetaType::Double};

QJsonObject withoutReplacedTexts(const QJsonObject& object)
{
    QJsonObject fresh;
    for (auto value = object.begin(); value != object.end(); ++value)
        fresh.insert(value.key(), value.value());
    return fresh;
}

// JSON has no dates or bytes, so these become an object with a single tag as its key: the bytes
// "ab" turn into {"$data": "YWI="}. Lists and maps are encoded element by element, so that tagged
// values survive inside them.
QJsonValue encode(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime: return QJsonObject{{dateTag, value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    case QMetaType::QByteArray: return QJsonObject{{dataTag, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const auto& element : value.toList())
            array.append(encode(element));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const auto map = value.toMap();
        for (const auto& [key, element] : map.asKeyValueRange())
            object.insert(key, encode(element));
        return object;
    }
    default: return QJsonValue::fromVariant(value);
    }
}

QVariant decode(const QJsonValue& value)
{
    if (value.isArray()) {
        QVariantList list;
        for (const auto& element : value.toArray())
            list.append(decode(element));
        return list;
    }
    // Null becomes an invalid QVariant, which matches no kind, so the typed getters then give the
    // default.
    if (!value.isObject())
        return value.isNull() ? QVariant() : value.toVariant();

    // Must stay const: on a mutable object, looking up a missing tag with [] would insert it.
    const auto object = value.toObject();
    if (object.size() == 1 && object[dateTag].isString())
        return QDateTime::fromString(object[dateTag].toString(), Qt::ISODateWithMs);
    if (object.size() == 1 && object[dataTag].isString())
        return QByteArray::fromBase64(object[dataTag].toString().toLatin1());
    QVariantMap map;
    for (const auto& key : object.keys())
        map.insert(key, decode(object[key]));
    return map;
}

} // namespace

PreferenceStore::PreferenceStore(QString path, QObject* parent)
    : QObject(parent)
    , m_path(std::move(path))
{
    load();
}

PreferenceStore& PreferenceStore::standard()
{
    static PreferenceStore store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                 + "/dovan/preferences.json");
    return store;
}

// Later defaults replace earlier ones of the same key. They are never written to the file and are
// returned as given, without decoding.
void PreferenceStore::registerDefaults(const QVariantMap& defaults)
{
    m_defaults.insert(defaults);
}

QVariant PreferenceStore::value(const QString& key) const
{
    return isStored(key) ? decode(m_stored[key]) : m_defaults.value(key);
}

// Prevents conversions between kinds: the text "yes" under a key read by boolean() gives the
// default, where toBool() would make it true. The default's own kind is not checked.
QVariant PreferenceStore::valueOfKind(const QString& key, std::initializer_list<QMetaType::Type> kinds) const
{
    auto found = value(key);
    return std::ranges::count(kinds, found.typeId()) > 0 ? found : m_defaults.value(key);
}

bool PreferenceStore::boolean(const QString& key) const
{
    return valueOfKind(key, numberKinds).toBool();
}

qint64 PreferenceStore::integer(const QString& key) const
{
    const auto number = valueOfKind(key, numberKinds);
    if (number.typeId() != QMetaType::Double)
        return number.toLongLong();
    // Casting a double beyond the range of qint64 is undefined. This limit lies just below 2^63,
    // about 9.22e18, so 1e300 gives 9e18; a fraction is cut off, 2.7 giving 2.
    constexpr double largest = 9e18;
    return static_cast<qint64>(std::clamp(number.toDouble(), -largest, largest));
}

QString PreferenceStore::text(const QString& key) const
{
    return valueOfKind(key, {QMetaType::QString}).toString();
}

std::optional<QString> PreferenceStore::optionalText(const QString& key) const
{
    const auto text = valueOfKind(key, {QMetaType::QString});
    return text.isValid() ? std::optional(text.toString()) : std::nullopt;
}

QStringList PreferenceStore::texts(const QString& key) const
{
    // A stored list comes back as a QVariantList, but a default may be a QStringList. One element
    // that is not text empties the whole result, without falling back to the default.
    const auto list = valueOfKind(key, {QMetaType::QVariantList, QMetaType::QStringList}).toList();
    const auto isText = [](const QVariant& element) { return element.typeId() == QMetaType::QString; };
    return std::ranges::all_of(list, isText) ? QVariant(list).toStringList() : QStringList();
}

QByteArray PreferenceStore::bytes(const QString& key) const
{
    return valueOfKind(key, {QMetaType::QByteArray}).toByteArray();
}

QDateTime PreferenceStore::date(const QString& key) const
{
    return valueOfKind(key, {QMetaType::QDateTime}).toDateTime();
}

bool PreferenceStore::set(const QString& key, const QVariant& value)
{
    return setAll({{key, value}});
}

bool PreferenceStore::setAll(const QVariantMap& values)
{
    QStringList changedKeys;
    for (const auto& [key, value] : values.asKeyValueRange()) {
        // Inserting Undefined removes the key, so an invalid value brings the default back. An
        // absent key also reads as Undefined, so removing it again counts as no change.
        const auto encoded = value.isValid() ? encode(value) : QJsonValue(QJsonValue::Undefined);
        if (m_stored.value(key) != encoded) {
            m_stored.insert(key, encoded);
            changedKeys.append(key);
        }
    }
    // A JSON object keeps the texts that it replaced in a buffer of its own: the countdown's remaining time, written
    // every second, grew it by some 30 bytes a second, megabytes a day. A fresh object holds only the texts that are
    // still there.
    if (!changedKeys.isEmpty())
        m_stored = withoutReplacedTexts(m_stored);
    // Also tries again after a failed save, even when this call changes nothing.
    if (!changedKeys.isEmpty() || m_hasUnsavedChanges)
        m_hasUnsavedChanges = !save();

    // Taken before the signals, since a listener may call setAll() itself and alter the flag.
    // Signals come after all values are in place, so a listener can read the other keys of the
    // same call.
    const bool saved = !m_hasUnsavedChanges;
    for (const auto& key : changedKeys)
        emit changed(key);
    return saved;
}

void PreferenceStore::load()
{
    if (m_path.isEmpty())
        return;
    removeUnfinishedSaves(m_path, std::chrono::seconds(0));
    if (!QFileInfo::exists(m_path))
        return;
    QFile file(m_path);
    const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (const auto document = QJsonDocument::fromJson(contents); document.isObject()) {
        m_stored = document.object();
        return;
    }
    // Salvages only when the file was read without an error: contents cut short by a failed read
    // would otherwise be written back as if they were everything.
    if (const auto salvaged = file.error() == QFileDevice::NoError ? salvageObject(contents) : std::nullopt) {
        salvage(*salvaged);
    } else if (const auto aside = setFileAside(m_path)) {
        qCWarning(logPreferences) << "Cannot read" << m_path << "and kept it as" << *aside;
        m_unreadable = Unreadable{*aside, {}};
    } else {
        qCWarning(logPreferences) << "Cannot read" << m_path << "nor set it aside; changes will not be saved";
        m_unreadable = Unreadable();
        m_mustKeepFile = true;
    }
}

/// One value that cannot be read must not cost the others, such as the identity that companions know this computer
/// by. The file is rewritten with what was read at once, so that the next start finds it whole.
void PreferenceStore::salvage(const SalvagedObject& salvaged)
{
    m_stored = salvaged.values;
    // The copy must come before save(), which replaces the original. Without a copy, the original
    // is kept and nothing is written.
    const auto kept = copyFileAside(m_path);
    m_unreadable = Unreadable{kept.value_or(QString()), salvaged.unreadableKeys};
    qCWarning(logPreferences) << "Cannot read" << m_path << "whole, and dropped the values of"
                              << salvaged.unreadableKeys << (salvaged.isCut ? "and whatever followed them;" : ";")
                              << "kept it as" << kept.value_or("nothing, so it will not be written");
    m_mustKeepFile = !kept;
    if (kept)
        m_hasUnsavedChanges = !save();
}

bool PreferenceStore::save()
{
    if (m_path.isEmpty())
        return true;
    return !m_mustKeepFile && writeFileAtomically(m_path, QJsonDocument(m_stored).toJson());
}

} // namespace platform
