#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

#include "text_io/safe_file.h"

class QPageLayout;
class QPagedPaintDevice;

namespace sarnel {

class PageProgress;
class VerticalPages;

enum class PageFormat { png, pdf, svg };

// The format named by the suffix of `path` (".png", ".pdf", ".svg", in any
// case); nothing for any other.
std::optional<PageFormat> pageFormatOf(const QString& path);

// Where page `page` (from 0) of `count` goes: `output` itself for a single
// page, else "OUTPUT-1.png", "OUTPUT-2.png", ... before the suffix.
QString pagePath(const QString& output, int page, int count);

// The size in whole pixels (rounded) of an image of a page of `pageSize` (in pixels at
// 96 to the inch) at `dpi`.
QSizeF pageImageSize(QSizeF pageSize, int dpi);

// The outcome of writing pages: on failure, the file and the system's reason,
// or that the writing was cancelled.
struct PageWriteResult {
    bool ok = true;
    QString path = {};
    QString reason = {};
    bool cancelled = false;
};

enum class PaintOutcome { painted, cancelled, failed };

// Paints every page of `pages` on `device` (a PDF writer, a printer), each
// on a sheet of its own, at the device's resolution and from the corner of
// its full page, telling `progress` (when given) before each page; failed
// when the device could not be painted on.
PaintOutcome paintVerticalPages(const VerticalPages& pages, QPagedPaintDevice& device,
                                PageProgress* progress = nullptr);

// Writes `pages` to `output` in the format of its suffix: a PDF as one
// document of all pages in their size, PNG images at `dpi` and SVG drawings
// (whose text is drawn as outlines) as one file per page (pagePath). Every
// page is written and closed in turn, so any number of pages can be written,
// and the files take their places only once all are complete: on failure, or
// when `progress` stops the writing, no output is replaced. `others` says what
// to do with an output that is a FIFO or a device (SafeFile).
PageWriteResult writeVerticalPages(const VerticalPages& pages, const QString& output, int dpi,
                                   SafeFile::OtherTargets others = SafeFile::OtherTargets::refuse,
                                   PageProgress* progress = nullptr);

// Writes `pages` to `output` as one PDF document titled `title`, on sheets
// of `sheet` whose margins are kept as a printer keeps them, at `resolution`
// dots per inch: what a printer printing to a PDF file writes, but complete
// or not at all, as writeVerticalPages() writes.
PageWriteResult writeVerticalPdf(const VerticalPages& pages, const QString& output, const QPageLayout& sheet,
                                 int resolution, const QString& title, PageProgress* progress = nullptr);

}  // namespace sarnel
