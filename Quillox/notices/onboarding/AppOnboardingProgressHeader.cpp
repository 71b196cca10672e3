/*
 * Lays out one slot per page in a row and keeps the current page's slot centred through the scroll
 * bar's value. A new context rebuilds the items only if the pages differ, refreshes each of them,
 * and scrolls if the current page is another one. Activating an item runs the host's callback and
 * then the context's select(), so the header itself moves only when a new context comes back.
 */
#include "Quillox/notices/onboarding/AppOnboardingProgressHeader.h"

#include "Quillox/notices/views/PageSwitcher.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace quillox {
namespace {
constexpr Seconds scrollResponse{0.28};
}

AppOnboardingProgressHeader::AppOnboardingProgressHeader(AppOnboardingContext context,
                                                         AppOnboardingProgressHeaderOptions options)
    : ScrollView(new QWidget, Qt::Horizontal)
    , m_context(std::move(context))
    , m_options(std::move(options))
    , m_scrollPosition(this, 0, [this](qreal position) { horizontalScrollBar()->setValue(qRound(position)); })
{
    // Hidden, but its value is still the scroll position that the animation drives.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    buildItems();
    // A change in the width of the row or the viewport moves the centred position, so the header
    // jumps there without animation.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { scrollToCurrentPage(false); });
}

void AppOnboardingProgressHeader::setContext(const AppOnboardingContext& context)
{
    const auto former = std::exchange(m_context, context);
    if (former.pages != context.pages)
        buildItems();
    // Needed even when the pages are the same, because selection and enabling depend on the
    // current index.
    for (int index = 0; index < context.pages.size(); ++index)
        m_items[index].update(itemContext(index));
    if (former.page.id != context.page.id)
        scrollToCurrentPage(m_options.allowsMotionOverride);
}

void AppOnboardingProgressHeader::showEvent(QShowEvent* event)
{
    ScrollView::showEvent(event);
    scrollToCurrentPage(false);
}

void AppOnboardingProgressHeader::wheelEvent(QWheelEvent* event)
{
    // Most wheels turn only up and down.
    QCoreApplication::sendEvent(horizontalScrollBar(), event);
    // Keeps the wheel from also scrolling a parent, whatever the bar made of the event.
    event->accept();
}

void AppOnboardingProgressHeader::buildItems()
{
    const auto& style = m_options.style;
    m_items.clear();
    // With the stretch at the other end, this centres a row that is narrower than the viewport.
    Row row{style.itemSpacing, {Stretch{}}};
    for (int index = 0; index < m_context.pages.size(); ++index) {
        const auto context = itemContext(index);
        m_items.push_back(m_options.item ? m_options.item(context)
                                         : new AppOnboardingStandardProgressItem(context, m_options.tokens,
                                                                                 m_options.allowsMotionOverride));
        auto* slot = Layers{{m_items.back().widget}}.toWidget();
        slot->setMinimumWidth(style.minimumItemWidth);
        slot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row.add(slot);
    }
    row.add(Stretch{}).padding(style.horizontalPadding, style.verticalPadding).attachTo(widget());
}

AppOnboardingProgressItemContext AppOnboardingProgressHeader::itemContext(int index)
{
    const auto& page = m_context.pages.at(index);
    // Under upToCurrent, with index 2 of five pages, items 0 to 2 are enabled and 3 and 4 are not.
    const bool isEnabled =
        m_options.selectionPolicy == AppOnboardingProgressSelectionPolicy::all || index <= m_context.index;
    return {page, index, index == m_context.index, isEnabled,
            [this, isEnabled, page] { activateItem(isEnabled, page); }};
}

void AppOnboardingProgressHeader::activateItem(bool isEnabled, const AppOnboardingPage& page)
{
    if (!isEnabled)
        return;
    if (m_options.onActivate)
        m_options.onActivate(page);
    m_context.navigation.select(page.id, AppOnboardingNavigationSource::progress);
}

void AppOnboardingProgressHeader::scrollToCurrentPage(bool animated)
{
    // Applies any pending layout first, as the slot's geometry is read below.
    widget()->layout()->activate();
    const auto* bar = horizontalScrollBar();
    const int middle = m_items[m_context.index].widget->parentWidget()->geometry().center().x();
    // A slot centred at 500 in a viewport 300 wide gives 350; the clamp stops at the ends of the
    // row. From right to left the bar counts from the other side, so with a maximum of 400 the
    // target becomes 50.
    const int fromLeft = std::clamp(middle - viewport()->width() / 2, 0, bar->maximum());
    const int target = isRightToLeft() ? bar->maximum() - fromLeft : fromLeft;
    if (!animated)
        return m_scrollPosition.jumpTo(target);
    // The user may have scrolled since.
    m_scrollPosition.jumpTo(bar->value());
    m_scrollPosition.animateTo(target, pageSpring(scrollResponse));
}

} // namespace quillox
