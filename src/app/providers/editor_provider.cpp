#include "app/providers/editor_provider.h"

#include <QDir>
#include <algorithm>

#include "app/services/desktop_share_service.h"
#include "app/services/file_change_watcher.h"
#include "app/services/file_service.h"
#include "app/services/files_logging.h"
#include "app/services/native_file_io.h"
#include "app/services/page_export.h"
#include "app/services/qt_file_dialog_service.h"
#include "app/views/highlight_text_editing_controller.h"
#include "text_io/menksoft_conversion.h"
#include "text_io/recovery_journal.h"
#include "vertical_text/base/text_affixes.h"
#include "vertical_text/editing/focus_node.h"

EditorProvider::EditorProvider(QObject* parent)
    : QObject(parent),
      m_controller(new HighlightTextEditingController({}, this)),
      m_focusNode(new FocusNode(this)),
      m_fileDialogs(std::make_unique<QtFileDialogService>()),
      m_share(std::make_unique<DesktopShareService>()),
      m_fileWatcher(new FileChangeWatcher(this)) {
    connect(m_controller, &TextEditingController::changed, this, &EditorProvider::onTextChanged);
    connect(m_fileWatcher, &FileChangeWatcher::changedOnDisk, this, &EditorProvider::onFileChangedOnDisk);
    connect(m_fileWatcher, &FileChangeWatcher::removedFromDisk, this, &EditorProvider::onFileRemovedFromDisk);
}

EditorProvider::~EditorProvider() = default;

const QString& EditorProvider::text() const { return m_controller->text(); }

qsizetype EditorProvider::menksoftCodeUnits(QStringView text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xE7FF; });
}

template <typename F>
void EditorProvider::withoutChangeHandling(F&& change) {
    m_listening = false;
    change();
    m_listening = true;
}

void EditorProvider::onTextChanged() {
    if (!m_listening) return;
    const QString& t = m_controller->text();
    const QString& before = m_document.content;
    if (t.constData() == before.constData() && t.size() == before.size()) return;  // selection or composing change only
    // Only what lies between the common start and end changed: the Menksoft
    // count follows it there instead of scanning a whole book on every key.
    const auto [prefix, suffix] = commonAffixes(before, t);
    if (prefix == t.size() && prefix == before.size()) return;  // the same text again
    const QStringView inserted = QStringView(t).sliced(prefix, t.size() - prefix - suffix);
    const qsizetype removed = before.size() - prefix - suffix;
    m_menksoftUnits += menksoftCodeUnits(inserted) - menksoftCodeUnits(QStringView(before).sliced(prefix, removed));
    pushUndo(before);
    m_redoStack.clear();
    m_document.content = t;
    m_document.isModified = true;
    emit edited(prefix, removed, inserted.toString());
    emit changed();
}

void EditorProvider::announceEdit(const QString& before, const QString& after) {
    const auto [prefix, suffix] = commonAffixes(before, after);
    if (prefix == after.size() && prefix == before.size()) return;
    emit edited(prefix, before.size() - prefix - suffix, after.sliced(prefix, after.size() - prefix - suffix));
}

void EditorProvider::pushUndo(const QString& text) {
    m_undoStack.push(text);
    if (m_undoStack.size() > std::size_t(maxUndoEntries)) m_undoStack.removeOldest();
}

void EditorProvider::undo() {
    if (m_undoStack.isEmpty()) return;
    m_redoStack.push(m_controller->text());
    applyText(m_undoStack.pop());
}

void EditorProvider::redo() {
    if (m_redoStack.isEmpty()) return;
    m_undoStack.push(m_controller->text());
    applyText(m_redoStack.pop());
}

void EditorProvider::applyText(const QString& text) {
    const QString before = m_controller->text();
    withoutChangeHandling([&] {
        m_controller->setText(text);
        m_document.content = text;
        m_document.isModified = true;
        m_menksoftUnits = menksoftCodeUnits(text);
    });
    announceEdit(before, text);
    emit changed();
}

void EditorProvider::setText(const QString& text) {
    const QString before = m_controller->text();
    withoutChangeHandling([&] {
        pushUndo(m_controller->text());
        m_redoStack.clear();
        const int base = m_controller->selection().baseOffset;
        m_controller->setText(text);
        m_document.content = text;
        m_document.isModified = true;
        m_menksoftUnits = menksoftCodeUnits(text);
        m_controller->setSelection(TextSelection::collapsed(std::clamp(base, 0, int(text.size()))));
    });
    announceEdit(before, text);
    emit changed();
}

void EditorProvider::newDocument() {
    m_fileNotice.clear();
    m_fileWatcher->stop();
    replaceDocument(Document{});
}

void EditorProvider::replaceDocument(Document document, const TextSelection& selection) {
    withoutChangeHandling([&] {
        m_controller->setValue(TextEditingValue(document.content, selection));
        m_menksoftUnits = menksoftCodeUnits(document.content);
        m_document = std::move(document);
        m_undoStack.clear();
        m_redoStack.clear();
    });
    emit documentReplaced();
    emit changed();
}

void EditorProvider::setActiveFont(const QString& name) {
    if (standardFonts.contains(name)) m_unicodeFont = name;
    emit changed();
}

void EditorProvider::requestFocus() { m_focusNode->requestFocus(); }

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

bool EditorProvider::openFile() {
    QString failure;
    const std::optional<FileOpenResult> result = FileService(*m_fileDialogs).openFile(&failure);
    return adoptOpenedFile(result, failure);
}

bool EditorProvider::openFilePath(const QString& path) {
    QString failure;
    const std::optional<FileOpenResult> result = FileService::readFile(path, &failure);
    return adoptOpenedFile(result, failure);
}

bool EditorProvider::adoptOpenedFile(const std::optional<FileOpenResult>& result, const QString& failure,
                                     const TextSelection& selection, const QString& notice) {
    if (!result) {
        if (!failure.isEmpty()) {
            m_fileNotice = QStringLiteral("无法打开文件：") + failure;
            emit changed();
        }
        return false;
    }
    m_fileNotice = result->hasReplacements ? QStringLiteral("无法解码的字节已替换为 U+FFFD") : notice;
    m_fileWatcher->watch(result->filePath, result->stamp);
    replaceDocument(Document{result->content, result->filePath, result->encoding, false}, selection);
    return true;
}

bool EditorProvider::save() {
    // As gedit and Kate do, another program's change is not lost unasked.
    if (m_document.filePath && m_fileWatcher->hasChanged() && m_overwriteQuestion && !m_overwriteQuestion()) {
        return false;
    }
    const QString written = text();
    return finishSave(FileService(*m_fileDialogs).save(written, m_document.filePath), written);
}

bool EditorProvider::saveAs() {
    const QString written = text();
    return finishSave(FileService(*m_fileDialogs).saveAs(written), written);
}

bool EditorProvider::finishSave(const SaveResult& result, const QString& writtenText) {
    if (!result.success) {
        if (result.failure) emit saveFailed(*result.failure);
        return false;
    }
    if (result.filePath) m_document.filePath = result.filePath;
    if (m_document.filePath) m_fileWatcher->watch(*m_document.filePath, FileStamp::of(*m_document.filePath));
    // Text typed while the dialog was open is not in the file.
    m_document.isModified = text() != writtenText;
    m_document.encoding = QStringLiteral("UTF-8");
    emit saved();
    emit changed();
    return true;
}

bool EditorProvider::reloadFromDisk() {
    if (!m_document.filePath) return false;
    const QString path = *m_document.filePath;
    const TextSelection before = m_controller->selection();
    QString failure;
    std::optional<FileOpenResult> result = FileService::readFile(path, &failure);
    if (!result) {
        m_fileNotice = QStringLiteral("无法重新载入文件：") + (failure.isEmpty() ? QStringLiteral("文件已不存在") : failure);
        emit changed();
        return false;
    }
    const int length = int(result->content.size());
    const auto clamped = [length](int offset) { return std::clamp(offset, 0, length); };
    const TextSelection kept =
        before.isValid() ? before.copyWith(clamped(before.baseOffset), clamped(before.extentOffset)) : before;
    return adoptOpenedFile(result, failure, kept, QStringLiteral("已重新载入：文件被其他程序修改过"));
}

const FileStamp& EditorProvider::fileStamp() const { return m_fileWatcher->known(); }

void EditorProvider::restoreDocument(const RecoveredText& recovered) {
    m_fileNotice = QStringLiteral("已恢复未保存的文本");
    const JournalHeader& header = recovered.header;
    if (header.filePath) {
        m_fileWatcher->watch(*header.filePath, header.fileStamp);
    } else {
        m_fileWatcher->stop();
    }
    replaceDocument(Document{recovered.text, header.filePath, header.encoding, true});
    // The file may have changed since the text was last saved or read.
    m_fileWatcher->check();
}

void EditorProvider::keepOwnVersion() { m_fileWatcher->acceptCurrent(); }

void EditorProvider::checkFileOnDisk() { m_fileWatcher->check(); }

void EditorProvider::onFileChangedOnDisk() {
    if (m_document.isModified) {
        emit fileChangedOnDisk();
    } else {
        reloadFromDisk();
    }
}

void EditorProvider::onFileRemovedFromDisk() {
    // Only the editor holds the text now: the person must not lose it unasked.
    m_document.isModified = true;
    emit fileRemovedFromDisk();
    emit changed();
}

std::optional<PageWriteResult> EditorProvider::exportPages(const TextStyle& style, QColor background) {
    const std::optional<QString> path = FileService(*m_fileDialogs).chooseExportPath(m_document.filePath);
    if (!path) return std::nullopt;
    PageWriteResult result = PageExport::write(text(), style, background, *path);
    if (result.ok) result.path = *path;
    if (!result.ok) {
        qCWarning(lcFiles).noquote() << QStringLiteral("EditorProvider.exportPages 错误: ") + result.reason;
    }
    return result;
}

void EditorProvider::shareAsFile() {
    const QString content = text();
    if (content.isEmpty()) return;
    try {
        // An unusable temporary folder comes back as an empty path, which must
        // not become the root folder.
        const QString folder = QDir::tempPath();
        if (folder.isEmpty()) throw FileError("no temporary folder");
        const QString name = m_document.filePath ? m_document.fileName() : sharedFileName;
        const QString path = folder + QLatin1Char('/') + name;
        NativeFileIO::writeBytes(path, content.toUtf8());
        m_share->shareFile(path, name);
    } catch (const std::exception& e) {
        qCWarning(lcFiles).noquote() << QStringLiteral("Share failed: ") + QString::fromUtf8(e.what());
    }
}

void EditorProvider::convertToMenksoft() {
    if (!text().isEmpty()) setText(toMenksoft(text()));
}

void EditorProvider::convertToUnicode() {
    if (!text().isEmpty()) setText(toUnicode(text()));
}
