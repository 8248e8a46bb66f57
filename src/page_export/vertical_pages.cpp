/*
 * Cuts the painter's lines into pages and paints them one at a time. The constructor fills pages
 * from left to right, remembering where each begins in the text, then fixes one page size for all
 * and, on paper, the scale that makes an oversized page fit. paintPage() slides the whole text so
 * that the page's first line meets the left margin, and clips away the rest. The painter is held
 * by reference, so it must outlive the pages and keep its layout.
 */
#include "page_export/vertical_pages.h"

#include <algorithm>

namespace sarnel {

namespace {

// Lines beside a page touch its area; the clip keeps that much inside so that
// the painter leaves them out.
constexpr double kClipInset = 0.01;

}  // namespace

VerticalPages::VerticalPages(MongolTextPainter& painter, const PageFrame& frame, QColor background)
    : m_painter(painter), m_frame(frame), m_background(background), m_ink(Qt::black) {
    if (const std::optional<TextSpan>& text = painter.text(); text && text->style && text->style->color) {
        m_ink = *text->style->color;
    }
    // At least 1, so that the limits and the scales worked out from them stay above zero.
    const double widthLimit = std::max(frame.maxTextWidth(), 1.0);
    const double lineLimit = std::max(frame.lineLength(), 1.0);
    std::vector<double> longest;  // the longest line of each page
    Page page;
    double x = 0;
    // On paper, a line too long for the page is drawn smaller on a page of its
    // own, so that the lines around it keep their size.
    const auto tooLong = [&](const MongolLineSummary& line) { return frame.isPaper() && line.length > lineLimit; };
    bool lastTooLong = false;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        if (page.width > 0 && (page.width + line.thickness > widthLimit || tooLong(line) || lastTooLong)) {
            m_pages.push_back(page);
            page = Page{x, 0, 1};
        }
        if (page.width == 0) longest.push_back(0);
        page.width += line.thickness;
        longest.back() = std::max(longest.back(), line.length);
        x += line.thickness;
        lastTooLong = tooLong(line);
    }
    // The last page is still open here. It is added even for a text without lines, so there is
    // always at least one page.
    m_pages.push_back(page);
    if (longest.empty()) longest.push_back(0);

    double textWidth = 1;
    double textHeight = std::max(lineLimit, painter.height());
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        textWidth = std::max(textWidth, m_pages[i].width);
        textHeight = std::max(textHeight, longest[i]);
    }
    m_fitWasNeeded = textWidth > widthLimit || textHeight > lineLimit;
    m_pageSize = frame.pageSizeFor(QSizeF(textWidth, textHeight));
    // A picture has already grown to hold its largest page, so its scales stay 1.
    if (!frame.isPaper()) return;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const double across = m_pages[i].width > widthLimit ? widthLimit / m_pages[i].width : 1;
        const double along = longest[i] > lineLimit ? lineLimit / longest[i] : 1;
        // The smaller factor serves both directions, keeping the shapes of the glyphs: a line of
        // 800 where 600 fit gives 0.75.
        m_pages[i].scale = std::min(across, along);
    }
}

QPageLayout VerticalPages::sheetLayout() const {
    if (m_frame.isPaper()) {
        const QPageLayout& paper = m_frame.paperLayout();
        return QPageLayout(paper.pageSize(), paper.orientation(), QMarginsF());
    }
    // 960 pixels make 720 points.
    const QSizeF points = m_pageSize * (PageFrame::kPointsPerInch / PageFrame::kPixelsPerInch);
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF());
}

bool VerticalPages::fitsInImage(QSizeF pixels) {
    return pixels.width() <= kMaxImageSide && pixels.height() <= kMaxImageSide &&
           pixels.width() * pixels.height() <= kMaxImagePixels;
}

void VerticalPages::paintPage(QPainter& canvas, int page) const {
    const Page& p = m_pages[std::size_t(page)];
    const QMarginsF& margins = m_frame.margins();
    // Filled before the shift to the margins, so the background covers the whole page.
    if (m_background.isValid()) canvas.fillRect(QRectF(QPointF(0, 0), m_pageSize), m_background);
    canvas.save();
    canvas.translate(margins.left(), margins.top());
    canvas.scale(p.scale, p.scale);
    // Only this page's lines, whatever their glyphs reach along the line.
    const double pageTop = -margins.top() / p.scale;
    // The clip is given in scaled units, so the division undoes the scale: at 0.75, a top margin
    // of 75 starts it at -100, the page's upper edge.
    canvas.setClipRect(QRectF(kClipInset, pageTop, std::max(0.0, p.width - 2 * kClipInset),
                              m_pageSize.height() / p.scale));
    m_painter.paint(canvas, QPointF(-p.start, 0));
    canvas.restore();
    // The clip and scale are gone by now, so the number has its full size even on a page drawn
    // smaller.
    if (m_frame.footerHeight() <= 0) return;
    canvas.save();
    QFont font = canvas.font();
    font.setPixelSize(kNumberPixelSize);
    canvas.setFont(font);
    canvas.setPen(m_ink);
    const QRectF footer(margins.left(), m_pageSize.height() - margins.bottom() - m_frame.footerHeight(),
                        m_frame.maxTextWidth(), m_frame.footerHeight());
    canvas.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, QString::number(page + 1));
    canvas.restore();
}

}  // namespace sarnel
