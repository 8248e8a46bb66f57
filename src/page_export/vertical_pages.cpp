/*
 * Cuts the painter's lines into pages and paints them one at a time. The constructor walks the
 * line summaries once, records where each page starts and how wide it is, and derives one size for
 * all pages. paintPage draws the whole layout shifted sideways and clips it to the lines of that
 * page.
 */
#include "page_export/vertical_pages.h"

#include <algorithm>
#include <cmath>

VerticalPages::VerticalPages(MongolTextPainter& painter, double lineLength, double maxTextWidth, QColor background)
    : m_painter(painter), m_background(background) {
    const double widthLimit = std::max(maxTextWidth, 1.0);
    double x = 0;
    double pageStart = 0;
    double pageWidth = 0;
    double longestLine = 0;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        // Requiring a non-empty page keeps an overwide line from leaving a blank page before it.
        // With a limit of 100, lines of 40, 50 and 30 give pages starting at 0 and 90.
        if (pageWidth > 0 && pageWidth + line.thickness > widthLimit) {
            m_pageStarts.push_back(pageStart);
            m_pageWidths.push_back(pageWidth);
            pageStart = x;
            pageWidth = 0;
        }
        pageWidth += line.thickness;
        x += line.thickness;
        longestLine = std::max(longestLine, line.length);
    }
    // The last page is stored even when there are no lines, so max_element below has an entry to
    // read.
    m_pageStarts.push_back(pageStart);
    m_pageWidths.push_back(pageWidth);
    const double textWidth = std::max(1.0, *std::max_element(m_pageWidths.begin(), m_pageWidths.end()));
    const double textHeight = std::max({lineLength, longestLine, painter.height()});
    m_grewToFit = textWidth > widthLimit || textHeight > lineLength;
    m_pageSize = pageSizeFor(QSizeF(textWidth, textHeight));
}

QSizeF VerticalPages::pageSizeFor(QSizeF textSize) {
    return QSizeF(std::ceil(textSize.width() + 2 * kMargin), std::ceil(textSize.height() + 2 * kMargin));
}

bool VerticalPages::fitsInImage(QSizeF pageSize) {
    return pageSize.width() <= kMaxImageSide && pageSize.height() <= kMaxImageSide &&
           pageSize.width() * pageSize.height() <= kMaxImagePixels;
}

void VerticalPages::paintPage(QPainter& canvas, int page) const {
    canvas.fillRect(QRectF(QPointF(0, 0), m_pageSize), m_background);
    canvas.save();
    const double start = m_pageStarts[std::size_t(page)];
    // Lines of the neighbouring pages stay out of this one.
    canvas.setClipRect(QRectF(kMargin, 0, m_pageWidths[std::size_t(page)], m_pageSize.height()));
    // For a page starting at 90 the origin is 16 - 90 = -74, which puts its first line at the
    // margin.
    m_painter.paint(canvas, QPointF(kMargin - start, kMargin));
    canvas.restore();
}
