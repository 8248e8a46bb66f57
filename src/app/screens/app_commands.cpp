#include "app/screens/app_commands.h"

#include <QApplication>
#include <QUrl>
#include <QWidget>

#include "app/build_config.h"
#include "app/core/app_theme.h"
#include "app/core/editor_text_style.h"
#include "app/models/document.h"
#include "app/providers/editor_provider.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/services/url_opener.h"
#include "app/views/dialogs/dialog_service.h"

WebLinks WebLinks::fromBuild() {
    return {QString::fromUtf8(buildconfig::menksoftImeUrl), QString::fromUtf8(buildconfig::oyunImeUrl),
            QString::fromUtf8(buildconfig::otherToolsUrl)};
}

QString WebLinks::addressOf(const QString& id) const {
    if (id == QLatin1String("menksoft_ime")) return menksoftIme;
    if (id == QLatin1String("oyun_ime")) return oyunIme;
    if (id == QLatin1String("other_tools")) return otherTools;
    return {};
}

AppCommands::AppCommands(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                         QWidget* window, QObject* parent)
    : QObject(parent),
      m_editor(editor),
      m_settings(settings),
      m_search(search),
      m_dialogs(std::make_unique<OverlayDialogService>(window)),
      m_urlOpener(std::make_unique<DesktopUrlOpener>()),
      m_links(WebLinks::fromBuild()) {
    m_editor.setOverwriteQuestion(
        [this] { return m_dialogs->askOverwriteChangedFile(m_editor.document().fileName()); });
}

AppCommands::~AppCommands() = default;

void AppCommands::setDialogService(std::unique_ptr<DialogService> dialogs) { m_dialogs = std::move(dialogs); }

void AppCommands::setUrlOpener(std::unique_ptr<UrlOpener> opener) { m_urlOpener = std::move(opener); }

bool AppCommands::canOpenLink(const QString& id) const {
    const QString address = m_links.addressOf(id);
    return !address.isEmpty() && m_urlOpener->canOpen(QUrl(address, QUrl::StrictMode));
}

// ---- The guard and the operations several dispatchers share

bool AppCommands::checkAndHandle() {
    if (!m_editor.document().isModified) return true;
    const std::optional<bool> answer = m_dialogs->askUnsavedChanges();
    if (!answer) return false;
    // A failed save keeps the text and says why.
    return !*answer || m_editor.save();
}

bool AppCommands::openPath(const QString& path) {
    if (!checkAndHandle() || !m_editor.openFilePath(path)) return false;
    addRecentFile(path);
    return true;
}

void AppCommands::newDocument() {
    if (checkAndHandle()) m_editor.newDocument();
}

void AppCommands::openWithDialog() {
    if (!checkAndHandle() || !m_editor.openFile()) return;
    if (const std::optional<QString>& path = m_editor.document().filePath) addRecentFile(*path);
}

void AppCommands::openRecent(const QString& path) {
    // The list keeps its order; a file that vanished leaves the document as it is.
    if (checkAndHandle()) m_editor.openFilePath(path);
}

void AppCommands::addRecentFile(const QString& path) {
    // Before the stored settings are loaded, adding would replace the stored list.
    if (m_settings.isLoaded()) {
        m_settings.addRecentFile(path);
        return;
    }
    connect(&m_settings, &SettingsProvider::loaded, this, [this, path] { m_settings.addRecentFile(path); },
            Qt::SingleShotConnection);
}

void AppCommands::launchUrl(const QString& id) {
    const QUrl url(m_links.addressOf(id), QUrl::StrictMode);
    if (m_urlOpener->canOpen(url)) m_urlOpener->open(url);
}

void AppCommands::pickFont() {
    const std::optional<QString> family = m_dialogs->pickFont(m_editor.effectiveFont(), m_editor.isMenksoftCode());
    if (!family) return;
    m_editor.setActiveFont(*family);
    m_settings.setFontFamily(*family);
}

void AppCommands::exportPages() {
    // Pictures are drawn as on paper: the light theme, whatever the screen shows.
    const TextStyle style =
        editorTextStyle(m_editor.effectiveFont(), m_settings.fontSize(), m_settings.lineHeight(), Brightness::light);
    const std::optional<PageWriteResult> result =
        m_editor.exportPages(style, AppTheme::editorBackground(Brightness::light));
    if (!result) return;
    if (result->ok) {
        emit notified(exportedMessage.arg(lastPathPiece(result->path)));
    } else {
        emit failed(exportFailedMessage.arg(result->reason));
    }
}

void AppCommands::unfocus() {
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
}

// ---- Dispatchers

void AppCommands::handleShortcut(const QString& id) {
    if (id == QLatin1String("new")) {
        newDocument();
    } else if (id == QLatin1String("open")) {
        openWithDialog();
    } else if (id == QLatin1String("save")) {
        m_editor.save();
    } else if (id == QLatin1String("save_as")) {
        m_editor.saveAs();
    } else if (id == QLatin1String("find")) {
        m_search.show();
    } else if (id == QLatin1String("replace")) {
        m_search.showWithReplace();
    } else if (id == QLatin1String("zoom_in")) {
        m_settings.zoomIn();
    } else if (id == QLatin1String("zoom_out")) {
        m_settings.zoomOut();
    }
}

void AppCommands::handleFileAction(const QString& id) {
    if (id == QLatin1String("new")) {
        newDocument();
    } else if (id == QLatin1String("open")) {
        openWithDialog();
    } else if (id == QLatin1String("save")) {
        m_editor.save();
    } else if (id == QLatin1String("save_as")) {
        m_editor.saveAs();
    } else if (id == QLatin1String("share")) {
        m_editor.shareAsFile();
    } else if (id == QLatin1String("export_image")) {
        exportPages();
    } else if (id == QLatin1String("clear_recent")) {
        m_settings.clearRecentFiles();
    } else if (id.startsWith(recentPrefix)) {
        openRecent(id.mid(recentPrefix.size()));
    }
    m_editor.requestFocus();
}

void AppCommands::handleEditAction(const QString& id) {
    if (id == QLatin1String("undo")) {
        m_editor.undo();
    } else if (id == QLatin1String("redo")) {
        m_editor.redo();
    } else if (id == QLatin1String("find")) {
        m_search.show();
    } else if (id == QLatin1String("replace")) {
        m_search.showWithReplace();
    } else if (id == QLatin1String("to_unicode")) {
        m_editor.convertToUnicode();
    } else if (id == QLatin1String("to_menksoft")) {
        m_editor.convertToMenksoft();
    }
}

void AppCommands::handleViewAction(const QString& id) {
    if (id == QLatin1String("zoom_in")) {
        m_settings.zoomIn();
    } else if (id == QLatin1String("zoom_out")) {
        m_settings.zoomOut();
    } else if (id == QLatin1String("toggle_theme")) {
        m_settings.toggleTheme();
    } else if (id == QLatin1String("toggle_read")) {
        m_settings.toggleReadMode();
    } else if (id.startsWith(fontPrefix)) {
        m_editor.setActiveFont(id.mid(fontPrefix.size()));
    }
    m_editor.requestFocus();
}

void AppCommands::handleHelpAction(const QString& id) {
    if (id == QLatin1String("donate")) {
        m_dialogs->showDonation();
    } else if (id == QLatin1String("about")) {
        m_dialogs->showAbout();
    } else if (WebLinks::ids.contains(id)) {
        launchUrl(id);
    }
}

void AppCommands::handleToolbarAction(const QString& id) {
    static const QStringList unfocusedFirst = {"new", "open", "find", "replace", "fonts", "donate", "about", "toggle_read"};
    if (unfocusedFirst.contains(id)) unfocus();
    if (id == QLatin1String("new")) {
        newDocument();
    } else if (id == QLatin1String("open")) {
        openWithDialog();
    } else if (id == QLatin1String("save")) {
        m_editor.save();
    } else if (id == QLatin1String("save_as")) {
        m_editor.saveAs();
    } else if (id == QLatin1String("share")) {
        m_editor.shareAsFile();
    } else if (id == QLatin1String("export_image")) {
        exportPages();
    } else if (id == QLatin1String("fonts")) {
        pickFont();
    } else if (id == QLatin1String("undo") || id == QLatin1String("redo") || id == QLatin1String("find") ||
               id == QLatin1String("replace") || id == QLatin1String("to_unicode") || id == QLatin1String("to_menksoft")) {
        handleEditAction(id);
    } else if (id == QLatin1String("toggle_theme")) {
        m_settings.toggleTheme();
    } else if (id == QLatin1String("toggle_read")) {
        m_settings.toggleReadMode();
    } else {
        handleHelpAction(id);
    }
}
