// The one door through which usage signals leave Dovan.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace dovan {

using SignalParameters = QMap<QString, QString>;

/// Signals reach the sink for as long as the bridge lives. Without a bridge they are dropped.
class DovanTelemetryBridge {
public:
    using Sink = std::function<void(const QString& name, const SignalParameters& parameters)>;

    explicit DovanTelemetryBridge(Sink sink);
    ~DovanTelemetryBridge();

    /// A signal without a name is dropped.
    static void signalEvent(const QString& name, const SignalParameters& parameters = {});

private:
    Q_DISABLE_COPY_MOVE(DovanTelemetryBridge)

    Sink m_sink;
};

/// How signals word the state of a switch.
inline QString enabledOrDisabled(bool isOn)
{
    return isOn ? "enabled" : "disabled";
}

} // namespace dovan
