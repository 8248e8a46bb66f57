/*
 * Checks what the accessibility adapter of an editable vertical text reports and how changes asked
 * of it travel. The fixture lays out a render object directly and gives the adapter a plain widget
 * beside it. Changes of text and selection asked of the adapter arrive at a recording delegate,
 * where the tests count and compare them; questions about words and character rectangles are
 * answered from the layout.
 */
#include "vertical_text/editing/mongol_editable_accessible.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "editable_test_support.h"
#include "vertical_text/editing/mongol_render_editable.h"

namespace sarnel {

using namespace editable_test;

namespace {

class MongolEditableAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString text = QStringLiteral(u"ᠨᠤᠮ ᠦᠰᠦᠭ");
        delegate.value = TextEditingValue(text, TextSelection::collapsed(2));
        editable.setText(styledSpan(text));
        editable.setTextSelectionDelegate(&delegate);
        editable.setSelection(TextSelection::collapsed(2));
        editable.setHasFocus(true);
        editable.layout(BoxConstraints::tight(QSizeF(100, 300)));
    }

    // Declared in order of dependence: the adapter is built from the widget and the render object,
    // so it comes last and is destroyed first.
    RecordingDelegate delegate;
    MongolRenderEditable editable;
    QWidget widget;
    MongolEditableAccessible accessible{&widget, editable};
};

TEST_F(MongolEditableAccessibleTest, DescribesAnEditableMultiLineText) {
    EXPECT_EQ(accessible.role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible.state().multiLine);
    EXPECT_TRUE(accessible.state().editable);
    EXPECT_TRUE(accessible.state().focused);
    EXPECT_EQ(accessible.text(QAccessible::Value), QStringLiteral(u"ᠨᠤᠮ ᠦᠰᠦᠭ"));
    EXPECT_EQ(accessible.cursorPosition(), 2);
    EXPECT_EQ(accessible.selectionCount(), 0);
    EXPECT_NE(accessible.interface_cast(QAccessible::TextInterface), nullptr);
    EXPECT_NE(accessible.interface_cast(QAccessible::EditableTextInterface), nullptr);

    editable.setReadOnly(true);
    EXPECT_TRUE(accessible.state().readOnly);
    EXPECT_FALSE(accessible.state().editable);
}

TEST_F(MongolEditableAccessibleTest, SelectionAndTextChangesGoThroughTheDelegate) {
    // The text has 8 code units, so the end of 99 is clamped to 8.
    accessible.setSelection(0, 1, 99);
    ASSERT_EQ(delegate.updates.size(), 1u);
    EXPECT_EQ(delegate.updates.back().first.selection, (TextSelection{1, 8}));
    EXPECT_EQ(delegate.updates.back().second, SelectionChangedCause::keyboard);

    // Three code units give way to one: 8 - 3 + 1 = 6, and the caret stands at the new end.
    accessible.replaceText(0, 3, QStringLiteral(u"ᠪ"));
    EXPECT_EQ(delegate.updates.back().first.text, QStringLiteral(u"ᠪ ᠦᠰᠦᠭ"));
    EXPECT_EQ(delegate.updates.back().first.selection, TextSelection::collapsed(6));

    // The count stays at two, one update from setSelection and one from replaceText: neither call
    // below reaches the delegate.
    editable.setReadOnly(true);
    accessible.insertText(0, QStringLiteral("x"));
    editable.setHasFocus(false);
    accessible.setCursorPosition(0);
    EXPECT_EQ(delegate.updates.size(), 2u);
}

TEST_F(MongolEditableAccessibleTest, WordsAndCharactersComeFromTheLayout) {
    int start = 0;
    int end = 0;
    // Offset 5 lies inside the second word, which follows the space at 3 and runs from 4 to 8.
    EXPECT_EQ(accessible.textAtOffset(5, QAccessible::WordBoundary, &start, &end), QStringLiteral(u"ᠦᠰᠦᠭ"));
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);
    EXPECT_FALSE(accessible.characterRect(1).isEmpty());
    EXPECT_TRUE(accessible.characterRect(99).isEmpty());
}

}  // namespace

}  // namespace sarnel
