#include "app/screens/home_screen.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/screens/app_commands.h"
#include "app/screens/shortcuts_wrapper.h"
#include "app/services/save_failure.h"
#include "app/views/material_icon.h"
#include "app/views/message_bar.h"
#include "app/views/search_panel.h"
#include "app/views/snackbar.h"
#include "app/views/status_bar.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "app/views/vertical_editor.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

namespace {

// How often the status bar looks how far the background layout of a long text is.
constexpr int kLayoutProgressCheckMs = 500;

// A small circular floating button with a Material icon.
class ZoomButton : public QToolButton {
public:
    ZoomButton(const QString& icon, const QString& tag, QWidget* parent) : QToolButton(parent), m_icon(icon) {
        setObjectName(tag);
        setFixedSize(40, 40);
        setCursor(Qt::PointingHandCursor);
        setIconSize(QSize(24, 24));
        refresh();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) refresh();
        QToolButton::changeEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        const ColorScheme& s = themeOf(this).colorScheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? s.primaryContainer.darker(110) : s.primaryContainer);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        const QRect iconRect(QPoint(0, 0), iconSize());
        icon().paint(&painter, iconRect.translated(rect().center() - iconRect.center()));
    }

private:
    void refresh() { setIcon(materialIcon(m_icon, themeOf(this).colorScheme.onPrimaryContainer)); }

    QString m_icon;
};

}  // namespace

HomeScreen::HomeScreen(SettingsProvider& settings, EditorProvider& editor, SearchProvider& search,
                       AppCommands& commands, QWidget* parent)
    : QWidget(parent),
      m_settings(settings),
      m_menuBar(new DesktopMenuBar(editor, settings, commands.table(), this)),
      m_toolbar(new MobileToolbar(editor, settings, commands.table(), this)),
      m_searchPanel(new SearchPanel(search, editor, this)),
      m_editorView(new VerticalEditor(editor, settings, search, this)),
      m_statusBar(new StatusBar(editor, this)),
      m_zoomButtons(new QWidget(this)),
      m_shortcuts(new ShortcutsWrapper(this, commands)),
      m_snackbar(new Snackbar(this)),
      m_messageBar(new MessageBar(this)) {
    setObjectName(QStringLiteral("HomeScreen"));
    m_editorView->setCommands(&commands.table());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_menuBar);
    column->addWidget(m_toolbar);
    column->addWidget(m_messageBar);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_searchPanel);
    row->addWidget(m_editorView, 1);
    column->addLayout(row, 1);
    column->addWidget(m_statusBar);

    auto* zoomColumn = new QVBoxLayout(m_zoomButtons);
    zoomColumn->setContentsMargins(0, 0, 0, 0);
    zoomColumn->setSpacing(8);
    auto* zoomIn = new ZoomButton(QStringLiteral("add"), QStringLiteral("zoom_in"), m_zoomButtons);
    auto* zoomOut = new ZoomButton(QStringLiteral("remove"), QStringLiteral("zoom_out"), m_zoomButtons);
    zoomColumn->addWidget(zoomIn);
    zoomColumn->addWidget(zoomOut);
    m_zoomButtons->adjustSize();
    for (ZoomButton* button : {zoomIn, zoomOut}) {
        const QString id = button->objectName();
        connect(button, &QToolButton::clicked, &commands, [&commands, id] { commands.run(id); });
    }

    connect(m_statusBar, &StatusBar::commandChosen, &commands, [&commands](const QString& id) { commands.run(id); });
    connect(&commands, &AppCommands::failed, m_snackbar,
            [this](const QString& message) { m_snackbar->showMessage(message, NoticeKind::error); });
    connect(&commands, &AppCommands::notified, m_snackbar,
            [this](const QString& message) { m_snackbar->showMessage(message, NoticeKind::information); });
    // What concerns the document's file waits for an answer in the bar above it.
    connect(&editor, &EditorProvider::fileChangedOnDisk, m_messageBar, [this, &editor] {
        showInMessageBar([this, &editor] {
            m_messageBar->showMessage(NoticeKind::warning, tr("文件已在磁盘上被其他程序修改"),
                                      {{tr("重新载入"), [&editor] { editor.reloadFromDisk(); }},
                                       {tr("保留我的版本"), [&editor] { editor.keepOwnVersion(); }}});
        });
    });
    connect(&editor, &EditorProvider::fileRemovedFromDisk, m_messageBar, [this, &editor] {
        const QString path = editor.document().filePath.value_or(QString());
        showInMessageBar([this, path] {
            m_messageBar->showMessage(NoticeKind::warning,
                                      tr("“%1”已在磁盘上被删除或移走。文本仍在编辑器中，保存即可重新写入。").arg(path));
        });
    });
    // A new document, or the file written, leaves nothing of that to answer.
    connect(&editor, &EditorProvider::documentReplaced, m_messageBar, &MessageBar::dismiss);
    connect(&editor, &EditorProvider::saved, m_messageBar, &MessageBar::dismiss);
    // A save that failed, from wherever it started, says why until dismissed.
    connect(&editor, &EditorProvider::saveFailed, m_messageBar, [this, &commands](const SaveFailure& failure) {
        showInMessageBar([this, &commands, failure] {
            const QString saveAs = QStringLiteral("save_as");
            m_messageBar->showMessage(
                NoticeKind::error, failure.message(),
                {{commands.table().label(saveAs), [&commands, saveAs] { commands.run(saveAs); }}});
        });
    });

    // The search panel's step keys work anywhere on the screen; its messages
    // show at the bottom, and a step scrolls the editor to the match.
    addActions(m_searchPanel->stepActions());
    connect(m_searchPanel, &SearchPanel::messageRequested, m_snackbar,
            [this](const QString& message) { m_snackbar->showMessage(message, NoticeKind::information); });
    connect(m_searchPanel, &SearchPanel::revealRequested, m_editorView, [this](int offset) {
        m_editorView->textField()->editableText().bringIntoView({offset, TextAffinity::downstream});
    });

    MongolEditableText& field = m_editorView->textField()->editableText();
    // The bar speaks of the document: answering it leaves the keyboard in the text.
    field.tapRegion().add(m_messageBar);
    commands.setTextField(&field);
    // A press on the screen beside the text (a bar, a greyed button, the
    // status bar, a scroll bar) leaves the keyboard in the text, as in a
    // desktop editor; a widget that takes the keyboard still takes it.
    field.tapRegion().add(this);

    // A long text laid out in the background shows how far it is, until it is done.
    auto* progressCheck = new QTimer(this);
    progressCheck->setInterval(kLayoutProgressCheckMs);
    const auto showLayoutProgress = [this, &field, progressCheck] {
        const bool busy = field.isLayingOut();
        m_statusBar->setLayoutProgress(busy ? std::optional(field.layoutProgress()) : std::nullopt);
        if (busy) {
            progressCheck->start();
        } else {
            progressCheck->stop();
        }
    };
    connect(&field, &MongolEditableText::layoutProgressChanged, this, showLayoutProgress);
    connect(progressCheck, &QTimer::timeout, this, showLayoutProgress);

    // A field that gives up the focus (a press outside it, a command that
    // leaves the fields) leaves it with this screen rather than with nothing,
    // so that the screen's shortcuts keep working. A window that is no longer
    // active keeps the field it will give the focus back to.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now && old && isAncestorOf(old) && isVisible() && isActiveWindow()) setFocus(Qt::OtherFocusReason);
    });

    m_editorView->installEventFilter(this);
    m_snackbar->installEventFilter(this);
    connect(&m_settings, &SettingsProvider::changed, this, &HomeScreen::rebuild);
    rebuild();
}

void HomeScreen::showInMessageBar(std::function<void()> show) {
    m_showMessage = std::move(show);
    m_showMessage();
}

void HomeScreen::changeEvent(QEvent* event) {
    // A message still waiting for its answer is shown again in the new language.
    if (event->type() == QEvent::LanguageChange && !m_messageBar->message().isEmpty() && m_showMessage) {
        m_showMessage();
    }
    QWidget::changeEvent(event);
}

void HomeScreen::rebuild() {
    const bool desktop = isDesktopLayout();
    m_menuBar->setVisible(desktop);
    m_toolbar->setVisible(!desktop);
    m_zoomButtons->setVisible(!desktop && !m_settings.readMode());
    placeZoomButtons();
}

void HomeScreen::placeZoomButtons() {
    // Floating over the editor's bottom-right corner, above the status bar and
    // above a message on show.
    const int margin = 16;
    const QRect editor = m_editorView->geometry();
    const int bottom = m_snackbar->isHidden() ? editor.bottom() : std::min(editor.bottom(), m_snackbar->y() - 1);
    const QSize size = m_zoomButtons->sizeHint();
    m_zoomButtons->setGeometry(QRect(QPoint(editor.right() - margin - size.width() + 1,
                                            bottom - margin - size.height() + 1),
                                     size));
    m_zoomButtons->raise();
}

void HomeScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuild();
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event) {
    // The zoom buttons float over the editor, so they follow its geometry, and
    // make room for a message.
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if ((watched == m_editorView && moved) || (watched == m_snackbar && (moved || shownOrHidden))) {
        placeZoomButtons();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sarnel
