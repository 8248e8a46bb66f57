#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"

class QWidget;

namespace sarnel {

class AnimationController;
class ClipboardStatusNotifier;
class MongolTextSelectionToolbar;
class TapRegionGroup;
class TextSelectionDelegate;
struct TextSelectionPoint;

namespace detail {
class SelectionHandleOverlay;
}

// Puts the start handle, the end handle and the selection toolbar into the
// window above the field (the overlay layer) and keeps them where the
// selection is: each rebuild places them from the selection endpoints, and
// they follow the field when it or an enclosing view moves. Entries are
// children of the field's window; a caret shows one handle. An entry whose
// selection point lies outside the part of the field that is visible (for
// example scrolled away in an enclosing scroll area) is hidden.
class MongolSelectionOverlay : public QObject {
    Q_OBJECT
public:
    struct HandleDragCallbacks {
        std::function<void(QPointF global)> onStart;
        std::function<void(QPointF global)> onUpdate;
        std::function<void()> onEnd;
    };

    // `context` is the editable text whose render-object coordinates the endpoints use.
    MongolSelectionOverlay(QWidget& context, TextSelectionDelegate& delegate, ClipboardStatusNotifier& clipboardStatus,
                           TapRegionGroup& tapRegion, HandleDragCallbacks startHandle, HandleDragCallbacks endHandle,
                           std::function<void()> onSelectionHandleTapped);
    ~MongolSelectionOverlay() override;

    void showHandles();
    // Removes the handles, and the toolbar too.
    void hide();
    void showToolbar();
    void hideToolbar();
    bool handlesShown() const;
    bool toolbarIsVisible() const;

    // Rebuilds the entries now; nothing when there are none.
    void markNeedsBuild();
    // Rebuilds once after the current event (one rebuild pending at a time),
    // for changes that arrive while the field paints.
    void scheduleBuild();

    // Each setter schedules a rebuild when the value changes.
    void setStartHandleType(TextSelectionHandleType type);
    void setEndHandleType(TextSelectionHandleType type);
    void setLineWidthAtStart(double width);
    void setLineWidthAtEnd(double width);
    void setSelectionEndpoints(const std::vector<TextSelectionPoint>& endpoints);
    // The three visibilities the entries fade with.
    void setVisibilities(bool startHandle, bool endHandle, bool toolbar);

    TextSelectionHandleType startHandleType() const { return m_startHandleType; }
    TextSelectionHandleType endHandleType() const { return m_endHandleType; }
    double lineWidthAtStart() const { return m_lineWidthAtStart; }
    double lineWidthAtEnd() const { return m_lineWidthAtEnd; }
    const std::vector<TextSelectionPoint>& selectionEndpoints() const { return m_selectionEndpoints; }

    // The entries, absent while not shown.
    detail::SelectionHandleOverlay* startHandle() const;
    detail::SelectionHandleOverlay* endHandle() const;
    MongolTextSelectionToolbar* toolbar() const;
    double toolbarOpacity() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildHandles();
    void buildToolbar();
    void applyToolbarOpacity();
    // Where a point of the field's render object lies in its window, if the
    // field shows it at all.
    std::optional<QPointF> linkOrigin(QPointF local) const;
    void watchAncestors(bool watch);
    void removeEntry(QWidget* entry);

    QPointer<QWidget> m_context;
    TextSelectionDelegate& m_delegate;
    ClipboardStatusNotifier& m_clipboardStatus;
    TapRegionGroup& m_tapRegion;
    HandleDragCallbacks m_startCallbacks;
    HandleDragCallbacks m_endCallbacks;
    std::function<void()> m_onSelectionHandleTapped;

    TextSelectionHandleType m_startHandleType = TextSelectionHandleType::collapsed;
    TextSelectionHandleType m_endHandleType = TextSelectionHandleType::collapsed;
    double m_lineWidthAtStart = 0;
    double m_lineWidthAtEnd = 0;
    std::vector<TextSelectionPoint> m_selectionEndpoints;
    bool m_startHandleVisible = false;
    bool m_endHandleVisible = false;
    bool m_toolbarVisible = false;

    QPointer<detail::SelectionHandleOverlay> m_startHandle;
    QPointer<detail::SelectionHandleOverlay> m_endHandle;
    QPointer<MongolTextSelectionToolbar> m_toolbar;
    AnimationController* m_toolbarFade;
    std::vector<QPointer<QWidget>> m_watched;
    bool m_buildScheduled = false;
};

}  // namespace sarnel
