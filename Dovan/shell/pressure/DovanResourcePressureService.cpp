#include "Dovan/shell/pressure/DovanResourcePressureService.h"

#include <QLoggingCategory>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logPressure, "com.pellworth.Dovan.ResourcePressure")

} // namespace

QString logName(DovanResourcePressureReason reason)
{
    using enum DovanResourcePressureReason;
    switch (reason) {
    case memoryWarning: return "memoryWarning";
    case memoryCritical: return "memoryCritical";
    case thermalSerious: return "thermalSerious";
    case thermalCritical: return "thermalCritical";
    case systemSleep: return "systemSleep";
    case sessionInactive: return "sessionInactive";
    }
    return {};
}

/// One run of the service. Whatever it connected goes with it.
struct DovanResourcePressureService::Observations {
    QUuid id = QUuid::createUuid();
    std::unique_ptr<platform::MemoryPressure> memory;
    std::vector<QMetaObject::Connection> observers;

    ~Observations()
    {
        for (const auto& observer : observers)
            QObject::disconnect(observer);
    }
};

DovanResourcePressureService::DovanResourcePressureService(DovanResourcePressureCoordinator coordinator,
                                                           ResourcePressureSources sources)
    : m_coordinator(std::move(coordinator))
    , m_sources(std::move(sources))
{
}

DovanResourcePressureService::~DovanResourcePressureService() = default;

void DovanResourcePressureService::start()
{
    using enum DovanResourcePressureReason;
    if (m_observations)
        return;
    m_observations = std::make_unique<Observations>();
    auto& observers = m_observations->observers;

    if ((m_observations->memory = m_sources.makeMemoryPressure())) {
        observers.push_back(connect(m_observations->memory.get(), &platform::MemoryPressure::pressure, this,
                                    [this](platform::MemoryPressureLevel level) {
                                        releaseLater(level == platform::MemoryPressureLevel::critical ? memoryCritical
                                                                                                      : memoryWarning);
                                    }));
    }
    observers.push_back(
        connect(&m_sources.thermal, &platform::ThermalMonitor::changed, this, [this](platform::ThermalState state) {
            if (state == platform::ThermalState::serious)
                releaseLater(thermalSerious);
            else if (state == platform::ThermalState::critical)
                releaseLater(thermalCritical);
        }));
    observers.push_back(
        connect(&m_sources.power, &platform::PowerSource::willSleep, this, [this] { releaseLater(systemSleep); }));
    observers.push_back(connect(&m_sources.session, &platform::Session::activeChanged, this, [this](bool isActive) {
        if (!isActive)
            releaseLater(sessionInactive);
    }));
}

void DovanResourcePressureService::stop()
{
    m_observations.reset();
}

void DovanResourcePressureService::releaseLater(DovanResourcePressureReason reason)
{
    QMetaObject::invokeMethod(
        this, [this, reason, id = m_observations->id] { releaseUnusedAssets(reason, id); }, Qt::QueuedConnection);
}

void DovanResourcePressureService::releaseUnusedAssets(DovanResourcePressureReason reason, const QUuid& id)
{
    if (!m_observations || m_observations->id != id)
        return;
    qCInfo(logPressure, "Releasing unused optional assets after %s", qUtf8Printable(logName(reason)));
    m_coordinator.releaseUnusedAssets();
}

} // namespace dovan
