#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "vertical_text/editing/text_editing_value.h"

class QWidget;

namespace sarnel {

class ClipboardStatusNotifier;
class MongolRenderEditable;
class MongolSelectionOverlay;
class TapRegionGroup;
class TextSelectionDelegate;

// Keeps the selection handles and the toolbar of a field in step with its
// selection and layout, and turns handle drags into selection changes. A
// handle moves to the neighbouring vertical line only after the pointer has
// moved a whole line width, and the two handles never cross. Owned by the
// editable text while it has a selection overlay.
class MongolTextSelectionOverlay : public QObject {
    Q_OBJECT
public:
    MongolTextSelectionOverlay(QWidget& context, MongolRenderEditable& renderObject, TextSelectionDelegate& delegate,
                               ClipboardStatusNotifier& clipboardStatus, TapRegionGroup& tapRegion,
                               const TextEditingValue& value, std::function<void()> onSelectionHandleTapped);
    ~MongolTextSelectionOverlay() override;

    // A new value: refreshes and rebuilds when it differs from the stored one.
    void update(const TextEditingValue& value);
    // The field scrolled: refreshes and rebuilds.
    void updateForScroll();
    // The render object's viewport flags or handle anchors changed (at paint).
    void handleRenderGeometryChanged();
    void showHandles();
    void showToolbar();
    // Hides handles and toolbar.
    void hide();
    void hideToolbar();
    bool toolbarIsVisible() const;
    bool handlesVisible() const { return m_handlesVisible; }
    void setHandlesVisible(bool visible);

    // Whether each entry is meant to show (before its fade).
    bool startHandleShown() const { return m_startHandleShown; }
    bool endHandleShown() const { return m_endHandleShown; }
    bool toolbarShown() const { return m_toolbarShown; }
    MongolSelectionOverlay& selectionOverlay() { return *m_selectionOverlay; }

    // Moves a pointer position by whole line widths `lineWidth` towards `x`:
    // the new snapped position from the previous one.
    static double snapToLineWidth(double previous, double x, double lineWidth);

private:
    void updateVisibilities();
    void updateSelectionOverlay();
    // The width of the selection's first (or last) character, or a line's
    // width when the selection is not a range of the laid-out text.
    double glyphWidth(bool atStart);
    void handleDragStart(bool startHandle, QPointF global);
    void handleDragUpdate(bool startHandle, QPointF global);
    void handleDragEnd();

    QPointer<QWidget> m_context;
    MongolRenderEditable& m_renderObject;
    TextSelectionDelegate& m_delegate;
    TextEditingValue m_value;
    bool m_handlesVisible = false;
    bool m_startHandleShown = false;
    bool m_endHandleShown = false;
    bool m_toolbarShown = false;
    bool m_geometryUpdatePending = false;
    // For each handle (start, end) during a drag: the pointer's snapped
    // horizontal position and the distance from it to the centre of the handle's line.
    std::array<double, 2> m_dragPointerX{};
    std::array<double, 2> m_dragToLineCentre{};
    std::unique_ptr<MongolSelectionOverlay> m_selectionOverlay;
};

}  // namespace sarnel
