#include "Platform/resources/Resources.h"
#include "tests/support/Desktop.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    }

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
