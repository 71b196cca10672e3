/*
 * Paints a push button from its options: style and tint give the surface and content color, and
 * the button's state gives their strength. The size hint and the painting share the same measures
 * for icon, label and padding, so a button at its hinted size shows its whole title. The setters
 * renew what depends on them, such as font, tooltip and geometry. Beside that, an application-wide
 * filter brings out the focus ring at the first key press in a window.
 */
#include "Quillox/foundation/controls/Button.h"

#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Typography.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <QtMath>

namespace quillox {
namespace {

constexpr int iconSpacing = 6;
constexpr int linkRadius = 5;

struct Metrics {
    TextStyle textStyle;
    // Added to the usual control height, so a small button is 6 pixels lower and a large one 8
    // higher.
    int extraHeight;
    int sidePadding;
};

Metrics metricsFor(ControlSize size)
{
    switch (size) {
    case ControlSize::small: return {TextStyle::callout, -6, 10};
    case ControlSize::large: return {TextStyle::body.sized(14), 8, 20};
    case ControlSize::regular: break;
    }
    return {TextStyle::body, 0, 14};
}

struct Look {
    Surface surface;
    Color content;
};

/// `emphasis` is 0 at rest, 1 under the pointer and 2 while pressed.
Look lookOf(const ButtonOptions& options, int emphasis)
{
    // Without a tint, prominent, tinted and link buttons take the accent color, while plain and
    // bordered ones take the primary color for their label.
    const Color tint = options.tint.value_or(Color::accent);
    const Color label = options.tint.value_or(Color::primary);
    const auto capsule = [](Color fill, Color stroke = {}) { return Surface{fill, stroke, Surface::capsule}; };
    switch (options.style) {
    case ButtonStyle::prominent:
        // The content color is chosen for the tint at rest, so the title keeps its color while the
        // fill darkens.
        return {capsule(mixed(tint.resolved(), Qt::black, 0.08 * emphasis)), legibleOn(tint.resolved())};
    // Opacity goes from 0.14 at rest to 0.20 under the pointer and 0.26 while pressed.
    case ButtonStyle::tinted: return {capsule(tint.opacity(0.14 + 0.06 * emphasis)), tint};
    case ButtonStyle::plain: return {capsule(Color::fill.opacity(emphasis)), label};
    case ButtonStyle::link: return {{.radius = linkRadius}, tint.opacity(1 - 0.18 * emphasis)};
    case ButtonStyle::bordered: break;
    }
    const QColor fill = mixed(Color::control.resolved(), Color::primary.resolved(), 0.045 * emphasis);
    return {capsule(fill, Color(0x2e202230, 0x10ffffff)), label};
}

/// Shows the focus ring in a window once a key is pressed there. A window that gives a control the focus as it opens
/// shows none until then, but the keys act on that control, and whoever uses them should see which it is.
class FocusShownByKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key press also passes through the native window's object, which is not a widget and
        // must not reach the cast below. The filter returns false throughout, so the key still
        // does its work.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const int key = static_cast<const QKeyEvent*>(event)->key();
        // A modifier alone may just be the start of a shortcut or of a click with a key held.
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->testAttribute(Qt::WA_KeyboardFocusChange))
            return false;
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        // Setting the attribute repaints nothing, so the focused widget is asked to draw its ring.
        if (QWidget* focused = window->focusWidget())
            focused->update();
        return false;
    }
};

void showFocusOnceKeysArePressed()
{
    QCoreApplication::instance()->installEventFilter(new FocusShownByKeys(QCoreApplication::instance()));
}
// Runs once the application object exists, which the filter needs as its target and its owner.
Q_COREAPP_STARTUP_FUNCTION(showFocusOnceKeysArePressed)

} // namespace

bool pressesFocusedButton(const QKeyEvent& event, const QWidget& button)
{
    // Space is not listed, as QPushButton handles it already.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && button.hasFocus();
}

Button::Button(const QString& title, ButtonOptions options, std::function<void()> action)
    : m_title(title)
{
    // Has Qt repaint as the pointer enters and leaves, on which the look in paintEvent() depends.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    // Otherwise a dialog could make this its default button and press it on Return from another
    // field.
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Also sets the text, from the title stored above.
    setOptions(std::move(options));
    // An empty function would throw when called, so it is not connected.
    if (action)
        connect(this, &Button::clicked, this, std::move(action));
}

void Button::setTitle(const QString& title)
{
    m_title = title;
    // Qt reads a single ampersand as a shortcut mark, so "Salt & Pepper" is stored as "Salt &&
    // Pepper". Painting uses the unescaped title.
    setText(QString(title).replace('&', "&&"));
    // A title that looks like markup is escaped and sent as rich text, so that its tags appear as
    // typed.
    if (m_options.showsIconOnly)
        setToolTip(Qt::mightBeRichText(title) ? "<qt>" + title.toHtmlEscaped() : title);
}

void Button::setOptions(ButtonOptions options)
{
    m_options = std::move(options);
    const bool isFilled = m_options.style == ButtonStyle::prominent || m_options.style == ButtonStyle::tinted;
    const TextStyle usual = metricsFor(m_options.size).textStyle;
    appTypography(this, m_options.textStyle.value_or(isFilled ? usual.medium() : usual));
    setCursor(m_options.style == ButtonStyle::link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Repeated because the tooltip depends on the new options.
    setTitle(m_title);
    updateGeometry();
    update();
}

void Button::setSymbol(Icon icon)
{
    if (icon == m_options.icon)
        return;
    m_options.icon = std::move(icon);
    updateGeometry();
    update();
}

QSize Button::sizeHint() const
{
    const int textHeight = fontMetrics().height();
    // The text sets a lower limit: were it 17 high and the control height 22, a small button would
    // be max(19, 16) = 19.
    const int height = m_options.style == ButtonStyle::link
        ? textHeight + 4
        : std::max(textHeight + 2, controlHeight(fontMetrics()) + metricsFor(m_options.size).extraHeight);
    if (m_options.showsIconOnly)
        return {height, height};
    // A label 40.3 wide gets 41 + 1 pixels, so rounding cannot make paintEvent() elide it.
    return {iconAdvance() + qCeil(labelWidth(font(), m_title)) + 1 + 2 * sidePadding(), height};
}

QSize Button::minimumSizeHint() const
{
    // Only a very long title gives way.
    constexpr int widest = 180;
    // A hint 120 wide stays the minimum, while one of 260 may shrink to 180, with the title
    // elided.
    return sizeHint().boundedTo({widest, QWIDGETSIZE_MAX});
}

void Button::paintEvent(QPaintEvent*)
{
    // Disabled outranks the rest, and pressed or checked outranks the pointer.
    const int emphasis = !isEnabled() ? 0 : isDown() || isChecked() ? 2 : underMouse() ? 1 : 0;
    const Look look = lookOf(m_options, emphasis);
    Canvas canvas(this);
    look.surface.paint(canvas, rect());
    paintFocusRing(canvas, *this, rect(), look.surface.radius);
    if (m_options.showsIconOnly)
        return m_options.icon.paint(canvas, centeredSquare(rect(), iconSide()), look.content);

    const int room = width() - iconAdvance() - 2 * sidePadding();
    const QString title =
        labelWidth(font(), m_title) <= room ? m_title : fontMetrics().elidedText(m_title, Qt::ElideRight, room);
    const int contentWidth = iconAdvance() + qCeil(labelWidth(font(), title));
    // A link starts at its left padding; other styles center icon and title together, so content
    // 61 wide in 100 starts at 19.
    const int x = m_options.style == ButtonStyle::link ? sidePadding() : (width() - contentWidth) / 2;
    m_options.icon.paint(canvas, QRectF(x, 0, iconSide(), height()), look.content);
    canvas.setPen(look.content.resolved());
    // The offset is counted from the left, so the alignment must not be mirrored in right-to-left
    // layouts.
    drawLabel(canvas, rect().adjusted(x + iconAdvance(), 0, 0, 0), Qt::AlignVCenter | Qt::AlignAbsolute, title);
}

bool Button::event(QEvent* event)
{
    // Return is this button's own while it has the focus, not a window's shortcut's: the key then comes to it as any
    // key press does, so that a screen reader hears it pressed before the focus moves on.
    if (event->type() == QEvent::ShortcutOverride && pressesFocusedButton(*static_cast<QKeyEvent*>(event), *this)) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (pressesFocusedButton(*event, *this))
        click();
    else
        QPushButton::keyPressEvent(event);
}

int Button::iconSide() const
{
    // Needs a font sized in pixels: pixelSize() is -1 for one sized in points.
    return font().pixelSize() + (m_options.showsIconOnly ? 2 : 1);
}

int Button::iconAdvance() const
{
    return m_options.icon.isNull() ? 0 : iconSide() + iconSpacing;
}

int Button::sidePadding() const
{
    if (m_options.style == ButtonStyle::link)
        return 2;
    // A plain button of regular size gets 14 - 4 = 10 on each side.
    return metricsFor(m_options.size).sidePadding - (m_options.style == ButtonStyle::plain ? 4 : 0);
}

} // namespace quillox
