/*
 * Keeps a copy of the portal's settings and works out the appearance from it on demand. The
 * constructor derives a fallback from the palette, subscribes to the portal's signals and then
 * blocks for a first read; if that fails, readWhenPortalAnswers tries again without blocking.
 * Later signals update the copy and emit changed(). current() layers the fallback, the portal's
 * values and the environment's overrides, in that order.
 */
#include "Platform/appearance/DesktopAppearance.h"

#include "Platform/bus/BusObject.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

namespace platform {
namespace {

constexpr std::chrono::milliseconds firstReadTimeout{150};

BusObject settingsPortal(bool startsService = false)
{
    return {Bus::session, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.freedesktop.portal.Settings", startsService};
}

QStringList namespaces()
{
    return {"org.freedesktop.appearance", "org.gnome.desktop.interface", "org.kde.kdeglobals.KDE"};
}

/// Unpacks the only structure that matters here, a colour.
QVariant plainValue(const QVariant& value)
{
    // Simple values arrive unpacked. Compound ones are still a QDBusArgument, and all but a
    // structure of three doubles become an invalid variant.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != "(ddd)")
        return {};
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return QVariantList{red, green, blue};
}

QVariantMap settingsIn(const QDBusMessage& reply)
{
    // An error or a reply of another shape yields an empty map, so current() then rests on the
    // fallback.
    if (reply.signature() != "a{sa{sv}}")
        return {};
    QVariantMap settings;
    const auto groups = qdbus_cast<QMap<QString, QVariantMap>>(reply.arguments().first());
    for (const auto& [name, group] : groups.asKeyValueRange()) {
        for (const auto& [key, value] : group.asKeyValueRange())
            settings.insert(name + '/' + key, plainValue(value));
    }
    return settings;
}

} // namespace

DesktopAppearance::DesktopAppearance(QObject* parent)
    : QObject(parent)
{
    const QPalette palette = QGuiApplication::palette();
    m_withoutPortal.isDark = palette.window().color().lightness() < palette.windowText().color().lightness()
        || qEnvironmentVariable("GTK_THEME").contains("dark", Qt::CaseInsensitive);

    // Subscribed before the first read, so that a change made in between is not lost.
    settingsPortal().onSignal("SettingChanged", this, [this](const QVariantList& arguments) {
        if (arguments.size() != 3 || !namespaces().contains(arguments[0].toString()))
            return;
        m_settings.insert(arguments[0].toString() + '/' + arguments[1].toString(),
                          plainValue(arguments[2].value<QDBusVariant>().variant()));
        emit changed();
    });
    settingsPortal().onOwnerChanged(this, [this](bool isPresent) {
        if (isPresent)
            readWhenPortalAnswers();
    });

    const auto reply = settingsPortal().callAndWait("ReadAll", {namespaces()}, firstReadTimeout);
    m_settings = settingsIn(reply);
    if (!succeeded(reply))
        readWhenPortalAnswers();
}

Appearance DesktopAppearance::current() const
{
    Appearance appearance = applyDesktopSettings(m_withoutPortal, m_settings);
    // On X11 the desktop's text scale is part of the screen's resolution, by which Qt has scaled everything already.
    if (QGuiApplication::platformName() == "xcb")
        appearance.textScale = 1;
    return applyOverrides(appearance, qEnvironmentVariable("DOVAN_APPEARANCE"));
}

QCoro::Task<> DesktopAppearance::readWhenPortalAnswers()
{
    // The object may be destroyed while the call is pending, and the resumed coroutine must not
    // touch its members then.
    const QPointer self(this);
    // Unlike the first read, this call may start the portal. Its 30 seconds hold up nothing,
    // because it is awaited.
    auto call = settingsPortal(true).call("ReadAll", {namespaces()}, std::chrono::seconds(30));
    const QDBusMessage reply = co_await call;
    if (!self || !succeeded(reply))
        co_return;
    m_settings = settingsIn(reply);
    emit changed();
}

} // namespace platform
