// The line tree: hard lines summed up in a persistent balanced tree. Trees
// made by many replacements must sum up and find like one made at once, and
// never change the trees they were made from.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "paragraph_test_support.h"
#include "vertical_text/base/line_tree.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

namespace {

constexpr double kHeight = 120;

class LineTreeTest : public ::testing::Test {
protected:
    // A hard line of `words` words, a line feed at its end; longer ones fill several lines.
    std::shared_ptr<const LineTreeLeaf> leaf(int words) {
        QString text;
        for (int i = 0; i < words; ++i) text += QStringLiteral(u"\u182E\u1823\u1829\u182D ").left(2 + (i + words) % 4) + u' ';
        text += u'\n';
        const StylePiece piece{int(text.size()), styleId};
        ShapeMeasurer measurer(cache);
        LineTreeLeaf::Blocks blocks{std::make_shared<const HardLine>(text, std::span(&piece, 1), measurer)};
        return std::make_shared<const LineTreeLeaf>(blocks, LineTreeLeaf::BlockPieces{StylePieces{piece}});
    }

    // The sums of `leaves` added up one by one.
    static LineTreeSums sumOf(const std::vector<std::shared_ptr<const LineTreeLeaf>>& leaves) {
        LineTreeSums sums;
        for (const auto& l : leaves) sums.add(LineTreeSums::of(*l, kHeight));
        return sums;
    }

    // An estimate standing in for a hard line of `length` code units.
    std::shared_ptr<const LineTreeLeaf> estimateLeaf(int length) {
        const QString text = QString(length - 1, QChar(0x1820)) + u'\n';
        const StylePiece piece{length, styleId};
        LineTreeLeaf::Blocks blocks{HardLine::estimate(text, std::span(&piece, 1), estimates)};
        return std::make_shared<const LineTreeLeaf>(blocks, LineTreeLeaf::BlockPieces{StylePieces{piece}});
    }

    TextRunCache cache;
    int styleId = cache.styles().intern(testStyle());
    EstimateShapes estimates{cache.styles(), 10};
};

void expectSameSums(const LineTreeSums& a, const LineTreeSums& b) {
    EXPECT_EQ(a.hardLines, b.hardLines);
    EXPECT_EQ(a.units, b.units);
    EXPECT_EQ(a.runs, b.runs);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_NEAR(a.thickness, b.thickness, 1e-6);
    EXPECT_NEAR(a.baselines, b.baselines, 1e-6);
    EXPECT_EQ(a.longestRun, b.longestRun);
    EXPECT_EQ(a.longestLastLine, b.longestLastLine);
    EXPECT_EQ(a.minSoftLength, b.minSoftLength);
}

TEST_F(LineTreeTest, ReplacementsSumUpAndFindLikeATreeMadeAtOnce) {
    QRandomGenerator random(28);
    std::vector<std::shared_ptr<const LineTreeLeaf>> leaves;
    for (int i = 0; i < 300; ++i) leaves.push_back(leaf(1 + int(random.bounded(12))));
    LineTree tree(leaves, kHeight);
    for (int step = 0; step < 200; ++step) {
        const int from = int(random.bounded(int(leaves.size()) + 1));
        const int to = std::min(int(leaves.size()), from + int(random.bounded(4)));
        std::vector<std::shared_ptr<const LineTreeLeaf>> inserted;
        for (int i = int(random.bounded(4)); i > 0; --i) inserted.push_back(leaf(1 + int(random.bounded(12))));
        const LineTree before = tree;
        const LineTreeSums sumsBefore = before.sums();
        tree = tree.replaced(from, to, inserted);
        leaves.erase(leaves.begin() + from, leaves.begin() + to);
        leaves.insert(leaves.begin() + from, inserted.begin(), inserted.end());
        ASSERT_EQ(tree.leaves(), leaves) << step;
        expectSameSums(tree.sums(), sumOf(leaves));
        // The tree replaced from is as it was.
        expectSameSums(before.sums(), sumsBefore);
    }

    // Each lookup finds the hard line a walk from the start finds, with the sums before it.
    LineTreeSums before;
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const LineTreeSums own = LineTreeSums::of(*leaves[i], kHeight);
        const int units = before.units + own.units / 2;
        const int line = before.lines + own.lines - 1;
        const int run = before.runs + own.runs / 2;
        const double x = before.thickness + own.thickness / 2;
        for (const LineTree::Found& found :
             {tree.atIndex(int(i)), tree.atOffset(units), tree.atLine(line), tree.atRun(run), tree.atX(x)}) {
            ASSERT_EQ(found.leaf, leaves[i].get()) << i;
            EXPECT_EQ(found.before.units, before.units);
            EXPECT_EQ(found.before.lines, before.lines);
            EXPECT_NEAR(found.before.thickness, before.thickness, 1e-6);
        }
        before.add(own);
    }
    EXPECT_FALSE(tree.atOffset(before.units));
    EXPECT_FALSE(tree.atIndex(int(leaves.size())));
}

// The estimates reaching into a stretch of the text are found in one walk,
// as a look at every hard line finds them.
TEST_F(LineTreeTest, EstimatesAreFoundWithinAStretchOfTheText) {
    QRandomGenerator random(7);
    std::vector<std::shared_ptr<const LineTreeLeaf>> leaves;
    std::vector<std::pair<int, int>> extents;  // start and length of each hard line
    int units = 0;
    for (int i = 0; i < 200; ++i) {
        leaves.push_back(random.bounded(3) == 0 ? leaf(1 + int(random.bounded(6))) : estimateLeaf(2 + int(random.bounded(30))));
        extents.emplace_back(units, leaves.back()->length());
        units += leaves.back()->length();
    }
    const LineTree tree(leaves, kHeight);
    for (int probe = 0; probe < 100; ++probe) {
        const int from = int(random.bounded(units + 20)) - 10;
        const int to = probe == 0 ? units : from + int(random.bounded(80));
        std::vector<std::pair<int, int>> expected;  // index and units before
        for (int i = 0; i < int(leaves.size()); ++i) {
            const auto [start, length] = extents[std::size_t(i)];
            if (leaves[std::size_t(i)]->isEstimate() && start + length >= from && start <= to) {
                expected.emplace_back(i, start);
            }
        }
        std::vector<std::pair<int, int>> found;
        tree.forEachEstimate(from, to, [&](int index, int unitsBefore, const LineTreeLeaf& leaf) {
            EXPECT_EQ(&leaf, leaves[std::size_t(index)].get());
            found.emplace_back(index, unitsBefore);
        });
        EXPECT_EQ(found, expected) << from << " " << to;
    }
}

TEST_F(LineTreeTest, AnotherLineLengthFillsEveryHardLineAgain) {
    std::vector<std::shared_ptr<const LineTreeLeaf>> leaves;
    for (int i = 0; i < 40; ++i) leaves.push_back(leaf(3 + i % 9));
    const LineTree tree(leaves, kHeight);
    const LineTree wider = tree.filledAt(kHeight * 3);
    EXPECT_LT(wider.sums().lines, tree.sums().lines);
    LineTreeSums expected;
    for (const auto& l : leaves) expected.add(LineTreeSums::of(*l, kHeight * 3));
    expectSameSums(wider.sums(), expected);
    expectSameSums(wider.filledAt(kHeight).sums(), tree.sums());
}

}  // namespace

}  // namespace sarnel
