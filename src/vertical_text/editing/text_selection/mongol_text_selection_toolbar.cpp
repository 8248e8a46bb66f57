/*
 * Shows a card of icon buttons beside the selection, as a column, and moves the buttons that do
 * not fit into a row opened by an overflow button. New anchors, new items, a toggle of the
 * overflow and a resize of the parent all end in `relayout`. That measures the buttons, lets
 * `layoutItems` arrange them, places the widget inside the parent and stores the card rectangle
 * that `paintEvent` draws. The height of the closed column is remembered so that the open row can
 * line up with it.
 */
#include "vertical_text/editing/text_selection/mongol_text_selection_toolbar.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "vertical_text/editing/text_selection/mongol_text_selection_toolbar_button.h"

namespace sarnel {

namespace {

// Room around the card for its shadow.
constexpr double kShadowMargin = 2.0;
constexpr double kOverflowButtonPadding = 8.0;

// Where the toolbar's children go: index 0 is the overflow button, then the
// item buttons in order.
struct ItemsLayout {
    // The last child that fits in the column; -1 when all fit.
    int lastIndexThatFits = -1;
    std::vector<bool> painted;
    // Measured from the top left corner of the items; a child that is not painted keeps an empty
    // rectangle.
    std::vector<QRectF> rects;
    QSizeF size;
};

// Closed, the fitting children stack downwards with the overflow button last; open, the remaining
// ones form a row. `isAbove` only picks the end of that row for the overflow button, and
// `relayout` passes `m_fitsLeft` for it.
ItemsLayout layoutItems(const std::vector<QSizeF>& natural, QSizeF maxSize, bool isAbove, bool overflowOpen) {
    ItemsLayout layout;
    const int count = int(natural.size());
    layout.painted.assign(count, false);
    layout.rects.assign(count, QRectF());
    // The code below reads index 0, so an empty list has to leave here.
    if (count == 0) return layout;
    // This limits the width of each child, not the total of the row.
    const double maxWidth =
        overflowOpen ? maxSize.width() : std::min(MongolTextSelectionToolbar::kToolbarWidth, maxSize.width());
    const double maxHeight = maxSize.height();

    std::vector<QSizeF> sizes(count);
    double height = 0;
    for (int i = 0; i < count; ++i) {
        // With the menu closed, the children after the overflow are not laid out.
        if (layout.lastIndexThatFits != -1 && !overflowOpen) break;
        // Capping the height also means child 0 alone can never overflow, so a real result is at
        // least 0 and cannot be mistaken for the -1 that says all fit.
        sizes[i] = QSizeF(std::min(natural[i].width(), maxWidth), std::min(natural[i].height(), maxHeight));
        height += sizes[i].height();
        // The sum includes the overflow button from the start. With a limit of 100 and five
        // children of 30, it reaches 120 at index 3, so the last that fits is 2: two items and the
        // overflow button, 90 in all.
        if (height > maxHeight && layout.lastIndexThatFits == -1) layout.lastIndexThatFits = i - 1;
    }
    // The last button overflows only because of the overflow button: show it instead.
    if (layout.lastIndexThatFits != -1 && layout.lastIndexThatFits == count - 2 &&
        height - sizes[0].height() <= maxHeight) {
        // With a limit of 100 and four children of 30, the sum passes the limit only at the last
        // one. Without the overflow button the three items need 90, so all are shown and the
        // button goes.
        layout.lastIndexThatFits = -1;
    }

    const int last = layout.lastIndexThatFits;
    layout.painted[0] = last != -1;
    // Closed, this picks the items up to `last`; open, those after it. With `last` at 2 and four
    // items, that is 1 and 2, then 3 and 4.
    for (int i = 1; i < count; ++i) layout.painted[i] = last == -1 || (i > last) == overflowOpen;

    const QSizeF overflowButton = sizes[0];
    if (!overflowOpen) {
        double y = 0;
        double width = 0;
        for (int i = 1; i < count; ++i) {
            if (!layout.painted[i]) continue;
            layout.rects[i] = QRectF(QPointF(0, y), sizes[i]);
            y += sizes[i].height();
            width = std::max(width, sizes[i].width());
        }
        if (layout.painted[0]) {
            layout.rects[0] = QRectF(QPointF(0, y), overflowButton);
            y += overflowButton.height();
            width = std::max(width, overflowButton.width());
        }
        layout.size = QSizeF(width, y);
    } else {
        // The overflow button takes the end of the row towards the anchors: the right end when the
        // toolbar lies left of them, the left end otherwise.
        double x = isAbove ? 0 : overflowButton.width();
        double height = overflowButton.height();
        for (int i = 1; i < count; ++i) {
            if (!layout.painted[i]) continue;
            layout.rects[i] = QRectF(QPointF(x, 0), sizes[i]);
            x += sizes[i].width();
            height = std::max(height, sizes[i].height());
        }
        if (isAbove) {
            layout.rects[0] = QRectF(QPointF(x, 0), overflowButton);
            x += overflowButton.width();
        } else {
            layout.rects[0] = QRectF(QPointF(0, 0), overflowButton);
        }
        layout.size = QSizeF(x, height);
    }
    return layout;
}

// Only icons and their order count, so a list that differs just in its actions is the same here
// and keeps its buttons. Lists of different length are never the same.
bool sameButtons(const std::vector<TextSelectionToolbarItem>& a, const std::vector<TextSelectionToolbarItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.icon == y.icon; });
}

}  // namespace

MongolTextSelectionToolbar::MongolTextSelectionToolbar(QWidget* window)
    : QWidget(window),
      m_overflowButton(new MongolTextSelectionToolbarButton(
          QStringLiteral("more_horiz"), {kOverflowButtonPadding, kOverflowButtonPadding}, this)) {
    // A click on the toolbar must not take the keyboard focus away from the text being edited.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(m_overflowButton, &QAbstractButton::clicked, this, [this] { setOverflowOpen(!m_overflowOpen); });
    // The anchors are placed within the parent's size, and a child gets no event of its own when
    // the parent is resized.
    if (window) window->installEventFilter(this);
}

MongolTextSelectionToolbar::~MongolTextSelectionToolbar() = default;

void MongolTextSelectionToolbar::setAnchors(QPointF left, QPointF right) {
    m_leftAnchor = left;
    m_rightAnchor = right;
    relayout();
}

void MongolTextSelectionToolbar::setItems(std::vector<TextSelectionToolbarItem> items) {
    // Compared before the move below, which replaces the old list.
    const bool reset = !sameButtons(m_items, items);
    m_items = std::move(items);
    if (reset) {
        qDeleteAll(m_buttons);
        m_buttons.clear();
        // Written directly and not through `setOverflowOpen`, which would run `relayout` while
        // there are no buttons.
        m_overflowOpen = false;
        m_overflowButton->setIconName(QStringLiteral("more_horiz"));
        // The stored height belongs to the old set of buttons; the next closed layout records a
        // new one.
        m_closedHeight.reset();
        const int count = int(m_items.size());
        for (int i = 0; i < count; ++i) {
            auto* button = new MongolTextSelectionToolbarButton(
                m_items[i].icon, MongolTextSelectionToolbarButton::getPadding(i, count), this);
            // Captures the index and not the action. When `setItems` keeps the buttons because the
            // icons match, a click still finds the newest action in `m_items`.
            connect(button, &QAbstractButton::clicked, this, [this, i] {
                // The action may hide this toolbar; keep the function alive while it runs.
                const std::function<void()> action = m_items[std::size_t(i)].action;
                if (action) action();
            });
            m_buttons.push_back(button);
        }
    }
    relayout();
}

void MongolTextSelectionToolbar::setOverflowOpen(bool open) {
    if (m_overflowOpen == open) return;
    m_overflowOpen = open;
    m_overflowButton->setIconName(open ? QStringLiteral("arrow_back") : QStringLiteral("more_horiz"));
    relayout();
}

bool MongolTextSelectionToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) relayout();
    // The event is only observed: the base class decides the result, so the parent still handles
    // its own resize.
    return QWidget::eventFilter(watched, event);
}

void MongolTextSelectionToolbar::relayout() {
    const QWidget* window = parentWidget();
    if (!window) return;
    const double leftInset = kScreenPadding;
    // Left of the selection is preferred, provided a full toolbar width fits between the padding
    // and the left anchor.
    m_fitsLeft = m_leftAnchor.x() - leftInset >= kToolbarWidth;
    const QRectF area(leftInset, kScreenPadding, std::max(0.0, window->width() - leftInset - kScreenPadding),
                      std::max(0.0, window->height() - 2 * kScreenPadding));

    // The overflow button goes in first, which makes item `i` child `i + 1` in the layout.
    std::vector<QSizeF> natural{QSizeF(m_overflowButton->sizeHint())};
    for (const MongolTextSelectionToolbarButton* button : m_buttons) natural.emplace_back(button->sizeHint());
    const ItemsLayout items = layoutItems(natural, area.size(), m_fitsLeft, m_overflowOpen);

    // Opening the overflow row keeps the bottom edge where the closed column had it.
    if (!m_overflowOpen && !m_closedHeight && !m_buttons.empty()) m_closedHeight = items.size.height();
    const QSizeF box(std::min(items.size.width(), area.width()),
                     std::min(std::max(items.size.height(), m_closedHeight.value_or(items.size.height())),
                              area.height()));
    // Moves the items to the bottom of the box. With a closed height of 90 and an open row of 30,
    // the box stays 90 high and the row starts at 60, so its bottom edge does not move.
    const QPointF itemsOffset(0, box.height() - items.size.height());

    // Placement inside the area: beside the anchors, centred on their height.
    const QPointF left = m_leftAnchor - area.topLeft();
    const QPointF right = m_rightAnchor - area.topLeft();
    double x = m_fitsLeft ? std::max(0.0, left.x() - box.width()) : right.x();
    // `std::clamp` needs a lower bound no greater than the upper one, which the inner `max`
    // ensures.
    x = std::clamp(x, 0.0, std::max(0.0, area.width() - box.width()));
    double y = left.y() - box.height() / 2;
    if (y < 0) {
        y = 0;
    } else if (y + box.height() > area.height()) {
        // Cannot become negative, since the box height was limited to the area height.
        y = area.height() - box.height();
    }

    const QPointF origin = area.topLeft() + QPointF(x, y) - QPointF(kShadowMargin, kShadowMargin);
    // Grown by the margin on each side so that the shadow is not cut off, then rounded outwards to
    // whole pixels.
    setGeometry(QRectF(origin, box + QSizeF(2 * kShadowMargin, 2 * kShadowMargin)).toAlignedRect());
    const QPointF inside = QPointF(kShadowMargin, kShadowMargin) + itemsOffset;
    // In widget coordinates, and covering the items only: the part of the box above an open row
    // stays unpainted.
    m_card = QRectF(inside, items.size);

    const auto place = [&](MongolTextSelectionToolbarButton* button, int index) {
        button->setVisible(items.painted[std::size_t(index)]);
        if (items.painted[std::size_t(index)]) {
            button->setGeometry(items.rects[std::size_t(index)].translated(inside).toAlignedRect());
        }
    };
    place(m_overflowButton, 0);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) place(m_buttons[i], int(i) + 1);
    // The card can change while the widget keeps its geometry, so a repaint is asked for
    // explicitly.
    update();
}

void MongolTextSelectionToolbar::paintEvent(QPaintEvent*) {
    if (m_card.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow below the card, then the card in the surface colour tinted
    // with a little of the primary colour, as an elevated surface is.
    painter.setPen(Qt::NoPen);
    // The larger, fainter layer comes first: step 2 reaches 1 to each side and 2 below with alpha
    // 18, then step 1 reaches 0.5 and 1 with alpha 36. Neither goes beyond `kShadowMargin`.
    for (int step = 2; step >= 1; --step) {
        painter.setBrush(QColor(0, 0, 0, 18 * (3 - step)));
        painter.drawRoundedRect(m_card.adjusted(-step / 2.0, 0, step / 2.0, step), kCornerRadius + step,
                                kCornerRadius + step);
    }
    const QColor surface = palette().color(QPalette::Base);
    const QColor tint = palette().color(QPalette::Highlight);
    // The weights add up to 1, so each channel stays in range: a surface value of 1.0 with a tint
    // of 0.2 gives 0.96.
    const QColor card = QColor::fromRgbF(surface.redF() * 0.95f + tint.redF() * 0.05f,
                                         surface.greenF() * 0.95f + tint.greenF() * 0.05f,
                                         surface.blueF() * 0.95f + tint.blueF() * 0.05f);
    painter.setBrush(card);
    painter.drawRoundedRect(m_card, kCornerRadius, kCornerRadius);
}

}  // namespace sarnel
