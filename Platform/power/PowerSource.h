// The charger and the lid, and the machine going to sleep and waking.
#pragma once

#include <QObject>

#include <optional>

namespace platform {

class PowerSource : public QObject {
    Q_OBJECT

public:
    /// UPower and logind. Without them the machine counts as on mains, with no lid.
    static PowerSource& system();

    virtual bool isOnACPower() const = 0;
    /// Nothing on a machine without a lid.
    virtual std::optional<bool> isLidClosed() const = 0;
    /// Whether a display that is not built in is switched on. Read afresh each time.
    virtual bool hasActiveExternalDisplay() const = 0;

signals:
    /// The charger or the lid changed.
    void changed();
    void willSleep();
    void didWake();
};

/// Looks through the kernel's display connectors, normally in /sys/class/drm.
bool detectActiveExternalDisplay(const QString& connectorFolder);

} // namespace platform
