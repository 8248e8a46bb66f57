/*
 * Combines partial text styles, grades how two differ and turns one into a QFont. Merging overlays
 * present fields only, so styles are applied from the outermost inwards. Equality rests on the
 * grading, so a new field needs a place in both merge and compareTo.
 */
#include "vertical_text/base/text_style.h"

#include <algorithm>

namespace sarnel {

namespace {

template <typename T>
void takeIfPresent(std::optional<T>& target, const std::optional<T>& source) {
    if (source) target = source;
}

}  // namespace

TextStyle TextStyle::merge(const std::optional<TextStyle>& other) const {
    return other ? merge(*other) : *this;
}

TextStyle TextStyle::merge(const TextStyle& other) const {
    // A style that does not inherit replaces this one whole, so its absent fields stay absent
    // instead of taking values from here.
    if (!other.inherit) return other;
    TextStyle result = *this;
    takeIfPresent(result.color, other.color);
    takeIfPresent(result.backgroundColor, other.backgroundColor);
    takeIfPresent(result.fontFamily, other.fontFamily);
    // An empty list counts as absent, so an inheriting style can replace the fallbacks but not
    // clear them.
    if (!other.fontFamilyFallback.isEmpty()) result.fontFamilyFallback = other.fontFamilyFallback;
    takeIfPresent(result.fontSize, other.fontSize);
    takeIfPresent(result.fontWeight, other.fontWeight);
    takeIfPresent(result.italic, other.italic);
    takeIfPresent(result.letterSpacing, other.letterSpacing);
    takeIfPresent(result.wordSpacing, other.wordSpacing);
    takeIfPresent(result.height, other.height);
    takeIfPresent(result.decoration, other.decoration);
    takeIfPresent(result.decorationColor, other.decorationColor);
    if (!other.debugLabel.isEmpty()) result.debugLabel = other.debugLabel;
    return result;
}

RenderComparison TextStyle::compareTo(const TextStyle& other) const {
    // The costliest group goes first, so a style differing in both size and colour is graded
    // layout. `inherit` belongs here because it changes what a merge yields, metrics included.
    if (fontFamily != other.fontFamily || fontFamilyFallback != other.fontFamilyFallback ||
        fontSize != other.fontSize || fontWeight != other.fontWeight || italic != other.italic ||
        letterSpacing != other.letterSpacing || wordSpacing != other.wordSpacing ||
        height != other.height || inherit != other.inherit) {
        return RenderComparison::layout;
    }
    if (color != other.color || backgroundColor != other.backgroundColor ||
        decoration != other.decoration || decorationColor != other.decorationColor) {
        return RenderComparison::paint;
    }
    if (debugLabel != other.debugLabel) return RenderComparison::metadata;
    return RenderComparison::identical;
}

QFont TextStyle::toFont(double scale) const {
    QFont font;
    QStringList families;
    if (fontFamily) families << *fontFamily;
    families << fontFamilyFallback;
    if (!families.isEmpty()) font.setFamilies(families);
    // Qt takes whole pixel sizes above zero: 10.5 at scale 1.5 gives 15.75, set as 16, while 0.3
    // rounds to 0 and is raised to 1.
    font.setPixelSize(std::max(1, qRound(fontSize.value_or(14.0) * scale)));
    if (fontWeight) font.setWeight(static_cast<QFont::Weight>(std::clamp(*fontWeight, 1, 1000)));
    if (italic) font.setItalic(*italic);
    if (letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing * scale);
    if (wordSpacing) font.setWordSpacing(*wordSpacing * scale);
    if (decoration) font.setUnderline(*decoration == TextDecoration::underline);
    return font;
}

bool TextStyle::operator==(const TextStyle& other) const {
    return compareTo(other) == RenderComparison::identical;
}

RenderComparison compareStyles(const std::optional<TextStyle>& a, const std::optional<TextStyle>& b) {
    // A style present on one side only counts as layout, even when all its fields are absent.
    if (a.has_value() != b.has_value()) return RenderComparison::layout;
    if (!a) return RenderComparison::identical;
    return a->compareTo(*b);
}

}  // namespace sarnel
