/*
 * Builds a dialog from a title, a message and a list of buttons. Each button closes the overlay
 * with its own answer, which a caller such as ChangedFileDialog gets back from
 * ModalOverlay::execOnce().
 */
#include "app/views/dialogs/alert_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

ModalOverlay* AlertDialog::create(QWidget* window, const QString& name, const QString& title, const QString& message,
                                  const std::vector<AlertButton>& buttons, std::size_t focused) {
    const ColorScheme& s = themeOf(window).colorScheme;
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::center, false);
    overlay->setObjectName(name);
    QVBoxLayout* column = addAlertSurface(overlay);
    column->setSpacing(16);
    column->addWidget(dialogLabel(title, 24, QFont::Normal, s.onSurface));
    column->addWidget(dialogLabel(message, 14, QFont::Normal, s.onSurfaceVariant));
    QList<QPushButton*> row;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const AlertButton& b = buttons[i];
        auto* button = b.style == AlertButton::Style::filled
                           ? new DialogButton(b.label, DialogButton::Kind::filled, s.onPrimary, s.primary)
                           : new DialogButton(b.label, DialogButton::Kind::text,
                                              b.style == AlertButton::Style::warning ? s.error : s.primary);
        button->setObjectName(b.name);
        row << button;
        // Copied for the lambda, which runs long after this call, when the caller's button list
        // may be gone.
        const int answer = b.answer;
        QObject::connect(button, &QPushButton::clicked, overlay, [overlay, answer] { overlay->done(answer); });
        // An index past the last button matches none, and then no initial focus is set here.
        if (i == focused) overlay->setInitialFocus(button);
    }
    column->addSpacing(8);
    // Needs the finished list, since the widths of all the buttons together decide between a row
    // and a stack.
    addActionButtons(column, row);
    return overlay;
}

}  // namespace sarnel
