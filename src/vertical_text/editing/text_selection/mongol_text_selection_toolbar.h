#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "vertical_text/editing/text_selection/mongol_text_selection_controls.h"

namespace sarnel {

class MongolTextSelectionToolbarButton;

// The vertical selection toolbar: a column of icon buttons on a card, to the
// left of the selection when it fits there and to its right otherwise,
// centred on the selection's height and kept inside the window. When the
// column is taller than the window allows, it shows the buttons that fit and
// an overflow button that opens the others in a row; opening keeps the
// toolbar's bottom edge in place. A child of the window, placed in its
// coordinates; it never takes the keyboard focus.
class MongolTextSelectionToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr double kToolbarWidth = 44.0;
    static constexpr double kScreenPadding = 8.0;
    static constexpr double kCornerRadius = 7.0;

    explicit MongolTextSelectionToolbar(QWidget* window);
    ~MongolTextSelectionToolbar() override;

    // Anchors in the window's coordinates.
    void setAnchors(QPointF left, QPointF right);
    // A different list of buttons (by icon) closes the overflow row and starts afresh.
    void setItems(std::vector<TextSelectionToolbarItem> items);
    bool isEmpty() const { return m_items.empty(); }

    bool fitsLeft() const { return m_fitsLeft; }
    bool overflowOpen() const { return m_overflowOpen; }
    void setOverflowOpen(bool open);
    // The item buttons and the overflow button, shown or not.
    const std::vector<MongolTextSelectionToolbarButton*>& buttons() const { return m_buttons; }
    MongolTextSelectionToolbarButton* overflowButton() const { return m_overflowButton; }
    // The card in the toolbar's coordinates.
    QRectF cardRect() const { return m_card; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();

    std::vector<TextSelectionToolbarItem> m_items;
    std::vector<MongolTextSelectionToolbarButton*> m_buttons;
    MongolTextSelectionToolbarButton* m_overflowButton;
    QPointF m_leftAnchor;
    QPointF m_rightAnchor;
    bool m_fitsLeft = true;
    bool m_overflowOpen = false;
    // The column's height with the overflow row closed, once measured.
    std::optional<double> m_closedHeight;
    QRectF m_card;
};

}  // namespace sarnel
