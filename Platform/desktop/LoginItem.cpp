/*
 * Writes, reads and removes a desktop entry in the autostart folder of the user's configuration.
 * Registering replaces the user's file; unregistering deletes it and then asks again whether an
 * entry is in force, because one in a system folder may now show through. That one is masked by a
 * user entry marked Hidden. Nothing is cached, so each query looks the file up and parses it anew.
 */
#include "Platform/desktop/LoginItem.h"

#include "Platform/files/Files.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/resources/Layout.h"
#include "Platform/resources/Resources.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

#include <tuple>

namespace platform {
namespace {

constexpr auto mainGroup = "[Desktop Entry]";

QString escapedValue(QString value)
{
    // Backslashes go first; otherwise the one that a newline's escape brings in would be doubled.
    return value.replace('\\', "\\\\").replace('\n', "\\n");
}

QString unescapedValue(const QString& value)
{
    // Splitting at the double backslashes first keeps an escaped backslash followed by n from
    // being read as a newline.
    QStringList pieces = value.split("\\\\");
    return pieces.replaceInStrings("\\n", "\n").replaceInStrings("\\s", " ").join('\\');
}

/// A command line has quoting rules of its own, beneath the escapes that every value gets.
QString quotedArgument(QString argument)
{
    // The replacement is a literal backslash followed by capture 1. With escapedValue() on top,
    // /opt/a$b first becomes "/opt/a\$b" and then stands in the file as "/opt/a\\$b".
    return '"' + argument.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%") + '"';
}

// Values outside the main group are skipped, and a repeated key keeps its last value. A missing or
// unreadable file gives an empty map, which isRegistered() takes as no entry.
QMap<QString, QString> readEntry(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> values;
    bool isInMainGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('['))
            isInMainGroup = line.trimmed() == mainGroup;
        else if (isInMainGroup)
            values.insert(line.section('=', 0, 0).trimmed(), unescapedValue(line.section('=', 1).trimmed()));
    }
    return values;
}

} // namespace

LoginItem::LoginItem(QString identifier, QString name, QString program)
    : m_identifier(std::move(identifier))
    , m_name(std::move(name))
    , m_program(std::move(program))
{
}

LoginItem LoginItem::forThisProgram()
{
    // The command rather than the program it runs, which is an installation's inner part.
    const QString command = installationPrefix() + '/' + commandPath;
    return {BuildInfo::shared().bundleIdentifier(), BuildInfo::shared().name(), command};
}

bool LoginItem::isRegistered() const
{
    // locate() looks in the user's folder before the system ones, so the user's entry hides one of
    // the same name.
    const auto entry = readEntry(QStandardPaths::locate(QStandardPaths::GenericConfigLocation, entryName()));
    const bool isSwitchedOff = entry["Hidden"] == "true" || entry["X-GNOME-Autostart-enabled"] == "false";
    const bool isProgramGone = entry.contains("TryExec") && QStandardPaths::findExecutable(entry["TryExec"]).isEmpty();
    return entry.contains("Exec") && !isSwitchedOff && !isProgramGone;
}

void LoginItem::setRegistered(bool isWanted) const
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + entryName();
    if (isWanted) {
        // The whole file is rewritten, so an earlier Hidden or a switch set by the desktop is gone
        // afterwards.
        std::ignore = writeFileAtomically(path, entryContents());
        return;
    }
    // The user's file must go first, or isRegistered() would see it and not the system entry
    // beneath.
    QFile::remove(path);
    // An entry that the administrator installed for everyone can only be masked.
    if (isRegistered())
        std::ignore = writeFileAtomically(path, entryContents() + "Hidden=true\n");
}

QString LoginItem::entryName() const
{
    return "autostart/" + m_identifier + ".desktop";
}

QByteArray LoginItem::entryContents() const
{
    const QStringList lines{
        mainGroup,
        "Type=Application",
        "Name=" + escapedValue(m_name),
        "Icon=" + escapedValue(m_identifier),
        "Exec=" + escapedValue(quotedArgument(m_program)),
        "TryExec=" + escapedValue(m_program),
    };
    return (lines.join('\n') + '\n').toUtf8();
}

} // namespace platform
