#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class QEventLoop;
class QVariantAnimation;

namespace sarnel {

// A modal view laid over the whole window: a scrim that dims the window and
// takes every pointer press, and one content widget, centred (a dialog) or
// standing on the bottom edge (a sheet, which slides up). Escape closes it
// without an answer; so does a press on the scrim when it is dismissible.
// Tab moves the focus only among the content's widgets, so nothing behind the
// overlay reacts until it closes.
class ModalOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Placement { center, bottomSheet };
    static constexpr int noAnswer = -1;
    static constexpr int sheetSlideMs = 250;

    ModalOverlay(QWidget* window, Placement placement, bool barrierDismissible);
    ~ModalOverlay() override;

    // The content widget; its size hint sets its size (a sheet spans the width).
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    bool isBarrierDismissible() const { return m_barrierDismissible; }
    // True while any overlay is open.
    static bool isAnyOpen() { return s_openCount > 0; }

    // The widget that takes the focus when the overlay opens; by default the
    // first focusable widget of the content.
    void setInitialFocus(QWidget* widget) { m_initialFocus = widget; }
    // The button Enter presses when the focus is on a field, not on a button.
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }

    // Shows the overlay and focuses its content; returns at once.
    void open();
    // Opens the overlay and waits for its answer.
    int exec();
    // Opens `overlay`, waits for its answer and deletes it.
    static int execOnce(ModalOverlay* overlay);
    // Closes the overlay with `answer`.
    void done(int answer);

signals:
    void finished(int answer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeContent(double slide);
    // The content's focusable widget after (or before) `from` in the focus
    // chain, going round; the overlay itself when the content has none.
    QWidget* nextFocusable(QWidget* from, bool next) const;

    Placement m_placement;
    bool m_barrierDismissible;
    QWidget* m_content = nullptr;
    QPointer<QWidget> m_previousFocus;
    QPointer<QWidget> m_initialFocus;
    QPointer<QAbstractButton> m_defaultButton;
    QEventLoop* m_loop = nullptr;
    QPointer<QVariantAnimation> m_slide;
    int m_answer = noAnswer;
    bool m_open = false;
    static inline int s_openCount = 0;
};

}  // namespace sarnel
