#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>
#include <vector>

#include "vertical_text/base/mongol_text_painter.h"

// A laid-out vertical text cut into pages at line boundaries: each page shows
// the lines that fit its width, with a margin all round.
class VerticalPages {
public:
    static constexpr double kMargin = 16;

    // `painter` must be laid out; a page's text area is as wide as the line length.
    VerticalPages(MongolTextPainter& painter, double lineLength, QColor background);

    int count() const { return int(m_pageStarts.size()); }
    QSizeF pageSize() const { return m_pageSize; }
    void paintPage(QPainter& canvas, int page) const;

private:
    MongolTextPainter& m_painter;
    QColor m_background;
    QSizeF m_pageSize;
    std::vector<double> m_pageStarts;  // x of each page's first line
    std::vector<double> m_pageWidths;  // width of the lines on each page
};
