#include "app/views/vertical_editor.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/highlight_text_editing_controller.h"
#include "app/views/read_mode_view.h"
#include "app/views/sideways_scroll_area.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"

namespace {

// Insets of the scrolling area around the field.
constexpr int kInsetX = 16;
constexpr int kInsetY = 12;
constexpr int kMinFieldWidth = 100;

}  // namespace

VerticalEditor::VerticalEditor(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                               QWidget* parent)
    : QWidget(parent),
      m_editor(editor),
      m_settings(settings),
      m_search(search),
      m_editArea(new SidewaysScrollArea(this)),
      m_content(new QWidget),
      m_field(new MongolEditableText(editor.controller(), editor.focusNode(), {}, m_content)),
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
    m_field->setAutofocus(true);
    m_field->setInputMethodHints(Qt::ImhMultiLine);
    m_field->setVerticalKeyBindings(true);
    connect(m_field, &MongolEditableText::preferredWidthChanged, this, &VerticalEditor::layoutField);
    // Read mode lays the text out from what the field has measured.
    m_readView->shareMeasurements(m_field->renderEditable().textPainter().runCache());

    connect(m_editArea, &SidewaysScrollArea::zoomRequested, this, &VerticalEditor::zoom);
    connect(m_readView, &SidewaysScrollArea::zoomRequested, this, &VerticalEditor::zoom);
    auto refreshView = [this] { refresh(); };
    connect(&m_editor, &EditorProvider::changed, this, refreshView);
    connect(&m_settings, &SettingsProvider::changed, this, refreshView);
    connect(&m_search, &SearchProvider::changed, this, refreshView);
    refresh();
}

TextStyle VerticalEditor::editorTextStyle() const {
    TextStyle style;
    style.fontFamily = m_editor.effectiveFont();
    style.fontFamilyFallback = {QStringLiteral("PingFang SC"), QStringLiteral("Microsoft YaHei"),
                                QStringLiteral("SimSun"), QStringLiteral("sans-serif")};
    style.fontSize = m_settings.fontSize();
    style.height = m_settings.lineHeight();
    style.color = AppTheme::editorTextColor(themeOf(this).brightness);
    return style;
}

void VerticalEditor::refresh() {
    const ThemeData& theme = themeOf(this);
    const TextStyle style = editorTextStyle();
    m_field->setStyle(style);
    QColor primary = theme.colorScheme.primary;
    m_field->setCursorColor(primary);
    primary.setAlphaF(0.4f);
    m_field->setSelectionColor(primary);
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
    m_readView->setContent(m_editor.text(), editorTextStyle(), highlight ? m_search.matches() : QList<SearchMatch>{},
                           m_search.currentIndex(), themeOf(this).brightness);
}

void VerticalEditor::switchMode(bool readMode) {
    m_showsReadMode = readMode;
    if (readMode) {
        const int anchor = editFirstVisibleOffset();
        const bool hadFocus = m_field->hasFocus() || !focusWidget();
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
    MongolRenderEditable& editable = m_field->renderEditable();
    const double x = m_editArea->horizontalScrollBar()->value() - m_field->x() + editable.preferredLineWidth() / 2;
    return editable.getPositionForPoint(QPointF(std::max(0.0, x), 0) + editable.globalOrigin()).offset;
}

void VerticalEditor::editScrollToOffset(int offset) {
    const QRectF caret = m_field->renderEditable().getLocalRectForCaret(TextPosition{offset});
    m_editArea->horizontalScrollBar()->setValue(int(std::lround(m_field->x() + caret.x() - kInsetX)));
}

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

