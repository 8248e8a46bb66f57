#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QSizeF>
#include <functional>
#include <optional>

#include "vertical_text/base/box_constraints.h"
#include "vertical_text/base/mongol_text_painter.h"

namespace sarnel {

// What happens to text that does not fit its box.
enum class TextOverflow { clip, fade, ellipsis, visible };

// Sizes, clips and paints read-only vertical text through a MongolTextPainter.
// The text wraps at the box's maximum height; lines run left to right.
// The owner is told through the callbacks when layout or paint is needed.
class MongolRenderParagraph {
public:
    explicit MongolRenderParagraph(TextSpan text, MongolTextAlign textAlign = MongolTextAlign::top,
                                   TextOverflow overflow = TextOverflow::clip, double textScaleFactor = 1.0,
                                   std::optional<int> maxLines = std::nullopt);

    std::function<void()> onNeedsLayout;
    std::function<void()> onNeedsPaint;

    const TextSpan& text() const { return *m_textPainter.text(); }
    void setText(const TextSpan& text);
    MongolTextAlign textAlign() const { return m_textPainter.textAlign(); }
    void setTextAlign(MongolTextAlign align);
    TextOverflow overflow() const { return m_overflow; }
    void setOverflow(TextOverflow overflow);
    double textScaleFactor() const { return m_textPainter.textScaleFactor(); }
    void setTextScaleFactor(double factor);
    std::optional<int> maxLines() const { return m_textPainter.maxLines(); }
    void setMaxLines(std::optional<int> maxLines);

    QSizeF performLayout(const BoxConstraints& constraints);
    QSizeF size() const { return m_size; }
    bool needsClipping() const { return m_needsClipping; }
    bool hasFadeShader() const { return m_fadeShader.has_value(); }
    void paint(QPainter& painter, QPointF offset);

    double computeMinIntrinsicWidth(double height);
    double computeMaxIntrinsicWidth(double height);
    double computeMinIntrinsicHeight();
    double computeMaxIntrinsicHeight();
    double computeDistanceToActualBaseline(TextBaseline baseline);
    // The text position under a local point (a pointer going down there).
    TextPosition positionAt(QPointF localPoint);

    MongolTextPainter& textPainter() { return m_textPainter; }

private:
    void layoutTextWithConstraints(const BoxConstraints& constraints);
    static std::optional<QString> ellipsisFor(TextOverflow overflow);
    void needsLayout();
    void needsPaint();

    MongolTextPainter m_textPainter;
    TextOverflow m_overflow;
    BoxConstraints m_constraints;
    QSizeF m_size;
    bool m_needsClipping = false;
    std::optional<QLinearGradient> m_fadeShader;
};

}  // namespace sarnel
