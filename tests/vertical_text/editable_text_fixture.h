#pragma once

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "vertical_text/editing/focus_node.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_editing_controller.h"

namespace sarnel {

// A focused MongolEditableText on the offscreen platform, in a monospace font
// large enough that short hard lines never wrap.
class EditableTextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TextStyle style;
        style.fontFamily = QStringLiteral("DejaVu Sans Mono");
        style.fontSize = 20;
        view = std::make_unique<MongolEditableText>(&controller, &focusNode, style);
        view->resize(400, 300);
        view->show();
        QApplication::setActiveWindow(view.get());
        view->setFocus();
        // Window activation is asynchronous, so this waits for it. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    // An extent of -2 means that none was given and collapses the selection at `base`: a base of 1
    // alone gives {1, 1}, while 0 and 2 give {0, 2}. This leaves -1 free to be passed as a real
    // extent.
    void setValue(const QString& text, int base, int extent = -2) {
        controller.setValue(TextEditingValue(text, TextSelection{base, extent == -2 ? base : extent}));
    }
    const TextEditingValue& value() const { return controller.value(); }
    TextSelection selection() const { return controller.selection(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view.get(), key, modifiers);
    }
    // The along-line (y) and across-line (x) position of the caret at `offset`.
    QPointF caretPoint(int offset, TextAffinity affinity = TextAffinity::downstream) {
        return view->renderEditable().getLocalRectForCaret({offset, affinity}).topLeft();
    }

    // The view holds pointers to the controller and the focus node, so both are declared before
    // it: members are destroyed in reverse order and the view goes first.
    TextEditingController controller;
    FocusNode focusNode;
    std::unique_ptr<MongolEditableText> view;
};

}  // namespace sarnel
