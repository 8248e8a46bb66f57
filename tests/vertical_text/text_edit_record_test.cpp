// Every change of an editable text reaches the controller's listeners as one
// record of what was replaced, so that no listener compares texts: typed,
// deleted, pasted, composed and undone text alike.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "editable_text_fixture.h"
#include "vertical_text/editing/text_editing_history.h"

namespace sarnel {

// Readable failures.
void PrintTo(const TextEdit& edit, std::ostream* out) {
    *out << "{" << edit.start << ", \"" << edit.removed << "\", \"" << edit.inserted << "\"}";
}

namespace {

class EditRecordTest : public EditableTextFixture {
public:
    using EditableTextFixture::press;
    using EditableTextFixture::view;

protected:
    void SetUp() override {
        EditableTextFixture::SetUp();
        QObject::connect(&controller, &TextEditingController::edited, view.get(),
                         [this](const TextEdit& edit) { records.push_back(edit); });
    }

public:
    void composeAndCommit(const QString& preedit, const QString& commit) {
        if (!preedit.isEmpty()) {
            QInputMethodEvent composing(preedit, {});
            QCoreApplication::sendEvent(view.get(), &composing);
        }
        QInputMethodEvent committed(QString(), {});
        committed.setCommitString(commit);
        QCoreApplication::sendEvent(view.get(), &committed);
    }

    std::vector<TextEdit> records;
};

TEST_F(EditRecordTest, EachChangeOfTheFieldIsAnnouncedAsWhatItReplaced) {
    struct Case {
        const char* name;
        QString text;
        TextSelection selection;
        std::function<void(EditRecordTest&)> act;
        std::vector<TextEdit> expected;
    };
    const Case cases[] = {
        {"a typed letter", "abcd", TextSelection::collapsed(2), [](EditRecordTest& t) { QTest::keyClicks(t.view.get(), "x"); },
         {{2, "", "x"}}},
        {"a letter typed over a selection", "abcd", {1, 3}, [](EditRecordTest& t) { QTest::keyClicks(t.view.get(), "x"); },
         {{1, "bc", "x"}}},
        {"a line break", "abcd", TextSelection::collapsed(4), [](EditRecordTest& t) { t.press(Qt::Key_Return); },
         {{4, "", "\n"}}},
        {"backspace", "abcd", TextSelection::collapsed(3), [](EditRecordTest& t) { t.press(Qt::Key_Backspace); },
         {{2, "c", ""}}},
        {"delete", "abcd", TextSelection::collapsed(1), [](EditRecordTest& t) { t.press(Qt::Key_Delete); },
         {{1, "b", ""}}},
        {"paste over a selection", "abcd", {3, 1},
         [](EditRecordTest& t) {
             QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
             t.press(Qt::Key_V, Qt::ControlModifier);
         },
         {{1, "bc", "x\ny"}}},
        {"cut", "abcd", {1, 3}, [](EditRecordTest& t) { t.press(Qt::Key_X, Qt::ControlModifier); }, {{1, "bc", ""}}},
        // A composition is replaced by the next preedit and then by what is
        // committed: each event one record, however many steps it takes.
        {"a composition committed", "ab", TextSelection::collapsed(1),
         [](EditRecordTest& t) { t.composeAndCommit(QStringLiteral(u"\u1820\u1821"), QStringLiteral(u"\u1822")); },
         {{1, "", QStringLiteral(u"\u1820\u1821")}, {1, QStringLiteral(u"\u1820\u1821"), QStringLiteral(u"\u1822")}}},
        {"a commit over a selection", "abcd", {1, 3},
         [](EditRecordTest& t) { t.composeAndCommit(QString(), QStringLiteral("xy")); }, {{1, "bc", "xy"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.setValue(TextEditingValue(c.text, c.selection));
        records.clear();
        c.act(*this);
        EXPECT_EQ(records, c.expected);
        // The records, made in order, turn the text before into the text after.
        QString text = c.text;
        for (const TextEdit& edit : records) text = edit.applied(text).toString();
        EXPECT_EQ(text, value().text);
    }
}

TEST_F(EditRecordTest, MovingTheCaretIsNoEdit) {
    setValue(QStringLiteral("abcd"), 2);
    records.clear();
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    controller.setSelection(TextSelection{0, 4});
    EXPECT_TRUE(records.empty());
}

TEST_F(EditRecordTest, UndoInTheFieldIsAnnouncedAsTheEditItUndoes) {
    const QString text = QStringLiteral("a long enough line of text\n").repeated(20);
    const auto waitForRecording = [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->history().isPushPending(); }, 5000));
    };
    setValue(text, 5);
    waitForRecording();
    QTest::keyClicks(view.get(), QStringLiteral("xyz"));
    waitForRecording();
    QTest::keyClicks(view.get(), QStringLiteral("q"));
    records.clear();
    // Back to the text recorded before the last recorded one (the key typed
    // since goes too), nothing older, then forward to the last recorded one.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(records, (std::vector<TextEdit>{{5, "xyzq", ""}, {5, "", "xyz"}}));
    EXPECT_EQ(value().text, QString(text).insert(5, QStringLiteral("xyz")));
}

TEST(TextEditingControllerTest, AValueWithoutARecordReplacesTheWholeText) {
    TextEditingController controller(QStringLiteral("abc"));
    std::vector<TextEdit> records;
    QObject::connect(&controller, &TextEditingController::edited, [&](const TextEdit& edit) { records.push_back(edit); });
    controller.setValue(TextEditingValue(QStringLiteral("abxc")));
    // An equal text in another string is no edit.
    controller.setValue(TextEditingValue(QStringLiteral("abxc"), TextSelection::collapsed(1)));
    EXPECT_EQ(records, (std::vector<TextEdit>{{0, "abc", "abxc"}}));
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(1));
}

TEST(TextEditingControllerTest, AValueMadeFromAnotherTextIsNotTakenAsItsEdit) {
    TextEditingController controller(QStringLiteral("abc"));
    std::vector<TextEdit> records;
    QObject::connect(&controller, &TextEditingController::edited, [&](const TextEdit& edit) { records.push_back(edit); });
    // Made from an earlier value that has the same text but is another string.
    const TextEditingValue stale = TextEditingValue(QString("ab") + "c").replaced({1, 1}, "x");
    controller.setValue(stale);
    EXPECT_EQ(records, (std::vector<TextEdit>{{0, "abc", "axbc"}}));
    // Made from the controller's value: the edit itself.
    records.clear();
    controller.setValue(controller.value().replaced({4, 4}, "!").replaced({0, 1}, ""));
    EXPECT_EQ(records, (std::vector<TextEdit>{{0, "axbc", "xbc!"}}));
    EXPECT_EQ(controller.text(), QStringLiteral("xbc!"));
}

}  // namespace

}  // namespace sarnel
