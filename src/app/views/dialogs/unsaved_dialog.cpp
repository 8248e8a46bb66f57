/*
 * Builds the question about unsaved changes and translates its result into an optional yes or no.
 * The translation stands apart from the waiting, so it also serves a caller that opens the overlay
 * itself and receives the number from its finished signal.
 */
#include "app/views/dialogs/unsaved_dialog.h"

#include "app/views/dialogs/alert_dialog.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

ModalOverlay* UnsavedDialog::create(QWidget* window) {
    // Enter saves, the answer that keeps the text; Escape cancels.
    return AlertDialog::create(window, QStringLiteral("UnsavedDialog"), tr("文档未保存"),
                               tr("当前文档有未保存的修改，是否保存？"),
                               {{tr("取消"), QStringLiteral("cancel"), AlertButton::Style::plain, ModalOverlay::noAnswer},
                                {tr("不保存"), QStringLiteral("discard"), AlertButton::Style::warning, discard},
                                {tr("保存"), QStringLiteral("save"), AlertButton::Style::filled, save}},
                               2);
}

// Anything but 1 or 0 means cancel: noAnswer, -1, gives an empty optional, which callers must not
// take for false.
std::optional<bool> UnsavedDialog::answerOf(int result) {
    if (result == save) return true;
    if (result == discard) return false;
    return std::nullopt;
}

std::optional<bool> UnsavedDialog::show(QWidget* window) {
    return answerOf(ModalOverlay::execOnce(create(window)));
}

}  // namespace sarnel
