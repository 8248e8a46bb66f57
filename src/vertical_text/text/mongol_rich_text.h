#pragma once

#include <QColor>
#include <QWidget>

#include "vertical_text/text/mongol_render_paragraph.h"

namespace sarnel {

// A widget showing a styled-text tree as read-only vertical text. It wraps at
// its height and clips, fades or ellipsizes what does not fit. Qt sizes
// widgets by width, so a parent that knows the height asks widthForHeight().
class MongolRichText : public QWidget {
    Q_OBJECT

public:
    explicit MongolRichText(TextSpan text, QWidget* parent = nullptr);

    void setText(const TextSpan& text);
    void setTextAlign(MongolTextAlign align);
    void setOverflow(TextOverflow overflow);
    void setTextScaleFactor(double factor);
    void setMaxLines(std::optional<int> maxLines);
    // A range shown selected, under the text, in `color`; an empty range shows none.
    void setSelection(TextRange range, QColor color);
    TextRange selection() const { return m_selection; }

    // The width the text needs when its lines are `height` long.
    double widthForHeight(double height);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    MongolRenderParagraph& renderParagraph() { return m_render; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    mutable MongolRenderParagraph m_render;
    TextRange m_selection;
    QColor m_selectionColor;
};

}  // namespace sarnel
