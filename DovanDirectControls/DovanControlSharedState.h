// The state that Dovan publishes for panel widgets and scripts, and its requests that they read it again.
#pragma once

#include "Platform/preferences/PreferenceStore.h"

namespace dovan {

enum class ControlKind { awake, closedLid, deepAwake, charger };

class DovanControlSharedState : public QObject {
    Q_OBJECT

public:
    /// With an empty path nothing is written.
    explicit DovanControlSharedState(const QString& path = {});

    /// In the runtime folder, so that a countdown never touches the disk.
    static QString standardPath();

    void setAwakeActive(bool isActive);
    void setRemainingStatus(const QString& text);
    void setDeepAwakeEnabled(bool isEnabled);
    void setClosedLidAvailable(bool isAvailable);
    void setClosedLidEnabled(bool isEnabled);
    void setChargerActivate(bool isEnabled);
    void setChargerDeactivate(bool isEnabled);
    void setSelectedDurationPreset(const QString& identifier);
    void setStatusIconSelection(qint64 index, bool usesCustomIcon);

    void reload(ControlKind kind);

    const platform::PreferenceStore& values() const { return m_values; }

signals:
    /// Carries the control's full name, such as "com.pellworth.dovan.control.awake".
    void reloadRequested(const QString& kind);

private:
    platform::PreferenceStore m_values;
};

} // namespace dovan
