#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/text_style.h"
#include "vertical_text/editing/clipboard_status_notifier.h"
#include "vertical_text/editing/focus_node.h"
#include "vertical_text/editing/primary_selection.h"
#include "vertical_text/editing/tap_region_group.h"
#include "vertical_text/editing/text_editing_controller.h"
#include "vertical_text/editing/text_editing_value.h"
#include "vertical_text/editing/text_editing_action_delegate.h"
#include "vertical_text/editing/text_input_connection.h"

namespace sarnel {

class CaretBlink;
class CaretReveal;
class MongolRenderEditable;
class MongolTextSelectionOverlay;
class TextEditingActions;
class ViewportOffset;
struct Intent;
struct TextSpan;

namespace detail {
class TextEditingHistory;
}

// The input method's action button.
enum class TextInputAction {
    done,
    go,
    search,
    send,
    next,
    previous,
    newline,
};

// The bare editable vertical text view. It edits the value of a text
// controller that its owner passes in: keys become intents answered by the
// action table, typed and composed text comes through Qt's input method,
// and every user edit goes through userUpdateTextEditingValue. It keeps its
// own undo history, blinks the caret, keeps it in view, drives the selection
// handles and toolbar, and hands text, selection and caret to a
// MongolRenderEditable that lays the text out in vertical lines and paints
// it. Pointer gestures reach it through the text field around it. Always
// multi-line, without a line limit.
class MongolEditableText : public QWidget, public TextEditingActionDelegate, public TextInputClient {
    Q_OBJECT
public:
    // Given the old and the proposed value, returns the value to use.
    using InputFormatter = std::function<TextEditingValue(const TextEditingValue&, const TextEditingValue&)>;

    MongolEditableText(TextEditingController* controller, FocusNode* focusNode, TextStyle style = {},
                       QWidget* parent = nullptr);
    ~MongolEditableText() override;

    // ---- Options.
    TextEditingController* controller() const { return m_controller; }
    void setController(TextEditingController* controller);
    FocusNode* focusNode() const { return m_focusNode; }
    void setFocusNode(FocusNode* focusNode);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    bool readOnly() const override { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Absent means: shown unless read-only.
    void setShowCursor(std::optional<bool> show);
    bool showCursor() const { return m_showCursor.value_or(!m_readOnly); }
    void setAutofocus(bool autofocus) { m_autofocus = autofocus; }
    bool showSelectionHandles() const { return m_showSelectionHandles; }
    void setShowSelectionHandles(bool show);
    void setOnSelectionHandleTapped(std::function<void()> callback) { m_onSelectionHandleTapped = std::move(callback); }
    QColor cursorColor() const { return m_cursorColor; }
    void setCursorColor(QColor color);
    void setCursorRadius(std::optional<double> radius);
    void setCursorOffset(std::optional<QPointF> offset);
    void setCursorOpacityAnimates(bool animates);
    void setSelectionColor(std::optional<QColor> color);
    void setInputMethodHints(Qt::InputMethodHints hints) { m_inputMethodHints = hints; }
    void setInputFormatters(std::vector<InputFormatter> formatters) { m_inputFormatters = std::move(formatters); }
    void setOnChanged(std::function<void(const TextRope&)> onChanged) { m_onChanged = std::move(onChanged); }
    void setOnSelectionChanged(std::function<void(const TextSelection&, SelectionChangedCause)> callback) {
        m_onSelectionChanged = std::move(callback);
    }
    // Whether the arrow keys take their vertical meanings (MongolTextEditingShortcuts);
    // without them the desktop's usual bindings apply.
    void setVerticalKeyBindings(bool enabled) { m_verticalKeyBindings = enabled; }
    // Whether Tab moves the focus on instead of typing a tab (as in a
    // one-line field); it always does in a read-only view.
    void setTabChangesFocus(bool changes) { m_tabChangesFocus = changes; }

    // ---- State.
    MongolRenderEditable& renderEditable() override { return *m_renderEditable; }
    ViewportOffset& scrollOffset() { return *m_scrollOffset; }
    const detail::TextEditingHistory& history() const { return *m_history; }
    ClipboardStatus clipboardStatus() const { return m_clipboardStatus->value(); }
    // The handles and toolbar; absent until the first selection change and while unfocused.
    MongolTextSelectionOverlay* selectionOverlay() const { return m_selectionOverlay.get(); }
    // The widgets whose presses do not count as outside this view.
    TapRegionGroup& tapRegion() { return m_tapRegion; }
    bool isCursorBlinkActive() const;
    double cursorOpacity() const;
    // The value the current layout was made from.
    const TextEditingValue& textEditingValueForTextLayoutMetrics() const override { return m_layoutValue; }
    // The width the text needs when laid out at `height`.
    double preferredWidthForHeight(double height);
    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // ---- Operations.
    // Performs `intent` with the action table; false when it was not handled.
    bool invokeIntent(const Intent& intent);
    // Forgets the field's undo history: the controller's text now stands for
    // another document, which no undo may go back from.
    void clearHistory();
    void requestKeyboard();
    // The styled text: the controller's, with the composing range marked unless read-only.
    TextSpan buildTextSpan() const;
    bool showToolbar();
    void toggleToolbar();

    // ---- TextSelectionDelegate.
    TextEditingValue textEditingValue() const override;
    void userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause cause) override;
    void bringIntoView(TextPosition position) override;
    void hideToolbar(bool hideHandles = true) override;
    bool cutEnabled() const override { return !m_readOnly; }
    bool copyEnabled() const override { return true; }
    bool pasteEnabled() const override { return !m_readOnly; }
    bool selectAllEnabled() const override { return true; }
    void copySelection(SelectionChangedCause cause) override;
    void cutSelection(SelectionChangedCause cause) override;
    void pasteText(SelectionChangedCause cause) override;
    void selectAll(SelectionChangedCause cause) override;
    // Where the window system has a primary selection (X11): puts its text in
    // at `position`, as a middle click does; the caret follows the text.
    void pastePrimarySelection(TextPosition position);

    // ---- TextInputClient: the input method's side.
    const TextEditingValue& currentTextEditingValue() const override;
    void updateEditingValue(const TextEditingValue& value) override;
    QRectF caretRectForInputMethod(TextPosition position) override;
    void performAction(TextInputAction action);
    void connectionClosed();
    bool hasInputConnection() const { return m_inputConnection.isOpen(); }

    // ---- TextEditingActionDelegate: what the action table calls besides the above.
    // The work after every controller change: input method, blink, layout, movement run.
    void didChangeTextEditingValue() override;
    bool hideToolbarIfVisible() override;
    bool extendSelectionByPage(bool forward, bool collapseSelection) override;
    bool scrollByPage(bool forward) override;
    void scrollToDocumentBoundary(bool forward) override;
    bool moveFocus(bool forward) override;
    void undo() override;
    void redo() override;

    // A long text is laid out near the caret at once and measured elsewhere in
    // the background: whether that is still going on, and how far it is, 0 to 1.
    bool isLayingOut() const;
    double layoutProgress() const;

signals:
    // The text width the view needs changed (a new layout).
    void preferredWidthChanged();
    // More of a long text was measured in the background (see isLayingOut).
    void layoutProgressChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void formatAndSetValue(TextEditingValue value, SelectionChangedCause cause, bool userInteraction = false);
    void handleSelectionChanged(const TextSelection& selection, SelectionChangedCause cause);
    void handleFocusChanged(bool focused);
    void updateRenderObject();
    void ensureLayout();
    void openInputConnection();
    void closeInputConnectionIfNeeded();
    void finalizeEditing(TextInputAction action);
    void onCursorColorTick();
    void startOrStopCursorTimerIfNeeded();
    void restartCursorBlink();
    void scheduleShowCaretOnScreen(bool withAnimation);
    void createSelectionOverlay();
    void disposeSelectionOverlay();
    void showRectOnScreen(const QRectF& rect);
    std::unique_ptr<Intent> intentFor(const QKeyEvent& event) const;

    QPointer<TextEditingController> m_controller;
    QPointer<FocusNode> m_focusNode;
    TextStyle m_style;
    bool m_readOnly = false;
    std::optional<bool> m_showCursor;
    bool m_autofocus = false;
    bool m_showSelectionHandles = false;
    QColor m_cursorColor = Qt::black;
    std::optional<QColor> m_selectionColor;
    Qt::InputMethodHints m_inputMethodHints = Qt::ImhMultiLine;
    std::vector<InputFormatter> m_inputFormatters;
    std::function<void(const TextRope&)> m_onChanged;
    std::function<void(const TextSelection&, SelectionChangedCause)> m_onSelectionChanged;
    bool m_verticalKeyBindings = true;
    bool m_tabChangesFocus = false;

    std::unique_ptr<MongolRenderEditable> m_renderEditable;
    ViewportOffset* m_scrollOffset;
    CaretBlink* m_caretBlink;
    CaretReveal* m_caretReveal;
    detail::TextEditingHistory* m_history;
    std::unique_ptr<TextEditingActions> m_actions;
    TextInputConnection m_inputConnection;
    QMetaObject::Connection m_controllerConnection;
    QMetaObject::Connection m_controllerEditConnection;
    std::vector<QMetaObject::Connection> m_focusNodeConnections;

    TextEditingValue m_layoutValue;
    // How the controller's text changed since the render object was last given it.
    EditTrail m_editsSinceRender;
    ClipboardStatusNotifier* m_clipboardStatus;
    TapRegionGroup m_tapRegion;
    std::unique_ptr<MongolTextSelectionOverlay> m_selectionOverlay;
    PrimarySelection m_primarySelection;
    std::function<void()> m_onSelectionHandleTapped;
    bool m_didAutofocus = false;
    bool m_needsLayout = true;
    bool m_watchingOutsideTaps = false;
};

}  // namespace sarnel
