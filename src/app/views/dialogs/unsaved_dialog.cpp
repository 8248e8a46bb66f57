#include "app/views/dialogs/unsaved_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"

ModalOverlay* UnsavedDialog::create(QWidget* window) {
    const ColorScheme& s = themeOf(window).colorScheme;
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::center, false);
    overlay->setObjectName(QStringLiteral("UnsavedDialog"));
    QVBoxLayout* column = addAlertSurface(overlay);
    column->setSpacing(16);
    column->addWidget(dialogLabel(tr("文档未保存"), 24, QFont::Normal, s.onSurface));
    column->addWidget(dialogLabel(tr("当前文档有未保存的修改，是否保存？"), 14, QFont::Normal, s.onSurfaceVariant));
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    auto* cancel = new DialogButton(tr("取消"), DialogButton::Kind::text, s.primary);
    auto* discardButton = new DialogButton(tr("不保存"), DialogButton::Kind::text, s.error);
    auto* saveButton = new DialogButton(tr("保存"), DialogButton::Kind::filled, s.onPrimary, s.primary);
    cancel->setObjectName(QStringLiteral("cancel"));
    discardButton->setObjectName(QStringLiteral("discard"));
    saveButton->setObjectName(QStringLiteral("save"));
    for (QWidget* button : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(discardButton),
                            static_cast<QWidget*>(saveButton)}) {
        actions->addWidget(button);
    }
    column->addSpacing(8);
    column->addLayout(actions);
    QObject::connect(cancel, &QPushButton::clicked, overlay, [overlay] { overlay->done(ModalOverlay::noAnswer); });
    QObject::connect(discardButton, &QPushButton::clicked, overlay, [overlay] { overlay->done(discard); });
    QObject::connect(saveButton, &QPushButton::clicked, overlay, [overlay] { overlay->done(save); });
    // Enter saves, the answer that keeps the text; Escape cancels.
    overlay->setInitialFocus(saveButton);
    return overlay;
}

std::optional<bool> UnsavedDialog::answerOf(int result) {
    if (result == save) return true;
    if (result == discard) return false;
    return std::nullopt;
}

std::optional<bool> UnsavedDialog::show(QWidget* window) {
    return answerOf(ModalOverlay::execOnce(create(window)));
}
