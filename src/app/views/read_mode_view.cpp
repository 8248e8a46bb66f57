#include "app/views/read_mode_view.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/views/highlight_text_editing_controller.h"
#include "vertical_text/text/mongol_rich_text.h"

ReadModeView::ReadModeView(QWidget* parent)
    : SidewaysScrollArea(parent), m_content(new QWidget), m_text(new MongolRichText(TextSpan(), m_content)) {
    setObjectName(QStringLiteral("ReadModeView"));
    setFocusPolicy(Qt::StrongFocus);
    setWidget(m_content);
    // The editor background shows through (after setWidget, which turns the fill on).
    viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    // Aligned to the top, clipped, at a text scale of 1 and without a line
    // limit: the text view's defaults.
    m_text->setObjectName(QStringLiteral("ReadModeText"));
    m_text->move(kInset, kInset);
}

void ReadModeView::setContent(const QString& text, const TextStyle& style, const QList<SearchMatch>& matches,
                              int currentIndex, Brightness brightness) {
    // Lay out at the height the text will have, not at whatever it had before.
    const int lineLength = std::max(0, viewport()->height() - 2 * kInset);
    if (m_text->height() != lineLength) m_text->resize(m_text->width(), lineLength);
    m_showsPlaceholder = text.isEmpty();
    if (m_showsPlaceholder) {
        TextStyle faded = style;
        faded.color = QColor(style.color.value_or(Qt::black));
        faded.color->setAlphaF(0.4f);
        m_text->setText(TextSpan(placeholder, faded));
    } else if (matches.isEmpty()) {
        m_text->setText(TextSpan(text, style));
    } else {
        TextStyle matchStyle = style;
        matchStyle.backgroundColor = AppTheme::searchHighlightColor(brightness);
        TextStyle currentStyle = style;
        currentStyle.backgroundColor = AppTheme::currentMatchColor(brightness);
        currentStyle.color = QColor(Qt::white);
        m_text->setText(HighlightTextEditingController::highlightedSpan(text, matches, currentIndex, style,
                                                                        matchStyle, currentStyle));
    }
    // One line thickness per wheel line and arrow key.
    horizontalScrollBar()->setSingleStep(std::max(1, int(style.fontSize.value_or(22) * style.height.value_or(1.5))));
    layoutText();
}

void ReadModeView::shareMeasurements(std::shared_ptr<TextRunCache> cache) {
    m_text->renderParagraph().textPainter().setRunCache(std::move(cache));
}

void ReadModeView::layoutText() {
    const QSize viewportSize = viewport()->size();
    const int lineLength = std::max(0, viewportSize.height() - 2 * kInset);
    const int width = int(std::ceil(m_text->widthForHeight(lineLength)));
    m_text->resize(width, lineLength);
    m_content->resize(std::max(viewportSize.width(), width + 2 * kInset), viewportSize.height());
}

void ReadModeView::resizeEvent(QResizeEvent* event) {
    const int anchor = firstVisibleOffset();
    SidewaysScrollArea::resizeEvent(event);
    layoutText();
    if (horizontalScrollBar()->value() > 0) scrollToOffset(anchor);
}

int ReadModeView::firstVisibleOffset() const {
    // The first line whose left half is in view.
    MongolRenderParagraph& paragraph = m_text->renderParagraph();
    const double x = horizontalScrollBar()->value() - kInset + paragraph.textPainter().preferredLineWidth() / 2;
    return paragraph.positionAt(QPointF(std::max(0.0, x), 0)).offset;
}

void ReadModeView::scrollToOffset(int offset) {
    // The line lands where the first line lies when the area is not scrolled.
    const QPointF caret = m_text->renderParagraph().textPainter().getOffsetForCaret(TextPosition{offset});
    horizontalScrollBar()->setValue(int(std::lround(caret.x())));
}

void ReadModeView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = horizontalScrollBar();
    switch (event->key()) {
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_Right: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_Left: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
        case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
        default: SidewaysScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}
