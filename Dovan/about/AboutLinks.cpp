/*
 * Builds the web and mail addresses that About opens, out of values held by the build's BuildInfo.
 * Web addresses pass through one filter that turns anything but a web URL into an empty one, so a
 * caller need only test isEmpty before opening it. Mail addresses are put together by
 * SupportMailConfiguration, and the support mail adds facts about the app and the system it runs
 * on.
 */
#include "Dovan/about/AboutLinks.h"

#include "Platform/network/HttpClient.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/notices/releases/AppVersion.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSysInfo>

namespace dovan::AboutLinks {
namespace {

/// The kernel and, where the session says, the display system that Dovan is running on.
QString platformName()
{
    QString kernel = QSysInfo::kernelType();
    // An empty string has no first character to change, so it is passed over and stays empty.
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    const QString session = qEnvironmentVariable("XDG_SESSION_TYPE").toLower();
    // Wayland is tested first, because X11 programs can run inside a Wayland session, where the
    // xcb plugin alone would point to X11. With the kernel "linux" and WAYLAND_DISPLAY set, the
    // result is "Linux (Wayland)" even if Qt uses xcb. With no sign of either, it is just "Linux".
    const QString display = session == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "Wayland"
        : session == "x11" || QGuiApplication::platformName() == "xcb"                              ? "X11"
                                                                                                    : QString();
    return display.isEmpty() ? kernel : kernel + " (" + display + ")";
}

QUrl webAddress(const QString& key)
{
    const QUrl url = platform::BuildInfo::shared().url(key);
    return platform::isWebUrl(url) ? url : QUrl();
}

} // namespace

QList<quillox::SupportMailContext> supportContext(const platform::BuildInfo& info)
{
    const QString identifier = info.bundleIdentifier();
    return {
        {"App Version", quillox::AppVersion::fromBundle(info).releaseKey()},
        {"Platform", platformName()},
        {"OS Version", QSysInfo::prettyProductName()},
        {"Distribution", "Direct"},
        {"Bundle ID", identifier.isEmpty() ? "Unavailable" : identifier},
        {"Locale", QLocale().name()},
    };
}

QUrl supportMailURL()
{
    return supportMailURL(platform::BuildInfo::shared());
}

QUrl supportMailURL(const platform::BuildInfo& info)
{
    return quillox::SupportMailConfiguration{
        .recipient = info.text("supportEmail"),
        .subject = "Dovan Support",
        .greeting = "Hi Dovan Support,",
        .prompt = "Please describe the issue here.\n\n---\nSupport Context",
        .context = supportContext(info),
    }
        .mailURL();
}

QUrl privacyPolicyURL()
{
    // Looked up on the first call and then kept for the life of the process, an empty result
    // included. The website and X addresses are looked up on every call.
    static const QUrl url = webAddress("privacyPolicyURL");
    return url;
}

QUrl ideaMailURL(const platform::BuildInfo& info)
{
    // The idea mail has no context block, so its body is built here, with the blank lines that it asks for.
    quillox::SupportMailConfiguration mail{
        .recipient = info.text("supportEmail"),
        .subject = "My Idea for Dovan",
        .greeting = "Hello Dovan Team,\n",
        .prompt = "I have this idea for Dovan:\n",
    };
    return mail.mailURL();
}

QUrl websiteURL()
{
    return webAddress("websiteURL");
}

QUrl xAccountURL()
{
    return webAddress("xAccountURL");
}

} // namespace dovan::AboutLinks
