#include "app/views/vertical_editor.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/app_theme.h"
#include "app/core/editor_text_style.h"
#include "app/providers/editor_provider.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/views/highlight_text_editing_controller.h"
#include "vertical_text/editing/mongol_text_field.h"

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
      m_scrollArea(new QScrollArea(this)),
      m_content(new QWidget),
      m_field(new MongolTextField(editor.controller(), editor.focusNode(), m_content)) {
    setObjectName(QStringLiteral("VerticalEditor"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Clicks in the area focus the field, not the scroller.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setWidget(m_content);
    // Let the editor background show through.
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    m_scrollArea->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);

    m_field->setObjectName(QStringLiteral("EditorTextField"));
    InputDecoration decoration;
    decoration.border = SidelineInputBorder::none();
    decoration.contentPadding = QMarginsF(kContentPaddingX, kContentPaddingY, kContentPaddingX, kContentPaddingY);
    m_field->setDecoration(decoration);
    m_field->setAutofocus(true);
    m_field->setShowCursor(true);
    m_field->setInputMethodHints(Qt::ImhMultiLine);
    m_field->setVerticalKeyBindings(true);
    connect(m_field, &MongolTextField::preferredWidthChanged, this, &VerticalEditor::layoutField);

    auto refreshView = [this] { refresh(); };
    connect(&m_editor, &EditorProvider::changed, this, refreshView);
    connect(&m_settings, &SettingsProvider::changed, this, refreshView);
    connect(&m_search, &SearchProvider::changed, this, refreshView);
    refresh();
}

TextStyle VerticalEditor::editorTextStyle() const {
    return ::editorTextStyle(m_editor.effectiveFont(), m_settings.fontSize(), m_settings.lineHeight(),
                             themeOf(this).brightness);
}

void VerticalEditor::refresh() {
    const ThemeData& theme = themeOf(this);
    m_field->setStyle(editorTextStyle());
    m_field->setCursorColor(theme.colorScheme.primary);
    m_field->setReadOnly(m_settings.readMode());
    update();
}

void VerticalEditor::layoutField() {
    const QSize viewport = m_scrollArea->viewport()->size();
    const int fieldHeight = std::max(0, viewport.height() - 2 * kInsetY);
    // The field spans at least the visible width, so that a press beside the
    // text places the caret instead of counting as a press outside the field.
    const int visibleWidth = viewport.width() - 2 * kInsetX;
    const int fieldWidth =
        std::max({kMinFieldWidth, visibleWidth, int(m_field->preferredWidthForHeight(fieldHeight))});
    m_field->setGeometry(kInsetX, kInsetY, fieldWidth, fieldHeight);
    m_content->resize(std::max(viewport.width(), fieldWidth + 2 * kInsetX), viewport.height());
}

bool VerticalEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scrollArea->viewport()) {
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

void VerticalEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) refresh();
}

void VerticalEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::editorBackground(themeOf(this).brightness));
}

void VerticalEditor::mousePressEvent(QMouseEvent* event) {
    m_editor.requestFocus();
    QWidget::mousePressEvent(event);
}
