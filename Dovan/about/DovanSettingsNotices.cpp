/*
 * Decides what appears over the settings window, and in which order. The host's first appearance
 * leads to start(), which asks the stored preferences whether onboarding is pending and then opens
 * either the explainer or What's New. Closing the explainer comes back through
 * explainerDismissed(), which settles onboarding and passes on to allowWhatsNew().
 */
#include "Dovan/about/DovanSettingsNotices.h"

#include "Dovan/about/DovanExplainerSheet.h"
#include "Dovan/about/DovanReleaseNotes.h"
#include "Dovan/engine/settings/PreferencesManager.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/notices/presentation/WhatsNewPresentation.h"

#include <QEvent>

using namespace quillox;

namespace dovan {

AppReleaseTracker dovanWhatsNewTracker(platform::PreferenceStore& defaults)
{
    return {.catalog = dovanReleaseCatalog(),
            .version = AppVersion::fromBundle(platform::BuildInfo::shared()),
            .configuration = {.storageNamespace = "dovan.whatsNew", .seenPolicy = AppReleaseSeenPolicy::whenDismissed},
            .defaults = defaults};
}

DovanSettingsNotices::DovanSettingsNotices(QWidget* host, const AppState& appState, std::function<void()> openDeepPane)
    : QObject(host)
    , m_host(host)
    , m_appState(appState)
    , m_openDeepPane(std::move(openDeepPane))
{
    host->installEventFilter(this);
    // A host that is already visible has had its Show event before the filter was installed, so
    // waiting for one could mean never starting.
    if (host->isVisible())
        start();
}

bool DovanSettingsNotices::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show && !m_hasStarted)
        start();
    // False lets the host go on to handle the event itself; the filter merely watches.
    return false;
}

void DovanSettingsNotices::start()
{
    m_hasStarted = true;
    if (isOnboardingPending(m_appState.defaults()))
        showExplainer();
    else
        allowWhatsNew();
}

void DovanSettingsNotices::showExplainer()
{
    if (isExplainerShown())
        return;
    auto* explainer = new DovanExplainerSheet(QuilloxDesignTokens::standard, m_appState, m_openDeepPane);
    m_explainer = appReplacingSheet(m_host, explainer, {.onDismiss = [this] { explainerDismissed(); }});
}

bool DovanSettingsNotices::isExplainerShown() const
{
    // The pointer alone is not enough: the sheet object may still exist when it is no longer the
    // one attached to the host.
    return m_explainer && Sheet::attachedTo(m_host) == m_explainer;
}

void DovanSettingsNotices::explainerDismissed()
{
    platform::PreferenceStore& defaults = m_appState.defaults();
    // Once onboarding is complete, the tour can still be opened with the help button. Closing it
    // then skips this block, so a pending release is not marked as dismissed unread.
    if (isOnboardingPending(defaults)) {
        // A new user has just been told what is new in Dovan, so the notes of this release would say it again.
        const AppReleaseTracker tracker = dovanWhatsNewTracker(defaults);
        if (const auto release = tracker.preparePendingRelease())
            tracker.markReleaseDismissed(*release);
        completeOnboarding(defaults);
    }
    allowWhatsNew();
}

void DovanSettingsNotices::allowWhatsNew()
{
    // Each closing of the tour ends up here, so a presentation that still exists is kept rather
    // than doubled.
    if (m_whatsNew)
        return;
    m_whatsNew =
        new WhatsNewPresentation(m_host, dovanWhatsNewTracker(m_appState.defaults()), dovanLaunchNoticeEnvironment());
}

} // namespace dovan
