/*
 * Builds the find and replace panel and mediates between the search state in m_search and the
 * document in m_editor. Fields, buttons and keys call m_search, with the editor's text where it is
 * needed, and the steps that pick a match go on to goToCurrentMatch, which moves the editor's
 * caret and asks for the place to be shown. In the other direction the providers' signals drive
 * refresh, refreshStyle, onOpened and onTextEdited. Replacements come back from m_search as a
 * whole new text, which the panel sets in the editor. While closePanel empties the fields,
 * m_closing keeps their change callbacks quiet.
 */
#include "app/views/search_panel.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/material_icon.h"
#include "vertical_text/editing/focus_node.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"
#include "vertical_text/editing/text_editing_controller.h"

namespace sarnel {

namespace {

// The panel has a fixed width, so these sizes must fit into kWidth and kReplaceModeWidth. With
// both boxes the row and margins need 8 + 48 + 6 + 48 + 8 + 40 + 6 = 164; without the replacement
// box it is 116, as the gap before it is a spacer and stays.
constexpr int kFieldBoxWidth = 48;
constexpr int kFieldGap = 6;
constexpr int kButtonColumnGap = 8;
constexpr int kButtonColumnWidth = 40;
constexpr int kButtonSize = 32;
constexpr int kIconSize = 20;
constexpr int kCaseToggleSize = 30;
constexpr int kReplaceButtonHeight = 32;
constexpr int kSmallTextSize = 11;
constexpr double kCardRadius = 8.0;
// The card's shadow falls on the editor side, inside the panel's width.
constexpr int kShadowWidth = 2;

// Only size and weight change; the family comes from the base. The size is in pixels, like the
// fixed sizes of the boxes around the text.
QFont smallFont(const QFont& base, bool bold) {
    QFont font = base;
    font.setPixelSize(kSmallTextSize);
    font.setBold(bold);
    return font;
}

// The box around a vertical field: the surface colour with a rounded border,
// wider and in the primary colour while the field has the keyboard.
class FieldBox : public QWidget {
public:
    // The field is created with the panel as its parent and moved into the box here, so its
    // geometry counts from the box. The border depends on the focus, so each change of focus has
    // to repaint it.
    FieldBox(MongolTextField* field, QWidget* parent) : QWidget(parent), m_field(field) {
        setFixedWidth(kFieldBoxWidth);
        field->setParent(this);
        connect(&field->focusNode(), &FocusNode::focusChanged, this, [this] { update(); });
    }

protected:
    // Two pixels on each side leave the border visible, at most 1.5 thick, since the child field
    // covers what it lies on.
    void resizeEvent(QResizeEvent*) override { m_field->setGeometry(rect().adjusted(2, 2, -2, -2)); }
    void paintEvent(QPaintEvent*) override {
        const ColorScheme& s = themeOf(this).colorScheme;
        const bool focused = m_field->focusNode().hasFocus();
        const double width = focused ? 1.5 : 1.0;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focused ? s.primary : s.outlineVariant, width));
        painter.setBrush(s.surface);
        // A pen paints half its width on either side of the path. Moving the path in by that half,
        // 0.75 for the focused border, keeps the stroke within the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 4, 4);
    }

private:
    MongolTextField* m_field;
};

// The "Aa" case toggle: a small outlined box, filled and bold while on.
class CaseToggle : public QToolButton {
public:
    // A click flips the checked state, but the setting itself lives in m_search, and refresh sets
    // the button from there.
    explicit CaseToggle(QWidget* parent) : QToolButton(parent) {
        setCheckable(true);
        setFixedSize(kCaseToggleSize, kCaseToggleSize);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Draws the whole button and does not call the base class, so no style frame or hover effect
    // appears.
    void paintEvent(QPaintEvent*) override {
        const ColorScheme& s = themeOf(this).colorScheme;
        const bool on = isChecked();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(on ? s.primary : s.outlineVariant, 1.0));
        painter.setBrush(on ? s.primaryContainer : QColor(Qt::transparent));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.setPen(on ? s.primary : s.onSurfaceVariant);
        painter.setFont(smallFont(font(), on));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Aa"));
    }
};

// The icon is left out because its colour depends on the theme; refreshStyle sets it. Without a
// focus policy of its own the button leaves the keyboard in the field when clicked.
QToolButton* iconButton(const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Label and style sheet come later, from retranslate and refreshStyle. Like the icon buttons, it
// never takes the focus from a field.
QPushButton* replaceButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedHeight(kReplaceButtonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// focusNode may be null, as for the replacement; FieldBox then reaches the node through the field.
// Text style, hint style and cursor colour are missing here because refreshStyle sets them with
// the theme.
MongolTextField* searchField(TextEditingController* controller, FocusNode* focusNode, const QString& name,
                             const QString& hint, QWidget* parent) {
    auto* field = new MongolTextField(controller, focusNode, parent);
    field->setObjectName(name);
    InputDecoration decoration;
    decoration.hintText = hint;
    decoration.border = SidelineInputBorder::none();
    decoration.isDense = true;
    decoration.contentPadding = QMarginsF(4, 8, 4, 8);
    field->setDecoration(decoration);
    field->setAutofocus(false);
    field->setInputMethodHints(Qt::ImhMultiLine);
    field->setVerticalKeyBindings(true);
    // Tab goes from the keyword to the replacement and on, as in every find bar.
    field->setTabChangesFocus(true);
    return field;
}

}  // namespace

// Members initialised later use earlier ones: the fields take the controllers and the focus node,
// and the two replace buttons take m_replaceButtons as parent. C++ follows the order of
// declaration in the class, not the order written here, so the declarations must keep this order.
SearchPanel::SearchPanel(SearchProvider& search, EditorProvider& editor, QWidget* parent)
    : QWidget(parent),
      m_search(search),
      m_editor(editor),
      m_keywordController(new TextEditingController({}, this)),
      m_replacementController(new TextEditingController({}, this)),
      m_keywordFocus(new FocusNode(this)),
      m_counter(new QLabel(this)),
      m_keywordField(searchField(m_keywordController, m_keywordFocus, QStringLiteral("keywordField"), keywordHint,
                                 this)),
      m_replacementField(searchField(m_replacementController, nullptr, QStringLiteral("replacementField"),
                                     replacementHint, this)),
      m_previousButton(iconButton(QStringLiteral("previousMatch"), this)),
      m_nextButton(iconButton(QStringLiteral("nextMatch"), this)),
      m_caseToggle(new CaseToggle(this)),
      m_replaceToggle(iconButton(QStringLiteral("replaceToggle"), this)),
      m_closeButton(iconButton(QStringLiteral("close"), this)),
      m_replaceButtons(new QWidget(this)),
      m_replaceButton(replaceButton(QStringLiteral("replaceCurrent"), m_replaceButtons)),
      m_replaceAllButton(replaceButton(QStringLiteral("replaceAll"), m_replaceButtons)),
      m_nextAction(new QAction(this)),
      m_previousAction(new QAction(this)),
      m_escapeAction(new QAction(this)) {
    setObjectName(QStringLiteral("SearchPanel"));
    m_counter->setObjectName(QStringLiteral("counter"));
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setFont(smallFont(font(), true));
    m_caseToggle->setObjectName(QStringLiteral("caseToggle"));
    // Needs the finished fields, because the box takes its field over as a child.
    m_keywordBox = new FieldBox(m_keywordField, this);
    m_replacementBox = new FieldBox(m_replacementField, this);
    m_keywordBox->setObjectName(QStringLiteral("keywordBox"));
    m_replacementBox->setObjectName(QStringLiteral("replacementBox"));

    m_caseToggle->setToolTip(QStringLiteral("Aa"));
    retranslate();

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    for (QWidget* button : {static_cast<QWidget*>(m_previousButton), static_cast<QWidget*>(m_nextButton),
                            static_cast<QWidget*>(m_caseToggle), static_cast<QWidget*>(m_replaceToggle)}) {
        buttons->addWidget(button, 0, Qt::AlignHCenter);
    }
    // Takes the spare height, which pushes the close button to the bottom, away from the others.
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton, 0, Qt::AlignHCenter);
    auto* buttonColumn = new QWidget(this);
    buttonColumn->setFixedWidth(kButtonColumnWidth);
    buttonColumn->setLayout(buttons);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_keywordBox);
    row->addSpacing(kFieldGap);
    row->addWidget(m_replacementBox);
    row->addSpacing(kButtonColumnGap);
    row->addWidget(buttonColumn);

    // Both buttons sit in one widget, so refresh hides or shows them with a single call.
    auto* replaceColumn = new QVBoxLayout(m_replaceButtons);
    replaceColumn->setContentsMargins(0, 0, 0, 0);
    replaceColumn->setSpacing(4);
    replaceColumn->addWidget(m_replaceButton);
    replaceColumn->addWidget(m_replaceAllButton);

    auto* column = new QVBoxLayout(this);
    // The right margin is 4 + 2 = 6, so that nothing lies on the strip where paintEvent draws the
    // shadow.
    column->setContentsMargins(8, 8, 4 + kShadowWidth, 8);
    column->setSpacing(6);
    column->addWidget(m_counter);
    // The stretch gives the row all the spare height, so the vertical fields get long lines while
    // the counter and the replace buttons keep their own height.
    column->addLayout(row, 1);
    column->addWidget(m_replaceButtons);

    // A change reported while closePanel clears the field is dropped, so that closing neither
    // searches for an empty keyword nor moves the caret. Otherwise each change searches the whole
    // text and moves to the current match.
    m_keywordField->setOnChanged([this](const TextRope& keyword) {
        if (m_closing) return;
        m_search.updateKeyword(keyword.toString(), m_editor.text().toString());
        goToCurrentMatch();
    });
    m_replacementField->setOnChanged([this](const TextRope& replacement) {
        if (!m_closing) m_search.updateReplacement(replacement.toString());
    });
    // These go through the panel's own methods, which also move the caret or hand over the
    // document.
    connect(m_previousButton, &QToolButton::clicked, this, &SearchPanel::previousMatch);
    connect(m_nextButton, &QToolButton::clicked, this, &SearchPanel::nextMatch);
    connect(m_caseToggle, &QToolButton::clicked, this, &SearchPanel::toggleCaseSensitive);
    // Goes straight to the provider, since only the mode changes and neither the text nor the
    // caret is touched. The panel follows when the provider signals the change.
    connect(m_replaceToggle, &QToolButton::clicked, &m_search, &SearchProvider::toggleReplace);
    connect(m_closeButton, &QToolButton::clicked, this, &SearchPanel::closePanel);
    connect(m_replaceButton, &QPushButton::clicked, this, &SearchPanel::replaceCurrent);
    connect(m_replaceAllButton, &QPushButton::clicked, this, &SearchPanel::replaceAll);

    // F3 and Shift+F3 work wherever the screen binds them; Escape closes the
    // panel from either field (a shown selection toolbar takes it first).
    m_nextAction->setObjectName(QStringLiteral("find_next"));
    m_nextAction->setShortcut(QKeySequence(Qt::Key_F3));
    // With this context the shortcut acts only while the focus is in the widget that holds the
    // action or in one of its children.
    m_nextAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_nextAction, &QAction::triggered, this, &SearchPanel::nextMatch);
    m_previousAction->setObjectName(QStringLiteral("find_previous"));
    m_previousAction->setShortcut(QKeySequence(Qt::ShiftModifier | Qt::Key_F3));
    m_previousAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_previousAction, &QAction::triggered, this, &SearchPanel::previousMatch);
    m_escapeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_escapeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_escapeAction, &QAction::triggered, this, &SearchPanel::closePanel);
    // Escape is the one action added to the panel here, so it closes the panel from inside it and
    // leaves the key alone elsewhere.
    addAction(m_escapeAction);

    // Enter steps to the next match from the keyword (Shift+Enter to the
    // previous) and replaces the current one from the replacement; neither
    // field takes a line feed.
    m_keywordField->editableText().installEventFilter(this);
    // The filter sits on the inner editing widgets, and eventFilter tells the two fields apart by
    // comparing against them.
    m_replacementField->editableText().installEventFilter(this);

    // Connected after the widgets are built, since the slots use nearly all of them.
    connect(&m_search, &SearchProvider::changed, this, &SearchPanel::refresh);
    connect(&m_search, &SearchProvider::opened, this, &SearchPanel::onOpened);
    connect(&m_editor, &EditorProvider::changed, this, &SearchPanel::refreshStyle);
    connect(&m_editor, &EditorProvider::textEdited, this, &SearchPanel::onTextEdited);
    // refresh returns early while the panel is hidden, so the first styles are set by a call of
    // their own. If the panel is visible, the second pass finds the key unchanged and does little.
    refreshStyle();
    refresh();
}

SearchPanel::~SearchPanel() = default;

// Also runs on a change of language. The toggle's tooltip is set here as well as in refreshStyle,
// because the style key there does not contain the language and would skip it.
void SearchPanel::retranslate() {
    m_replaceButton->setText(tr("替换"));
    m_replaceAllButton->setText(tr("全部"));
    m_previousButton->setToolTip(tr("上一个"));
    m_nextButton->setToolTip(tr("下一个"));
    m_closeButton->setToolTip(tr("关闭"));
    m_replaceToggle->setToolTip(m_search.isReplaceMode() ? tr("收起") : tr("替换"));
    m_counter->setText(m_search.matchInfo());
}

// Copies the provider's state into the widgets and changes nothing in the provider, so it can run
// after any of its changes.
void SearchPanel::refresh() {
    const bool visible = m_search.isVisible();
    const bool replaceMode = m_search.isReplaceMode();
    setVisible(visible);
    // The two actions may be bound outside the panel, so hiding the panel does not silence them;
    // disabling does.
    m_nextAction->setEnabled(visible);
    m_previousAction->setEnabled(visible);
    // The rest can wait, because the call that shows the panel again passes through all of it.
    if (!visible) return;
    // The width changes together with the visibility of the replacement widgets below, or they
    // would be squeezed or leave a blank.
    setFixedWidth(replaceMode ? kReplaceModeWidth : kWidth);
    m_replacementBox->setVisible(replaceMode);
    m_replaceButtons->setVisible(replaceMode);
    m_replaceButton->setEnabled(m_search.hasMatches());
    m_replaceAllButton->setEnabled(m_search.hasMatches());
    // setChecked does not emit clicked, so this does not lead back into toggleCaseSensitive.
    m_caseToggle->setChecked(m_search.caseSensitive());
    m_counter->setText(m_search.matchInfo());
    refreshStyle();
}

// Has two parts: the counter's colour, checked on every call, and the styles and icons, guarded by
// m_styleKey. Signals from both providers end here, so the usual call has to be cheap.
void SearchPanel::refreshStyle() {
    const ThemeData& theme = themeOf(this);
    const ColorScheme& s = theme.colorScheme;

    // Three cases: matches found, a keyword without matches, and no keyword yet. An empty field is
    // therefore not shown as an error.
    const QColor counterColor = m_search.hasMatches()           ? s.primary
                                : !m_search.keyword().isEmpty() ? s.error
                                                                : s.onSurfaceVariant;
    // Setting a palette makes the label update, so it is set only when the colour differs.
    if (m_counter->palette().color(QPalette::WindowText) != counterColor) {
        QPalette counterPalette = m_counter->palette();
        counterPalette.setColor(QPalette::WindowText, counterColor);
        m_counter->setPalette(counterPalette);
    }

    // Styles and icons are set again only when the theme, the document's font
    // or the mode changed, not on every keystroke.
    const QString family = m_editor.effectiveFont();
    const bool replaceMode = m_search.isReplaceMode();
    // A family named Serif in the dark theme with replace mode on gives "Serif/dark/replace". The
    // mode is part of the key because the toggle's icon and tooltip below depend on it. Whatever
    // else the code below comes to depend on must be added here, or its changes will not show.
    const QString key = family + (theme.isDark() ? QStringLiteral("/dark") : QStringLiteral("/light")) +
                        (replaceMode ? QStringLiteral("/replace") : QString());
    if (m_styleKey == key) return;
    m_styleKey = key;

    // The document's own font, so that Menksoft keywords show as they do in the text.
    TextStyle text;
    text.fontFamily = family;
    text.fontSize = 16;
    text.color = s.onSurface;
    QColor hintColor = s.onSurfaceVariant;
    hintColor.setAlphaF(0.4f);
    TextStyle hint;
    hint.fontFamily = family;
    hint.fontSize = 14;
    hint.color = hintColor;
    for (MongolTextField* field : {m_keywordField, m_replacementField}) {
        field->setStyle(text);
        field->setCursorColor(s.primary);
        // Works on a copy of the field's decoration, so the hint text, border and padding from
        // searchField are kept and only the hint's style changes.
        InputDecoration decoration = field->decoration();
        decoration.hintStyle = hint;
        field->setDecoration(decoration);
    }

    // The colour goes into the making of the icon, so a change of theme needs new icons.
    m_previousButton->setIcon(materialIcon(QStringLiteral("keyboard_arrow_up"), s.onSurfaceVariant, kIconSize));
    m_nextButton->setIcon(materialIcon(QStringLiteral("keyboard_arrow_down"), s.onSurfaceVariant, kIconSize));
    m_replaceToggle->setIcon(materialIcon(replaceMode ? QStringLiteral("unfold_less")
                                                      : QStringLiteral("find_replace"),
                                          s.onSurfaceVariant, kIconSize));
    m_replaceToggle->setToolTip(replaceMode ? tr("收起") : tr("替换"));
    m_closeButton->setIcon(materialIcon(QStringLiteral("close"), s.error, kIconSize));
    QColor disabled = s.onSurface;
    disabled.setAlphaF(0.38f);
    // One call of arg fills all five places: %1 the border, %2 the text, %3 the size of 11, %4 the
    // hover fill, which is the primary colour at alpha 20 of 255, and %5 the disabled colour, used
    // for both border and text.
    const QString buttonStyle =
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 4px; background: transparent;"
                       " color: %2; font-size: %3px; padding: 0; }"
                       "QPushButton:hover { background: %4; }"
                       "QPushButton:disabled { border-color: %5; color: %5; }")
            .arg(cssColor(s.outline), cssColor(s.primary), QString::number(kSmallTextSize),
                 cssColor(QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 20)), cssColor(disabled));
    m_replaceButton->setStyleSheet(buttonStyle);
    m_replaceAllButton->setStyleSheet(buttonStyle);
}

// Passes on the edit, the text after it and the start of the selection, or 0 without a valid one.
// No goToCurrentMatch follows, so typing in the document does not move the writer's caret to a
// match.
void SearchPanel::onTextEdited(const TextEdit& edit) {
    const TextSelection& selection = m_editor.controller()->selection();
    m_search.updateText(edit, m_editor.text(), selection.isValid() ? selection.start() : 0);
}

// Qt sends a ShortcutOverride before the press itself. Both are taken for Enter, so that no
// shortcut gets the key and no line feed reaches the field, but only the press acts; otherwise one
// stroke would step twice. Shift matters in the keyword field alone. All other keys go on to the
// field.
bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool keyword = watched == &m_keywordField->editableText();
    const bool replacement = watched == &m_replacementField->editableText();
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if ((keyword || replacement) && keyEvent) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (replacement) {
                    replaceCurrent();
                } else if (key->modifiers() & Qt::ShiftModifier) {
                    previousMatch();
                } else {
                    nextMatch();
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchPanel::onOpened() {
    // Only when the panel opens (or Control+F asks again), not after every
    // change of the document, so that typing in the editor keeps its keyboard.
    m_keywordFocus->requestFocus();
    // The provider's keyword wins over the editor's selection. With an empty field and the keyword
    // "abc" in m_search, the field shows "abc" and the selection is not looked at; only when the
    // two agree can the selection become the keyword.
    if (!(m_keywordController->text() == m_search.keyword())) {
        // A keyword given with the opening (find in a context menu) shows here.
        m_keywordController->setText(m_search.keyword());
    } else if (const TextSelection selection = m_editor.controller()->selection(); selection.isValid()) {
        // Otherwise a selection of the text, within one line, is what to look for.
        const QString selected = selection.range().textInside(m_editor.text());
        if (SearchProvider::isKeywordSelection(selected)) {
            m_keywordController->setText(selected);
            // The provider is told directly, so that field and search agree. The caret is not
            // moved, so the selection the keyword came from stays.
            m_search.updateKeyword(selected, m_editor.text().toString());
        }
    }
    const int length = int(m_keywordController->text().size());
    // The whole keyword is selected, so typing replaces it.
    if (length > 0) m_keywordController->setSelection(TextSelection{0, length});
}

// Shared last step of the searching methods. It does nothing without a match, or when the match
// ends past the text: one from 8 to 12 in a text of 10 is skipped, so no caret is set out of
// range.
void SearchPanel::goToCurrentMatch() {
    const std::optional<SearchMatch> match = m_search.currentMatch();
    if (!match || match->end > m_editor.text().size()) return;
    // The match is not selected; the caret goes to its start, and the signal leaves the scrolling
    // to whoever shows the text.
    m_editor.controller()->setSelection(TextSelection::collapsed(match->start));
    emit revealRequested(match->start);
}

// The provider steps first, as goToCurrentMatch reads the match it then holds. nextMatch works the
// same way.
void SearchPanel::previousMatch() {
    m_search.previousMatch();
    goToCurrentMatch();
}

void SearchPanel::nextMatch() {
    m_search.nextMatch();
    goToCurrentMatch();
}

// The document goes along because another case rule can change which places match, and with them
// the current one.
void SearchPanel::toggleCaseSensitive() {
    m_search.toggleCaseSensitive(m_editor.text().toString());
    goToCurrentMatch();
}

// An empty result means nothing was replaced, and the editor is left alone. The new text is set
// before the jump, because goToCurrentMatch checks the match against the editor's text and has to
// see the new length.
void SearchPanel::replaceCurrent() {
    const std::optional<QString> text = m_search.replaceCurrent(m_editor.text().toString());
    if (!text) return;
    m_editor.setText(*text);
    goToCurrentMatch();
}

// Unlike replaceCurrent it does not jump afterwards; it reports the number of replacements
// instead.
void SearchPanel::replaceAll() {
    const std::optional<ReplaceResult> result = m_search.replaceAllMatches(m_editor.text().toString());
    if (!result) return;
    m_editor.setText(result->text);
    // The count fills %n and also selects the plural form in the translation.
    emit messageRequested(tr("已替换 %n 处", nullptr, result->count));
}

// The fields are cleared between setting and resetting m_closing, so their callbacks do nothing
// meanwhile. The flag must be reset, or later typing in the fields would be ignored. The keyboard
// goes back to the editor at the end.
void SearchPanel::closePanel() {
    m_search.hide();
    m_closing = true;
    m_keywordController->clear();
    m_replacementController->clear();
    m_closing = false;
    m_editor.requestFocus();
}

// A switch of theme reaches the panel as a palette change. refreshStyle sets palettes and styles
// on child widgets only, not on the panel itself, so it does not set off this event again.
void SearchPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) refreshStyle();
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void SearchPanel::paintEvent(QPaintEvent*) {
    const ThemeData& theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card leaves the last kShadowWidth pixels on the right free for the shadow.
    const QRectF card = QRectF(rect()).adjusted(0, 0, -kShadowWidth, 0);
    // A soft edge on the editor side stands for the card's elevation.
    QLinearGradient shadow(card.right(), 0, width(), 0);
    // The shadow starts at alpha 40 of 255, or 90 in the dark theme where a faint one would hardly
    // show, and fades to nothing at the panel's edge.
    shadow.setColorAt(0, QColor(0, 0, 0, theme.isDark() ? 90 : 40));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(card.right(), 0, kShadowWidth, height()), shadow);
    // Rounded on the left, square on the right.
    QPainterPath path;
    path.moveTo(card.right(), card.top());
    path.lineTo(card.left() + kCardRadius, card.top());
    // Angles are in degrees, counterclockwise from the right. This arc goes from the top (90) to
    // the left (180), and the next one from the left to the bottom (270), each in a square twice
    // the radius wide.
    path.arcTo(QRectF(card.left(), card.top(), 2 * kCardRadius, 2 * kCardRadius), 90, 90);
    path.lineTo(card.left(), card.bottom() - kCardRadius);
    path.arcTo(QRectF(card.left(), card.bottom() - 2 * kCardRadius, 2 * kCardRadius, 2 * kCardRadius), 180, 90);
    path.lineTo(card.right(), card.bottom());
    path.closeSubpath();
    painter.fillPath(path, theme.cardColor);
}

}  // namespace sarnel
