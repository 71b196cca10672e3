/*
 * Runs the popover and rebuilds its panel from the application's current state. Refreshes come
 * from a one-second interval, from the listed notifications, from the countdown and from choices
 * made in the panel. Choosing the custom entry in the duration menu raises a flag in the
 * presentation state, and the next panel shows the editor. An activation made in the popover can
 * lead to a review request, which is withdrawn when the popover closes, the menu opens or the
 * editor is asked for.
 */
#include "Dovan/shell/popover/DovanMenuBarPopoverController.h"

#include "Dovan/shell/popover/DovanMenuBarPanel.h"
#include "DovanDirectControls/DovanDurationPreset.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/catalog/model/BrenvaleAppCatalog.h"
#include "Quillox/notices/review/AppReviewRequester.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

using namespace std::chrono_literals;

namespace dovan {
namespace {

QStringList refreshNotificationNames()
{
    using namespace notifications;
    // A change that posts none of these is shown only at the next tick or other refresh.
    return {didChangeActive,         didChangeKeepAwakeWithClosedLid, didChangeDeepAwakeSimulation,
            didChangeIconIndex,      didChangeUseCustomIcon,          didChangeCustomIconImages,
            didChangeActiveInterval, didChangeCustomIntervalHours};
}

/// Whether the keyboard is typing into a text, which a review request would interrupt.
bool isEditingText(const QWidget* window)
{
    // This is null when nothing has the focus. The casts then give null as well, and the answer is
    // false.
    const QWidget* focus = window->focusWidget();
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(focus))
        return !spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(focus))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus))
        return !plain->isReadOnly();
    return false;
}

} // namespace

DovanMenuBarPopoverController::DovanMenuBarPopoverController(DovanEngine& engine,
                                                             DovanMenuBarActionHandling& actionHandler,
                                                             std::function<bool()> reviewsEnabled)
    : m_engine(engine)
    , m_actionHandler(actionHandler)
    , m_reviewPrompter(
          engine.services.defaults, [] { return platform::BuildInfo::shared().version(); }, std::move(reviewsEnabled),
          engine.services.clock)
    , m_popoverController(quillox::MenuBarRefreshPolicy::interval(1s), refreshNotificationNames(),
                          engine.services.center, engine.services.clock, [this] { return currentConfiguration(); })
{
    // The popover's own second is out of step with the countdown's, and would now and then skip a number.
    connect(&engine.awake, &DovanAwakeController::remainingChanged, &m_popoverController,
            &quillox::MenuBarPopoverController::refresh);
    // Covers closings that do not go through close(), such as a toggle of an open popover.
    m_popoverController.onDidClose = [this] { m_reviewPrompter.cancelPendingRequest(); };
}

DovanMenuBarPopoverController::~DovanMenuBarPopoverController()
{
    // A QPointer to this object becomes null only in the base class's destructor, after the
    // members are gone. The request is withdrawn here, while they still exist.
    m_reviewPrompter.cancelPendingRequest();
}

void DovanMenuBarPopoverController::toggle(const QRect& anchor)
{
    // Comes before the toggle, so that a panel opened by it is built with the permission read
    // afresh.
    m_engine.deepAwake.refreshPermission();
    m_popoverController.toggle(anchor);
}

void DovanMenuBarPopoverController::close()
{
    m_reviewPrompter.cancelPendingRequest();
    m_popoverController.close(false);
}

void DovanMenuBarPopoverController::showCustomDurationEditor()
{
    m_reviewPrompter.cancelPendingRequest();
    // Without this, the flag would stay raised while the popover is hidden, and the editor could
    // appear unasked at the next opening.
    if (!m_popoverController.isShown())
        return;
    // Hours outside the stepper's range are moved to the nearer bound, so a value above
    // maximumCustomHours opens the form at that maximum. They are set before the refresh because
    // the editor takes them when it is made.
    m_presentationState.customDurationHours =
        std::clamp(m_actionHandler.menuBarCustomDurationHours(), minimumCustomHours, maximumCustomHours);
    m_presentationState.isCustomDurationEditorPresented = true;
    m_popoverController.refresh();
}

void DovanMenuBarPopoverController::recordAwakeToggle(bool wasActive, bool fromPopover)
{
    // The present state is read here, so this must be called after the toggle, with wasActive
    // taken before it. Switching on gives false, then true.
    m_reviewPrompter.recordActivation(
        {wasActive, m_engine.awake.isActive(), m_engine.awake.hasConfirmedSleepProtection()},
        fromPopover ? makeReviewPresentationContext() : std::nullopt);
}

std::optional<ReviewPresentationContext> DovanMenuBarPopoverController::makeReviewPresentationContext()
{
    const QPointer<QWidget> hosting = m_popoverController.shownHostingController();
    if (!hosting || !hosting->window())
        return std::nullopt;
    const QPointer<QWidget> window = hosting->window();
    const QPointer self(this);
    // Asked again later, when the popover may have closed or been rebuilt. The pointers are tested
    // first, since the rest of the chain uses them. Then the same content must still be shown in
    // the same window, with no duration editor open, protection still confirmed and nobody typing.
    const auto canRequestReview = [self, hosting, window] {
        return self && hosting && window && self->m_popoverController.shownHostingController() == hosting
            && hosting->window() == window && quillox::AppReviewRequester::canRequestReview(hosting)
            && !self->m_presentationState.isCustomDurationEditorPresented
            && self->m_engine.awake.hasConfirmedSleepProtection() && !isEditingText(window);
    };
    const auto requestReview = [hosting] {
        const auto page = quillox::BrenvaleAppCatalog::descriptor(quillox::BrenvaleAppID::dovan).reviewURL;
        return hosting && quillox::AppReviewRequester::requestReview(hosting, page);
    };
    return ReviewPresentationContext{canRequestReview, requestReview};
}

quillox::MenuBarPanelConfiguration DovanMenuBarPopoverController::currentConfiguration()
{
    // Must come first, because the panel's texts are taken from this state as it is built.
    m_presentationState.syncPresentationState(m_actionHandler, m_engine.deepAwake);
    return makePanelConfiguration({m_presentationState, m_actionHandler, m_engine.deepAwake, &durationMenu(),
                                   [this] { m_popoverController.refresh(); }});
}

DurationMenu& DovanMenuBarPopoverController::durationMenu()
{
    // The configuration is built again at each refresh, so the menu is made once and kept. That
    // way its signals are connected only once.
    if (m_durationMenu)
        return *m_durationMenu;
    m_durationMenu = std::make_unique<DurationMenu>(m_engine.services.defaults);
    // The menu takes the keyboard, so a review request made before it opened would find the wrong moment.
    connect(m_durationMenu.get(), &QMenu::aboutToShow, this, [this] { m_reviewPrompter.cancelPendingRequest(); });
    connect(m_durationMenu.get(), &DurationMenu::intervalSelected, this, [this](int index) {
        // The custom entry selects nothing yet: it opens the editor, and the hours reach the
        // handler on Apply. The other entries take effect at once, and the refresh comes
        // afterwards to show them.
        if (index == customIntervalIndex)
            return showCustomDurationEditor();
        m_actionHandler.menuBarSelectInterval(index);
        m_popoverController.refresh();
    });
    return *m_durationMenu;
}

} // namespace dovan
