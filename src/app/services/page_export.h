#pragma once

#include <QColor>
#include <QString>

#include "page_export/vertical_page_writer.h"
#include "vertical_text/base/text_style.h"

// The document written as pages of vertical text (File > export pictures),
// through the page code sarnel-render uses: a PDF of all pages, or one PNG or
// SVG file per page, numbered. Pages are portrait: lines of kLineLength
// pixels, at most kMaxTextWidth of lines a page.
struct PageExport {
    static constexpr double kLineLength = 800;
    static constexpr double kMaxTextWidth = 560;

    // Lays `text` out in `style` and writes its pages to `path` (its suffix
    // names the format). Nothing is replaced on failure.
    static PageWriteResult write(const QString& text, const TextStyle& style, QColor background, const QString& path);
};
