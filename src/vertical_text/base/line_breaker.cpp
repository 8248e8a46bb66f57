/*
 * Divides text into pieces that are not broken further and decides between which of them a line
 * may start. LineBreaker walks the text once, gathering grapheme clusters until a space, a line
 * feed, an upright cluster or a length limit ends the segment; moveNext() has to return true
 * before current() is asked. Punctuation plays no part in that walk: mayBreakBefore() judges a
 * segment boundary separately, from the characters around it. blockEnd() uses both, to choose
 * where a long text can be divided without changing its segments.
 */
#include "vertical_text/base/line_breaker.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <stdexcept>

#include "vertical_text/base/glyph_orientation.h"

namespace sarnel {

namespace {

// A surrogate without its partner is returned as it is, so a pair split by the end of `text` still
// gives a value to classify.
char32_t codePointAt(QStringView text, qsizetype at) {
    const char16_t unit = text[at].unicode();
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode())) {
        return QChar::surrogateToUcs4(unit, text[at + 1].unicode());
    }
    return unit;
}

// `at` must be at least 1, as the code unit before it is read unconditionally.
char32_t codePointBefore(QStringView text, qsizetype at) {
    const char16_t unit = text[at - 1].unicode();
    if (QChar::isLowSurrogate(unit) && at >= 2 && QChar::isHighSurrogate(text[at - 2].unicode())) {
        return QChar::surrogateToUcs4(text[at - 2].unicode(), unit);
    }
    return unit;
}

// Letters and digits of the common scripts break freely, known without asking ICU.
bool isPlainLetter(char32_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           (c >= 0x1820 && c <= 0x1878) || (c >= 0x4E00 && c <= 0x9FFF);
}

}  // namespace

// Spaces bind to nothing here; mayBreakBefore looks past them itself to find the mark that counts.
bool staysWithPrevious(char32_t c) {
    if (isPlainLetter(c) || c == u' ') return false;
    switch (u_getIntPropertyValue(UChar32(c), UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER:
        case U_LB_BREAK_AFTER: return true;
        default: return false;
    }
}

bool staysWithNext(char32_t c) {
    if (isPlainLetter(c) || c == u' ') return false;
    return u_getIntPropertyValue(UChar32(c), UCHAR_LINE_BREAK) == U_LB_OPEN_PUNCTUATION;
}

bool mayBreakBefore(QStringView text, qsizetype at) {
    // Either end of the text counts as a place to break, which also keeps the reads below in
    // range.
    if (at <= 0 || at >= text.size()) return true;
    // Spaces are looked through only so far: a mark set further apart holds
    // to nothing, and a text of spaces costs no more than one of letters.
    constexpr qsizetype kSpacesLookedThrough = 64;
    // A mark after the spaces from here on stays with what precedes them.
    const qsizetype nextLimit = std::min(text.size(), at + kSpacesLookedThrough);
    qsizetype next = at;
    while (next < nextLimit && text[next] == u' ') ++next;
    // In "a 。" this refuses both 1 and 2: from 1 the scan passes the space and meets the mark,
    // from 2 it meets it at once.
    if (next < nextLimit && staysWithPrevious(codePointAt(text, next))) return false;
    // So does what follows opening punctuation and the spaces after it.
    const qsizetype beforeLimit = std::max<qsizetype>(0, at - kSpacesLookedThrough);
    qsizetype before = at;
    while (before > beforeLimit && text[before - 1] == u' ') --before;
    // A space still in front means the scan stopped at its limit, so an opening mark further back
    // no longer counts.
    return before == 0 || text[before - 1] == u' ' || !staysWithNext(codePointBefore(text, before));
}

bool isHardLineBreak(char16_t c) {
    return c == 0x000A || c == 0x000B || c == 0x000C || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

int trailingLineBreakLength(QStringView text) {
    if (text.endsWith(u"\r\n")) return 2;
    return text.endsWith(u'\n') ? 1 : 0;
}

int trailingLineBreakLength(const TextRope& text, qsizetype start, qsizetype end) {
    if (end <= start || text.at(end - 1) != u'\n') return 0;
    // A carriage return before `start` is left out: a stretch holding just the line feed gives 1.
    return end - start >= 2 && text.at(end - 2) == u'\r' ? 2 : 1;
}

qsizetype blockEnd(QStringView text, qsizetype from, qsizetype minLength) {
    // With at least 1, text[i - 1] below never reads before `from`.
    minLength = std::max<qsizetype>(minLength, 1);
    // A space ends its segment and a letter after it starts a new cluster.
    const qsizetype scanEnd = std::min(text.size(), from + minLength + kMaxSegmentLength);
    for (qsizetype i = from + minLength; i < scanEnd; ++i) {
        if (text[i - 1] == u' ' && text[i].isLetter() && mayBreakBefore(text, i)) return i;
    }
    // No space: the segments of a prefix are those of the whole but for the
    // last, so the breaker runs over ever longer prefixes until a segment
    // ends past the length and before the prefix does, where a line may break.
    for (qsizetype probe = minLength + 2 * kMaxSegmentLength; from + minLength < text.size(); probe *= 2) {
        const bool whole = from + probe >= text.size();
        LineBreaker breaker(text.mid(from, probe).toString());
        while (breaker.moveNext()) {
            const qsizetype end = breaker.currentEnd();
            // A segment ending exactly at `probe` may end there only because the prefix does, so
            // it is taken only when the prefix reaches the end of the text. `end` counts from
            // `from`, hence the addition.
            if (end >= minLength && (whole || end < probe) && mayBreakBefore(text, from + end)) return from + end;
        }
        if (whole) break;
    }
    return text.size();
}

// m_finder is made from m_text, so m_text has to stay declared before it.
LineBreaker::LineBreaker(QString text)
    : m_text(std::move(text)), m_finder(QTextBoundaryFinder::Grapheme, m_text) {}

// The whole cluster is compared, so a space carrying a combining mark is no break. A carriage
// return and line feed form one cluster, which moveNext tests for separately.
bool LineBreaker::isBreakChar(QStringView s) {
    return s == u" " || s == u"\n";
}

bool LineBreaker::nextCluster() {
    qsizetype next = m_finder.toNextBoundary();
    if (next < 0 || next <= m_clusterEnd) return false;
    m_clusterCut = next - m_clusterEnd > kMaxClusterLength;
    if (m_clusterCut) {
        next = m_clusterEnd + kMaxClusterLength;
        // A cluster of 150 code units gives pieces of 64, 64 and 22, the last not counted as cut.
        // Where the cut would split a surrogate pair, the piece is 63 long.
        if (m_text[next].isLowSurrogate() && m_text[next - 1].isHighSurrogate()) --next;
        // The finder already stands past the cut; without setting it back, the rest of this
        // cluster would be joined to the next one.
        m_finder.setPosition(next);
    }
    m_clusterStart = m_clusterEnd;
    m_clusterEnd = int(next);
    return true;
}

bool LineBreaker::moveNext() {
    if (m_finished) {
        m_hasCurrent = false;
        return false;
    }
    // The upright cluster held back by the previous call. m_clusterEnd already lies after it, so
    // the walk goes on from there.
    if (m_hasPending) {
        m_hasPending = false;
        m_segmentStart = m_pendingStart;
        m_segmentEnd = m_pendingEnd;
        m_segmentRotatable = true;
        m_hasCurrent = true;
        return true;
    }
    const int bufferStart = m_clusterEnd;
    while (true) {
        if (!nextCluster()) {
            m_segmentStart = bufferStart;
            m_segmentEnd = m_clusterEnd;
            m_segmentRotatable = false;
            // Nothing was gathered: the text is empty or its last segment has been handed out.
            if (m_segmentEnd == bufferStart) {
                m_hasCurrent = false;
                return false;
            }
            m_finished = true;
            m_hasCurrent = true;
            return true;
        }
        const QStringView cluster = QStringView(m_text).mid(m_clusterStart, m_clusterEnd - m_clusterStart);
        // A line feed, or a carriage return and line feed, ends a hard line.
        if (isBreakChar(cluster) || cluster == u"\r\n") {
            m_segmentStart = bufferStart;
            m_segmentEnd = m_clusterEnd;
            m_segmentRotatable = false;
            m_hasCurrent = true;
            return true;
        }
        const bool upright = glyphOrientation(cluster) != GlyphOrientation::rotated;
        // The length is tested after the cluster is added, so a segment can reach 1023 + 64 = 1087
        // code units. An upright piece is left to the branch below, which makes it a segment of
        // its own.
        if ((m_clusterCut || m_clusterEnd - bufferStart >= kMaxSegmentLength) && !upright) {
            m_segmentStart = bufferStart;
            m_segmentEnd = m_clusterEnd;
            m_segmentRotatable = false;
            m_hasCurrent = true;
            return true;
        }
        if (upright) {
            if (m_clusterStart == bufferStart) {
                m_segmentStart = m_clusterStart;
                m_segmentEnd = m_clusterEnd;
                m_segmentRotatable = true;
            } else {
                // The text gathered before the upright cluster goes out first: "ab" and then an
                // upright cluster give "ab" now and the cluster on the next call.
                m_segmentStart = bufferStart;
                m_segmentEnd = m_clusterStart;
                m_segmentRotatable = false;
                m_hasPending = true;
                m_pendingStart = m_clusterStart;
                m_pendingEnd = m_clusterEnd;
            }
            m_hasCurrent = true;
            return true;
        }
    }
}

RotatableString LineBreaker::current() const {
    if (!m_hasCurrent) {
        throw std::logic_error("Current is undefined before moveNext is called or after last element.");
    }
    return {m_text.mid(m_segmentStart, m_segmentEnd - m_segmentStart), m_segmentRotatable};
}

std::vector<RotatableString> BreakSegments::toVector() const {
    std::vector<RotatableString> segments;
    LineBreaker breaker(m_text);
    while (breaker.moveNext()) segments.push_back(breaker.current());
    return segments;
}

}  // namespace sarnel
