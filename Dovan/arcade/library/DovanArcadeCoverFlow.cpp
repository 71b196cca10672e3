/*
 * Runs the carousel: mouse, wheel, keyboard and accessibility input change the interaction through
 * interact(), which moves the animated position and announces a new selection. As that position
 * changes, placeCovers() lays out the buttons and has the stage repaint. The stage then asks
 * placedCovers() for pictures, which are rendered on demand and kept until the cover width, theme
 * or pixel ratio changes or the flow hides. Hit tests and drawing share the same transforms, so a
 * click lands on what is seen.
 */
#include "Dovan/arcade/library/DovanArcadeCoverFlow.h"

#include "Dovan/arcade/library/DovanArcadeCover.h"
#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Theme.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <numeric>

using namespace quillox;
using namespace std::chrono_literals;

namespace dovan {
namespace {

constexpr Spring settling{.response = 0.3, .dampingFraction = 0.82};
constexpr Ease browsing{.duration = 300ms};
constexpr qreal pressedOpacity = 0.85;
/// A flick counts by where it would be this many milliseconds after its release,
constexpr qreal coastingTime = 250;
/// unless the pointer had rested for this many.
constexpr quint64 restingTime = 80;

/// Stands for its cover, which the stage draws; it draws only the focus ring.
class CoverButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!showsFocusRing(*this))
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintFocusRing(painter, *this, QRectF(rect()).adjusted(1, 1, -1, -1),
                       QuilloxDesignTokens::standard.radius.compact);
    }
};

/// A group of covers whose value is the selected game, and which can be stepped through.
class AccessibleCoverFlow : public QAccessibleWidget {
public:
    // Null for other objects lets Qt go on to its other factories.
    static QAccessibleInterface* make(const QString&, QObject* object)
    {
        auto* flow = qobject_cast<DovanArcadeCoverFlow*>(object);
        return flow ? new AccessibleCoverFlow(flow, QAccessible::Grouping) : nullptr;
    }

    using QAccessibleWidget::QAccessibleWidget;

    /// Only as the value: each cover says whether it is the one selected, and a description would repeat that.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? flow().selection().title() : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& name) override
    {
        if (actionNames().contains(name))
            flow().select(flow().selectedIndex() + (name == increaseAction() ? 1 : -1));
    }

private:
    DovanArcadeCoverFlow& flow() const { return *static_cast<DovanArcadeCoverFlow*>(widget()); }
};

} // namespace

DovanArcadeCoverFlow::DovanArcadeCoverFlow(ArcadeResources resources, const QuilloxDesignTokens& tokens,
                                           platform::Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_resources(std::move(resources))
    , m_geometry{.tokens = tokens}
    , m_interaction(ArcadeGame::allCases().size())
    , m_position(this, 0, [this](qreal) { placeCovers(); })
    , m_wheel(*this, tokens.spacing.large, clock)
    , m_stage(new CoverFlowStage(
          m_geometry, [this] { return placedCovers(); }, parent))
{
    QAccessible::installFactory(AccessibleCoverFlow::make);
    setObjectName("arcade.coverFlow");
    setAccessibleName(tr("Games"));
    // A choice of one: the keyboard stops at the selected cover, and the arrow keys choose another.
    for (const ArcadeGame game : ArcadeGame::allCases()) {
        auto* button = new CoverButton(this);
        // Presses fall through to the flow, which finds the cover by its transformed outline;
        // clicked() is left to the keyboard and assistive tools.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        setAccessibility(button,
                         {.label = game.title(),
                          .hint = tr("Select this game"),
                          .identifier = "arcade.game." + game.rawValue(),
                          .role = QAccessible::RadioButton});
        connect(button, &QAbstractButton::clicked, this, [this, index = int(m_buttons.size())] { select(index); });
        m_buttons.push_back(button);
    }

    connect(&m_wheel, &DovanArcadeMacCoverWheel::changed, this, [this](qreal delta) {
        // The interaction counts in spacings: a delta of 50 at a spacing of 200 is 0.25.
        interact([&] { m_interaction.wheelChanged(delta / m_geometry.spacing()); }, settling);
    });
    connect(&m_wheel, &DovanArcadeMacCoverWheel::ended, this,
            [this] { interact([&] { m_interaction.wheelEnded(); }, settling); });
    connect(&Theme::shared(), &Theme::changed, this, [this] { m_pictures.clear(); });
    showSelectedCover();
}

QWidget* DovanArcadeCoverFlow::selectedCover() const
{
    return m_buttons[std::size_t(selectedIndex())];
}

void DovanArcadeCoverFlow::showSelectedCover()
{
    // Focus moves only if a cover already had it, so that a choice by mouse or swipe does not take
    // it from another widget.
    const bool hadFocus = std::ranges::any_of(m_buttons, &QWidget::hasFocus);
    for (QAbstractButton* button : m_buttons) {
        const bool isSelected = button == selectedCover();
        button->setFocusPolicy(isSelected ? Qt::TabFocus : Qt::NoFocus);
        if (isSelected)
            button->setChecked(true);
    }
    // So that a listener who chose with the arrow keys hears the cover now chosen.
    if (hadFocus)
        selectedCover()->setFocus(Qt::OtherFocusReason);
}

void DovanArcadeCoverFlow::select(int index)
{
    // The motion is picked before interact() runs the change, which ends the swipe and clears the
    // flag read here.
    interact([&] { m_interaction.select(index); }, m_interaction.isWheelInteraction() ? Motion(settling) : browsing);
}

void DovanArcadeCoverFlow::interact(const std::function<void()>& change, Motion motion)
{
    const int before = selectedIndex();
    change();
    // Under the hand the position jumps without lag. At rest it is animated, unless it is already
    // heading there, so that a running animation is not restarted with another motion.
    if (m_interaction.isInteracting())
        m_position.jumpTo(m_interaction.position());
    else if (m_position.target() != m_interaction.position())
        m_position.animateTo(m_interaction.position(), motion);

    if (selectedIndex() != before) {
        showSelectedCover();
        emit selectionChanged();
    }
}

void DovanArcadeCoverFlow::setWidths(qreal coverWidth, qreal availableWidth)
{
    // Pictures depend on the cover's width and not on the available one, so only a change of the
    // former discards them.
    if (std::exchange(m_geometry.coverWidth, coverWidth) != coverWidth)
        m_pictures.clear();
    m_geometry.availableWidth = availableWidth;
    // The new size has to be set first, as placeCovers() reads geometry() and rect().
    resize(m_geometry.layoutSize().toSize());
    placeCovers();
}

void DovanArcadeCoverFlow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF origin = event->globalPosition();
    m_press = Press{origin, coverAt(event->pos()), false, origin.x(), event->timestamp()};
    m_stage->update();
}

void DovanArcadeCoverFlow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_press)
        return;
    const QPointF position = event->globalPosition();
    // Each sample weighs as much as all before it: from rest, two samples of 1 point a millisecond
    // give 0.5, then 0.75. Events with equal times are skipped to avoid dividing by zero; their
    // distance counts in the next sample.
    if (const quint64 elapsed = event->timestamp() - m_press->lastTime; elapsed > 0) {
        m_press->velocity = std::midpoint(m_press->velocity, (position.x() - m_press->lastX) / qreal(elapsed));
        m_press->lastX = position.x();
        m_press->lastTime = event->timestamp();
    }
    // Short of this distance the press can still become a click. Once it is passed, moving back
    // does not end the drag.
    if (!m_press->isDragging && QLineF(m_press->origin, position).length() < m_geometry.tokens.spacing.large)
        return;
    m_press->isDragging = true;
    m_press->cover.reset();
    interact([&] { m_interaction.dragChanged((position - m_press->origin) / m_geometry.spacing()); }, settling);
    m_stage->update();
}

void DovanArcadeCoverFlow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return;
    const Press press = *std::exchange(m_press, std::nullopt);
    m_stage->update();
    if (press.isDragging) {
        // A flick dragged 20 points left at -0.4 points a millisecond coasts another -100. At a
        // spacing of 200 the predicted -120 is -0.6, enough for the next cover.
        const qreal coasting = event->timestamp() - press.lastTime < restingTime ? press.velocity * coastingTime : 0;
        const qreal predicted = event->globalPosition().x() - press.origin.x() + coasting;
        interact([&] { m_interaction.dragEnded(predicted / m_geometry.spacing()); }, settling);
    } else if (press.cover && press.cover == coverAt(event->pos())) {
        select(*press.cover);
    }
}

void DovanArcadeCoverFlow::moveEvent(QMoveEvent*)
{
    // The stage is a sibling and does not move along by itself.
    placeCovers();
}

void DovanArcadeCoverFlow::hideEvent(QHideEvent*)
{
    // The release may never arrive once the flow is hidden. The interaction is abandoned before
    // its position is read, so the flow rests on a whole cover.
    m_press.reset();
    m_interaction.abandon();
    m_position.jumpTo(m_interaction.position());
    m_pictures.clear();
}

void DovanArcadeCoverFlow::placeCovers()
{
    // Half the surplus goes to each side: drawn 1000 wide over a layout of 800, the stage extends
    // 100 both ways.
    const QSize overflow = ((m_geometry.drawnSize() - m_geometry.layoutSize()) / 2).toSize();
    m_stage->setGeometry(
        geometry().adjusted(-overflow.width(), -overflow.height(), overflow.width(), overflow.height()));
    m_stage->update();
    for (const int index : indicesBackToFront())
        m_buttons[index]->setGeometry(artOutlineOf(index).boundingRect() & rect());
}

QPolygon DovanArcadeCoverFlow::artOutlineOf(int index) const
{
    // The picture is the cover's art with its reflection below, and is drawn about the flow's centre.
    const qreal side = m_geometry.coverWidth;
    // Before the first rendering no reflection is known, and the picture counts as the square art
    // alone.
    const QSizeF picture = m_pictures.empty() ? QSizeF(side, side) : m_pictures[index].deviceIndependentSize();
    // With a cover 200 wide and a picture 250 high, the art spans -125 to 75 about the centre.
    const QRectF art(-picture.width() / 2, -picture.height() / 2, side, side);
    return transformOf(index).map(QPolygonF(art)).translated(QRectF(rect()).center()).toPolygon();
}

std::vector<int> DovanArcadeCoverFlow::indicesBackToFront() const
{
    std::vector<int> indices(m_buttons.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Farthest first. At position 1.2, covers 0 to 3 lie 1.2, 0.2, 0.8 and 1.8 away, which gives
    // 3, 0, 2, 1.
    std::ranges::sort(indices, std::greater(), [this](int index) { return std::abs(index - m_position.value()); });
    return indices;
}

QTransform DovanArcadeCoverFlow::transformOf(int index) const
{
    // Uses the animated value, not its target, so that covers are hit where they stand at the
    // moment.
    return m_geometry.coverTransform(index - m_position.value(), Theme::shared().reducesMotion());
}

QPolygon DovanArcadeCoverFlow::outlineOf(int index) const
{
    // As tall as the flow rather than the art, so a press above or below the art can still hit the
    // cover.
    QRectF cover(0, 0, m_geometry.coverWidth, height());
    cover.moveCenter({});
    return transformOf(index).map(QPolygonF(cover)).translated(QRectF(rect()).center()).toPolygon();
}

std::optional<int> DovanArcadeCoverFlow::coverAt(QPoint point) const
{
    std::optional<int> frontmost;
    for (const int index : indicesBackToFront()) {
        if (outlineOf(index).containsPoint(point, Qt::OddEvenFill))
            frontmost = index;
    }
    return frontmost;
}

std::vector<PlacedCover> DovanArcadeCoverFlow::placedCovers()
{
    // The pictures are made together, so the first one's ratio speaks for the rest. Moving to a
    // screen with another ratio renders them again.
    if (m_pictures.empty() || m_pictures.front().devicePixelRatio() != devicePixelRatio()) {
        m_pictures.clear();
        for (const ArcadeGame game : ArcadeGame::allCases()) {
            m_pictures.push_back(renderDovanArcadeCover(game, m_resources, m_geometry.tokens, m_geometry.coverWidth,
                                                        devicePixelRatio()));
        }
        // Now that the reflections' heights are known, the covers' stand-ins can lie over their art.
        placeCovers();
    }
    std::vector<PlacedCover> covers;
    for (const int index : indicesBackToFront()) {
        // The picture's centre goes to the origin first, since transformOf() works from there.
        const QSizeF half = m_pictures[index].deviceIndependentSize() / 2;
        covers.push_back({m_pictures[index],
                          QTransform::fromTranslate(-half.width(), -half.height()) * transformOf(index),
                          m_press && m_press->cover == index ? pressedOpacity : 1});
    }
    return covers;
}

} // namespace dovan
