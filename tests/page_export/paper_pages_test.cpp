/*
 * Writes texts as PDF, PNG and SVG pages and measures the finished files, mainly by comparing the
 * box around the ink with the margins. The fixture's paper makes a setup, and write lays the text
 * out, saves it in the temporary folder and returns the path it was given. An image export of
 * several pages puts a number in each file name, such as long-2.png, so those tests build the
 * names themselves, while a PDF or a single page keeps the given name. Layout lengths are pixels
 * at 96 dpi and PDF lengths are points, hence the factors 72 / 96.
 */
#include <QImage>

#include "common/page_checks.h"
#include "page_test_support.h"

namespace sarnel {

using namespace page_checks;

namespace {

class PaperPagesTest : public PagesFixture {};

}  // namespace

TEST_F(PaperPagesTest, EveryPdfPageHasThePaperChosen) {
    struct Case {
        const char* paper;
        QSizeF millimetres;
    };
    // The names also cover a lower-case one and a size given as width x height in millimetres.
    const Case cases[] = {
        {"A4", {210, 297}}, {"a5", {148, 210}}, {"B5", {176, 250}},
        {"A3", {297, 420}}, {"Letter", {215.9, 279.4}}, {"100x150", {100, 150}},
    };
    for (const Case& c : cases) {
        int count = 0;
        const QString pdf = write(book(60), paper(c.paper), QStringLiteral("book.pdf"), &count);
        const std::vector<QSizeF> sizes = pdfPageSizes(pdf);
        ASSERT_GE(count, 2) << c.paper;
        ASSERT_EQ(int(sizes.size()), count) << c.paper;
        // For A4, 210 x 297 mm is about 595.3 x 841.9 points; the tolerance of one point leaves
        // room for rounding.
        const QSizeF expected = paperPoints(c.millimetres.width(), c.millimetres.height());
        for (const QSizeF& size : sizes) {
            EXPECT_NEAR(size.width(), expected.width(), 1) << c.paper;
            EXPECT_NEAR(size.height(), expected.height(), 1) << c.paper;
        }
    }
}

// Drawn at 72 dpi, a pixel of the page is a point.
TEST_F(PaperPagesTest, TheLinesFillThePageInsideTheMarginsAndTheNumberStandsAtTheFoot) {
    struct Case {
        const char* paper;
        double margin;
    };
    for (const Case& c : {Case{"A4", 20}, Case{"A5", 10}, Case{"Letter", 35}}) {
        const PageSetup setup = paper(c.paper, c.margin);
        const QString pdf = write(book(120), setup, QStringLiteral("book.pdf"));
        const QSizeF sheet = setup.paper.size(QPageSize::Point);
        const double margin = c.margin * kPointsPerMillimetre;
        // 22 * 1.5 = 33 pixels at 96 dpi, which is 24.75 points.
        const double thickness = kLineThickness * 72 / 96;
        const double footerTop = sheet.height() - margin - PageFrame::kFooterHeight * 72 / 96;
        // Both pages have more text after them and so are full, which the check of the right edge
        // needs; a last page may end early.
        for (const int page : {1, 2}) {
            const QImage image = pdfPageImage(pdf, page, 72);
            ASSERT_FALSE(image.isNull());
            // The page is cut at the top of the footer, so that the page number can't widen the
            // box of the text, nor the text that of the number.
            const QRect text = inkBox(image, QRect(0, 0, image.width(), int(footerTop)));
            const QRect number = inkBox(image, QRect(0, int(footerTop), image.width(), image.height()));
            SCOPED_TRACE(std::string(c.paper) + " page " + std::to_string(page));
            // The first line stands at the left margin, the last one near the right margin.
            EXPECT_GE(text.left(), margin - 1);
            EXPECT_LE(text.left(), margin + thickness);
            EXPECT_LE(text.right(), sheet.width() - margin + 1);
            // A page holds whole lines, so a strip narrower than one line may stay empty, and the
            // ink doesn't fill its line either; two thicknesses allow for both.
            EXPECT_GE(text.right(), sheet.width() - margin - 2 * thickness);
            // The lines run down from the top margin.
            EXPECT_GE(text.top(), margin - 1);
            EXPECT_LE(text.top(), margin + 8);
            // The page number: a small mark centred above the bottom margin.
            ASSERT_FALSE(number.isEmpty());
            EXPECT_NEAR(number.center().x(), sheet.width() / 2, 8);
            EXPECT_LT(number.width(), 20);
            EXPECT_LE(number.bottom(), sheet.height() - margin + 1);
        }
    }
}

TEST_F(PaperPagesTest, PngPagesHaveThePapersSizeAtTheChosenResolution) {
    struct Case {
        const char* paper;
        int dpi;
        QSize pixels;
    };
    // The pixels are rounded: 210 mm at 300 dpi is 210 / 25.4 * 300 = 2480.3, so 2480.
    for (const Case& c : {Case{"A4", 300, {2480, 3508}}, Case{"A5", 150, {874, 1240}}, Case{"Letter", 72, {612, 792}}}) {
        const QString png = write(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ"), paper(c.paper, 20, c.dpi), QStringLiteral("page.png"));
        const QImage image(png);
        EXPECT_EQ(image.size(), c.pixels) << c.paper;
        // PNG stores the resolution as whole dots per metre, so converting it back to dpi is not
        // exact.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, c.dpi, 0.5) << c.paper;
        EXPECT_FALSE(inkBox(image).isEmpty()) << c.paper;
    }
}

// A word longer than a whole line, and a font thicker than the page is wide,
// are drawn smaller rather than cut off at the paper's edge; the long word
// has a page of its own, so that the lines around it keep their size.
TEST_F(PaperPagesTest, WhatIsTooLargeForThePaperIsDrawnSmallerInsideTheMargins) {
    const PageFrame frame = PageFrame::onPaper(paper("A5").layout());
    const QString words = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ");
    const QString text = words + QLatin1Char('\n') + QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ").repeated(120) + QLatin1Char('\n') + words;
    MongolTextPainter painter(TextSpan(text, editorTextStyle(QStringLiteral("OyunHaraTig"), kFontSize,
                                                             kLineHeight, Brightness::light)));
    painter.layout(0, frame.lineLength());
    const VerticalPages pages(painter, frame, Qt::white);
    EXPECT_TRUE(pages.fitWasNeeded());
    // The file names long-1.png to long-3.png below rest on this count, with the long word on page
    // 2.
    ASSERT_EQ(pages.count(), 3);
    write(text, frame, QStringLiteral("long.png"));

    // The line is 900 * 1.5 = 1350 pixels thick, while A5 is only about 559 pixels wide at 96 dpi.
    MongolTextPainter thick(TextSpan(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ"),
                                     editorTextStyle(QStringLiteral("OyunHaraTig"), 900, kLineHeight, Brightness::light)));
    thick.layout(0, frame.lineLength());
    const QString huge = m_dir.filePath(QStringLiteral("huge.png"));
    ASSERT_TRUE(writeVerticalPages(VerticalPages(thick, frame, Qt::white), huge, 96).ok);

    // The 20 mm, about 75.6 pixels, are written out here, while the frame took kDefaultMarginMm;
    // if that constant changes, this number must follow.
    const double margin = 20 * 96 / 25.4;
    for (const QString& png : {m_dir.filePath(QStringLiteral("long-2.png")), huge}) {
        const QImage image(png);
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isEmpty()) << png.toStdString();
        EXPECT_GE(ink.left(), margin - 1) << png.toStdString();
        EXPECT_GE(ink.top(), margin - 1) << png.toStdString();
        EXPECT_LE(ink.right(), image.width() - margin + 1) << png.toStdString();
        EXPECT_LE(ink.bottom(), image.height() - margin + 1) << png.toStdString();
    }
    for (const char* name : {"long-1.png", "long-3.png"}) {
        // A5 is about 559 x 794 pixels, so the box covers the full width but stops above the page
        // number. Ink wider than half the font size, 11 pixels, shows that these lines weren't
        // shrunk along with the long word.
        const QRect ink = inkBox(QImage(m_dir.filePath(QString::fromLatin1(name))), QRect(0, 0, 1000, 600));
        EXPECT_GT(ink.width(), kFontSize / 2) << name;
    }
}

// Each page shows its own lines only: the lines before and after it touch its
// text area, and an SVG drawing has no clipping to hide them.
TEST_F(PaperPagesTest, NoPageShowsTheLinesOfItsNeighbours) {
    const PageSetup setup = paper("A5", 25);
    int count = 0;
    const QString svg = write(book(40), setup, QStringLiteral("page.svg"), &count);
    // With three pages or more, page 2 has a neighbour on both sides.
    ASSERT_GE(count, 3);
    const QString png = write(book(40), setup, QStringLiteral("page.png"));
    const double margin = 25 * 96 / 25.4;
    for (const QString& name : {QStringLiteral("page-2.svg"), QStringLiteral("page-2.png")}) {
        const QString path = m_dir.filePath(name);
        const QImage image = name.endsWith(QLatin1String(".svg")) ? svgImageByRsvg(path) : QImage(path);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        const QRect ink = inkBox(image);
        // Lines stand side by side, so a neighbour's line would show as ink in the left or right
        // margin; top and bottom need no check.
        EXPECT_GE(ink.left(), margin - 1) << name.toStdString();
        EXPECT_LE(ink.right(), image.width() - margin + 1) << name.toStdString();
    }
}

}  // namespace sarnel
