#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/box_constraints.h"
#include "vertical_text/base/mongol_text_align.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/base/text_span.h"
#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

class HorizontalCaretMovementRun;
class TextSelectionDelegate;
class ViewportOffset;

namespace detail {
class CaretPainter;
class TextHighlightPainter;
}  // namespace detail

// An end of a selection as the handles see it.
struct TextSelectionPoint {
    QPointF point;

    bool operator==(const TextSelectionPoint&) const = default;
};

// The box that shows the text of the vertical text field. It lays the text out
// in vertical lines through a MongolTextPainter, scrolls the content sideways
// inside its box, paints the selection highlight under the text and the caret
// over it, and answers the geometric questions of the editing layer. Every
// selection change it makes goes to the text selection delegate.
//
// A plain class owned by the editable widget: the widget forwards its size
// constraints, paint events and gestures, and learns through the callbacks
// when it must lay out or repaint (the caret's rectangle alone when only the
// caret changed). Geometry is in the box's local coordinates; "global" points
// are local points moved by the global origin the widget provides.
class MongolRenderEditable {
public:
    static constexpr double kDefaultCursorHeight = 2.0;

    MongolRenderEditable();
    ~MongolRenderEditable();
    MongolRenderEditable(const MongolRenderEditable&) = delete;
    MongolRenderEditable& operator=(const MongolRenderEditable&) = delete;

    // ---- Properties. Each setter ignores a value equal to the current one.
    const std::optional<TextSpan>& text() const;
    void setText(std::optional<TextSpan> text);
    // Sets a text whose plain text is the current one edited, sharing
    // `sharedWithCurrent` with it: laid out again where the edits touched it.
    void setEditedText(TextSpan text, SharedEnds sharedWithCurrent);
    std::optional<QColor> cursorColor() const;
    void setCursorColor(std::optional<QColor> color);
    // Whether the caret is painted (the cursor visibility of the blink).
    bool showCursor() const;
    void setShowCursor(bool show);
    bool forceLine() const { return m_forceLine; }
    void setForceLine(bool forceLine);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool hasFocus);
    std::optional<int> maxLines() const { return m_maxLines; }
    void setMaxLines(std::optional<int> maxLines);
    std::optional<QColor> selectionColor() const;
    void setSelectionColor(std::optional<QColor> color);
    double textScaleFactor() const;
    void setTextScaleFactor(double factor);
    MongolTextAlign textAlign() const;
    void setTextAlign(MongolTextAlign align);
    const TextSelection& selection() const { return m_selection; }
    void setSelection(const TextSelection& selection);
    // The scroll position of the viewport; not owned. May be null (no scrolling).
    ViewportOffset* offset() const { return m_offset; }
    void setOffset(ViewportOffset* offset);
    double cursorHeight() const { return m_cursorHeight; }
    void setCursorHeight(double height);
    std::optional<double> cursorRadius() const;
    void setCursorRadius(std::optional<double> radius);
    QPointF cursorOffset() const;
    void setCursorOffset(QPointF offset);
    bool enableInteractiveSelection() const { return m_enableInteractiveSelection; }
    void setEnableInteractiveSelection(bool enable);
    // Not owned; selection commands do nothing while it is null.
    TextSelectionDelegate* textSelectionDelegate() const { return m_delegate; }
    void setTextSelectionDelegate(TextSelectionDelegate* delegate);
    double devicePixelRatio() const { return m_devicePixelRatio; }
    void setDevicePixelRatio(double ratio);

    // ---- Host callbacks (the owning widget). All optional.
    void setNeedsLayoutCallback(std::function<void()> callback);
    // A rectangle in local coordinates, or none for the whole box.
    void setNeedsPaintCallback(std::function<void(std::optional<QRectF>)> callback);
    void setNeedsSemanticsUpdateCallback(std::function<void()> callback);
    // Called when a viewport flag or a handle anchor changed at paint.
    void setSelectionGeometryChangedCallback(std::function<void()> callback);
    // Asked to bring a local rectangle on screen (enclosing scrollers), over `durationMs`.
    void setShowOnScreenCallback(std::function<void(QRectF, int durationMs)> callback);
    // The global position of the box's top-left corner; (0, 0) when not given.
    void setGlobalOriginProvider(std::function<QPointF()> provider);
    QPointF globalOrigin() const;

    // ---- Box protocol.
    QSizeF layout(const BoxConstraints& constraints);
    QSizeF computeDryLayout(const BoxConstraints& constraints);
    bool hasSize() const { return m_size.has_value(); }
    QSizeF size() const { return m_size.value_or(QSizeF()); }
    const BoxConstraints& constraints() const { return m_constraints; }
    double computeMinIntrinsicWidth(double height);
    double computeMaxIntrinsicWidth(double height);
    double computeMinIntrinsicHeight(double width);
    double computeMaxIntrinsicHeight(double width);
    double computeDistanceToActualBaseline(TextBaseline baseline);
    // Paints at `offset` whatever intersects `exposed` (local coordinates; the
    // whole box when null).
    // An exposed area that is just the caret's rectangle (a blink) draws the
    // text under it from a kept copy: a caret over a huge cluster or a long
    // run costs its own pixels, not the run's glyphs.
    void paint(QPainter& painter, QPointF offset = {}, const QRectF& exposed = QRectF());
    // How often the text and highlight have been drawn (diagnostics and tests).
    int textPaints() const { return m_textPaints; }
    // The box when the content overflows, else none.
    std::optional<QRectF> describeApproximatePaintClip() const;
    void markNeedsPaint();
    void markNeedsTextLayout();
    // Asks the host to bring a local rectangle on screen over `durationMs`.
    void showOnScreen(const QRectF& rect, int durationMs = 0);

    // ---- Scrolling.
    double maxScrollExtent() const { return m_maxScrollExtent; }
    bool isMultiline() const { return m_maxLines != 1; }
    // (-scroll pixels, 0) for a multiline field, (0, -scroll pixels) otherwise.
    QPointF paintOffset() const;

    // ---- What the selection overlay reads after paint.
    bool selectionStartInViewport() const { return m_selectionStartInViewport; }
    bool selectionEndInViewport() const { return m_selectionEndInViewport; }
    // Where the start and end handles attach (local coordinates, clamped into
    // the box); none while the selection is invalid.
    std::optional<QPointF> startHandleAnchor() const { return m_startHandleAnchor; }
    std::optional<QPointF> endHandleAnchor() const { return m_endHandleAnchor; }

    // ---- Geometry (each lays the text out for the current constraints first).
    double preferredLineWidth();
    const TextRope& plainText() const;
    QRectF getLocalRectForCaret(TextPosition position);
    // The caret of the current selection as painted (local coordinates); empty
    // unless the selection is collapsed.
    QRectF caretRect();
    std::vector<TextSelectionPoint> getEndpointsForSelection(const TextSelection& selection);
    QList<QRectF> getBoxesForSelection(const TextSelection& selection);
    std::optional<QRectF> getRectForComposingRange(TextRange range);
    TextPosition getPositionForPoint(QPointF globalPosition);
    TextRange getWordBoundary(TextPosition position);
    TextSelection getLineAtOffset(TextPosition position);
    std::optional<int> getOffsetAfter(int offset);
    std::optional<int> getOffsetBefore(int offset);

    // ---- Gestures forwarded by the selection gesture layer (global points).
    void handleTapDown(QPointF globalPosition);
    void handleSecondaryTapDown(QPointF globalPosition);
    void handleLongPress();
    std::optional<QPointF> lastTapDownPosition() const { return m_lastTapDownPosition; }
    std::optional<QPointF> lastSecondaryTapDownPosition() const { return m_lastSecondaryTapDownPosition; }
    void selectPosition(SelectionChangedCause cause);
    void selectPositionAt(QPointF from, std::optional<QPointF> to, SelectionChangedCause cause);
    void selectWord(SelectionChangedCause cause);
    void selectWordsInRange(QPointF from, std::optional<QPointF> to, SelectionChangedCause cause);

    // ---- Moving the caret to the neighbouring vertical lines.
    HorizontalCaretMovementRun startHorizontalCaretMovement(TextPosition position);

    // ---- Long texts are laid out progressively: near the caret at once, the
    // rest estimated until it is measured in the background.
    // Whether part of the text is only estimated in the last layout.
    bool isLayingOut() const { return m_textPainter->isEstimated(); }
    // How much of the background work is done, 0 to 1.
    double layoutProgress() const;
    // Called after more text measured in the background asked for a new layout.
    void setLayoutProgressCallback(std::function<void()> callback);

    // The painter's line metrics after text layout (the same list while the layout holds).
    std::shared_ptr<const std::vector<MongolLineMetrics>> computeLineMetrics();
    // The painter's layout serial after text layout: it changes when the lines may have moved.
    std::uint64_t layoutSerial();
    // The hard line (text between line feeds) holding `offset`, after text layout.
    MongolHardLinePosition hardLineAt(int offset);
    MongolTextPainter& textPainter() { return *m_textPainter; }

private:
    friend class HorizontalCaretMovementRun;

    void layoutText(double minHeight, double maxHeight);
    void computeTextMetricsIfNeeded();
    double preferredWidth(double height);
    int countHardLineBreaks();
    bool hasVisualOverflow() const;
    void clipTo(QPainter& painter, QPointF offset, const QRectF& exposed) const;
    void paintText(QPainter& painter, QPointF offset, const QRectF& exposed);
    void paintCaretBackdrop(QPainter& painter, QPointF offset, const QRectF& exposed);
    void followViewWhileEstimated(const QRectF& exposed);
    void updateSelectionExtentsVisibility();
    void updateHandleAnchors();
    TextSelection getWordAtOffset(TextPosition position);
    void setSelectionFromUser(TextSelection selection, SelectionChangedCause cause);
    void requestLayout();
    void requestPaint(std::optional<QRectF> rect = std::nullopt);
    void requestSemanticsUpdate();
    QRectF caretRepaintRect();
    void repaintCaret();

    std::optional<TextSpan> m_text;
    std::unique_ptr<MongolTextPainter> m_textPainter;
    std::unique_ptr<detail::CaretPainter> m_caretPainter;
    std::unique_ptr<detail::TextHighlightPainter> m_highlightPainter;

    bool m_forceLine = true;
    bool m_readOnly = false;
    bool m_hasFocus = false;
    std::optional<int> m_maxLines;
    TextSelection m_selection = TextSelection::invalid();
    ViewportOffset* m_offset = nullptr;
    QMetaObject::Connection m_offsetConnection;
    double m_cursorHeight = kDefaultCursorHeight;
    bool m_enableInteractiveSelection = true;
    TextSelectionDelegate* m_delegate = nullptr;
    double m_devicePixelRatio = 1.0;

    BoxConstraints m_constraints;
    std::optional<QSizeF> m_size;
    std::optional<double> m_textLayoutLastMaxHeight;
    std::optional<double> m_textLayoutLastMinHeight;
    QRectF m_caretPrototype;
    double m_maxScrollExtent = 0;
    std::optional<int> m_cachedHardLineBreaks;

    bool m_selectionStartInViewport = true;
    bool m_selectionEndInViewport = true;
    std::optional<QPointF> m_startHandleAnchor;
    std::optional<QPointF> m_endHandleAnchor;
    std::optional<QPointF> m_lastTapDownPosition;
    std::optional<QPointF> m_lastSecondaryTapDownPosition;

    std::function<void()> m_needsLayout;
    std::function<void(std::optional<QRectF>)> m_needsPaint;
    std::function<void()> m_needsSemanticsUpdate;
    std::function<void()> m_selectionGeometryChanged;
    std::function<void(QRectF, int)> m_showOnScreen;
    std::function<QPointF()> m_globalOrigin;
    std::function<void()> m_layoutProgress;
    // Where on screen the last paint of an estimated text started; the
    // layout's progressive focus while set, else the caret.
    std::optional<int> m_viewFocus;
    bool m_relayoutAfterPaint = false;

    // The text and highlight under the caret's repaint rectangle, kept while
    // only the caret changes; any other paint or layout drops it.
    struct CaretBackdrop {
        QImage image;
        QRectF exposed;
        QPointF offset;
    };
    CaretBackdrop m_caretBackdrop;
    int m_textPaints = 0;
};

}  // namespace sarnel
