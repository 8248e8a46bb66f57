#pragma once

#include <QCoreApplication>

class QWidget;

namespace sarnel {

class ModalOverlay;

// Warns before the first save of a file whose undecodable bytes were replaced
// by U+FFFD that saving writes those replacement characters and the original
// bytes are lost. Enter and Escape cancel; "仍然保存" saves.
class ReplacementsDialog {
    Q_DECLARE_TR_FUNCTIONS(ReplacementsDialog)

public:
    enum Answer { save = 1 };

    // Builds the dialog over `window`, not yet open.
    static ModalOverlay* create(QWidget* window);
    // Asks and waits: true to save all the same.
    static bool show(QWidget* window);
};

}  // namespace sarnel
