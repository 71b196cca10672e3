// Running programs and services on the private desktop, for tests in suites whose names end in "OnDesktop".
#pragma once

#include <QRect>
#include <QStringList>

namespace test {

/// Whether the programs of this build look for the memory they leaked as they exit, which they do only when they end
/// by themselves: as a session ends them, not by SIGKILL.
constexpr bool checksLeaksAtExit =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

/// Whether the programs of this build are checked by a sanitizer as they run, which makes them several times slower.
constexpr bool isSanitized =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#else
    false;
#endif

struct CommandResult {
    int exitCode = -1;
    /// Both without the final line break.
    QString output;
    QString errors;
};

/// Runs a program to its end. The event loop keeps running, so the program can talk to servers inside the test.
CommandResult run(const QString& program, const QStringList& arguments = {}, const QByteArray& input = {});

/// Starts services of tools/desktop/services and waits until they answer. They end with the desktop.
void startServices(const QStringList& names);
void stopServices(const QStringList& names);

/// Where the X server has the window's client area, by its id: what Qt or the window manager believe aside.
QRect geometryOfWindowId(const QString& window);

/// A file of the source tree.
QString sourcePath(const QString& relativePath);
/// A program that the build made, such as "dovan".
QString programPath(const QString& name);
/// Empty when the file cannot be read.
QByteArray readFile(const QString& path);

} // namespace test
