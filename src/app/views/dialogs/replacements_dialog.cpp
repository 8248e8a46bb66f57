/*
 * Builds the warning shown before replacement characters are written to a file, and reduces its
 * outcome to a yes or no. The overlay is made closed and its buttons only report an answer through
 * done(), so a caller can either open it itself or let show() wait for it.
 */
#include "app/views/dialogs/replacements_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

ModalOverlay* ReplacementsDialog::create(QWidget* window) {
    const ColorScheme& s = themeOf(window).colorScheme;
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::center, false);
    overlay->setObjectName(QStringLiteral("ReplacementsDialog"));
    QVBoxLayout* column = addAlertSurface(overlay);
    column->setSpacing(16);
    column->addWidget(dialogLabel(tr("保存替换字符？"), 24, QFont::Normal, s.onSurface));
    column->addWidget(dialogLabel(tr("打开此文件时，有些字节无法解码，已显示为替换字符 \uFFFD。"
                                     "保存会把替换字符写入文件，这些字节原来的内容将会丢失。"),
                                  14, QFont::Normal, s.onSurfaceVariant));
    // The filled style goes to the button that changes nothing, while saving is plain text in the
    // error colour.
    auto* cancel = new DialogButton(tr("取消"), DialogButton::Kind::filled, s.onPrimary, s.primary);
    auto* saveButton = new DialogButton(tr("仍然保存"), DialogButton::Kind::text, s.error);
    cancel->setObjectName(QStringLiteral("cancel"));
    saveButton->setObjectName(QStringLiteral("save"));
    column->addSpacing(8);
    addActionButtons(column, {saveButton, cancel});
    // Cancelling gives the same result as Escape, so callers have one refusal to handle.
    QObject::connect(cancel, &QPushButton::clicked, overlay, [overlay] { overlay->done(ModalOverlay::noAnswer); });
    QObject::connect(saveButton, &QPushButton::clicked, overlay, [overlay] { overlay->done(save); });
    // Enter keeps the file's bytes as they are.
    overlay->setInitialFocus(cancel);
    return overlay;
}

// Only the save button yields 1; noAnswer, -1, compares unequal and means false.
bool ReplacementsDialog::show(QWidget* window) { return ModalOverlay::execOnce(create(window)) == save; }

}  // namespace sarnel
