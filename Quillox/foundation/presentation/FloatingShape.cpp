/*
 * Paints a frameless window in layers: paint() fills all of it, the content draws on that, and a
 * rim widget on top strokes the outline, clears what lies outside the shape and puts the shadow
 * there. Each showing starts with prepare(), which settles whether there is a compositor;
 * setPath() then builds a shadow image or a mask to suit.
 */
#include "Quillox/foundation/presentation/FloatingShape.h"

#include "Platform/appearance/Compositor.h"
#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Theme.h"

#include <QBitmap>

namespace quillox {
namespace {

constexpr int shadowBlur = 18;
constexpr int shadowDrop = 5;
constexpr Color outlineColor{0x2b14161e, 0x2effffff};
/// Stronger, since no shadow sets the window off.
constexpr Color cutOutlineColor{0xffb9bac2, 0xff585a63};

QRegion regionOf(const QPainterPath& path, QSize size)
{
    QBitmap bitmap(size);
    bitmap.clear();
    // The unnamed painter ends with its statement, so the bitmap is finished before it becomes a
    // region.
    QPainter(&bitmap).fillPath(path, Qt::color1);
    return bitmap;
}

} // namespace

/// Lies above the content, so that a background which the content paints cannot square the corners off.
class FloatingShape::Rim : public QWidget {
public:
    explicit Rim(const FloatingShape& shape)
        : QWidget(shape.m_window)
        , m_shape(shape)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPainterPath& path = m_shape.m_path;
        QPainterPath outside = path;
        // Points inside the shape now lie within both outlines, which odd-even filling leaves out,
        // so only the surroundings remain.
        outside.addRect(rect().adjusted(-1, -1, 1, 1));
        outside.setFillRule(Qt::OddEvenFill);

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half of the line lies outside the shape, and goes with the corners.
        painter.strokePath(path, QPen((m_shape.m_isComposited ? outlineColor : cutOutlineColor).resolved(), 2));
        if (!m_shape.m_isComposited)
            return;
        // Clearing must come first: the shadow goes beneath what is already painted, so it shows
        // only where pixels are empty or translucent.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(outside, Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.drawImage(0, 0, m_shape.m_shadow);
    }

private:
    const FloatingShape& m_shape;
};

FloatingShape::FloatingShape(QWidget* window, const Color& fill)
    : m_window(window)
    , m_rim(new Rim(*this))
    , m_fill(fill)
{
    Theme::shared();
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
}

int FloatingShape::prepare()
{
    m_isComposited = platform::isCompositing();
    // Forgetting the path makes the next setPath() build its mask or shadow anew, as the
    // compositor may have come or gone.
    m_path = {};
    return margin();
}

int FloatingShape::margin() const
{
    // With a compositor 18 + 5 = 23, so that the blur still fits below the lowered shadow.
    return m_isComposited ? shadowBlur + shadowDrop : 0;
}

void FloatingShape::setPath(const QPainterPath& path)
{
    // Children added since the last call would otherwise cover the rim.
    m_rim->raise();
    if (path == m_path && m_rim->size() == m_window->size())
        return;
    m_path = path;
    m_rim->resize(m_window->size());
    m_window->update();
    if (!m_isComposited)
        return m_window->setMask(regionOf(path, m_window->size()));

    m_window->clearMask();
    m_shadow = QImage(m_window->size(), QImage::Format_ARGB32_Premultiplied);
    m_shadow.fill(Qt::transparent);
    QPainter painter(&m_shadow);
    paintShadow(painter, path, QColor(0, 0, 0, 76), shadowBlur, {0, shadowDrop});
}

void FloatingShape::paint()
{
    QPainter(m_window).fillRect(m_window->rect(), m_fill.resolved());
}

} // namespace quillox
