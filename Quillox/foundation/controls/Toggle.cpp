/*
 * Paints a check box or a switch by hand over a layout of two child widgets, an empty indicator
 * that reserves the place and a title. m_position runs from 0 for off to 1 for on and drives the
 * colors, the checkmark and the knob. Both ways of changing the state set it going:
 * checkStateSet() for setChecked(), and nextCheckState() for a click. QCheckBox keeps the state
 * itself.
 */
#include "Quillox/foundation/controls/Toggle.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/layout/Layout.h"

namespace quillox {
namespace {

constexpr QSize checkboxSize{18, 18};
constexpr int checkboxRadius = 5;
constexpr int checkmarkSide = 12;
constexpr QSize switchSize{38, 22};
constexpr int knobInset = 2;
constexpr Spring flip{0.24, 0.85};

} // namespace

Toggle::Toggle(const QString& title, ToggleStyle style)
    : m_style(style)
    , m_indicator(decorative(new QWidget))
    , m_title(decorative(new Text))
{
    setFocusPolicy(Qt::TabFocus);
    const int spacing = QuilloxDesignTokens::standard.spacing.small;
    if (style == ToggleStyle::checkbox) {
        m_indicator->setFixedSize(checkboxSize);
        Row{spacing, {m_indicator, m_title}}.aligned(Align::firstBaseline).attachTo(this);
    } else {
        m_indicator->setFixedSize(switchSize);
        Row{spacing, {expanding(m_title), m_indicator}}.attachTo(this);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setTitle(title);
}

void Toggle::setTitle(const QString& title)
{
    // The button's own text reads an ampersand as the mark of a shortcut, so "R&D" is stored as
    // "R&&D". The visible title is plain text and takes it as it is.
    setText(QString(title).replace('&', "&&"));
    m_title->setTextOrHide(title);
}

QSize Toggle::sizeHint() const
{
    // The children decide the size; QCheckBox would measure its own indicator and text, which are
    // not painted here.
    return layout()->sizeHint();
}

QSize Toggle::minimumSizeHint() const
{
    return layout()->minimumSize();
}

void Toggle::checkStateSet()
{
    QCheckBox::checkStateSet();
    m_position.animateTo(isChecked(), flip);
}

// Aims at the opposite of isChecked(), so it must come before the base class changes the state.
void Toggle::nextCheckState()
{
    // Unlike setChecked(), a click does not come through checkStateSet().
    m_position.animateTo(!isChecked(), flip);
    QCheckBox::nextCheckState();
}

bool Toggle::hitButton(const QPoint& position) const
{
    // Covers the gap between indicator and title too. Hidden children do not count, so without a
    // title only the box or switch takes the click.
    return childrenRect().contains(position);
}

void Toggle::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    if (m_style == ToggleStyle::checkbox)
        paintCheckbox(canvas, m_indicator->geometry());
    else
        paintSwitch(canvas, m_indicator->geometry());
}

void Toggle::paintCheckbox(QPainter& painter, const QRectF& box) const
{
    // Kept within 0 and 1, as both it and 1 - on serve as opacities below.
    const qreal on = std::clamp(m_position.value(), 0.0, 1.0);
    const QColor fill = mixed(Color::control.resolved(), Color::accent.resolved(), on);
    // The outline fades as the fill comes in: halfway it has 0.35 of its strength, or 0.5 under
    // the mouse.
    const Color outline = Color::tertiary.opacity((underMouse() ? 1 : 0.7) * (1 - on));
    Surface{mixed(fill, Color::primary.resolved(), isDown() ? 0.12 : 0), outline, checkboxRadius}.paint(painter, box);
    paintFocusRing(painter, *this, box, checkboxRadius);
    Icon("checkmark").paint(painter, centeredSquare(box, checkmarkSide), Color::onAccent.opacity(on));
}

void Toggle::paintSwitch(QPainter& painter, const QRectF& track) const
{
    const QColor fill = mixed(Color::quaternary.opacity(1.25).resolved(), Color::accent.resolved(), m_position.value());
    Surface{.fill = fill, .radius = Surface::capsule}.paint(painter, track);
    paintFocusRing(painter, *this, track, Surface::capsule);

    // From right to left the knob travels the other way, so that on lies at the left.
    const qreal along = isRightToLeft() ? 1 - m_position.value() : m_position.value();
    const qreal side = track.height() - 2 * knobInset;
    // In a track of 38 by 22 the knob is 18 wide and travels 16: from x 2 when off to 18 when on,
    // which leaves 2 at either end.
    const QRectF knob(track.x() + knobInset + along * (track.width() - track.height()), track.y() + knobInset, side,
                      side);
    // The shadow, one pixel lower, goes first so that the knob covers all but its lower edge.
    Surface{.fill = Color::black.opacity(0.14), .radius = Surface::capsule}.paint(painter, knob.translated(0, 1));
    Surface{.fill = Color::white, .radius = Surface::capsule}.paint(painter, knob);
}

} // namespace quillox
