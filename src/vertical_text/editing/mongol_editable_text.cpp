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
#include "vertical_text/editing/viewport_offset.h"

Q_LOGGING_CATEGORY(lcEditableText, "sarnel.vertical_text.editable")

namespace {

// How far around the caret the input method sees the text.
constexpr int kSurroundingTextReach = 1000;

const char* causeName(SelectionChangedCause cause) {
    switch (cause) {
    case SelectionChangedCause::none: return "none";
    case SelectionChangedCause::tap: return "SelectionChangedCause.tap";
    case SelectionChangedCause::doubleTap: return "SelectionChangedCause.doubleTap";
    case SelectionChangedCause::longPress: return "SelectionChangedCause.longPress";
    case SelectionChangedCause::forcePress: return "SelectionChangedCause.forcePress";
    case SelectionChangedCause::keyboard: return "SelectionChangedCause.keyboard";
    case SelectionChangedCause::toolbar: return "SelectionChangedCause.toolbar";
    case SelectionChangedCause::drag: return "SelectionChangedCause.drag";
    case SelectionChangedCause::stylusHandwriting: return "SelectionChangedCause.stylusHandwriting";
    }
    return "none";
}

bool isHardLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x000A || u == 0x000B || u == 0x000C || u == 0x000D || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// The text a key press types: printable characters, and Return as a line break.
QString typedText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\n");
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
              return CaretReveal::Target{m_renderEditable.get(), m_scrollOffset, m_renderEditable->selection(),
                                         std::nullopt};
          },
          this)),
      m_history(new detail::TextEditingHistory(
          nullptr, [this](const TextEditingValue& value) { userUpdateTextEditingValue(value, SelectionChangedCause::keyboard); },
          this)) {
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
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
    editable.setNeedsLayoutCallback([this] {
        m_needsLayout = true;
        updateGeometry();
        update();
        emit preferredWidthChanged();
    });
    editable.setNeedsPaintCallback([this](std::optional<QRectF> rect) {
        if (rect) {
            update(rect->toAlignedRect());
        } else {
            update();
        }
    });
    editable.setShowOnScreenCallback([this](QRectF rect, int) { showRectOnScreen(rect); });
    editable.setGlobalOriginProvider([this] { return QPointF(mapToGlobal(QPoint(0, 0))); });

    m_actions = std::make_unique<TextEditingActions>(*this);

    connect(m_caretBlink, &CaretBlink::opacityChanged, this, &MongolEditableText::onCursorColorTick);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MongolEditableText::refreshClipboardStatus);
    refreshClipboardStatus();

    setController(controller);
    setFocusNode(focusNode);
    onCursorColorTick();
}

MongolEditableText::~MongolEditableText() {
    if (m_watchingOutsideTaps) qApp->removeEventFilter(this);
    disconnect(m_controllerConnection);
    for (const auto& connection : m_focusNodeConnections) disconnect(connection);
    if (m_focusNode) m_focusNode->setHasFocus(false);
    // The render object calls back into this widget; drop it first.
    m_renderEditable->setTextSelectionDelegate(nullptr);
    m_renderEditable->setNeedsLayoutCallback(nullptr);
    m_renderEditable->setNeedsPaintCallback(nullptr);
    m_renderEditable->setShowOnScreenCallback(nullptr);
    m_renderEditable->setOffset(nullptr);
}

// ---- Options

void MongolEditableText::setController(TextEditingController* controller) {
    if (m_controller == controller && m_controllerConnection) return;
    const TextSelection oldSelection = m_controller ? m_controller->selection() : TextSelection::invalid();
    disconnect(m_controllerConnection);
    m_controller = controller;
    m_history->setController(controller);
    if (m_controller) {
        m_controllerConnection = connect(m_controller, &TextEditingController::changed, this,
                                         &MongolEditableText::didChangeTextEditingValue);
    }
    updateRemoteEditingValueIfNeeded();
    updateRenderObject();
    Q_UNUSED(oldSelection);
}

void MongolEditableText::setFocusNode(FocusNode* focusNode) {
    for (const auto& connection : m_focusNodeConnections) disconnect(connection);
    m_focusNodeConnections.clear();
    m_focusNode = focusNode;
    if (!m_focusNode) return;
    m_focusNodeConnections.push_back(connect(m_focusNode, &FocusNode::focusRequested, this, [this] {
        if (m_focusNode->takePendingRequest()) setFocus(Qt::OtherFocusReason);
    }));
    m_focusNodeConnections.push_back(
        connect(m_focusNode, &FocusNode::unfocusRequested, this, [this] { clearFocus(); }));
    m_focusNode->setHasFocus(hasFocus());
    if (m_focusNode->takePendingRequest()) setFocus(Qt::OtherFocusReason);
}

void MongolEditableText::setStyle(const TextStyle& style) {
    if (m_style == style) return;
    m_style = style;
    updateRenderObject();
    if (m_inputConnectionOpen) QGuiApplication::inputMethod()->update(Qt::ImFont);
}

void MongolEditableText::setReadOnly(bool readOnly) {
    if (m_readOnly == readOnly) return;
    m_readOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    if (readOnly) {
        closeInputConnectionIfNeeded();
    } else if (hasFocus()) {
        openInputConnection();
    }
    if (!readOnly) refreshClipboardStatus();
    updateRenderObject();
    onCursorColorTick();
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
    return std::ceil(m_renderEditable->computeMaxIntrinsicWidth(height));
}

QSize MongolEditableText::sizeHint() const {
    auto* self = const_cast<MongolEditableText*>(this);
    const int h = std::max(height(), 100);
    return {int(self->preferredWidthForHeight(h)), h};
}

TextSpan MongolEditableText::buildTextSpan() const {
    if (!m_controller) return TextSpan(QString(), m_style);
    return m_controller->buildTextSpan(m_style, !m_readOnly);
}

const TextEditingValue& MongolEditableText::currentTextEditingValue() const {
    static const TextEditingValue empty;
    return m_controller ? m_controller->value() : empty;
}

TextEditingValue MongolEditableText::textEditingValue() const { return currentTextEditingValue(); }

// ---- Operations

bool MongolEditableText::invokeIntent(const Intent& intent) { return m_actions->invoke(intent); }

void MongolEditableText::requestKeyboard() {
    if (hasFocus()) {
        openInputConnection();
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool MongolEditableText::showToolbar() {
    // The selection overlay with its toolbar is not part of this view yet.
    return false;
}

void MongolEditableText::toggleToolbar() {}

void MongolEditableText::hideToolbar(bool) {}

bool MongolEditableText::hideToolbarIfVisible() { return false; }

void MongolEditableText::undo() { m_history->undo(); }

void MongolEditableText::redo() { m_history->redo(); }

// ---- User changes

void MongolEditableText::userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause cause) {
    if (!m_controller) return;
    TextEditingValue next = value;
    const TextEditingValue& current = m_controller->value();
    // A read-only view keeps its text; only the selection may change.
    if (m_readOnly && next.text != current.text) {
        next = TextEditingValue(current.text, value.selection, current.composing);
        if (!m_controller->isSelectionWithinTextBounds(next.selection)) return;
    }
    const bool revealNeeded = m_readOnly ? next.selection != current.selection : next != current;
    if (revealNeeded) scheduleShowCaretOnScreen(true);
    if (next == current) {
        if (!hasFocus()) setFocus(Qt::OtherFocusReason);
        return;
    }
    formatAndSetValue(std::move(next), cause, true);
}

void MongolEditableText::formatAndSetValue(TextEditingValue value, SelectionChangedCause cause,
                                           bool userInteraction) {
    const TextEditingValue current = m_controller->value();
    const bool committed = current.text == value.text && current.composing.isValid() &&
                           !current.composing.isCollapsed() && value.composing.isCollapsed();
    const bool textChanged = current.text != value.text || committed;
    const bool selectionChanged = current.selection != value.selection;
    if (textChanged) {
        for (const InputFormatter& format : m_inputFormatters) value = format(m_controller->value(), value);
    }
    // A value that does not fit its text would break every later edit.
    if (!value.selection.isValid() || value.selection.end() > value.text.size()) {
        if (value.selection.isValid()) value.selection = TextSelection::collapsed(int(value.text.size()));
    }
    if (!value.isComposingRangeValid()) value.composing = TextRange::empty();

    beginBatchEdit();
    m_controller->setValue(value);
    if (selectionChanged ||
        (userInteraction && (cause == SelectionChangedCause::longPress || cause == SelectionChangedCause::keyboard))) {
        handleSelectionChanged(m_controller->selection(), cause);
    }
    if (textChanged && m_onChanged) {
        try {
            m_onChanged(m_controller->text());
        } catch (const std::exception& error) {
            qCWarning(lcEditableText) << "while calling onChanged:" << error.what();
        }
    }
    endBatchEdit();
}

void MongolEditableText::handleSelectionChanged(const TextSelection& selection, SelectionChangedCause cause) {
    if (!m_controller || !m_controller->isSelectionWithinTextBounds(selection)) return;
    m_controller->setSelection(selection);
    if (cause != SelectionChangedCause::keyboard || hasFocus()) requestKeyboard();
    if (m_onSelectionChanged) {
        try {
            m_onSelectionChanged(selection, cause);
        } catch (const std::exception& error) {
            qCWarning(lcEditableText).noquote()
                << QStringLiteral("Error while calling onSelectionChanged for ") + QLatin1String(causeName(cause))
                << "\n" << error.what();
        }
    }
    if (m_caretBlink->hasTimer()) restartCursorBlink();
}

void MongolEditableText::didChangeTextEditingValue() {
    updateRemoteEditingValueIfNeeded();
    startOrStopCursorTimerIfNeeded();
    updateRenderObject();
    m_actions->stopCurrentHorizontalRunIfSelectionChanges();
    updateInputMethodGeometry();
}

void MongolEditableText::updateRenderObject() {
    MongolRenderEditable& editable = *m_renderEditable;
    m_layoutValue = currentTextEditingValue();
    editable.setText(buildTextSpan());
    editable.setSelection(m_layoutValue.selection);
    editable.setReadOnly(m_readOnly);
    editable.setHasFocus(hasFocus());
    editable.setSelectionColor(m_selectionColor);
    editable.setDevicePixelRatio(devicePixelRatioF());
}

void MongolEditableText::ensureLayout() {
    if (!m_needsLayout && m_renderEditable->hasSize()) return;
    m_needsLayout = false;
    m_renderEditable->layout(BoxConstraints::tight(QSizeF(size())));
}

// ---- Input method

void MongolEditableText::updateEditingValue(const TextEditingValue& incoming) {
    if (m_readOnly || !m_controller) return;
    TextEditingValue value = incoming;
    const TextEditingValue& current = m_controller->value();
    // Only the affinity differs: keep ours, the input method does not know it.
    if (value.text == current.text && value.selection.isCollapsed() == current.selection.isCollapsed() &&
        value.selection.start() == current.selection.start() && value.selection.end() == current.selection.end() &&
        value.selection.affinity != current.selection.affinity) {
        value.selection.affinity = current.selection.affinity;
    }
    m_lastKnownRemoteTextEditingValue = value;
    if (value == current) return;
    if (value.text == current.text && value.composing == current.composing) {
        handleSelectionChanged(value.selection, SelectionChangedCause::keyboard);
    } else {
        hideToolbar(false);
        formatAndSetValue(value, SelectionChangedCause::keyboard);
    }
    scheduleShowCaretOnScreen(true);
    if (m_inputConnectionOpen) restartCursorBlink();
}

void MongolEditableText::performAction(TextInputAction action) {
    switch (action) {
    case TextInputAction::newline: return;
    case TextInputAction::done:
    case TextInputAction::go:
    case TextInputAction::search:
    case TextInputAction::send:
    case TextInputAction::next:
    case TextInputAction::previous:
    default: finalizeEditing(action);
    }
}

void MongolEditableText::finalizeEditing(TextInputAction action) {
    if (m_controller) m_controller->clearComposing();
    switch (action) {
    case TextInputAction::done:
    case TextInputAction::go:
    case TextInputAction::search:
    case TextInputAction::send: clearFocus(); break;
    case TextInputAction::next: moveFocus(true); break;
    case TextInputAction::previous: moveFocus(false); break;
    default: break;
    }
}

void MongolEditableText::connectionClosed() {
    if (!m_inputConnectionOpen) return;
    m_inputConnectionOpen = false;
    m_lastKnownRemoteTextEditingValue.reset();
    finalizeEditing(TextInputAction::done);
}

void MongolEditableText::beginBatchEdit() { ++m_batchEditDepth; }

void MongolEditableText::endBatchEdit() {
    m_batchEditDepth = std::max(0, m_batchEditDepth - 1);
    updateRemoteEditingValueIfNeeded();
}

void MongolEditableText::updateRemoteEditingValueIfNeeded() {
    if (m_batchEditDepth > 0 || !m_inputConnectionOpen) return;
    const TextEditingValue& value = currentTextEditingValue();
    if (m_lastKnownRemoteTextEditingValue == value) return;
    m_lastKnownRemoteTextEditingValue = value;
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void MongolEditableText::updateInputMethodGeometry() {
    if (m_inputConnectionOpen) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle);
}

void MongolEditableText::openInputConnection() {
    if (m_readOnly) return;
    if (!m_inputConnectionOpen) {
        m_inputConnectionOpen = true;
        m_lastKnownRemoteTextEditingValue = currentTextEditingValue();
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }
    QGuiApplication::inputMethod()->show();
}

void MongolEditableText::closeInputConnectionIfNeeded() {
    if (!m_inputConnectionOpen) return;
    m_inputConnectionOpen = false;
    m_lastKnownRemoteTextEditingValue.reset();
}

TextRange MongolEditableText::surroundingRange() const {
    const TextEditingValue& value = currentTextEditingValue();
    const QString& text = value.text;
    const int caret = value.selection.isValid() ? std::clamp(value.selection.extentOffset, 0, int(text.size()))
                                                : int(text.size());
    const int anchor = value.selection.isValid() ? std::clamp(value.selection.baseOffset, 0, int(text.size())) : caret;
    // The hard line around the selection, at most a fixed reach on either side.
    int start = std::min(caret, anchor);
    const int lowest = std::max(0, start - kSurroundingTextReach);
    while (start > lowest && !isHardLineBreak(text.at(start - 1))) --start;
    int end = std::max(caret, anchor);
    const int highest = std::min(int(text.size()), end + kSurroundingTextReach);
    while (end < highest && !isHardLineBreak(text.at(end))) ++end;
    if (start > 0 && text.at(start).isLowSurrogate()) ++start;
    if (end < text.size() && end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    return {std::min(start, std::min(caret, anchor)), std::max(end, std::max(caret, anchor))};
}

QVariant MongolEditableText::inputMethodQuery(Qt::InputMethodQuery query) const {
    auto* self = const_cast<MongolEditableText*>(this);
    const TextEditingValue& value = currentTextEditingValue();
    const TextSelection selection = value.selection.isValid()
                                        ? value.selection
                                        : TextSelection::collapsed(int(value.text.size()));
    const TextRange around = surroundingRange();
    switch (query) {
    case Qt::ImEnabled: return !m_readOnly;
    case Qt::ImReadOnly: return m_readOnly;
    case Qt::ImHints: return int(m_inputMethodHints | Qt::ImhMultiLine);
    case Qt::ImFont: return m_style.toFont();
    case Qt::ImCursorRectangle: {
        const TextPosition at = value.composing.isValid() && !value.composing.isCollapsed()
                                    ? TextPosition{value.composing.start, TextAffinity::downstream}
                                    : selection.extent();
        return self->m_renderEditable->getLocalRectForCaret(at);
    }
    case Qt::ImAnchorRectangle: return self->m_renderEditable->getLocalRectForCaret(selection.base());
    case Qt::ImSurroundingText: return around.textInside(value.text);
    case Qt::ImCursorPosition: return selection.extentOffset - around.start;
    case Qt::ImAnchorPosition: return selection.baseOffset - around.start;
    case Qt::ImAbsolutePosition: return selection.extentOffset;
    case Qt::ImCurrentSelection: return selection.range().textInside(value.text);
    case Qt::ImTextBeforeCursor: return value.text.mid(around.start, selection.extentOffset - around.start);
    case Qt::ImTextAfterCursor: return value.text.mid(selection.extentOffset, around.end - selection.extentOffset);
    case Qt::ImEnterKeyType: return Qt::EnterKeyReturn;
    case Qt::ImInputItemClipRectangle: return QRectF(rect());
    default: return QWidget::inputMethodQuery(query);
    }
}

void MongolEditableText::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    if (m_readOnly || !m_controller) return;
    const TextEditingValue& current = m_controller->value();
    const int surroundingStart = surroundingRange().start;
    TextEditingValue value = current;
    const int length = int(value.text.size());
    if (!value.selection.isValid()) value.selection = TextSelection::collapsed(length);

    const QString& commit = event->commitString();
    const QString& preedit = event->preeditString();
    // The composition so far is replaced by what the event brings.
    if (value.composing.isValid() && !value.composing.isCollapsed() && value.isComposingRangeValid()) {
        value = TextEditingValue(value.text, TextSelection::collapsed(value.composing.start))
                    .replaced(value.composing, QString());
    } else if (!value.selection.isCollapsed() && (!commit.isEmpty() || !preedit.isEmpty())) {
        value = TextEditingValue(value.text, TextSelection::collapsed(value.selection.start()))
                    .replaced(value.selection.range(), QString());
    }
    const int size = int(value.text.size());
    const int caret = std::clamp(value.selection.extentOffset, 0, size);
    const qint64 replaceFrom = std::clamp<qint64>(qint64(caret) + event->replacementStart(), 0, size);
    const qint64 replaceTo = std::clamp<qint64>(replaceFrom + std::max(0, event->replacementLength()), 0, size);
    value = TextEditingValue(value.text, TextSelection::collapsed(caret))
                .replaced({int(replaceFrom), int(replaceTo)}, commit);
    int insertAt = int(replaceFrom + commit.size());
    value.selection = TextSelection::collapsed(insertAt);
    value.composing = TextRange::empty();
    if (!preedit.isEmpty()) {
        value = value.replaced(TextRange::collapsed(insertAt), preedit);
        value.composing = {insertAt, insertAt + int(preedit.size())};
        int cursorInPreedit = int(preedit.size());
        for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor) {
                cursorInPreedit = std::clamp(attribute.start, 0, int(preedit.size()));
            }
        }
        value.selection = TextSelection::collapsed(insertAt + cursorInPreedit);
    }
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection || !preedit.isEmpty()) continue;
        const int textSize = int(value.text.size());
        const int base = std::clamp(surroundingStart + attribute.start, 0, textSize);
        const int extent = std::clamp(surroundingStart + attribute.start + attribute.length, 0, textSize);
        value.selection = TextSelection{base, extent, TextAffinity::downstream, false};
    }
    updateEditingValue(value);
}

void MongolEditableText::insertTypedText(const QString& text) {
    if (m_readOnly || !m_controller) return;
    const TextEditingValue& current = m_controller->value();
    const TextRange range = current.selection.isValid()
                                ? current.selection.range()
                                : TextRange::collapsed(int(current.text.size()));
    TextEditingValue value = TextEditingValue(current.text, TextSelection::collapsed(range.start)).replaced(range, text);
    value.selection = TextSelection::collapsed(range.start + int(text.size()));
    updateEditingValue(value);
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

void MongolEditableText::handleFocusChanged(bool focused) {
    if (m_focusNode) m_focusNode->setHasFocus(focused);
    if (focused) {
        openInputConnection();
    } else {
        closeInputConnectionIfNeeded();
        if (m_controller) m_controller->clearComposing();
    }
    startOrStopCursorTimerIfNeeded();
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
        const QPoint local = mapFromGlobal(press->globalPosition().toPoint());
        if (!rect().contains(local)) {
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
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && m_renderEditable->hasSize()) setFocus(Qt::OtherFocusReason);
        });
    }
}

// ---- Caret blinking and reveal

void MongolEditableText::onCursorColorTick() {
    QColor color = m_cursorColor;
    color.setAlphaF(float(m_cursorColor.alphaF() * m_caretBlink->opacity()));
    m_renderEditable->setCursorColor(color);
    m_renderEditable->setShowCursor(showCursor() && m_caretBlink->opacity() > 0);
}

void MongolEditableText::startOrStopCursorTimerIfNeeded() {
    const TextSelection& selection = currentTextEditingValue().selection;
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
    ensureLayout();
    m_caretReveal->bringIntoView(position);
}

void MongolEditableText::showRectOnScreen(const QRectF& rect) {
    // Let the enclosing scroll area bring the rectangle into its viewport.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        if (!area || !area->widget()) continue;
        const QRect inContent(mapTo(area->widget(), rect.toAlignedRect().topLeft()), rect.toAlignedRect().size());
        const int marginX = std::max(0, (area->viewport()->width() - inContent.width()) / 2);
        const QPoint center = inContent.center();
        area->ensureVisible(center.x(), center.y(), std::min(marginX, inContent.width() / 2 + 1),
                            inContent.height() / 2 + 1);
        return;
    }
}

bool MongolEditableText::scrollByPage(bool forward) {
    ViewportOffset& offset = *m_scrollOffset;
    if (offset.maxScrollExtent() <= 0) return false;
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
    const TextSelection next = collapseSelection ? TextSelection::fromPosition(target) : value.selection.extendTo(target);
    return invokeIntent(UpdateSelectionIntent(value, next, SelectionChangedCause::keyboard));
}

// ---- Clipboard

void MongolEditableText::refreshClipboardStatus() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    m_clipboardStatus = data && data->hasText() ? ClipboardStatus::pasteable : ClipboardStatus::notPasteable;
}

void MongolEditableText::copySelection(SelectionChangedCause cause) {
    const TextEditingValue& value = currentTextEditingValue();
    if (!value.selection.isValid() || value.selection.isCollapsed()) return;
    QGuiApplication::clipboard()->setText(value.selection.range().textInside(value.text));
    if (cause == SelectionChangedCause::toolbar) {
        bringIntoView(value.selection.extent());
        hideToolbar(false);
    }
    refreshClipboardStatus();
}

void MongolEditableText::cutSelection(SelectionChangedCause cause) {
    if (m_readOnly) return;
    const TextEditingValue value = currentTextEditingValue();
    if (!value.selection.isValid() || value.selection.isCollapsed()) return;
    QGuiApplication::clipboard()->setText(value.selection.range().textInside(value.text));
    invokeIntent(ReplaceTextIntent(value, QString(), value.selection.range(), cause));
    if (cause == SelectionChangedCause::toolbar) {
        bringIntoView(currentTextEditingValue().selection.extent());
        hideToolbar();
    }
    refreshClipboardStatus();
}

void MongolEditableText::pasteText(SelectionChangedCause cause) {
    if (m_readOnly) return;
    const TextSelection selection = currentTextEditingValue().selection;
    if (!selection.isValid()) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    const QString text = data->text();
    TextEditingValue value = currentTextEditingValue();
    value.selection = TextSelection::collapsed(std::max(selection.baseOffset, selection.extentOffset));
    const TextRange range{std::min(selection.range().start, int(value.text.size())),
                          std::min(selection.range().end, int(value.text.size()))};
    userUpdateTextEditingValue(value.replaced(range, text), cause);
    if (cause == SelectionChangedCause::toolbar) {
        bringIntoView(currentTextEditingValue().selection.extent());
        hideToolbar();
    }
}

void MongolEditableText::selectAll(SelectionChangedCause cause) {
    TextEditingValue value = currentTextEditingValue();
    value.selection = TextSelection{0, int(value.text.size()), TextAffinity::downstream, false};
    userUpdateTextEditingValue(value, cause);
    if (cause == SelectionChangedCause::toolbar) hideToolbar();
}

// ---- Keys

std::unique_ptr<Intent> MongolEditableText::intentFor(const QKeyEvent& event) const {
    if (m_verticalKeyBindings) {
        if (auto intent = MongolTextEditingShortcuts::intentFor(event)) return intent;
    }
    return standardTextEditingIntentFor(event);
}

bool MongolEditableText::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep the keys this view answers from the enclosing shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        const std::unique_ptr<Intent> intent = intentFor(*key);
        if ((intent && m_actions->isEnabled(*intent) && !dynamic_cast<DismissIntent*>(intent.get())) ||
            (!intent && !m_readOnly && !typedText(*key).isEmpty())) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void MongolEditableText::keyPressEvent(QKeyEvent* event) {
    if (const std::unique_ptr<Intent> intent = intentFor(*event)) {
        if (invokeIntent(*intent)) {
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    const QString text = typedText(*event);
    if (!text.isEmpty() && !m_readOnly) {
        insertTypedText(text);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Geometry, painting, pointer

void MongolEditableText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_needsLayout = true;
    ensureLayout();
}

void MongolEditableText::paintEvent(QPaintEvent* event) {
    ensureLayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderEditable->paint(painter, QPointF(), QRectF(event->rect()));
}

void MongolEditableText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    ensureLayout();
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const QPointF global = event->globalPosition();
    const TextSelection selection = currentTextEditingValue().selection;
    if (event->modifiers() & Qt::ShiftModifier && selection.isValid()) {
        // Shift+click extends the selection from its base.
        const TextPosition position = m_renderEditable->getPositionForPoint(global);
        TextEditingValue value = currentTextEditingValue();
        value.selection = selection.extendTo(position);
        userUpdateTextEditingValue(value, SelectionChangedCause::tap);
        m_dragStartGlobal = m_renderEditable->getLocalRectForCaret(selection.base()).center() +
                            QPointF(mapToGlobal(QPoint(0, 0)));
    } else {
        m_renderEditable->handleTapDown(global);
        m_renderEditable->selectPosition(SelectionChangedCause::tap);
        m_dragStartGlobal = global;
    }
    event->accept();
}

void MongolEditableText::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    m_renderEditable->selectPositionAt(m_dragStartGlobal, event->globalPosition(), SelectionChangedCause::drag);
    event->accept();
}

void MongolEditableText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    m_renderEditable->handleTapDown(event->globalPosition());
    m_renderEditable->selectWord(SelectionChangedCause::doubleTap);
    event->accept();
}
