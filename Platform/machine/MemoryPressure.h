// Tells when the machine runs short of memory, through the kernel's pressure stall triggers.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace platform {

enum class MemoryPressureLevel {
    /// Some programs wait for memory now and then.
    warning,
    /// Every program waits for memory at times: the machine is close to thrashing.
    critical,
};

/// Runs no timer: the kernel wakes it when the stalls cross a threshold, at most once a window for each level.
class MemoryPressure : public QObject {
    Q_OBJECT

public:
    /// Silent where the file is no pressure file of the kernel's, or where it refuses the triggers.
    explicit MemoryPressure(const QString& pressureFile = "/proc/pressure/memory", QObject* parent = nullptr);
    ~MemoryPressure() override;

    /// Whether the kernel took both triggers.
    bool isWatching() const { return !m_triggers.empty(); }

signals:
    void pressure(platform::MemoryPressureLevel level);

private:
    class Trigger;

    std::vector<std::unique_ptr<Trigger>> m_triggers;
};

} // namespace platform
