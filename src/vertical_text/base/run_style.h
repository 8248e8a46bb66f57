#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QVarLengthArray>
#include <memory>
#include <unordered_map>
#include <optional>
#include <span>
#include <vector>

#include "vertical_text/base/owning_thread.h"
#include "vertical_text/base/text_style.h"

namespace sarnel {

// The font that lays out and draws runs of `style`.
QFont runFont(const TextStyle& style);

// A fully resolved style of runs: the paragraph style with a text style over
// it, scaled, with its font's vertical metrics. The font objects themselves
// live in RunFonts, one set per thread.
struct RunStyle {
    TextStyle style;
    // Ascent and descent with the style's height multiplier applied: the
    // line thickness shared out in the font's proportions.
    double ascent = 0;
    double descent = 0;
    double unscaledAscent = 0;  // the font's own ascent
    std::optional<double> lineThickness;  // font size times the height multiplier, when one is set
    // The id of the first interned style that lays text out like this one
    // (differing at most in colours, decoration and metadata); measurements
    // are keyed by it so that such styles share them.
    int layoutId = 0;

    explicit RunStyle(TextStyle resolved);
};

// A stretch of a run's or hard line's text in one style.
struct StylePiece {
    int length = 0;
    int styleId = 0;

    bool operator==(const StylePiece&) const = default;
};

// The style pieces of a hard line or block: nearly always one, which then
// needs no heap block (a book has tens of thousands of hard lines).
using StylePieces = QVarLengthArray<StylePiece, 1>;

// The pieces covering [start, end) of a text styled by `pieces`, neighbours of
// one style joined; an empty range gets the style in force at `start`.
std::vector<StylePiece> piecesBetween(std::span<const StylePiece> pieces, int start, int end);

// Interns resolved styles so that runs and hard lines can name them by a small id.
// Interning happens on one thread; once interned, styles may be read from any.
class RunStyleTable {
public:
    RunStyleTable() = default;
    // A copy of every style under the same ids, for threads that read styles
    // while this table goes on interning.
    RunStyleTable(const RunStyleTable& other);
    RunStyleTable& operator=(const RunStyleTable&) = delete;

    // Only on the thread that made the table.
    int intern(const TextStyle& resolved);
    const RunStyle& at(int id) const { return *m_styles[std::size_t(id)]; }
    int size() const { return int(m_styles.size()); }

private:
    OwningThread m_thread;
    std::vector<std::unique_ptr<RunStyle>> m_styles;
};

// `pieces` as they lay out: neighbours that differ only in paint (colours,
// background, underline) joined, each in the style of its first piece. Text
// is cut and shaped by these, so a highlight inside a word leaves it whole.
StylePieces layoutPieces(std::span<const StylePiece> pieces, const RunStyleTable& styles);

// The fonts of a style table as one thread uses them, made on first request.
// Qt font objects answer fastest on the thread that made them, so every
// thread that measures or draws runs keeps its own set, and only that thread
// may ask it.
class RunFonts {
public:
    explicit RunFonts(const RunStyleTable& styles) : m_styles(styles) {}
    RunFonts(const RunFonts&) = delete;
    RunFonts& operator=(const RunFonts&) = delete;

    const RunStyleTable& styles() const { return m_styles; }
    const QFont& font(int styleId) { return entry(styleId).font; }
    const QFontMetricsF& metrics(int styleId) { return entry(styleId).metrics; }

private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        explicit Entry(QFont f) : font(std::move(f)), metrics(font) {}
    };
    Entry& entry(int styleId);

    const RunStyleTable& m_styles;
    OwningThread m_thread;
    std::unordered_map<int, std::unique_ptr<Entry>> m_entries;
};

// `style` with its size-dependent fields multiplied by `factor`.
TextStyle scaledTextStyle(TextStyle style, double factor);

}  // namespace sarnel
