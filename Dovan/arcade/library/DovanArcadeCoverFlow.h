// The games' covers as a carousel that follows clicks, drags, swipes and assistive tools.
#pragma once

#include "Dovan/arcade/library/CoverFlowInteraction.h"
#include "Dovan/arcade/library/CoverFlowStage.h"
#include "Dovan/arcade/library/DovanArcadeMacCoverWheel.h"
#include "DovanArcadeCore/catalog/ArcadeResources.h"
#include "Quillox/foundation/design/Motion.h"

#include <QAbstractButton>

namespace dovan {

/// It draws on its parent too, beyond its own edges.
class DovanArcadeCoverFlow : public QWidget {
    Q_OBJECT

public:
    DovanArcadeCoverFlow(ArcadeResources resources, const quillox::QuilloxDesignTokens& tokens, platform::Clock& clock,
                         QWidget* parent);

    ArcadeGame selection() const { return ArcadeGame::allCases()[selectedIndex()]; }
    int selectedIndex() const { return m_interaction.selectedIndex(); }
    /// Clamped to the list of games.
    void select(int index);
    /// What stands for the selected cover towards the keyboard and assistive tools.
    QWidget* selectedCover() const;

    /// Resizes the flow to fit.
    void setWidths(qreal coverWidth, qreal availableWidth);

signals:
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Press {
        QPointF origin;
        std::optional<int> cover;
        bool isDragging = false;
        qreal lastX = 0;
        quint64 lastTime = 0;
        /// In points a millisecond.
        qreal velocity = 0;
    };

    /// Makes a change to the interaction, and has the covers and the selection follow it.
    void interact(const std::function<void()>& change, quillox::Motion motion);
    void placeCovers();
    /// Marks the selected cover, which takes the focus from the one before.
    void showSelectedCover();
    std::vector<int> indicesBackToFront() const;
    QTransform transformOf(int index) const;
    QPolygon outlineOf(int index) const;
    /// Where its art lies, without the reflection.
    QPolygon artOutlineOf(int index) const;
    std::optional<int> coverAt(QPoint point) const;
    std::vector<PlacedCover> placedCovers();

    ArcadeResources m_resources;
    CoverFlowGeometry m_geometry;
    CoverFlowInteraction m_interaction;
    quillox::AnimatedValue m_position;
    DovanArcadeMacCoverWheel m_wheel;
    CoverFlowStage* m_stage;
    /// Unseen but for the focus ring: they stand for the covers towards the keyboard and assistive tools.
    std::vector<QAbstractButton*> m_buttons;
    /// At the present size, and only while the flow is visible.
    std::vector<QImage> m_pictures;
    std::optional<Press> m_press;
};

} // namespace dovan
