#pragma once

#include <QApplication>
#include <QClipboard>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/mongol_text_field.h"
#include "vertical_text/editing/text_editing_controller.h"
#include "vertical_text/editing/text_selection/mongol_selection_overlay.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_overlay.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_toolbar.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_toolbar_button.h"
#include "vertical_text/editing/text_selection/selection_handle_overlay.h"

namespace sarnel {

// A MongolTextField in a window on the offscreen platform, driven by mouse
// and touch events that go through Qt's window system interface, as a
// person's clicks and touches do. The text is short Latin words in a
// monospace font, one vertical line per hard line:
//   "alpha beta\n" 0-10, "gamma delta\n" 11-22, "epsilon zeta\n" 23-35, "eta theta" 36-44.
class TextFieldFixture : public ::testing::Test {
protected:
    static inline const QString kText = QStringLiteral("alpha beta\ngamma delta\nepsilon zeta\neta theta");

    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        window = std::make_unique<QWidget>();
        window->resize(kWindowSize);
        field = new MongolTextField(&controller, nullptr, window.get());
        TextStyle style;
        style.fontFamily = QStringLiteral("DejaVu Sans Mono");
        style.fontSize = 20;
        field->setStyle(style);
        field->setGeometry(kFieldLeft, 20, 400, 360);
        controller.setText(kText);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        touchscreen = QTest::createTouchDevice();
    }

    void TearDown() override {
        window.reset();
        delete touchscreen;
    }

    MongolEditableText& editable() { return field->editableText(); }
    MongolRenderEditable& render() { return editable().renderEditable(); }
    TextSelection selection() const { return controller.selection(); }
    MongolTextSelectionOverlay* overlay() { return editable().selectionOverlay(); }
    MongolTextSelectionToolbar* toolbar() {
        return overlay() ? overlay()->selectionOverlay().toolbar() : nullptr;
    }
    bool toolbarShown() { return overlay() && overlay()->toolbarIsVisible(); }
    double lineWidth() { return render().preferredLineWidth(); }

    // A point in the window inside the character at `offset`, just after the
    // boundary before it.
    QPoint pointAt(int offset) {
        const QRectF caret = render().getLocalRectForCaret({offset, TextAffinity::downstream});
        const QPointF local = caret.topLeft() + QPointF(lineWidth() / 2, 3);
        return editable().mapTo(window.get(), local.toPoint());
    }
    // The middle of the character at `offset`.
    QPoint middleOf(int offset) {
        const QRectF box = render().getBoxesForSelection(TextSelection{offset, offset + 1}).first();
        return editable().mapTo(window.get(), box.center().toPoint());
    }

    // ---- Mouse events with explicit timestamps (milliseconds apart).
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {}, int afterMs = 10) {
        m_time += afterMs;
        qt_handleMouseEvent(window->windowHandle(), QPointF(at), QPointF(window->mapToGlobal(at)), buttons, button,
                            type, modifiers, m_time);
        QApplication::processEvents();
    }
    // `count` clicks at one place, 50 ms apart; the first one after a long pause.
    void click(QPoint at, int count = 1, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
        for (int i = 0; i < count; ++i) {
            mouse(QEvent::MouseButtonPress, at, button, button, modifiers, i == 0 ? 5000 : 50);
            mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
        }
    }
    // Presses for the `count`-th time of a series at `from`, then drags to `to` and lets go.
    void clickAndDrag(QPoint from, QPoint to, int count = 1) {
        for (int i = 0; i + 1 < count; ++i) {
            mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, {}, i == 0 ? 5000 : 50);
            mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        }
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, {}, count == 1 ? 5000 : 50);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // ---- Touch.
    void touchPress(QPoint at) { QTest::touchEvent(window->windowHandle(), touchscreen).press(0, at, window->windowHandle()); }
    void touchMove(QPoint at) { QTest::touchEvent(window->windowHandle(), touchscreen).move(0, at, window->windowHandle()); }
    void touchRelease(QPoint at) {
        QTest::touchEvent(window->windowHandle(), touchscreen).release(0, at, window->windowHandle());
    }
    void tap(QPoint at) {
        touchPress(at);
        touchRelease(at);
    }
    // Two taps in a row: the word there is selected and the toolbar shown.
    void doubleTap(QPoint at) {
        tap(at);
        tap(at);
    }
    // Holds a touch long enough for a long press, then lets go.
    void longPress(QPoint at) {
        touchPress(at);
        QTest::qWait(TextSelectionGestureDetector::kLongPressTimeoutMs + 300);
        touchRelease(at);
    }
    // Drags a handle by touch from its middle by `by`, in two steps.
    void dragHandle(detail::SelectionHandleOverlay* handle, QPointF by) {
        const QPoint from = handle->handleRect().center().toPoint();
        touchPress(from);
        touchMove(from + (by / 2).toPoint());
        touchMove(from + by.toPoint());
        touchRelease(from + by.toPoint());
        QApplication::processEvents();
    }
    // Runs the rebuilds the overlay scheduled.
    void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    static constexpr QSize kWindowSize{600, 400};
    static constexpr int kFieldLeft = 40;

    TextEditingController controller;
    std::unique_ptr<QWidget> window;
    MongolTextField* field = nullptr;
    QPointingDevice* touchscreen = nullptr;
    int m_time = 100000;
};

}  // namespace sarnel
