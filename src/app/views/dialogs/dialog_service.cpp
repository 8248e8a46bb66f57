/*
 * Answers the commands' questions by passing each call on to the dialog class that asks it, over
 * the one window the service was made with. Results come back unchanged, so what true, false and
 * an empty optional mean is settled in the dialogs. The service holds nothing but the pointer to
 * that window, which has to stay alive as long as calls are made.
 */
#include "app/views/dialogs/dialog_service.h"

#include "app/views/dialogs/about_dialog.h"
#include "app/views/dialogs/changed_file_dialog.h"
#include "app/views/dialogs/donation_dialog.h"
#include "app/views/dialogs/export_pages_dialog.h"
#include "app/views/dialogs/font_picker_sheet.h"
#include "app/views/dialogs/page_progress_dialog.h"
#include "app/views/dialogs/recovery_dialog.h"
#include "app/views/dialogs/replacements_dialog.h"
#include "app/views/dialogs/unsaved_dialog.h"

namespace sarnel {

// An empty result is not the same as false: it cancels, while false discards the text, so callers
// must check for a value first.
std::optional<bool> OverlayDialogService::askUnsavedChanges() { return UnsavedDialog::show(m_window); }

void OverlayDialogService::showAbout() { AboutDialog::show(m_window); }

void OverlayDialogService::showDonation() { DonationDialog::show(m_window); }

std::optional<QString> OverlayDialogService::pickFont(const QString& effectiveFont, bool isMenksoftCode) {
    return FontPickerSheet::show(m_window, effectiveFont, isMenksoftCode);
}

bool OverlayDialogService::askOverwriteChangedFile(const QString& fileName) {
    return ChangedFileDialog::ask(m_window, fileName);
}

std::optional<bool> OverlayDialogService::askRecovery(const QString& fileName, const QDateTime& lastWritten) {
    return RecoveryDialog::ask(m_window, fileName, lastWritten);
}

bool OverlayDialogService::askToDeleteUnreadableJournal(const QString& journal, const QString& reason,
                                                        const QDateTime& lastWritten) {
    return RecoveryDialog::askToDeleteUnreadable(m_window, journal, reason, lastWritten);
}

std::optional<PageSetup> OverlayDialogService::askPageSetup(const PageSetup& proposed) {
    return ExportPagesDialog::show(m_window, proposed);
}
bool OverlayDialogService::confirmWritingReplacements() { return ReplacementsDialog::show(m_window); }

// As `work` runs on a thread of its own, it must not touch widgets, which Qt allows only on the
// main thread.
void OverlayDialogService::runWithPageProgress(const QString& title, const QString& pageLabel,
                                               const std::function<void(PageProgress&)>& work) {
    PageProgressDialog::run(m_window, title, pageLabel, work);
}

}  // namespace sarnel
