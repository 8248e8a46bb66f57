/*
 * Keeps two selection handles and a toolbar as children of the field's window and places them from
 * stored selection endpoints. Setters for types, widths and endpoints store a changed value and
 * queue one rebuild through the event loop, while a clipboard change rebuilds at once; both paths
 * end in build(). An event filter on the field and its ancestors queues the same rebuild when one
 * of them moves, resizes, shows or hides. The toolbar's fade takes its own path, from the
 * animation's value to an opacity effect on the toolbar.
 */
#include "vertical_text/editing/text_selection/mongol_selection_overlay.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "vertical_text/editing/animation_controller.h"
#include "vertical_text/editing/clipboard_status_notifier.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/tap_region_group.h"
#include "vertical_text/editing/text_selection/mongol_text_selection_toolbar.h"
#include "vertical_text/editing/text_selection/selection_handle_overlay.h"
#include "vertical_text/editing/text_selection_delegate.h"

namespace sarnel {

namespace {

constexpr int kToolbarFadeMs = 150;

// The part of `widget` that its ancestors do not clip away, in its own coordinates.
QRectF visibleRect(const QWidget& widget) {
    QRect visible = widget.rect();
    const QWidget* window = widget.window();
    for (const QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Each ancestor is expressed in the widget's coordinates before intersecting. A 100 x 400
        // field at y = -50 in a 100 x 200 parent sees that parent at y = 50, so 50 to 250 stays
        // visible.
        const QRect ancestorRect(widget.mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
        visible &= ancestorRect;
        // A window can have a parent widget too, but that parent does not clip it.
        if (ancestor == window) break;
    }
    return QRectF(visible);
}

}  // namespace

// The tap region must outlive this object, because the destructor still unregisters entries from
// it. The field is held in a QPointer, which reads null once the widget is destroyed.
MongolSelectionOverlay::MongolSelectionOverlay(QWidget& context, TextSelectionDelegate& delegate,
                                               ClipboardStatusNotifier& clipboardStatus, TapRegionGroup& tapRegion,
                                               HandleDragCallbacks startHandle, HandleDragCallbacks endHandle,
                                               std::function<void()> onSelectionHandleTapped)
    : m_context(&context),
      m_delegate(delegate),
      m_clipboardStatus(clipboardStatus),
      m_tapRegion(tapRegion),
      m_startCallbacks(std::move(startHandle)),
      m_endCallbacks(std::move(endHandle)),
      m_onSelectionHandleTapped(std::move(onSelectionHandleTapped)),
      m_toolbarFade(new AnimationController(kToolbarFadeMs, std::nullopt, 0, this)) {
    connect(&m_clipboardStatus, &ClipboardStatusNotifier::changed, this, &MongolSelectionOverlay::markNeedsBuild);
    connect(m_toolbarFade, &AnimationController::valueChanged, this, &MongolSelectionOverlay::applyToolbarOpacity);
}

// The entries belong to the window, not to this object, so they would stay behind if they were not
// removed here.
MongolSelectionOverlay::~MongolSelectionOverlay() {
    hide();
}

void MongolSelectionOverlay::removeEntry(QWidget* entry) {
    if (!entry) return;
    m_tapRegion.remove(entry);
    entry->hide();
    // Entries may be removed by one of their own buttons; delete them once that returns.
    entry->deleteLater();
}

void MongolSelectionOverlay::showHandles() {
    if (m_startHandle || !m_context) return;
    QWidget* window = m_context->window();
    // `callbacks` refers to a member, so capturing it by reference binds that member and stays
    // valid after this lambda returns. Functions the caller left unset are skipped.
    const auto handleCallbacks = [this](bool start) {
        HandleDragCallbacks& callbacks = start ? m_startCallbacks : m_endCallbacks;
        detail::SelectionHandleOverlay::Callbacks result;
        result.onDragStart = [&callbacks](QPointF global) {
            if (callbacks.onStart) callbacks.onStart(global);
        };
        result.onDragUpdate = [&callbacks](QPointF global) {
            if (callbacks.onUpdate) callbacks.onUpdate(global);
        };
        result.onDragEnd = [&callbacks] {
            if (callbacks.onEnd) callbacks.onEnd();
        };
        result.onTap = [this] {
            if (m_onSelectionHandleTapped) m_onSelectionHandleTapped();
        };
        return result;
    };
    m_startHandle = new detail::SelectionHandleOverlay(window, handleCallbacks(true));
    m_endHandle = new detail::SelectionHandleOverlay(window, handleCallbacks(false));
    m_tapRegion.add(m_startHandle);
    m_tapRegion.add(m_endHandle);
    watchAncestors(true);
    // The setters store values even while nothing is shown, so new handles can be placed from them
    // at once.
    buildHandles();
}

void MongolSelectionOverlay::hide() {
    for (detail::SelectionHandleOverlay* handle : {m_startHandle.data(), m_endHandle.data()}) {
        if (handle) handle->dismiss();
        removeEntry(handle);
    }
    // deleteLater() leaves the QPointers set until the event loop deletes the widgets, and
    // showHandles() would take them for handles still shown. Clearing them before hideToolbar()
    // also lets that call stop the watching.
    m_startHandle = nullptr;
    m_endHandle = nullptr;
    if (m_toolbar) hideToolbar();
    watchAncestors(false);
}

void MongolSelectionOverlay::showToolbar() {
    if (m_toolbar || !m_context) return;
    m_toolbar = new MongolTextSelectionToolbar(m_context->window());
    // The effect must be in place before the animation is touched, since a value change runs
    // applyToolbarOpacity(), which uses it.
    m_toolbar->setGraphicsEffect(new QGraphicsOpacityEffect(m_toolbar));
    m_tapRegion.add(m_toolbar);
    // A new toolbar fades in.
    m_toolbarFade->setValue(0);
    // While the flag is false the toolbar exists at opacity 0, until setVisibilities() starts the
    // fade.
    if (m_toolbarVisible) m_toolbarFade->forward();
    watchAncestors(true);
    buildToolbar();
}

void MongolSelectionOverlay::hideToolbar() {
    removeEntry(m_toolbar);
    m_toolbar = nullptr;
    // Handles that remain still have to follow the field, so watching ends only once they are gone
    // too.
    if (!m_startHandle) watchAncestors(false);
}

detail::SelectionHandleOverlay* MongolSelectionOverlay::startHandle() const {
    return m_startHandle;
}

detail::SelectionHandleOverlay* MongolSelectionOverlay::endHandle() const {
    return m_endHandle;
}

MongolTextSelectionToolbar* MongolSelectionOverlay::toolbar() const {
    return m_toolbar;
}

bool MongolSelectionOverlay::handlesShown() const {
    return m_startHandle != nullptr;
}

// Tells whether the toolbar exists; applyToolbarOpacity() may still keep the widget hidden.
bool MongolSelectionOverlay::toolbarIsVisible() const {
    return m_toolbar != nullptr;
}

double MongolSelectionOverlay::toolbarOpacity() const {
    return m_toolbarFade->value();
}

void MongolSelectionOverlay::markNeedsBuild() {
    if (!m_startHandle && !m_toolbar) return;
    build();
}

// Several setters called in a row share one queued timer. If the entries are removed before it
// fires, markNeedsBuild() does nothing.
void MongolSelectionOverlay::scheduleBuild() {
    if (m_buildScheduled || (!m_startHandle && !m_toolbar)) return;
    m_buildScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change caused by the rebuild itself can queue
        // another one.
        m_buildScheduled = false;
        markNeedsBuild();
    });
}

void MongolSelectionOverlay::setStartHandleType(TextSelectionHandleType type) {
    if (m_startHandleType == type) return;
    m_startHandleType = type;
    scheduleBuild();
}

void MongolSelectionOverlay::setEndHandleType(TextSelectionHandleType type) {
    if (m_endHandleType == type) return;
    m_endHandleType = type;
    scheduleBuild();
}

void MongolSelectionOverlay::setLineWidthAtStart(double width) {
    if (m_lineWidthAtStart == width) return;
    m_lineWidthAtStart = width;
    scheduleBuild();
}

void MongolSelectionOverlay::setLineWidthAtEnd(double width) {
    if (m_lineWidthAtEnd == width) return;
    m_lineWidthAtEnd = width;
    scheduleBuild();
}

void MongolSelectionOverlay::setSelectionEndpoints(const std::vector<TextSelectionPoint>& endpoints) {
    if (m_selectionEndpoints == endpoints) return;
    m_selectionEndpoints = endpoints;
    scheduleBuild();
}

// Works at once instead of queueing a rebuild. The flags are also stored, for entries created
// later, and the fade changes direction only when the toolbar flag does, so repeated calls do not
// restart it.
void MongolSelectionOverlay::setVisibilities(bool startHandle, bool endHandle, bool toolbar) {
    m_startHandleVisible = startHandle;
    m_endHandleVisible = endHandle;
    if (m_startHandle) m_startHandle->setVisibility(startHandle);
    if (m_endHandle) m_endHandle->setVisibility(endHandle);
    if (toolbar != m_toolbarVisible) {
        m_toolbarVisible = toolbar;
        if (toolbar) {
            m_toolbarFade->forward();
        } else {
            m_toolbarFade->reverse();
        }
    }
}

std::optional<QPointF> MongolSelectionOverlay::linkOrigin(QPointF local) const {
    if (!m_context || !m_context->isVisible()) return std::nullopt;
    // The render object anchors the handles inside its box.
    const QPointF clamped(std::clamp(local.x(), 0.0, double(m_context->width())),
                          std::clamp(local.y(), 0.0, double(m_context->height())));
    // Half a pixel of tolerance keeps points at the very edge: if the visible part begins at y =
    // 50, a point at 49.6 still counts and one at 49 does not.
    if (!visibleRect(*m_context).adjusted(-0.5, -0.5, 0.5, 0.5).contains(clamped)) return std::nullopt;
    return QPointF(m_context->mapTo(m_context->window(), QPoint(0, 0))) + clamped;
}

void MongolSelectionOverlay::build() {
    // Handles last, so that they stay above the toolbar and can be dragged.
    buildToolbar();
    buildHandles();
}

void MongolSelectionOverlay::buildHandles() {
    if (!m_startHandle || !m_endHandle) return;
    // Without endpoints, or when linkOrigin() finds the point out of view, a handle receives no
    // origin.
    const bool hasStart = !m_selectionEndpoints.empty();
    m_startHandle->setType(m_startHandleType);
    m_startHandle->setLineWidth(m_lineWidthAtStart);
    m_startHandle->setVisibility(m_startHandleVisible);
    m_startHandle->setLinkOrigin(hasStart ? linkOrigin(m_selectionEndpoints.front().point) : std::nullopt);
    // A caret shows one handle.
    const bool hasEnd = m_startHandleType != TextSelectionHandleType::collapsed && m_selectionEndpoints.size() > 1;
    m_endHandle->setType(m_endHandleType);
    m_endHandle->setLineWidth(m_lineWidthAtEnd);
    m_endHandle->setVisibility(m_endHandleVisible);
    m_endHandle->setLinkOrigin(hasEnd ? linkOrigin(m_selectionEndpoints.back().point) : std::nullopt);
}

// Needs at least one endpoint; without one the toolbar keeps its former items and anchors.
void MongolSelectionOverlay::buildToolbar() {
    if (!m_toolbar || !m_context || m_selectionEndpoints.empty()) return;
    QWidget* window = m_context->window();
    const QRectF editingRegion(QPointF(m_context->mapTo(window, QPoint(0, 0))), QSizeF(m_context->size()));
    const TextSelectionPoint& first = m_selectionEndpoints.front();
    const TextSelectionPoint& last = m_selectionEndpoints.back();
    // The first endpoint is the left edge of the first line, the last the right
    // edge of the last line: one line apart from each other on a single line.
    const bool multiLine = last.point.x() - (first.point.x() + m_lineWidthAtStart) > m_lineWidthAtEnd / 2;
    const double middle = multiLine ? editingRegion.height() / 2 : (first.point.y() + last.point.y()) / 2;
    const QPointF midpoint(first.point.x() - m_lineWidthAtStart, middle);

    const MongolTextSelectionControls& controls = MongolTextSelectionControls::instance();
    // The list can come back empty while the clipboard status is unknown; the notifier's change
    // signal then leads here again.
    m_toolbar->setItems(controls.toolbarItems(m_delegate, m_clipboardStatus.value()));
    const TextSelectionToolbarAnchors anchors =
        controls.toolbarAnchors(editingRegion, midpoint, m_selectionEndpoints, m_lineWidthAtStart);
    m_toolbar->setAnchors(anchors.left, anchors.right);
    // New items or endpoints can change whether the toolbar may show, so that is decided again
    // even when the fade is at rest.
    applyToolbarOpacity();
}

// Runs on fade steps as well as after a toolbar rebuild. With no endpoints nothing is linked, and
// the toolbar is hidden.
void MongolSelectionOverlay::applyToolbarOpacity() {
    if (!m_toolbar) return;
    // The toolbar follows the field; it is hidden while no end of the selection shows.
    const bool linked = std::any_of(m_selectionEndpoints.begin(), m_selectionEndpoints.end(),
                                    [this](const TextSelectionPoint& end) { return linkOrigin(end.point).has_value(); });
    const double opacity = m_toolbarFade->value();
    // The cast relies on showToolbar() having installed exactly this kind of effect.
    static_cast<QGraphicsOpacityEffect*>(m_toolbar->graphicsEffect())->setOpacity(opacity);
    // Shown from the start of a fade in until the end of a fade out.
    m_toolbar->setVisible(linked && (opacity > 0 || m_toolbarVisible) && !m_toolbar->isEmpty());
    if (m_toolbar->isVisible()) m_toolbar->raise();
}

// Old filters are removed first, so a repeated call does not stack them and picks up the current
// parent chain. Widgets destroyed meanwhile read as null and are skipped.
void MongolSelectionOverlay::watchAncestors(bool watch) {
    for (const QPointer<QWidget>& widget : m_watched) {
        if (widget) widget->removeEventFilter(this);
    }
    m_watched.clear();
    if (!watch || !m_context) return;
    // When an outer view moves, the Move event goes to that view and not to the field inside it,
    // so the whole chain up to the window is watched.
    for (QWidget* widget = m_context; widget; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.emplace_back(widget);
        if (widget->isWindow()) break;
    }
}

// A filter sees the event before the widget handles it, when a layout may not have moved its
// children yet; the queued rebuild reads positions afterwards. The event itself is passed on.
bool MongolSelectionOverlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: scheduleBuild(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sarnel
