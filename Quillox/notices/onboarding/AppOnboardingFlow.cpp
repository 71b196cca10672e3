/*
 * Shows one onboarding page at a time in a switcher, under the host's header and footer. The
 * navigator owns the selection: its pageChanged signal makes showPage() build the new page, and
 * contextChanged makes updateViews() hand the current context to header, footer and page. Header
 * and footer are built once, in the constructor, before the first page.
 */
#include "Quillox/notices/onboarding/AppOnboardingFlow.h"

#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/notices/views/PageSwitcher.h"

namespace quillox {
namespace {
constexpr auto swipeExclusionProperty = "quilloxSwipeExclusion";
}

// The navigator is declared first, so it exists when the builders are given its context. The
// header builder is called unchecked and must be set.
AppOnboardingFlow::AppOnboardingFlow(AppOnboardingFlowConfiguration configuration, platform::Clock& clock)
    : m_navigator(configuration.pages, configuration.selection, configuration.swipePolicy, clock)
    , m_allowsMotion(configuration.allowsMotionOverride)
    , m_buildContent(std::move(configuration.content))
    , m_switcher(new PageSwitcher)
    , m_header(configuration.header(m_navigator.context()))
    , m_footer(configuration.footer ? configuration.footer(m_navigator.context()) : AppOnboardingView())
{
    setObjectName("dev.brenvale.Quillox.onboarding.page");
    // clang-format off
    Layers{{
        m_switcher,
        Column{0, {m_header.widget, Stretch{}, m_footer.widget}}.centered().expanding(Qt::Horizontal | Qt::Vertical),
    }}.attachTo(this);
    // clang-format on
    showPage(std::nullopt);
    // Connected after the first page is built, so m_content is filled before a signal can reach
    // updateViews().
    connect(&m_navigator, &AppOnboardingNavigator::pageChanged, this, &AppOnboardingFlow::showPage);
    connect(&m_navigator, &AppOnboardingNavigator::contextChanged, this, &AppOnboardingFlow::updateViews);
}

QList<QRect> AppOnboardingFlow::swipeExclusionFrames() const
{
    QList<QRect> frames;
    for (const auto* view : findChildren<QWidget*>()) {
        // isVisibleTo() leaves out views hidden inside the flow, but does not ask whether the flow
        // itself is shown.
        if (view->property(swipeExclusionProperty).toBool() && view->isVisibleTo(this))
            frames.append({view->mapTo(this, QPoint()), view->size()});
    }
    // findChildren() does not return the flow itself, so its own mark is checked apart and put
    // first.
    if (property(swipeExclusionProperty).toBool())
        frames.prepend(rect());
    return frames;
}

void AppOnboardingFlow::showEvent(QShowEvent*)
{
    // A first selection that names no page is corrected only now, when the host has had its chance to listen.
    m_navigator.setSelection(m_navigator.selection());
}

void AppOnboardingFlow::hideEvent(QHideEvent*)
{
    m_navigator.endInteraction();
}

void AppOnboardingFlow::showPage(std::optional<AppOnboardingNavigationDirection> direction)
{
    using Transition = PageSwitcher::Transition;
    // Without a direction this value goes unused, as the switch then has no transition.
    const auto slide = direction == AppOnboardingNavigationDirection::forward ? Transition::fromTrailingEdge
                                                                              : Transition::fromLeadingEdge;
    m_content = m_buildContent(m_navigator.context());
    m_switcher->setPage(Layers{{m_content.widget}}.toWidget(), direction && m_allowsMotion ? slide : Transition::none,
                        pageSpring(m_navigator.swipePolicy().programmaticTransitionDuration));
}

void AppOnboardingFlow::updateViews()
{
    const auto context = m_navigator.context();
    for (const auto& view : {m_header, m_footer, m_content})
        view.update(context);
}

QWidget* appOnboardingSwipeExclusion(QWidget* view)
{
    // Read afresh by each swipeExclusionFrames() call, so a view can be marked at any time.
    view->setProperty(swipeExclusionProperty, true);
    return view;
}

} // namespace quillox
