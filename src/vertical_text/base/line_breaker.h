#pragma once

#include <QString>
#include <QTextBoundaryFinder>

#include "vertical_text/base/text_rope.h"
#include <optional>
#include <vector>

namespace sarnel {

// An unbreakable piece of text: one or more whole grapheme clusters.
// `isRotatable` is true exactly when the piece is one upright cluster.
struct RotatableString {
    QString text;
    bool isRotatable = false;

    bool operator==(const RotatableString&) const = default;
};

// Whether no line may start with a cluster that starts with `codePoint`:
// closing punctuation, exclamation and question marks, separators inside
// numbers, non-starters and marks that allow a break only after them
// (line-break classes CL, CP, EX, IS, NS and BA), such as "，" "。" "）" "᠂"
// "᠃" "᠄" "︖".
bool staysWithPrevious(char32_t codePoint);

// Whether no line may end after `codePoint`: opening punctuation (line-break
// class OP) such as "（" "《".
bool staysWithNext(char32_t codePoint);

// Whether a line may start at `at` of `text` (a segment start inside a hard
// line): not before a mark that stays with what comes before it, nor between
// such a mark and the spaces before it, nor after opening punctuation and
// the spaces after it.
bool mayBreakBefore(QStringView text, qsizetype at);

// Whether the code unit `c` is a hard line break when lines are counted: line
// feed, vertical tab, form feed, next line, line and paragraph separators. A
// carriage return is not: before a line feed it belongs to that break, alone it is text.
bool isHardLineBreak(char16_t c);

// The length of the line break that ends `text`: 2 for a carriage return and
// line feed, which end a hard line as one break, 1 for a line feed, else 0.
int trailingLineBreakLength(QStringView text);
// The same for the stretch [start, end) of `text`.
int trailingLineBreakLength(const TextRope& text, qsizetype start, qsizetype end);

// The most code units a break segment holds before it is cut at the next
// grapheme boundary: no word is this long, and a text without spaces (random
// data, a run of letters) still falls into pieces that can be measured apart.
inline constexpr int kMaxSegmentLength = 1024;

// The most code units a grapheme cluster holds before it is cut: far more
// than any written cluster (an emoji sequence, a stacked syllable) takes,
// while a letter under a million combining marks, which shaping handles in
// time that grows faster than its length, falls into pieces of this length
// that each end a segment, are measured apart and mostly alike.
inline constexpr int kMaxClusterLength = 64;

// The end of a block of `text` that starts at `from` (where a segment starts)
// and is at least `minLength` long: the first segment end from there, where
// possible one where a letter follows a space; else the end of `text`. The
// line breaker cuts blocks ending at such places exactly as it cuts the whole text.
qsizetype blockEnd(QStringView text, qsizetype from, qsizetype minLength);

// Cuts a string into break segments: after each space and line feed, around
// each grapheme cluster that may stand upright (glyphOrientation), after the
// cluster that makes a segment kMaxSegmentLength long, and after each piece of
// a cluster cut at kMaxClusterLength. A line feed or space ends the segment it
// belongs to.
class LineBreaker {
public:
    explicit LineBreaker(QString text);

    bool moveNext();
    // The current segment; throws std::logic_error before the first moveNext()
    // or after it returned false.
    RotatableString current() const;

    // The current segment as a range [start, end) of the source text.
    int currentStart() const { return m_segmentStart; }
    int currentEnd() const { return m_segmentEnd; }
    bool currentIsRotatable() const { return m_segmentRotatable; }

    static bool isBreakChar(QStringView s);

private:
    // Advances m_clusterStart/m_clusterEnd by a cluster, or a piece of one
    // cut at kMaxClusterLength (m_clusterCut); false at the end.
    bool nextCluster();

    QString m_text;
    QTextBoundaryFinder m_finder;
    int m_clusterStart = 0;
    int m_clusterEnd = 0;
    bool m_clusterCut = false;
    bool m_hasCurrent = false;
    int m_segmentStart = 0;
    int m_segmentEnd = 0;
    bool m_segmentRotatable = false;
    bool m_hasPending = false;
    int m_pendingStart = 0;
    int m_pendingEnd = 0;
    bool m_finished = false;
};

// The break segments of one string; every iteration starts a fresh LineBreaker.
class BreakSegments {
public:
    explicit BreakSegments(QString text) : m_text(std::move(text)) {}

    LineBreaker lineBreaker() const { return LineBreaker(m_text); }
    std::vector<RotatableString> toVector() const;

private:
    QString m_text;
};

}  // namespace sarnel
