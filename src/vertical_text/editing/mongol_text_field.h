#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "vertical_text/base/text_style.h"
#include "vertical_text/editing/mongol_input_decorator.h"
#include "vertical_text/editing/target_platform.h"
#include "vertical_text/editing/text_editing_value.h"
#include "vertical_text/editing/text_selection/text_context_menu.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_gesture_detector_builder.h"

class QMenu;

namespace sarnel {

class FocusNode;
class MongolEditableText;
class TextEditingController;

namespace detail {
class TextFieldSelectionGestureDetectorBuilder;
}

// The complete vertical text field that screens place: the editable vertical
// text wrapped in the vertical input decoration (border and hint), with the
// pointer gestures for selection, hover and focus tracking, the caret style
// of the platform and the text-insertion pointer shape. It holds no text of
// its own: the controller and (optionally) the focus handle belong to its user.
class MongolTextField : public QWidget, private MongolTextSelectionGestureDetectorBuilderDelegate {
    Q_OBJECT
public:
    // Without a focus handle the field makes and owns one.
    explicit MongolTextField(TextEditingController* controller, FocusNode* focusNode = nullptr,
                             QWidget* parent = nullptr);
    ~MongolTextField() override;

    // ---- Options.
    const InputDecoration& decoration() const { return m_decoration; }
    void setDecoration(const InputDecoration& decoration);
    // Merged over the theme's medium title style for the text; the decorator gets it as it is.
    const std::optional<TextStyle>& style() const { return m_style; }
    void setStyle(std::optional<TextStyle> style);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Absent: shown unless read-only.
    void setShowCursor(std::optional<bool> show);
    void setAutofocus(bool autofocus);
    void setOnChanged(std::function<void(const TextRope&)> onChanged);
    // Absent: the theme's primary colour.
    void setCursorColor(std::optional<QColor> color);
    // The input type sent to the input method (multi-line text).
    void setInputMethodHints(Qt::InputMethodHints hints);
    // The vertical arrow-key bindings (MongolTextEditingShortcuts) around the field.
    void setVerticalKeyBindings(bool enabled);
    // Whether Tab moves the focus on instead of typing a tab.
    void setTabChangesFocus(bool changes);
    // Adds the user's items to the context menu, after cut, copy, paste and select all.
    void setContextMenuHook(TextContextMenuHook hook) { m_contextMenuHook = std::move(hook); }
    // The platform whose conventions the field follows; the running one by default.
    TargetPlatform targetPlatform() const { return m_platform; }
    void setTargetPlatform(TargetPlatform platform);

    // ---- State.
    MongolEditableText& editableText() override { return *m_editable; }
    MongolInputDecorator& decorator() { return *m_decorator; }
    FocusNode& focusNode();
    // The style the text is shown in: the theme's medium title style merged with `style`.
    TextStyle effectiveTextStyle() const;
    bool isHovering() const { return m_isHovering; }
    bool showSelectionHandles() const { return m_showSelectionHandles; }
    bool shouldShowSelectionToolbar() const;
    // The width the field needs for a given height.
    double preferredWidthForHeight(double height) const;
    QSize sizeHint() const override;

    // What an assistive technology's tap does: a caret at the end when there
    // is no selection, then the keyboard. Nothing in a read-only field.
    void accessibilityTap();

    // Opens the context menu at `globalPosition` (a right click, the Menu key,
    // Shift+F10); it closes by itself.
    void showContextMenu(QPoint globalPosition);
    // The context menu while it is open.
    QMenu* contextMenu() const;

signals:
    // The width the field needs changed.
    void preferredWidthChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Applies the options and the platform styling to the editable and the decorator.
    void build();
    // Focus and controller changes: the decorator's focused and empty flags.
    void refreshDecorator();
    void handleSelectionChanged(const TextSelection& selection, SelectionChangedCause cause);
    bool shouldShowSelectionHandles(SelectionChangedCause cause) const;
    void handleSelectionHandleTapped();

    QPointer<TextEditingController> m_controller;
    QPointer<FocusNode> m_focusNode;
    std::unique_ptr<FocusNode> m_ownFocusNode;
    InputDecoration m_decoration;
    std::optional<TextStyle> m_style;
    bool m_readOnly = false;
    std::optional<QColor> m_cursorColor;
    TargetPlatform m_platform = defaultTargetPlatform();
    bool m_isHovering = false;
    bool m_showSelectionHandles = false;
    TextContextMenuHook m_contextMenuHook;
    QPointer<QMenu> m_contextMenu;

    MongolInputDecorator* m_decorator;
    MongolEditableText* m_editable;
    std::unique_ptr<detail::TextFieldSelectionGestureDetectorBuilder> m_gestureBuilder;
};

}  // namespace sarnel
