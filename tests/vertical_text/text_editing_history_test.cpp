// The field's undo history: the stack of values and the throttled recording.
#include <QTest>
#include <gtest/gtest.h>

#include "vertical_text/editing/text_editing_controller.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

using detail::TextEditingHistory;
using detail::UndoStack;

namespace {

// Without a caret, or with a negative one, the caret goes to the end of the text. The caret is
// part of what is compared, so valueOf("xy", 0) and valueOf("xy", 1) are different values.
TextEditingValue valueOf(const QString& text, int caret = -1) {
    return TextEditingValue(text, TextSelection::collapsed(caret < 0 ? int(text.size()) : caret));
}

// An empty stack returns no value, while a filled one keeps returning its oldest or newest value
// when pressed past that end.
TEST(UndoStackTest, UndoAndRedoStopAtTheEnds) {
    UndoStack stack;
    EXPECT_FALSE(stack.undo());
    EXPECT_FALSE(stack.redo());
    stack.push(valueOf("a"));
    stack.push(valueOf("ab"));
    stack.push(valueOf("abc"));
    EXPECT_EQ(stack.undo(), valueOf("ab"));
    EXPECT_EQ(stack.undo(), valueOf("a"));
    EXPECT_EQ(stack.undo(), valueOf("a"));
    EXPECT_EQ(stack.redo(), valueOf("ab"));
    EXPECT_EQ(stack.redo(), valueOf("abc"));
    EXPECT_EQ(stack.redo(), valueOf("abc"));
}

TEST(UndoStackTest, PushAfterUndoDropsTheRedoTailAndSkipsTheCurrentValue) {
    UndoStack stack;
    stack.push(valueOf("a"));
    stack.push(valueOf("ab"));
    stack.undo();
    stack.push(valueOf("a"));  // equals the current value
    // Still 2: pushing a value equal to the current one leaves the redo tail in place, so "ab"
    // could still be redone.
    EXPECT_EQ(stack.size(), 2);
    stack.push(valueOf("ax"));
    // The tail "ab" went and "ax" came, which leaves the count as it was. The next redo already
    // stands at the newest value and returns it.
    EXPECT_EQ(stack.size(), 2);
    EXPECT_EQ(stack.redo(), valueOf("ax"));
    EXPECT_EQ(stack.undo(), valueOf("a"));
    EXPECT_TRUE(stack.toString().startsWith(QStringLiteral("_UndoStack [")));
    stack.clear();
    EXPECT_EQ(stack.index(), -1);
    EXPECT_FALSE(stack.currentValue());
}

TEST(UndoStackTest, KeepsSelectionAndComposingWithEachText) {
    UndoStack stack;
    const TextEditingValue first(QStringLiteral("hello"), TextSelection{1, 3});
    const TextEditingValue second(QStringLiteral("hello world"), TextSelection::collapsed(11), TextRange{6, 11});
    stack.push(first);
    stack.push(second);
    EXPECT_EQ(stack.undo(), first);
    EXPECT_EQ(stack.redo(), second);
}

// One full copy of this text takes 2 MB in UTF-16, so 200 of them could not stay under the limit
// of 100,000 bytes.
TEST(UndoStackTest, MemoryFollowsWhatChangedNotTheDocumentSize) {
    const QString big(1'000'000, QChar(u'\u1820'));
    UndoStack stack;
    stack.push(valueOf(big));
    QString text = big;
    for (int i = 0; i < 200; ++i) {
        // Each letter goes in behind those already typed. With i = 3 the old text has 1,000,003
        // units: the first 500,003 and the last 500,000 are shared, and nothing of it was removed.
        text.insert(500'000 + i, QChar(u'a'));
        // The history is told what the new text shares with the one before.
        stack.push(valueOf(text), SharedEnds{500'000 + i, 500'000});
    }
    EXPECT_LT(stack.patchBytes(), 100'000u);
    // Half of the 200 steps are taken back, so 100 letters remain. The size is checked again here
    // because stepping back must not leave whole texts behind either.
    for (int i = 0; i < 100; ++i) stack.undo();
    EXPECT_EQ(stack.currentValue()->text, QString(big).insert(500'000, QString(100, u'a')));
    EXPECT_LT(stack.patchBytes(), 100'000u);
    for (int i = 0; i < 100; ++i) stack.redo();
    EXPECT_EQ(stack.currentValue()->text, text);
}

class TextEditingHistoryTest : public ::testing::Test {
protected:
    void waitForRecording() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !history.isPushPending(); }, 5000));
    }

    // The order of these members matters: the history is given the controller's address and its
    // callback writes to both others, so it is built last and destroyed first.
    TextEditingController controller{QStringLiteral("x")};
    std::vector<TextEditingValue> restored;
    // Undo and redo hand the value to this callback, which has to put it into the controller;
    // `restored` counts how often that happens.
    TextEditingHistory history{&controller, [this](const TextEditingValue& value) {
                                   restored.push_back(value);
                                   controller.setValue(value);
                               }};
};

// Creating the history already schedules a recording of "x", but the stack stays empty until the
// period ends. What is recorded then is the value of that moment, so "x" itself never becomes an
// entry.
TEST_F(TextEditingHistoryTest, RecordsTheFirstValueOnlyAfterTheThrottlePeriod) {
    EXPECT_TRUE(history.isPushPending());
    EXPECT_TRUE(history.stack().isEmpty());
    controller.setValue(valueOf("xy"));  // within the first period: merges with it
    waitForRecording();
    ASSERT_EQ(history.stack().size(), 1);
    EXPECT_EQ(history.stack().currentValue()->text, QStringLiteral("xy"));
}

// Three changes within one period leave only the last, so the stack holds "x" and "xabc" and a
// single undo goes back over all three letters.
TEST_F(TextEditingHistoryTest, ABurstOfKeystrokesIsOneStep) {
    controller.setValue(valueOf("x"));
    waitForRecording();
    controller.setValue(valueOf("xa"));
    controller.setValue(valueOf("xab"));
    controller.setValue(valueOf("xabc"));
    waitForRecording();
    EXPECT_EQ(history.stack().size(), 2);
    history.undo();
    EXPECT_EQ(controller.text(), QStringLiteral("x"));
    history.undo();  // the oldest entry: nothing changes
    // One restored value after two presses: at the oldest entry the callback isn't called.
    EXPECT_EQ(restored.size(), 1u);
    history.redo();
    EXPECT_EQ(controller.text(), QStringLiteral("xabc"));
}

// While the composing range {1, 3} is set, no recording is scheduled. The commit has the same text
// and caret and differs only in that range, yet it must be recorded.
TEST_F(TextEditingHistoryTest, CompositionIsRecordedOnlyOnceCommitted) {
    waitForRecording();
    controller.setValue(TextEditingValue(QStringLiteral("xab"), TextSelection::collapsed(3), TextRange{1, 3}));
    EXPECT_FALSE(history.isPushPending());
    controller.setValue(TextEditingValue(QStringLiteral("xab"), TextSelection::collapsed(3)));
    waitForRecording();
    EXPECT_EQ(history.stack().size(), 2);
    EXPECT_EQ(history.stack().currentValue()->composing, TextRange::empty());
}

// Entries that differ only in the caret are recorded but passed over when pressed. From "xyz",
// undo lands on the nearest "xy", with the caret at 1, then skips the other two to reach "x". Redo
// from "x" lands on the first "xy", with the caret at 2, then skips to "xyz".
TEST_F(TextEditingHistoryTest, EveryUndoAndRedoPressChangesTheText) {
    // "x", "xy", the caret moved twice in "xy", then "xyz".
    for (const TextEditingValue& value : {valueOf("x"), valueOf("xy"), valueOf("xy", 0), valueOf("xy", 1),
                                          valueOf("xyz")}) {
        controller.setValue(value);
        // Waiting after each value keeps the throttle from merging them. The first one merges with
        // the initial value, which makes 5 entries rather than 6.
        waitForRecording();
    }
    ASSERT_EQ(history.stack().size(), 5);
    const std::vector<std::pair<bool, TextEditingValue>> presses = {
        {true, valueOf("xy", 1)}, {true, valueOf("x")},  {true, valueOf("x")},
        {false, valueOf("xy")},   {false, valueOf("xyz")}, {false, valueOf("xyz")},
    };
    for (const auto& [undo, expected] : presses) {
        const QString before = controller.text().toString();
        undo ? history.undo() : history.redo();
        EXPECT_EQ(controller.value(), expected) << (undo ? "undo from " : "redo from ") << before.toStdString();
    }
    // Pressing at either end restores nothing.
    EXPECT_EQ(restored.size(), 4u);
}

TEST_F(TextEditingHistoryTest, ANewControllerStartsAnEmptyHistory) {
    waitForRecording();
    TextEditingController other{QStringLiteral("other")};
    history.setController(&other);
    EXPECT_TRUE(history.stack().isEmpty());
    // `other` is destroyed when the test body ends, before the fixture's history, so the history
    // is given back the controller that outlives it.
    history.setController(&controller);
}

}  // namespace

}  // namespace sarnel
