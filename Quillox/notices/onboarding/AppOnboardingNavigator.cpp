/*
 * Keeps the shown page's id in m_displayedSelection and the host's in m_selection, and brings the
 * two together after each request. Views navigate through the closures in context(), which end in
 * navigate() and are refused while the lock is on; the host goes through update(), which is not.
 * Either route uses commit() for a real page change, which starts the lock and its timer, and ends
 * in writeSelection(), which reports a difference to the host.
 */
#include "Quillox/notices/onboarding/AppOnboardingNavigator.h"

#include "Quillox/notices/Preconditions.h"

#include <QPointer>

#include <utility>

namespace quillox {
namespace {

using Decision = AppOnboardingExternalSelectionDecision;
using Source = AppOnboardingNavigationSource;

QStringList checkedIDs(const QList<AppOnboardingPage>& pages)
{
    require(!pages.isEmpty() && haveDistinctIDs(pages), "An onboarding flow needs pages with distinct ids");
    QStringList ids;
    for (const auto& page : pages)
        ids.append(page.id);
    return ids;
}

} // namespace

Decision externalSelectionDecision(const QString& current, const QString& proposed, const QStringList& pageIDs)
{
    // Tested before membership, so a current id that has left pageIDs still counts as unchanged;
    // update() deals with that case itself.
    if (proposed == current)
        return Decision::unchanged;
    return pageIDs.contains(proposed) ? Decision::accept : Decision::reject;
}

// The condition runs checkedIDs() before m_pages.first() is reached, so an empty list meets the
// requirement first.
AppOnboardingNavigator::AppOnboardingNavigator(QList<AppOnboardingPage> pages, QString selection,
                                               const AppOnboardingSwipePolicy& swipePolicy, platform::Clock& clock,
                                               QObject* parent)
    : QObject(parent)
    , m_pages(std::move(pages))
    , m_selection(std::move(selection))
    , m_displayedSelection(checkedIDs(m_pages).contains(m_selection) ? m_selection : m_pages.first().id)
    , m_swipePolicy(swipePolicy)
    , m_clock(clock)
{
}

AppOnboardingContext AppOnboardingNavigator::context()
{
    const int index = pageIndex(m_displayedSelection).value_or(0);
    const auto select = [self = QPointer(this)](const QString& target, Source source) {
        if (self)
            self->navigate(target, source);
    };
    const auto step = [&](int target) {
        // The closure keeps the page list of its own context, so a step past either end does
        // nothing, and one to a page removed since is stopped by navigate().
        return [select, pages = m_pages, target](Source source) {
            if (target >= 0 && target < pages.size())
                select(pages[target].id, source);
        };
    };
    return {m_pages,
            m_pages[index],
            index,
            {.canGoPrevious = !m_isTransitioning && index > 0,
             .canGoNext = !m_isTransitioning && index < m_pages.size() - 1,
             .previous = step(index - 1),
             .next = step(index + 1),
             .select = select}};
}

void AppOnboardingNavigator::update(QList<AppOnboardingPage> pages, const QString& selection)
{
    const auto ids = checkedIDs(pages);
    const bool idsChanged = ids != checkedIDs(m_pages);
    // Taken before m_pages is replaced, since afterwards the shown page may have no index.
    const int formerIndex = pageIndex(m_displayedSelection).value_or(0);
    const bool pagesChanged = std::exchange(m_pages, std::move(pages)) != m_pages;
    m_selection = selection;

    if (externalSelectionDecision(m_displayedSelection, selection, ids) == Decision::accept) {
        // A page that has been removed lay just before the one that took its place.
        commit(selection, Source::external, pageIndex(m_displayedSelection).value_or(formerIndex - 1));
    } else if (!ids.contains(m_displayedSelection)) {
        // The page now at the old position steps in, or the last one: with c shown, a, b, c cut to
        // a, b gives b. This is no navigation, so the lock is not started.
        m_displayedSelection = ids.value(formerIndex, ids.last());
        emit pageChanged(std::nullopt);
    }
    // After a rejected selection m_selection still holds the host's value, and this sets it back
    // and tells the host. After an accepted one both are equal and nothing is sent.
    writeSelection();
    // Comes after commit(), so a page change made along with new ids does not leave the lock on.
    if (idsChanged)
        endInteraction();
    if (pagesChanged)
        emit contextChanged();
}

void AppOnboardingNavigator::endInteraction()
{
    m_transitionUnlock.cancel();
    if (std::exchange(m_isTransitioning, false))
        emit contextChanged();
}

std::optional<int> AppOnboardingNavigator::pageIndex(const QString& id) const
{
    const auto page = std::ranges::find(m_pages, id, &AppOnboardingPage::id);
    return page == m_pages.end() ? std::nullopt : std::optional(int(page - m_pages.begin()));
}

// Takes a copy: the views that asked are handed a new context on the way, and the target may lie in the old one.
void AppOnboardingNavigator::navigate(QString target, Source source)
{
    if (m_isTransitioning || target == m_displayedSelection)
        return;
    if (pageIndex(target))
        commit(target, source, pageIndex(m_displayedSelection).value_or(0));
    writeSelection();
}

void AppOnboardingNavigator::commit(const QString& target, Source source, int fromIndex)
{
    const auto direction = pageIndex(target) > fromIndex ? AppOnboardingNavigationDirection::forward
                                                         : AppOnboardingNavigationDirection::backward;
    // Set before the signals, so that a slot that navigates in response is turned away.
    m_isTransitioning = true;
    m_transitionUnlock = m_clock.after(timerDelay(m_swipePolicy.transitionCooldown), [this] { endInteraction(); });
    emit navigating(m_displayedSelection, target, source);
    m_displayedSelection = target;
    emit pageChanged(direction);
    emit contextChanged();
}

void AppOnboardingNavigator::writeSelection()
{
    if (std::exchange(m_selection, m_displayedSelection) != m_displayedSelection)
        emit selectionChanged(m_selection);
}

} // namespace quillox
