/*
 * Lays out text for a box, decides whether it must be clipped or faded, and paints it accordingly.
 * Setters pass a changed value to the painter and then ask the owner for layout or paint through
 * the callbacks. performLayout has to run before paint, because it stores the constraints, the
 * size and the overflow decision that painting uses. The intrinsic size queries share the same
 * painter and leave it laid out for other bounds, so painting, hit testing and the baseline first
 * lay it out again with the stored constraints.
 */
#include "vertical_text/text/mongol_render_paragraph.h"

#include <QImage>
#include <cmath>

namespace sarnel {

namespace {

const QString kEllipsis = QString(QChar(0x2026));

}  // namespace

MongolRenderParagraph::MongolRenderParagraph(TextSpan text, MongolTextAlign textAlign, TextOverflow overflow,
                                             double textScaleFactor, std::optional<int> maxLines)
    : m_textPainter(std::move(text), textAlign, textScaleFactor, maxLines, ellipsisFor(overflow)),
      m_overflow(overflow) {}

std::optional<QString> MongolRenderParagraph::ellipsisFor(TextOverflow overflow) {
    if (overflow == TextOverflow::ellipsis) return kEllipsis;
    return std::nullopt;
}

void MongolRenderParagraph::needsLayout() {
    if (onNeedsLayout) onNeedsLayout();
}

void MongolRenderParagraph::needsPaint() {
    if (onNeedsPaint) onNeedsPaint();
}

void MongolRenderParagraph::setText(const TextSpan& text) {
    const RenderComparison comparison = m_textPainter.text()->compareTo(text);
    // Relies on the order of the enum's values: for results up to metadata the painter keeps its
    // old span, and neither callback runs.
    if (comparison <= RenderComparison::metadata) return;
    m_textPainter.setText(text);
    if (comparison == RenderComparison::layout) {
        needsLayout();
    } else {
        needsPaint();
    }
}

void MongolRenderParagraph::setTextAlign(MongolTextAlign align) {
    if (m_textPainter.textAlign() == align) return;
    m_textPainter.setTextAlign(align);
    needsPaint();  // painting lays the text out again
}

void MongolRenderParagraph::setOverflow(TextOverflow overflow) {
    if (m_overflow == overflow) return;
    m_overflow = overflow;
    m_textPainter.setEllipsis(ellipsisFor(overflow));
    // A layout is needed even between clip and fade, since performLayout is where clipping and the
    // gradient are decided.
    needsLayout();
}

void MongolRenderParagraph::setTextScaleFactor(double factor) {
    if (m_textPainter.textScaleFactor() == factor) return;
    m_textPainter.setTextScaleFactor(factor);
    needsLayout();
}

void MongolRenderParagraph::setMaxLines(std::optional<int> maxLines) {
    if (m_textPainter.maxLines() == maxLines) return;
    m_textPainter.setMaxLines(maxLines);
    // The gradient was measured for the old lines; the next performLayout builds another if it is
    // still needed.
    m_fadeShader.reset();
    needsLayout();
}

void MongolRenderParagraph::layoutTextWithConstraints(const BoxConstraints& constraints) {
    // Only the heights are passed on, as they bound the line length. The width plays no part in
    // wrapping; performLayout compares it with the box afterwards.
    m_textPainter.layout(constraints.minHeight, constraints.maxHeight);
}

QSizeF MongolRenderParagraph::performLayout(const BoxConstraints& constraints) {
    m_constraints = constraints;
    layoutTextWithConstraints(constraints);
    const QSizeF textSize = m_textPainter.size();
    const bool exceededMaxLines = m_textPainter.didExceedMaxLines();
    m_size = constraints.constrain(textSize);
    // Lines dropped by maxLines count as overflow in width even when the remaining ones fit.
    // Otherwise text 120 wide in a box 100 wide overflows.
    const bool widthOverflow = m_size.width() < textSize.width() || exceededMaxLines;
    // The painter's height is clamped to the constraints, so a run longer
    // than the box (never broken) shows only in the longest run.
    const bool heightOverflow =
        m_size.height() < textSize.height() || m_size.height() < m_textPainter.minIntrinsicHeight();
    // Cleared before the early return, so text that fits again is not painted with the last
    // layout's clip or fade.
    m_fadeShader.reset();
    m_needsClipping = false;
    if (!widthOverflow && !heightOverflow) return m_size;
    switch (m_overflow) {
        case TextOverflow::visible:
            // Clipping stays off, so paint draws past the edges of the box.
            break;
        case TextOverflow::clip:
        case TextOverflow::ellipsis:
            m_needsClipping = true;
            break;
        case TextOverflow::fade: {
            m_needsClipping = true;
            // An ellipsis in the text's own style and scale serves as the measure for the length
            // of the fade.
            MongolTextPainter fadeSizePainter(TextSpan(kEllipsis, text().style), MongolTextAlign::top,
                                              m_textPainter.textScaleFactor());
            fadeSizePainter.layout();
            QLinearGradient gradient;
            // Lines too long fade toward their ends; lines too many fade toward the right.
            if (heightOverflow) {
                // A box 200 high with an ellipsis 16 high fades from y 184 to 200. This branch
                // also wins when both directions overflow.
                gradient = QLinearGradient(QPointF(0, m_size.height() - fadeSizePainter.height()),
                                           QPointF(0, m_size.height()));
            } else {
                // Here half the ellipsis width is used: a box 300 wide and an ellipsis 20 wide
                // fade from x 290 to 300.
                gradient = QLinearGradient(QPointF(m_size.width() - fadeSizePainter.width() / 2, 0),
                                           QPointF(m_size.width(), 0));
            }
            // Only the alpha of these colours counts, because paint uses the gradient as a mask.
            // Before its start the gradient stays fully opaque.
            gradient.setColorAt(0, QColor(255, 255, 255, 255));
            gradient.setColorAt(1, QColor(255, 255, 255, 0));
            m_fadeShader = gradient;
            break;
        }
    }
    return m_size;
}

void MongolRenderParagraph::paint(QPainter& painter, QPointF offset) {
    // An intrinsic size query since performLayout may have left the painter with other line
    // breaks.
    layoutTextWithConstraints(m_constraints);
    const QRectF box(offset, m_size);
    if (!m_needsClipping) {
        m_textPainter.paint(painter, offset);
        return;
    }
    painter.save();
    // Intersecting keeps the clip the caller has set, such as the exposed part of a widget.
    painter.setClipRect(box, Qt::IntersectClip);
    if (!m_fadeShader) {
        m_textPainter.paint(painter, offset);
    } else {
        // Paint into a layer, then let the gradient's alpha fade it out.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // Sized in device pixels to stay sharp: 100 by 50 at a ratio of 1.5 gives 150 by 75. The
        // minimum of 1 by 1 avoids a null image, which cannot be painted on.
        QImage layer((m_size * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the layer is drawn.
            QPainter layerPainter(&layer);
            layerPainter.setRenderHints(painter.renderHints());
            m_textPainter.paint(layerPainter, {0, 0});
            // Multiplies what the layer holds by the gradient's alpha. Done directly on the
            // target, this would fade the background along with the text.
            layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            layerPainter.fillRect(QRectF(QPointF(0, 0), m_size), *m_fadeShader);
        }
        painter.drawImage(offset, layer);
    }
    painter.restore();
}

double MongolRenderParagraph::computeMinIntrinsicWidth(double height) {
    // Equal minimum and maximum fix the line length, so the minimum and maximum widths come out
    // the same for a given height.
    m_textPainter.layout(height, height);
    return m_textPainter.width();
}

double MongolRenderParagraph::computeMaxIntrinsicWidth(double height) {
    m_textPainter.layout(height, height);
    return m_textPainter.width();
}

double MongolRenderParagraph::computeMinIntrinsicHeight() {
    m_textPainter.layout();
    return m_textPainter.minIntrinsicHeight();
}

double MongolRenderParagraph::computeMaxIntrinsicHeight() {
    m_textPainter.layout();
    return m_textPainter.maxIntrinsicHeight();
}

double MongolRenderParagraph::computeDistanceToActualBaseline(TextBaseline baseline) {
    layoutTextWithConstraints(m_constraints);
    return m_textPainter.computeDistanceToActualBaseline(baseline);
}

TextPosition MongolRenderParagraph::positionAt(QPointF localPoint) {
    layoutTextWithConstraints(m_constraints);
    return m_textPainter.getPositionForOffset(localPoint);
}

}  // namespace sarnel
