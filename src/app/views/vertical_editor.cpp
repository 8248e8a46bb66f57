#include "app/views/vertical_editor.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/core/app_theme.h"
#include "app/core/editor_text_style.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/read_mode_view.h"
#include "app/views/sideways_scroll_area.h"
#include "app/views/toolbar/command_menu.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

namespace {

// Insets of the scrolling area around the field.
constexpr int kInsetX = 16;
constexpr int kInsetY = 12;
constexpr int kMinFieldWidth = 100;
// Room the field keeps around its text.
constexpr double kContentPaddingX = 8;
constexpr double kContentPaddingY = 12;

}  // namespace

VerticalEditor::VerticalEditor(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                               QWidget* parent)
    : QWidget(parent),
      m_editor(editor),
      m_settings(settings),
      m_search(search),
      m_editArea(new SidewaysScrollArea(this)),
      m_content(new QWidget),
      m_field(new MongolTextField(editor.controller(), editor.focusNode(), m_content)),
      m_readView(new ReadModeView(this)) {
    setObjectName(QStringLiteral("VerticalEditor"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Clicks in the area focus the field, not the scroller.
    m_editArea->setFocusPolicy(Qt::NoFocus);
    m_editArea->setWidget(m_content);
    // Let the editor background show through.
    m_editArea->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    m_editArea->viewport()->installEventFilter(this);
    m_readView->hide();

    m_field->setObjectName(QStringLiteral("EditorTextField"));
    // No border and no hint; the field's other options (caret 2 thick, kept
    // 20 from the edges when revealed, the toolbar's copy, cut, paste and
    // select all, top alignment, interactive selection) are its defaults.
    InputDecoration decoration;
    decoration.border = SidelineInputBorder::none();
    decoration.contentPadding = QMarginsF(kContentPaddingX, kContentPaddingY, kContentPaddingX, kContentPaddingY);
    m_field->setDecoration(decoration);
    m_field->setAutofocus(true);
    m_field->setShowCursor(true);
    m_field->setReadOnly(false);
    m_field->setInputMethodHints(Qt::ImhMultiLine);
    m_field->setVerticalKeyBindings(true);
    connect(m_field, &MongolTextField::preferredWidthChanged, this, &VerticalEditor::layoutField);
    const auto addFind = [this](QMenu& menu, const QString& selected) { addFindItem(menu, selected); };
    m_field->setContextMenuHook(addFind);
    m_readView->setContextMenuHook(addFind);
    // Read mode lays the text out from what the field has measured.
    m_readView->shareMeasurements(editable().renderEditable().textPainter().runCache());

    connect(m_editArea, &SidewaysScrollArea::zoomRequested, this, &VerticalEditor::zoom);
    connect(m_readView, &SidewaysScrollArea::zoomRequested, this, &VerticalEditor::zoom);
    // An undo in the field never goes back into the document that was replaced.
    connect(&m_editor, &EditorProvider::documentReplaced, this, [this] { editable().clearHistory(); });
    auto refreshView = [this] { refresh(); };
    connect(&m_editor, &EditorProvider::changed, this, refreshView);
    connect(&m_settings, &SettingsProvider::changed, this, refreshView);
    connect(&m_search, &SearchProvider::changed, this, refreshView);
    refresh();
}

TextStyle VerticalEditor::editorTextStyle() const {
    return sarnel::editorTextStyle(m_editor.effectiveFont(), m_settings.fontSize(), m_settings.lineHeight(),
                             themeOf(this).brightness);
}

void VerticalEditor::refresh() {
    const ThemeData& theme = themeOf(this);
    const TextStyle style = editorTextStyle();
    m_field->setStyle(style);
    m_field->setCursorColor(theme.colorScheme.primary);
    showSearchMatches();
    // One line thickness per wheel line.
    m_editArea->horizontalScrollBar()->setSingleStep(std::max(1, int(*style.fontSize * *style.height)));
    if (m_settings.readMode() != m_showsReadMode) {
        switchMode(m_settings.readMode());
    } else if (m_showsReadMode) {
        refreshReadView();
    }
}

void VerticalEditor::refreshReadView() {
    const bool highlight = m_search.isVisible() && m_search.hasMatches();
    // In the style the field shows the text in (the editor style over the
    // field's own base style), so that both modes look alike and read mode
    // finds every run the field has measured.
    m_readView->setContent(m_editor.text(), m_field->effectiveTextStyle(),
                           highlight ? m_search.matches() : QList<SearchMatch>{}, m_search.currentIndex(),
                           themeOf(this).brightness);
}

void VerticalEditor::switchMode(bool readMode) {
    m_showsReadMode = readMode;
    if (readMode) {
        const int anchor = editFirstVisibleOffset();
        const bool hadFocus = editable().hasFocus() || !focusWidget();
        // Shown first, so that the text is laid out once, at its own size.
        m_readView->show();
        refreshReadView();
        m_readView->scrollToOffset(anchor);
        m_editArea->hide();
        if (hadFocus) m_readView->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int anchor = m_readView->firstVisibleOffset();
    m_editArea->show();
    // The read view keeps its layout while hidden: shown again on the same
    // text, it lays out nothing.
    m_readView->hide();
    layoutField();
    editScrollToOffset(anchor);
    m_editor.requestFocus();
    // Taking the focus reveals the caret after this event; the text that was
    // in view stays in view.
    QTimer::singleShot(0, this, [this, anchor] {
        if (!m_showsReadMode) editScrollToOffset(anchor);
    });
}

void VerticalEditor::showSearchMatches() {
    HighlightTextEditingController& controller = *m_editor.controller();
    const Brightness brightness = themeOf(this).brightness;
    const QColor highlight = AppTheme::searchHighlightColor(brightness);
    const QColor current = AppTheme::currentMatchColor(brightness);
    const QColor text = AppTheme::editorTextColor(brightness);
    const bool newColors = controller.highlightColor() != highlight || controller.currentMatchColor() != current ||
                           controller.textColor() != text;
    controller.setHighlightColors(highlight, current, text);
    if (!m_search.isVisible() || !m_search.hasMatches()) {
        if (!controller.matches().isEmpty()) controller.clearMatches();
    } else if (newColors || controller.matches() != m_search.matches() ||
               controller.currentIndex() != m_search.currentIndex()) {
        // A theme change repaints the same matches in its colours, with no new search.
        controller.updateMatches(m_search.matches(), m_search.currentIndex());
    }
}

void VerticalEditor::addFindItem(QMenu& menu, const QString& selected) {
    if (!m_commands) return;
    menu.addSeparator();
    if (!addCommandItem(&menu, *m_commands, QStringLiteral("find"), CommandOrigin::menuBar)) return;
    // Read mode's selection is not the field's: the keyword goes with the command.
    const QString keyword = SearchProvider::isKeywordSelection(selected) ? selected : QString();
    onCommandChosen(&menu, this, [this, keyword](const QString& id) {
        if (id != QLatin1String("find")) return;
        if (!keyword.isEmpty()) m_search.updateKeyword(keyword, m_editor.text().toString());
        m_commands->run(id);
    });
}

void VerticalEditor::layoutField() {
    const QSize viewport = m_editArea->viewport()->size();
    const int fieldHeight = std::max(0, viewport.height() - 2 * kInsetY);
    // The field spans at least the visible width, so that a press beside the
    // text places the caret instead of counting as a press outside the field.
    const int visibleWidth = viewport.width() - 2 * kInsetX;
    const int fieldWidth =
        std::max({kMinFieldWidth, visibleWidth, int(m_field->preferredWidthForHeight(fieldHeight))});
    m_field->setGeometry(kInsetX, kInsetY, fieldWidth, fieldHeight);
    m_content->resize(std::max(viewport.width(), fieldWidth + 2 * kInsetX), viewport.height());
}

int VerticalEditor::firstVisibleOffset() const {
    return m_showsReadMode ? m_readView->firstVisibleOffset() : editFirstVisibleOffset();
}

int VerticalEditor::editFirstVisibleOffset() const {
    // The first line whose left half is in view, found at the top of the field.
    MongolRenderEditable& render = editable().renderEditable();
    const int textLeft = editable().mapTo(m_content, QPoint(0, 0)).x();
    const double x = m_editArea->horizontalScrollBar()->value() - textLeft + render.preferredLineWidth() / 2;
    return render.getPositionForPoint(QPointF(std::max(0.0, x), 0) + render.globalOrigin()).offset;
}

void VerticalEditor::editScrollToOffset(int offset) {
    // The line lands where the first line lies when the area is not scrolled.
    const QRectF caret = editable().renderEditable().getLocalRectForCaret(TextPosition{offset});
    m_editArea->horizontalScrollBar()->setValue(int(std::lround(caret.x())));
}

MongolEditableText& VerticalEditor::editable() const { return m_field->editableText(); }

void VerticalEditor::zoom(int steps) {
    for (; steps > 0; --steps) m_settings.zoomIn();
    for (; steps < 0; ++steps) m_settings.zoomOut();
}

bool VerticalEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editArea->viewport()) {
        if (event->type() == QEvent::Resize) layoutField();
        // A press in the margin beside the field focuses the field, and goes no
        // further, so that nothing behind takes the focus away again.
        if (event->type() == QEvent::MouseButtonPress) {
            m_editor.requestFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VerticalEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both modes fill the area; the hidden one takes its size when shown.
    m_editArea->setGeometry(rect());
    m_readView->setGeometry(rect());
}

void VerticalEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) refresh();
}

void VerticalEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::editorBackground(themeOf(this).brightness));
}

}  // namespace sarnel
