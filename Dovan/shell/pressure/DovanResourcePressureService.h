// Lets go of what Dovan keeps only to be quick, whenever the machine is short of memory, runs hot, goes to sleep or
// is handed to another user.
#pragma once

#include "Platform/machine/MemoryPressure.h"
#include "Platform/machine/ThermalMonitor.h"
#include "Platform/power/PowerSource.h"
#include "Platform/session/Session.h"

#include <QUuid>

#include <functional>

namespace dovan {

enum class DovanResourcePressureReason : std::uint8_t {
    memoryWarning,
    memoryCritical,
    thermalSerious,
    thermalCritical,
    systemSleep,
    sessionInactive,
};

/// As the log names it.
QString logName(DovanResourcePressureReason reason);

struct DovanResourcePressureCoordinator {
    std::function<void()> releaseUnusedAssets;
};

struct ResourcePressureSources {
    /// Called by each start: a watch on memory lasts only while the service runs.
    std::function<std::unique_ptr<platform::MemoryPressure>()> makeMemoryPressure;
    platform::ThermalMonitor& thermal;
    platform::PowerSource& power;
    platform::Session& session;
};

/// Every occasion releases, however many come together. Main thread only.
class DovanResourcePressureService : public QObject {
    Q_OBJECT

public:
    DovanResourcePressureService(DovanResourcePressureCoordinator coordinator, ResourcePressureSources sources);
    ~DovanResourcePressureService() override;

    /// Does nothing while it runs.
    void start();
    void stop();
    bool isRunning() const { return m_observations != nullptr; }

private:
    struct Observations;

    /// Later, once the event that called it has been handled, and only if it still watches as it did then.
    void releaseLater(DovanResourcePressureReason reason);
    void releaseUnusedAssets(DovanResourcePressureReason reason, const QUuid& id);

    DovanResourcePressureCoordinator m_coordinator;
    ResourcePressureSources m_sources;
    std::unique_ptr<Observations> m_observations;
};

} // namespace dovan
