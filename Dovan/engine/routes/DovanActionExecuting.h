// What the router and the companion bridge may ask of the running application.
#pragma once

#include <QString>

#include <optional>

namespace dovan {

class DovanActionExecuting {
public:
    virtual ~DovanActionExecuting() = default;

    virtual bool dovanIsActive() const = 0;
    /// An empty raw value opens the default pane.
    virtual void dovanOpenSettings(const QString& paneRawValue) = 0;
    virtual void dovanSetActive(bool isActive) = 0;
    /// An index that is no preset's is ignored. The seconds count only for the custom duration.
    virtual void dovanSelectInterval(qint64 index, std::optional<qint64> customDurationSeconds) = 0;
    virtual void dovanSetChargerActivateEnabled(bool isEnabled) = 0;
    virtual void dovanSetChargerDeactivateEnabled(bool isEnabled) = 0;
    virtual void dovanSetDeepAwakeEnabled(bool isEnabled) = 0;
    virtual void dovanSetClosedLidEnabled(bool isEnabled) = 0;
    virtual QString dovanStateDescription() const = 0;
    virtual QString dovanRemainingTimeDescription() const = 0;
};

} // namespace dovan
