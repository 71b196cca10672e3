// A small hand of cards, spread and turned about their bottom edges. The user can drag a card, and the fan with it,
// and both spring back; when the selection is kept on top, the card picked moves to the middle, grows and rises.
#pragma once

#include "Quillox/foundation/design/Motion.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QMargins>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillox {

/// A card's face, painted into the card's rectangle.
using AppFannedCardFace = std::function<void(QPainter& painter, const QRectF& card)>;

struct AppFannedStackConfiguration {
    QSizeF itemSize{120, 90};
    /// Used only for the depth hint; none is the item size.
    std::optional<QSizeF> artworkSize;
    /// Between the centres of neighbouring slots.
    qreal horizontalSpread = 55;
    /// Degrees between neighbouring slots.
    qreal rotationStep = 10;
    QMarginsF contentInsets;
    QuilloxDesignTokens tokens = QuilloxDesignTokens::standard;
    bool isDraggable = true;
    bool keepsSelectedOnTop = true;
};

/// Depths of a layered presentation, kept with the fan for the platforms that show depth; a flat screen ignores them.
struct AppFannedVisionDepthLayout {
    qreal headerOffset = 0;
    qreal itemSeparation = 0;
    qreal selectionLift = 0;
    qreal stackOffset = 0;

    explicit AppFannedVisionDepthLayout(const QuilloxDesignTokens& tokens);

    qreal depth(int stackPosition, bool isLifted, qreal clearance) const;
    /// How far a card of that size reaches out of its plane when turned by that angle, in degrees.
    static qreal rotationClearance(QSizeF size, qreal angle);

    bool operator==(const AppFannedVisionDepthLayout&) const = default;
};

/// What the fan decides, apart from drawing: slots, order, tilts and the answers to a drag.
class AppFannedStackModel {
public:
    struct Tilt {
        /// Degrees about the horizontal and the vertical axis.
        qreal x = 0;
        qreal y = 0;
        bool operator==(const Tilt&) const = default;
    };

    AppFannedStackModel(int itemCount, const AppFannedStackConfiguration& configuration);

    int count() const { return m_count; }
    /// Resets the offsets and the selection when the number changes.
    void setItemCount(int count);
    void setContainerSize(QSizeF size) { m_containerSize = size; }

    qreal centerSlot() const { return (m_count - 1) / 2.0; }
    int displayPosition(int index) const;
    qreal relativePosition(int index) const { return displayPosition(index) - centerSlot(); }
    /// Higher is drawn above; equal ones in item order.
    qreal stackingOrder(int index) const;
    int cardsBelow(int index) const;
    /// The card drawn above the others; none without cards.
    std::optional<int> frontIndex() const;
    /// The card whose resting centre is nearest, once the fan has been measured.
    std::optional<int> cardIndex(QPointF point) const;

    QPointF dragOffset(int index) const;
    QPointF stackDragOffset() const { return m_stackDragOffset; }
    std::optional<int> liftedIndex() const { return m_liftedIndex; }
    std::optional<int> activeDragIndex() const { return m_activeDragIndex; }

    static Tilt cardTilt(QPointF offset, bool reducesMotion);
    static Tilt stackTilt(QPointF offset, bool reducesMotion);

    /// The accessibility action: selects when the selection is kept on top.
    void select(int index);
    void dragChanged(QPointF start, QPointF translation);
    void dragEnded(QPointF start, QPointF translation);

private:
    int m_count;
    AppFannedStackConfiguration m_configuration;
    QSizeF m_containerSize;
    std::vector<QPointF> m_dragOffsets;
    std::optional<int> m_activeDragIndex;
    QPointF m_stackDragOffset;
    std::optional<int> m_liftedIndex;
    QPointF m_dragBaseline;
};

class AppFannedStack : public QWidget {
    Q_OBJECT

public:
    AppFannedStack(std::vector<AppFannedCardFace> faces, AppFannedStackConfiguration configuration = {});
    ~AppFannedStack() override;

    const AppFannedStackModel& model() const { return m_model; }
    void setFaces(std::vector<AppFannedCardFace> faces);
    /// What a screen reader calls each card. The fan takes the name of the card in front, and a listener hears the
    /// new one as Space brings it forward.
    void setCardNames(QStringList names);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CardMotion;

    /// The fan's own frame, inside the insets.
    QRectF fanFrame() const;
    QPointF inFan(QPointF point) const;
    /// Moves the drawn values towards the model's.
    void follow(bool springsBack);
    void paintCard(QPainter& painter, int index) const;
    void nameAfterFrontCard();

    std::vector<AppFannedCardFace> m_faces;
    QStringList m_cardNames;
    AppFannedStackConfiguration m_configuration;
    AppFannedStackModel m_model;
    std::vector<std::unique_ptr<CardMotion>> m_cards;
    AnimatedValue m_stackX{this};
    AnimatedValue m_stackY{this};
    std::optional<QPointF> m_pressPoint;
    int m_focusedIndex = 0;
};

} // namespace quillox
