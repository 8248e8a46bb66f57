#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <span>

#include "vertical_text/base/run_style.h"

namespace sarnel {

// The measured shape of one distinct run text in its styles: a single
// unwrapped horizontal line. Runs with equal text and styles share one shape.
// Along the vertical line the shape is `width` long and `height` thick.
// An upright shape, one grapheme cluster drawn standing, is as long as its
// glyphs' vertical advance, so that it holds what is drawn.
class RunShape {
public:
    // How an upright shape's glyphs stand.
    struct Upright {
        // The width of the standing glyphs across the line, and how far
        // below the shape's top their baseline lies.
        float advance = 0;
        float baseline = 0;
        // The size the glyphs are drawn at, as a multiple of the layout's
        // (bitmapGlyphScale).
        float scale = 1;
        // The glyphs in their vertical forms and the family of the font that
        // has them, which may be a fallback of the layout's; empty when the
        // layout's glyphs stand as they are.
        QList<quint32> forms;
        QString family;

        // Whether the glyphs are drawn other than the layout draws them.
        bool ownGlyphs() const { return scale != 1 || !forms.empty(); }
    };

    // Measures `text` (line feed already removed), styled by `pieces` in order,
    // with the fonts of the calling thread; `upright`: one grapheme cluster
    // that stands (see glyphOrientation).
    RunShape(QString text, std::span<const StylePiece> pieces, RunFonts& fonts, bool upright = false);
    // A stand-in for text not measured yet: no text, `width` long, as thick as
    // `pieces`' styles make a line. Drawing it draws nothing.
    RunShape(double width, std::span<const StylePiece> pieces, const RunStyleTable& styles);

    // Unique among all shapes ever made, unlike the address, which a later
    // shape may reuse: what is kept for drawing a shape is found by it.
    std::uint64_t id() const { return m_id; }
    const QString& text() const { return m_text; }
    std::span<const StylePiece> pieces() const {
        return {m_pieceCount > 1 ? m_allPieces.get() : &m_firstPiece, std::size_t(m_pieceCount)};
    }

    double width() const { return m_width; }
    double height() const { return m_ascent + m_descent; }
    // Ascent and descent with the style's height multiplier applied.
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    double unscaledAscent() const { return m_unscaledAscent; }

    // Whether the shape stands upright: a cluster measured upright does not
    // when it stands only in a vertical form that its font lacks.
    bool isUpright() const { return m_upright != nullptr; }
    // How the glyphs of an upright shape stand; null for others.
    const Upright* upright() const { return m_upright.get(); }
    double uprightAdvance() const { return m_upright ? m_upright->advance : 0; }
    double uprightBaseline() const { return m_upright ? m_upright->baseline : 0; }

    // A single-line horizontal layout of the text with the fonts and colours
    // of `pieces` (these or ones differing only in colours), for drawing and
    // for positions inside the run. Built on demand by the cache.
    std::unique_ptr<QTextLayout> createLayout(std::span<const StylePiece> pieces, RunFonts& fonts) const;

private:
    void setPieces(std::span<const StylePiece> pieces);
    void takeVerticalMetrics(const RunStyleTable& styles);
    // Takes the glyphs' vertical metrics from the fonts that draw them.
    void measureUpright(std::span<const StylePiece> pieces, RunFonts& fonts);

    // A book has a shape for each of hundreds of thousands of distinct words,
    // so the fields are laid out to keep a shape small.
    std::uint64_t m_id;
    QString m_text;
    StylePiece m_firstPiece;                    // nearly always the only one
    std::unique_ptr<StylePiece[]> m_allPieces;  // all of them, when more than one
    double m_width = 0;
    double m_ascent = 0;
    double m_descent = 0;
    // Single precision holds a font's metrics exactly (they come in 64ths).
    float m_unscaledAscent = 0;
    int m_pieceCount = 0;
    std::unique_ptr<const Upright> m_upright;  // few shapes stand
};

}  // namespace sarnel
