/*
 * Joins an editable text, its decoration and the selection gestures into one widget and keeps them
 * in step. Some options go straight to the editable; those that affect styling are stored and
 * applied together by build(), which can run again at any time. Selection changes come back from
 * the editable through callbacks that decide whether handles show, while controller and focus
 * signals lead to refreshDecorator(). The controller is held weakly and may be null, so each use
 * of it tests for that first.
 */
#include "vertical_text/editing/mongol_text_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <cmath>

#include "vertical_text/editing/focus_node.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/text_editing_controller.h"
#include "vertical_text/editing/text_selection/text_context_menu.h"

namespace sarnel {

namespace detail {

// The field's gestures: a tap up asks for the keyboard, and a long press
// places the caret (Apple) or selects words (elsewhere).
class TextFieldSelectionGestureDetectorBuilder : public MongolTextSelectionGestureDetectorBuilder {
public:
    TextFieldSelectionGestureDetectorBuilder(MongolTextSelectionGestureDetectorBuilderDelegate& delegate,
                                             MongolTextField& field)
        : MongolTextSelectionGestureDetectorBuilder(delegate), m_field(field) {}

protected:
    void onSingleTapUp(const TapDragDetails&) override { editableText().requestKeyboard(); }

    void onSingleLongTapStart(const TapDragDetails& details) override {
        if (isApple(m_field.targetPlatform())) {
            renderEditable().selectPositionAt(details.globalPosition, std::nullopt, SelectionChangedCause::longPress);
        } else {
            renderEditable().selectWord(SelectionChangedCause::longPress);
        }
    }

    void onSingleLongTapMoveUpdate(const TapDragDetails& details) override {
        if (isApple(m_field.targetPlatform())) {
            renderEditable().selectPositionAt(details.globalPosition, std::nullopt, SelectionChangedCause::longPress);
        } else {
            // Subtracting the drag offset gives back the point where the press began, so the range
            // is measured from there on every move. A press at (100, 50) now at (100, 90) has the
            // offset (0, 40), which leads back to (100, 50).
            renderEditable().selectWordsInRange(details.globalPosition - details.offsetFromOrigin,
                                                details.globalPosition, SelectionChangedCause::longPress);
        }
    }

private:
    MongolTextField& m_field;
};

}  // namespace detail

namespace {

// The field to assistive technology: a text field whose press action is the
// field's accessibility tap.
class MongolTextFieldAccessible : public QAccessibleWidget {
public:
    explicit MongolTextFieldAccessible(MongolTextField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed only while the field can be edited. doAction() needs no such test,
        // because accessibilityTap() returns at once in a read-only field.
        if (!static_cast<MongolTextField*>(widget())->readOnly()) names << pressAction();
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            static_cast<MongolTextField*>(widget())->accessibilityTap();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* textFieldAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("MongolTextField") && object && object->isWidgetType()) {
        return new MongolTextFieldAccessible(static_cast<MongolTextField*>(object));
    }
    return nullptr;
}

}  // namespace

MongolTextField::MongolTextField(TextEditingController* controller, FocusNode* focusNode, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_focusNode(focusNode),
      m_decorator(new MongolInputDecorator(this)) {
    // The initialiser of a function-local static runs once, so later fields do not install the
    // factory again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(textFieldAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    // From here on m_focusNode is used the same way whoever owns the node; m_ownFocusNode only
    // keeps the field's own one alive.
    if (!m_focusNode) {
        m_ownFocusNode = std::make_unique<FocusNode>();
        m_focusNode = m_ownFocusNode.get();
    }
    m_editable = new MongolEditableText(controller, m_focusNode, {}, m_decorator);
    m_editable->setInputMethodHints(Qt::ImhMultiLine);
    // Must agree with the initial m_showSelectionHandles: handleSelectionChanged() passes on
    // differences only, so a mismatch here would last until the next change.
    m_editable->setShowSelectionHandles(false);
    // The handler reads m_gestureBuilder, so the first selection change has to come after that is
    // built below.
    m_editable->setOnSelectionChanged(
        [this](const TextSelection& selection, SelectionChangedCause cause) { handleSelectionChanged(selection, cause); });
    m_editable->setOnSelectionHandleTapped([this] { handleSelectionHandleTapped(); });
    m_editable->tapRegion().add(this);
    m_decorator->setInput(m_editable, [this](double height) { return m_editable->preferredWidthForHeight(height); });

    // Presses beside the text, in the padding, reach the text too.
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the field lands on the editable, which is why focus is tested with
    // m_editable->hasFocus() elsewhere.
    setFocusProxy(m_editable);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The delegate base is private, so the conversion has to happen here, inside the class;
    // std::make_unique could not convert *this itself.
    MongolTextSelectionGestureDetectorBuilderDelegate& gestureDelegate = *this;
    m_gestureBuilder = std::make_unique<detail::TextFieldSelectionGestureDetectorBuilder>(gestureDelegate, *this);
    m_gestureBuilder->buildGestureDetector(this);

    connect(m_editable, &MongolEditableText::preferredWidthChanged, this, &MongolTextField::preferredWidthChanged);
    if (m_controller) connect(m_controller, &TextEditingController::changed, this, &MongolTextField::refreshDecorator);
    connect(m_focusNode, &FocusNode::focusChanged, this, &MongolTextField::refreshDecorator);
    // The signals connected above report later changes only, so the starting style and flags are
    // set by hand. Both calls need the editable and the decorator to exist.
    build();
    refreshDecorator();
}

MongolTextField::~MongolTextField() {
    // The editable reports to this field until it goes.
    m_editable->setOnSelectionChanged(nullptr);
    m_editable->setOnSelectionHandleTapped(nullptr);
    // Deleted here and not left to QWidget, which would delete its children after this class's
    // members are gone. The editable goes with the decorator while the focus node it was given,
    // perhaps m_ownFocusNode, still exists.
    delete m_decorator;
}

// ---- Options

void MongolTextField::setDecoration(const InputDecoration& decoration) {
    if (m_decoration == decoration) return;
    m_decoration = decoration;
    m_decorator->setDecoration(decoration);
    updateGeometry();
    // The signal relayed from the editable covers the text; a new border or hint can change the
    // width without it, so the field reports this itself.
    emit preferredWidthChanged();
}

void MongolTextField::setStyle(std::optional<TextStyle> style) {
    if (m_style == style) return;
    m_style = std::move(style);
    build();
}

void MongolTextField::setReadOnly(bool readOnly) {
    if (m_readOnly == readOnly) return;
    m_readOnly = readOnly;
    m_editable->setReadOnly(readOnly);
    const TextSelection selection = m_controller ? m_controller->selection() : TextSelection::invalid();
    // Only a lone caret's handle depends on read-only, the same rule as in
    // shouldShowSelectionHandles(); a selected range keeps its handles. The member is updated too,
    // so that the next comparison in handleSelectionChanged() starts from the true state.
    if (m_editable->hasFocus() && selection.isCollapsed()) {
        m_showSelectionHandles = !readOnly;
        m_editable->setShowSelectionHandles(m_showSelectionHandles);
    }
}

void MongolTextField::setShowCursor(std::optional<bool> show) {
    m_editable->setShowCursor(show);
}

void MongolTextField::setAutofocus(bool autofocus) {
    m_editable->setAutofocus(autofocus);
}

void MongolTextField::setOnChanged(std::function<void(const TextRope&)> onChanged) {
    m_editable->setOnChanged(std::move(onChanged));
}

void MongolTextField::setCursorColor(std::optional<QColor> color) {
    m_cursorColor = color;
    build();
}

void MongolTextField::setInputMethodHints(Qt::InputMethodHints hints) {
    // Replaces the Qt::ImhMultiLine set at construction, so a caller who only wants to add a hint
    // has to pass that one as well.
    m_editable->setInputMethodHints(hints);
}

void MongolTextField::setVerticalKeyBindings(bool enabled) {
    m_editable->setVerticalKeyBindings(enabled);
}

void MongolTextField::setTabChangesFocus(bool changes) {
    m_editable->setTabChangesFocus(changes);
}

// The gesture builder asks for the platform at each long press, so only the caret styling has to
// be redone.
void MongolTextField::setTargetPlatform(TargetPlatform platform) {
    if (m_platform == platform) return;
    m_platform = platform;
    build();
}

// ---- State

FocusNode& MongolTextField::focusNode() {
    // Held weakly: a node passed in by the user must still be alive when this is called.
    return *m_focusNode;
}

TextStyle MongolTextField::effectiveTextStyle() const {
    return MongolInputDecorator::titleMediumStyle(*this).merge(m_style);
}

bool MongolTextField::shouldShowSelectionToolbar() const {
    return m_gestureBuilder->shouldShowSelectionToolbar();
}

double MongolTextField::preferredWidthForHeight(double height) const {
    return m_decorator->preferredWidthForHeight(height);
}

QSize MongolTextField::sizeHint() const {
    // Width follows from height, the reverse of horizontal text. A field 60 high is measured at
    // 100, and a preferred width of 41.2 is rounded up to 42 so that no fraction is cut off.
    const int h = std::max(height(), 100);
    return {int(std::ceil(preferredWidthForHeight(h))), h};
}

void MongolTextField::accessibilityTap() {
    if (m_readOnly || !m_controller) return;
    if (!m_controller->selection().isValid()) {
        // The offset equal to the text size lies after the last character unit: 5 in a text of
        // size 5, 0 in an empty one. A valid selection is left where it is.
        m_controller->setSelection(TextSelection::collapsed(int(m_controller->text().size())));
    }
    m_editable->requestKeyboard();
}

QMenu* MongolTextField::contextMenu() const { return m_contextMenu; }

void MongolTextField::showContextMenu(QPoint globalPosition) {
    if (m_contextMenu) m_contextMenu->close();
    m_editable->hideToolbar();
    QMenu* menu = createTextContextMenu(*m_editable, this);
    // The hook runs before the popup, so its items are there when the menu is shown. Without a
    // valid selection it gets an empty string.
    if (m_contextMenuHook && m_controller) {
        const TextSelection selection = m_controller->selection();
        const QString selected = selection.isValid() ? selection.range().textInside(m_controller->text()) : QString();
        m_contextMenuHook(*menu, selected);
    }
    // The menu is a child of the field and would otherwise pile up with each opening until the
    // field goes. Its deletion also clears the QPointer, so contextMenu() returns null again.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_contextMenu = menu;
    // popup() returns at once, unlike exec(), so the menu has to outlive this call.
    menu->popup(globalPosition);
}

// ---- Building

void MongolTextField::build() {
    m_editable->setStyle(effectiveTextStyle());
    m_decorator->setBaseStyle(m_style);
    const QColor primary = palette().color(QPalette::Highlight);
    QColor selection = primary;
    // Translucent, while the caret uses the same highlight colour as the palette gives it.
    selection.setAlphaF(0.40f);
    m_editable->setCursorColor(m_cursorColor.value_or(primary));
    m_editable->setSelectionColor(selection);
    if (isApple(m_platform)) {
        m_editable->setCursorOpacityAnimates(true);
        m_editable->setCursorRadius(2.0);
        // Two device pixels to the left, in logical units: -2 at a pixel ratio of 1, -1 at a ratio
        // of 2.
        m_editable->setCursorOffset(QPointF(-2.0 / devicePixelRatioF(), 0));
    } else {
        // Resets what the other branch sets, since build() may run again after a switch away from
        // an Apple platform.
        m_editable->setCursorOpacityAnimates(false);
        m_editable->setCursorRadius(std::nullopt);
        m_editable->setCursorOffset(std::nullopt);
    }
}

void MongolTextField::refreshDecorator() {
    m_decorator->setFocused(m_editable->hasFocus());
    // A missing controller counts as empty text.
    m_decorator->setEmpty(!m_controller || m_controller->text().isEmpty());
}

void MongolTextField::handleSelectionChanged(const TextSelection& selection, SelectionChangedCause cause) {
    const bool willShow = shouldShowSelectionHandles(cause);
    if (willShow != m_showSelectionHandles) {
        m_showSelectionHandles = willShow;
        m_editable->setShowSelectionHandles(willShow);
    }
    // An Apple long press places a caret, so base() is the caret position, and the view follows it
    // as the finger moves.
    if (isApple(m_platform) && cause == SelectionChangedCause::longPress) m_editable->bringIntoView(selection.base());
}

// The order of the tests matters. The kind of input is judged first, then read-only, which rules
// out a caret but not a range. A long press is accepted before the text is looked at, so it shows
// a handle even in an empty field, where a tap does not.
bool MongolTextField::shouldShowSelectionHandles(SelectionChangedCause cause) const {
    if (!m_gestureBuilder->shouldShowSelectionToolbar() || cause == SelectionChangedCause::keyboard) return false;
    if (!m_controller) return false;
    if (m_readOnly && m_controller->selection().isCollapsed()) return false;
    if (cause == SelectionChangedCause::longPress) return true;
    return !m_controller->text().isEmpty();
}

void MongolTextField::handleSelectionHandleTapped() {
    // For a caret the handle switches the toolbar on and off; with a range selected a tap on a
    // handle does nothing here.
    if (m_controller && m_controller->selection().isCollapsed()) m_editable->toggleToolbar();
}

// ---- Events

void MongolTextField::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_isHovering = true;
    m_decorator->setHovering(true);
}

void MongolTextField::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_isHovering = false;
    m_decorator->setHovering(false);
}

void MongolTextField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the decorator, so it is stretched over the whole field by hand.
    m_decorator->setGeometry(rect());
}

void MongolTextField::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    // A mouse click keeps its own position. Without a valid selection the keyboard does too, and
    // for Shift+F10 that is where the mouse pointer is.
    if (event->reason() != QContextMenuEvent::Mouse && m_controller && m_controller->selection().isValid()) {
        // From the keyboard: beside the caret, at the end of its bar.
        const QRectF caret = m_editable->renderEditable().getLocalRectForCaret(m_controller->selection().extent());
        at = m_editable->mapToGlobal(caret.bottomRight().toPoint());
    }
    showContextMenu(at);
    // Accepted so that the event does not travel on to the parent widget.
    event->accept();
}

// The editable has the focus, so a key arrives here only after the widgets inside the field have
// left it unaccepted.
void MongolTextField::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the context menu, as the Menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The handler is called directly and finishes before returning, so an event on the stack
        // is enough. It reads only the global position, so the local one can stay empty.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menuEvent);
        return;
    }
    QWidget::keyPressEvent(event);
}

void MongolTextField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // build() copies colours from the palette and a text style derived from this widget into the
    // children, and those copies would be out of date after either change.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) build();
}

}  // namespace sarnel
