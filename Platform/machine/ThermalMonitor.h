// How hot the machine runs, judged by each thermal zone's own limits.
#pragma once

#include <QObject>

#include <memory>

namespace platform {

enum class ThermalState {
    nominal,
    /// Close to being slowed down.
    fair,
    /// The kernel is slowing the machine down.
    serious,
    /// Close to an emergency shutdown.
    critical,
};

/// Runs no timer: the kernel says when a zone crosses one of its limits.
class ThermalMonitor : public QObject {
    Q_OBJECT

public:
    explicit ThermalMonitor(QString zonesFolder = "/sys/class/thermal", QObject* parent = nullptr);
    ~ThermalMonitor() override;

    /// The state of the hottest zone, read now. Nominal on a machine without zones.
    ThermalState state() const;

    /// Sends changed() if the state differs from the one last seen here. The kernel's events call this.
    void refresh();

signals:
    void changed(platform::ThermalState state);

private:
    class KernelEvents;

    QString m_zonesFolder;
    ThermalState m_lastState;
    std::unique_ptr<KernelEvents> m_events;
};

} // namespace platform
