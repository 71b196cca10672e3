// What the settings window shows of its own accord: the tour for a new user, and then the notes of a new release.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Quillox/notices/releases/AppReleaseTracker.h"

#include <QPointer>

namespace quillox {
class Sheet;
class WhatsNewPresentation;
} // namespace quillox

namespace dovan {

/// The tracker of What's New in the settings window: Dovan's notes, seen once they have been dismissed.
quillox::AppReleaseTracker dovanWhatsNewTracker(platform::PreferenceStore& defaults);

/// It lives as long as its host, the settings window's content. While onboarding is pending, the host's first
/// appearance opens the tour, and What's New waits until the tour has gone.
class DovanSettingsNotices : public QObject {
    Q_OBJECT

public:
    /// `openDeepPane` runs when the user leaves the tour for Deep Control.
    DovanSettingsNotices(QWidget* host, const AppState& appState, std::function<void()> openDeepPane);

    /// The help button's way into the tour.
    void showExplainer();
    bool isExplainerShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void explainerDismissed();
    void allowWhatsNew();

    QWidget* m_host;
    const AppState& m_appState;
    std::function<void()> m_openDeepPane;
    QPointer<quillox::Sheet> m_explainer;
    QPointer<quillox::WhatsNewPresentation> m_whatsNew;
    bool m_hasStarted = false;
};

} // namespace dovan
