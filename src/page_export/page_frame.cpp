/*
 * Works out how much of a page its text may fill, in pixels at 96 to the inch: a sheet of paper
 * fixes the page and leaves the text the rest, while a picture starts from the text's limits and
 * gets its page size from pageSizeFor().
 */
#include "page_export/page_frame.h"

#include <cmath>

namespace sarnel {

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

PageFrame PageFrame::onPaper(const QPageLayout& layout) {
    PageFrame frame;
    frame.m_paper = true;
    frame.m_layout = layout;
    // Millimetres, in which the standard papers are exact.
    const double scale = kPixelsPerInch / kMillimetresPerInch;
    frame.m_paperSize = layout.fullRect(QPageLayout::Millimeter).size() * scale;
    frame.m_margins = layout.margins(QPageLayout::Millimeter) * scale;
    // A4 with 20 mm margins is about 1122.5 pixels high, less 75.6 twice and 32 for the footer:
    // lines of about 939.3.
    frame.m_lineLength =
        frame.m_paperSize.height() - frame.m_margins.top() - frame.m_margins.bottom() - kFooterHeight;
    frame.m_maxTextWidth = frame.m_paperSize.width() - frame.m_margins.left() - frame.m_margins.right();
    return frame;
}

PageFrame PageFrame::fittingText(double lineLength, double maxTextWidth) {
    PageFrame frame;
    frame.m_margins = QMarginsF(kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin);
    frame.m_lineLength = lineLength;
    frame.m_maxTextWidth = maxTextWidth;
    return frame;
}

QSizeF PageFrame::pageSizeFor(QSizeF textSize) const {
    if (m_paper) return m_paperSize;
    // Rounded up, so that a fraction of a pixel is never cut off: text 100.2 wide gives 133.
    return QSizeF(std::ceil(textSize.width() + m_margins.left() + m_margins.right()),
                  std::ceil(textSize.height() + m_margins.top() + m_margins.bottom()));
}

bool PageFrame::hasRoomForText() const {
    return !m_paper || (m_lineLength >= kMinTextSide && m_maxTextWidth >= kMinTextSide);
}

}  // namespace sarnel
