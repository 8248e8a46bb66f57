#include "app/sarnel_app.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QSessionManager>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWidget>

#include "app/build_config.h"
#include "app/providers/document_journal.h"
#include "app/providers/editor_provider.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/screens/app_commands.h"
#include "app/screens/home_screen.h"
#include "app/services/files_logging.h"
#include "app/views/dialogs/dialog_service.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/snackbar.h"
#include "text_io/leftover_journal.h"
#include "text_io/recovery_folder.h"
#include "text_io/temporary_files.h"

namespace sarnel {

namespace {

// The first local file among dropped or dragged data; empty when there is none.
QString droppedFilePath(const QMimeData* data) {
    if (!data) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

}  // namespace

SarnelApp::SarnelApp(const QString& settingsFile, const QString& journalFolder, QObject* parent)
    : QObject(parent),
      m_settings(std::make_unique<SettingsProvider>(settingsFile)),
      m_editor(std::make_unique<EditorProvider>()),
      m_search(std::make_unique<SearchProvider>()),
      m_window(std::make_unique<QWidget>()),
      m_commands(std::make_unique<AppCommands>(*m_editor, *m_settings, *m_search, m_window.get())),
      m_journalFolder(journalFolder.isEmpty() ? recoveryFolder() : journalFolder),
      m_journal(std::make_unique<DocumentJournal>(*m_editor, m_journalFolder)) {
    m_systemBrightness = m_desktopBrightness();
    applyLanguage();
    m_window->resize(1000, 700);
    m_window->setMinimumSize(320, 360);
    restoreWindowGeometry();
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_home = new HomeScreen(*m_settings, *m_editor, *m_search, *m_commands, m_window.get());
    layout->addWidget(m_home);
    connect(m_journal.get(), &DocumentJournal::failed, m_home, [this](const QString& reason) {
        m_home->snackbar()->showMessage(
            tr("无法写入恢复文件（%1）：程序意外退出时，未保存的文本可能丢失").arg(reason), NoticeKind::warning);
    });

    connect(m_settings.get(), &SettingsProvider::changed, this, &SarnelApp::applyTheme);
    connect(m_settings.get(), &SettingsProvider::changed, this, &SarnelApp::applyLanguage);
    // The font chosen in the font picker comes back at the next start.
    connect(m_settings.get(), &SettingsProvider::loaded, this, [this] {
        const QString family = m_settings->storedFontFamily();
        if (EditorProvider::standardFonts.contains(family)) m_editor->setActiveFont(family);
        // The file dialogs go back to the folder of the last run, unless a
        // file named on the command line has already led them elsewhere.
        if (m_editor->lastFolder().isEmpty()) m_editor->setLastFolder(m_settings->lastFolder());
        // What killed saves left beside the recent files goes, off the UI
        // thread: a folder may be on a slow network.
        QThreadPool::globalInstance()->start(
            [recent = m_settings->recentFiles()] { removeStaleTemporariesBeside(recent); });
    });
    connect(m_editor.get(), &EditorProvider::lastFolderChanged, m_settings.get(), &SettingsProvider::setLastFolder);
    applyTheme();

    connect(m_editor.get(), &EditorProvider::changed, this, [this] {
        m_discardAgreed = false;
        updateWindowTitle();
    });
    updateWindowTitle();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SarnelApp::commitData, Qt::DirectConnection);
    // The session manager may end the program without a word after this.
    connect(qApp, &QGuiApplication::saveStateRequest, this, [this] { m_journal->flush(); }, Qt::DirectConnection);
    m_window->setAcceptDrops(true);
    m_window->installEventFilter(this);
}

SarnelApp::~SarnelApp() {
    m_journal.reset();
    m_window.reset();
    m_editor->dispose();
}

QString SarnelApp::version() { return QString::fromUtf8(buildconfig::version); }

void SarnelApp::show() {
    m_window->show();
    // Typing at once lands in the text.
    m_editor->requestFocus();
}

bool SarnelApp::openPath(const QString& path) { return m_commands->openPath(path); }

void SarnelApp::openCommandLineFiles(const QStringList& paths,
                                     const std::function<void(const QString&)>& startOther) {
    if (paths.isEmpty()) return;
    const QString& first = paths.first();
    if (QFileInfo::exists(first)) {
        openPath(first);
    } else {
        m_editor->newDocumentAt(first);
    }
    for (const QString& other : paths.mid(1)) startOther(other);
}

void SarnelApp::applyLanguage() {
    // Every widget hears of the switch (QEvent::LanguageChange) and shows its texts anew.
    m_language.apply(m_settings->language());
}

void SarnelApp::updateWindowTitle() {
    m_window->setWindowTitle(m_editor->displayTitle() + QStringLiteral(" — Sarnel"));
}

bool SarnelApp::mayClose() {
    // A dialog on screen is answered first.
    if (ModalOverlay::isAnyOpen()) return false;
    return m_discardAgreed || m_commands->checkAndHandle();
}

void SarnelApp::commitData(QSessionManager& manager) {
    // The desktop session is ending: ask as a closing window does. Without
    // leave to interact, the session manager decides alone, and the unsaved
    // text stays in its journal.
    if (!m_editor->document().isModified) return;
    if (!manager.allowsInteraction()) {
        m_journal->flush();
        return;
    }
    const bool mayQuit = mayClose();
    manager.release();
    if (!mayQuit) {
        manager.cancel();
        return;
    }
    // The window closes next; it must not ask a second time.
    m_discardAgreed = true;
    if (m_editor->document().isModified) m_journal->discard();
}

void SarnelApp::offerRecovery() {
    for (LeftoverJournal& leftover : LeftoverJournal::find(m_journalFolder)) {
        QString failure;
        const std::optional<RecoveredText> recovered = leftover.read(&failure);
        if (!recovered) {
            // Kept unless the person lets it go: a read that failed may work
            // the next time, and the text may still be got out by hand.
            const QString reason = failure.isEmpty() ? tr("文件已损坏") : failure;
            qCWarning(lcFiles).noquote() << QStringLiteral("无法读取恢复文件 %1: %2").arg(leftover.path(), reason);
            if (m_commands->dialogs().askToDeleteUnreadableJournal(leftover.path(), reason, leftover.lastWritten())) {
                leftover.remove();
            }
            m_editor->requestFocus();
            continue;
        }
        const std::optional<QString>& path = recovered->header.filePath;
        const std::optional<bool> recover = m_commands->dialogs().askRecovery(
            path ? lastPathPiece(*path) : Document{}.fileName(), leftover.lastWritten());
        // Asked before the editor took the focus at start: it takes it now.
        m_editor->requestFocus();
        if (!recover) return;  // offered again at the next start
        if (*recover) {
            if (!m_commands->checkAndHandle()) return;
            m_editor->restoreDocument(*recovered);
            m_commands->revealCaret();
            // The old journal goes once the new one holds the text; while the
            // new one cannot be written, the old one stays for the next start.
            m_journal->flush();
            if (m_journal->holdsText()) leftover.remove();
            return;
        }
        leftover.remove();
    }
}

void SarnelApp::prepareToEndWithoutAsking() {
    m_journal->flush();
    saveWindowGeometry();
}

void SarnelApp::restoreWindowGeometry() {
    const QByteArray geometry = m_settings->windowGeometry();
    if (!geometry.isEmpty()) m_window->restoreGeometry(geometry);
}

void SarnelApp::saveWindowGeometry() {
    m_settings->setWindowGeometry(m_window->saveGeometry());
}

void SarnelApp::setDesktopBrightnessSource(std::function<Brightness()> source) {
    m_desktopBrightness = std::move(source);
}

bool SarnelApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.get()) {
        // The desktop changed its theme: the system mode follows it.
        if (event->type() == QEvent::ThemeChange) {
            m_systemBrightness = m_desktopBrightness();
            applyTheme();
        }
        if (event->type() == QEvent::LanguageChange) updateWindowTitle();
        // Back from another program, which may have changed the file.
        if (event->type() == QEvent::WindowActivate) m_editor->checkFileOnDisk();
        if (event->type() == QEvent::Close) {
            if (!mayClose()) {
                event->ignore();
                return true;
            }
            // Qt may send the closing window a second close event (Qt 6.4
            // does on X11 after the user answered); it must not ask again.
            m_discardAgreed = true;
            // Closing with unsaved text means the person chose to lose it.
            if (m_editor->document().isModified) m_journal->discard();
            saveWindowGeometry();
            m_commands->rememberCaretPlace();
            return false;
        }
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!droppedFilePath(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFilePath(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // Opened once the drop has finished, as the guard may ask first.
            QMetaObject::invokeMethod(this, [this, path] { openPath(path); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SarnelApp::applyTheme() {
    Brightness target = m_systemBrightness;
    if (m_settings->themeMode() == ThemeMode::light) target = Brightness::light;
    if (m_settings->themeMode() == ThemeMode::dark) target = Brightness::dark;
    if (m_themeApplied && target == m_brightness) return;
    if (m_themeApplied) crossFade();
    m_brightness = target;
    m_themeApplied = true;
    const ThemeData& theme = target == Brightness::dark ? AppTheme::dark() : AppTheme::light();
    QApplication::setPalette(theme.palette());
    QFont font = QApplication::font();
    font.setFamily(theme.fontFamily);
    QApplication::setFont(font);
}

void SarnelApp::crossFade() {
    // Lay a picture of the old theme over the window and fade it out.
    if (!m_window->isVisible()) return;
    auto* snapshot = new QLabel(m_window.get());
    snapshot->setPixmap(m_window->grab());
    snapshot->setGeometry(m_window->rect());
    snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* effect = new QGraphicsOpacityEffect(snapshot);
    snapshot->setGraphicsEffect(effect);
    snapshot->show();
    snapshot->raise();
    auto* fade = new QPropertyAnimation(effect, "opacity", snapshot);
    fade->setDuration(themeFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
    fade->start();
}

}  // namespace sarnel
