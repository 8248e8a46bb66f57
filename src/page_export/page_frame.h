#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace sarnel {

// The geometry of the pages a vertical text is cut into, in the text's own
// pixels (96 to the inch): either a sheet of paper, its text inside the
// margins above a band at the foot that holds the page number, or a picture
// as large as its text needs with a narrow margin all round.
class PageFrame {
public:
    static constexpr double kPixelsPerInch = 96;
    static constexpr double kPointsPerInch = 72;
    // The margin of a picture, all round.
    static constexpr double kPictureMargin = 16;
    // The band at the foot of a paper page's text that holds the page number.
    static constexpr double kFooterHeight = 32;
    // The least room a paper page must leave its text, across and along the lines.
    static constexpr double kMinTextSide = 48;

    // A page of `layout`'s paper and margins (its full page, whatever its mode).
    static PageFrame onPaper(const QPageLayout& layout);
    // Pages as large as their text needs: lines of `lineLength`, at most
    // `maxTextWidth` of lines on a page.
    static PageFrame fittingText(double lineLength, double maxTextWidth);

    bool isPaper() const { return m_paper; }
    // The paper and its margins; for a picture, nothing of use.
    const QPageLayout& paperLayout() const { return m_layout; }
    const QMarginsF& margins() const { return m_margins; }
    // The length of a line: the height of the text's area.
    double lineLength() const { return m_lineLength; }
    // The most a page's lines may take across: the width of the text's area.
    double maxTextWidth() const { return m_maxTextWidth; }
    // The band for the page number below the text; 0 when pages have no numbers.
    double footerHeight() const { return m_paper ? kFooterHeight : 0; }
    // The size of a page whose text takes `textSize`: the paper's size, or the
    // text with its margins in whole pixels for a picture.
    QSizeF pageSizeFor(QSizeF textSize) const;
    // False when a paper's margins leave the text less than kMinTextSide either way.
    bool hasRoomForText() const;

private:
    bool m_paper = false;
    QPageLayout m_layout;
    QSizeF m_paperSize;
    QMarginsF m_margins;
    double m_lineLength = 0;
    double m_maxTextWidth = 0;
};

}  // namespace sarnel
