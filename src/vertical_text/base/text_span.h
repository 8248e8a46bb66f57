#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "vertical_text/base/text_rope.h"
#include "vertical_text/base/text_style.h"

namespace sarnel {

// A node of styled text: an optional style, optional text, ordered children.
// The plain text of a tree is the depth-first concatenation of node texts.
struct TextSpan {
    std::optional<TextStyle> style;
    std::optional<TextRope> text;
    std::vector<TextSpan> children;

    TextSpan() = default;
    explicit TextSpan(TextRope text) : text(std::move(text)) {}
    explicit TextSpan(TextRope text, std::optional<TextStyle> style) : style(std::move(style)), text(std::move(text)) {}
    TextSpan(std::optional<TextStyle> style, std::vector<TextSpan> children)
        : style(std::move(style)), children(std::move(children)) {}

    // The plain text, sharing the nodes' texts.
    TextRope toPlainText() const;

    // Calls `visitor` for every node with text, depth first, with the style in
    // force there (the node's style merged over its ancestors'). Stops early
    // when the visitor returns false.
    void visitTextNodes(const std::function<bool(const TextRope& text, const std::optional<TextStyle>& style)>& visitor,
                        const std::optional<TextStyle>& inherited = std::nullopt) const;

    RenderComparison compareTo(const TextSpan& other) const;
    bool operator==(const TextSpan& other) const { return compareTo(other) == RenderComparison::identical; }
};

}  // namespace sarnel
