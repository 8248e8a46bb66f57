/*
 * Prepares an editor window and times letters typed into its field. showEditorWithText runs the
 * event loop before and after placing the caret, so pending events are handled before
 * medianKeystrokeMs starts its timer. The caller keeps the app alive while it uses the returned
 * field, which the app owns.
 */
#include "keystroke_timer.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "app/providers/editor_provider.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/highlight_text_editing_controller.h"
#include "app/views/vertical_editor.h"
#include "bench_timer.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

QWidget* showEditorWithText(SarnelApp& app, const QString& text) {
    app.show();
    app.window()->resize(1200, 800);
    app.editor().setText(text);
    MongolEditableText* field = &app.homeScreen()->editorView()->textField()->editableText();
    field->setFocus();
    QApplication::processEvents();
    app.editor().controller()->setSelection(TextSelection::collapsed(int(text.size() / 2)));
    QApplication::processEvents();
    return field;
}

double medianKeystrokeMs(QWidget* field, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // Built before the timer starts, so only handling the events is measured.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
        times.push_back(measureMs([&] {
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
            QApplication::processEvents();
        }));
    }
    std::sort(times.begin(), times.end());
    // Needs a `count` of at least 1; an even count takes the upper middle time.
    return times[times.size() / 2];
}
