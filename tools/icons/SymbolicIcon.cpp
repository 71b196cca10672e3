// Turns one of the status icons, drawn with strokes, into the symbolic icon that panels colour as their own: the same
// shape, made of filled outlines alone, since a panel recolours what an icon fills and leaves its strokes as they are.
//
//   symbolic-icon SOURCE.svg TARGET.svg
#include <QFile>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <climits>
#include <iostream>

namespace {

/// Keeps each shape that it is asked to paint, as the area that the painting would cover.
class ShapeRecorder final : public QPaintEngine {
public:
    ShapeRecorder()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state().testFlag(DirtyPen))
            m_pen = state.pen();
        if (state.state().testFlag(DirtyBrush))
            m_brush = state.brush();
        if (state.state().testFlag(DirtyTransform))
            m_transform = state.transform();
    }

    void drawPath(const QPainterPath& path) override
    {
        if (m_brush.style() != Qt::NoBrush)
            m_shapes.append(m_transform.map(path));
        if (m_pen.style() != Qt::NoPen)
            m_shapes.append(m_transform.map(QPainterPathStroker(m_pen).createStroke(path)));
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    const QList<QPainterPath>& shapes() const { return m_shapes; }

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QList<QPainterPath> m_shapes;
};

/// As large as the icon's view box, so that the shapes keep its coordinates.
class Canvas final : public QPaintDevice {
public:
    explicit Canvas(QSize size)
        : m_size(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_recorder; }
    const ShapeRecorder& recorder() const { return m_recorder; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int dotsPerInch = 96;
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dotsPerInch;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable ShapeRecorder m_recorder;
};

QString number(qreal value)
{
    return QString::number(value, 'f', 3).remove(QRegularExpression("\\.?0+$"));
}

QString pathData(const QPainterPath& path)
{
    QStringList words;
    for (int index = 0; index < path.elementCount(); ++index) {
        const auto element = path.elementAt(index);
        if (element.isMoveTo())
            words << "M";
        else if (element.isLineTo())
            words << "L";
        else if (element.isCurveTo())
            words << "C";
        words << number(element.x) << number(element.y);
    }
    return words.join(' ');
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: symbolic-icon SOURCE.svg TARGET.svg\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::cerr << "Cannot read " << argv[1] << '\n';
        return 1;
    }
    const QRectF box = renderer.viewBoxF();
    Canvas canvas(box.size().toSize());
    {
        QPainter painter(&canvas);
        renderer.render(&painter, QRectF({}, box.size()));
    }

    // Panels that colour icons put their own colour in place of this dark grey, the usual one of symbolic icons.
    QString svg = QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 %1 %2">
  <style id="current-color-scheme" type="text/css">.ColorScheme-Text { color: #2e3436; }</style>
  <g class="ColorScheme-Text" fill="currentColor">
)")
                      .arg(number(box.width()), number(box.height()));
    for (const QPainterPath& shape : canvas.recorder().shapes()) {
        svg += QString(R"(    <path fill-rule="%1" d="%2"/>
)")
                   .arg(shape.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero", pathData(shape));
    }
    svg += "  </g>\n</svg>\n";

    QFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly) || target.write(svg.toUtf8()) < 0) {
        std::cerr << "Cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
