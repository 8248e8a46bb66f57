#include "app/views/dialogs/recovery_dialog.h"

#include <QDateTime>
#include <QString>

#include "app/views/dialogs/alert_dialog.h"
#include "app/views/dialogs/modal_overlay.h"

namespace {
constexpr int kDiscard = 0;
constexpr int kRecover = 1;
}  // namespace

std::optional<bool> RecoveryDialog::ask(QWidget* window, const QString& fileName, const QDateTime& lastWritten) {
    ModalOverlay* dialog = AlertDialog::create(
        window, QStringLiteral("RecoveryDialog"), tr("发现未保存的文本"),
        tr("Sarnel 上次没有正常退出，“%1”中有未保存的文本（最后记录于 %2）。")
            .arg(fileName, lastWritten.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
        {{tr("丢弃"), QStringLiteral("discard"), AlertButton::Style::warning, kDiscard},
         {tr("恢复未保存的文本"), QStringLiteral("recover"), AlertButton::Style::filled, kRecover}},
        1);
    const int answer = ModalOverlay::execOnce(dialog);
    if (answer == kRecover) return true;
    if (answer == kDiscard) return false;
    return std::nullopt;
}
