/*
 * Shows one page at a time and moves between pages by sliding, fading or both. The old page is
 * replaced by a picture of itself, so only the new page is a live widget during the change. A
 * single progress value from 0 to 1 drives the new page's place and opacity in placePage() and the
 * picture's in paintEvent().
 */
#include "Quillox/notices/views/PageSwitcher.h"

#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/layout/Layout.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace quillox {
namespace {

constexpr qreal pageDamping = 0.85;

QPixmap snapshot(QWidget& widget)
{
    // Sized in device pixels to stay sharp: 400 by 300 at a ratio of 2 gives 800 by 600.
    QPixmap picture(widget.size() * widget.devicePixelRatioF());
    picture.setDevicePixelRatio(widget.devicePixelRatioF());
    picture.fill(Qt::transparent);
    widget.render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

} // namespace

Spring pageSpring(Seconds response)
{
    return {std::min(response, longestDelay).count(), pageDamping};
}

PageSwitcher::PageSwitcher()
{
    expanding(this, Qt::Horizontal | Qt::Vertical);
}

void PageSwitcher::setPage(QWidget* page, Transition transition, Spring spring)
{
    const bool animates = transition != Transition::none && m_page && isVisible() && !Theme::shared().reducesMotion();
    // Ends a transition still under way; at 1 the new page is placed without an offset, whichever
    // side the last one came from.
    m_progress.jumpTo(1);
    if (m_page) {
        m_leavingPage = animates ? snapshot(*m_page) : QPixmap();
        m_page->hide();
        // Deleted later because the call may come from a handler within the old page.
        m_page->deleteLater();
    }
    m_page = page;
    m_page->setParent(this);
    placePage();

    if (animates) {
        // The trailing edge is the right one, except in a right-to-left layout, where the test
        // flips.
        const bool entersFromRight = (transition == Transition::fromTrailingEdge) != isRightToLeft();
        m_entrySide = transition == Transition::fade ? 0 : entersFromRight ? 1 : -1;
        // Set after placePage(), which removes the effect while progress is 1.
        m_page->setGraphicsEffect(new QGraphicsOpacityEffect);
        m_progress.jumpTo(0);
        m_progress.animateTo(1, spring, [this] { m_leavingPage = {}; });
    }
    // Needed even without animation, since setParent() hides a widget.
    m_page->show();
}

void PageSwitcher::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(1 - m_progress.value());
    painter.drawPixmap(qRound(-m_entrySide * m_progress.value() * width()), 0, m_leavingPage);
}

void PageSwitcher::resizeEvent(QResizeEvent*)
{
    placePage();
}

void PageSwitcher::placePage()
{
    if (!m_page)
        return;
    const qreal progress = m_progress.value();
    // With a width of 400, entry from the right and progress 0.25, the page stands at 300 with
    // opacity 0.25, while the old picture is at -100 with 0.75.
    m_page->setGeometry(rect().translated(qRound(m_entrySide * (1 - progress) * width()), 0));
    // An effect paints through a buffer of its own, so it goes as soon as the page is opaque.
    if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(m_page->graphicsEffect()); fade && progress < 1)
        fade->setOpacity(progress);
    else
        m_page->setGraphicsEffect(nullptr);
    update();
}

} // namespace quillox
