#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "app/models/document.h"
#include "app/models/notice_kind.h"
#include "app/services/background_tally.h"
#include "app/services/page_export.h"
#include "app/services/share_service.h"
#include "page_export/page_setup.h"
#include "page_export/vertical_page_writer.h"
#include "vertical_text/base/text_edit.h"
#include "vertical_text/base/text_position.h"

namespace sarnel {

class FileChangeWatcher;
class FileDialogService;
class FocusNode;
class HighlightTextEditingController;
struct FileOpenResult;
struct FileStamp;
struct RecoveredText;
struct TextStyle;
struct SaveResult;
struct SaveFailure;

// Owns the open document and what the editor needs around it: the text
// controller and focus handle of the editor field, the application-level undo
// and redo history of whole texts, the Menksoft scan and the chosen font.
// Every change is announced with changed(); every change of the text first
// with textEdited(), the record of what was replaced.
// The history keeps each earlier text as the edit that brings it back from
// the text after it, and the Menksoft count follows each edit, so a keystroke
// in a book costs the keystroke.
class EditorProvider : public QObject {
    Q_OBJECT
public:
    static constexpr int maxUndoEntries = 100;
    static inline const QStringList standardFonts = {QStringLiteral("OyunHaraTig"), QStringLiteral("OyunAgulaTig")};
    static inline const QString menksoftFont = QStringLiteral("MenksoftHara");

    explicit EditorProvider(QObject* parent = nullptr);
    ~EditorProvider() override;

    HighlightTextEditingController* controller() const { return m_controller; }
    FocusNode* focusNode() const { return m_focusNode; }
    const Document& document() const { return m_document; }

    const TextRope& text() const;
    QString displayTitle() const { return m_document.displayTitle(); }
    bool canUndo() const { return !m_undoStack.empty(); }
    bool canRedo() const { return !m_redoStack.empty(); }
    int undoCount() const { return int(m_undoStack.size()); }
    int redoCount() const { return int(m_redoStack.size()); }
    // While a long text just opened is counted in the background, what its
    // start says (a text in Menksoft code has it from its first lines on).
    bool isMenksoftCode() const { return m_menksoftUnits.value() > 0; }
    QString unicodeFont() const { return m_unicodeFont; }
    // The family the editor shows the text in.
    QString effectiveFont() const { return isMenksoftCode() ? menksoftFont : m_unicodeFont; }
    // A short message about the last opened or saved file for the status bar:
    // that undecodable bytes became U+FFFD (a warning), why the file could not
    // be opened (an error), or that a file read in another encoding is now
    // written as UTF-8 (news). Empty when there is nothing to say; a new
    // document, another open or a save replaces it. In the interface's
    // language, whenever it is asked for.
    QString fileNotice() const;
    NoticeKind fileNoticeKind() const { return m_fileNotice.kind; }
    // Bytes held by the history.
    std::size_t historyPatchBytes() const;

    void undo();
    void redo();
    // Replaces the whole text as one undo step, keeping the caret where it was
    // as far as the new text allows.
    void setText(const QString& text);
    // Replaces `range` of the text by `replacement` as one undo step, keeping
    // the caret where it was as far as the new text allows.
    void replace(TextRange range, const TextRope& replacement);
    void newDocument();
    // A new empty document that saves to `path` (a file named on the command
    // line that does not exist yet).
    void newDocumentAt(const QString& path);
    void setActiveFont(const QString& name);
    void requestFocus();
    // Detaches the change handling and releases the controller and focus handle.
    void dispose();

    // How many code units of `text` lie in U+E000..U+E7FF, the Menksoft code.
    static qsizetype menksoftCodeUnits(QStringView text);
    static qsizetype menksoftCodeUnits(const QString& text) { return menksoftCodeUnits(QStringView(text)); }
    static qsizetype menksoftCodeUnits(const TextRope& text);

    // Opening, saving and sharing. Open replaces the document and empties the
    // history; a failed open changes nothing. Save keeps the history and clears
    // the modified mark only when the text written is still the document's text.

    // Name of the shared copy of a document that has no file ("text").
    static inline const QString sharedFileName = QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D\u180C.txt");

    // The dialogs and the sharing used by the operations below; by default
    // QFileDialog and the desktop's mail program.
    void setFileDialogService(std::unique_ptr<FileDialogService> dialogs);
    void setShareService(std::unique_ptr<ShareService> share);

    // The folder the file dialogs start in: the document's own, else the last
    // folder a file was opened, saved or exported in. Temporary folders are
    // passed over, as the document is never saved there.
    QString dialogFolder() const;
    // The last folder a file was opened, saved or exported in, temporary
    // folders left out; empty when none.
    const QString& lastFolder() const { return m_lastFolder; }
    // Sets the last folder, as kept from an earlier run; announces nothing.
    void setLastFolder(const QString& folder) { m_lastFolder = folder; }

    // Runs the open dialog; false when cancelled or the file could not be read.
    bool openFile();
    // Opens the file at `path`; false when it could not be read.
    bool openFilePath(const QString& path);
    // Reads the document's file again in `encoding`, one of
    // chosenEncodings() (text_io/text_decoder.h); false when the document has
    // no file or it could not be read.
    bool reopenWithEncoding(const QString& encoding);
    // True while the text still holds U+FFFD put in place of bytes that could
    // not be decoded when the file was read, and the person has not yet agreed
    // that saving writes them.
    bool savingWritesReplacements() const;
    // The person agreed that this document's replacement characters are saved.
    void agreeToWriteReplacements() { m_replacementsUnconfirmed = false; }
    // Writes the text to the document's file, or through the save dialog. A
    // file that another program changed since it was read is replaced only
    // when the overwrite question agrees.
    bool save();
    // Writes the text to a file chosen in the save dialog.
    bool saveAs();
    // Lets the user choose a picture file (PDF, PNG or SVG) and writes the
    // text there as pages of `setup`'s paper in `style` on `background`,
    // through `run` (the pages are drawn from the text as it was when the
    // file was chosen); nothing when the dialog was cancelled or failed. The
    // result names the chosen file.
    std::optional<PageWriteResult> exportPages(const TextStyle& style, QColor background, const PageSetup& setup,
                                               const PageExport::Runner& run);
    // Writes the text to a temporary file named after the document and hands
    // it to the platform's sharing; `done` hears who took it and where the
    // copy is, now or later. Failures are logged too. An empty text is not
    // shared and `done` hears nothing.
    void shareAsFile(std::function<void(ShareOutcome outcome, const QString& copy)> done = {});

    // Changes to the document's file made by other programs. An unmodified
    // document follows them at once, keeping the caret as near as the new
    // text allows, with a notice; one with unsaved changes announces
    // fileChangedOnDisk() and leaves the choice to the person. A file deleted
    // or moved away leaves the text and marks it modified.

    // Reads the document's file again as it is now, keeping the caret as near
    // as the new text allows; false (with a notice) when it cannot be read.
    bool reloadFromDisk();
    // Keeps the text as it is against the change on disk seen so far: the
    // next save writes it without asking.
    void keepOwnVersion();
    // Compares the file with the document now (the window became active
    // again; watching misses changes on some file systems).
    void checkFileOnDisk();
    // The document's file as the document last read or wrote it.
    const FileStamp& fileStamp() const;
    // Puts text recovered from a journal in place of the document: a
    // modified document on the journal's path, or without one, with the
    // caret where the journal last saw it (at the start when it never said).
    void restoreDocument(const RecoveredText& recovered);
    // Asked before a save replaces a file that another program changed since
    // it was read; true to write it anyway. Without one the file is written.
    void setOverwriteQuestion(std::function<bool()> ask) { m_overwriteQuestion = std::move(ask); }

    // Replace the whole text by its conversion to or from the Menksoft code,
    // as one undo step; an empty text is left alone.
    void convertToMenksoft();
    void convertToUnicode();

signals:
    // The text changed by `edit` (typed, undone, replaced, opened: every
    // change). The document holds the new text; changed() follows.
    void textEdited(const TextEdit& edit);
    void changed();
    // A file was opened, saved or exported in another folder than the last one.
    void lastFolderChanged(const QString& folder);
    // The document was replaced by another (new, opened, reloaded, recovered),
    // and the history emptied; sent before changed().
    void documentReplaced();
    // The text was written to the document's file.
    void saved();
    // A save or save-as could not write the text; the document stays modified.
    void saveFailed(const SaveFailure& failure);
    // Another program changed the file of the document, which has unsaved changes.
    void fileChangedOnDisk();
    // The document's file was deleted or moved away; the text stays, marked modified.
    void fileRemovedFromDisk();

private:
    // One step of the history: applied to the current text, the range from
    // `start`, `removedLength` long, replaced by `inserted`, gives the text
    // before (or after) it. The removed text is not kept: it is in the text.
    struct HistoryStep {
        int start = 0;
        int removedLength = 0;
        TextRope inserted;
    };
    // Runs `change` with the change handling quiet: the text's edits are
    // followed, but neither recorded in the history nor announced as
    // changes of their own; the caller announces once.
    template <typename F>
    void quietly(F&& change);

    void onEdited(const TextEdit& edit);
    void pushUndo(HistoryStep undo);
    // Makes the newest step of `from` and records its undoing in `to`.
    void step(std::deque<HistoryStep>& from, std::deque<HistoryStep>& to);
    // Replaces the text through the controller as one edit, the caret at
    // `caret` clamped to the new text.
    void replaceText(TextRange range, const TextRope& replacement, int caret);
    // Makes the file read the document, with `selection` in its text and
    // `notice` (a text marked for translation) in the status bar, unless
    // undecodable bytes need telling.
    bool adoptOpenedFile(const std::optional<FileOpenResult>& result, const QString& failure,
                         const TextSelection& selection = TextSelection::collapsed(0),
                         const char* notice = nullptr);
    // Puts `document` in place of the open one, with `selection` in its text,
    // and empties both histories.
    void replaceDocument(Document document, const TextSelection& selection);
    void onFileChangedOnDisk();
    void onFileRemovedFromDisk();
    bool finishSave(const SaveResult& result, const QString& writtenText);
    // Makes the folder of `path` the last folder.
    void useFolderOf(const QString& path);

    HighlightTextEditingController* m_controller;
    FocusNode* m_focusNode;
    Document m_document;
    // Newest last.
    std::deque<HistoryStep> m_undoStack;
    std::deque<HistoryStep> m_redoStack;
    // Menksoft code units in the document, kept up to date edit by edit.
    BackgroundTally<qsizetype> m_menksoftUnits;
    // How much of a long new text is counted at once.
    static constexpr qsizetype kMenksoftHeadLength = 65536;
    // The notice as a text marked for translation (null for none), what
    // takes its "%1", and its kind.
    struct FileNotice {
        const char* text = nullptr;
        QString argument = {};
        NoticeKind kind = NoticeKind::information;
    };
    FileNotice m_fileNotice;
    QString m_lastFolder;
    bool m_replacementsUnconfirmed = false;
    QString m_unicodeFont = QStringLiteral("OyunHaraTig");
    bool m_quiet = false;
    std::unique_ptr<FileDialogService> m_fileDialogs;
    std::unique_ptr<ShareService> m_share;
    FileChangeWatcher* m_fileWatcher;
    std::function<bool()> m_overwriteQuestion;
};

}  // namespace sarnel
