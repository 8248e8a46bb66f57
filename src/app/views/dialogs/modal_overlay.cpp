#include "app/views/dialogs/modal_overlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

namespace sarnel {

namespace {

// The scrim over the window (black at 54 percent).
const QColor kScrim = QColor::fromRgba(0x8A000000);
// The least room a dialog keeps to the window's edges.
constexpr int kDialogMargin = 24;

}  // namespace

ModalOverlay::ModalOverlay(QWidget* window, Placement placement, bool barrierDismissible)
    : QWidget(window), m_placement(placement), m_barrierDismissible(barrierDismissible) {
    // Keeps mouse events the overlay ignores from travelling on to the window underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    hide();
    // The overlay is not in a layout, so it has to watch the window's resize events to keep
    // covering it.
    window->installEventFilter(this);
}

// Destroyed while open, the overlay still has to give back its count and wake exec(), whose loop
// would otherwise go on running.
ModalOverlay::~ModalOverlay() {
    if (m_open) --s_openCount;
    if (m_loop) m_loop->quit();
}

// The overlay becomes the content's parent and so deletes it. Nothing is placed here, so set the
// content before open().
void ModalOverlay::setContent(QWidget* content) {
    m_content = content;
    m_content->setParent(this);
}

void ModalOverlay::open() {
    if (m_open) return;
    m_open = true;
    ++s_openCount;
    m_answer = noAnswer;
    // Must be read before the focus moves into the content, since done() gives the focus back to
    // this widget.
    m_previousFocus = QApplication::focusWidget();
    setGeometry(parentWidget()->rect());
    show();
    raise();
    if (m_placement == Placement::bottomSheet) {
        m_slide = new QVariantAnimation(this);
        m_slide->setDuration(sheetSlideMs);
        m_slide->setStartValue(0.0);
        m_slide->setEndValue(1.0);
        m_slide->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { placeContent(v.toDouble()); });
        // Puts the sheet below the bottom edge before the first animation step. The animation
        // deletes itself at the end, which clears m_slide and tells eventFilter() that the sheet
        // stands at its full height.
        placeContent(0.0);
        m_slide->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        placeContent(1.0);
    }
    // The chosen widget, else the first focusable widget of the content, else the overlay.
    QWidget* first = m_initialFocus ? m_initialFocus.data() : nextFocusable(this, true);
    first->setFocus(Qt::PopupFocusReason);
}

int ModalOverlay::exec() {
    QPointer<ModalOverlay> self(this);
    QEventLoop loop;
    m_loop = &loop;
    open();
    loop.exec(QEventLoop::DialogExec);
    // If the overlay died inside the loop, its members are gone and must not be touched.
    if (!self) return noAnswer;
    m_loop = nullptr;
    return m_answer;
}

int ModalOverlay::execOnce(ModalOverlay* overlay) {
    QPointer<ModalOverlay> guard(overlay);
    const int answer = overlay->exec();
    // The guard is null when the overlay was already destroyed during the wait, and deleting null
    // does nothing.
    delete guard;
    return answer;
}

// Only the first call after open() counts, so a second click or Escape cannot change the answer.
// quit() merely marks the loop to end, so finished() is emitted before exec() returns.
void ModalOverlay::done(int answer) {
    if (!m_open) return;
    m_open = false;
    --s_openCount;
    m_answer = answer;
    hide();
    if (m_previousFocus) m_previousFocus->setFocus(Qt::PopupFocusReason);
    if (m_loop) m_loop->quit();
    emit finished(answer);
}

// The focus chain runs through the whole window, hence the ancestor test. `from` itself is tested
// last, so a lone button gets the focus back instead of losing it to the overlay.
QWidget* ModalOverlay::nextFocusable(QWidget* from, bool next) const {
    QWidget* w = from;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != this && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) &&
            w->isEnabled()) {
            return w;
        }
    } while (w != from);
    return const_cast<ModalOverlay*>(this);
}

void ModalOverlay::placeContent(double slide) {
    if (!m_content) return;
    const QRect area = rect();
    if (m_placement == Placement::bottomSheet) {
        const int wanted = m_content->hasHeightForWidth() ? m_content->heightForWidth(area.width())
                                                          : m_content->sizeHint().height();
        const int height = std::min(wanted, area.height());
        const int shown = int(height * slide);
        m_content->setGeometry(0, area.height() - shown, area.width(), height);
        return;
    }
    const QSize hint = m_content->sizeHint();
    // The height is asked for the width the content will have: a dialog of
    // fixed width keeps it, whatever the hint of its wrapped texts.
    const int wanted = std::clamp(hint.width(), m_content->minimumWidth(), m_content->maximumWidth());
    const int width = std::min(wanted, std::max(0, area.width() - 2 * kDialogMargin));
    const int height = m_content->hasHeightForWidth() ? m_content->heightForWidth(width) : hint.height();
    const QSize size(width, std::min({height, m_content->maximumHeight(), std::max(0, area.height() - 2 * kDialogMargin)}));
    QRect box(QPoint(0, 0), size);
    box.moveCenter(area.center());
    m_content->setGeometry(box);
}

void ModalOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kScrim);
}

void ModalOverlay::mousePressEvent(QMouseEvent* event) {
    // Presses inside the content never reach here; this is the scrim.
    event->accept();
    if (m_barrierDismissible) done(noAnswer);
}

void ModalOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        done(noAnswer);
        return;
    }
    // Enter presses the focused button, or the default one from a field, as
    // in a dialog window; a push button outside a QDialog leaves Enter to its
    // parents.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!button || !isAncestorOf(button)) button = m_defaultButton;
        if (button && button->isEnabled()) button->click();
    }
    event->accept();  // nothing behind the overlay sees the keys
}

bool ModalOverlay::focusNextPrevChild(bool next) {
    // Cycle through the content's focusable widgets only.
    QWidget* current = QApplication::focusWidget();
    if (!current || !isAncestorOf(current)) current = this;
    nextFocusable(current, next)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returning true on every path stops Qt from looking for the next widget outside the overlay.
    return true;
}

bool ModalOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_open) {
        setGeometry(parentWidget()->rect());
        // A resize during the slide keeps the sheet at its current stage instead of jumping to the
        // end.
        placeContent(m_slide ? m_slide->currentValue().toDouble() : 1.0);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sarnel
