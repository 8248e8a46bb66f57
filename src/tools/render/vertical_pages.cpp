/*
 * Groups the painter's vertical lines greedily into pages, then draws one by shifting the whole
 * text left and clipping, so the painter must keep the layout the constructor read.
 */
#include "vertical_pages.h"

#include <cmath>

VerticalPages::VerticalPages(MongolTextPainter& painter, double lineLength, QColor background)
    : m_painter(painter), m_background(background) {
    const double textWidth = std::max(lineLength, 1.0);
    m_pageSize = QSizeF(std::ceil(textWidth + 2 * kMargin), std::ceil(lineLength + 2 * kMargin));
    double x = 0;
    double pageStart = 0;
    double pageWidth = 0;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        // A page that is still empty is never closed, so a line wider than textWidth gets a page
        // to itself. With textWidth 600, lines of 250, 250 and 200 give pages starting at 0 and
        // 500.
        if (pageWidth > 0 && pageWidth + line.thickness > textWidth) {
            m_pageStarts.push_back(pageStart);
            m_pageWidths.push_back(pageWidth);
            pageStart = x;
            pageWidth = 0;
        }
        pageWidth += line.thickness;
        x += line.thickness;
    }
    // The last page is added even when there are no lines, so count() is at least 1.
    m_pageStarts.push_back(pageStart);
    m_pageWidths.push_back(pageWidth);
}

void VerticalPages::paintPage(QPainter& canvas, int page) const {
    canvas.fillRect(QRectF(QPointF(0, 0), m_pageSize), m_background);
    canvas.save();
    const double start = m_pageStarts[std::size_t(page)];
    // Lines of the neighbouring pages stay out of this one.
    canvas.setClipRect(QRectF(kMargin, 0, m_pageWidths[std::size_t(page)], m_pageSize.height()));
    // Puts the page's first line at the left margin: a start of 500 gives an origin x of -484.
    m_painter.paint(canvas, QPointF(kMargin - start, kMargin));
    canvas.restore();
}
