#include "vertical_text/base/text_run.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

namespace detail {

namespace {

// Fills the background of every style piece that has one, in the run's own frame.
void drawBackgrounds(QPainter& painter, QPointF origin, const RunShape& shape, std::span<const StylePiece> pieces,
                     const QTextLine& line, const RunStyleTable& styles) {
    int start = 0;
    for (const StylePiece& piece : pieces) {
        const RunStyle& style = styles.at(piece.styleId);
        if (style.style.backgroundColor && piece.length > 0) {
            const double left = line.cursorToX(start);
            const double right = line.cursorToX(start + piece.length);
            painter.fillRect(QRectF(origin.x() + std::min(left, right), origin.y(), std::abs(right - left),
                                    shape.height()),
                             *style.style.backgroundColor);
        }
        start += piece.length;
    }
}

// Draws a run whose pieces differ only in paint, as a highlight inside a
// word does: each piece is drawn from a layout of the whole run in its style,
// clipped to its stretch, so the run is shaped as one (as QTextLayout draws
// selections) and its letters keep their joined forms.
void drawPaintPieces(QPainter& painter, QPointF origin, const RunShape& shape, std::span<const StylePiece> pieces,
                     TextRunCache& cache) {
    const int length = int(shape.text().size());
    const StylePiece first{length, pieces.front().styleId};
    const QTextLayout& base = cache.drawing().layoutFor(shape, {&first, 1});
    if (base.lineCount() == 0) return;
    const QTextLine line = base.lineAt(0);
    drawBackgrounds(painter, origin, shape, pieces, line, cache.styles());
    // Glyphs may reach past the run's ends and lines.
    const double margin = shape.height();
    const QPointF layoutOrigin = origin + QPointF(0, shape.ascent() - line.ascent());
    int start = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double from = i == 0 ? -margin : line.cursorToX(start);
        start += pieces[i].length;
        const double to = i + 1 == pieces.size() ? shape.width() + margin : line.cursorToX(start);
        const StylePiece whole{length, pieces[i].styleId};
        const QTextLayout& layout = cache.drawing().layoutFor(shape, {&whole, 1});
        painter.save();
        painter.setClipRect(QRectF(origin.x() + std::min(from, to), origin.y() - margin, std::abs(to - from),
                                   shape.height() + 2 * margin),
                            Qt::IntersectClip);
        layout.draw(&painter, layoutOrigin);
        painter.restore();
    }
}

// The font `family` in the style of `styleFont` at `pixelSize`, for drawing
// standing glyphs: made once on each drawing thread, since making it costs
// more than drawing a glyph.
const QRawFont& standingFont(const QFont& styleFont, const QString& family, double pixelSize) {
    thread_local std::map<std::tuple<QString, QString, double>, QRawFont> fonts;
    QRawFont& font = fonts[{styleFont.key(), family, pixelSize}];
    if (!font.isValid()) {
        QFont chosen = styleFont;
        chosen.setFamilies({family});
        font = QRawFont::fromFont(chosen);
        font.setPixelSize(pixelSize);
    }
    return font;
}

// Draws the glyphs of an upright shape that stand in vertical forms or at a
// size of their own, their baseline at `baseline` in the standing frame.
void drawOwnGlyphs(QPainter& painter, double baseline, const RunShape& shape, const QTextLayout& layout,
                   std::span<const StylePiece> pieces, TextRunCache& cache) {
    const RunShape::Upright& upright = *shape.upright();
    for (const StylePiece& piece : pieces) {
        if (const std::optional<QColor>& background = cache.styles().at(piece.styleId).style.backgroundColor) {
            painter.fillRect(QRectF(0, baseline - upright.baseline, upright.advance, shape.width()), *background);
        }
    }
    const int styleId = pieces.front().styleId;
    if (const std::optional<QColor>& color = cache.styles().at(styleId).style.color) painter.setPen(*color);
    QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) return;
    QGlyphRun& run = runs.front();
    const QRawFont& laidOut = run.rawFont();
    const QRawFont& font = standingFont(cache.fonts().font(styleId),
                                        upright.forms.isEmpty() ? laidOut.familyName() : upright.family,
                                        laidOut.pixelSize() * upright.scale);
    QList<QPointF> positions = run.positions();
    const double layoutBaseline = layout.lineAt(0).ascent();
    for (QPointF& position : positions) position = QPointF(position.x(), position.y() - layoutBaseline) * upright.scale;
    if (!upright.forms.isEmpty()) {
        run.setGlyphIndexes(upright.forms);
        positions.resize(upright.forms.size());
        double x = 0;
        const QList<QPointF> advances = font.advancesForGlyphIndexes(upright.forms);
        for (qsizetype i = 0; i < positions.size(); ++i) {
            positions[i] = QPointF(x, 0);
            x += advances[i].x();
        }
    }
    run.setRawFont(font);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, baseline), run);
}

}  // namespace

void TextRun::draw(QPainter& painter, QPointF offset, std::span<const StylePiece> pieces,
                   TextRunCache& cache) const {
    // A run in one style with nothing drawn behind or under it needs no
    // layout of its own: the painter shapes and draws it, its baseline at the
    // run's ascent, and keeps it shaped once it is drawn again. (Kept shaped
    // text is drawn without its underline once the painter is turned, as it
    // is for vertical lines, so an underlined run takes the layout.)
    const RunStyle* plain = pieces.size() == 1 ? &cache.styles().at(pieces.front().styleId) : nullptr;
    if (plain && (plain->style.backgroundColor || plain->style.decorationColor ||
                  plain->style.decoration.value_or(TextDecoration::none) != TextDecoration::none)) {
        plain = nullptr;
    }
    const auto drawAt = [&](QPointF origin) {
        if (plain) {
            const int styleId = pieces.front().styleId;
            painter.setFont(cache.fonts().font(styleId));
            if (plain->style.color) painter.setPen(*plain->style.color);
            if (const QStaticText* ready = cache.drawing().staticTextFor(*shape, styleId)) {
                // Placed by its top: the font's own ascent above the baseline.
                painter.drawStaticText(origin + QPointF(0, shape->ascent() - plain->unscaledAscent), *ready);
            } else {
                painter.drawText(origin + QPointF(0, shape->ascent()), shape->text());
            }
            return;
        }
        if (pieces.size() > 1 && layoutPieces(pieces, cache.styles()).size() == 1) {
            drawPaintPieces(painter, origin, *shape, pieces, cache);
            return;
        }
        const QTextLayout& layout = cache.drawing().layoutFor(*shape, pieces);
        if (layout.lineCount() == 0) return;
        const QTextLine line = layout.lineAt(0);
        drawBackgrounds(painter, origin, *shape, pieces, line, cache.styles());
        // The layout puts its baseline at its own ascent; the run's ascent
        // may be larger when the style sets a line height.
        layout.draw(&painter, origin + QPointF(0, shape->ascent() - line.ascent()));
    };
    if (!isRotated) {
        drawAt(offset);
        return;
    }
    // Turned back to stand, the glyphs' baseline lies their vertical origin
    // below the run's top, so they fill the run's length down the line.
    painter.save();
    painter.translate(offset);
    painter.rotate(-90);
    painter.translate(-shape->uprightAdvance(), 0);
    if (shape->upright() && shape->upright()->ownGlyphs()) {
        const QTextLayout& layout = cache.drawing().layoutFor(*shape, pieces);
        if (layout.lineCount() > 0) drawOwnGlyphs(painter, shape->uprightBaseline(), *shape, layout, pieces, cache);
    } else {
        drawAt(QPointF(0, shape->uprightBaseline() - shape->ascent()));
    }
    painter.restore();
}

std::optional<std::pair<double, double>> TextRun::extentOfRange(int localStart, int localEnd,
                                                                TextRunCache& cache) const {
    const QString& text = shape->text();
    const int length = int(text.size());
    localStart = std::clamp(localStart, 0, length);
    localEnd = std::clamp(localEnd, 0, length);
    if (localStart >= localEnd) return std::nullopt;
    const auto splitsPair = [&](int at) {
        return at > 0 && at < length && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
    };
    if (splitsPair(localStart) || splitsPair(localEnd)) return std::nullopt;
    // An upright run stands as one whole down its length.
    if (isRotated) {
        if (localStart > 0 || localEnd < length) return std::nullopt;
        return std::make_pair(0.0, width());
    }
    const QTextLayout& layout = cache.drawing().layoutFor(*shape);
    if (layout.lineCount() == 0) return std::nullopt;
    const QTextLine line = layout.lineAt(0);
    const double a = line.cursorToX(localStart);
    const double b = line.cursorToX(localEnd);
    if (a == b) return std::nullopt;
    return std::make_pair(std::min(a, b), std::max(a, b));
}

int TextRun::offsetAt(double along, TextRunCache& cache) const {
    if (std::isnan(along) || along <= 0) return 0;
    if (std::isinf(along)) return int(shape->text().size());
    if (isRotated) return along < width() / 2 ? 0 : int(shape->text().size());
    const QTextLayout& layout = cache.drawing().layoutFor(*shape);
    if (layout.lineCount() == 0) return 0;
    return layout.lineAt(0).xToCursor(along, QTextLine::CursorBetweenCharacters);
}

}  // namespace detail

}  // namespace sarnel
