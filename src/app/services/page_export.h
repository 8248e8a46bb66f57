#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "page_export/page_setup.h"
#include "page_export/vertical_page_writer.h"
#include "vertical_text/base/text_style.h"

class QPagedPaintDevice;
class QPrinter;

namespace sarnel {

class PageProgress;

// The document as pages of paper, through the page code sarnel-render uses:
// written as a PDF of all pages or one PNG or SVG file per page (File >
// export pictures), or printed. The vertical lines fill each page from the
// left margin; each page has its number at the foot.
//
// Each call lays the text out anew with a painter of its own, so it may run
// on any thread, given a text and style no one changes meanwhile.
struct PageExport {
    // Why pages could not be made, in the interface's language: the margins
    // leave no room, or the printer could not be painted on.
    static QString noRoomReason();
    static QString printerFailedReason();

    // Work that draws pages, telling `progress` how far it got and stopping
    // when it says so; and what runs such work (on a thread of its own while
    // the window shows how far it got) and returns once it is done.
    using Work = std::function<void(PageProgress& progress)>;
    using Runner = std::function<void(const Work& work)>;

    // Lays `text` out in `style` on the paper of `setup` and writes its pages
    // on `background` to `path` (its suffix names the format). Nothing is
    // replaced on failure or when `progress` stops it.
    static PageWriteResult write(const QString& text, const TextStyle& style, QColor background, const QString& path,
                                 const PageSetup& setup, PageProgress* progress = nullptr);
    // Prints `text` in `style` on the paper and within the margins of
    // `printer`, leaving the paper's own colour: to the PDF file it names
    // complete or not at all (the file is left as it was on failure or when
    // `progress` stops it), or to the printer. The result names the file
    // or printer.
    static PageWriteResult print(const QString& text, const TextStyle& style, QPrinter& printer,
                                 PageProgress* progress = nullptr);
    // Paints `text` in `style` on `device` as print() prints it (the print
    // preview's pages); false when the pages could not be made or painted.
    static bool paint(const QString& text, const TextStyle& style, QPagedPaintDevice& device);
};

}  // namespace sarnel
