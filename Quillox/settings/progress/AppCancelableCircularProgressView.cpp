/*
 * Lays a progress ring, a title and a cancel button on a card and draws the card's shadow around
 * it. The constructor builds the card once and pads it by the shadow's reach, so that the shadow
 * has room inside the widget. Painting then fills that room from a cached pixmap.
 */
#include "Quillox/settings/progress/AppCancelableCircularProgressView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/settings/Lengths.h"

namespace quillox {

AppCancelableCircularProgressView::AppCancelableCircularProgressView(const Configuration& configuration)
    : m_style(configuration.cardStyle)
    , m_cornerRadius(configuration.tokens.radius.extraLarge)
    , m_ring(new AppCircularProgressIndicator(configuration.progress, configuration.systemImage, configuration.tint,
                                              configuration.trackColor, configuration.indicatorStyle,
                                              configuration.progressAccessibilityLabel))
{
    const auto& tokens = configuration.tokens;
    auto* cancel = new Button(configuration.cancelLabel, {.tint = configuration.cancelTint}, configuration.onCancel);
    cancel->setShortcut(Qt::Key_Escape);
    // clang-format off
    m_card = new Card(Column{tokens.spacing.large, {
        m_ring,
        new Text(configuration.title, TextStyle::headline, Color::primary, {.alignment = Qt::AlignHCenter}),
        accessible(cancel, {.label = configuration.cancelAccessibilityLabel}),
    }}.centered().expanding().padding(tokens.spacing.extraLarge),
    {Color::popover, configuration.borderColor, m_cornerRadius, qreal(tokens.border.thin)});
    // clang-format on
    m_card->setMaximumWidth(layoutLength(m_style.maximumWidth));

    // The same room is kept on opposite sides, hence the absolute offset: a radius of 12 and a
    // vertical offset of -4 ask for 16 both above and below.
    const auto reach = [this](qreal offset) { return layoutLength(cleanLength(m_style.shadowRadius) + qAbs(offset)); };
    Column{0, {m_card}}.centered().padding(reach(m_style.shadowX), reach(m_style.shadowY)).attachTo(this);
}

void AppCancelableCircularProgressView::paintEvent(QPaintEvent*)
{
    const int blur = layoutLength(cleanLength(m_style.shadowRadius));
    // The blur is added on each side, so a card of 300 by 200 with a blur of 12 needs a pixmap of
    // 324 by 224.
    const QSize size = m_card->size().grownBy(QMargins() + blur);
    // The style is fixed after construction, so the card's size alone decides whether the pixmap
    // is still right.
    if (m_shadow.size() != size && !size.isEmpty()) {
        m_shadow = QPixmap(size);
        m_shadow.fill(Qt::transparent);
        QPainter painter(&m_shadow);
        paintShadow(painter, roundedPath(m_card->rect(), m_cornerRadius),
                    Color::black.opacity(qBound(0.0, m_style.shadowOpacity, 1.0)).resolved(), blur, QPoint(blur, blur));
    }
    // The card's outline starts at (blur, blur) inside the pixmap, so the pixmap is moved back by
    // the blur as well as by the shadow's offset.
    QPainter(this).drawPixmap(m_card->pos() + QPointF(m_style.shadowX - blur, m_style.shadowY - blur), m_shadow);
}

} // namespace quillox
