#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "page_export/page_setup.h"

class QDateTime;
class QWidget;

namespace sarnel {

class PageProgress;

// The dialogs the commands open, behind an interface so that tests can answer them.
class DialogService {
public:
    virtual ~DialogService() = default;

    // The unsaved-changes dialog: true to save, false to discard, nothing to cancel.
    virtual std::optional<bool> askUnsavedChanges() = 0;
    virtual void showAbout() = 0;
    virtual void showDonation() = 0;
    // The font picker: the chosen family, nothing when closed without a choice.
    virtual std::optional<QString> pickFont(const QString& effectiveFont, bool isMenksoftCode) = 0;
    // Whether to save over `fileName`, which another program changed since it was read.
    virtual bool askOverwriteChangedFile(const QString& fileName) = 0;
    // The unsaved text of `fileName` left behind, last written at
    // `lastWritten`: true to recover, false to discard, nothing to decide later.
    virtual std::optional<bool> askRecovery(const QString& fileName, const QDateTime& lastWritten) = 0;
    // The journal at `journal`, last written at `lastWritten`, could not be
    // read for `reason`: true to delete it, false to keep it for the next start.
    virtual bool askToDeleteUnreadableJournal(const QString& journal, const QString& reason,
                                              const QDateTime& lastWritten) = 0;
    // The paper, margin and resolution of exported pages, `proposed` shown
    // first; nothing when cancelled.
    virtual std::optional<PageSetup> askPageSetup(const PageSetup& proposed) = 0;
    // Warns that saving writes the replacement characters of undecodable
    // bytes into the file: true to save all the same.
    virtual bool confirmWritingReplacements() = 0;
    // Runs `work`, which draws pages, on a thread of its own and returns once
    // it is done; meanwhile the window keeps painting, and when it takes a
    // while a dialog headed `title` tells the page it is at in the words of
    // `pageLabel` (%1 the page, %2 the pages) and lets the person cancel it,
    // which `work` learns from the progress it is given.
    virtual void runWithPageProgress(const QString& title, const QString& pageLabel,
                                     const std::function<void(PageProgress&)>& work) = 0;
};

// The dialogs as overlays over `window`.
class OverlayDialogService : public DialogService {
public:
    explicit OverlayDialogService(QWidget* window) : m_window(window) {}

    std::optional<bool> askUnsavedChanges() override;
    void showAbout() override;
    void showDonation() override;
    std::optional<QString> pickFont(const QString& effectiveFont, bool isMenksoftCode) override;
    bool askOverwriteChangedFile(const QString& fileName) override;
    std::optional<bool> askRecovery(const QString& fileName, const QDateTime& lastWritten) override;
    bool askToDeleteUnreadableJournal(const QString& journal, const QString& reason,
                                      const QDateTime& lastWritten) override;
    std::optional<PageSetup> askPageSetup(const PageSetup& proposed) override;
    bool confirmWritingReplacements() override;
    void runWithPageProgress(const QString& title, const QString& pageLabel,
                             const std::function<void(PageProgress&)>& work) override;

private:
    QWidget* m_window;
};

}  // namespace sarnel
