/*
 * Publishes each control's state as a value under its own key in a preference store, and turns
 * reload requests into a signal. The setters only write: none of them calls reload(), so a caller
 * that wants readers to look again must ask for it separately.
 */
#include "DovanDirectControls/DovanControlSharedState.h"

#include "DovanDirectControls/DovanControlIconStyle.h"

#include <QStandardPaths>

#include <array>

namespace dovan {

DovanControlSharedState::DovanControlSharedState(const QString& path)
    : m_values(path)
{
}

QString DovanControlSharedState::standardPath()
{
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the path stays empty rather than becoming one at the root of the
    // file system.
    return folder.isEmpty() ? QString() : folder + "/dovan/group.com.pellworth.dovan.json";
}

void DovanControlSharedState::setAwakeActive(bool isActive)
{
    m_values.set("control.awake.active", isActive);
}

void DovanControlSharedState::setRemainingStatus(const QString& text)
{
    m_values.set("control.awake.remaining", text);
}

void DovanControlSharedState::setDeepAwakeEnabled(bool isEnabled)
{
    m_values.set("control.deepAwake.enabled", isEnabled);
}

void DovanControlSharedState::setClosedLidAvailable(bool isAvailable)
{
    // Kept apart from the enabled key: changing one leaves the other as it was.
    m_values.set("control.closedLid.available", isAvailable);
}

void DovanControlSharedState::setClosedLidEnabled(bool isEnabled)
{
    m_values.set("control.closedLid.enabled", isEnabled);
}

void DovanControlSharedState::setChargerActivate(bool isEnabled)
{
    m_values.set("control.charger.activate", isEnabled);
}

void DovanControlSharedState::setChargerDeactivate(bool isEnabled)
{
    m_values.set("control.charger.deactivate", isEnabled);
}

void DovanControlSharedState::setSelectedDurationPreset(const QString& identifier)
{
    m_values.set("control.duration.preset", identifier);
}

void DovanControlSharedState::setStatusIconSelection(qint64 index, bool usesCustomIcon)
{
    // A custom icon is published as index 0, which gives the default style: index 2 stores
    // "caffeine", but "dovan" when usesCustomIcon is true.
    m_values.set("control.statusIcon.style", DovanControlIconStyle::atIndex(usesCustomIcon ? 0 : index).rawValue);
}

void DovanControlSharedState::reload(ControlKind kind)
{
    // In the order of ControlKind, whose value is the index: closedLid is 1 and gives "closedlid".
    // A new kind needs its name at the same place here.
    constexpr std::array names{"awake", "closedlid", "deepawake", "charger"};
    emit reloadRequested(QString("com.pellworth.dovan.control.") + names[static_cast<size_t>(kind)]);
}

} // namespace dovan
