#include <QBuffer>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>

#include "common/page_checks.h"
#include "page_export/outlined_svg_device.h"
#include "page_test_support.h"
#include "text_io/menksoft_conversion.h"

namespace sarnel {

using namespace page_checks;

namespace {

// "Mongol bichig" and "khagan-a" with its vowel separator, Chinese and
// digits: once in Unicode and once in the Menksoft code, which only the
// application's own MenksoftHara font draws.
QString mixedText() {
    const QString unicode = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ ᠬᠠᠭᠠᠨ\u180Eᠠ 中文 2024");
    return unicode + QLatin1Char('\n') + toMenksoft(unicode) + QLatin1Char('\n');
}

// How far two drawings of one page differ where there is ink, allowing for
// the way renderers smooth edges: both in grey and averaged over cells of 4 x
// 4 pixels, the share of cells with ink in either whose greys differ by more
// than a fifth of the range.
double inkedDifference(const QImage& a, const QImage& b) {
    const QSize size = a.size().boundedTo(b.size());
    const auto cells = [&](const QImage& image) {
        return image.copy(QRect(QPoint(0, 0), size))
            .convertToFormat(QImage::Format_Grayscale8)
            .scaled(size / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage first = cells(a);
    const QImage second = cells(b);
    int inked = 0;
    int different = 0;
    for (int y = 0; y < first.height(); ++y) {
        const uchar* one = first.constScanLine(y);
        const uchar* two = second.constScanLine(y);
        for (int x = 0; x < first.width(); ++x) {
            if (std::min(one[x], two[x]) > 200) continue;
            ++inked;
            if (std::abs(int(one[x]) - int(two[x])) > 51) ++different;
        }
    }
    return inked == 0 ? 1.0 : double(different) / inked;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ids a drawing defines and those it refers to.
QSet<QString> matches(const QByteArray& svg, const char* pattern) {
    QSet<QString> found;
    for (auto match = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(QString::fromUtf8(svg));
         match.hasNext();) {
        found.insert(match.next().captured(1));
    }
    return found;
}
QSet<QString> definedIds(const QByteArray& svg) { return matches(svg, " id=\"([^\"]+)\""); }
QSet<QString> usedIds(const QByteArray& svg) { return matches(svg, "href=\"#([^\"]+)\""); }

class OutlinedSvgTest : public PagesFixture {
protected:
    // The text on A5 paper in MenksoftHara, as an SVG drawing and as a PNG
    // image at 96 dpi, whose pixels are the drawing's.
    void SetUp() override {
        const PageFrame frame = PageFrame::onPaper(paper("A5").layout());
        m_svg = write(mixedText(), frame, QStringLiteral("page.svg"), 96, QStringLiteral("MenksoftHara"));
        m_png = QImage(write(mixedText(), frame, QStringLiteral("page.png"), 96, QStringLiteral("MenksoftHara")));
        ASSERT_FALSE(m_png.isNull());
    }

    QString m_svg;
    QImage m_png;
};

}  // namespace

TEST_F(OutlinedSvgTest, TheDrawingHoldsOutlinesAndNamesNoFont) {
    QFile file(m_svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<path"));
    EXPECT_FALSE(svg.contains("<text"));
    for (const char* family : {"MenksoftHara", "OyunHaraTig", "Noto", "Roboto"}) {
        EXPECT_FALSE(svg.contains(family)) << family;
    }
}

// A word that comes again on a page is written once and used again.
TEST_F(OutlinedSvgTest, AWordDrawnAgainIsWrittenOnce) {
    const QString word = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ");
    const PageFrame frame = PageFrame::onPaper(paper("A5").layout());
    QFile once(write(word, frame, QStringLiteral("once.svg")));
    QFile often(write(word.repeated(40), frame, QStringLiteral("often.svg")));
    ASSERT_TRUE(once.open(QIODevice::ReadOnly) && often.open(QIODevice::ReadOnly));
    const QByteArray single = once.readAll();
    const QByteArray repeated = often.readAll();
    EXPECT_EQ(repeated.count("<path id="), single.count("<path id="));
    EXPECT_EQ(repeated.count("<use "), single.count("<use ") + 39);
}

// Words that share letters share the outlines of their glyphs.
TEST_F(OutlinedSvgTest, DifferentWordsShareTheOutlinesOfTheirGlyphs) {
    const PageFrame frame = PageFrame::onPaper(paper("A5").layout());
    const auto outlines = [&](const QString& text, const char* name) {
        return readAll(write(text, frame, QString::fromLatin1(name))).count("<path id=");
    };
    // "mongol", "mongolia" and "mongols": the same first letters.
    const QString first = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ");
    const QString second = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯᠢᠶ ᠠ");
    const QString third = QStringLiteral(u"ᠮᠣᠩᠭᠣᠯᠴᠤᠳ");
    const qsizetype apart = outlines(first, "1.svg") + outlines(second, "2.svg") + outlines(third, "3.svg");
    EXPECT_LT(outlines(first + u' ' + second + u' ' + third, "all.svg"), apart);
}

// Every page defines what it uses, although its words and glyphs were found
// on the pages before it.
TEST_F(OutlinedSvgTest, EachPageOfADocumentDefinesWhatItUses) {
    int count = 0;
    write(book(60), PageFrame::onPaper(paper("A5").layout()), QStringLiteral("book.svg"), 96,
          QStringLiteral("OyunHaraTig"), &count);
    ASSERT_GE(count, 3);
    for (int page = 1; page <= count; ++page) {
        const QByteArray svg = readAll(m_dir.filePath(QStringLiteral("book-%1.svg").arg(page)));
        const QSet<QString> used = usedIds(svg);
        EXPECT_FALSE(used.isEmpty()) << page;
        EXPECT_TRUE(definedIds(svg).contains(used)) << page;
    }
}

// Text drawn as glyphs alone, without the characters they stand for, has no
// words to share: it is written as the outlines Qt draws, where it is drawn.
TEST_F(OutlinedSvgTest, GlyphsDrawnWithoutTheirTextLookAsTheyDoOnAnImage) {
    QTextLayout layout(QStringLiteral(u"ᠮᠣᠩᠭᠣᠯ ᠪᠢᠴᠢᠭ"), editorTextStyle(QStringLiteral("OyunHaraTig"), kFontSize,
                                                                         kLineHeight, Brightness::light).toFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QSize size(160, 320);
    const auto paint = [&](QPainter& painter) {
        // The glyphs as words, then again on their own, both turned as vertical lines are.
        painter.translate(60, 20);
        painter.rotate(90);
        layout.draw(&painter, QPointF(0, 0));
        painter.translate(0, -50);
        for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun(QPointF(0, 0), run);
    };
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    const QString path = m_dir.filePath(QStringLiteral("glyphs.svg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        OutlinedSvgDevice drawing(&file, size);
        QPainter painter(&drawing);
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        paint(painter);
    }
    const QImage drawn = svgImageByRsvg(path);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GT(inkBox(image).height(), 100);
    EXPECT_LT(inkedDifference(image, drawn), 0.05);
}

TEST_F(OutlinedSvgTest, ABrowserAndAnSvgLibraryDrawThePageAsThePngShowsIt) {
    struct Case {
        const char* program;
        QImage drawn;
    };
    const Case cases[] = {
        {"chromium", svgImageByChromium(m_svg, m_png.size())},
        {"rsvg-convert", svgImageByRsvg(m_svg)},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.drawn.isNull()) << c.program;
        EXPECT_LE(std::abs(c.drawn.width() - m_png.width()), 1) << c.program;
        EXPECT_LE(std::abs(c.drawn.height() - m_png.height()), 1) << c.program;
        EXPECT_LT(inkedDifference(m_png, c.drawn), 0.05) << c.program;
    }
}

}  // namespace sarnel
