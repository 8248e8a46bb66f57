#pragma once

#include <QCoreApplication>
#include <optional>

class QWidget;

namespace sarnel {

class ModalOverlay;

// The dialog that asks whether to save the unsaved changes before the document
// is replaced or the window closes. A press beside it does nothing; Escape
// closes it without an answer.
class UnsavedDialog {
    Q_DECLARE_TR_FUNCTIONS(UnsavedDialog)

public:
    // Answers of the overlay: its buttons, or ModalOverlay::noAnswer.
    enum Answer { discard = 0, save = 1 };

    // Builds the dialog over `window`, not yet open.
    static ModalOverlay* create(QWidget* window);
    // Asks and waits: true to save, false to discard, nothing to cancel.
    static std::optional<bool> show(QWidget* window);
    // The answer of an overlay result.
    static std::optional<bool> answerOf(int result);
};

}  // namespace sarnel
