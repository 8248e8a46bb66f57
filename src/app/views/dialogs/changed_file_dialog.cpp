/*
 * Puts the question through an AlertDialog and turns its answer into a bool; the focus starts on
 * button 0, the one that cancels.
 */
#include "app/views/dialogs/changed_file_dialog.h"

#include <QString>

#include "app/views/dialogs/alert_dialog.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

namespace {
// Must differ from ModalOverlay::noAnswer, or closing the dialog would count as consent to
// overwrite.
constexpr int kOverwrite = 1;
}  // namespace

bool ChangedFileDialog::ask(QWidget* window, const QString& fileName) {
    ModalOverlay* dialog = AlertDialog::create(
        window, QStringLiteral("ChangedFileDialog"), tr("文件已在磁盘上被其他程序修改"),
        tr("自从读取以来，“%1”已被其他程序修改。保存将替换那些修改。").arg(fileName),
        {{tr("取消"), QStringLiteral("cancel"), AlertButton::Style::plain, ModalOverlay::noAnswer},
         {tr("仍然保存"), QStringLiteral("overwrite"), AlertButton::Style::warning, kOverwrite}},
        0);
    return ModalOverlay::execOnce(dialog) == kOverwrite;
}

}  // namespace sarnel
