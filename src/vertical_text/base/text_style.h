#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

namespace sarnel {

// How two styled texts differ, from least to most work for a painter.
enum class RenderComparison {
    identical,  // nothing differs
    metadata,   // only data that affects neither layout nor paint
    paint,      // colours differ: repaint without new layout
    layout,     // metrics differ: new layout needed
};

enum class TextDecoration { none, underline };

// A text style whose absent fields inherit from the style it is merged over.
struct TextStyle {
    bool inherit = true;
    std::optional<QColor> color;
    std::optional<QColor> backgroundColor;
    std::optional<QString> fontFamily;
    QStringList fontFamilyFallback;
    std::optional<double> fontSize;
    std::optional<int> fontWeight;  // 100..900, 400 normal, 700 bold
    std::optional<bool> italic;
    std::optional<double> letterSpacing;
    std::optional<double> wordSpacing;
    std::optional<double> height;  // line thickness as a multiple of the font size
    std::optional<TextDecoration> decoration;
    std::optional<QColor> decorationColor;
    QString debugLabel;  // metadata only

    // Fields of `other` that are present win; absent ones keep this style's.
    TextStyle merge(const std::optional<TextStyle>& other) const;
    TextStyle merge(const TextStyle& other) const;

    RenderComparison compareTo(const TextStyle& other) const;

    // The QFont this style describes, with `scale` applied to the font size.
    QFont toFont(double scale = 1.0) const;

    bool operator==(const TextStyle& other) const;
};

// Compares two optional styles the way spans compare them.
RenderComparison compareStyles(const std::optional<TextStyle>& a, const std::optional<TextStyle>& b);

}  // namespace sarnel
