// Draws the cover flow: covers in perspective, blurred with distance and fading out at the edges.
#pragma once

#include "Dovan/arcade/library/CoverFlowGeometry.h"

#include <QImage>
#include <QWidget>

namespace dovan {

struct PlacedCover {
    QImage picture;
    /// From the picture's own points to points from the flow's centre.
    QTransform transform;
    qreal opacity = 1;
};

/// It reaches beyond the flow's place in the layout, so it is the flow's sibling, under everything and deaf.
class CoverFlowStage : public QWidget {
public:
    /// Back to front.
    using Covers = std::function<std::vector<PlacedCover>()>;

    CoverFlowStage(const CoverFlowGeometry& geometry, Covers covers, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage renderCovers() const;
    QImage renderDepth(const QImage& covers, CoverFlowGeometry::Depth depth) const;

    const CoverFlowGeometry& m_geometry;
    Covers m_covers;
};

} // namespace dovan
