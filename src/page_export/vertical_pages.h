#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>
#include <vector>

#include "vertical_text/base/mongol_text_painter.h"

// A laid-out vertical text cut into pages at line boundaries, with a margin
// all round. A page is as high as the line length and as wide as its lines
// need, up to `maxTextWidth`; all pages share the size of the largest. A word
// longer than the line length or a line thicker than `maxTextWidth` makes the
// pages high or wide enough to show it whole (grewToFit()).
class VerticalPages {
public:
    static constexpr double kMargin = 16;
    // The most pixels a page may have when it is drawn as an image (1 GiB of
    // 32-bit pixels), and the longest side the raster painter handles.
    static constexpr double kMaxImagePixels = double(1 << 28);
    static constexpr double kMaxImageSide = 32767;

    // `painter` must be laid out with `lineLength` as its maximum height.
    VerticalPages(MongolTextPainter& painter, double lineLength, double maxTextWidth, QColor background);

    int count() const { return int(m_pageStarts.size()); }
    QSizeF pageSize() const { return m_pageSize; }
    // The page had to be made larger than the line length and the width asked
    // for, so that nothing is cut off.
    bool grewToFit() const { return m_grewToFit; }
    void paintPage(QPainter& canvas, int page) const;

    // The page size for text of `textSize`, margins included, in whole pixels.
    static QSizeF pageSizeFor(QSizeF textSize);
    // Whether an image of `pageSize` can be allocated and painted.
    static bool fitsInImage(QSizeF pageSize);

private:
    MongolTextPainter& m_painter;
    QColor m_background;
    QSizeF m_pageSize;
    bool m_grewToFit = false;
    std::vector<double> m_pageStarts;  // x of each page's first line
    std::vector<double> m_pageWidths;  // width of the lines on each page
};
