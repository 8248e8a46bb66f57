/*
 * Carries out the application's commands and fills the table that maps each command id to its
 * label, keys, action and conditions. A menu, button or shortcut enters through the table's run,
 * which calls a lambda from fillTable; that calls a private method here or goes straight to the
 * editor, settings, search, dialogs or text field. Paths that replace the document through a file
 * or a blank page share an order: the unsaved-changes guard, then storing the caret place, then
 * the replacement, then restoring the caret. Results reach the user through the notified and
 * failed signals. The editor, settings and search are held by reference and must outlive this
 * object.
 */
#include "app/screens/app_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPrinter>
#include <QUrl>
#include <QWidget>

#include "app/build_config.h"
#include "app/core/app_theme.h"
#include "app/core/editor_text_style.h"
#include "app/models/document.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/services/document_printer.h"
#include "app/services/page_export.h"
#include "app/services/print_service.h"
#include "app/services/url_opener.h"
#include "app/views/dialogs/dialog_service.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/text_editing_intents.h"

namespace sarnel {

// The values fill the struct by position, so they must stay in the order in which WebLinks
// declares its fields.
WebLinks WebLinks::fromBuild() {
    return {QString::fromUtf8(buildconfig::menksoftImeUrl), QString::fromUtf8(buildconfig::oyunImeUrl),
            QString::fromUtf8(buildconfig::otherToolsUrl)};
}

// The ids compared here are the same strings that fillTable passes to its link helper. An unknown
// id gives an empty string, which canOpenLink takes as no address.
QString WebLinks::addressOf(const QString& id) const {
    if (id == QLatin1String("menksoft_ime")) return menksoftIme;
    if (id == QLatin1String("oyun_ime")) return oyunIme;
    if (id == QLatin1String("other_tools")) return otherTools;
    return {};
}

// The table's lambdas capture this and read the members when they run, not when they are built.
// That is why the table can be filled before the text field is set, and why a dialog, link or
// print service exchanged later is used without filling it again.
AppCommands::AppCommands(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                         QWidget* window, QObject* parent)
    : QObject(parent),
      m_editor(editor),
      m_settings(settings),
      m_search(search),
      m_dialogs(std::make_unique<OverlayDialogService>(window)),
      m_urlOpener(std::make_unique<DesktopUrlOpener>()),
      m_printer(std::make_unique<DocumentPrinter>(std::make_unique<QtPrintService>(window))),
      m_links(WebLinks::fromBuild()),
      m_window(window) {
    fillTable();
    // The editor asks this when it needs an answer about overwriting a file that changed on disk.
    // m_dialogs is looked up at the time of the question, so a service set later answers it.
    m_editor.setOverwriteQuestion(
        [this] { return m_dialogs->askOverwriteChangedFile(m_editor.document().fileName()); });
    // After a command, a menu, a button or a dialog the keyboard is back in
    // the text, the caret where it was.
    m_table.setAfterRun([this](const Command& command) {
        // Find and replace set movesFocus, since they show the search; taking the focus back here
        // would pull the keyboard away from it.
        if (!command.movesFocus) m_editor.requestFocus();
    });
}

// Defined here and not in the header, where the types held by the unique_ptr members are only
// declared; deleting them needs their full definitions.
AppCommands::~AppCommands() = default;

// The former service is destroyed here, so a reference obtained earlier from dialogs() no longer
// holds.
void AppCommands::setDialogService(std::unique_ptr<DialogService> dialogs) { m_dialogs = std::move(dialogs); }

// The field is not owned. It is kept in a QPointer, which becomes null when the field is
// destroyed, and the edit commands are then disabled through the editable condition.
void AppCommands::setTextField(MongolEditableText* field) { m_field = field; }

void AppCommands::setUrlOpener(std::unique_ptr<UrlOpener> opener) { m_urlOpener = std::move(opener); }

// The service goes to the DocumentPrinter, which uses it for both printing and the preview;
// nothing of it is kept here.
void AppCommands::setPrintService(std::unique_ptr<PrintService> printing) {
    m_printer->setPrintService(std::move(printing));
}

// An empty address answers false before the opener is asked. The address is parsed in the same
// strict mode as in launchUrl, so what is tested here is what gets opened there.
bool AppCommands::canOpenLink(const QString& id) const {
    const QString address = m_links.addressOf(id);
    return !address.isEmpty() && m_urlOpener->canOpen(QUrl(address, QUrl::StrictMode));
}

// ---- The guard and the operations several commands share

bool AppCommands::checkAndHandle() {
    // The answer has three states: empty means the user backed out, so the document stays; false
    // means go on without saving; true means save first, and go on only if the save succeeds. An
    // unmodified document passes without a question.
    if (!m_editor.document().isModified) return true;
    const std::optional<bool> answer = m_dialogs->askUnsavedChanges();
    if (!answer) return false;
    if (!*answer) return true;
    // A failed save keeps the text and says why.
    return mayWriteReplacements() && m_editor.save();
}

// The caret place has to be stored before the file is opened, because it is read from the editor's
// current document and selection, which afterwards belong to the new file.
bool AppCommands::openPath(const QString& path) {
    if (!checkAndHandle()) return false;
    rememberCaretPlace();
    // A file that could not be opened leaves the recent list untouched.
    if (!m_editor.openFilePath(path)) return false;
    restoreCaretPlace();
    addRecentFile(path);
    return true;
}

// Serves both the "new" and the "close" command.
void AppCommands::newDocument() {
    if (!checkAndHandle()) return;
    rememberCaretPlace();
    m_editor.newDocument();
}

void AppCommands::openWithDialog() {
    if (!checkAndHandle()) return;
    rememberCaretPlace();
    // False ends the command here, with no caret to restore and no recent file to add.
    if (!m_editor.openFile()) return;
    restoreCaretPlace();
    if (const std::optional<QString>& path = m_editor.document().filePath) addRecentFile(*path);
}

void AppCommands::openRecent(const QString& path) {
    // The list keeps its order; a file that vanished leaves the document as it is.
    if (!checkAndHandle()) return;
    // Stored after the guard, so a refused guard records nothing. Unlike openPath, this does not
    // call addRecentFile, which is what keeps the list's order.
    rememberCaretPlace();
    if (m_editor.openFilePath(path)) restoreCaretPlace();
}

void AppCommands::rememberCaretPlace() {
    if (const std::optional<QString>& path = m_editor.document().filePath) {
        // Only a document with a file has a place to remember. A selection that is not set can
        // have a negative offset; it is stored as 0, so -1 becomes the beginning of the text.
        m_settings.rememberCaretPlace(*path, std::max(0, m_editor.controller()->selection().extentOffset));
    }
}

void AppCommands::restoreCaretPlace() {
    const std::optional<QString>& path = m_editor.document().filePath;
    if (!path) return;
    // A file named on the command line opens before the stored places are read.
    if (!m_settings.isLoaded()) {
        // Waits for the settings and then runs this method again. The path is copied into the
        // lambda, because the reference may by then speak of another document. The caret is moved
        // only if the same file is still open and unmodified, so a user who has moved on or begun
        // typing is not thrown elsewhere. The connection fires once.
        connect(
            &m_settings, &SettingsProvider::loaded, this,
            [this, opened = *path] {
                if (m_editor.document().filePath == opened && !m_editor.document().isModified) restoreCaretPlace();
            },
            Qt::SingleShotConnection);
        return;
    }
    // A file that became shorter since starts at its beginning.
    const int remembered = m_settings.caretPlaceOf(*path);
    // With 80 characters in the text, a remembered 80 is still valid and puts the caret at the
    // end, while 120 lies beyond the text and gives 0.
    const int offset = remembered <= m_editor.text().size() ? remembered : 0;
    m_editor.controller()->setSelection(TextSelection::collapsed(offset));
    revealCaret();
}

void AppCommands::revealCaret() {
    // Does nothing while no text field is set.
    if (m_field) m_field->bringIntoView(m_editor.controller()->selection().extent());
}

void AppCommands::reopenWithEncoding(const QString& encoding) {
    // Reading the file again replaces the text, so unsaved changes go through the guard first.
    if (checkAndHandle()) m_editor.reopenWithEncoding(encoding);
}

bool AppCommands::mayWriteReplacements() {
    // Passes at once when the save would write no replacement characters. Otherwise the consent is
    // handed to the editor before true is returned, so it is on record when the caller's save
    // follows. Both ways to a save in this class, the guard and the save command, come through
    // here.
    if (!m_editor.savingWritesReplacements()) return true;
    if (!m_dialogs->confirmWritingReplacements()) return false;
    m_editor.agreeToWriteReplacements();
    return true;
}

void AppCommands::addRecentFile(const QString& path) {
    // Before the stored settings are loaded, adding would replace the stored list.
    if (m_settings.isLoaded()) {
        // Called directly once the stored list is there; until then the addition waits for the
        // loaded signal below.
        m_settings.addRecentFile(path);
        return;
    }
    // The path is captured by value, as the caller's string may be gone when the signal comes. Qt
    // calls slots in the order they were connected, so several files opened before loading are
    // added in the order they were opened.
    connect(&m_settings, &SettingsProvider::loaded, this, [this, path] { m_settings.addRecentFile(path); },
            Qt::SingleShotConnection);
}

void AppCommands::save(bool saveAs) {
    // Asked before any save dialog, so declining ends the command without a file having been
    // chosen.
    if (!mayWriteReplacements()) return;
    const bool saved = saveAs ? m_editor.saveAs() : m_editor.save();
    // Only "save as" gives the document a new place and so a new entry in the recent files. The
    // path is dereferenced without a test, relying on a successful saveAs having set it.
    if (saved && saveAs) addRecentFile(*m_editor.document().filePath);
}

void AppCommands::launchUrl(const QString& id) {
    // The command applies only while canOpenLink(id) holds.
    m_urlOpener->open(QUrl(m_links.addressOf(id), QUrl::StrictMode));
}

void AppCommands::pickFont() {
    // The result is empty when no font was picked, and then both the text and the stored setting
    // stay as they are.
    const std::optional<QString> family = m_dialogs->pickFont(m_editor.effectiveFont(), m_editor.isMenksoftCode());
    if (family) chooseFont(*family);
}

void AppCommands::chooseFont(const QString& family) {
    // Remembered for the next start, from the View menu as from the font picker.
    m_editor.setActiveFont(family);
    // Two steps are needed: the editor changes the font of the text now shown, the settings keep
    // it.
    m_settings.setFontFamily(family);
}

TextStyle AppCommands::paperTextStyle() const {
    // The font size and line height are the ones in the settings, so zooming the editor also
    // changes the size of text in exports and prints. Only the brightness is fixed.
    return editorTextStyle(m_editor.effectiveFont(), m_settings.fontSize(), m_settings.lineHeight(), Brightness::light);
}

void AppCommands::exportPages() {
    // The last setup is passed in as the proposal and replaced only when the user accepts, so
    // cancelling the question keeps the earlier one.
    const std::optional<PageSetup> setup = m_dialogs->askPageSetup(m_pageSetup);
    if (!setup) return;
    m_pageSetup = *setup;
    // The progress dialog tells the page being drawn (%1) of all (%2).
    const QString title = tr("导出图片");
    const QString pageLabel = tr("正在导出第 %1 页，共 %2 页");
    // The editor supplies the work and the lambda runs it under the progress dialog. The lambda
    // holds the title and the label by reference, so it must not be kept beyond this call.
    const std::optional<PageWriteResult> result =
        m_editor.exportPages(paperTextStyle(), AppTheme::editorBackground(Brightness::light), *setup,
                             [&](const PageExport::Work& work) { m_dialogs->runWithPageProgress(title, pageLabel, work); });
    // No result at all means there is no outcome to report, which is different from a cancelled
    // export, reported below.
    if (!result) return;
    // Cancelled is tested before ok, so that a cancelled export is told as a notice and does not
    // end up among the failures.
    if (result->cancelled) {
        emit notified(tr("已取消导出图片，没有写入任何文件"));
    } else if (result->ok) {
        emit notified(tr("已导出图片：%1").arg(lastPathPiece(result->path)));
    } else {
        emit failed(tr("导出图片失败：%1").arg(result->reason));
    }
}

QString AppCommands::sharedByMailMessage(const QString& fileName) { return tr("已附到新邮件：%1").arg(fileName); }

QString AppCommands::sharedInFolderMessage(const QString& copy) {
    return tr("没有邮件程序接收文件，已在文件管理器中显示：%1").arg(copy);
}

QString AppCommands::shareFailedMessage(const QString& copy) {
    return tr("无法分享：没有程序能接收文件，副本在 %1").arg(copy);
}

QString AppCommands::shareNotWrittenMessage() { return tr("无法分享：无法写入临时副本"); }

QString AppCommands::shareEmptyMessage() { return tr("文档为空，没有可分享的内容"); }

void AppCommands::share() {
    // Tested first, so no copy is made of an empty document.
    if (m_editor.text().isEmpty()) {
        emit notified(shareEmptyMessage());
        return;
    }
    // The answer may come once the mail program has had its say.
    m_editor.shareAsFile([self = QPointer<AppCommands>(this)](ShareOutcome outcome, const QString& copy) {
        // The answer may arrive after this object is gone; the QPointer is then null and the
        // answer is dropped. For the same reason the lambda captures no plain this.
        if (!self) return;
        // The two outcomes in which the desktop took or showed the copy are notices, the other two
        // are failures. After mailing only the file's name is told; where the user has to find the
        // copy, the whole path is.
        switch (outcome) {
        case ShareOutcome::mailed:
            emit self->notified(sharedByMailMessage(lastPathPiece(copy)));
            break;
        case ShareOutcome::folderShown:
            emit self->notified(sharedInFolderMessage(copy));
            break;
        case ShareOutcome::nothingTookIt:
            emit self->failed(shareFailedMessage(copy));
            break;
        case ShareOutcome::notWritten:
            emit self->failed(shareNotWrittenMessage());
            break;
        }
    });
}

void AppCommands::print() {
    // Null means no printer was chosen, and the command ends silently. The printer is not deleted
    // here.
    QPrinter* printer = m_printer->choosePrinter(m_editor.document().fileName());
    if (!printer) return;
    // The pages are drawn from the text as it is now, whatever happens to it meanwhile.
    const QString text = m_editor.text().toString();
    // Taken together with the text before the progress dialog opens, so that all pages are drawn
    // in one style.
    const TextStyle style = paperTextStyle();
    // Filled by the lambda through a reference and read right after the progress call, so that
    // call has to return only when the work has finished.
    PageWriteResult result;
    m_dialogs->runWithPageProgress(tr("打印"), tr("正在打印第 %1 页，共 %2 页"), [&](PageProgress& progress) {
        result = PageExport::print(text, style, *printer, &progress);
    });
    if (result.cancelled) {
        // QPrinter has an output file name when it prints to a file, such as a PDF; only then does
        // it make sense to add that no file was written.
        emit notified(printer->outputFileName().isEmpty() ? tr("已取消打印") : tr("已取消打印，没有写入任何文件"));
    } else if (result.ok) {
        emit notified(tr("已打印：%1").arg(m_printer->destination()));
    } else {
        emit failed(tr("打印失败：%1").arg(result.reason));
    }
}

void AppCommands::printPreview() {
    // Uses the same text and paper style as print, so that preview and print agree.
    m_printer->preview(m_editor.text().toString(), paperTextStyle(), m_editor.document().fileName());
}

// ---- The table

void AppCommands::fillTable() {
    // Adapts an operation without arguments to the signature the table expects, dropping the
    // context. Commands that need the context's argument write their lambda out instead.
    const auto does = [](auto&& operation) {
        return [operation](const CommandContext&) { operation(); };
    };
    // Adds Control to the modifiers already given: a plain Key_S becomes Ctrl+S, and Shift with
    // Key_S becomes Ctrl+Shift+S.
    const auto ctrl = [](QKeyCombination key) {
        return QKeySequence(QKeyCombination(Qt::ControlModifier | key.keyboardModifiers(), key.key()));
    };
    // Builds a web link command. The id is captured by value because the lambdas outlive this
    // call, and the same id chooses the address both for the enabled test and for opening.
    const auto link = [this](const QString& id, const QString& icon, const char* label) {
        return Command{.id = id, .label = label, .icon = icon,
                       .run = [this, id](const CommandContext&) { launchUrl(id); },
                       .enabled = [this, id] { return canOpenLink(id); }};
    };

    // File
    m_table.add({.id = "new", .label = QT_TRANSLATE_NOOP("CommandTable", "新建"), .icon = "note_add",
                 .keys = {ctrl(Qt::Key_N)},
                 .run = does([this] { newDocument(); })});
    m_table.add({.id = "open", .label = QT_TRANSLATE_NOOP("CommandTable", "打开"), .icon = "folder_open",
                 .keys = {ctrl(Qt::Key_O)},
                 .run = does([this] { openWithDialog(); })});
    m_table.add({.id = "save", .label = QT_TRANSLATE_NOOP("CommandTable", "保存"), .icon = "save",
                 .keys = {ctrl(Qt::Key_S)}, .run = [this](const CommandContext&) { save(false); }});
    m_table.add({.id = "save_as", .label = QT_TRANSLATE_NOOP("CommandTable", "另存为"), .icon = "save_as",
                 .keys = {ctrl(Qt::ShiftModifier | Qt::Key_S)}, .run = [this](const CommandContext&) { save(true); }});
    // Designated initializers must follow the order in which Command declares its fields, which is
    // why compactLabel stands after run in these entries.
    m_table.add({.id = "share", .label = QT_TRANSLATE_NOOP("CommandTable", "分享"), .icon = "share",
                 .run = does([this] { share(); }),
                 .compactLabel = QT_TRANSLATE_NOOP("CommandTable", "分享文件")});
    m_table.add({.id = "export_image", .label = QT_TRANSLATE_NOOP("CommandTable", "导出图片…"), .icon = "image",
                 .run = does([this] { exportPages(); })});
    m_table.add({.id = "print_preview", .label = QT_TRANSLATE_NOOP("CommandTable", "打印预览…"), .icon = "preview",
                 .run = does([this] { printPreview(); })});
    m_table.add({.id = "print", .label = QT_TRANSLATE_NOOP("CommandTable", "打印…"), .icon = "print",
                 .keys = {ctrl(Qt::Key_P)}, .run = does([this] { print(); })});
    // One entry serves every encoding: the chosen one arrives as the context's argument. It needs
    // a document with a file, since there is otherwise nothing to read again.
    m_table.add({.id = CommandTable::reopenPrefix, .label = QT_TRANSLATE_NOOP("CommandTable", "以其他编码重新打开"),
                 .icon = "code",
                 .run = [this](const CommandContext& context) { reopenWithEncoding(context.argument); },
                 .enabled = [this] { return m_editor.document().filePath.has_value(); }});
    // Has no label of its own; the argument is the path of the file to open.
    m_table.add({.id = CommandTable::recentPrefix, .icon = "history",
                 .run = [this](const CommandContext& context) { openRecent(context.argument); }});
    m_table.add({.id = "clear_recent", .label = QT_TRANSLATE_NOOP("CommandTable", "清除最近文件"), .icon = "delete_sweep",
                 .run = does([this] { m_settings.clearRecentFiles(); })});
    // Closes the document, not the window: the guard runs and an empty document takes its place.
    m_table.add({.id = "close", .label = QT_TRANSLATE_NOOP("CommandTable", "关闭"), .icon = "close",
                 .keys = {ctrl(Qt::Key_W)},
                 .run = does([this] { newDocument(); })});
    m_table.add({.id = "quit", .label = QT_TRANSLATE_NOOP("CommandTable", "退出"), .icon = "logout",
                 .keys = {ctrl(Qt::Key_Q)},
                 .run = does([this] {
                     // Goes through the window's normal close, so the question about unsaved text
                     // is asked there and the user can still refuse. The guard is not called here,
                     // which would ask twice.
                     if (m_window) m_window->close();
                 })});

    // Edit. The field answers the undo keys and the clipboard keys itself;
    // these items do what the keys do, but undo and redo, which step through
    // the document's history.
    const auto hasSelection = [this] { return !m_editor.controller()->selection().isCollapsed(); };
    // Also tests that the field exists. The clipboard, delete and select all actions below
    // dereference m_field without a test of their own and depend on this condition.
    const auto editable = [this] { return m_field && !m_settings.readMode(); };
    // Undo and redo go to the editor and not to the field, so they do not need m_field.
    m_table.add({.id = "undo", .label = QT_TRANSLATE_NOOP("CommandTable", "撤销"), .icon = "undo",
                 .fieldKey = QKeySequence::Undo,
                 .run = does([this] { m_editor.undo(); })});
    m_table.add({.id = "redo", .label = QT_TRANSLATE_NOOP("CommandTable", "重做"), .icon = "redo",
                 .fieldKey = QKeySequence::Redo,
                 .run = does([this] { m_editor.redo(); })});
    m_table.add({.id = "cut", .label = QT_TRANSLATE_NOOP("CommandTable", "剪切"), .icon = "content_cut",
                 .fieldKey = QKeySequence::Cut,
                 .run = does([this] { m_field->cutSelection(SelectionChangedCause::toolbar); }),
                 .enabled = [editable, hasSelection] { return editable() && hasSelection(); }});
    // Shares the condition of cut, so this item is off in reading mode too, although copying
    // changes nothing.
    m_table.add({.id = "copy", .label = QT_TRANSLATE_NOOP("CommandTable", "复制"), .icon = "content_copy",
                 .fieldKey = QKeySequence::Copy,
                 .run = does([this] { m_field->copySelection(SelectionChangedCause::toolbar); }),
                 .enabled = [editable, hasSelection] { return editable() && hasSelection(); }});
    // Looks at the clipboard's text only; a clipboard holding just a picture leaves the item
    // disabled.
    m_table.add({.id = "paste", .label = QT_TRANSLATE_NOOP("CommandTable", "粘贴"), .icon = "content_paste",
                 .fieldKey = QKeySequence::Paste,
                 .run = does([this] { m_field->pasteText(SelectionChangedCause::toolbar); }),
                 .enabled = [editable] { return editable() && !QGuiApplication::clipboard()->text().isEmpty(); }});
    // Requires a selection, so the item does not delete a single character at a bare caret.
    m_table.add({.id = "delete", .label = QT_TRANSLATE_NOOP("CommandTable", "删除"), .icon = "backspace",
                 .fieldKey = QKeySequence::Delete,
                 .run = does([this] { m_field->invokeIntent(DeleteCharacterIntent(true)); }),
                 .enabled = [editable, hasSelection] { return editable() && hasSelection(); }});
    m_table.add({.id = "select_all", .label = QT_TRANSLATE_NOOP("CommandTable", "全选"), .icon = "select_all",
                 .fieldKey = QKeySequence::SelectAll,
                 .run = does([this] { m_field->selectAll(SelectionChangedCause::toolbar); }),
                 .enabled = [this, editable] { return editable() && !m_editor.text().isEmpty(); }});
    // movesFocus keeps the after-run step from returning the keyboard to the text.
    m_table.add({.id = "find", .label = QT_TRANSLATE_NOOP("CommandTable", "查找"), .icon = "search",
                 .keys = {ctrl(Qt::Key_F)},
                 .run = does([this] { m_search.show(); }), .movesFocus = true});
    m_table.add({.id = "replace", .label = QT_TRANSLATE_NOOP("CommandTable", "替换"), .icon = "find_replace",
                 .keys = {ctrl(Qt::Key_H)},
                 .run = does([this] { m_search.showWithReplace(); }), .movesFocus = true});
    m_table.add({.id = "to_unicode", .label = QT_TRANSLATE_NOOP("CommandTable", "蒙科立 → 标准Unicode"),
                 .icon = "swap_horiz",
                 .run = does([this] { m_editor.convertToUnicode(); }),
                 .compactLabel = QT_TRANSLATE_NOOP("CommandTable", "蒙科立→标准")});
    m_table.add({.id = "to_menksoft", .label = QT_TRANSLATE_NOOP("CommandTable", "标准Unicode → 蒙科立"),
                 .icon = "swap_horiz",
                 .run = does([this] { m_editor.convertToMenksoft(); }),
                 .compactLabel = QT_TRANSLATE_NOOP("CommandTable", "标准→蒙科立")});

    // View. Control with "+" zooms in whether it is typed with Shift, on the
    // keypad or as "=", its key without Shift.
    m_table.add({.id = "zoom_in", .label = QT_TRANSLATE_NOOP("CommandTable", "放大"), .icon = "zoom_in",
                 .keys = {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal), ctrl(Qt::ShiftModifier | Qt::Key_Plus),
                          ctrl(Qt::ShiftModifier | Qt::Key_Equal), ctrl(Qt::KeypadModifier | Qt::Key_Plus)},
                 .run = does([this] { m_settings.zoomIn(); })});
    m_table.add({.id = "zoom_out", .label = QT_TRANSLATE_NOOP("CommandTable", "缩小"), .icon = "zoom_out",
                 .keys = {ctrl(Qt::Key_Minus), ctrl(Qt::KeypadModifier | Qt::Key_Minus)},
                 .run = does([this] { m_settings.zoomOut(); })});
    // Sets the default size outright, however many zoom steps were taken.
    m_table.add({.id = "zoom_reset", .label = QT_TRANSLATE_NOOP("CommandTable", "默认大小"), .icon = "text_fields",
                 .keys = {ctrl(Qt::Key_0)},
                 .run = does([this] { m_settings.setFontSize(SettingsProvider::defaultFontSize); })});
    // The argument is the font family, so one entry serves the whole list of fonts, as the recent
    // files entry does for paths.
    m_table.add({.id = CommandTable::fontPrefix, .icon = {},
                 .run = [this](const CommandContext& context) { chooseFont(context.argument); }});
    m_table.add({.id = "fonts", .label = QT_TRANSLATE_NOOP("CommandTable", "切换字体"), .icon = "font_download",
                 .run = does([this] { pickFont(); })});
    // Any mode other than dark counts as off. The on label and icon name the mode the command
    // leads to: in the dark theme the entry offers the light one.
    m_table.add({.id = "toggle_theme", .label = QT_TRANSLATE_NOOP("CommandTable", "深色模式"), .icon = "dark_mode",
                 .run = does([this] { m_settings.toggleTheme(); }),
                 .isOn = [this] { return m_settings.themeMode() == ThemeMode::dark; },
                 .onLabel = QT_TRANSLATE_NOOP("CommandTable", "浅色模式"),
                 .onIcon = "light_mode"});
    m_table.add({.id = "toggle_read", .label = QT_TRANSLATE_NOOP("CommandTable", "阅读模式"), .icon = "menu_book",
                 .run = does([this] { m_settings.toggleReadMode(); }),
                 .isOn = [this] { return m_settings.readMode(); }, .onLabel = QT_TRANSLATE_NOOP("CommandTable", "编辑模式"),
                 .onIcon = "edit"});
    // Only stores the choice; nothing in this class changes the interface's texts.
    m_table.add({.id = CommandTable::languagePrefix, .label = QT_TRANSLATE_NOOP("CommandTable", "界面语言"),
                 .icon = "translate",
                 .run = [this](const CommandContext& context) { m_settings.setLanguage(context.argument); }});

    // Help
    m_table.add({.id = "donate", .label = QT_TRANSLATE_NOOP("CommandTable", "感谢作者"), .icon = "favorite",
                 .run = does([this] { m_dialogs->showDonation(); })});
    // The three ids must match those in WebLinks::addressOf. A mistyped id would find no address,
    // and its entry would stay disabled.
    m_table.add(link("menksoft_ime", "language", QT_TRANSLATE_NOOP("CommandTable", "蒙科立输入法官网")));
    m_table.add(link("oyun_ime", "language", QT_TRANSLATE_NOOP("CommandTable", "奥云输入法官网")));
    m_table.add(link("other_tools", "apps", QT_TRANSLATE_NOOP("CommandTable", "其他工具")));
    m_table.add({.id = "about", .label = QT_TRANSLATE_NOOP("CommandTable", "关于 Sarnel"), .icon = "info",
                 .run = does([this] { m_dialogs->showAbout(); }),
                 .compactLabel = QT_TRANSLATE_NOOP("CommandTable", "关于编辑器")});
}

}  // namespace sarnel
