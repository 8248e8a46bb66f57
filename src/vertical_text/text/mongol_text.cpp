/*
 * Turns a string and a style into one span and passes it to the base class again whenever the
 * string, the style, or the widget's font or palette changes.
 */
#include "vertical_text/text/mongol_text.h"

#include <QEvent>

namespace sarnel {

MongolText::MongolText(QString data, TextStyle style, std::optional<MongolTextAlign> textAlign,
                       std::optional<TextOverflow> overflow, QWidget* parent)
    : MongolRichText(TextSpan(), parent), m_data(std::move(data)), m_style(std::move(style)) {
    // The base starts with an empty span, since resolving needs the constructed widget's font and
    // the two members.
    setText(resolvedSpan());
    setTextAlign(textAlign.value_or(MongolTextAlign::top));
    setOverflow(overflow.value_or(TextOverflow::clip));
}

TextStyle MongolText::defaultTextStyle(const QWidget& widget) {
    TextStyle style;
    const QFont font = widget.font();
    style.fontFamily = font.family();
    // The pixel size is -1 for a font set in points; 12 points at 96 dpi then give 16 pixels.
    style.fontSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget.logicalDpiY() / 72.0;
    style.color = widget.palette().color(QPalette::WindowText);
    return style;
}

TextSpan MongolText::resolvedSpan() const {
    // With inherit off, the widget's font and colour are left out.
    const TextStyle style = m_style.inherit ? defaultTextStyle(*this).merge(m_style) : m_style;
    return TextSpan(m_data, style);
}

void MongolText::setData(QString data) {
    m_data = std::move(data);
    setText(resolvedSpan());
}

void MongolText::setStyle(TextStyle style) {
    m_style = std::move(style);
    setText(resolvedSpan());
}

void MongolText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) setText(resolvedSpan());
    MongolRichText::changeEvent(event);
}

}  // namespace sarnel
