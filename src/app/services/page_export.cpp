#include "app/services/page_export.h"

#include <QCoreApplication>

#include "page_export/vertical_pages.h"
#include "vertical_text/base/mongol_text_painter.h"

PageWriteResult PageExport::write(const QString& text, const TextStyle& style, QColor background,
                                  const QString& path) {
    MongolTextPainter painter(TextSpan(text, style));
    painter.layout(0, kLineLength);
    const VerticalPages pages(painter, kLineLength, kMaxTextWidth, background);
    if (pageFormatOf(path) == PageFormat::png && !VerticalPages::fitsInImage(pages.pageSize())) {
        return {false, path, QCoreApplication::translate("PageExport", "页面过大，无法生成 PNG 图片")};
    }
    return writeVerticalPages(pages, path);
}
