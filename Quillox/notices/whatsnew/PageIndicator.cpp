/*
 * Draws a row of dots from one animated position, so that the long dot glides from page to page
 * instead of jumping. setSelectedIndex gives the position its target, and paintEvent derives each
 * dot's length and colour from its distance to the current value.
 */
#include "Quillox/notices/whatsnew/PageIndicator.h"

#include "Quillox/foundation/Views.h"

namespace quillox {

PageIndicator::PageIndicator(int count, const LaunchNoticeEnvironment& environment)
    : m_count(count)
    , m_environment(environment)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PageIndicator::setSelectedIndex(int index, Spring spring)
{
    m_position.animateTo(index, spring);
    setAccessibility(
        this,
        {.label = QuilloxResources::localized("whatsNew.page", {index + 1, m_count}), .role = QAccessible::StaticText});
}

QSize PageIndicator::sizeHint() const
{
    const auto& spacing = m_environment.tokens.spacing;
    // Three pages with spacings of 8 and 24 give 2 * 2 * 8 + 24 = 56: two short dots, two gaps and
    // the long dot.
    return {(m_count - 1) * 2 * spacing.small + spacing.large, spacing.small};
}

void PageIndicator::paintEvent(QPaintEvent*)
{
    const auto& spacing = m_environment.tokens.spacing;
    const auto& style = m_environment.style;
    Canvas canvas(this);
    qreal x = qRound((width() - sizeHint().width()) / 2.0);
    for (int place = 0; place < m_count; ++place) {
        const int index = isRightToLeft() ? m_count - 1 - place : place;
        // At position 0.5 the first two dots have an emphasis of 0.5 each. Between two pages the
        // emphases add up to 1, so the row keeps its width.
        const qreal emphasis = std::max(0.0, 1 - std::abs(index - m_position.value()));
        const qreal length = spacing.small + emphasis * (spacing.large - spacing.small);
        canvas.fillPath(
            roundedPath(QRectF(x, 0, length, spacing.small), spacing.small / 2.0),
            mixed(style.inactivePageIndicatorColor.resolved(), style.activePageIndicatorColor.resolved(), emphasis));
        x += length + spacing.small;
    }
}

} // namespace quillox
