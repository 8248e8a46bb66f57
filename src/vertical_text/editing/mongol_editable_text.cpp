/*
 * Joins a text controller, a render object, an input method connection, a selection overlay and a
 * blinking caret into one editable widget for vertical text. Keys become intents or typed text,
 * and user changes reach the controller through userUpdateTextEditingValue, updateEditingValue or
 * handleSelectionChanged. The controller's changed signal then runs didChangeTextEditingValue,
 * which refreshes the input method, the render object and the overlay in that order. Layout is
 * lazy: the render object's callback only marks it as needed, and ensureLayout must run before
 * geometry is read. Focus decides whether the input connection, the overlay and the filter for
 * outside presses are active.
 */
#include "vertical_text/editing/mongol_editable_text.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "vertical_text/editing/caret_blink.h"
#include "vertical_text/editing/caret_reveal.h"
#include "vertical_text/editing/focus_node.h"
#include "vertical_text/editing/mongol_editable_accessible.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/mongol_text_editing_shortcuts.h"
#include "vertical_text/editing/text_editing_actions.h"
#include "vertical_text/editing/text_editing_controller.h"
#include "vertical_text/editing/text_editing_history.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_overlay.h"
#include "vertical_text/editing/viewport_offset.h"

namespace sarnel {

// Carries the warnings about exceptions caught from the m_onChanged and m_onSelectionChanged
// callbacks.
Q_LOGGING_CATEGORY(lcEditableText, "sarnel.vertical_text.editable")

namespace {

const char* causeName(SelectionChangedCause cause) {
    switch (cause) {
    case SelectionChangedCause::none: return "none";
    case SelectionChangedCause::tap: return "SelectionChangedCause.tap";
    case SelectionChangedCause::doubleTap: return "SelectionChangedCause.doubleTap";
    case SelectionChangedCause::longPress: return "SelectionChangedCause.longPress";
    case SelectionChangedCause::keyboard: return "SelectionChangedCause.keyboard";
    case SelectionChangedCause::toolbar: return "SelectionChangedCause.toolbar";
    case SelectionChangedCause::drag: return "SelectionChangedCause.drag";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new cause is left out.
    return "none";
}

// The text a key press types: printable characters, Return as a line break
// and Tab as a tab.
QString typedText(const QKeyEvent& event) {
    // Combinations with Control or Meta are commands, not typing. An empty result means "types
    // nothing", and both event and keyPressEvent rely on that.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
#ifndef Q_OS_MACOS
    // Alt with a letter opens a menu; on macOS Option types letters of its own.
    if (event.modifiers() & Qt::AltModifier) return {};
#endif
    // Return is translated by hand because Qt reports it as a carriage return, which the control
    // character filter below would remove. Tab is a control character too, so it also has to be
    // handled before the filter.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\n");
    if (event.key() == Qt::Key_Tab) return (event.modifiers() & Qt::ShiftModifier) ? QString() : QStringLiteral("\t");
    QString text = event.text();
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c == QChar(0x7F); });
    return text;
}

}  // namespace

MongolEditableText::MongolEditableText(TextEditingController* controller, FocusNode* focusNode, TextStyle style,
                                       QWidget* parent)
    : QWidget(parent),
      m_style(std::move(style)),
      m_renderEditable(std::make_unique<MongolRenderEditable>()),
      m_scrollOffset(new ViewportOffset(this)),
      m_caretBlink(new CaretBlink(this)),
      m_caretReveal(new CaretReveal(
          [this] {
              // The target is built anew on each call, so the reveal works with the current
              // selection and line width. Without an overlay there is no handle and the measures
              // stay empty.
              std::optional<CaretReveal::HandleMeasures> handle;
              if (m_selectionOverlay) {
                  // The caret's handle stands to its right; keep room for it.
                  const MongolTextSelectionControls& controls = MongolTextSelectionControls::instance();
                  const double lineWidth = m_renderEditable->preferredLineWidth();
                  handle = CaretReveal::HandleMeasures{
                      controls.getHandleSize(lineWidth).width(),
                      controls.getHandleAnchor(TextSelectionHandleType::collapsed, lineWidth).x()};
              }
              return CaretReveal::Target{m_renderEditable.get(), m_scrollOffset, m_renderEditable->selection(),
                                         handle};
          },
          this)),
      m_history(new detail::TextEditingHistory(
          nullptr, [this](const TextEditingValue& value) { userUpdateTextEditingValue(value, SelectionChangedCause::keyboard); },
          this)),
      m_inputConnection(*this) {
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    m_clipboardStatus = new ClipboardStatusNotifier(this);
    m_tapRegion.add(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    MongolEditableAccessible::install();

    MongolRenderEditable& editable = *m_renderEditable;
    editable.setForceLine(true);
    editable.setMaxLines(std::nullopt);
    editable.setTextAlign(MongolTextAlign::top);
    editable.setCursorHeight(MongolRenderEditable::kDefaultCursorHeight);
    editable.setOffset(m_scrollOffset);
    editable.setTextSelectionDelegate(this);
    editable.setEnableInteractiveSelection(true);
    // Only records that a layout is due and asks Qt for a new size and a repaint. The work itself
    // waits for ensureLayout, so several changes in a row cost one layout.
    editable.setNeedsLayoutCallback([this] {
        m_needsLayout = true;
        updateGeometry();
        update();
        emit preferredWidthChanged();
    });
    // A rectangle limits the repaint to that area, grown outwards to whole pixels; without one the
    // whole widget is repainted.
    editable.setNeedsPaintCallback([this](std::optional<QRectF> rect) {
        if (rect) {
            update(rect->toAlignedRect());
        } else {
            update();
        }
    });
    editable.setShowOnScreenCallback([this](QRectF rect, int) { showRectOnScreen(rect); });
    editable.setLayoutProgressCallback([this] { emit layoutProgressChanged(); });
    // Lets the render object turn global points into its own coordinates; extendSelectionByPage
    // adds the same origin before it asks for a position.
    editable.setGlobalOriginProvider([this] { return QPointF(mapToGlobal(QPoint(0, 0))); });
    editable.setSelectionGeometryChangedCallback([this] {
        if (m_selectionOverlay) m_selectionOverlay->handleRenderGeometryChanged();
    });
    connect(m_scrollOffset, &ViewportOffset::changed, this, [this] {
        if (m_selectionOverlay) m_selectionOverlay->updateForScroll();
    });

    // Must exist before setController connects the changed signal, because
    // didChangeTextEditingValue uses m_actions without a null check.
    m_actions = std::make_unique<TextEditingActions>(*this);

    connect(m_caretBlink, &CaretBlink::opacityChanged, this, &MongolEditableText::onCursorColorTick);

    setController(controller);
    setFocusNode(focusNode);
    // Gives the render object its first caret colour and visibility, which until now were only
    // members of this widget.
    onCursorColorTick();
}

MongolEditableText::~MongolEditableText() {
    // Goes first, because it was built with references to the render object, the tap region and
    // this widget, which are still whole at this point.
    m_selectionOverlay.reset();
    // The filter sits on the application, which outlives this widget, and is installed only while
    // m_watchingOutsideTaps is true.
    if (m_watchingOutsideTaps) qApp->removeEventFilter(this);
    disconnect(m_controllerConnection);
    disconnect(m_controllerEditConnection);
    for (const auto& connection : m_focusNodeConnections) disconnect(connection);
    // The node is not owned here and may live on, so it must not go on reporting focus for a view
    // that is gone.
    if (m_focusNode) m_focusNode->setHasFocus(false);
    // The render object calls back into this widget; drop it first.
    m_renderEditable->setTextSelectionDelegate(nullptr);
    m_renderEditable->setNeedsLayoutCallback(nullptr);
    m_renderEditable->setNeedsPaintCallback(nullptr);
    m_renderEditable->setShowOnScreenCallback(nullptr);
    m_renderEditable->setLayoutProgressCallback(nullptr);
    m_renderEditable->setSelectionGeometryChangedCallback(nullptr);
    m_renderEditable->setOffset(nullptr);
}

bool MongolEditableText::isLayingOut() const { return m_renderEditable->isLayingOut(); }

double MongolEditableText::layoutProgress() const { return m_renderEditable->layoutProgress(); }

// ---- Options

void MongolEditableText::setController(TextEditingController* controller) {
    // Setting the same controller again is a no-op only once its signal is connected; the
    // connection test lets the first call through even when the controller is null.
    if (m_controller == controller && m_controllerConnection) return;
    const TextSelection oldSelection = m_controller ? m_controller->selection() : TextSelection::invalid();
    disconnect(m_controllerConnection);
    disconnect(m_controllerEditConnection);
    m_controller = controller;
    m_history->setController(controller);
    // The recorded edits belong to the old controller's text and say nothing about the new one.
    // Dropping them makes updateRenderObject set the full text.
    m_editsSinceRender.lose();
    if (m_controller) {
        // Each edit is folded into the record of what the rendered text and the current one still
        // share at their ends. updateRenderObject reads that record and restarts it.
        m_controllerEditConnection = connect(m_controller, &TextEditingController::edited, this, [this](const TextEdit& edit) {
            m_editsSinceRender.follow(edit.sharedEnds(m_controller->text().size()));
        });
        m_controllerConnection = connect(m_controller, &TextEditingController::changed, this,
                                         &MongolEditableText::didChangeTextEditingValue);
    }
    m_inputConnection.updateRemoteEditingValueIfNeeded();
    updateRenderObject();
    // The render object has already been refreshed, so the overlay measures the new text. The old
    // selection was saved at the top because m_controller now points to the new controller.
    if (m_selectionOverlay && m_controller && m_controller->selection() != oldSelection) {
        m_selectionOverlay->update(m_controller->value());
    }
}

void MongolEditableText::setFocusNode(FocusNode* focusNode) {
    for (const auto& connection : m_focusNodeConnections) disconnect(connection);
    m_focusNodeConnections.clear();
    m_focusNode = focusNode;
    if (!m_focusNode) return;
    // Taking the request consumes it, so one request moves the focus once, even if it is seen both
    // by this signal and by the check at the end of setFocusNode.
    m_focusNodeConnections.push_back(connect(m_focusNode, &FocusNode::focusRequested, this, [this] {
        if (m_focusNode->takePendingRequest()) setFocus(Qt::OtherFocusReason);
    }));
    m_focusNodeConnections.push_back(
        connect(m_focusNode, &FocusNode::unfocusRequested, this, [this] { clearFocus(); }));
    m_focusNode->setHasFocus(hasFocus());
    // Serves a request made before this view was attached to the node, when no connection existed
    // to hear the signal.
    if (m_focusNode->takePendingRequest()) setFocus(Qt::OtherFocusReason);
}

void MongolEditableText::setStyle(const TextStyle& style) {
    if (m_style == style) return;
    m_style = style;
    updateRenderObject();
    // inputMethodQuery answers ImFont from m_style, so an open input method has to be told to ask
    // again.
    if (m_inputConnection.isOpen()) QGuiApplication::inputMethod()->update(Qt::ImFont);
}

void MongolEditableText::setReadOnly(bool readOnly) {
    if (m_readOnly == readOnly) return;
    m_readOnly = readOnly;
    // Without this attribute Qt sends the widget no input method events. The connection is then
    // closed, or reopened if the view already has focus, since no focus event will come to do it.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    if (readOnly) {
        closeInputConnectionIfNeeded();
    } else if (hasFocus()) {
        openInputConnection();
    }
    if (!readOnly) m_clipboardStatus->update();
    updateRenderObject();
    onCursorColorTick();
}

void MongolEditableText::setShowSelectionHandles(bool show) {
    m_showSelectionHandles = show;
    if (m_selectionOverlay) m_selectionOverlay->setHandlesVisible(show);
}

void MongolEditableText::setShowCursor(std::optional<bool> show) {
    m_showCursor = show;
    onCursorColorTick();
}

void MongolEditableText::setCursorColor(QColor color) {
    m_cursorColor = color;
    onCursorColorTick();
}

void MongolEditableText::setCursorRadius(std::optional<double> radius) { m_renderEditable->setCursorRadius(radius); }

void MongolEditableText::setCursorOffset(std::optional<QPointF> offset) {
    // No offset is the same as a zero offset for the render object.
    m_renderEditable->setCursorOffset(offset.value_or(QPointF()));
}

void MongolEditableText::setCursorOpacityAnimates(bool animates) { m_caretBlink->setCursorOpacityAnimates(animates); }

void MongolEditableText::setSelectionColor(std::optional<QColor> color) {
    m_selectionColor = color;
    m_renderEditable->setSelectionColor(color);
}

// ---- State

bool MongolEditableText::isCursorBlinkActive() const { return m_caretBlink->isActive(); }

double MongolEditableText::cursorOpacity() const { return m_caretBlink->opacity(); }

double MongolEditableText::preferredWidthForHeight(double height) {
    // Rounded up, so that a fractional width never cuts off the last line: 61.2 becomes 62.
    return std::ceil(m_renderEditable->computeMaxIntrinsicWidth(height));
}

QSize MongolEditableText::sizeHint() const {
    auto* self = const_cast<MongolEditableText*>(this);
    // The width of vertical text follows from its height, so the hint measures at the current
    // height but at least 100: a widget 40 high is measured at 100. The cast is needed because the
    // measuring method is not const.
    const int h = std::max(height(), 100);
    return {int(self->preferredWidthForHeight(h)), h};
}

TextSpan MongolEditableText::buildTextSpan() const {
    if (!m_controller) return TextSpan(QString(), m_style);
    return m_controller->buildTextSpan(m_style, !m_readOnly);
}

const TextEditingValue& MongolEditableText::currentTextEditingValue() const {
    // Gives callers a reference that stays valid when there is no controller; the object is shared
    // by all views and is const.
    static const TextEditingValue empty;
    return m_controller ? m_controller->value() : empty;
}

TextEditingValue MongolEditableText::textEditingValue() const { return currentTextEditingValue(); }

// ---- Operations

bool MongolEditableText::invokeIntent(const Intent& intent) { return m_actions->invoke(intent); }

void MongolEditableText::requestKeyboard() {
    // Without focus it is enough to ask for it: focusInEvent leads to handleFocusChanged, which
    // opens the connection. With focus no such event would come, so the connection is opened
    // directly.
    if (hasFocus()) {
        openInputConnection();
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool MongolEditableText::showToolbar() {
    // False means that nothing changed, either because there is no overlay to show a toolbar or
    // because the toolbar is already up.
    if (!m_selectionOverlay || m_selectionOverlay->toolbarIsVisible()) return false;
    m_selectionOverlay->showToolbar();
    return true;
}

void MongolEditableText::toggleToolbar() {
    // The overlay is otherwise created by a selection change, so a toggle before any such change
    // has to make its own.
    if (!m_selectionOverlay) createSelectionOverlay();
    if (m_selectionOverlay->toolbarIsVisible()) {
        hideToolbar();
    } else {
        showToolbar();
    }
}

void MongolEditableText::hideToolbar(bool hideHandles) {
    if (!m_selectionOverlay) return;
    // Hiding the handles takes down the whole overlay display; otherwise only the toolbar goes and
    // the handles stay.
    if (hideHandles) {
        m_selectionOverlay->hide();
    } else if (m_selectionOverlay->toolbarIsVisible()) {
        m_selectionOverlay->hideToolbar();
    }
}

bool MongolEditableText::hideToolbarIfVisible() {
    if (!m_selectionOverlay || !m_selectionOverlay->toolbarIsVisible()) return false;
    hideToolbar(false);
    return true;
}

void MongolEditableText::createSelectionOverlay() {
    // The overlay takes its positions from the render object, which needs an up-to-date layout for
    // that.
    ensureLayout();
    m_selectionOverlay = std::make_unique<MongolTextSelectionOverlay>(
        *this, *m_renderEditable, *this, *m_clipboardStatus, m_tapRegion, currentTextEditingValue(), [this] {
            if (m_onSelectionHandleTapped) m_onSelectionHandleTapped();
        });
    m_selectionOverlay->setHandlesVisible(m_showSelectionHandles);
}

void MongolEditableText::disposeSelectionOverlay() {
    if (!m_selectionOverlay) return;
    m_selectionOverlay->hide();
    // It may be in the middle of one of its own callbacks.
    m_selectionOverlay.release()->deleteLater();
}

void MongolEditableText::clearHistory() { m_history->restart(); }

void MongolEditableText::undo() { m_history->undo(); }

void MongolEditableText::redo() { m_history->redo(); }

// ---- User changes

void MongolEditableText::userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause cause) {
    // Entry point for changes from the keyboard, the clipboard, the history and assistive
    // technology. It enforces read-only, ends a composition if the text changes, schedules the
    // reveal and then passes the value to formatAndSetValue.
    if (!m_controller) return;
    TextEditingValue next = value;
    const TextEditingValue& current = m_controller->value();
    // A read-only view keeps its text; only the selection may change.
    if (m_readOnly && next.text != current.text) {
        // The new selection was made for the rejected text, so it is checked against the kept one:
        // a caret at 8 is refused if the kept text has 5 characters.
        next = TextEditingValue(current.text, value.selection, current.composing);
        if (!m_controller->isSelectionWithinTextBounds(next.selection)) return;
    }
    // An edit of the text (a paste, a delete, an undo) ends a composition:
    // what was composed stays as it stands, and the input method starts
    // afresh, so that its next text does not take the place of the edit's.
    const bool endsComposition = !current.composing.isCollapsed() && next.text != current.text;
    if (endsComposition) next.composing = TextRange::empty();
    // In a read-only view the text cannot differ, so only a moved selection is worth scrolling to.
    const bool revealNeeded = m_readOnly ? next.selection != current.selection : next != current;
    if (revealNeeded) scheduleShowCaretOnScreen(true);
    if (next == current) {
        // An unchanged value still counts as the user turning to this view: it takes the focus and
        // gets an overlay, but no callbacks run.
        if (!hasFocus()) {
            setFocus(Qt::OtherFocusReason);
            if (!m_selectionOverlay) createSelectionOverlay();
        }
        return;
    }
    formatAndSetValue(std::move(next), cause, true);
    // The reset comes after the new value is in the controller, whose composing range is empty by
    // then, so the input method starts from the edited text.
    if (endsComposition) QGuiApplication::inputMethod()->reset();
}

void MongolEditableText::formatAndSetValue(TextEditingValue value, SelectionChangedCause cause,
                                           bool userInteraction) {
    const TextEditingValue current = m_controller->value();
    // The same text with its composing range ended counts as a text change. If "ab" was being
    // composed from 0 to 2 and now arrives without a composition, the formatters and m_onChanged
    // run although no character differs.
    const bool committed = current.text == value.text && current.composing.isValid() &&
                           !current.composing.isCollapsed() && value.composing.isCollapsed();
    const bool textChanged = current.text != value.text || committed;
    const bool selectionChanged = current.selection != value.selection;
    if (textChanged) {
        // Formatters run in order, each receiving the result of the one before, while the old
        // value they compare with stays the controller's, which is not yet changed.
        for (const InputFormatter& format : m_inputFormatters) value = format(m_controller->value(), value);
    }
    // A value that does not fit its text would break every later edit.
    if (!value.selection.isValid() || value.selection.end() > value.text.size()) {
        // A formatter may have shortened the text: if "abcdef" with the caret at 6 becomes "abc",
        // the caret moves to 3. An invalid selection is left invalid.
        if (value.selection.isValid()) value.selection = TextSelection::collapsed(int(value.text.size()));
    }
    if (!value.isComposingRangeValid()) value.composing = TextRange::empty();

    // The batch spans the new value, the selection handling and m_onChanged, as each of them can
    // change the controller and so lead to updateRemoteEditingValueIfNeeded.
    m_inputConnection.beginBatchEdit();
    m_controller->setValue(value);
    // For a long press or a key by the user, the selection handling runs even if the selection is
    // the same, which brings the overlay and its handles back.
    if (selectionChanged ||
        (userInteraction && (cause == SelectionChangedCause::longPress || cause == SelectionChangedCause::keyboard))) {
        handleSelectionChanged(m_controller->selection(), cause);
    }
    if (textChanged && m_onChanged) {
        // The callback may throw; catching a standard exception here makes sure that endBatchEdit
        // below is still reached.
        try {
            m_onChanged(m_controller->text());
        } catch (const std::exception& error) {
            qCWarning(lcEditableText) << "while calling onChanged:" << error.what();
        }
    }
    m_inputConnection.endBatchEdit();
}

void MongolEditableText::handleSelectionChanged(const TextSelection& selection, SelectionChangedCause cause) {
    // A selection outside the text is dropped before anything is touched, so neither the primary
    // selection nor the callback sees it.
    if (!m_controller || !m_controller->isSelectionWithinTextBounds(selection)) return;
    m_controller->setSelection(selection);
    m_primarySelection.offer(m_controller->text(), m_controller->selection().range());
    // A change by keyboard does not pull the focus to a view that lacks it; a change with another
    // cause does, and opens the input connection.
    if (cause != SelectionChangedCause::keyboard || hasFocus()) requestKeyboard();
    // Tested only now, because setSelection above can run didChangeTextEditingValue, which
    // disposes of the overlay while the view has no focus.
    if (!m_selectionOverlay) {
        createSelectionOverlay();
    } else {
        m_selectionOverlay->update(m_controller->value());
    }
    m_selectionOverlay->setHandlesVisible(m_showSelectionHandles);
    m_selectionOverlay->showHandles();
    if (m_onSelectionChanged) {
        try {
            m_onSelectionChanged(selection, cause);
        } catch (const std::exception& error) {
            qCWarning(lcEditableText).noquote()
                << QStringLiteral("Error while calling onSelectionChanged for ") + QLatin1String(causeName(cause))
                << "\n" << error.what();
        }
    }
    // Restarting shows the caret afresh after a move, but only if it was blinking; a stopped caret
    // is not started here.
    if (m_caretBlink->hasTimer()) restartCursorBlink();
}

void MongolEditableText::didChangeTextEditingValue() {
    m_inputConnection.updateRemoteEditingValueIfNeeded();
    startOrStopCursorTimerIfNeeded();
    // The render object first, so that the overlay measures the new value.
    updateRenderObject();
    if (m_selectionOverlay) {
        if (hasFocus()) {
            m_selectionOverlay->update(currentTextEditingValue());
        } else {
            // An overlay belongs to a focused view, so a change made by the program while the
            // focus is elsewhere removes it.
            disposeSelectionOverlay();
        }
    }
    m_actions->stopCurrentHorizontalRunIfSelectionChanges();
    m_inputConnection.updateGeometry();
}

void MongolEditableText::updateRenderObject() {
    MongolRenderEditable& editable = *m_renderEditable;
    m_layoutValue = currentTextEditingValue();
    const std::optional<SharedEnds> shared = m_editsSinceRender.ends(m_layoutValue.text.size());
    // When the edits since the last render are known, the render object is told which ends of the
    // text are shared with the previous one. An unchanged text, for instance after a new style, or
    // an unknown history takes the plain path instead.
    if (shared && !m_editsSinceRender.isUnchanged()) {
        editable.setEditedText(buildTextSpan(), *shared);
    } else {
        editable.setText(buildTextSpan());
    }
    // From here on edits are counted against the text just handed over. Without the restart the
    // next update would describe its shared ends relative to an older text.
    m_editsSinceRender.restart();
    editable.setSelection(m_layoutValue.selection);
    editable.setReadOnly(m_readOnly);
    editable.setHasFocus(hasFocus());
    editable.setSelectionColor(m_selectionColor);
    editable.setDevicePixelRatio(devicePixelRatioF());
}

void MongolEditableText::ensureLayout() {
    if (!m_needsLayout && m_renderEditable->hasSize()) return;
    // Cleared before the layout, not after, so that a request raised while it runs is kept for the
    // next call.
    m_needsLayout = false;
    m_renderEditable->layout(BoxConstraints::tight(QSizeF(size())));
}

// ---- Input method

void MongolEditableText::updateEditingValue(const TextEditingValue& incoming) {
    // Takes a value from the input method. Moves of the selection alone go straight to
    // handleSelectionChanged, past the formatters and m_onChanged; changes to the text or the
    // composition go through formatAndSetValue.
    if (m_readOnly || !m_controller) return;
    TextEditingValue value = incoming;
    const TextEditingValue& current = m_controller->value();
    // Only the affinity differs: keep ours, the input method does not know it.
    if (value.text == current.text && value.selection.isCollapsed() == current.selection.isCollapsed() &&
        value.selection.start() == current.selection.start() && value.selection.end() == current.selection.end() &&
        value.selection.affinity != current.selection.affinity) {
        value.selection.affinity = current.selection.affinity;
    }
    // Recorded before the early return, so the connection knows what the input method holds even
    // when the controller needs no change.
    m_inputConnection.setLastRemoteValue(value);
    if (value == current) return;
    if (value.text == current.text && value.composing == current.composing) {
        handleSelectionChanged(value.selection, SelectionChangedCause::keyboard);
    } else {
        hideToolbar(false);
        formatAndSetValue(value, SelectionChangedCause::keyboard);
    }
    scheduleShowCaretOnScreen(true);
    if (m_inputConnection.isOpen()) restartCursorBlink();
}

void MongolEditableText::performAction(TextInputAction action) {
    switch (action) {
    // Return already types a line break in this multi-line view, so there is nothing to finish.
    case TextInputAction::newline: return;
    case TextInputAction::done:
    case TextInputAction::go:
    case TextInputAction::search:
    case TextInputAction::send:
    case TextInputAction::next:
    case TextInputAction::previous: finalizeEditing(action); return;
    }
}

void MongolEditableText::finalizeEditing(TextInputAction action) {
    // Ends the composition while the view still has focus; what was composed stays in the text.
    // The actions that follow either drop the focus or move it.
    if (m_controller) m_controller->clearComposing();
    switch (action) {
    case TextInputAction::done:
    case TextInputAction::go:
    case TextInputAction::search:
    case TextInputAction::send: clearFocus(); break;
    case TextInputAction::next: moveFocus(true); break;
    case TextInputAction::previous: moveFocus(false); break;
    case TextInputAction::newline: break;
    }
}

void MongolEditableText::connectionClosed() {
    // Closing before finalizeEditing matters: that call clears the focus, and the focus handler
    // then finds the connection closed and leaves it alone.
    if (!m_inputConnection.isOpen()) return;
    m_inputConnection.close();
    finalizeEditing(TextInputAction::done);
}

void MongolEditableText::openInputConnection() {
    if (m_readOnly) return;
    m_inputConnection.open();
}

void MongolEditableText::closeInputConnectionIfNeeded() {
    if (m_inputConnection.isOpen()) m_inputConnection.close();
}

QRectF MongolEditableText::caretRectForInputMethod(TextPosition position) {
    // Input methods put their candidate window below the left end of this
    // rectangle. The caret is a bar across the vertical line, so the
    // rectangle given is a sliver at the bar's right end: the window then
    // stands beside the column, at the caret's height, not over the text.
    const QRectF bar = m_renderEditable->getLocalRectForCaret(position);
    return QRectF(bar.right(), bar.top(), 1, bar.height());
}

QVariant MongolEditableText::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Fixed properties of the view are answered here, those that depend on the text by the
    // connection, and whatever it leaves invalid by QWidget.
    switch (query) {
    case Qt::ImEnabled: return !m_readOnly;
    case Qt::ImReadOnly: return m_readOnly;
    case Qt::ImHints: return int(m_inputMethodHints | Qt::ImhMultiLine);
    case Qt::ImFont: return m_style.toFont();
    case Qt::ImEnterKeyType: return Qt::EnterKeyReturn;
    case Qt::ImInputItemClipRectangle: return QRectF(rect());
    default: break;
    }
    const QVariant answer = m_inputConnection.query(query);
    return answer.isValid() ? answer : QWidget::inputMethodQuery(query);
}

void MongolEditableText::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    if (m_readOnly || !m_controller) return;
    m_inputConnection.handleInputMethodEvent(*event);
}

// ---- Focus

void MongolEditableText::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    handleFocusChanged(true);
}

void MongolEditableText::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    handleFocusChanged(false);
}

// Brings the node, the input connection, the caret timer, the overlay and the render object in
// line with the new focus state. On loss the connection is closed before the composition is
// cleared.
void MongolEditableText::handleFocusChanged(bool focused) {
    if (m_focusNode) m_focusNode->setHasFocus(focused);
    if (focused) {
        openInputConnection();
    } else {
        closeInputConnectionIfNeeded();
        if (m_controller) m_controller->clearComposing();
    }
    startOrStopCursorTimerIfNeeded();
    if (focused) {
        if (m_selectionOverlay) m_selectionOverlay->update(currentTextEditingValue());
    } else {
        disposeSelectionOverlay();
    }
    m_renderEditable->setHasFocus(focused);
    // A press anywhere outside the view takes the focus away.
    if (focused != m_watchingOutsideTaps) {
        m_watchingOutsideTaps = focused;
        if (focused) {
            qApp->installEventFilter(this);
        } else {
            qApp->removeEventFilter(this);
        }
    }
    if (focused) {
        if (!m_readOnly) scheduleShowCaretOnScreen(true);
        // A text that never had a selection gets a caret at its end, at 5 for five characters, so
        // that typing has a place to go.
        if (m_controller && !m_controller->selection().isValid()) {
            handleSelectionChanged(TextSelection::collapsed(int(m_controller->text().size())),
                                   SelectionChangedCause::none);
        }
    }
    update();
}

bool MongolEditableText::moveFocus(bool forward) { return focusNextPrevChild(forward); }

bool MongolEditableText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && hasFocus()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The tap region holds this widget and is also passed to the overlay. A press inside keeps
        // the focus, and one outside drops it but still reaches its target, because the filter
        // does not consume it.
        if (!m_tapRegion.contains(press->globalPosition())) {
            clearFocus();
            if (m_focusNode) m_focusNode->setHasFocus(false);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MongolEditableText::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_autofocus && !m_didAutofocus) {
        m_didAutofocus = true;
        // Put off until control returns to the event loop, when the first layout can have taken
        // place; the size and visibility are checked again then. m_didAutofocus keeps a later show
        // from taking the focus once more.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && m_renderEditable->hasSize()) setFocus(Qt::OtherFocusReason);
        });
    }
}

// ---- Caret blinking and reveal

void MongolEditableText::onCursorColorTick() {
    QColor color = m_cursorColor;
    // The blink scales the colour's own transparency instead of replacing it: alpha 0.5 at opacity
    // 0.5 is drawn with 0.25. At opacity 0 the caret is switched off altogether.
    color.setAlphaF(float(m_cursorColor.alphaF() * m_caretBlink->opacity()));
    m_renderEditable->setCursorColor(color);
    m_renderEditable->setShowCursor(showCursor() && m_caretBlink->opacity() > 0);
}

void MongolEditableText::startOrStopCursorTimerIfNeeded() {
    const TextSelection& selection = currentTextEditingValue().selection;
    // Only a collapsed selection has a caret to blink; a selected range or an invalid selection
    // stops the timer even with focus.
    m_caretBlink->startOrStopIfNeeded(hasFocus(), selection.isValid() && selection.isCollapsed());
}

void MongolEditableText::restartCursorBlink() {
    m_caretBlink->stop();
    m_caretBlink->start();
}

void MongolEditableText::scheduleShowCaretOnScreen(bool withAnimation) {
    m_caretReveal->scheduleShowCaretOnScreen(withAnimation);
}

void MongolEditableText::bringIntoView(TextPosition position) {
    // Scrolling to a position needs the geometry of the current text, which may have changed since
    // the last paint.
    ensureLayout();
    m_caretReveal->bringIntoView(position);
}

void MongolEditableText::showRectOnScreen(const QRectF& rect) {
    // Let the enclosing scroll area bring the rectangle into its viewport.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        if (!area || !area->widget()) continue;
        const QRect inContent(mapTo(area->widget(), rect.toAlignedRect().topLeft()), rect.toAlignedRect().size());
        // Aiming at the centre with half the size as margin shows the whole rectangle. The
        // horizontal margin is capped by the free space: a rectangle 100 wide in a viewport of 400
        // gives min(150, 51) = 51, and one wider than the viewport gives 0, which centres on its
        // middle.
        const int marginX = std::max(0, (area->viewport()->width() - inContent.width()) / 2);
        const QPoint center = inContent.center();
        area->ensureVisible(center.x(), center.y(), std::min(marginX, inContent.width() / 2 + 1),
                            inContent.height() / 2 + 1);
        // Stops at the nearest scroll area that has a content widget; areas further out are not
        // moved.
        return;
    }
}

bool MongolEditableText::scrollByPage(bool forward) {
    ViewportOffset& offset = *m_scrollOffset;
    // False says that there is nothing to scroll. At either end of a scrollable text the result is
    // still true, though the position stays.
    if (offset.maxScrollExtent() <= 0) return false;
    // A page is 80 per cent of the viewport, so some lines stay visible for orientation. With a
    // viewport of 500 the step is 400; from 100 with a maximum of 300 it stops at 300.
    const double increment = offset.viewportDimension() * 0.8 * (forward ? 1 : -1);
    const double destination = std::clamp(offset.pixels() + increment, 0.0, offset.maxScrollExtent());
    if (destination != offset.pixels()) offset.jumpTo(destination);
    return true;
}

void MongolEditableText::scrollToDocumentBoundary(bool forward) {
    bringIntoView({forward ? int(currentTextEditingValue().text.size()) : 0, TextAffinity::downstream});
}

bool MongolEditableText::extendSelectionByPage(bool forward, bool collapseSelection) {
    const TextEditingValue value = currentTextEditingValue();
    if (!value.selection.isValid()) return true;
    ensureLayout();
    // One visible width of vertical lines to the right (forward) or left, at
    // the caret's height along the line.
    const QRect visible = visibleRegion().boundingRect();
    // The visible part counts rather than the widget's width, because inside a scroll area the
    // widget can be far wider than what is seen.
    const double page = visible.isEmpty() ? width() : visible.width();
    const QRectF caret = m_renderEditable->getLocalRectForCaret(value.selection.extent());
    const double x = caret.center().x() + (forward ? page : -page);
    TextPosition target;
    if (x < 0) {
        target = {0, TextAffinity::downstream};
    } else if (x > m_renderEditable->size().width() + m_scrollOffset->maxScrollExtent()) {
        target = {int(value.text.size()), TextAffinity::upstream};
    } else {
        target = m_renderEditable->getPositionForPoint(QPointF(mapToGlobal(QPoint(0, 0))) + QPointF(x, caret.center().y()));
    }
    // Extending keeps the base and moves only the extent; collapsing puts the caret at the target.
    // The intent carries the value it was computed from.
    const TextSelection next = collapseSelection ? TextSelection::fromPosition(target) : value.selection.extendTo(target);
    return invokeIntent(UpdateSelectionIntent(value, next, SelectionChangedCause::keyboard));
}

// ---- Clipboard

void MongolEditableText::copySelection(SelectionChangedCause cause) {
    const TextEditingValue& value = currentTextEditingValue();
    // A bare caret has nothing to copy, and returning here leaves the clipboard's present content
    // in place.
    if (!value.selection.isValid() || value.selection.isCollapsed()) return;
    QGuiApplication::clipboard()->setText(value.selection.range().textInside(value.text));
    // Keys need no tidying up, but after a toolbar command the extent is scrolled into view and
    // the toolbar closed.
    if (cause == SelectionChangedCause::toolbar) {
        bringIntoView(value.selection.extent());
        hideToolbar(false);
    }
    m_clipboardStatus->update();
}

void MongolEditableText::cutSelection(SelectionChangedCause cause) {
    if (m_readOnly) return;
    // A copy, not a reference: the intent below changes the controller, and the selection must
    // still describe the text that was cut.
    const TextEditingValue value = currentTextEditingValue();
    if (!value.selection.isValid() || value.selection.isCollapsed()) return;
    QGuiApplication::clipboard()->setText(value.selection.range().textInside(value.text));
    invokeIntent(ReplaceTextIntent(value, QString(), value.selection.range(), cause));
    if (cause == SelectionChangedCause::toolbar) {
        bringIntoView(currentTextEditingValue().selection.extent());
        hideToolbar();
    }
    m_clipboardStatus->update();
}

void MongolEditableText::pasteText(SelectionChangedCause cause) {
    if (m_readOnly) return;
    const TextSelection selection = currentTextEditingValue().selection;
    if (!selection.isValid()) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // An empty text on the clipboard pastes nothing: the selection stays.
    if (!data || !data->hasText() || data->text().isEmpty()) return;
    const QString text = data->text();
    TextEditingValue value = currentTextEditingValue();
    // The caret goes to the far end of the selection before the replacement, whichever way it was
    // drawn: base 5 and extent 2 give a caret at 5 and a replaced range of 2 to 5.
    value.selection = TextSelection::collapsed(std::max(selection.baseOffset, selection.extentOffset));
    const TextRange range{std::min(selection.range().start, int(value.text.size())),
                          std::min(selection.range().end, int(value.text.size()))};
    userUpdateTextEditingValue(value.replaced(range, text), cause);
    if (cause == SelectionChangedCause::toolbar) {
        bringIntoView(currentTextEditingValue().selection.extent());
        hideToolbar();
    }
}

void MongolEditableText::pastePrimarySelection(TextPosition position) {
    if (m_readOnly || !m_controller) return;
    const QString text = PrimarySelection::text();
    if (text.isEmpty()) return;
    TextEditingValue value = currentTextEditingValue();
    // Inserts at the given position and leaves selected text alone, unlike pasteText, which
    // replaces it. The clamp guards against a position past the end of the text.
    const int at = std::clamp(position.offset, 0, int(value.text.size()));
    value.selection = TextSelection::collapsed(at);
    userUpdateTextEditingValue(value.replaced({at, at}, text), SelectionChangedCause::tap);
}

void MongolEditableText::selectAll(SelectionChangedCause cause) {
    TextEditingValue value = currentTextEditingValue();
    value.selection = TextSelection{0, int(value.text.size()), TextAffinity::downstream, false};
    // Allowed in a read-only view as well, because the text stays the same and only the selection
    // changes.
    userUpdateTextEditingValue(value, cause);
    if (cause == SelectionChangedCause::toolbar) hideToolbar();
}

// ---- Keys

std::unique_ptr<Intent> MongolEditableText::intentFor(const QKeyEvent& event) const {
    // Tab types a tab, unless the view takes no text or is meant to pass Tab on.
    if ((m_readOnly || m_tabChangesFocus) && event.key() == Qt::Key_Tab && typedText(event) == QStringLiteral("\t")) {
        // typedText yields a tab only without Shift, Control or the like, so combinations such as
        // Shift+Tab pass on to the binding tables below.
        return std::make_unique<DirectionalFocusIntent>(true);
    }
    // The vertical bindings are asked first, so they win over the standard ones for the same key,
    // which serve as the fallback.
    if (m_verticalKeyBindings) {
        if (auto intent = MongolTextEditingShortcuts::intentFor(event)) return intent;
    }
    return standardTextEditingIntentFor(event);
}

bool MongolEditableText::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab are this view's keys, not the focus chain's (see intentFor).
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // QWidget::event would use these keys to move the focus before keyPressEvent saw them.
            // The result passes on whether the key was accepted, so a refused one can go to the
            // parent.
            keyPressEvent(key);
            return key->isAccepted();
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep the keys this view answers from the enclosing shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        const std::unique_ptr<Intent> intent = intentFor(*key);
        // Dismiss is this view's only while it has a toolbar to hide.
        const bool dismiss = dynamic_cast<DismissIntent*>(intent.get()) != nullptr;
        const bool toolbarShown = m_selectionOverlay && m_selectionOverlay->toolbarIsVisible();
        // Accepting the override makes Qt deliver the key as a normal press instead of triggering
        // a shortcut. It is claimed for an enabled intent or for text that can be typed, so in a
        // read-only view letters stay available to shortcuts.
        if ((intent && m_actions->isEnabled(*intent) && (!dismiss || toolbarShown)) ||
            (!intent && !m_readOnly && !typedText(*key).isEmpty())) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void MongolEditableText::keyPressEvent(QKeyEvent* event) {
    if (const std::unique_ptr<Intent> intent = intentFor(*event)) {
        // A key with an intent never falls through to typing: if the action refuses, the event is
        // ignored and offered to the parent.
        if (invokeIntent(*intent)) {
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    const QString text = typedText(*event);
    if (!text.isEmpty() && !m_readOnly && m_controller) {
        // Typed text goes through the input connection rather than straight to the controller, the
        // same object that handles input method events.
        m_inputConnection.insertTypedText(text);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Geometry, painting, pointer

void MongolEditableText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout depends on the widget's size, and ensureLayout would skip the work if only the
    // size had changed.
    m_needsLayout = true;
    ensureLayout();
}

void MongolEditableText::paintEvent(QPaintEvent* event) {
    // Changes to the text only mark the layout as needed, so it is caught up here before drawing;
    // the event's rectangle then limits what is painted.
    ensureLayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderEditable->paint(painter, QPointF(), QRectF(event->rect()));
}

}  // namespace sarnel
