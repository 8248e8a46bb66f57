#include "page_export/outlined_svg_device.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "page_export/page_frame.h"

namespace sarnel {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Coordinates are written to a hundredth of a pixel, the factors of a
// transform to a hundred-millionth (text is defined in hundredths of a pixel,
// so its transforms are a hundredth of the page's).
constexpr int kCoordinateDecimals = 2;
constexpr double kHundredths = 100;
constexpr int kFactorDecimals = 8;
// Paths of fewer elements (a rectangle, a line) are written where they are drawn.
constexpr int kSharedPathElements = 12;
// How far (in pixels) a glyph's outline may lie from where the drawing of its
// text put it and still count as the same: far below what is written.
constexpr double kSamePlace = 1e-4;

void appendInteger(QByteArray& out, long long value) {
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
}

// Appends `value` with at most `decimals` decimals, without trailing zeros
// nor a zero before the point (".5").
void appendNumber(QByteArray& out, double value, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    long long scaled = std::llround(value * double(scale));
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    const long long whole = scaled / scale;
    long long fraction = scaled % scale;
    if (whole != 0 || fraction == 0) appendInteger(out, whole);
    if (fraction == 0) return;
    int digits = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    char text[24];
    const int length = int(std::to_chars(text, text + sizeof text, fraction).ptr - text);
    out += '.';
    for (int i = length; i < digits; ++i) out += '0';
    out.append(text, length);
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

// The path's outline as SVG path data in whole hundredths of a pixel, each
// point written from the one before ("m", "l", "c", a command written only
// where it changes), which takes far fewer digits for the many small
// outlines of glyphs.
QByteArray hundredthsPathData(const QPainterPath& path) {
    QByteArray d;
    d.reserve(path.elementCount() * 8);
    char command = 0;
    bool afterNumber = false;
    const auto setCommand = [&](char next) {
        // Pairs after a moveto are linetos of themselves.
        if (next == 'l' && command == 'm') {
            command = 'l';
            return;
        }
        if (next == command && next != 'm') return;
        d += next;
        command = next;
        afterNumber = false;
    };
    const auto number = [&](long long value) {
        if (afterNumber && value >= 0) d += ' ';
        appendInteger(d, value);
        afterNumber = true;
    };
    long long x = 0;  // the current point
    long long y = 0;
    long long fromX = 0;  // where the curve being written starts
    long long fromY = 0;
    int curvePointsLeft = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const long long ex = std::llround(e.x * kHundredths);
        const long long ey = std::llround(e.y * kHundredths);
        switch (e.type) {
        case QPainterPath::MoveToElement:
        case QPainterPath::LineToElement:
            setCommand(e.type == QPainterPath::MoveToElement ? 'm' : 'l');
            number(ex - x);
            number(ey - y);
            x = ex;
            y = ey;
            break;
        case QPainterPath::CurveToElement:
            setCommand('c');
            fromX = x;
            fromY = y;
            number(ex - fromX);
            number(ey - fromY);
            curvePointsLeft = 2;
            break;
        case QPainterPath::CurveToDataElement:
            number(ex - fromX);
            number(ey - fromY);
            if (--curvePointsLeft == 0) {
                x = ex;
                y = ey;
            }
            break;
        }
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

// Whether the elements of `drawn` from `start` on are those of `glyph` moved by `at`.
bool continuesWith(const QPainterPath& drawn, int start, const QPainterPath& glyph, QPointF at) {
    if (start + glyph.elementCount() > drawn.elementCount()) return false;
    for (int i = 0; i < glyph.elementCount(); ++i) {
        const QPainterPath::Element a = drawn.elementAt(start + i);
        const QPainterPath::Element b = glyph.elementAt(i);
        if (a.type != b.type || std::abs(a.x - (b.x + at.x())) > kSamePlace ||
            std::abs(a.y - (b.y + at.y())) > kSamePlace) {
            return false;
        }
    }
    return true;
}

// A glyph of a font, at the font's size.
struct GlyphKey {
    QRawFont font;
    quint32 index = 0;
    bool operator==(const GlyphKey& other) const { return index == other.index && font == other.font; }
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const { return qHashMulti(0, key.font, key.index); }
};

// A text drawn in a font.
struct WordKey {
    QFont font;
    QString text;
    bool operator==(const WordKey& other) const { return text == other.text && font == other.font; }
};

struct WordKeyHash {
    std::size_t operator()(const WordKey& key) const { return qHashMulti(0, key.font, key.text); }
};

}  // namespace

// The glyphs and words found, in hundredths of a pixel; each remembers the
// last drawing that defined it.
class OutlinedSvgDevice::Outlines {
public:
    struct Glyph {
        QPainterPath outline;  // in pixels, to compare
        QByteArray definition;
        std::uint64_t definedIn = 0;
    };
    // A glyph in a word: the start of its baseline from the start of the word's.
    struct Placed {
        int glyph;  // into `glyphs`
        int x;
        int y;
    };
    struct Word {
        std::vector<Placed> glyphs;
        std::uint64_t definedIn = 0;
    };
    static constexpr int kDrawnAsQtDrawsIt = -1;

    // The glyph `index` of `font`, its outline taken the first time.
    int glyphOf(const QRawFont& font, quint32 index) {
        const auto [found, added] = m_glyphIndex.try_emplace(GlyphKey{font, index}, int(glyphs.size()));
        if (added) {
            QPainterPath outline = font.pathForGlyph(index);
            // Glyphs are filled as Qt fills text: by the nonzero rule, SVG's own.
            QByteArray definition = "<path id=\"g" + QByteArray::number(found->second) + "\" d=\"" +
                                    hundredthsPathData(outline) + "\"/>\n";
            glyphs.push_back({std::move(outline), std::move(definition)});
        }
        return found->second;
    }

    // The word `key` was found before: its index, or kDrawnAsQtDrawsIt.
    std::optional<int> wordOf(const WordKey& key) const {
        const auto found = m_wordIndex.find(key);
        if (found == m_wordIndex.end()) return std::nullopt;
        return found->second;
    }

    // Keeps what `key` was found to be: its glyphs, or nothing when it is
    // written as Qt draws it. Its index, or kDrawnAsQtDrawsIt.
    int addWord(WordKey key, std::optional<std::vector<Placed>> placed) {
        int index = kDrawnAsQtDrawsIt;
        if (placed) {
            index = int(words.size());
            words.push_back({std::move(*placed)});
        }
        m_wordIndex.emplace(std::move(key), index);
        return index;
    }

    // One font object for all fonts equal to `font` (the painter makes one
    // for every change of font), and that font as laid out on `device`.
    std::pair<const QFont&, const QFont&> fontsFor(const QFont& font, const QPaintDevice* device) {
        auto found = m_fonts.find(font);
        if (found == m_fonts.end()) found = m_fonts.insert(font, QFont(font, device));
        return {found.key(), found.value()};
    }

    // Counts the drawings begun, to tell what each has defined.
    std::uint64_t beginDrawing() { return ++m_drawings; }

    std::vector<Glyph> glyphs;
    std::vector<Word> words;

private:
    std::unordered_map<GlyphKey, int, GlyphKeyHash> m_glyphIndex;
    std::unordered_map<WordKey, int, WordKeyHash> m_wordIndex;
    QHash<QFont, QFont> m_fonts;
    std::uint64_t m_drawings = 0;
};

// Writes what it is asked to paint as SVG elements; the drawing goes out
// whole when the painter ends.
//
// A word's glyphs come from shaping its text again (QTextLayout). The first
// time a word is drawn, the outline Qt draws for it (QPaintEngine's own
// drawTextItem(), which paints through this engine again) is taken instead
// and compared with its glyphs put together; a word whose glyphs do not put
// together exactly that outline is written as Qt draws it, shared as any
// other path.
class OutlinedSvgDevice::Engine : public QPaintEngine {
public:
    Engine(QIODevice* output, QSizeF size, std::shared_ptr<Outlines> outlines)
        : QPaintEngine(AllFeatures), m_output(output), m_size(size), m_outlines(std::move(outlines)) {}

    bool begin(QPaintDevice*) override {
        m_body.clear();
        m_defs.clear();
        m_shared.clear();
        m_sharedPaths.clear();
        m_drawing = m_outlines->beginDrawing();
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
        if (m_capture) {
            *m_capture = Drawn{path, m_transform, m_pen, m_brush};
            return;
        }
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
        appendTransform(m_transform);
        appendOpacity("opacity", 1);
        m_body += " xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>\n";
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        const auto [font, laidOut] = m_outlines->fontsFor(item.font(), paintDevice());
        WordKey key{font, item.text()};
        std::optional<int> word = m_outlines->wordOf(key);
        if (!word) {
            const std::optional<Drawn> drawn = drawnOutline(origin, item);
            word = m_outlines->addWord(std::move(key), drawn ? glyphsOf(item, laidOut, drawn->path) : std::nullopt);
            if (*word == Outlines::kDrawnAsQtDrawsIt) {
                if (drawn) drawCaptured(*drawn);
                return;
            }
        } else if (*word == Outlines::kDrawnAsQtDrawsIt) {
            QPaintEngine::drawTextItem(origin, item);
            return;
        }
        useWord(*word, origin);
    }

private:
    // A path drawn, with the transform, pen and brush it was drawn with.
    struct Drawn {
        QPainterPath path;
        QTransform transform;
        QPen pen;
        QBrush brush;
    };

    // The outline Qt draws for `item` at `origin`, taken instead of written;
    // nothing when it draws none (a space, or colour glyphs, which are
    // written as the images they are drawn as).
    std::optional<Drawn> drawnOutline(const QPointF& origin, const QTextItem& item) {
        const QTransform transform = m_transform;
        const QPen pen = m_pen;
        const QBrush brush = m_brush;
        std::optional<Drawn> drawn;
        m_capture = &drawn;
        QPaintEngine::drawTextItem(origin, item);
        m_capture = nullptr;
        // The painter tells its own back only before it draws again.
        m_transform = transform;
        m_pen = pen;
        m_brush = brush;
        return drawn;
    }

    void drawCaptured(const Drawn& drawn) {
        const QTransform transform = m_transform;
        const QPen pen = m_pen;
        const QBrush brush = m_brush;
        m_transform = drawn.transform;
        m_pen = drawn.pen;
        m_brush = drawn.brush;
        drawPath(drawn.path);
        m_transform = transform;
        m_pen = pen;
        m_brush = brush;
    }

    // The glyphs of `item`'s text shaped again, each with the start of its
    // baseline from the start of the item's, when together they draw exactly
    // the outline `drawn` that Qt draws for it.
    std::optional<std::vector<Outlines::Placed>> glyphsOf(const QTextItem& item, const QFont& laidOut,
                                                          const QPainterPath& drawn) {
        const QString text = item.text();
        if (text.isEmpty()) return std::nullopt;
        QTextLayout layout(text, laidOut);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        if (item.renderFlags() & QTextItem::RightToLeft) option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        // The glyphs of the line come from the shaping that laid it out.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid()) return std::nullopt;
        const QPointF baseline(line.x(), line.y() + line.ascent());
        std::vector<Outlines::Placed> placed;
        int element = 0;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                const int glyph = m_outlines->glyphOf(font, indexes[i]);
                const QPainterPath& outline = m_outlines->glyphs[std::size_t(glyph)].outline;
                const QPointF at = positions[i] - baseline;
                if (!continuesWith(drawn, element, outline, at)) return std::nullopt;
                element += outline.elementCount();
                if (outline.isEmpty()) continue;
                placed.push_back({glyph, int(std::lround(at.x() * kHundredths)), int(std::lround(at.y() * kHundredths))});
            }
        }
        if (element != drawn.elementCount()) return std::nullopt;
        return placed;
    }

    // Writes a use of word `index` with the start of its baseline at
    // `origin`, in the pen's colour as Qt fills text, defining the word and
    // its glyphs in this drawing the first time.
    void useWord(int index, const QPointF& origin) {
        Outlines::Word& word = m_outlines->words[std::size_t(index)];
        if (word.definedIn != m_drawing) {
            word.definedIn = m_drawing;
            defineWord(index, word);
        }
        m_body += "<use xlink:href=\"#w";
        appendInteger(m_body, index);
        m_body += '"';
        appendTransform(QTransform::fromScale(1 / kHundredths, 1 / kHundredths) *
                        QTransform::fromTranslate(origin.x(), origin.y()) * m_transform);
        appendFill(m_pen.brush());
        m_body += "/>\n";
    }

    // The word as a group of its glyphs, after the glyphs it is the first to use.
    void defineWord(int index, const Outlines::Word& word) {
        for (const Outlines::Placed& placed : word.glyphs) {
            Outlines::Glyph& glyph = m_outlines->glyphs[std::size_t(placed.glyph)];
            if (glyph.definedIn == m_drawing) continue;
            glyph.definedIn = m_drawing;
            m_defs += glyph.definition;
        }
        m_defs += "<g id=\"w";
        appendInteger(m_defs, index);
        m_defs += "\">";
        for (const Outlines::Placed& placed : word.glyphs) {
            m_defs += "<use xlink:href=\"#g";
            appendInteger(m_defs, placed.glyph);
            m_defs += '"';
            const std::pair<const char*, int> places[] = {{" x=\"", placed.x}, {" y=\"", placed.y}};
            for (const auto& [name, value] : places) {
                if (value == 0) continue;
                m_defs += name;
                appendInteger(m_defs, value);
                m_defs += '"';
            }
            m_defs += "/>";
        }
        m_defs += "</g>\n";
    }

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
        appendTransform(m_transform);
        if (filled && m_brush.style() != Qt::NoBrush) {
            appendFill(m_brush);
        } else {
            m_body += " fill=\"none\"";
        }
        if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush) return;
        m_body += " stroke=\"" + colorName(m_pen.color()) + "\" stroke-width=\"";
        appendCoordinate(m_body, m_pen.widthF() > 0 ? m_pen.widthF() : 1);
        m_body += "\"";
        appendOpacity("stroke-opacity", m_pen.color().alphaF());
    }

    // The fill in `brush`'s colour; black, SVG's own fill, goes without saying.
    void appendFill(const QBrush& brush) {
        const QColor color = brush.color();
        if (color.rgb() != qRgb(0, 0, 0)) m_body += " fill=\"" + colorName(color) + "\"";
        appendOpacity("fill-opacity", color.alphaF());
    }

    void appendTransform(const QTransform& transform) {
        if (transform.isIdentity()) return;
        m_body += " transform=\"matrix(";
        const double factors[] = {transform.m11(), transform.m12(), transform.m21(), transform.m22()};
        for (const double factor : factors) {
            appendNumber(m_body, factor, kFactorDecimals);
            m_body += ' ';
        }
        appendCoordinate(m_body, transform.dx());
        m_body += ' ';
        appendCoordinate(m_body, transform.dy());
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
    std::shared_ptr<Outlines> m_outlines;
    std::uint64_t m_drawing = 0;  // this drawing among those sharing the outlines
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    double m_opacity = 1;
    QByteArray m_defs;
    QByteArray m_body;
    std::unordered_map<std::size_t, std::vector<int>> m_shared;  // path hash -> shared paths
    std::vector<QPainterPath> m_sharedPaths;
    std::optional<Drawn>* m_capture = nullptr;  // where a path drawn goes instead of the drawing
};

std::shared_ptr<OutlinedSvgDevice::Outlines> OutlinedSvgDevice::newOutlines() { return std::make_shared<Outlines>(); }

OutlinedSvgDevice::OutlinedSvgDevice(QIODevice* output, QSizeF size, std::shared_ptr<Outlines> outlines)
    : m_size(size), m_engine(std::make_unique<Engine>(output, size, std::move(outlines))) {}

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

}  // namespace sarnel
