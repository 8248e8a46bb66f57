#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "page_export/page_setup.h"
#include "page_export/vertical_page_writer.h"
#include "vertical_text/base/text_style.h"

class QPagedPaintDevice;

// The document as pages of paper, through the page code sarnel-render uses:
// written as a PDF of all pages or one PNG or SVG file per page (File >
// export pictures), or printed. The vertical lines fill each page from the
// left margin; each page has its number at the foot.
struct PageExport {
    // Why pages could not be made, in the interface's language: the margins
    // leave no room, or the printer could not be painted on.
    static QString noRoomReason();
    static QString printerFailedReason();

    // Lays `text` out in `style` on the paper of `setup` and writes its pages
    // on `background` to `path` (its suffix names the format). Nothing is
    // replaced on failure.
    static PageWriteResult write(const QString& text, const TextStyle& style, QColor background, const QString& path,
                                 const PageSetup& setup);
    // Lays `text` out in `style` on the paper and margins of `device` (a
    // printer) and paints its pages there, leaving the paper's own colour;
    // on failure, the reason.
    static std::optional<QString> print(const QString& text, const TextStyle& style, QPagedPaintDevice& device);
};
