// Which page an onboarding flow shows, and the lock that keeps a double click from skipping one.
#pragma once

#include "Quillox/notices/onboarding/AppOnboardingContext.h"
#include "Quillox/notices/onboarding/AppOnboardingSwipePolicy.h"

#include <QObject>

#include <optional>

namespace quillox {

enum class AppOnboardingExternalSelectionDecision { accept, unchanged, reject };

AppOnboardingExternalSelectionDecision externalSelectionDecision(const QString& current, const QString& proposed,
                                                                 const QStringList& pageIDs);

class AppOnboardingNavigator : public QObject {
    Q_OBJECT

public:
    /// There must be a page, and the ids must be distinct. A selection that names none shows the first.
    AppOnboardingNavigator(QList<AppOnboardingPage> pages, QString selection,
                           const AppOnboardingSwipePolicy& swipePolicy, platform::Clock& clock,
                           QObject* parent = nullptr);

    const AppOnboardingSwipePolicy& swipePolicy() const { return m_swipePolicy; }
    /// The host's value. It equals the shown page's id once update() has run.
    const QString& selection() const { return m_selection; }
    AppOnboardingContext context();

    /// Follows the host, even during a cool-down. A selection that names no page is set back.
    void update(QList<AppOnboardingPage> pages, const QString& selection);
    void setSelection(const QString& selection) { update(m_pages, selection); }
    void setPages(QList<AppOnboardingPage> pages) { update(std::move(pages), m_selection); }
    /// Cuts the cool-down short.
    void endInteraction();

signals:
    /// Sent just before the page changes.
    void navigating(const QString& from, const QString& to, AppOnboardingNavigationSource source);
    /// Another page is shown. There is no direction when it merely stands in for one that was removed.
    void pageChanged(std::optional<AppOnboardingNavigationDirection> direction);
    /// The navigator, not the host, has changed the selection.
    void selectionChanged(const QString& selection);
    /// The page, the pages or the lock have changed.
    void contextChanged();

private:
    std::optional<int> pageIndex(const QString& id) const;
    void navigate(QString target, AppOnboardingNavigationSource source);
    void commit(const QString& target, AppOnboardingNavigationSource source, int fromIndex);
    void writeSelection();

    QList<AppOnboardingPage> m_pages;
    QString m_selection;
    QString m_displayedSelection;
    AppOnboardingSwipePolicy m_swipePolicy;
    platform::Clock& m_clock;
    bool m_isTransitioning = false;
    platform::Timer m_transitionUnlock;
};

} // namespace quillox
