/*
 * Draws a button with an optional icon beside its title, centred as one group. The size hint and
 * the painting use the same symbol and label measures, so a button at its hinted width shows its
 * whole title; a narrower one shortens it. Colours come from look(), which a subclass may
 * override.
 */
#include "Quillox/notices/views/NoticeButton.h"

#include "Quillox/foundation/design/Typography.h"

#include <QStyle>
#include <QtMath>

namespace quillox {
namespace {
constexpr qreal unavailableOpacity = 0.6;
}

NoticeButton::Look NoticeButton::Look::primary(const LaunchNoticeEnvironment& environment)
{
    return {{.fill = environment.style.accentColor, .radius = environment.tokens.radius.control},
            environment.style.onAccentColor};
}

NoticeButton::NoticeButton(const QString& title, ButtonOptions options, const Look& look,
                           const QuilloxDesignTokens& tokens, std::function<void()> action)
    : Button(title, {}, std::move(action))
    , m_look(look)
    , m_spacing(tokens.spacing)
{
    options.textStyle = options.textStyle.value_or(TextStyle::headline);
    setMinimumHeight(tokens.size.minimumControlTarget);
    // Read before the options are moved into setOptions() below.
    if (options.showsIconOnly)
        setFixedSize(tokens.size.minimumControlTarget, tokens.size.minimumControlTarget);
    setOptions(std::move(options));
}

QSize NoticeButton::sizeHint() const
{
    // The label is rounded up and given one spare pixel. With no icon, a label 80.2 wide and a
    // medium spacing of 12, the width is 81 + 1 + 24 = 106; painting then finds room for 82, and
    // nothing is cut.
    return {symbolAdvance() + qCeil(labelWidth(font(), title())) + 1 + 2 * m_spacing.medium,
            fontMetrics().height() + 2 * m_spacing.small};
}

void NoticeButton::paintEvent(QPaintEvent*)
{
    auto [surface, content, pressedOpacity, pressedFill] = look();
    QPainter painter(this);
    // Disabled outranks pressed, so a disabled button is never drawn with the pressed opacity.
    painter.setOpacity(!isEnabled() ? unavailableOpacity : isDown() ? pressedOpacity : 1);
    if (isDown())
        surface.fill = pressedFill.value_or(surface.fill);
    surface.paint(painter, rect());
    paintFocusRing(painter, *this, rect(), surface.radius);
    if (options().showsIconOnly)
        return options().icon.paint(painter, centeredSquare(rect(), symbolSide()), content);

    const int room = width() - symbolAdvance() - 2 * m_spacing.medium;
    const QString text =
        labelWidth(font(), title()) <= room ? title() : fontMetrics().elidedText(title(), Qt::ElideRight, room);
    const int start = (width() - symbolAdvance() - qCeil(labelWidth(font(), text))) / 2;
    const QRect symbolArea(start, 0, symbolSide(), height());
    // Positions are worked out from left to right and mirrored here: in a button 120 wide, a
    // symbol 18 wide at 20 moves to 82 in a right-to-left layout.
    options().icon.paint(painter, QStyle::visualRect(layoutDirection(), rect(), symbolArea), content);
    painter.setPen(content.resolved());
    drawLabel(painter, QStyle::visualRect(layoutDirection(), rect(), rect().adjusted(start + symbolAdvance(), 0, 0, 0)),
              Qt::AlignVCenter | Qt::AlignLeading, text);
}

int NoticeButton::symbolSide() const
{
    // Needs a font sized in pixels, as pixelSize() is -1 for one sized in points and the side
    // would be 0.
    return font().pixelSize() + 1;
}

int NoticeButton::symbolAdvance() const
{
    return options().icon.isNull() ? 0 : symbolSide() + m_spacing.small;
}

} // namespace quillox
