#include "page_export/outlined_svg_device.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QSvgGenerator>

#include "page_export/page_frame.h"

// The SVG generator, its metrics readable by the device that stands for it.
class OutlinedSvgDevice::Generator : public QSvgGenerator {
public:
    using QSvgGenerator::metric;
};

// Hands everything it is asked to paint on to a painter on the SVG generator,
// but text: QPaintEngine's own drawTextItem() turns the glyphs into paths (or
// images, for colour glyphs) and paints those through this engine again.
class OutlinedSvgDevice::Engine : public QPaintEngine {
public:
    explicit Engine(QPaintDevice* target) : QPaintEngine(AllFeatures), m_target(target) {}

    bool begin(QPaintDevice*) override { return m_painter.begin(m_target); }
    bool end() override { return m_painter.end(); }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        // The transform first: a clip is given in the coordinates in force.
        if (dirty & DirtyTransform) m_painter.setTransform(state.transform());
        if (dirty & DirtyPen) m_painter.setPen(state.pen());
        if (dirty & DirtyBrush) m_painter.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin) m_painter.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground) m_painter.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode) m_painter.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyHints) m_painter.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode) m_painter.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity) m_painter.setOpacity(state.opacity());
        if (dirty & DirtyClipPath) m_painter.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipRegion) m_painter.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipEnabled) m_painter.setClipping(state.isClipEnabled());
        // The font is not handed on: the drawing names no font.
    }

    void drawPath(const QPainterPath& path) override { m_painter.drawPath(path); }
    void drawRects(const QRectF* rects, int count) override { m_painter.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_painter.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { m_painter.drawEllipse(rect); }
    void drawPoints(const QPointF* points, int count) override { m_painter.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        switch (mode) {
        case PolylineMode:
            m_painter.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_painter.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_painter.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_painter.drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        m_painter.drawPixmap(rect, pixmap, source);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_painter.drawImage(rect, image, source, flags);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
        m_painter.drawTiledPixmap(rect, pixmap, offset);
    }

private:
    QPaintDevice* m_target;
    QPainter m_painter;
};

OutlinedSvgDevice::OutlinedSvgDevice(QIODevice* output, QSizeF size) : m_generator(std::make_unique<Generator>()) {
    m_generator->setOutputDevice(output);
    m_generator->setResolution(int(PageFrame::kPixelsPerInch));
    m_generator->setSize(size.toSize());
    m_generator->setViewBox(QRectF(QPointF(0, 0), size));
    m_engine = std::make_unique<Engine>(m_generator.get());
}

OutlinedSvgDevice::~OutlinedSvgDevice() = default;

QPaintEngine* OutlinedSvgDevice::paintEngine() const { return m_engine.get(); }

int OutlinedSvgDevice::metric(PaintDeviceMetric metric) const { return m_generator->metric(metric); }
