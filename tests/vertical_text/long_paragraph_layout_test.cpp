// Long hard lines: laid out in blocks as they would be whole, and what the
// run cache keeps while one is edited again and again.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "paragraph_test_support.h"
#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/base/text_run_cache.h"
#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

namespace {

// A hard line of about `length` code units: Mongolian words, some upright
// ideographs, numbers and suffixes after a narrow no-break space, between spaces.
QString longHardLine(int length) {
    const QStringList words{QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u1837"),
                            QString::fromUtf16(u"\u182A\u1822\u1834\u1822\u182D"),
                            QString::fromUtf16(u"\u1830\u1820\u1822\u1828"),
                            QStringLiteral("\u6587\u5B57"),
                            QStringLiteral("2024"),
                            QString::fromUtf16(u"\u182A\u1822\u1834\u202F\u1830\u1820")};
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += words[(i * 7 + i / 5) % words.size()] + u' ';
        if (i % 10 == 0) text += QString::number(i) + u' ';  // no two blocks alike
    }
    return text;
}

constexpr double kHeight = 300;

std::unique_ptr<MongolParagraph> buildWith(const QString& text, const std::shared_ptr<TextRunCache>& cache) {
    MongolParagraphBuilder builder(testStyle(), MongolTextAlign::top, 1.0, std::nullopt, std::nullopt, cache);
    builder.addText(text);
    auto paragraph = builder.build();
    paragraph->layout({kHeight});
    return paragraph;
}

// The lines of `text`, one hard line in one style, cut and filled whole, as
// the paragraph sums them up: text offsets, thickness and length.
std::vector<MongolLineSummary> wholeLines(const QString& text, TextRunCache& cache) {
    const StylePiece piece{int(text.size()), cache.styles().intern(testStyle())};
    ShapeMeasurer measurer(cache);
    const HardLine whole(text, {&piece, 1}, measurer);
    std::vector<MongolLineSummary> lines;
    for (const FilledLine& line : whole.fill(kHeight).lines) {
        lines.push_back({whole.runStart(std::size_t(line.runStart)), whole.runs()[std::size_t(line.runEnd - 1)].end,
                         line.thickness, line.length});
    }
    return lines;
}

TEST(LongParagraphLayout, ALongHardLineLaidOutInBlocksBreaksIntoTheLinesOfTheWhole) {
    auto cache = std::make_shared<TextRunCache>();
    const QString text = longHardLine(12000);
    auto paragraph = buildWith(text, cache);
    expectSameLines(paragraph->lineSummaries(), wholeLines(text, *cache));
    EXPECT_GT(cache->hardLineCount(), 4u);  // it was laid out in blocks

    // Positions, words and lines agree with the text around a block's end.
    const int cut = int(blockEnd(text, 0, 1024));
    ASSERT_LT(cut, text.size());
    EXPECT_EQ(paragraph->getWordBoundary({cut}).start, cut);
    EXPECT_EQ(paragraph->getWordBoundary({cut - 1}).end, cut);
    const TextRange line = paragraph->getLineBoundary({cut});
    EXPECT_LE(line.start, cut);
    EXPECT_GT(line.end, cut);
    const QList<QRectF> boxes = paragraph->getBoxesForRange(cut - 3, cut + 3);
    EXPECT_FALSE(boxes.isEmpty());
}

TEST(LongParagraphLayout, StylesThatChangeAcrossBlocksDrawAsOneHardLine) {
    // A long hard line whose second half is red: the red piece starts at a
    // word inside a block.
    const QString text = longHardLine(6000);
    const int half = int(text.indexOf(u' ', 3000)) + 1;
    TextStyle red = testStyle();
    red.color = QColor(Qt::red);
    auto paragraph = buildParagraph({{text.left(half), testStyle()}, {text.mid(half), red}}, {});
    paragraph->layout({kHeight});
    auto plain = buildParagraph({{text, testStyle()}}, {});
    plain->layout({kHeight});
    const auto offsetsOf = [](const MongolParagraph& p) {
        std::vector<std::pair<int, int>> result;
        for (const MongolLineSummary& s : p.lineSummaries()) result.emplace_back(s.start, s.end);
        return result;
    };
    EXPECT_EQ(offsetsOf(*paragraph), offsetsOf(*plain));
    // Red is drawn where the red text stands and only there.
    QImage image(int(paragraph->width()) + 10, int(kHeight) + 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter canvas(&image);
        paragraph->draw(canvas, {5, 5});
    }
    const QRectF redStart = paragraph->getBoxesForRange(half, half + 1).value(0);
    int redLeft = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) redLeft = std::min(redLeft, x);
        }
    }
    EXPECT_LT(redLeft, image.width());
    EXPECT_GE(redLeft + 1, int(redStart.left()) + 5);
}

TEST(LongParagraphLayout, ALetterTypedInALongHardLineMakesOnlyItsBlockAnew) {
    auto cache = std::make_shared<TextRunCache>();
    QString text = longHardLine(200000);
    auto paragraph = buildWith(text, cache);
    const std::size_t measured = cache->measuredShapeCount();
    text.insert(100000, QChar(0x1820));
    const std::size_t hardLinesBefore = cache->hardLineCount();
    paragraph = buildWith(text, cache);
    EXPECT_LE(cache->hardLineCount(), hardLinesBefore + 2);
    EXPECT_LE(cache->measuredShapeCount(), measured + 2);
    expectSameLines(paragraph->lineSummaries(), wholeLines(text, *cache));
}

// The offset where line `n` (from 0) of `text` starts.
int lineStart(const QString& text, int n) {
    qsizetype offset = 0;
    for (int line = 0; line < n; ++line) offset = text.indexOf(u'\n', offset) + 1;
    return int(offset);
}

TEST(LongParagraphLayout, EditsOfALongTextInOneStyleLayItOutAsAFreshBuildDoes) {
    // Two hundred short hard lines with a long one in blocks among them, no
    // line feed at the end; each edit is made as the field makes it.
    QString text;
    for (int line = 0; line < 200; ++line) {
        text += longHardLine(line == 100 ? 6000 : 200 + line % 7 * 40);
        if (line < 199) text += u'\n';
    }
    struct Edit {
        const char* name;
        std::function<TextRange(const QString&)> range;
        QString replacement;
        bool byItself = false;  // the range replaced by its own text
    };
    const QString letter(QChar(0x1820));
    const Edit edits[] = {
        {"a letter in a short line", [](const QString& t) { return TextRange::collapsed(lineStart(t, 50) + 10); }, letter},
        {"a line feed splitting it", [](const QString& t) { return TextRange::collapsed(lineStart(t, 50) + 20); },
         QStringLiteral("\n")},
        {"that line feed removed", [](const QString& t) { return TextRange{lineStart(t, 51) - 1, lineStart(t, 51)}; },
         QString()},
        {"a letter in the long line", [](const QString& t) { return TextRange::collapsed(lineStart(t, 100) + 3000); }, letter},
        {"most of the long line removed",
         [](const QString& t) { return TextRange{lineStart(t, 100) + 100, lineStart(t, 100) + 5500}; }, QString()},
        {"a letter at the start", [](const QString&) { return TextRange::collapsed(0); }, letter},
        {"a letter at the end", [](const QString& t) { return TextRange::collapsed(int(t.size())); }, letter},
        {"a line feed at the end", [](const QString& t) { return TextRange::collapsed(int(t.size())); },
         QStringLiteral("\n")},
        {"a line after it", [](const QString& t) { return TextRange::collapsed(int(t.size())); }, longHardLine(300)},
        {"that line and its line feed removed",
         [](const QString& t) { return TextRange{int(t.lastIndexOf(u'\n')), int(t.size())}; }, QString()},
        {"whole lines removed", [](const QString& t) { return TextRange{lineStart(t, 10), lineStart(t, 20)}; },
         QString()},
        {"a letter replaced by itself", [](const QString& t) { return TextRange{lineStart(t, 30) + 5, lineStart(t, 30) + 6}; },
         QString(), true},
        {"a line feed at the start", [](const QString&) { return TextRange::collapsed(0); }, QStringLiteral("\n")},
    };
    // Laid out through a painter told each edit, as the field lays it out,
    // with a second painter on the same cache laying out other text between
    // (as the read mode does); some edits come two at a time.
    auto cache = std::make_shared<TextRunCache>();
    MongolTextPainter painter(TextSpan(text, testStyle()));
    painter.setRunCache(cache);
    painter.layout(0, kHeight);
    MongolTextPainter other(TextSpan(longHardLine(3000), testStyle()));
    other.setRunCache(cache);
    int count = 0;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const TextRange range = edit.range(text);
        const QString replacement = edit.byItself ? text.mid(range.start, range.end - range.start) : edit.replacement;
        const TextRope before = text;
        const TextEditingValue edited = TextEditingValue(before).replaced(range, replacement);
        const std::optional<TextEdit> record = edited.editFrom(before);
        text = edited.text.toString();
        if (record) painter.setEditedText(TextSpan(edited.text, testStyle()), record->sharedEnds(text.size()));
        if (++count % 3 == 0) continue;  // laid out with the next edit
        other.setText(TextSpan(longHardLine(2000 + count * 100), testStyle()));
        other.layout(0, kHeight);
        painter.layout(0, kHeight);
        ASSERT_EQ(painter.plainText(), text);
        auto fresh = std::make_shared<TextRunCache>();
        expectSameLines(painter.lineSummaries(), buildWith(text, fresh)->lineSummaries());
    }
}

TEST(LongParagraphLayout, TypingInALongParagraphKeepsOnlyTheVersionsParagraphsStillHold) {
    auto cache = std::make_shared<TextRunCache>();
    QString text = longHardLine(20000) + u'\n' + longHardLine(300);
    auto paragraph = buildWith(text, cache);
    const std::size_t shapesAtStart = cache->shapeCount();
    // Each letter typed in the middle makes a new version of the long hard
    // line and a new shape of the word it lengthens.
    for (int key = 0; key < 300; ++key) {
        text.insert(10000, QChar(0x1820));
        paragraph = buildWith(text, cache);
    }
    // A cache that built only the last text holds what that text needs.
    auto fresh = std::make_shared<TextRunCache>();
    buildWith(text, fresh);
    EXPECT_LE(cache->hardLineCount(), fresh->hardLineCount() + 24);
    EXPECT_LE(cache->shapeCount(), std::max(shapesAtStart, fresh->shapeCount()) + 24);
    // What the current paragraph uses is still there: building it again measures nothing.
    const std::size_t measured = cache->measuredShapeCount();
    auto again = buildWith(text, cache);
    EXPECT_EQ(cache->measuredShapeCount(), measured);
    EXPECT_EQ(again->lineSummaries().size(), paragraph->lineSummaries().size());
}

}  // namespace

// A letter under a great many combining marks, one grapheme cluster, is
// shaped in pieces of a bounded length, nearly all alike: measuring it costs
// a few short shapes, however many marks there are, and a key typed in it
// measures only the piece it changed. Laid out in blocks, it breaks as whole.
TEST(LongParagraphLayout, ALetterUnderCountlessMarksIsShapedInBoundedPieces) {
    for (const int marks : {1000, 100000}) {
        auto cache = std::make_shared<TextRunCache>();
        const QString text = QString::fromUtf16(u"\u182E") + QString(marks, QChar(0x0301)) + QStringLiteral(" a");
        auto paragraph = buildWith(text, cache);
        EXPECT_LE(cache->measuredShapeCount(), 4u) << marks;
        std::size_t longest = 0;
        for (const MongolLineSummary& line : paragraph->lineSummaries()) {
            ASSERT_GT(line.end, line.start) << marks;
        }
        ShapeMeasurer measurer(*cache);
        const StylePiece piece{int(text.size()), cache->styles().intern(testStyle())};
        const HardLine whole(text, {&piece, 1}, measurer);
        for (const HardLineRun& run : whole.runs()) longest = std::max<std::size_t>(longest, run.shape->text().size());
        EXPECT_LE(longest, std::size_t(kMaxClusterLength) + 1) << marks;
        expectSameLines(paragraph->lineSummaries(), wholeLines(text, *cache));

        const std::size_t measured = cache->measuredShapeCount();
        const QString edited = QString(text).insert(marks / 2, QChar(0x0300));
        buildWith(edited, cache);
        EXPECT_LE(cache->measuredShapeCount() - measured, 3u) << marks;
    }
}

}  // namespace sarnel
