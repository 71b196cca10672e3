#include "Platform/power/PowerSource.h"

#include "Platform/bus/Logind.h"
#include "Platform/machine/KernelFiles.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace platform {
namespace {

class UPowerSource final : public PowerSource {
public:
    UPowerSource()
    {
        setParent(QCoreApplication::instance());
        m_service.onPropertiesChanged(this, [this](const QVariantMap& properties) { adopt(properties); });
        // While the service is away the last reading stands, so that its restart is not taken for an unplugging.
        m_service.onOwnerChanged(this, [this](bool isPresent) {
            if (isPresent)
                reread();
        });
        logindManager().onSignal("PrepareForSleep", this, [this](const QVariantList& arguments) {
            if (arguments.value(0).toBool())
                emit willSleep();
            else
                emit didWake();
        });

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

private:
    struct State {
        bool isOnBattery = false;
        bool hasLid = false;
        bool isLidClosed = false;

        bool operator==(const State&) const = default;
    };

    QCoro::Task<> reread() { adopt(co_await m_service.properties()); }

    void adopt(const QVariantMap& properties)
    {
        const State next{properties.value("OnBattery", m_state.isOnBattery).toBool(),
                         properties.value("LidIsPresent", m_state.hasLid).toBool(),
                         properties.value("LidIsClosed", m_state.isLidClosed).toBool()};
        if (std::exchange(m_state, next) != next)
            emit changed();
    }

    BusObject m_service{Bus::system, "org.freedesktop.UPower", "/org/freedesktop/UPower", "org.freedesktop.UPower",
                        true};
    State m_state;
};

} // namespace

PowerSource& PowerSource::system()
{
    static auto* const source = new UPowerSource;
    return *source;
}

bool detectActiveExternalDisplay(const QString& connectorFolder)
{
    // Only sockets count: an unknown kind of connector must not make Dovan give up the lid.
    const QStringList sockets{"card*-DP-*", "card*-DVI-*", "card*-HDMI-*", "card*-USB-*", "card*-VGA-*"};
    return std::ranges::any_of(
        QDir(connectorFolder).entryInfoList(sockets, QDir::Dirs),
        [](const QFileInfo& connector) { return readKernelText(connector.filePath() + "/enabled") == "enabled"; });
}

} // namespace platform
