/*
 * Keeps the open document in step with its text controller, records edits for undo and redo, and
 * moves the text to and from files. Edits reach onEdited() through the controller's signal; it
 * updates the Menksoft count, the document's copy and, unless m_quiet is set, the history. Undo,
 * redo and document replacement run inside quietly(), then announce changed() themselves. File
 * reads end in adoptOpenedFile(), which sets the notice, the watcher and the last folder before
 * swapping the document; saves end in finishSave(). The watcher's stamp decides whether a save
 * must first ask about overwriting.
 */
#include "app/providers/editor_provider.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/providers/highlight_text_editing_controller.h"
#include "app/services/desktop_share_service.h"
#include "app/services/file_change_watcher.h"
#include "app/services/file_service.h"
#include "app/services/files_logging.h"
#include "app/services/native_file_io.h"
#include "app/services/page_export.h"
#include "app/services/qt_file_dialog_service.h"
#include "text_io/menksoft_conversion.h"
#include "text_io/recovery_journal.h"
#include "text_io/text_decoder.h"
#include "vertical_text/editing/focus_node.h"

namespace sarnel {

// The tally gets the rope overload of the counter, picked explicitly because the name is
// overloaded. Its callback announces changed(), since effectiveFont() depends on the count.
EditorProvider::EditorProvider(QObject* parent)
    : QObject(parent),
      m_controller(new HighlightTextEditingController({}, this)),
      m_focusNode(new FocusNode(this)),
      m_menksoftUnits(qOverload<const TextRope&>(&menksoftCodeUnits), [this] { emit changed(); }),
      m_fileDialogs(std::make_unique<QtFileDialogService>()),
      m_share(std::make_unique<DesktopShareService>()),
      m_fileWatcher(new FileChangeWatcher(this)) {
    connect(m_controller, &TextEditingController::edited, this, &EditorProvider::onEdited);
    connect(m_fileWatcher, &FileChangeWatcher::changedOnDisk, this, &EditorProvider::onFileChangedOnDisk);
    connect(m_fileWatcher, &FileChangeWatcher::removedFromDisk, this, &EditorProvider::onFileRemovedFromDisk);
}

// Defined here because the header only forward-declares FileDialogService, and unique_ptr needs
// the complete type to delete it.
EditorProvider::~EditorProvider() = default;

const TextRope& EditorProvider::text() const { return m_controller->text(); }

qsizetype EditorProvider::menksoftCodeUnits(QStringView text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xE7FF; });
}

// Chunks can be counted separately and summed: a Menksoft character is a single UTF-16 code unit,
// so a chunk boundary cannot split one.
qsizetype EditorProvider::menksoftCodeUnits(const TextRope& text) {
    qsizetype units = 0;
    text.forEachChunk([&units](QStringView chunk, qsizetype) { units += menksoftCodeUnits(chunk); });
    return units;
}

template <typename F>
void EditorProvider::quietly(F&& change) {
    // The earlier value is put back rather than false, so a nested call does not end the quiet of
    // the outer one.
    const bool wasQuiet = std::exchange(m_quiet, true);
    change();
    m_quiet = wasQuiet;
}

// Must run while the controller's setValue() is still under way: quietly() only covers edits
// reported before its change returns.
void EditorProvider::onEdited(const TextEdit& edit) {
    const TextRope& text = m_controller->text();
    // The Menksoft count follows the edit. A whole text replaced is counted
    // afresh: a long one in the background, all but its start, which tells
    // at once whether a text in Menksoft code is one.
    if (edit.replacesAll(text.size())) {
        // Only the first kMenksoftHeadLength code units (65536) have to be counted before this
        // returns.
        m_menksoftUnits.reset(edit.inserted, kMenksoftHeadLength);
    } else {
        // Only the difference is added: replacing three Menksoft units by one adds 1 - 3 = -2. The
        // unchanged text is not scanned.
        m_menksoftUnits.add(menksoftCodeUnits(edit.inserted) - menksoftCodeUnits(edit.removed));
    }
    // Updated before the signals below, so that listeners find the new text in document().
    m_document.content = text;
    if (!m_quiet) {
        // The step is the inverse of the edit. Typing 3 units at offset 5 over 2 old ones stores
        // start 5, removedLength 3 and the 2 old units; undoing replaces 5..8 by them.
        pushUndo({edit.start, edit.insertedLength(), edit.removed});
        // Redo steps hold offsets into the text as it was before this edit, so they cannot be
        // applied after it.
        m_redoStack.clear();
        m_document.isModified = true;
    }
    // Sent even when quiet, so a listener that follows the text edit by edit also gets undo, redo
    // and document replacement.
    emit textEdited(edit);
    if (!m_quiet) emit changed();
}

void EditorProvider::pushUndo(HistoryStep undo) {
    m_undoStack.push_back(std::move(undo));
    // The 101st step pushes out the oldest one, at the front.
    if (m_undoStack.size() > std::size_t(maxUndoEntries)) m_undoStack.pop_front();
}

std::size_t EditorProvider::historyPatchBytes() const {
    std::size_t bytes = 0;
    for (const auto* stack : {&m_undoStack, &m_redoStack}) {
        // The texts the steps bring back, whose chunks other versions may share.
        for (const HistoryStep& step : *stack) bytes += sizeof(HistoryStep) + std::size_t(step.inserted.size()) * sizeof(QChar);
    }
    return bytes;
}

void EditorProvider::undo() { step(m_undoStack, m_redoStack); }

void EditorProvider::redo() { step(m_redoStack, m_undoStack); }

// Serves both undo and redo, with the stacks swapped. In "abXYcd" the step {2, 2, "Q"} gives
// "abQcd" with the caret at 3, and {2, 1, "XY"} goes to the other stack. A step moves from one
// stack to the other, so their total does not grow and no limit is needed here.
void EditorProvider::step(std::deque<HistoryStep>& from, std::deque<HistoryStep>& to) {
    if (from.empty()) return;
    const HistoryStep step = std::move(from.back());
    from.pop_back();
    const TextRange range{step.start, step.start + step.removedLength};
    // Must come before the change below: the text about to be removed exists only in the
    // controller until then.
    to.push_back({step.start, int(step.inserted.size()), m_controller->text().sliced(range.start, step.removedLength)});
    quietly([&] {
        // The caret goes where the text changed, after what came back, so that
        // typing goes on there and the view shows it.
        TextEditingValue value = m_controller->value().replaced(range, step.inserted);
        value.selection = TextSelection::collapsed(step.start + int(step.inserted.size()));
        value.composing = TextRange::empty();
        m_controller->setValue(value);
        // Set here because onEdited() leaves the mark alone while quiet. Undoing back to the text
        // last saved still counts as modified.
        m_document.isModified = true;
    });
    emit changed();
}

void EditorProvider::replaceText(TextRange range, const TextRope& replacement, int caret) {
    TextEditingValue value = m_controller->value().replaced(range, replacement);
    // The caret is an offset in the old text: 10 becomes 4 when the new text has 4 units, and -1,
    // for no caret, becomes 0.
    value.selection = TextSelection::collapsed(std::clamp(caret, 0, int(value.text.size())));
    value.composing = TextRange::empty();
    // Recorded as one step by the change handling.
    m_controller->setValue(value);
}

void EditorProvider::setText(const QString& text) {
    replaceText({0, int(m_controller->text().size())}, text, m_controller->selection().baseOffset);
}

// A selected range collapses to its base, and that offset is not shifted by a change of length
// before it: a caret at 10 stays at 10 when 0..2 is replaced by 5 units.
void EditorProvider::replace(TextRange range, const TextRope& replacement) {
    replaceText(range, replacement, m_controller->selection().baseOffset);
}

void EditorProvider::newDocument() {
    m_fileNotice = {};
    m_replacementsUnconfirmed = false;
    m_fileWatcher->stop();
    // The offset -1 leaves the new document without a caret position.
    replaceDocument(Document{}, TextSelection::collapsed(-1));
}

void EditorProvider::newDocumentAt(const QString& path) {
    newDocument();
    // Set after newDocument(), which replaces the whole of m_document, path included. Its signals
    // go out before the path is known, hence the second changed() below.
    m_document.filePath = path;
    // A file another program puts there is not overwritten unasked.
    m_fileWatcher->watch(path, FileStamp::of(path));
    emit changed();
}

void EditorProvider::replaceDocument(Document document, const TextSelection& selection) {
    quietly([&] {
        // Taken before the move on the next line empties `document`.
        const TextRope content = document.content;
        // Path, encoding and modified mark are in place before setValue(), so listeners to
        // textEdited() see those of the new document.
        m_document = std::move(document);
        m_controller->setValue(TextEditingValue(content, selection));
        // The steps hold offsets into the text just replaced.
        m_undoStack.clear();
        m_redoStack.clear();
    });
    emit documentReplaced();
    emit changed();
}

void EditorProvider::setActiveFont(const QString& name) {
    // A name outside standardFonts leaves the choice as it was. A text in Menksoft code goes on
    // being shown in menksoftFont whatever is chosen here.
    if (standardFonts.contains(name)) m_unicodeFont = name;
    emit changed();
}

void EditorProvider::requestFocus() { m_focusNode->requestFocus(); }

// Afterwards text() and the editing methods must not be called, as they use the controller without
// a null check. Deleting the children early is fine: a QObject leaves its parent's list when it is
// destroyed.
void EditorProvider::dispose() {
    disconnect(m_controller, nullptr, this, nullptr);
    delete m_controller;
    m_controller = nullptr;
    delete m_focusNode;
    m_focusNode = nullptr;
}

// Opening, saving and sharing

void EditorProvider::setFileDialogService(std::unique_ptr<FileDialogService> dialogs) {
    m_fileDialogs = std::move(dialogs);
}

void EditorProvider::setShareService(std::unique_ptr<ShareService> share) { m_share = std::move(share); }

// A document whose folder no longer exists falls back to the last folder too.
QString EditorProvider::dialogFolder() const {
    if (m_document.filePath && !FileService::isTemporaryPath(*m_document.filePath)) {
        const QFileInfo file(*m_document.filePath);
        if (file.dir().exists()) return file.absolutePath();
    }
    return m_lastFolder;
}

void EditorProvider::useFolderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // An unchanged folder is not announced again.
    if (folder == m_lastFolder || FileService::isTemporaryPath(path)) return;
    m_lastFolder = folder;
    emit lastFolderChanged(folder);
}

bool EditorProvider::openFile() {
    QString failure;
    const std::optional<FileOpenResult> result = FileService(*m_fileDialogs, dialogFolder()).openFile(&failure);
    return adoptOpenedFile(result, failure);
}

bool EditorProvider::openFilePath(const QString& path) {
    QString failure;
    const std::optional<FileOpenResult> result = FileService::readFile(path, &failure);
    return adoptOpenedFile(result, failure);
}

// Adopted like any opened file: unsaved edits and the history go, and the caret returns to the
// start.
bool EditorProvider::reopenWithEncoding(const QString& encoding) {
    if (!m_document.filePath) return false;
    QString failure;
    const std::optional<FileOpenResult> result = FileService::readFileAs(*m_document.filePath, encoding, &failure);
    return adoptOpenedFile(result, failure);
}

QString EditorProvider::fileNotice() const {
    if (!m_fileNotice.text) return {};
    const QString text = tr(m_fileNotice.text);
    // The test is for null, not empty: an empty but non-null argument still takes the place of
    // "%1".
    return m_fileNotice.argument.isNull() ? text : text.arg(m_fileNotice.argument);
}

bool EditorProvider::savingWritesReplacements() const {
    // Deleting the last U+FFFD makes this false without touching the flag, so an undo that brings
    // one back makes it true again.
    return m_replacementsUnconfirmed && text().contains(QChar(QChar::ReplacementCharacter));
}

bool EditorProvider::adoptOpenedFile(const std::optional<FileOpenResult>& result, const QString& failure,
                                     const TextSelection& selection, const char* notice) {
    // Without a failure text, as after a cancelled dialog, nothing is said. With one, only the
    // notice changes; document, history and watcher stay.
    if (!result) {
        if (!failure.isEmpty()) {
            m_fileNotice = {QT_TR_NOOP("无法打开文件：%1"), failure, NoticeKind::error};
            emit changed();
        }
        return false;
    }
    m_fileNotice = result->hasReplacements
                       ? FileNotice{QT_TR_NOOP("无法解码的字节已替换为 U+FFFD"), {}, NoticeKind::warning}
                       : FileNotice{notice};
    m_replacementsUnconfirmed = result->hasReplacements;
    // Uses the stamp that came with the read, so a change made to the file after that can still be
    // noticed.
    m_fileWatcher->watch(result->filePath, result->stamp);
    useFolderOf(result->filePath);
    // An opened document starts at its beginning, a reloaded one where it was.
    replaceDocument(Document{result->content, result->filePath, result->encoding, false}, selection);
    return true;
}

bool EditorProvider::save() {
    // As gedit and Kate do, another program's change is not lost unasked.
    if (m_document.filePath && m_fileWatcher->hasChanged() && m_overwriteQuestion && !m_overwriteQuestion()) {
        return false;
    }
    // One string serves both for writing and for the comparison in finishSave(), which tells
    // whether the text changed meanwhile.
    const QString written = text().toString();
    return finishSave(FileService(*m_fileDialogs, dialogFolder()).save(written, m_document.filePath), written);
}

bool EditorProvider::saveAs() {
    const QString written = text().toString();
    return finishSave(FileService(*m_fileDialogs, dialogFolder()).saveAs(written), written);
}

bool EditorProvider::finishSave(const SaveResult& result, const QString& writtenText) {
    if (!result.success) {
        // A result without a failure makes the save return false silently.
        if (result.failure) emit saveFailed(*result.failure);
        return false;
    }
    if (result.filePath) {
        m_document.filePath = result.filePath;
        useFolderOf(*result.filePath);
    }
    // The stamp is taken after the write, so that the editor's own save does not pass for another
    // program's change.
    if (m_document.filePath) m_fileWatcher->watch(*m_document.filePath, FileStamp::of(*m_document.filePath));
    // Text typed while the dialog was open is not in the file.
    m_document.isModified = text() != writtenText;
    // The notice speaks of this save: what it said of the file read before
    // (recovered, reloaded, read in another encoding) no longer holds for the
    // file now written, perhaps under another name. Said once: from now on the
    // file is UTF-8.
    m_fileNotice = m_document.encoding == EncodingLabel::utf8
                       ? FileNotice{}
                       : FileNotice{QT_TR_NOOP("文件原为 %1 编码，现已保存为 UTF-8"), m_document.encoding};
    // Changed only after the notice above has used the old encoding.
    m_document.encoding = EncodingLabel::utf8;
    m_replacementsUnconfirmed = false;
    emit saved();
    emit changed();
    return true;
}

bool EditorProvider::reloadFromDisk() {
    if (!m_document.filePath) return false;
    const QString path = *m_document.filePath;
    // Read before the document is replaced, which sets a new selection.
    const TextSelection before = m_controller->selection();
    QString failure;
    const std::optional<FileOpenResult> result = FileService::readFile(path, &failure);
    // Handled here because adoptOpenedFile() says nothing when the failure text is empty, which
    // here is told as a missing file.
    if (!result) {
        m_fileNotice = failure.isEmpty()
                           ? FileNotice{QT_TR_NOOP("无法重新载入文件：文件已不存在"), {}, NoticeKind::error}
                           : FileNotice{QT_TR_NOOP("无法重新载入文件：%1"), failure, NoticeKind::error};
        emit changed();
        return false;
    }
    const int length = int(result->content.size());
    // With a new length of 5, a selection from 3 to 9 becomes 3 to 5.
    const auto clamped = [length](int offset) { return std::clamp(offset, 0, length); };
    const TextSelection kept =
        before.isValid() ? before.copyWith(clamped(before.baseOffset), clamped(before.extentOffset)) : before;
    return adoptOpenedFile(result, failure, kept, QT_TR_NOOP("已重新载入：文件被其他程序修改过"));
}

void EditorProvider::keepOwnVersion() { m_fileWatcher->acceptCurrent(); }

void EditorProvider::checkFileOnDisk() { m_fileWatcher->check(); }

const FileStamp& EditorProvider::fileStamp() const { return m_fileWatcher->known(); }

void EditorProvider::restoreDocument(const RecoveredText& recovered) {
    m_fileNotice = recovered.complete
                       ? FileNotice{QT_TR_NOOP("已恢复未保存的文本")}
                       : FileNotice{QT_TR_NOOP("已恢复未保存的文本，但恢复文件的末尾已损坏：最后的修改可能缺失"), {},
                                    NoticeKind::warning};
    m_replacementsUnconfirmed = false;
    const JournalHeader& header = recovered.header;
    if (header.filePath) {
        // Watching starts from the stamp in the journal, not the file's present one, so that the
        // check at the end can find what changed since.
        m_fileWatcher->watch(*header.filePath, header.fileStamp);
    } else {
        m_fileWatcher->stop();
    }
    // The caret where it was, as far as the text recovered reaches.
    const JournalCaret caret = recovered.caret.value_or(JournalCaret{});
    const qsizetype length = recovered.text.size();
    const TextSelection selection =
        TextSelection::collapsed(0).copyWith(int(std::min(caret.base, length)), int(std::min(caret.extent, length)));
    // Marked modified, and put in place before the check below: a change found then goes to the
    // person through fileChangedOnDisk(), where an unmodified document would be reloaded over the
    // recovered text.
    replaceDocument(Document{recovered.text, header.filePath, header.encoding, true}, selection);
    // The file may have changed since the text was last saved or read.
    m_fileWatcher->check();
}

void EditorProvider::onFileChangedOnDisk() {
    if (m_document.isModified) {
        emit fileChangedOnDisk();
    } else {
        // The text has no unsaved changes to lose. If the reload fails, the notice says so.
        reloadFromDisk();
    }
}

void EditorProvider::onFileRemovedFromDisk() {
    // Only the editor holds the text now: the person must not lose it unasked.
    m_document.isModified = true;
    emit fileRemovedFromDisk();
    emit changed();
}

std::optional<PageWriteResult> EditorProvider::exportPages(const TextStyle& style, QColor background,
                                                           const PageSetup& setup, const PageExport::Runner& run) {
    const std::optional<QString> path = FileService(*m_fileDialogs, dialogFolder()).chooseExportPath(m_document.filePath);
    if (!path) return std::nullopt;
    useFolderOf(*path);
    const QString written = text().toString();
    PageWriteResult result;
    // The lambda writes to locals by reference and `result` is read right after, so `run` must not
    // return before the work has ended.
    run([&](PageProgress& progress) {
        result = PageExport::write(written, style, background, *path, setup, &progress);
    });
    // The path is filled in only on success. A cancelled export is not logged as an error.
    if (result.ok) result.path = *path;
    if (!result.ok && !result.cancelled) {
        qCWarning(lcFiles).noquote() << QStringLiteral("EditorProvider.exportPages 错误: ") + result.reason;
    }
    return result;
}

void EditorProvider::shareAsFile(std::function<void(ShareOutcome, const QString&)> done) {
    const QString content = text().toString();
    if (content.isEmpty()) return;
    // An empty function is replaced by one that does nothing, so the calls below need no check.
    if (!done) done = [](ShareOutcome, const QString&) {};
    try {
        // An unusable temporary folder comes back as an empty path, which must
        // not become the root folder.
        const QString folder = QDir::tempPath();
        if (folder.isEmpty()) throw FileError("no temporary folder");
        const QString name = m_document.filePath ? m_document.fileName() : sharedFileName;
        const QString path = folder + QLatin1Char('/') + name;
        NativeFileIO::writeBytes(path, content.toUtf8());
        // `path` and `done` are captured by value because the outcome may arrive after this method
        // has returned.
        m_share->shareFile(path, name, [path, done](ShareOutcome outcome) {
            if (outcome == ShareOutcome::nothingTookIt) {
                qCWarning(lcFiles).noquote() << QStringLiteral("Share failed: nothing took ") + path;
            }
            done(outcome, path);
        });
    } catch (const std::exception& e) {
        qCWarning(lcFiles).noquote() << QStringLiteral("Share failed: ") + QString::fromUtf8(e.what());
        done(ShareOutcome::notWritten, QString());
    }
}

// Replacing the whole text through setText() makes onEdited() count the Menksoft units afresh, so
// effectiveFont() follows the conversion. The caret keeps its numeric offset, clamped, even if the
// converted text differs in length.
void EditorProvider::convertToMenksoft() {
    if (!text().isEmpty()) setText(toMenksoft(text().toString()));
}

void EditorProvider::convertToUnicode() {
    if (!text().isEmpty()) setText(toUnicode(text().toString()));
}

}  // namespace sarnel
