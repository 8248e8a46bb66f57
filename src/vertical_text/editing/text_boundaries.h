#pragma once

#include <QString>
#include <memory>

#include "vertical_text/editing/text_editing_value.h"

namespace sarnel {

class MongolRenderEditable;

// The grapheme cluster (UAX #29, extended) that contains the code unit at
// `offset`; (length, length) at or beyond the end of the text. Looks only at
// the neighbourhood of the offset, so it costs the same in any text size.
TextRange graphemeClusterAt(const TextRope& text, int offset);

// `range` widened to whole grapheme clusters: from the start of the cluster
// containing its start to the end of the cluster containing the code unit
// before its end.
TextRange expandToGraphemeClusters(const TextRope& text, TextRange range);

// Whitespace for word movement and word deletion, the narrow no-break space
// U+202F (which joins Mongolian suffixes to their stems) included.
bool isTextWhitespace(char16_t codeUnit);

// The paragraph (text between hard line breaks) around `position`, with the
// line break that ends it; a carriage return and line feed are one break. An
// upstream position belongs to the paragraph of the character before it.
TextRange paragraphAt(const TextRope& text, TextPosition position);

// Where a caret lands around a text position: the leading boundary (at or
// before it), the trailing boundary (after it) and the range between them.
class TextBoundary {
public:
    virtual ~TextBoundary() = default;
    // The editing value the boundary works on.
    virtual const TextEditingValue& textEditingValue() const = 0;
    virtual TextPosition getLeadingTextBoundaryAt(TextPosition position) const = 0;
    virtual TextPosition getTrailingTextBoundaryAt(TextPosition position) const = 0;
    virtual TextRange getTextBoundaryAt(TextPosition position) const;
};

namespace detail {

// A boundary over an editing value of its own.
class ValueBoundary : public TextBoundary {
public:
    explicit ValueBoundary(TextEditingValue value) : m_value(std::move(value)) {}
    const TextEditingValue& textEditingValue() const override { return m_value; }

protected:
    TextEditingValue m_value;
};

// A boundary that asks the render object where words and lines lie.
class RenderBoundary : public ValueBoundary {
public:
    RenderBoundary(MongolRenderEditable& editable, TextEditingValue value)
        : ValueBoundary(std::move(value)), m_editable(&editable) {}

protected:
    MongolRenderEditable* m_editable;
};

// Grapheme clusters.
class CharacterBoundary : public ValueBoundary {
public:
    using ValueBoundary::ValueBoundary;
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;
    TextRange getTextBoundaryAt(TextPosition position) const override;
};

// Runs of whitespace: leading is the first non-whitespace offset scanning
// backwards, trailing one past the first non-whitespace code unit forwards.
class WhitespaceBoundary : public ValueBoundary {
public:
    using ValueBoundary::ValueBoundary;
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;
};

// The render object's word ranges: leading is the start of the word at the
// position, trailing the end of the word that holds the code unit before it.
class WordBoundary : public RenderBoundary {
public:
    using RenderBoundary::RenderBoundary;
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;
};

// The visual vertical lines of the render object. The trailing boundary is
// upstream, so a caret there stays at the bottom of its line.
class LineBreak : public RenderBoundary {
public:
    using RenderBoundary::RenderBoundary;
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;
};

// The whole text: offset 0 downstream and the text length upstream.
class DocumentBoundary : public ValueBoundary {
public:
    using ValueBoundary::ValueBoundary;
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;
};

// The outer boundary applied to the inner boundary's answer.
class ExpandedTextBoundary : public TextBoundary {
public:
    ExpandedTextBoundary(std::unique_ptr<TextBoundary> inner, std::unique_ptr<TextBoundary> outer)
        : m_inner(std::move(inner)), m_outer(std::move(outer)) {}
    const TextEditingValue& textEditingValue() const override { return m_inner->textEditingValue(); }
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;

private:
    std::unique_ptr<TextBoundary> m_inner;
    std::unique_ptr<TextBoundary> m_outer;
};

// Leading answers from one boundary, trailing answers from another.
class MixedBoundary : public TextBoundary {
public:
    MixedBoundary(std::unique_ptr<TextBoundary> leading, std::unique_ptr<TextBoundary> trailing)
        : m_leading(std::move(leading)), m_trailing(std::move(trailing)) {}
    const TextEditingValue& textEditingValue() const override { return m_leading->textEditingValue(); }
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;

private:
    std::unique_ptr<TextBoundary> m_leading;
    std::unique_ptr<TextBoundary> m_trailing;
};

// The inner boundary seen from a caret: moving backwards it asks about the
// code unit before the caret (and answers 0 at offset 0).
class CollapsedSelectionBoundary : public TextBoundary {
public:
    CollapsedSelectionBoundary(std::unique_ptr<TextBoundary> inner, bool isForward)
        : m_inner(std::move(inner)), m_isForward(isForward) {}
    const TextEditingValue& textEditingValue() const override { return m_inner->textEditingValue(); }
    TextPosition getLeadingTextBoundaryAt(TextPosition position) const override;
    TextPosition getTrailingTextBoundaryAt(TextPosition position) const override;

private:
    std::unique_ptr<TextBoundary> m_inner;
    bool m_isForward;
};

}  // namespace detail

}  // namespace sarnel
