/*
 * Shows plain text in one of two ways. A selectable text is left to QLabel for its painting and
 * its height, and gets its color through the palette. Other texts are broken into lines by
 * layOut() and drawn by paintEvent(), which resolves the color each time. Measuring and painting
 * such a text both go through layOut(), so that they agree on where the lines break.
 */
#include "Quillox/foundation/controls/Text.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/design/Typography.h"

#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace quillox {
namespace {

constexpr int focusWashRadius = 4;

constexpr int unlimitedWidth = 1 << 20;
/// A text that is squeezed keeps room for about this many letters.
constexpr int narrowestLetters = 4;

} // namespace

Text::Text(const QString& text, const TextStyle& style, const Color& color, const TextOptions& options)
    : m_style(style)
    , m_color(color)
    , m_options(options)
{
    if (options.isHeading)
        setAccessibility(this, {.role = QAccessible::Heading});
    setTextFormat(Qt::PlainText);
    // This also has QLabel mark its size policy as height-for-width, without which a layout would
    // not ask heightForWidth().
    setWordWrap(true);
    setAlignment(options.alignment | Qt::AlignTop);
    setTextInteractionFlags(options.isSelectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    setText(text);
    appTypography(this, style);
    // The palette holds a resolved color, which goes stale when the theme changes. The other texts
    // resolve theirs as they paint.
    if (options.isSelectable)
        connect(&Theme::shared(), &Theme::changed, this, &Text::applyColor);
    applyColor();
}

void Text::setTextStyle(const TextStyle& style)
{
    if (std::exchange(m_style, style) != style)
        appTypography(this, style);
}

void Text::setColor(const Color& color)
{
    if (std::exchange(m_color, color) != color)
        applyColor();
}

void Text::setTextOrHide(const QString& text)
{
    setText(text);
    // Showing a widget that has no parent yet would open a window.
    if (text.isEmpty() || parentWidget())
        setVisible(!text.isEmpty());
}

void Text::applyColor()
{
    if (m_options.isSelectable) {
        QPalette colors;
        colors.setColor(QPalette::WindowText, m_color.resolved());
        colors.setColor(QPalette::Text, m_color.resolved());
        setPalette(colors);
    }
    update();
}

QSize Text::sizeHint() const
{
    QTextLayout layout;
    // Qt's own painting of selectable text needs a little more room.
    return layOut(layout, unlimitedWidth).grownBy(contentsMargins()) + QSize(m_options.isSelectable ? 2 : 0, 0);
}

QSize Text::minimumSizeHint() const
{
    // With a font height of 17 this is 68 by 17. A text whose hint is 300 wide may shrink to 68,
    // while one of 40 keeps its 40.
    const QSize narrowest(narrowestLetters * fontMetrics().height(), fontMetrics().height());
    return sizeHint().boundedTo(narrowest.grownBy(contentsMargins()));
}

int Text::heightForWidth(int width) const
{
    if (m_options.isSelectable)
        return QLabel::heightForWidth(width);
    QTextLayout layout;
    const QMargins margins = contentsMargins();
    // The width includes the margins, but the lines get only what lies between them: 200 with
    // margins of 10 at each side is laid out at 180.
    return layOut(layout, width - margins.left() - margins.right()).grownBy(margins).height();
}

bool Text::isCut() const
{
    if (m_options.isSelectable)
        return heightForWidth(width()) > height();
    QTextLayout layout;
    const QRect area = contentsRect();
    // layOut() stops at the line limit, so lines beyond it do not count as cut.
    return layOut(layout, area.width()).height() > area.height();
}

void Text::paintEvent(QPaintEvent* event)
{
    if (m_options.isSelectable)
        return QLabel::paintEvent(event);

    const QRect area = contentsRect();
    const auto horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    // The share of a line's free room that goes to its left. In an area 200 wide, a line of 80
    // starts at 60 when centered and at 120 when aligned right.
    const qreal bias = horizontal.testFlag(Qt::AlignHCenter) ? 0.5 : horizontal.testFlag(Qt::AlignRight) ? 1 : 0;
    QTextLayout layout;
    layOut(layout, area.width());
    Canvas canvas(this);
    // A text that the keyboard reads, in a popover with nothing else to reach, shows where it is with a wash: a ring
    // would run over its letters.
    if (showsFocusRing(*this))
        Surface{.fill = Color::accent.opacity(0.14), .radius = focusWashRadius}.paint(canvas, rect());
    canvas.setPen(m_color.resolved());
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        // Only a line limit leaves text over after the last line. If that line starts at 30 and
        // holds 25 of 80 characters, 55 is less than 80 and it is cut short.
        const bool isCutShort =
            index == layout.lineCount() - 1 && line.textStart() + line.textLength() < layout.text().size();
        if (!isCutShort) {
            line.draw(&canvas, area.topLeft() + QPointF(qRound(bias * (area.width() - line.naturalTextWidth())), 0));
            continue;
        }
        // Takes everything from this line's start, not just the line, so that the elision has more
        // text than fits. Line breaks become spaces, as it is drawn as a single line.
        const QString rest = layout.text().mid(line.textStart()).replace(QChar::LineSeparator, ' ');
        const QString elided = fontMetrics().elidedText(rest, Qt::ElideRight, area.width());
        const qreal x = bias * (area.width() - fontMetrics().horizontalAdvance(elided));
        canvas.drawText(area.topLeft() + QPointF(x, line.y() + line.ascent()), elided);
    }
}

QSize Text::layOut(QTextLayout& layout, int width) const
{
    // QTextLayout breaks a line at this separator, not at a newline. One character replaces one,
    // so positions in the text stay the same.
    layout.setText(text().replace('\n', QChar::LineSeparator));
    layout.setFont(font());
    // Lines are laid out from the left in either text direction, because paintEvent() adds the
    // shift for the alignment itself.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(figureFormats(layout.text(), font(), m_style.hasMonospacedDigits));

    const QFontMetrics metrics = fontMetrics();
    // Faces that are set tightly get some air between their lines.
    constexpr qreal leastLineSpacing = 1.36;
    // At 13 pixels the least spacing is 17.68, rounded to 18, which wins over a font height of 16.
    const int lineSpacing = std::max(metrics.height(), qRound(font().pixelSize() * leastLineSpacing));
    // Starts at one line's height, so that an empty text still has the height of a line.
    QSize size(0, metrics.height());
    layout.beginLayout();
    for (int index = 0; m_options.lineLimit <= 0 || index < m_options.lineLimit; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Margins wider than the widget would make the width negative.
        line.setLineWidth(std::max(1, width));
        // By the font's own baseline, which a letter from a taller fallback font must not move.
        line.setPosition({0, index * lineSpacing + metrics.ascent() - line.ascent()});
        // Rounding up and adding 1 keeps a text from wrapping at its own hinted width: 52.3
        // becomes 54. The last line adds its height, not the spacing: three lines at spacing 18
        // and height 16 take 2 * 18 + 16 = 52.
        size = size.expandedTo({qCeil(line.naturalTextWidth()) + 1, index * lineSpacing + metrics.height()});
    }
    layout.endLayout();
    return size;
}

} // namespace quillox
