#pragma once

#include <QColor>
#include <QPageLayout>
#include <QPainter>
#include <QSizeF>
#include <vector>

#include "page_export/page_frame.h"
#include "vertical_text/base/mongol_text_painter.h"

namespace sarnel {

// A laid-out vertical text cut into pages at line boundaries, the lines of
// each page filling its text area from the left. On paper every page has the
// paper's size and its number at the foot; a line thicker than the text area
// is wide, or one holding a word longer than a line, has a page of its own,
// drawn smaller so that all of it fits (fitWasNeeded()). A picture is as
// high as the line length and as wide as its lines need, up to the frame's
// width; all pictures share the size of the largest, which a word longer
// than a line or a line thicker than the width makes larger (fitWasNeeded()).
class VerticalPages {
public:
    // The most pixels a page may have when it is drawn as an image (1 GiB of
    // 32-bit pixels), and the longest side the raster painter handles.
    static constexpr double kMaxImagePixels = double(1 << 28);
    static constexpr double kMaxImageSide = 32767;
    // The pixel size of the page numbers.
    static constexpr int kNumberPixelSize = 12;

    // `painter` must be laid out with the frame's line length as its maximum
    // height. An invalid `background` leaves the paper as it is.
    VerticalPages(MongolTextPainter& painter, const PageFrame& frame, QColor background);

    int count() const { return int(m_pages.size()); }
    // In the text's pixels, 96 to the inch.
    QSizeF pageSize() const { return m_pageSize; }
    const PageFrame& frame() const { return m_frame; }
    // The page as a sheet: its size and orientation, without margins.
    QPageLayout sheetLayout() const;
    // Some text did not fit the frame's line length or width: on paper its
    // pages are drawn smaller, a picture grew.
    bool fitWasNeeded() const { return m_fitWasNeeded; }
    // Paints page `page` (from 0) with its top left corner at the origin.
    void paintPage(QPainter& canvas, int page) const;

    // Whether an image of `pixels` can be allocated and painted.
    static bool fitsInImage(QSizeF pixels);

private:
    struct Page {
        double start = 0;  // x of the first line in the text
        double width = 0;  // of its lines
        double scale = 1;  // below 1 when its text had to be drawn smaller
    };

    MongolTextPainter& m_painter;
    PageFrame m_frame;
    QColor m_background;
    QColor m_ink;
    QSizeF m_pageSize;
    bool m_fitWasNeeded = false;
    std::vector<Page> m_pages;
};

}  // namespace sarnel
