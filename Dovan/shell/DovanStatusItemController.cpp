/*
 * Keeps the panel's item in step with the engine and the icon preferences, and turns clicks and
 * menu choices into signals for others to act on. Changes to the icon are written to the
 * preferences first and then shown by refreshIcon, which reads them back. That method also renews
 * the tool tip, the toggle's text and the shared control state, so that they agree.
 */
#include "Dovan/shell/DovanStatusItemController.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/shell/ShellLog.h"
#include "DovanDirectControls/DovanControlIconStyle.h"
#include "Quillox/foundation/menubar/StatusItemClickClassifier.h"

namespace dovan {

DovanStatusItemController::DovanStatusItemController(DovanEngine& engine, platform::StatusItem& statusItem)
    : m_engine(engine)
    , m_defaults(engine.services.defaults)
    , m_statusItem(statusItem)
    , m_wasCustomIconUsed(m_defaults.boolean(keys::useCustom))
    , m_menuAction(tr("Options…"))
    , m_settingsAction(tr("Settings…"))
{
    statusItem.setObjectName("DovanStatusItem");
    statusItem.setMenuActions({&m_toggleAction, &m_menuAction, &m_settingsAction});
    connect(&m_toggleAction, &QAction::triggered, this, &DovanStatusItemController::primaryActionRequested);
    // Chosen from the panel's menu, which says nothing of the icon's place: the pointer is beside it.
    connect(&m_menuAction, &QAction::triggered, this, [this] { emit menuRequested({}); });
    connect(&m_settingsAction, &QAction::triggered, this, &DovanStatusItemController::settingsRequested);
    connect(&statusItem, &platform::StatusItem::clicked, this, &DovanStatusItemController::statusItemClicked);
    connect(&engine.awake, &DovanAwakeController::activeChanged, this, &DovanStatusItemController::refreshIcon);
    connect(&engine.awake, &DovanAwakeController::remainingChanged, this, &DovanStatusItemController::setTooltip);
    // Asks for the time left itself, as a change in protection can swap the tool tip between the
    // refusal and the countdown.
    connect(&engine.awake, &DovanAwakeController::protectionChanged, this,
            [this] { setTooltip(m_engine.awake.remainingText()); });
}

QImage DovanStatusItemController::currentStatusImage() const
{
    return m_engine.awake.isActive() ? m_iconController.currentActiveImage() : m_iconController.currentImage();
}

void DovanStatusItemController::refreshIcon()
{
    const bool usesCustomIcon = m_defaults.boolean(keys::useCustom);
    const auto iconIndex = m_defaults.integer(keys::iconIndex);
    // Passing nullopt drops a pair loaded earlier, which would otherwise linger after custom icons
    // are turned off.
    m_iconController.setCustomPair(usesCustomIcon ? CustomStatusIconPair::loadPreparedForMenuBar(m_defaults)
                                                  : std::nullopt);
    m_iconController.setIconIndex(iconIndex);

    // Shows the plain state until the next remainingChanged brings a time.
    setTooltip({});
    // Has to follow the pair and the index, since the image comes from the icon controller they
    // were set on.
    m_statusItem.setImage(currentStatusImage());
    m_toggleAction.setText(m_engine.awake.isActive() ? tr("Deactivate Dovan") : tr("Activate Dovan"));

    m_engine.services.controls.setStatusIconSelection(iconIndex, usesCustomIcon);
    m_engine.services.controls.reload(ControlKind::awake);
}

void DovanStatusItemController::setIconIndex(qint64 index)
{
    // Written before refreshIcon, which takes the index from the preferences.
    m_defaults.set(keys::iconIndex, index);
    qCInfo(logShell, "applyIconIndex: %lld", index);
    refreshIcon();
    DovanTelemetryBridge::signalEvent("style_icon_selected_" + DovanControlIconStyle::atIndex(index).rawValue);
}

void DovanStatusItemController::setUseCustomIcon(bool isWanted)
{
    // Without a stored pair the wish counts as off, and the preference is put back to false even
    // if it already says true.
    const bool isUsed = isWanted && CustomStatusIconPair::loadStored(m_defaults);
    if (isUsed != m_defaults.boolean(keys::useCustom))
        m_defaults.set(keys::useCustom, isUsed);
    // Only the step from unused to used is signalled: asking for custom icons twice in a row sends
    // one event.
    if (isUsed && !m_wasCustomIconUsed)
        DovanTelemetryBridge::signalEvent("style_icon_selected_custom");
    m_wasCustomIconUsed = isUsed;
    refreshIcon();
    qCInfo(logShell, "useCustom is now set to: %d", isUsed);
}

void DovanStatusItemController::statusItemClicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                                  const QRect& place)
{
    // Two booleans are compared, so the preference swaps the clicks: when it is true, a primary
    // click acts and another opens the menu; when false, the reverse. Qt::NoButton leads to the
    // menu either way.
    if (button != Qt::NoButton
        && quillox::StatusItemClickClassifier::isPrimaryClick(button, modifiers) == leftClickPerformsPrimaryAction())
        emit primaryActionRequested();
    else
        emit menuRequested(place);
}

void DovanStatusItemController::setTooltip(const QString& text)
{
    // While nothing prevents sleep, neither the time left nor "Sleep prevention enabled" is what matters.
    if (m_engine.awake.refusedHold() == platform::HoldKind::idleSleep)
        return m_statusItem.setToolTip(LocalNotificationManager::holdRefusedText(platform::HoldKind::idleSleep));
    m_statusItem.setToolTip(text.isEmpty() ? IconController::description(m_engine.awake.isActive()) : text);
}

} // namespace dovan
