/*
 * Asks the two questions about text left by an earlier run and turns the numeric answer of the
 * overlay into the caller's choice. Text is given up only on an explicit press of the discarding
 * button; any other result, Escape included, keeps it.
 */
#include "app/views/dialogs/recovery_dialog.h"

#include <QDateTime>
#include <QString>

#include "app/views/dialogs/alert_dialog.h"
#include "app/views/dialogs/modal_overlay.h"

namespace sarnel {

namespace {
// These must differ from ModalOverlay::noAnswer, which is -1, or Escape would count as a button.
constexpr int kDiscard = 0;
constexpr int kRecover = 1;
constexpr int kKeep = 2;

QString timeOf(const QDateTime& lastWritten) { return lastWritten.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
}  // namespace

std::optional<bool> RecoveryDialog::ask(QWidget* window, const QString& fileName, const QDateTime& lastWritten) {
    // Both values go into one arg() call, which replaces them in a single pass, so a file name
    // that itself contains "%2" stays as it is.
    ModalOverlay* dialog = AlertDialog::create(
        window, QStringLiteral("RecoveryDialog"), tr("发现未保存的文本"),
        tr("Sarnel 上次没有正常退出，“%1”中有未保存的文本（最后记录于 %2）。").arg(fileName, timeOf(lastWritten)),
        {{tr("丢弃"), QStringLiteral("discard"), AlertButton::Style::warning, kDiscard},
         {tr("恢复未保存的文本"), QStringLiteral("recover"), AlertButton::Style::filled, kRecover}},
        1);
    // The overlay is deleted by this call and must not be used after it.
    const int answer = ModalOverlay::execOnce(dialog);
    if (answer == kRecover) return true;
    if (answer == kDiscard) return false;
    return std::nullopt;
}

bool RecoveryDialog::askToDeleteUnreadable(QWidget* window, const QString& journal, const QString& reason,
                                           const QDateTime& lastWritten) {
    ModalOverlay* dialog = AlertDialog::create(
        window, QStringLiteral("UnreadableJournalDialog"), tr("无法恢复未保存的文本"),
        tr("Sarnel 上次没有正常退出，留下了未保存的文本（最后记录于 %1），但恢复文件无法读取：%2。"
           "文件保留在“%3”，下次启动时会再试。")
            .arg(timeOf(lastWritten), reason, journal),
        {{tr("删除"), QStringLiteral("delete"), AlertButton::Style::warning, kDiscard},
         {tr("保留"), QStringLiteral("keep"), AlertButton::Style::filled, kKeep}},
        1);
    // The keep button and Escape both come out as false here.
    return ModalOverlay::execOnce(dialog) == kDiscard;
}

}  // namespace sarnel
