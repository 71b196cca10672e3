/*
 * Starts child programs, waits for them to end and turns what they print into values for tests.
 * Service control and window geometry both go through run(), and paths are built from the
 * installation prefix. A service that cannot be started or stopped throws, whereas a program that
 * fails is only reported in its CommandResult.
 */
#include "tests/support/Desktop.h"

#include "Platform/resources/Resources.h"
#include "tests/support/Waiting.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace test {
namespace {

// Drops one line break at most, so "a\n\n" becomes "a\n".
QString withoutFinalLineBreak(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes.endsWith('\n') ? bytes.chopped(1) : bytes);
}

void controlServices(const QString& verb, const QStringList& names)
{
    const auto result = run(sourcePath("tools/desktop/desktop-service"), QStringList{verb} + names);
    if (result.exitCode != 0)
        throw std::runtime_error(result.errors.toStdString());
}

} // namespace

CommandResult run(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool ended = eventually([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(90));
    // QProcess keeps UnknownError as long as nothing has gone wrong, so another value means a
    // failed start or a crash. Those cases and the timeout share the exit code -1.
    if (!ended || process.error() != QProcess::UnknownError)
        return {-1, {}, program + " did not run to its end: " + process.errorString()};
    return {process.exitCode(), withoutFinalLineBreak(process.readAllStandardOutput()),
            withoutFinalLineBreak(process.readAllStandardError())};
}

void startServices(const QStringList& names)
{
    controlServices("start", names);
}

void stopServices(const QStringList& names)
{
    controlServices("stop", names);
}

QRect geometryOfWindowId(const QString& window)
{
    // xdotool counts the frame twice in a window's position; xwininfo does not.
    const auto info = run("xwininfo", {"-id", window}).output;
    const auto field = [&info](const QString& name) {
        // A missing field captures nothing and reads as 0, so a window that xwininfo cannot find
        // yields an empty rectangle. The sign is optional because a window can lie left of the
        // screen or above it.
        return QRegularExpression(name + R"(: +(-?\d+))").match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

QString sourcePath(const QString& relativePath)
{
    return QString::fromUtf8(readFile(platform::installationPrefix() + "/tests/source-folder")).trimmed() + '/'
        + relativePath;
}

QString programPath(const QString& name)
{
    return platform::installationPrefix() + "/bin/" + name;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace test
