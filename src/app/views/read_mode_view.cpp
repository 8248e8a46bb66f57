/*
 * Shows a document as static vertical text in a sideways scrolling area and lets the reader
 * select, copy and scroll it. setContent builds the text span, drops a selection that no longer
 * fits and ends in layoutText, which takes the line length from the viewport's height and the
 * width from the text. Mouse callbacks bring screen points, which positionAt turns into offsets
 * and unitAt into units; the result goes through select, which stores, paints and offers it. The
 * keyboard and the context menu share copySelection and selectAll.
 */
#include "app/views/read_mode_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/providers/highlight_text_editing_controller.h"
#include "vertical_text/editing/text_boundaries.h"
#include "vertical_text/editing/text_selection/text_selection_gesture_detector.h"
#include "vertical_text/text/mongol_rich_text.h"

namespace sarnel {

// m_content starts without a parent and is handed to setWidget below; m_text is its child, so the
// text moves with the content when the area scrolls.
ReadModeView::ReadModeView(QWidget* parent)
    : SidewaysScrollArea(parent), m_content(new QWidget), m_text(new MongolRichText(TextSpan(), m_content)) {
    setObjectName(QStringLiteral("ReadModeView"));
    setFocusPolicy(Qt::StrongFocus);
    setWidget(m_content);
    // The editor background shows through (after setWidget, which turns the fill on).
    viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    // Aligned to the top, clipped, at a text scale of 1 and without a line
    // limit: the text view's defaults.
    m_text->setObjectName(QStringLiteral("ReadModeText"));
    // layoutText only resizes the text, so the position set here holds for good.
    m_text->move(kInset, kInset);

    TextSelectionGestureDetector::Callbacks callbacks;
    callbacks.onTapDown = [this](const TapDragDetails& details) { onTapDown(details); };
    callbacks.onDragSelectionUpdate = [this](const TapDragDetails& details) { onDragUpdate(details); };
    callbacks.onSecondaryTapDown = [this](const TapDragDetails& details) {
        // The context menu that follows acts on the word there, or on the selection around it.
        const int offset = positionAt(details.globalPosition).offset;
        // Both ends count as inside: with 3 to 8 selected, a click at 3 or at 8 keeps the
        // selection. A collapsed one never does, so the word is taken instead.
        if (m_showsPlaceholder || (m_selection.start() <= offset && offset <= m_selection.end() &&
                                   !m_selection.isCollapsed())) {
            return;
        }
        const TextRange word = unitAt(positionAt(details.globalPosition), 2);
        select({word.start, word.end});
    };
    new TextSelectionGestureDetector(m_text, std::move(callbacks));
}

// While the placeholder shows, plainText() returns the placeholder and not the document. That is
// why the mouse, menu and select-all paths ask m_showsPlaceholder first.
void ReadModeView::setContent(const TextRope& text, const TextStyle& style, const QList<SearchMatch>& matches,
                              int currentIndex, Brightness brightness) {
    // Lay out at the height the text will have, not at whatever it had before.
    const int lineLength = std::max(0, viewport()->height() - 2 * kInset);
    // The same formula as in layoutText: a viewport 632 high gives lines of 632 - 2 * 16 = 600. A
    // viewport lower than the two insets gives 0, not a negative length.
    if (m_text->height() != lineLength) m_text->resize(m_text->width(), lineLength);
    m_showsPlaceholder = text.isEmpty();
    if (m_showsPlaceholder) {
        // The style's colour is optional; black stands in so that there is a colour to fade.
        TextStyle faded = style;
        faded.color = QColor(style.color.value_or(Qt::black));
        faded.color->setAlphaF(0.4f);
        m_text->setText(TextSpan(placeholder, faded));
    } else if (matches.isEmpty()) {
        m_text->setText(TextSpan(text, style));
    } else {
        TextStyle matchStyle = style;
        matchStyle.backgroundColor = AppTheme::searchHighlightColor(brightness);
        TextStyle currentStyle = style;
        currentStyle.backgroundColor = AppTheme::currentMatchColor(brightness);
        currentStyle.color = QColor(Qt::white);
        m_text->setText(HighlightTextEditingController::highlightedSpan(text, matches, currentIndex, style,
                                                                        matchStyle, currentStyle));
    }
    m_text->setCursor(m_showsPlaceholder ? Qt::ArrowCursor : Qt::IBeamCursor);
    // A selection that no longer fits the text goes.
    if (m_showsPlaceholder || m_selection.end() > text.size()) m_selection = {};
    // Needed even when the selection was just dropped, since the text view holds its own copy of
    // the range to paint.
    showSelection();
    // One line thickness per wheel line and arrow key.
    horizontalScrollBar()->setSingleStep(std::max(1, int(style.fontSize.value_or(22) * style.height.value_or(1.5))));
    // Comes last because the width depends on the span set above.
    layoutText();
}

void ReadModeView::shareMeasurements(std::shared_ptr<TextRunCache> cache) {
    m_text->renderParagraph().textPainter().setRunCache(std::move(cache));
}

// Lines run downwards, so the viewport's height is the line length and the width follows from it,
// rounded up so that the last line is not cut. In a viewport of 800 by 632, a text 1000.2 wide
// becomes 1001 by 600 in a content 1033 wide. A short text still gets a content as wide as the
// viewport.
void ReadModeView::layoutText() {
    const QSize viewportSize = viewport()->size();
    const int lineLength = std::max(0, viewportSize.height() - 2 * kInset);
    const int width = int(std::ceil(m_text->widthForHeight(lineLength)));
    m_text->resize(width, lineLength);
    m_content->resize(std::max(viewportSize.width(), width + 2 * kInset), viewportSize.height());
}

// The anchor is read before the text is laid out again: a new height breaks the lines elsewhere,
// and the old scroll value would then show another passage. At value 0 the start of the text stays
// in view by itself.
void ReadModeView::resizeEvent(QResizeEvent* event) {
    const int anchor = firstVisibleOffset();
    SidewaysScrollArea::resizeEvent(event);
    layoutText();
    if (horizontalScrollBar()->value() > 0) scrollToOffset(anchor);
}

int ReadModeView::firstVisibleOffset() const {
    // The first line whose left half is in view.
    MongolRenderParagraph& paragraph = m_text->renderParagraph();
    const double x = horizontalScrollBar()->value() - kInset + paragraph.textPainter().preferredLineWidth() / 2;
    return paragraph.positionAt(QPointF(std::max(0.0, x), 0)).offset;
}

void ReadModeView::scrollToOffset(int offset) {
    // The line lands where the first line lies when the area is not scrolled.
    const QPointF caret = m_text->renderParagraph().textPainter().getOffsetForCaret(TextPosition{offset});
    // The caret's x counts from the text's own edge, so a line at 99 lies at 115 in the content
    // and ends up 16 from the viewport's edge. The scroll bar limits the value to its range, so a
    // line near the end may stop further right.
    horizontalScrollBar()->setValue(int(std::lround(caret.x())));
}

// ---- Selection

const TextRope& ReadModeView::plainText() const { return m_text->renderParagraph().textPainter().plainText(); }

// Base and extent are stored as given, so a backward drag keeps its direction; the painting and
// the primary selection get only the range.
void ReadModeView::select(TextSelection selection) {
    m_selection = selection;
    showSelection();
    m_primarySelection.offer(plainText(), selection.range());
}

void ReadModeView::showSelection() {
    QColor color = palette().color(QPalette::Highlight);
    color.setAlphaF(0.40f);
    m_text->setSelection(m_selection.range(), color);
}

// Mapping to m_text itself, not to the viewport, already accounts for the scroll position and the
// inset.
TextPosition ReadModeView::positionAt(QPointF globalPosition) const {
    return m_text->renderParagraph().positionAt(m_text->mapFromGlobal(globalPosition));
}

TextRange ReadModeView::unitAt(TextPosition position, int tapCount) const {
    switch (tapCount) {
        case 1: return TextRange::collapsed(position.offset);
        case 2: return m_text->renderParagraph().textPainter().getWordBoundary(position);
        // Takes every count but 1 and 2, so more clicks than three still select the paragraph.
        default: return paragraphAt(plainText(), position);
    }
}

// The press records m_dragOrigin, which onDragUpdate measures from. Focus is taken even over the
// placeholder.
void ReadModeView::onTapDown(const TapDragDetails& details) {
    setFocus(Qt::MouseFocusReason);
    if (m_showsPlaceholder) return;
    const TextPosition position = positionAt(details.globalPosition);
    if (details.consecutiveTapCount == 1 && (details.modifiers & Qt::ShiftModifier) && m_selection.isValid()) {
        // Shift extends from where the selection began, by dragging too.
        m_dragOrigin = TextRange::collapsed(m_selection.baseOffset);
        // With base 5 and extent 9, Shift+click at 2 selects from 5 to 2, and a drag that follows
        // goes on from 5.
        select({m_selection.baseOffset, position.offset});
        return;
    }
    m_dragOrigin = unitAt(position, details.consecutiveTapCount);
    select({m_dragOrigin.start, m_dragOrigin.end});
}

void ReadModeView::onDragUpdate(const TapDragDetails& details) {
    if (m_showsPlaceholder || !m_dragOrigin.isValid()) return;
    // From the unit the press selected to the one under the pointer, either way.
    const TextRange here = unitAt(positionAt(details.globalPosition), details.consecutiveTapCount);
    // The origin unit stays selected whole. After a double click on the word 10 to 15, dragging
    // back to the word 3 to 7 selects from 15 to 3, and dragging on to the word 20 to 24 selects
    // from 10 to 24.
    if (here.start < m_dragOrigin.start) {
        select({m_dragOrigin.end, here.start});
    } else {
        select({m_dragOrigin.start, here.end});
    }
}

TextEditingValue ReadModeView::textEditingValue() const { return TextEditingValue(plainText(), m_selection); }

// Takes only the selection; the text in the value is ignored, as this view does not edit.
void ReadModeView::userUpdateTextEditingValue(const TextEditingValue& value, SelectionChangedCause) {
    select(value.selection);
}

void ReadModeView::copySelection(SelectionChangedCause) {
    // Without a selection the clipboard keeps what it has.
    if (!m_selection.isValid() || m_selection.isCollapsed()) return;
    QGuiApplication::clipboard()->setText(m_selection.range().textInside(plainText()));
}

void ReadModeView::selectAll(SelectionChangedCause) {
    if (!m_showsPlaceholder) select({0, int(plainText().size())});
}

// A QPointer, so this turns null by itself once the closed menu is deleted.
QMenu* ReadModeView::contextMenu() const { return m_contextMenu; }

void ReadModeView::contextMenuEvent(QContextMenuEvent* event) {
    // Accepted before the placeholder check, so that the event does not go on to a parent's menu.
    event->accept();
    if (m_showsPlaceholder) return;
    if (m_contextMenu) m_contextMenu->close();
    QMenu* menu = createTextContextMenu(*this, this);
    if (m_contextMenuHook) m_contextMenuHook(*menu, m_selection.range().textInside(plainText()));
    // popup returns at once while the menu stays open, so the menu has to delete itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_contextMenu = menu;
    menu->popup(event->globalPos());
}

// Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press, which then reaches
// keyPressEvent.
bool ReadModeView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Copy and select all are this view's keys, before the window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return SidewaysScrollArea::event(event);
}

// ---- Keys

void ReadModeView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection(SelectionChangedCause::keyboard);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll(SelectionChangedCause::keyboard);
        event->accept();
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    switch (event->key()) {
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_Right: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_Left: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        // Returns rather than breaks, so that the base class decides whether the key counts as
        // handled.
        default: SidewaysScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace sarnel
