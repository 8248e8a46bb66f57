#include "vertical_text/base/line_breaker.h"

#include <algorithm>
#include <stdexcept>

namespace detail {

bool isRotatable(char32_t c) {
    if (c >= 0x1800 && c <= 0x205F) return false;
    if (c < 0x1100) return false;
    if (c <= 0x11FF) return true;
    if (c >= 0x3000 && c <= 0x301C) return false;
    if ((c >= 0x3251 && c <= 0x325F) || (c >= 0x32B1 && c <= 0x32BF)) return false;
    if (c >= 0x2E80 && c <= 0x9FFF) return true;
    if (c >= 0xAC00 && c <= 0xD7FF) return true;
    if (c >= 0xF900 && c <= 0xFAFF) return true;
    return c > 0x1F000;
}

bool isRotatable(QStringView cluster) {
    if (cluster.isEmpty()) return false;
    const char16_t first = cluster[0].unicode();
    if (QChar::isHighSurrogate(first) && cluster.size() > 1 && QChar::isLowSurrogate(cluster[1].unicode())) {
        return isRotatable(QChar::surrogateToUcs4(first, cluster[1].unicode()));
    }
    return isRotatable(char32_t(first));
}

}  // namespace detail

bool isHardLineBreak(char16_t c) {
    return c == 0x000A || c == 0x000B || c == 0x000C || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

int trailingLineBreakLength(QStringView text) {
    if (text.endsWith(u"\r\n")) return 2;
    return text.endsWith(u'\n') ? 1 : 0;
}

int trailingLineBreakLength(const TextRope& text, qsizetype start, qsizetype end) {
    if (end <= start || text.at(end - 1) != u'\n') return 0;
    return end - start >= 2 && text.at(end - 2) == u'\r' ? 2 : 1;
}

qsizetype blockEnd(QStringView text, qsizetype from, qsizetype minLength) {
    minLength = std::max<qsizetype>(minLength, 1);
    // A space ends its segment and a letter after it starts a new cluster.
    const qsizetype scanEnd = std::min(text.size(), from + minLength + kMaxSegmentLength);
    for (qsizetype i = from + minLength; i < scanEnd; ++i) {
        if (text[i - 1] == u' ' && text[i].isLetter()) return i;
    }
    // No space: the segments of a prefix are those of the whole but for the
    // last, so the breaker runs over ever longer prefixes until a segment
    // ends past the length and before the prefix does.
    for (qsizetype probe = minLength + 2 * kMaxSegmentLength; from + minLength < text.size(); probe *= 2) {
        const bool whole = from + probe >= text.size();
        LineBreaker breaker(text.mid(from, probe).toString());
        while (breaker.moveNext()) {
            const qsizetype end = breaker.currentEnd();
            if (end >= minLength && (whole || end < probe)) return from + end;
        }
        if (whole) break;
    }
    return text.size();
}

LineBreaker::LineBreaker(QString text)
    : m_text(std::move(text)), m_finder(QTextBoundaryFinder::Grapheme, m_text) {}

bool LineBreaker::isBreakChar(QStringView s) {
    return s == u" " || s == u"\n";
}

bool LineBreaker::nextCluster() {
    const qsizetype next = m_finder.toNextBoundary();
    if (next < 0 || next <= m_clusterEnd) return false;
    m_clusterStart = m_clusterEnd;
    m_clusterEnd = int(next);
    return true;
}

bool LineBreaker::moveNext() {
    if (m_finished) {
        m_hasCurrent = false;
        return false;
    }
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
        if (m_clusterEnd - bufferStart >= kMaxSegmentLength && !detail::isRotatable(cluster)) {
            m_segmentStart = bufferStart;
            m_segmentEnd = m_clusterEnd;
            m_segmentRotatable = false;
            m_hasCurrent = true;
            return true;
        }
        if (detail::isRotatable(cluster)) {
            if (m_clusterStart == bufferStart) {
                m_segmentStart = m_clusterStart;
                m_segmentEnd = m_clusterEnd;
                m_segmentRotatable = true;
            } else {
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
