#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/core/editor_text_style.h"
#include "page_export/page_frame.h"
#include "page_export/page_setup.h"
#include "page_export/vertical_page_writer.h"
#include "page_export/vertical_pages.h"
#include "vertical_text/base/mongol_text_painter.h"

namespace sarnel {

// Lays texts out as the editor's export does and writes their pages into a
// temporary folder.
class PagesFixture : public ::testing::Test {
protected:
    static constexpr double kFontSize = 22;
    static constexpr double kLineHeight = 1.5;
    static constexpr double kLineThickness = kFontSize * kLineHeight;

    // "mongol bichig-un usug" thirty times a line, `lines` lines.
    static QString book(int lines) {
        const QString words = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠦᠨ ᠦᠰᠦᠭ ").repeated(30);
        return (words + QLatin1Char('\n')).repeated(lines);
    }

    // Lays `text` out in `family` for `frame` and writes its pages on white to
    // `name` at `dpi`; returns the path, or the page count through `pageCount`.
    QString write(const QString& text, const PageFrame& frame, const QString& name, int dpi = 96,
                  const QString& family = QStringLiteral("OyunHaraTig"), int* pageCount = nullptr) {
        MongolTextPainter painter(TextSpan(text, editorTextStyle(family, kFontSize, kLineHeight, Brightness::light)));
        painter.layout(0, frame.lineLength());
        const VerticalPages pages(painter, frame, Qt::white);
        if (pageCount) *pageCount = pages.count();
        const QString path = m_dir.filePath(name);
        const PageWriteResult written = writeVerticalPages(pages, path, dpi);
        EXPECT_TRUE(written.ok) << written.path.toStdString() << ": " << written.reason.toStdString();
        return path;
    }

    QString write(const QString& text, const PageSetup& setup, const QString& name, int* pageCount = nullptr) {
        return write(text, PageFrame::onPaper(setup.layout()), name, setup.dpi, QStringLiteral("OyunHaraTig"),
                     pageCount);
    }

    static PageSetup paper(const char* name, double marginMm = PageSetup::kDefaultMarginMm, int dpi = 96) {
        PageSetup setup;
        setup.paper = paperSizeNamed(QString::fromLatin1(name)).value();
        setup.marginMm = marginMm;
        setup.dpi = dpi;
        return setup;
    }

    QTemporaryDir m_dir;
};

}  // namespace sarnel
