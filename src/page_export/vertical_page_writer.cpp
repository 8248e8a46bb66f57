/*
 * Writes laid-out pages to files, choosing the format by the suffix of the output's name. Both
 * public writers go through writeFiles(), which opens a file, has a painting function fill it,
 * finishes it and keeps it until all the others are finished too, then commits them together. A
 * PDF is one file holding all pages, so its progress is told by paintVerticalPages() page by page;
 * PNG and SVG make a file for each page, so theirs is told by writeFiles() file by file.
 */
#include "page_export/vertical_page_writer.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "page_export/outlined_svg_device.h"
#include "page_export/page_progress.h"
#include "page_export/vertical_pages.h"

namespace sarnel {

namespace {

constexpr double kMetresPerInch = 0.0254;

// The dot must come after the first character of the file's name: "out.png" gives "png", while
// ".png" and "dir.d/out" give nothing, the latter because its dot lies before the last slash.
QString suffixOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    return dot > slash + 1 ? path.mid(dot + 1) : QString();
}

PaintOutcome paintPdf(const VerticalPages& pages, QIODevice& device, const QPageLayout& sheet, int resolution,
                      const QString& title, PageProgress* progress) {
    QPdfWriter writer(&device);
    writer.setResolution(resolution);
    writer.setPageLayout(sheet);
    writer.setTitle(title);
    return paintVerticalPages(pages, writer, progress);
}

void paintSvg(const VerticalPages& pages, int page, QIODevice& device,
              const std::shared_ptr<OutlinedSvgDevice::Outlines>& outlines) {
    OutlinedSvgDevice drawing(&device, pages.pageSize(), outlines);
    // Declared after the drawing, so it is destroyed first; that ends the painting and writes the
    // SVG to the device before this function returns.
    QPainter canvas(&drawing);
    pages.paintPage(canvas, page);
}

bool paintPng(const VerticalPages& pages, int page, int dpi, QIODevice& device) {
    const QSizeF size = pageImageSize(pages.pageSize(), dpi);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // An image too large to allocate is null.
    if (image.isNull()) return false;
    image.fill(Qt::transparent);
    // The resolution is stored in whole dots per metre: 300 to the inch becomes 11811. It tells
    // readers of the PNG how large the page is on paper.
    image.setDotsPerMeterX(int(std::lround(dpi / kMetresPerInch)));
    image.setDotsPerMeterY(int(std::lround(dpi / kMetresPerInch)));
    {
        // The painter lives in a block of its own so that it has let go of the image before the
        // image is saved.
        QPainter canvas(&image);
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.scale(dpi / PageFrame::kPixelsPerInch, dpi / PageFrame::kPixelsPerInch);
        pages.paintPage(canvas, page);
    }
    return image.save(&device, "PNG");
}

// Writes `files` files named after `output` (pagePath), painting the one of
// each number with `paint`, and puts them in place once all are complete.
// `perFile`, when given, is told before each file.
PageWriteResult writeFiles(const QString& output, int files, SafeFile::OtherTargets others, PageProgress* perFile,
                           const std::function<PaintOutcome(int file, QIODevice& device)>& paint) {
    // Finished pages hold no open file; they are put in place at the end.
    std::vector<std::unique_ptr<SafeFile>> finished;
    for (int file = 0; file < files; ++file) {
        const QString path = pagePath(output, file, files);
        PageWriteResult cancelled{false, path, QString(), true};
        // Asked before the file is opened, so stopping here creates nothing for this page.
        if (perFile && !perFile->goOn(file, files)) return cancelled;
        auto device = std::make_unique<SafeFile>(path, others);
        if (!device->open(QIODevice::WriteOnly)) return {false, path, device->errorString()};
        const PaintOutcome painted = paint(file, *device);
        // Returns before finish(), so a half-painted file never joins those to be committed.
        if (painted == PaintOutcome::cancelled) return cancelled;
        // Checked before the outcome of the painting, so that when the device itself failed, its
        // own reason is reported rather than the general one below.
        if (!device->finish()) return {false, path, device->errorString()};
        if (painted == PaintOutcome::failed) return {false, path, QStringLiteral("the page could not be drawn")};
        finished.push_back(std::move(device));
    }
    std::vector<SafeFile*> devices;
    for (const auto& device : finished) devices.push_back(device.get());
    // Reached only when every file has been painted and finished; until then a return from the
    // loop leaves all of them uncommitted.
    if (const SafeFile* failed = SafeFile::commitAll(devices)) return {false, failed->fileName(), failed->errorString()};
    return {};
}

}  // namespace

std::optional<PageFormat> pageFormatOf(const QString& path) {
    const QString suffix = suffixOf(path).toLower();
    if (suffix == u"png") return PageFormat::png;
    if (suffix == u"pdf") return PageFormat::pdf;
    if (suffix == u"svg") return PageFormat::svg;
    return std::nullopt;
}

QString pagePath(const QString& output, int page, int count) {
    if (count == 1) return output;
    const QString suffix = suffixOf(output);
    // The extra 1 takes off the dot: "out.png" has 7 characters, less 3 and 1 leaves "out". A name
    // without a suffix is kept whole, and its number goes at the end.
    const QString base = suffix.isEmpty() ? output : output.left(output.size() - suffix.size() - 1);
    return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(base).arg(page + 1)
                            : QStringLiteral("%1-%2.%3").arg(base).arg(page + 1).arg(suffix);
}

QSizeF pageImageSize(QSizeF pageSize, int dpi) {
    const QSizeF size = pageSize * (dpi / PageFrame::kPixelsPerInch);
    // At least one pixel each way, since an image with an empty side would be null. An A4 page of
    // about 793.7 by 1122.5 at 300 dpi becomes 2480 by 3508.
    return QSizeF(std::max(1.0, std::round(size.width())), std::max(1.0, std::round(size.height())));
}

PaintOutcome paintVerticalPages(const VerticalPages& pages, QPagedPaintDevice& device, PageProgress* progress) {
    QPainter canvas;
    if (!canvas.begin(&device)) return PaintOutcome::failed;
    // A device of 1200 dots to the inch gives 12.5 of its pixels for each pixel of the text.
    const double scale = device.logicalDpiX() / PageFrame::kPixelsPerInch;
    // A device that keeps margins of its own puts its origin inside them.
    const QPointF corner = -device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft();
    canvas.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < pages.count(); ++page) {
        if (progress && !progress->goOn(page, pages.count())) {
            canvas.end();
            return PaintOutcome::cancelled;
        }
        // The device starts with a sheet ready, so a new one is asked for only between pages;
        // asking after the last would add an empty sheet.
        if (page > 0 && !device.newPage()) return PaintOutcome::failed;
        // Saved and restored around each page, or the shift and scale of one page would add to
        // those of the next.
        canvas.save();
        // The corner is in the device's pixels, so the shift has to come before the scaling.
        canvas.translate(corner);
        canvas.scale(scale, scale);
        pages.paintPage(canvas, page);
        canvas.restore();
    }
    // Ending the painter completes the output, so its result decides the outcome too.
    return canvas.end() ? PaintOutcome::painted : PaintOutcome::failed;
}

PageWriteResult writeVerticalPages(const VerticalPages& pages, const QString& output, int dpi,
                                   SafeFile::OtherTargets others, PageProgress* progress) {
    const std::optional<PageFormat> format = pageFormatOf(output);
    if (!format) return {false, output, QStringLiteral("the name must end in .png, .pdf or .svg")};
    switch (*format) {
    case PageFormat::pdf:
        // At 96 dots to the inch the pages are painted at a scale of 1. No progress goes to
        // writeFiles(), which would otherwise report the single file as a page.
        return writeFiles(output, 1, others, nullptr, [&](int, QIODevice& device) {
            return paintPdf(pages, device, pages.sheetLayout(), int(PageFrame::kPixelsPerInch), QString(), progress);
        });
    case PageFormat::svg: {
        // The pages' drawings define their glyphs and words alike, each found once.
        const std::shared_ptr<OutlinedSvgDevice::Outlines> outlines = OutlinedSvgDevice::newOutlines();
        // The lambda is called before writeFiles() returns, so capturing the local outlines by
        // reference is sound.
        return writeFiles(output, pages.count(), others, progress, [&](int page, QIODevice& device) {
            paintSvg(pages, page, device, outlines);
            return PaintOutcome::painted;
        });
    }
    case PageFormat::png:
        return writeFiles(output, pages.count(), others, progress, [&](int page, QIODevice& device) {
            return paintPng(pages, page, dpi, device) ? PaintOutcome::painted : PaintOutcome::failed;
        });
    }
    return {};
}

PageWriteResult writeVerticalPdf(const VerticalPages& pages, const QString& output, const QPageLayout& sheet,
                                 int resolution, const QString& title, PageProgress* progress) {
    return writeFiles(output, 1, SafeFile::OtherTargets::refuse, nullptr, [&](int, QIODevice& device) {
        return paintPdf(pages, device, sheet, resolution, title, progress);
    });
}

}  // namespace sarnel
