/*
 * Checks the layout of vertical text, from splitting it into runs and filling lines to lookups by
 * offset or point, line metrics and drawing. A builder turns styled text into a paragraph,
 * layout() then breaks it into lines for a given height, and the queries answer from that result.
 * Lines run down the page, so the height limits a line's length while the thicknesses of the lines
 * add up to the width. Expected lengths largely come from advanceOf(). The later tests pass one
 * TextRunCache to several paragraphs and count what is measured again.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <tuple>

#include "paragraph_test_support.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

namespace {

// With this height no line is ever full, so only line feeds end lines.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// The expected form of a laid out line. The range is half open and includes the line feed that
// ends the line. The empty line after a final line feed has no text and carries -1 for both ends.
struct Line {
    int start;
    int end;
    double thickness;
    double length;
};

std::vector<Line> linesOf(const MongolParagraph& paragraph) {
    std::vector<Line> lines;
    for (const MongolLineSummary& s : paragraph.lineSummaries()) lines.push_back({s.start, s.end, s.thickness, s.length});
    return lines;
}

// The sizes are asserted first because the loop indexes both lists. A failed assertion leaves only
// this helper, and the calling test goes on. Lengths get a small tolerance, since sums of advances
// can differ in their last digits.
void expectLines(const MongolParagraph& paragraph, const std::vector<Line>& expected) {
    const std::vector<Line> actual = linesOf(paragraph);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].start, expected[i].start) << "line " << i;
        EXPECT_EQ(actual[i].end, expected[i].end) << "line " << i;
        EXPECT_DOUBLE_EQ(actual[i].thickness, expected[i].thickness) << "line " << i;
        EXPECT_NEAR(actual[i].length, expected[i].length, 1e-9) << "line " << i;
    }
}

// Mongolian words: "mongol", "bichig", "sain".
const QString kMongol = QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u1837");
const QString kBichig = QString::fromUtf16(u"\u182A\u1822\u1834\u1822\u182D");
const QString kSain = QString::fromUtf16(u"\u1830\u1820\u1822\u1828");

}  // namespace

// An empty text has no lines at all, not one empty line. The queries must still answer: points in,
// beside and below the paragraph give offset 0.
TEST(MongolParagraph, EmptyParagraphHasNoLines) {
    auto paragraph = layOut("", 100);
    EXPECT_TRUE(paragraph->lineSummaries().empty());
    EXPECT_EQ(paragraph->width(), 0);
    EXPECT_EQ(paragraph->minIntrinsicHeight(), 0);
    EXPECT_EQ(paragraph->maxIntrinsicHeight(), 0);
    EXPECT_TRUE(paragraph->getBoxesForRange(0, 1).isEmpty());
    for (QPointF point : {QPointF(0, 0), QPointF(50, 50), QPointF(-5, 300)}) {
        EXPECT_EQ(paragraph->getPositionForOffset(point), (TextPosition{0, TextAffinity::downstream}));
    }
    EXPECT_TRUE(paragraph->computeLineMetrics().empty());
    EXPECT_EQ(paragraph->getLineBoundary({0}), TextRange::empty());
}

// A run ends where the text allows a break, not where the style changes, so the word boundary seen
// from either half of "abcd" is the whole word.
TEST(MongolParagraph, RunsJoinAcrossStyleChangesInsideWords) {
    TextStyle bold = testStyle();
    bold.fontWeight = 700;
    // "ab" + "cd" under two styles is one run; "ab" + " cd" breaks before the space.
    auto joined = buildParagraph({{"ab"}, {"cd", bold}});
    joined->layout({kUnbounded});
    EXPECT_EQ(joined->getWordBoundary({1}), (TextRange{0, 4}));
    EXPECT_EQ(joined->getWordBoundary({3}), (TextRange{0, 4}));

    auto split = buildParagraph({{"ab"}, {" cd", bold}});
    split->layout({kUnbounded});
    EXPECT_EQ(split->getWordBoundary({0}), (TextRange{0, 2}));
    // The space is its own word range, 2 to 3, and the styled letters after it follow as 3 to 5.
    EXPECT_EQ(split->getWordBoundary({2}), (TextRange{2, 3}));
    EXPECT_EQ(split->getWordBoundary({4}), (TextRange{3, 5}));
    // Both pieces' widths add up along one unbroken line.
    const double expected = advanceOf("ab") + advanceOf(" cd", bold);
    expectLines(*split, {{0, 5, kTestThickness, expected}});
}

TEST(MongolParagraph, LineFeedRunsCountTheLineFeedButDoNotDrawIt) {
    auto paragraph = layOut("abc\n", kUnbounded);
    // The run covers four code units, its layout only "abc"; an empty line follows.
    expectLines(*paragraph, {{0, 4, kTestThickness, advanceOf("abc")}, {-1, -1, kTestThickness, 0}});
    // The empty line takes a full thickness although it has no length, so one line of text and a
    // final line feed are two lines wide.
    EXPECT_DOUBLE_EQ(paragraph->width(), 2 * kTestThickness);

    auto onlyLineFeed = layOut("\n", 100);
    expectLines(*onlyLineFeed, {{0, 1, kTestThickness, 0}, {-1, -1, kTestThickness, 0}});
    EXPECT_DOUBLE_EQ(onlyLineFeed->width(), 2 * kTestThickness);
}

// Runs keep their trailing space, so each word is measured together with it. The words have 6, 5
// and 4 letters, which puts the runs at 0 to 7, 7 to 13 and 13 to 17.
TEST(MongolParagraph, FillsLinesGreedilyAndNeverSplitsARun) {
    const QString w1 = kMongol + " ";
    const QString w2 = kBichig + " ";
    const QString text = w1 + w2 + kSain;
    const double a = advanceOf(w1), b = advanceOf(w2), c = advanceOf(kSain);
    const int s2 = int(w1.size()), s3 = s2 + int(w2.size()), end = int(text.size());

    // Exactly the first two runs fit: a line may be filled to the last pixel.
    auto exact = layOut(text, a + b);
    expectLines(*exact, {{0, s3, kTestThickness, a + b}, {s3, end, kTestThickness, c}});
    EXPECT_DOUBLE_EQ(exact->width(), 2 * kTestThickness);

    // Shorter than every run: one run per line, overflowing.
    auto narrow = layOut(text, 1);
    // A run longer than the height gets a line to itself and sticks out, and the smallest height
    // without overflow is therefore that of the longest run.
    expectLines(*narrow, {{0, s2, kTestThickness, a}, {s2, s3, kTestThickness, b}, {s3, end, kTestThickness, c}});
    EXPECT_DOUBLE_EQ(narrow->minIntrinsicHeight(), std::max({a, b, c}));

    // Soft-ended lines count with the run that did not fit.
    EXPECT_NEAR(exact->maxIntrinsicHeight(), a + b + c, 1e-9);
    auto unbounded = layOut(text, kUnbounded);
    EXPECT_NEAR(unbounded->maxIntrinsicHeight(), a + b + c, 1e-9);
    EXPECT_EQ(unbounded->lineSummaries().size(), 1u);
}

namespace {

// The lines of `text` laid out `height` long, as text ranges.
std::vector<std::pair<int, int>> lineRanges(const QString& text, double height) {
    // The fallback font lets the Chinese passages be laid out along with the Mongolian ones.
    TextStyle style = testStyle();
    style.fontFamilyFallback = {QStringLiteral("Noto Sans CJK SC")};
    auto paragraph = buildParagraph({{text, style}});
    paragraph->layout({height});
    std::vector<std::pair<int, int>> lines;
    for (const MongolLineSummary& line : paragraph->lineSummaries()) lines.emplace_back(line.start, line.end);
    return lines;
}

}  // namespace

// No line starts with closing punctuation or the spaces before it, nor ends
// with opening punctuation: the mark goes with its word, past the line's end
// when the word alone fills a line.
TEST(MongolParagraph, NoLineStartsWithClosingPunctuation) {
    // Marks in the first string may not begin a line, and those in the second may not end one.
    const QString closing = QStringLiteral(u"\uFF0C\u3002\u3001\uFF1F\uFF01\uFF09\u300B\u1802\u1803\u1804\uFE16\uFE15");
    const QString opening = QStringLiteral(u"\uFF08\u300A");
    const QString chineseSentence =
        QStringLiteral(u"\u4ECA\u5929\u5929\u6C14\u5F88\u597D\uFF0C\u6211\u4EEC\u53BB\u516C\u56ED\u3002"
                       u"\u4F60\u8BFB\u8FC7\u300A\u7EA2\u697C\u68A6\u300B\u5417\uFF1F\u771F\u597D\uFF01"
                       u"\uFF08\u6CE8\uFF09\u4E66\u3001\u7B14\u3002");
    const QString mongolianSentence =
        QStringLiteral(u"\u182C\u1823\u1832\u1820 \u1802 \u1828\u1823\u182E \u1803 "
                       u"\u182E\u1823\u1829\u182D\u1823\u182F \u1804 \u182A\u1822\u1834\u1822\u182D \uFE16 "
                       u"\u1830\u1820\u1822\u1828  \uFE15 \u182C\u1823\u1832\u1820\u1802 ");
    struct Passage {
        const char* name;
        QString text;
    };
    QString longChinese;  // one hard line long enough to be laid out in blocks
    while (longChinese.size() < 5000) longChinese += chineseSentence;
    const std::vector<Passage> passages = {
        {"Chinese", chineseSentence.repeated(8)},
        {"Mongolian", mongolianSentence.repeated(8)},
        {"Chinese in blocks", longChinese},
    };
    for (const Passage& passage : passages) {
        const QString& text = passage.text;
        // Heights from 25 to 697 in steps of 7 move the line ends through the passage, so marks
        // meet a line's end in many different places.
        for (double height = 25; height <= 700; height += 7) {
            const auto lines = lineRanges(text, height);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const auto [start, end] = lines[k];
                // Every line must hold some text, as the passages have no line feeds. The
                // character lookups below rely on this.
                ASSERT_LT(start, end) << passage.name << " at " << height;
                // Leading spaces are skipped, because a mark that comes after spaces at the start
                // of a line is as wrong as one at its very start.
                int first = start;
                while (first < end && text[first] == u' ') ++first;
                // The first line is left out because it begins where the text begins, not at a
                // chosen break. A line of spaces alone has no first character to judge, hence the
                // comparison with the end.
                if (k > 0) {
                    EXPECT_FALSE(first < end && closing.contains(text[first]))
                        << passage.name << " at " << height << ": line " << k << " starts with "
                        << text.mid(start, 3).toStdString();
                }
                int last = end;
                while (last > start && text[last - 1] == u' ') --last;
                // The last line ends with the text, so no break was chosen there either.
                if (k + 1 < lines.size()) {
                    EXPECT_FALSE(last > start && opening.contains(text[last - 1]))
                        << passage.name << " at " << height << ": line " << k << " ends with "
                        << text.mid(last - 3, 3).toStdString();
                }
            }
        }
    }
}

// Each line feed belongs to the line it ends: 0 to 3, then the feed alone at 3 to 4, then 4 to 6.
// The largest useful height is that of the longest hard line, not the sum of them.
TEST(MongolParagraph, LineFeedsForceLineEnds) {
    const QString text = "ab\n\ncd";
    auto paragraph = layOut(text, kUnbounded);
    expectLines(*paragraph, {{0, 3, kTestThickness, advanceOf("ab")},
                             {3, 4, kTestThickness, 0},
                             {4, 6, kTestThickness, advanceOf("cd")}});
    EXPECT_DOUBLE_EQ(paragraph->maxIntrinsicHeight(), std::max(advanceOf("ab"), advanceOf("cd")));
}

// The limit counts as exceeded only when a further line was refused. "a\nb" has exactly two lines
// and passes with a limit of 2, while a final line feed adds a third, empty line and exceeds it.
TEST(MongolParagraph, MaxLinesKeepsTheFirstLinesAndTellsWhetherALineWasRefused) {
    struct Case {
        QString text;
        int maxLines;
        std::size_t lines;
        bool exceeded;
    };
    const std::vector<Case> cases = {
        {"a\nb\nc\nd\ne", 2, 2, true},
        {"a\nb", 2, 2, false},
        {"a\nb\n", 2, 2, true},  // the refused empty last line counts
        {"a\nb\n", 3, 3, false},
        {"a b c d e", 2, 2, true},
    };
    for (const Case& c : cases) {
        // Text without line feeds is laid out 1 long, which puts each run on its own line. "a b c
        // d e" then has five lines, of which two are kept.
        auto paragraph = layOut(c.text, c.text.contains('\n') ? kUnbounded : 1.0, {.maxLines = c.maxLines});
        EXPECT_EQ(paragraph->lineSummaries().size(), c.lines) << c.text.toStdString();
        EXPECT_EQ(paragraph->didExceedMaxLines(), c.exceeded) << c.text.toStdString();
    }
}

// The text has "ab " at 0 to 3, "cd" at 3 to 5, the line feed at 5 and "ef" at 6 to 8. A range
// gives one box for each line it touches.
TEST(MongolParagraph, BoxesCoverWholeAndPartialLines) {
    const QString w1 = "ab ";
    const QString text = w1 + "cd\nef";
    const double a = advanceOf(w1), cd = advanceOf("cd");
    for (MongolTextAlign align : {MongolTextAlign::top, MongolTextAlign::center}) {
        // Alignment moves drawing only; boxes answer as for the top.
        auto paragraph = layOut(text, 400, {.align = align});
        // The range takes in the line feed at 5, which adds no length to the box.
        const QList<QRectF> whole = paragraph->getBoxesForRange(0, 6);
        ASSERT_EQ(whole.size(), 1);
        EXPECT_EQ(whole[0], QRectF(QPointF(0, 0), QPointF(kTestThickness, a + cd)));

        const QList<QRectF> middle = paragraph->getBoxesForRange(3, 8);
        ASSERT_EQ(middle.size(), 2);
        EXPECT_EQ(middle[0], QRectF(QPointF(0, a), QPointF(kTestThickness, a + cd)));
        EXPECT_EQ(middle[1], QRectF(QPointF(kTestThickness, 0), QPointF(2 * kTestThickness, advanceOf("ef"))));

        // A range inside a run starts part of the way down it. The tolerance is wider here because
        // a place within a shaped run need not match the letters measured alone.
        const QList<QRectF> inside = paragraph->getBoxesForRange(1, 2);
        ASSERT_EQ(inside.size(), 1);
        EXPECT_NEAR(inside[0].top(), advanceOf("a"), 0.5);
        EXPECT_NEAR(inside[0].height(), advanceOf("b"), 0.5);

        // A range that starts before the text, or lies wholly beyond its eight code units, gives
        // no boxes and no error.
        EXPECT_TRUE(paragraph->getBoxesForRange(-1, 2).isEmpty());
        EXPECT_TRUE(paragraph->getBoxesForRange(9, 10).isEmpty());
    }
}

// Offset 3 is the end of the text, so the range 3 to 4 holds no character. It still gets a box on
// the second line, with the line's full thickness but no height.
TEST(MongolParagraph, FinalLineFeedGivesAZeroLengthBoxAtTheTopOfTheEmptyLine) {
    auto paragraph = layOut("ab\n", 400);
    const QList<QRectF> boxes = paragraph->getBoxesForRange(3, 4);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].topLeft(), QPointF(kTestThickness, 0));
    EXPECT_EQ(boxes[0].height(), 0);
    EXPECT_EQ(boxes[0].width(), kTestThickness);
    EXPECT_EQ(paragraph->getLineBoundary({3}), (TextRange{3, 3}));
}

// The horizontal coordinate picks the line and the vertical one the place in it. Points outside go
// to the nearest line or line end: x = 500 falls to the last line and y = -10 to the start of the
// first.
TEST(MongolParagraph, PositionForAPointFindsLineThenRun) {
    const QString text = "ab cd\nef";
    const double ab = advanceOf("ab "), cd = advanceOf("cd");
    for (MongolTextAlign align : {MongolTextAlign::top, MongolTextAlign::center}) {
        auto paragraph = layOut(text, 400, {.align = align});
        struct Case {
            QPointF point;
            TextPosition expected;
        };
        // The affinity tells on which side the position holds. Past the end of the last line the
        // answer is 8 upstream, tied to the text before it, while past the first line it is 5, so
        // that the position stays in front of the line feed.
        const std::vector<Case> cases = {
            {{5, -10}, {0, TextAffinity::downstream}},
            {{5, ab + 1}, {3, TextAffinity::downstream}},
            {{5, ab + cd + 50}, {5, TextAffinity::downstream}},  // before the line feed
            {{45, 1}, {6, TextAffinity::downstream}},
            {{45, 300}, {8, TextAffinity::upstream}},
            {{500, 300}, {8, TextAffinity::upstream}},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(paragraph->getPositionForOffset(c.point), c.expected)
                << c.point.x() << "," << c.point.y();
        }
    }
    // Anywhere on the empty line after a final line feed is the end of the text.
    auto trailing = layOut("ab\n", 400);
    for (const QPointF point : {QPointF(45, 0), QPointF(45, 300), QPointF(500, -5)}) {
        EXPECT_EQ(trailing->getPositionForOffset(point), (TextPosition{3, TextAffinity::downstream}))
            << point.x() << "," << point.y();
    }
    // The empty line must not catch points that fall on the line before it.
    EXPECT_EQ(trailing->getPositionForOffset({5, 1}), (TextPosition{0, TextAffinity::downstream}));
}

// The ideograph at 5 is a word of its own between "cd" and "ef". The line range 0 to 8 leaves out
// the line feed, while as a word the line feed is 8 to 9.
TEST(MongolParagraph, WordAndLineBoundaries) {
    const QString text = QString::fromUtf16(u"ab cd\u4E2Def\ngh");
    auto paragraph = layOut(text, 400);
    struct Case {
        int offset;
        TextRange word;
        TextRange line;
    };
    const std::vector<Case> cases = {
        {0, {0, 2}, {0, 8}},    {1, {0, 2}, {0, 8}},  {2, {2, 3}, {0, 8}},  {3, {3, 5}, {0, 8}},
        {5, {5, 6}, {0, 8}},    {6, {6, 8}, {0, 8}},  {8, {8, 9}, {0, 8}},  {9, {9, 11}, {9, 11}},
        {11, {11, 11}, {9, 11}}, {14, {11, 14}, TextRange::empty()}, {-1, TextRange::empty(), {0, 8}},
    };
    // Offsets outside the text are answered too. At the end, 11, the word is empty but the line is
    // still 9 to 11; beyond it, 14 gives the word range 11 to 14 and no line.
    for (const Case& c : cases) {
        EXPECT_EQ(paragraph->getWordBoundary({c.offset}), c.word) << c.offset;
        EXPECT_EQ(paragraph->getLineBoundary({c.offset}), c.line) << c.offset;
    }
}

// The break is a pair at 2 to 4 and again at 6 to 8. Either half gives the whole pair as its word,
// and the line range stops before the carriage return.
TEST(MongolParagraph, CarriageReturnAndLineFeedEndALineAsOneBreak) {
    // "ab" CR LF "cd" CR LF, then the empty last line.
    auto paragraph = layOut(QStringLiteral("ab\r\ncd\r\n"), 400);
    struct Case {
        int offset;
        TextRange word;
        TextRange line;
    };
    const std::vector<Case> cases = {
        {0, {0, 2}, {0, 2}}, {1, {0, 2}, {0, 2}}, {2, {2, 4}, {0, 2}}, {3, {2, 4}, {0, 2}},
        {4, {4, 6}, {4, 6}}, {7, {6, 8}, {4, 6}}, {8, {8, 8}, {8, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paragraph->getWordBoundary({c.offset}), c.word) << c.offset;
        EXPECT_EQ(paragraph->getLineBoundary({c.offset}), c.line) << c.offset;
    }
    // A carriage return alone is text: it neither ends the line nor the word.
    auto lone = layOut(QStringLiteral("ab\rcd\nef"), 400);
    // The line reaches from 0 to the line feed at 5, with the carriage return inside it.
    EXPECT_EQ(lone->getLineBoundary({0}), (TextRange{0, 5}));
    EXPECT_EQ(lone->getWordBoundary({1}), (TextRange{0, 5}));
}

TEST(MongolParagraph, LineMetricsStackBaselinesAndAlignTops) {
    const QString text = "ab\ncd\n";
    auto top = layOut(text, 200);
    auto center = layOut(text, 200, {.align = MongolTextAlign::center});
    const std::vector<MongolLineMetrics> metrics = top->computeLineMetrics();
    const std::vector<MongolLineMetrics> centred = center->computeLineMetrics();
    ASSERT_EQ(metrics.size(), 3u);
    ASSERT_EQ(centred.size(), 3u);
    for (std::size_t k = 0; k < metrics.size(); ++k) {
        const MongolLineMetrics& m = metrics[k];
        EXPECT_EQ(m.lineNumber, int(k));
        EXPECT_TRUE(m.hardBreak);
        EXPECT_DOUBLE_EQ(m.width, kTestThickness);
        EXPECT_NEAR(m.ascent + m.descent, kTestThickness, 1e-9);
        EXPECT_EQ(m.top, 0);
        EXPECT_NEAR(centred[k].top, (200 - m.height) / 2, 1e-9);
    }
    // Baselines are measured across the lines from the left. The first lies one descent in, and
    // each next one adds the ascent of the line before and its own descent.
    EXPECT_DOUBLE_EQ(metrics[0].baseline, metrics[0].descent);
    EXPECT_NEAR(metrics[1].baseline, metrics[0].baseline + metrics[0].ascent + metrics[1].descent, 1e-9);
    EXPECT_NEAR(metrics[2].baseline, metrics[1].baseline + metrics[1].ascent + metrics[1].descent, 1e-9);
    EXPECT_NEAR(metrics[0].height, advanceOf("ab"), 1e-9);
    EXPECT_EQ(metrics[2].height, metrics[1].height);  // the empty last line copies the one before
    // Text that simply ends, without a line feed, does not end its last line with a hard break.
    EXPECT_FALSE(layOut("ab", 200)->computeLineMetrics()[0].hardBreak);
}

// What a line's lookups give must agree with the whole list, for every
// line: in a text of many hard lines, some wrapped, one long, a final line feed.
TEST(MongolParagraph, EachLineLookedUpAloneAgreesWithTheWholeList) {
    QString text;
    for (int line = 0; line < 60; ++line) text += QString("ab cd ef ").repeated(1 + line % 5) + u'\n';
    text += QString("gh ij ").repeated(300) + u'\n';
    auto paragraph = layOut(text, 80);
    const std::vector<MongolLineMetrics> metrics = paragraph->computeLineMetrics();
    ASSERT_EQ(paragraph->lineCount(), int(metrics.size()));
    for (int k = 0; k < paragraph->lineCount(); ++k) {
        const MongolLineMetrics alone = paragraph->lineMetrics(k);
        // The tolerance allows for baselines that are added up in a different order when a line is
        // looked up alone.
        EXPECT_NEAR(alone.baseline, metrics[std::size_t(k)].baseline, 1e-6) << k;
        EXPECT_EQ(alone.height, metrics[std::size_t(k)].height) << k;
        EXPECT_EQ(alone.hardBreak, metrics[std::size_t(k)].hardBreak) << k;
        // The first line whose baseline lies beyond a point just before this one's is this one.
        EXPECT_EQ(paragraph->firstLineWithBaselineBeyond(alone.baseline - 1e-3), k);
    }
    // A point beyond the last baseline gives the line count, one past the last index, so the
    // result must be checked before it is used as a line.
    EXPECT_EQ(paragraph->firstLineWithBaselineBeyond(metrics.back().baseline + 1), paragraph->lineCount());
    // Hard lines by offset: the index and start of the text line holding it.
    struct Case {
        int offset;
        int index;
    };
    const int last = int(text.lastIndexOf(u'\n', text.size() - 2)) + 1;
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{last, 60}, Case{int(text.size()) - 1, 60},
                         Case{int(text.size()), 61}}) {
        const MongolHardLinePosition position = paragraph->hardLineAt(c.offset);
        EXPECT_EQ(position.index, c.index) << c.offset;
        // Offset 0 is treated apart because lastIndexOf() takes a start of -1 as the last
        // character and would find the final line feed.
        const int start = c.offset == 0 ? 0 : int(text.lastIndexOf(u'\n', c.offset - 1)) + 1;
        EXPECT_EQ(position.start, c.offset == int(text.size()) ? c.offset : start) << c.offset;
    }
}

TEST(MongolParagraph, LayoutAtAnUnchangedHeightIsSkippedAndDisposeReleasesRuns) {
    auto paragraph = layOut("ab cd ef", 1);
    EXPECT_EQ(paragraph->lineSummaries().size(), 3u);
    // A second layout at the same height must leave the paragraph as it is; the new height after
    // it must lay the lines out again.
    paragraph->layout({1});
    EXPECT_EQ(paragraph->height(), 1.0);
    paragraph->layout({kUnbounded});
    EXPECT_EQ(paragraph->lineSummaries().size(), 1u);
    // Once disposed, the paragraph answers queries as if it had no text.
    paragraph->dispose();
    EXPECT_TRUE(paragraph->lineSummaries().empty());
    EXPECT_TRUE(paragraph->getBoxesForRange(0, 2).isEmpty());
}

// The height is optional and stays unset until the first layout, so no layout can be told apart
// from a layout at height 0.
TEST(MongolParagraph, UnlaidParagraphHasNoHeight) {
    auto paragraph = buildParagraph({{"ab"}});
    EXPECT_FALSE(paragraph->height().has_value());
    EXPECT_TRUE(paragraph->lineSummaries().empty());
}

namespace {

// Builds `pieces` through `cache`, laid out 200 long.
std::unique_ptr<MongolParagraph> buildWithCache(const std::vector<StyledPiece>& pieces,
                                                std::shared_ptr<TextRunCache> cache) {
    MongolParagraphBuilder builder(testStyle(), MongolTextAlign::top, 1.0, std::nullopt, QStringLiteral("..."),
                                   std::move(cache));
    for (const StyledPiece& piece : pieces) {
        // The style is read without a check, so each piece passed to this helper must carry one.
        builder.pushStyle(*piece.style);
        builder.addText(piece.text);
        builder.pop();
    }
    auto paragraph = builder.build();
    paragraph->layout({200});
    return paragraph;
}

// Differs from the test style only in colours, which have no effect on shaping or line breaks.
TextStyle coloured(QColor color, std::optional<QColor> background = std::nullopt) {
    TextStyle style = testStyle();
    style.color = color;
    style.backgroundColor = background;
    return style;
}

}  // namespace

// The first paragraph fills the cache. The second has the same text and the same split between
// pieces but other colours, so neither the count of measured shapes nor that of hard lines may
// grow.
TEST(MongolParagraph, ColourOnlyChangesReuseEveryMeasurement) {
    auto cache = std::make_shared<TextRunCache>();
    // A word split between two colours, and a line feed.
    auto black = buildWithCache({{kMongol + " " + kSain.left(2), coloured(Qt::black)},
                                 {kSain.mid(2) + "\n" + kBichig, coloured(Qt::darkGray)}},
                                cache);
    const std::size_t measured = cache->measuredShapeCount();
    const std::size_t hardLines = cache->hardLineCount();
    EXPECT_GT(measured, 0u);

    auto red = buildWithCache({{kMongol + " " + kSain.left(2), coloured(Qt::red, QColor(Qt::yellow))},
                               {kSain.mid(2) + "\n" + kBichig, coloured(Qt::blue)}},
                              cache);
    EXPECT_EQ(cache->measuredShapeCount(), measured);
    EXPECT_EQ(cache->hardLineCount(), hardLines);
    // Turns the lines into tuples so that the two layouts can be compared as a whole.
    const auto summaries = [](const MongolParagraph& p) {
        std::vector<std::tuple<int, int, double, double>> result;
        for (const MongolLineSummary& s : p.lineSummaries()) result.emplace_back(s.start, s.end, s.thickness, s.length);
        return result;
    };
    EXPECT_EQ(summaries(*red), summaries(*black));

    // A style that changes the layout is measured anew.
    TextStyle bold = testStyle();
    bold.fontWeight = 700;
    // The paragraph itself is dropped at once; only the growth of the cache matters here.
    buildWithCache({{kMongol, bold}}, cache);
    EXPECT_GT(cache->measuredShapeCount(), measured);
}

// The black paragraph is built first, so the shared measurement comes from black text. Any dark
// pixel in the drawing of the red one would mean that the colour was kept along with the shape.
TEST(MongolParagraph, SharedMeasurementsAreDrawnInTheParagraphsOwnColours) {
    auto cache = std::make_shared<TextRunCache>();
    auto black = buildWithCache({{kMongol, coloured(Qt::black)}}, cache);
    auto red = buildWithCache({{kMongol, coloured(Qt::red)}}, cache);
    QImage image(60, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter canvas(&image);
        red->draw(canvas, {0, 0});
    }
    int redPixels = 0;
    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Softened edge pixels, such as a half red (255, 128, 128), count neither as red nor
            // as dark, so only solid ink decides.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++redPixels;
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++darkPixels;
        }
    }
    EXPECT_GT(redPixels, 10);
    EXPECT_EQ(darkPixels, 0);
}

TEST(MongolParagraph, UprightCharactersAreAsLongAsTheirVerticalAdvance) {
    // Ideographs and a Hangul syllable from a CJK font, whose vertical advance
    // is one em; the Hangul syllable is narrower than that across.
    const QStringList clusters{QStringLiteral("\u4E2D"), QStringLiteral("\u9F8D"), QStringLiteral("\uD55C"),
                               QStringLiteral("\u6587")};
    // The syllable must be less than 20 wide. Otherwise a layout that wrongly took the horizontal
    // advance would give the same length and go unnoticed.
    ASSERT_LT(advanceOf(QStringLiteral("\uD55C")), 20);
    auto paragraph = layOut(clusters.join(QString()), 1000);
    const std::vector<MongolLineSummary> lines = paragraph->lineSummaries();
    ASSERT_EQ(lines.size(), 1u);
    // Four characters of one em each, at 20 per em, make 80.
    EXPECT_NEAR(lines.front().length, 20.0 * clusters.size(), 1e-9);
}

TEST(MongolParagraph, PlainRunsDrawAsRunsDrawnThroughTheirOwnLayout) {
    // A decoration colour without a decoration changes nothing visible but
    // makes every run draw through a horizontal layout of its own.
    const QString text = kMongol + " " + kBichig + QStringLiteral(" \u6587\u5B57 2024 ") + kSain + "\n" + kSain;
    TextStyle viaLayout = testStyle();
    viaLayout.decorationColor = QColor(Qt::black);
    // Draws `times` times, the last drawing kept.
    const auto render = [&](const TextStyle& style, int times = 1) {
        auto paragraph = buildParagraph({{text, style}});
        paragraph->layout({120});
        // Leaves a margin of 5 on each side of the paragraph, which is drawn at (5, 5), so ink
        // slightly outside its bounds is compared as well.
        QImage image(int(paragraph->width()) + 10, 130, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < times; ++i) {
            // The image is cleared for each drawing, since soft edges drawn over themselves would
            // grow darker and the images would differ.
            image.fill(Qt::white);
            QPainter canvas(&image);
            paragraph->draw(canvas, {5, 5});
        }
        return image;
    };
    const QImage viaOwnLayout = render(viaLayout);
    EXPECT_EQ(render(testStyle()), viaOwnLayout);
    // Drawn again, runs come from the text kept ready to draw.
    EXPECT_EQ(render(testStyle(), 3), viaOwnLayout);
    // Two blank images would also be equal, so the drawing is compared with one in white on white.
    EXPECT_NE(viaOwnLayout, render(coloured(Qt::white)));  // something was drawn
}

TEST(MongolParagraph, LongTextMeasuredOnSeveralThreadsLaysOutAsItsHardLinesAlone) {
    // Enough new text to be measured on several threads, words recurring
    // across hard lines so that threads meet the same words.
    const QStringList words{kMongol, kBichig, kSain, kMongol + kSain, QStringLiteral("\u6587\u5B57"),
                            QStringLiteral("2024"), kBichig + QChar(0x202F) + kSain.left(2)};
    QStringList hardLines;
    QString text;
    for (int line = 0; text.size() < 60000; ++line) {
        QString hardLine;
        for (int w = 0; w < 20 + line % 30; ++w) hardLine += words[(line * 3 + w * 5 + w / 4) % words.size()] + u' ';
        // The number at the end makes every hard line different, although the words recur.
        hardLine += QString::number(line) + u'\n';
        hardLines << hardLine;
        text += hardLine;
    }
    auto cache = std::make_shared<TextRunCache>();
    MongolParagraphBuilder builder(testStyle(), MongolTextAlign::top, 1.0, std::nullopt, std::nullopt, cache);
    builder.addText(text);
    auto paragraph = builder.build();
    paragraph->layout({300});

    // Each hard line is laid out alone and its offsets are moved by where it starts in the whole
    // text, which gives the lines the long paragraph must have.
    std::vector<Line> expected;
    int start = 0;
    for (const QString& hardLine : hardLines) {
        for (const MongolLineSummary& s : layOut(hardLine, 300)->lineSummaries()) {
            // Alone, each hard line brings an empty line after its line feed, marked by a negative
            // start. Those are dropped, as only the end of the whole text has one.
            if (s.start >= 0) expected.push_back({start + s.start, start + s.end, s.thickness, s.length});
        }
        start += int(hardLine.size());
    }
    expected.push_back({-1, -1, kTestThickness, 0});  // after the final line feed
    expectLines(*paragraph, expected);

    // Every distinct run was measured once, whichever thread met it first,
    // and is found again by later paragraphs.
    EXPECT_EQ(cache->measuredShapeCount(), cache->shapeCount());
    const std::size_t measured = cache->measuredShapeCount();
    MongolParagraphBuilder again(testStyle(), MongolTextAlign::top, 1.0, std::nullopt, std::nullopt, cache);
    // These runs have all occurred before: the words with their space, and "0" with its line feed
    // at the end of the first hard line. The count must therefore stay the same.
    for (const QString& word : words) again.addText(word + QStringLiteral(" 0\n"));
    again.build();
    EXPECT_EQ(cache->measuredShapeCount(), measured);
}

}  // namespace sarnel
