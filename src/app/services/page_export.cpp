#include "app/services/page_export.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>

#include "page_export/vertical_pages.h"
#include "vertical_text/base/mongol_text_painter.h"

QString PageExport::noRoomReason() {
    return QCoreApplication::translate("PageExport", "页边距太宽，纸上没有写字的地方");
}

QString PageExport::printerFailedReason() {
    return QCoreApplication::translate("PageExport", "无法在所选的打印机上绘制页面");
}

PageWriteResult PageExport::write(const QString& text, const TextStyle& style, QColor background,
                                  const QString& path, const PageSetup& setup) {
    const PageFrame frame = PageFrame::onPaper(setup.layout());
    if (!frame.hasRoomForText()) return {false, path, noRoomReason()};
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, frame.lineLength());
    const VerticalPages pages(painter, frame, background);
    if (pageFormatOf(path) == PageFormat::png &&
        !VerticalPages::fitsInImage(pageImageSize(pages.pageSize(), setup.dpi))) {
        return {false, path, QCoreApplication::translate("PageExport", "页面过大，无法生成 PNG 图片")};
    }
    return writeVerticalPages(pages, path, setup.dpi);
}

std::optional<QString> PageExport::print(const QString& text, const TextStyle& style, QPagedPaintDevice& device) {
    const PageFrame frame = PageFrame::onPaper(device.pageLayout());
    if (!frame.hasRoomForText()) return noRoomReason();
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, frame.lineLength());
    if (!paintVerticalPages(VerticalPages(painter, frame, QColor()), device)) return printerFailedReason();
    return std::nullopt;
}
