#include "Platform/machine/MemoryPressure.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logPressure, "com.pellworth.Dovan.MemoryPressure")

/// The kernel lets programs without privileges watch only windows of whole multiples of two seconds.
constexpr auto window = "2000000";

struct Threshold {
    MemoryPressureLevel level;
    /// Microseconds stalled in a window, by some programs or by all of them.
    const char* stall;
};

constexpr Threshold thresholds[]{
    {MemoryPressureLevel::warning, "some 150000"},
    {MemoryPressureLevel::critical, "full 500000"},
};

bool isKernelFile(int descriptor)
{
    struct statfs system {};
    return fstatfs(descriptor, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

} // namespace

/// One threshold. The kernel marks the file with an urgent event each time the stalls cross it.
class MemoryPressure::Trigger {
public:
    Trigger(int descriptor, MemoryPressureLevel level, MemoryPressure& owner)
        : m_descriptor(descriptor)
        , m_notifier(descriptor, QSocketNotifier::Exception)
    {
        connect(&m_notifier, &QSocketNotifier::activated, &owner, [level, &owner] { emit owner.pressure(level); });
    }

    ~Trigger() { close(m_descriptor); }

    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;

private:
    int m_descriptor;
    QSocketNotifier m_notifier;
};

MemoryPressure::MemoryPressure(const QString& pressureFile, QObject* parent)
    : QObject(parent)
{
    const QByteArray path = QFile::encodeName(pressureFile);
    for (const Threshold& threshold : thresholds) {
        const int descriptor = open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        const QByteArray request = QByteArray(threshold.stall) + ' ' + window;
        // A trigger is the write itself, and the file must stay open for as long as it is watched.
        if (descriptor < 0 || !isKernelFile(descriptor)
            || write(descriptor, request.constData(), request.size() + 1) != request.size() + 1) {
            if (descriptor >= 0)
                close(descriptor);
            qCInfo(logPressure) << "Memory pressure is not watched:" << pressureFile << "refuses its triggers";
            m_triggers.clear();
            return;
        }
        m_triggers.push_back(std::make_unique<Trigger>(descriptor, threshold.level, *this));
    }
}

MemoryPressure::~MemoryPressure() = default;

} // namespace platform
