/*
 * Serves the toolkit's own texts and files from one resource folder. The texts are read from JSON
 * once, English first and then the user's language on top, so that an untranslated key keeps its
 * English text. Strings and images alike are located through path().
 */
#include "Quillox/foundation/text/QuilloxResources.h"

#include "Platform/resources/Resources.h"
#include "Quillox/foundation/logging/Log.h"
#include "Quillox/foundation/text/StringTable.h"

#include <QDir>
#include <QJsonDocument>

namespace quillox {
namespace {

void addLanguage(StringTable& table, const QString& language)
{
    for (const auto& entry : QDir(QuilloxResources::path("strings/" + language)).entryInfoList({"*.json"})) {
        QFile file(entry.filePath());
        // A file that cannot be opened parses as empty bytes, so it gets the same warning as bad
        // JSON and adds nothing.
        const auto document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (!document.isObject())
            qCWarning(toolkitLog) << "Cannot read the string table" << entry.filePath();
        table.add(document.object());
    }
}

StringTable loadStrings()
{
    StringTable table;
    addLanguage(table, "en");
    // A locale named de_AT gives de, so regional variants share one folder.
    if (const QString language = QLocale().name().section('_', 0, 0); language != "en")
        addLanguage(table, language);
    return table;
}

} // namespace

QString QuilloxResources::localized(const QString& key, const QVariantList& arguments)
{
    // Built on first use; a later change of the default locale does not reload it.
    static const StringTable table = loadStrings();
    return table.text(key, arguments);
}

QString QuilloxResources::localizedFormat(const QString& key, const QString& text, qint64 count)
{
    return localized(key, {text, count});
}

QString QuilloxResources::path(const QString& relativePath)
{
    return platform::resourcePath("quillox/" + relativePath);
}

QString QuilloxResources::imagePath(const QString& name)
{
    for (const char* extension : {".svg", ".png"}) {
        if (QString file = path("images/" + name + extension); QFile::exists(file))
            return file;
    }
    return {};
}

} // namespace quillox
