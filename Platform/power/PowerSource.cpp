/*
 * Turns UPower's properties and logind's sleep signal into the state and signals of one object.
 * Full replies and change signals alike pass through adopt() for charger and lid, or
 * adoptBattery() for the battery, which merge them into what is known and emit only on a
 * difference. The battery is not read before watchBattery() is called. External displays are not
 * followed but looked up in the kernel's files on request.
 */
#include "Platform/power/PowerSource.h"

#include "Platform/bus/Logind.h"
#include "Platform/machine/KernelFiles.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// UPower's numbers for a device's kind and state.
constexpr uint batteryType = 2;
enum BatteryState : uint { unknownState, charging };

class UPowerSource final : public PowerSource {
public:
    UPowerSource()
    {
        setParent(QCoreApplication::instance());
        m_service.onPropertiesChanged(this, [this](const QVariantMap& properties) { adopt(properties); });
        // While the service is away the last reading stands, so that its restart is not taken for an unplugging.
        m_service.onOwnerChanged(this, [this](bool isPresent) {
            if (isPresent) {
                reread();
                if (m_isBatteryWatched)
                    rereadBattery();
            }
        });
        logindManager().onSignal("PrepareForSleep", this, [this](const QVariantList& arguments) {
            if (arguments.value(0).toBool())
                emit willSleep();
            else
                emit didWake();
        });

        // Waits, so that the first caller already gets a real reading. After an empty answer the
        // defaults of State stand, and the question is repeated without waiting.
        const auto first = m_service.propertiesAndWait();
        adopt(first);
        if (first.isEmpty())
            reread();
    }

    bool isOnACPower() const override { return !m_state.isOnBattery; }
    std::optional<bool> isLidClosed() const override
    {
        return m_state.hasLid ? std::optional(m_state.isLidClosed) : std::nullopt;
    }
    bool hasActiveExternalDisplay() const override { return detectActiveExternalDisplay("/sys/class/drm"); }
    std::optional<BatteryReading> battery() const override { return batteryFromDisplayDevice(m_battery); }

    void watchBattery() override
    {
        // A second call would connect a second handler. The flag also tells the owner handler to
        // read the battery again when UPower returns.
        if (std::exchange(m_isBatteryWatched, true))
            return;
        m_display.onPropertiesChanged(this, [this](const QVariantMap& properties) { adoptBattery(properties); });
        rereadBattery();
    }

private:
    struct State {
        bool isOnBattery = false;
        bool hasLid = false;
        bool isLidClosed = false;

        bool operator==(const State&) const = default;
    };

    QCoro::Task<> reread() { adopt(co_await m_service.properties()); }
    QCoro::Task<> rereadBattery() { adoptBattery(co_await m_display.properties()); }

    void adoptBattery(const QVariantMap& properties)
    {
        // Compares readings, not properties, so a change in a property that the reading does not
        // use emits nothing.
        const auto before = battery();
        for (auto property = properties.begin(); property != properties.end(); ++property)
            m_battery.insert(property.key(), property.value());
        if (battery() != before)
            emit batteryChanged();
    }

    void adopt(const QVariantMap& properties)
    {
        // A change signal may carry only some properties: a map with just OnBattery leaves both
        // lid fields as they were.
        const State next{properties.value("OnBattery", m_state.isOnBattery).toBool(),
                         properties.value("LidIsPresent", m_state.hasLid).toBool(),
                         properties.value("LidIsClosed", m_state.isLidClosed).toBool()};
        if (std::exchange(m_state, next) != next)
            emit changed();
    }

    BusObject m_service{Bus::system, "org.freedesktop.UPower", "/org/freedesktop/UPower", "org.freedesktop.UPower",
                        true};
    /// The sum of every battery, as the desktop's own indicator shows it.
    BusObject m_display{Bus::system, "org.freedesktop.UPower", "/org/freedesktop/UPower/devices/DisplayDevice",
                        "org.freedesktop.UPower.Device"};
    State m_state;
    bool m_isBatteryWatched = false;
    QVariantMap m_battery;
};

} // namespace

PowerSource& PowerSource::system()
{
    // A bare pointer, because the application owns the object as its parent; a static object would
    // be destroyed a second time.
    static auto* const source = new UPowerSource;
    return *source;
}

std::optional<BatteryReading> batteryFromDisplayDevice(const QVariantMap& properties)
{
    if (properties.value("Type").toUInt() != batteryType || !properties.value("IsPresent").toBool())
        return std::nullopt;
    bool isNumber = false;
    const double percentage = properties.value("Percentage").toDouble(&isNumber);
    // A NaN would pass through the clamp, and as it never equals itself, adoptBattery() would see
    // a change at every update.
    if (!isNumber || !std::isfinite(percentage))
        return std::nullopt;
    // A missing state converts to 0, which is unknown. State 1 gives true, and any other, such as
    // 2, gives false.
    const uint state = properties.value("State").toUInt();
    return BatteryReading{std::clamp(percentage / 100, 0.0, 1.0),
                          state == unknownState ? std::nullopt : std::optional(state == charging)};
}

bool detectActiveExternalDisplay(const QString& connectorFolder)
{
    // Only sockets count: an unknown kind of connector must not make Dovan give up the lid.
    const QStringList sockets{"card*-DP-*", "card*-DVI-*", "card*-HDMI-*", "card*-USB-*", "card*-VGA-*"};
    // The patterns match card0-HDMI-A-1 but not the built-in card0-eDP-1, which has no "-DP-" in
    // it. A missing folder gives false.
    return std::ranges::any_of(
        QDir(connectorFolder).entryInfoList(sockets, QDir::Dirs),
        [](const QFileInfo& connector) { return readKernelText(connector.filePath() + "/enabled") == "enabled"; });
}

} // namespace platform
