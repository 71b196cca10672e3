#include "Platform/resources/Resources.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sched.h>

#include <cstdarg>

/// ThreadSanitizer handles every clone() as a fork(): it readies its own state for the child and marks the process as
/// forked. QProcess starts its children with CLONE_VM, in the parent's memory until they execute the program, so all
/// of that befalls the parent: the thread that started the child stops recording its accesses and locks, whatever it
/// later hands from one thread to another is reported as a race, and the next thread started ends the process. Such a
/// child needs nothing of the sanitizer, so it goes straight to the C library.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto sanitized = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    static const auto plain = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD), "clone"));
    std::va_list rest;
    va_start(rest, argument);
    auto* const parentThread = va_arg(rest, pid_t*);
    void* const threadStorage = va_arg(rest, void*);
    auto* const childThread = va_arg(rest, pid_t*);
    va_end(rest);
    return ((flags & CLONE_VM) != 0 ? plain : sanitized)(function, stack, flags, argument, parentThread, threadStorage,
                                                         childThread);
}
#endif

namespace {

constexpr auto desktopSuites = "*OnDesktop.*";

/// No test may see or change the developer's own session, settings or services.
void isolate(const QTemporaryDir& home)
{
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
        qputenv(name, "unix:path=/nonexistent");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "DISPLAY",
                             "WAYLAND_DISPLAY", "PULSE_SERVER", "DOVAN_INFO"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// Under a sanitizer, what each program of ours reports, a race as it happens or a leak at its exit, lands in the
/// desktop's logs, where a program started in the background cannot hide it, and fails the test that started it.
class SanitizerReports : public testing::Environment {
public:
    SanitizerReports()
    {
        // Read at each program's start: this test program has read its own already.
        for (const char* name : {"ASAN_OPTIONS", "TSAN_OPTIONS"}) {
            const auto options = qgetenv(name);
            qputenv(name, options + (options.isEmpty() ? "" : ":") + "log_path=" + prefix().toUtf8());
        }
    }

    void TearDown() override
    {
        quitDovan();
        const QFileInfo prefixFile(prefix());
        for (const auto& report : prefixFile.dir().entryInfoList({prefixFile.fileName() + ".*"}, QDir::Files))
            ADD_FAILURE() << report.fileName().toStdString() << ":\n"
                          << test::readFile(report.filePath()).toStdString();
    }

private:
    static QString prefix() { return qEnvironmentVariable("PRIVATE_DESKTOP") + "/logs/sanitizer"; }

    /// Ends the Dovan that a command started in the background and the test left running, as logging out would.
    static void quitDovan()
    {
        const auto owner =
            test::run("gdbus",
                      {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                       "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", "com.pellworth.Dovan"});
        const auto processID = QRegularExpression(R"(uint32 (\d+))").match(owner.output).captured(1).toInt();
        if (processID <= 0 || kill(processID, SIGTERM) != 0)
            return;
        const QString status = QString("/proc/%1/stat").arg(processID);
        const bool hasEnded = test::eventually([&] {
            const auto fields = test::readFile(status).split(' ');
            return fields.size() < 3 || fields[2] == "Z";
        });
        EXPECT_TRUE(hasEnded) << "The Dovan left running did not quit when the session ended it";
    }
};

/// Desktop tests are started one at a time, by name, as ctest does.
bool namesDesktopTest(const std::string& filter)
{
    return filter.find("OnDesktop.") != std::string::npos;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir home;
    if (const auto filter = GTEST_FLAG_GET(filter); !namesDesktopTest(filter)) {
        GTEST_FLAG_SET(filter, filter + (filter.find('-') == std::string::npos ? "-" : ":") + desktopSuites);
        isolate(home);
    } else if (!qEnvironmentVariableIsSet("PRIVATE_DESKTOP")) {
        return QProcess::execute(test::sourcePath("tools/desktop/private-desktop"),
                                 QStringList{platform::executablePath()} + arguments);
    } else if (test::isSanitized) {
        testing::AddGlobalTestEnvironment(new SanitizerReports);
    }

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int result = RUN_ALL_TESTS();
    // Calls that the last test left in flight answer through the event loop. They end here, while the application
    // still exists, so that no coroutine is left waiting for an answer that can no longer come.
    test::settle();
    return result;
}
