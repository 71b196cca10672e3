/*
 * Draws a fan of cards and turns mouse and key input into its movement. Input goes to the model,
 * which holds the target state: who is lifted, which slot a card takes and how far things are
 * dragged. The widget's follow step then sends animated values towards those targets, and painting
 * takes positions from the animated values but the drawing order from the model. A change to the
 * model therefore shows only after follow has run. Points given to the model are measured from the
 * fan's top left corner, not the widget's.
 */
#include "Quillox/settings/fan/AppFannedStack.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <numbers>
#include <numeric>

namespace quillox {
namespace {

constexpr Spring liftSpring{0.5, 0.8};
constexpr Spring cardReturnSpring{0.35, 0.7};
constexpr Spring stackReturnSpring{0.4, 0.75};
// The dragged card moves by its own share on top of the stack's: a pull of 100 points shifts it by
// about 32 and the other cards by about 12.
constexpr qreal cardFollowShare = 0.2;
constexpr qreal stackFollowShare = 0.12;
constexpr qreal liftedScale = 1.03;

qreal clamped(qreal value)
{
    return std::clamp(value, -1.0, 1.0);
}

QTransform rotation(qreal degrees, Qt::Axis axis)
{
    return QTransform().rotate(degrees, axis);
}

} // namespace

AppFannedVisionDepthLayout::AppFannedVisionDepthLayout(const QuilloxDesignTokens& tokens)
    : headerOffset(tokens.size.minimumControlTarget + tokens.spacing.doubleExtraLarge)
    , itemSeparation(tokens.spacing.extraTight)
    , selectionLift(tokens.size.minimumControlTarget)
    , stackOffset(tokens.spacing.small)
{
}

// Negative positions and clearances count as 0. With a separation of 2 and a clearance of 10,
// position 3 lies at 16; lifting it adds the selection lift and another 20.
qreal AppFannedVisionDepthLayout::depth(int stackPosition, bool isLifted, qreal clearance) const
{
    const qreal room = std::max(clearance, 0.0);
    return room + itemSeparation * std::max(stackPosition, 0) + (isLifted ? selectionLift + 2 * room : 0);
}

// Half the diagonal times the sine of the angle, whose sign does not matter and which counts as at
// most 90 degrees. A card of 80 by 60 has a half diagonal of 50, so at 30 degrees it reaches out
// 25.
qreal AppFannedVisionDepthLayout::rotationClearance(QSizeF size, qreal angle)
{
    const qreal magnitude = std::min(std::abs(angle), 90.0) * std::numbers::pi / 180;
    return std::hypot(size.width(), size.height()) / 2 * std::sin(magnitude);
}

AppFannedStackModel::AppFannedStackModel(int itemCount, const AppFannedStackConfiguration& configuration)
    : m_count(0)
    , m_configuration(configuration)
{
    setItemCount(itemCount);
}

void AppFannedStackModel::setItemCount(int count)
{
    if (count == m_count && int(m_dragOffsets.size()) == count)
        return;
    m_count = count;
    m_dragOffsets.assign(std::size_t(std::max(count, 0)), QPointF());
    // Both are indices into the old set of cards and could point at another card, or past the end,
    // in the new one.
    m_activeDragIndex.reset();
    m_liftedIndex.reset();
}

// The slot that a card takes, counted from the left. The lifted card is taken out of the row and
// put back in the middle while the others close up in item order: of five cards with 0 lifted the
// row is 1, 2, 0, 3, 4, so card 0 is in slot 2 and card 1 in slot 0. An index that is not in the
// row comes back unchanged.
int AppFannedStackModel::displayPosition(int index) const
{
    if (!m_configuration.keepsSelectedOnTop || !m_liftedIndex)
        return index;
    std::vector<int> order;
    for (int other = 0; other < m_count; ++other) {
        if (other != *m_liftedIndex)
            order.push_back(other);
    }
    order.insert(order.begin() + std::ptrdiff_t(order.size() / 2), *m_liftedIndex);
    const auto found = std::ranges::find(order, index);
    return found == order.end() ? index : int(found - order.begin());
}

// Falls with the distance from the middle slot: five cards with none lifted get 3, 4, 5, 4, 3. The
// others reach at most the count, so one more than that puts the lifted card above them all. Four
// cards get 2.5, 3.5, 3.5, 2.5, and such ties are settled by item order.
qreal AppFannedStackModel::stackingOrder(int index) const
{
    if (m_configuration.keepsSelectedOnTop && m_liftedIndex == index)
        return m_count + 1;
    return m_count - std::abs(displayPosition(index) - centerSlot());
}

std::optional<int> AppFannedStackModel::frontIndex() const
{
    std::optional<int> front;
    // Of equal ones, the later is drawn above.
    for (int index = 0; index < m_count; ++index) {
        if (!front || stackingOrder(index) >= stackingOrder(*front))
            front = index;
    }
    return front;
}

int AppFannedStackModel::cardsBelow(int index) const
{
    int below = 0;
    for (int other = 0; other < m_count; ++other) {
        const qreal order = stackingOrder(other);
        // Ties are broken as in painting, so no two cards share a rank and the ranks run from 0 to
        // one less than the count.
        if (order < stackingOrder(index) || (order == stackingOrder(index) && other < index))
            ++below;
    }
    return below;
}

// Measures to the resting centres, without rotation or drag. In a fan 340 wide with a spread of
// 55, the first of five slots is centred at 170 - 110 = 60. There is no limit on the distance, so
// a point beside the cards still finds one, and of two equally near the lower index wins.
std::optional<int> AppFannedStackModel::cardIndex(QPointF point) const
{
    if (m_containerSize.width() <= 0 || m_containerSize.height() <= 0 || m_count == 0)
        return std::nullopt;
    std::optional<int> nearest;
    qreal nearestDistance = 0;
    for (int index = 0; index < m_count; ++index) {
        const QPointF center(m_containerSize.width() / 2 + m_configuration.horizontalSpread * relativePosition(index),
                             m_containerSize.height() / 2);
        const qreal distance = std::hypot(point.x() - center.x(), point.y() - center.y());
        if (!nearest || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QPointF AppFannedStackModel::dragOffset(int index) const
{
    return index >= 0 && index < int(m_dragOffsets.size()) ? m_dragOffsets[std::size_t(index)] : QPointF();
}

// The tilt grows evenly and stops at 12 degrees for an offset of 60, which takes a pull of 300
// points because the card follows by a fifth. Sideways movement turns it about the vertical axis:
// an offset of 30 to the right gives 6 degrees.
AppFannedStackModel::Tilt AppFannedStackModel::cardTilt(QPointF offset, bool reducesMotion)
{
    if (reducesMotion)
        return {};
    return {-12 * clamped(offset.y() / 60), 12 * clamped(offset.x() / 60)};
}

AppFannedStackModel::Tilt AppFannedStackModel::stackTilt(QPointF offset, bool reducesMotion)
{
    if (reducesMotion)
        return {};
    // Half the card's greatest tilt over twice the distance, so the fan leans far less than the
    // card in hand.
    return {-6 * clamped(offset.y() / 120), 6 * clamped(offset.x() / 120)};
}

void AppFannedStackModel::select(int index)
{
    if (m_configuration.keepsSelectedOnTop)
        m_liftedIndex = index;
}

void AppFannedStackModel::dragChanged(QPointF start, QPointF translation)
{
    if (!m_configuration.isDraggable)
        return;
    // The first call of a drag picks the card and the zero point; later calls keep both, even when
    // the pointer passes over other cards. If the fan has no measured size yet, no card is picked
    // and the next call tries again.
    if (!m_activeDragIndex) {
        m_activeDragIndex = cardIndex(start);
        m_dragBaseline = translation;
    }
    if (!m_activeDragIndex || *m_activeDragIndex >= int(m_dragOffsets.size()))
        return;
    if (m_configuration.keepsSelectedOnTop)
        m_liftedIndex = m_activeDragIndex;
    const QPointF movement = translation - m_dragBaseline;
    m_stackDragOffset = movement * stackFollowShare;
    m_dragOffsets[std::size_t(*m_activeDragIndex)] = movement * cardFollowShare;
}

// Ends a drag, and treats a very short one as a tap that lifts the card when the selection is kept
// on top. The active index is needed both for the tap and for clearing that card's offset, so it
// is reset last.
void AppFannedStackModel::dragEnded(QPointF start, QPointF translation)
{
    if (!m_configuration.isDraggable)
        return;
    if (m_configuration.keepsSelectedOnTop
        && std::hypot(translation.x(), translation.y()) < m_configuration.tokens.spacing.tight) {
        if (const auto tapped = m_activeDragIndex ? m_activeDragIndex : cardIndex(start))
            m_liftedIndex = tapped;
    }
    if (m_activeDragIndex && *m_activeDragIndex < int(m_dragOffsets.size()))
        m_dragOffsets[std::size_t(*m_activeDragIndex)] = {};
    m_stackDragOffset = {};
    // Without a kept selection, nothing stays lifted after the drag.
    if (!m_configuration.keepsSelectedOnTop)
        m_liftedIndex.reset();
    m_activeDragIndex.reset();
    m_dragBaseline = {};
}

/// What is drawn of one card, moving towards the model's values.
struct AppFannedStack::CardMotion {
    // The slot starts at its final value, so a new card appears in place instead of sliding in
    // from the middle.
    CardMotion(QWidget* owner, qreal slot)
        : slot(owner, slot)
        , lift(owner)
        , x(owner)
        , y(owner)
    {
    }

    AnimatedValue slot;
    AnimatedValue lift;
    AnimatedValue x;
    AnimatedValue y;
};

AppFannedStack::AppFannedStack(std::vector<AppFannedCardFace> faces, AppFannedStackConfiguration configuration)
    : m_configuration(configuration)
    , m_model(0, configuration)
{
    setFocusPolicy(Qt::TabFocus);
    // By keyboard it is pressed like a button, and each press brings another card to the front.
    setAccessibility(this,
                     {.hint = tr("Press Space to bring the next card to the front"), .role = QAccessible::Button});
    // The model was made with no cards, so a first set of faces counts as a change and creates the
    // motions along with the model's offsets.
    setFaces(std::move(faces));
}

// Defined here because the unique pointers need the complete CardMotion to delete it, and the
// header only declares it.
AppFannedStack::~AppFannedStack() = default;

void AppFannedStack::setFaces(std::vector<AppFannedCardFace> faces)
{
    m_faces = std::move(faces);
    const int count = int(m_faces.size());
    // With the same number of cards the selection, offsets and running animations carry on under
    // the new faces.
    if (count == m_model.count() && int(m_cards.size()) == count) {
        update();
        return;
    }
    // The model comes first, since the slots asked for below depend on its new count.
    m_model.setItemCount(count);
    m_cards.clear();
    for (int index = 0; index < count; ++index)
        m_cards.push_back(std::make_unique<CardMotion>(this, m_model.relativePosition(index)));
    updateGeometry();
    update();
}

// Neighbours overlap, so five cards 120 wide at a spread of 55 need 120 + 4 * 55 = 340 before the
// insets. Corners that swing out when a card is turned are not counted.
QSize AppFannedStack::sizeHint() const
{
    const QSizeF fan(m_configuration.itemSize.width()
                         + m_configuration.horizontalSpread * std::max(int(m_faces.size()) - 1, 0),
                     m_configuration.itemSize.height());
    const QMarginsF& insets = m_configuration.contentInsets;
    return QSizeF(fan.width() + insets.left() + insets.right(), fan.height() + insets.top() + insets.bottom()).toSize();
}

QRectF AppFannedStack::fanFrame() const
{
    const QMarginsF& insets = m_configuration.contentInsets;
    const QRectF inner = QRectF(rect()).marginsRemoved(insets);
    const QSizeF fan(m_configuration.itemSize.width()
                         + m_configuration.horizontalSpread * std::max(int(m_faces.size()) - 1, 0),
                     m_configuration.itemSize.height());
    // The fan keeps its natural size and is centred in what the insets leave, whether the widget
    // is larger or smaller.
    return {inner.center() - QPointF(fan.width() / 2, fan.height() / 2), fan};
}

QPointF AppFannedStack::inFan(QPointF point) const
{
    return point - fanFrame().topLeft();
}

void AppFannedStack::resizeEvent(QResizeEvent* event)
{
    // The size must be that of the fan frame, because the points passed to the model are measured
    // in the same frame.
    m_model.setContainerSize(fanFrame().size());
    QWidget::resizeEvent(event);
}

// Slots and lift spring in both cases. Drag offsets jump while the pointer is down, so that the
// cards do not lag behind it, and spring back after the release.
void AppFannedStack::follow(bool springsBack)
{
    for (int index = 0; index < int(m_cards.size()); ++index) {
        CardMotion& card = *m_cards[std::size_t(index)];
        card.slot.animateTo(m_model.relativePosition(index), liftSpring);
        card.lift.animateTo(m_model.liftedIndex() == index ? 1 : 0, liftSpring);
        const QPointF offset = m_model.dragOffset(index);
        if (springsBack) {
            card.x.animateTo(offset.x(), cardReturnSpring);
            card.y.animateTo(offset.y(), cardReturnSpring);
        } else {
            card.x.jumpTo(offset.x());
            card.y.jumpTo(offset.y());
        }
    }
    const QPointF stack = m_model.stackDragOffset();
    if (springsBack) {
        m_stackX.animateTo(stack.x(), stackReturnSpring);
        m_stackY.animateTo(stack.y(), stackReturnSpring);
    } else {
        m_stackX.jumpTo(stack.x());
        m_stackY.jumpTo(stack.y());
    }
    update();
}

void AppFannedStack::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_configuration.isDraggable)
        return QWidget::mousePressEvent(event);
    m_pressPoint = inFan(event->position());
    // A drag of no length picks and lifts the card at the press itself, and makes zero the
    // baseline for the moves that follow.
    m_model.dragChanged(*m_pressPoint, {});
    follow(false);
}

void AppFannedStack::mouseMoveEvent(QMouseEvent* event)
{
    // The point is set only by a left press on a draggable fan, so other moves are ignored.
    if (!m_pressPoint)
        return;
    m_model.dragChanged(*m_pressPoint, inFan(event->position()) - *m_pressPoint);
    follow(false);
}

void AppFannedStack::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressPoint)
        return;
    m_model.dragEnded(*m_pressPoint, inFan(event->position()) - *m_pressPoint);
    m_pressPoint.reset();
    follow(true);
    nameAfterFrontCard();
}

void AppFannedStack::keyPressEvent(QKeyEvent* event)
{
    if (m_faces.empty() || (event->key() != Qt::Key_Space && event->key() != Qt::Key_Return))
        return QWidget::keyPressEvent(event);
    // With nothing lifted, -1 + 1 starts at card 0; of three cards, 2 is followed by 0 again.
    m_focusedIndex = (m_model.liftedIndex().value_or(-1) + 1) % int(m_faces.size());
    m_model.select(m_focusedIndex);
    follow(true);
    nameAfterFrontCard();
}

void AppFannedStack::setCardNames(QStringList names)
{
    m_cardNames = std::move(names);
    nameAfterFrontCard();
}

void AppFannedStack::nameAfterFrontCard()
{
    // There may be fewer names than cards; a front card without one leaves the earlier label
    // standing.
    if (const auto front = m_model.frontIndex(); front && *front < m_cardNames.size())
        setAccessibility(this, {.label = m_cardNames[*front]});
}

void AppFannedStack::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    std::vector<int> order(m_faces.size());
    std::iota(order.begin(), order.end(), 0);
    // Low orders are painted first, and the stable sort keeps equal ones in item order, the rule
    // that the model uses for its front card. A newly lifted card is therefore on top from the
    // first frame, while it is still sliding to the middle.
    std::ranges::stable_sort(order, {}, [this](int index) { return m_model.stackingOrder(index); });
    for (const int index : order)
        paintCard(painter, index);
    if (showsFocusRing(*this))
        paintFocusRing(painter, *this, fanFrame().adjusted(-4, -4, 4, 4), m_configuration.tokens.radius.card);
}

// Builds one transform for the card and one shared by the fan, multiplied so that the left factor
// applies first. The turn moves the bottom edge to the origin, rotates and moves back, so the
// middle of that edge stays put: with a step of 10, a card two slots right of the middle leans 20
// degrees about it.
void AppFannedStack::paintCard(QPainter& painter, int index) const
{
    const CardMotion& motion = *m_cards[std::size_t(index)];
    const bool reduces = Theme::shared().reducesMotion();
    const QSizeF size = m_configuration.itemSize;
    const QPointF offset(motion.x.value(), motion.y.value());
    const auto cardTilt = AppFannedStackModel::cardTilt(offset, reduces);
    const auto stackTilt = AppFannedStackModel::stackTilt({m_stackX.value(), m_stackY.value()}, reduces);
    const qreal slot = motion.slot.value();
    const qreal lift = motion.lift.value();
    const QPointF center = fanFrame().center();

    // Applied to the card's own rectangle, centred on the origin, in this order.
    const QTransform turn = QTransform::fromTranslate(0, -size.height() / 2)
        * rotation(m_configuration.rotationStep * slot, Qt::ZAxis) * QTransform::fromTranslate(0, size.height() / 2);
    // Follows the animated lift, from 1 at rest to 1.03 when fully raised.
    const qreal scale = 1 + (liftedScale - 1) * lift;
    // The shift to the slot comes last, so neither the card's tilt nor its growth changes the
    // spread. Up is negative, hence the lift is subtracted.
    const QTransform card = turn * rotation(cardTilt.x, Qt::XAxis) * rotation(cardTilt.y, Qt::YAxis)
        * QTransform::fromScale(scale, scale)
        * QTransform::fromTranslate(offset.x() + slot * m_configuration.horizontalSpread,
                                    offset.y() - m_configuration.tokens.spacing.small * lift);
    // Tilting before the move to the fan's centre turns the whole fan about its own middle rather
    // than the widget's corner.
    const QTransform stack = rotation(stackTilt.x, Qt::XAxis) * rotation(stackTilt.y, Qt::YAxis)
        * QTransform::fromTranslate(center.x() + m_stackX.value(), center.y() + m_stackY.value());
    painter.save();
    painter.setTransform(card * stack);
    m_faces[std::size_t(index)](painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    painter.restore();
}

} // namespace quillox
