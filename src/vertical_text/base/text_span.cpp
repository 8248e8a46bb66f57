/*
 * Walks a styled tree depth first, joining its text, visiting it with merged styles or grading it
 * against another tree. Both text walks take a node before its children, so visited texts follow
 * plain-text order. Grading stops at the first layout difference.
 */
#include "vertical_text/base/text_span.h"

#include <algorithm>

namespace sarnel {

namespace {

void appendPlainText(const TextSpan& span, TextRope& out) {
    if (span.text) out += *span.text;
    for (const TextSpan& child : span.children) appendPlainText(child, out);
}

bool visit(const TextSpan& span,
           const std::function<bool(const TextRope&, const std::optional<TextStyle>&)>& visitor,
           const std::optional<TextStyle>& inherited) {
    std::optional<TextStyle> style = inherited;
    // A span style with `inherit` false drops everything the ancestors set, for this node and its
    // subtree.
    if (span.style) style = inherited ? inherited->merge(*span.style) : *span.style;
    if (span.text && !visitor(*span.text, style)) return false;
    for (const TextSpan& child : span.children) {
        if (!visit(child, visitor, style)) return false;
    }
    return true;
}

}  // namespace

TextRope TextSpan::toPlainText() const {
    // A single node's text is the text itself, shared.
    if (children.empty()) return text.value_or(TextRope());
    TextRope out;
    appendPlainText(*this, out);
    return out;
}

void TextSpan::visitTextNodes(
    const std::function<bool(const TextRope&, const std::optional<TextStyle>&)>& visitor,
    const std::optional<TextStyle>& inherited) const {
    visit(*this, visitor, inherited);
}

RenderComparison TextSpan::compareTo(const TextSpan& other) const {
    if (this == &other) return RenderComparison::identical;
    // Child counts must match before the loop, which indexes both lists with one `i`.
    if (text != other.text || children.size() != other.children.size() ||
        style.has_value() != other.style.has_value()) {
        return RenderComparison::layout;
    }
    RenderComparison result = compareStyles(style, other.style);
    if (result == RenderComparison::layout) return result;
    for (size_t i = 0; i < children.size(); ++i) {
        // The enumerators run from least to most work, so the maximum keeps the costliest
        // difference: paint, then metadata, stays paint.
        result = std::max(result, children[i].compareTo(other.children[i]));
        if (result == RenderComparison::layout) return result;
    }
    return result;
}

}  // namespace sarnel
