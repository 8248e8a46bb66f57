#include "page_export/outlined_svg_device.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "page_export/page_frame.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Coordinates are written to a hundredth of a pixel, the factors of a
// transform to a millionth.
constexpr int kCoordinateDecimals = 2;
constexpr int kFactorDecimals = 6;
// Paths of fewer elements (a rectangle, a line) are written where they are drawn.
constexpr int kSharedPathElements = 12;

// Appends `value` with at most `decimals` decimals, without trailing zeros.
void appendNumber(QByteArray& out, double value, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    long long scaled = std::llround(value * scale);
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    const long long whole = scaled / (long long)scale;
    long long fraction = scaled % (long long)scale;
    out += QByteArray::number(whole);
    if (fraction == 0) return;
    int digits = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    const QByteArray text = QByteArray::number(fraction);
    out += '.';
    out += QByteArray(digits - int(text.size()), '0');
    out += text;
}

void appendCoordinate(QByteArray& out, double value) { appendNumber(out, value, kCoordinateDecimals); }

// "#rrggbb"
QByteArray colorName(const QColor& color) { return color.name(QColor::HexRgb).toLatin1(); }

// The path's outline as SVG path data.
QByteArray pathData(const QPainterPath& path) {
    QByteArray d;
    d.reserve(path.elementCount() * 12);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += 'M';
            break;
        case QPainterPath::LineToElement:
            d += 'L';
            break;
        case QPainterPath::CurveToElement:
            d += 'C';
            break;
        case QPainterPath::CurveToDataElement:
            d += ' ';
            break;
        }
        appendCoordinate(d, e.x);
        d += ' ';
        appendCoordinate(d, e.y);
    }
    return d;
}

// A hash of the path's elements, to find a path drawn before.
std::size_t pathHash(const QPainterPath& path) {
    std::size_t seed = std::size_t(path.fillRule());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        seed = qHashMulti(seed, int(e.type), e.x, e.y);
    }
    return seed;
}

}  // namespace

// Writes what it is asked to paint as SVG elements; the drawing goes out
// whole when the painter ends. Text is turned into glyph outlines by
// QPaintEngine's own drawTextItem(), which paints them as paths (or images,
// for colour glyphs) through this engine again.
class OutlinedSvgDevice::Engine : public QPaintEngine {
public:
    Engine(QIODevice* output, QSizeF size) : QPaintEngine(AllFeatures), m_output(output), m_size(size) {}

    bool begin(QPaintDevice*) override {
        m_body.clear();
        m_defs.clear();
        m_shared.clear();
        m_sharedPaths.clear();
        return m_output && m_output->isWritable();
    }

    bool end() override {
        QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                         "version=\"1.1\" width=\"";
        appendNumber(svg, m_size.width() / PageFrame::kPixelsPerInch * kMillimetresPerInch, 3);
        svg += "mm\" height=\"";
        appendNumber(svg, m_size.height() / PageFrame::kPixelsPerInch * kMillimetresPerInch, 3);
        svg += "mm\" viewBox=\"0 0 ";
        appendCoordinate(svg, m_size.width());
        svg += ' ';
        appendCoordinate(svg, m_size.height());
        svg += "\">\n";
        if (!m_defs.isEmpty()) svg += "<defs>\n" + m_defs + "</defs>\n";
        svg += m_body;
        svg += "</svg>\n";
        return m_output->write(svg) == svg.size();
    }

    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) m_transform = state.transform();
        if (dirty & DirtyPen) m_pen = state.pen();
        if (dirty & DirtyBrush) m_brush = state.brush();
        if (dirty & DirtyOpacity) m_opacity = state.opacity();
    }

    void drawPath(const QPainterPath& path) override {
        if (path.isEmpty()) return;
        if (path.elementCount() < kSharedPathElements) {
            m_body += "<path d=\"" + pathData(path) + "\"";
            appendFillRule(path);
            appendPaint(true);
            m_body += "/>\n";
            return;
        }
        m_body += "<use xlink:href=\"#p" + QByteArray::number(sharedPath(path)) + "\"";
        appendPaint(true);
        m_body += "/>\n";
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            m_body += "<rect";
            appendBounds(rects[i]);
            appendPaint(true);
            m_body += "/>\n";
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode != PolylineMode) path.closeSubpath();
        m_body += "<path d=\"" + pathData(path) + "\"";
        appendFillRule(path);
        appendPaint(mode != PolylineMode);
        m_body += "/>\n";
    }

    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.copy(source.toAlignedRect()).save(&buffer, "PNG")) return;
        m_body += "<image";
        appendBounds(rect);
        m_body += " preserveAspectRatio=\"none\"";
        appendTransform();
        appendOpacity("opacity", 1);
        m_body += " xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>\n";
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
    }

private:
    // The number of the shared path that draws `path`, writing it among the
    // definitions the first time.
    int sharedPath(const QPainterPath& path) {
        std::vector<int>& candidates = m_shared[pathHash(path)];
        for (const int index : candidates) {
            if (m_sharedPaths[std::size_t(index)] == path) return index;
        }
        const int index = int(m_sharedPaths.size());
        m_sharedPaths.push_back(path);
        candidates.push_back(index);
        m_defs += "<path id=\"p" + QByteArray::number(index) + "\" d=\"" + pathData(path) + "\"";
        if (path.fillRule() == Qt::OddEvenFill) m_defs += " fill-rule=\"evenodd\"";
        m_defs += "/>\n";
        return index;
    }

    // x, y, width and height of `rect`.
    void appendBounds(const QRectF& rect) {
        const std::pair<const char*, double> attributes[] = {
            {" x=\"", rect.x()}, {" y=\"", rect.y()}, {" width=\"", rect.width()}, {" height=\"", rect.height()}};
        for (const auto& [name, value] : attributes) {
            m_body += name;
            appendCoordinate(m_body, value);
            m_body += '"';
        }
    }

    void appendFillRule(const QPainterPath& path) {
        if (path.fillRule() == Qt::OddEvenFill) m_body += " fill-rule=\"evenodd\"";
    }

    // The transform, the fill (when `filled`) and the stroke in force.
    void appendPaint(bool filled) {
        appendTransform();
        if (filled && m_brush.style() != Qt::NoBrush) {
            m_body += " fill=\"" + colorName(m_brush.color()) + "\"";
            appendOpacity("fill-opacity", m_brush.color().alphaF());
        } else {
            m_body += " fill=\"none\"";
        }
        if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush) return;
        m_body += " stroke=\"" + colorName(m_pen.color()) + "\" stroke-width=\"";
        appendCoordinate(m_body, m_pen.widthF() > 0 ? m_pen.widthF() : 1);
        m_body += "\"";
        appendOpacity("stroke-opacity", m_pen.color().alphaF());
    }

    void appendTransform() {
        if (m_transform.isIdentity()) return;
        m_body += " transform=\"matrix(";
        const double factors[] = {m_transform.m11(), m_transform.m12(), m_transform.m21(), m_transform.m22()};
        for (const double factor : factors) {
            appendNumber(m_body, factor, kFactorDecimals);
            m_body += ' ';
        }
        appendCoordinate(m_body, m_transform.dx());
        m_body += ' ';
        appendCoordinate(m_body, m_transform.dy());
        m_body += ")\"";
    }

    void appendOpacity(const char* attribute, double alpha) {
        const double opacity = alpha * m_opacity;
        if (opacity >= 1) return;
        m_body += QByteArray(" ") + attribute + "=\"";
        appendNumber(m_body, opacity, 3);
        m_body += "\"";
    }

    QIODevice* m_output;
    QSizeF m_size;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    double m_opacity = 1;
    QByteArray m_defs;
    QByteArray m_body;
    std::unordered_map<std::size_t, std::vector<int>> m_shared;  // path hash -> shared paths
    std::vector<QPainterPath> m_sharedPaths;
};

OutlinedSvgDevice::OutlinedSvgDevice(QIODevice* output, QSizeF size)
    : m_size(size), m_engine(std::make_unique<Engine>(output, size)) {}

OutlinedSvgDevice::~OutlinedSvgDevice() = default;

QPaintEngine* OutlinedSvgDevice::paintEngine() const { return m_engine.get(); }

int OutlinedSvgDevice::metric(PaintDeviceMetric metric) const {
    const double dpi = PageFrame::kPixelsPerInch;
    switch (metric) {
    case PdmWidth:
        return int(std::lround(m_size.width()));
    case PdmHeight:
        return int(std::lround(m_size.height()));
    case PdmWidthMM:
        return int(std::lround(m_size.width() / dpi * kMillimetresPerInch));
    case PdmHeightMM:
        return int(std::lround(m_size.height() / dpi * kMillimetresPerInch));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return int(dpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
