#include "app/providers/editor_provider.h"

#include <QDir>
#include <algorithm>

#include "app/services/desktop_share_service.h"
#include "app/services/file_service.h"
#include "app/services/files_logging.h"
#include "app/services/native_file_io.h"
#include "app/services/page_export.h"
#include "app/services/qt_file_dialog_service.h"
#include "app/views/highlight_text_editing_controller.h"
#include "text_io/menksoft_conversion.h"
#include "text_io/text_decoder.h"
#include "vertical_text/base/text_affixes.h"
#include "vertical_text/editing/focus_node.h"

EditorProvider::EditorProvider(QObject* parent)
    : QObject(parent),
      m_controller(new HighlightTextEditingController({}, this)),
      m_focusNode(new FocusNode(this)),
      m_fileDialogs(std::make_unique<QtFileDialogService>()),
      m_share(std::make_unique<DesktopShareService>()) {
    connect(m_controller, &TextEditingController::changed, this, &EditorProvider::onTextChanged);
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
    m_menksoftUnits += menksoftCodeUnits(QStringView(t).sliced(prefix, t.size() - prefix - suffix)) -
                       menksoftCodeUnits(QStringView(before).sliced(prefix, before.size() - prefix - suffix));
    pushUndo(before);
    m_redoStack.clear();
    m_document.content = t;
    m_document.isModified = true;
    emit changed();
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
    withoutChangeHandling([&] {
        m_controller->setText(text);
        m_document.content = text;
        m_document.isModified = true;
        m_menksoftUnits = menksoftCodeUnits(text);
    });
    emit changed();
}

void EditorProvider::setText(const QString& text) {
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
    emit changed();
}

void EditorProvider::newDocument() {
    m_fileNotice.clear();
    m_replacementsUnconfirmed = false;
    withoutChangeHandling([&] {
        m_document = Document{};
        m_controller->setText(QString());
        m_menksoftUnits = 0;
        m_undoStack.clear();
        m_redoStack.clear();
    });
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

bool EditorProvider::reopenWithEncoding(const QString& encoding) {
    if (!m_document.filePath) return false;
    QString failure;
    const std::optional<FileOpenResult> result = FileService::readFileAs(*m_document.filePath, encoding, &failure);
    return adoptOpenedFile(result, failure);
}

bool EditorProvider::savingWritesReplacements() const {
    return m_replacementsUnconfirmed && text().contains(QChar(QChar::ReplacementCharacter));
}

bool EditorProvider::adoptOpenedFile(const std::optional<FileOpenResult>& result, const QString& failure) {
    if (!result) {
        if (!failure.isEmpty()) {
            m_fileNotice = QStringLiteral("无法打开文件：") + failure;
            emit changed();
        }
        return false;
    }
    m_fileNotice = result->hasReplacements ? QStringLiteral("无法解码的字节已替换为 U+FFFD") : QString();
    m_replacementsUnconfirmed = result->hasReplacements;
    withoutChangeHandling([&] {
        m_document = Document{result->content, result->filePath, result->encoding, false};
        m_controller->setText(result->content);
        m_menksoftUnits = menksoftCodeUnits(result->content);
        m_undoStack.clear();
        m_redoStack.clear();
    });
    emit changed();
    return true;
}

bool EditorProvider::save() {
    const QString written = text();
    return finishSave(FileService(*m_fileDialogs).save(written, m_document.filePath), written);
}

bool EditorProvider::saveAs() {
    const QString written = text();
    return finishSave(FileService(*m_fileDialogs).saveAs(written), written);
}

bool EditorProvider::finishSave(const SaveResult& result, const QString& writtenText) {
    if (!result.success) return false;
    if (result.filePath) m_document.filePath = result.filePath;
    // Text typed while the dialog was open is not in the file.
    m_document.isModified = text() != writtenText;
    // Said once: from now on the file is UTF-8.
    if (m_document.encoding != EncodingLabel::utf8) {
        m_fileNotice = QStringLiteral("文件原为 %1 编码，现已保存为 UTF-8").arg(m_document.encoding);
    }
    m_document.encoding = EncodingLabel::utf8;
    m_replacementsUnconfirmed = false;
    emit changed();
    return true;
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
