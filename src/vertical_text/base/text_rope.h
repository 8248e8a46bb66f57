#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>

namespace sarnel {

// A text held as a persistent rope: pieces ("chunks") of at most a few
// kilobytes in a balanced tree, each a view into a shared string. A rope
// never changes: an edit (replaced) makes a new one in O(log n) that shares
// every chunk but the one or two it touched, so a keystroke in a book copies
// a kilobyte, not the book, and older versions (in histories, in layouts on
// the way) cost only what differs. A rope is safe to read from any thread.
// A whole QString (flattened) is made only where one is asked for
// (toString), once per version; a text made from a QString gives that string
// back without a copy until it is edited.
class TextRope {
public:
    TextRope() = default;
    // The text of `text`, sharing its data (no copy).
    TextRope(const QString& text);  // NOLINT: a string is a text
    TextRope(const char16_t* text) : TextRope(QString::fromUtf16(text)) {}  // NOLINT
    TextRope(const char* utf8) : TextRope(QString::fromUtf8(utf8)) {}      // NOLINT

    qsizetype size() const;
    qsizetype length() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    // The code unit at `index` (0 <= index < size()).
    QChar at(qsizetype index) const;
    QChar operator[](qsizetype index) const { return at(index); }
    QChar front() const { return at(0); }
    QChar back() const { return at(size() - 1); }
    bool startsWith(QChar c) const { return !isEmpty() && front() == c; }
    bool endsWith(QChar c) const { return !isEmpty() && back() == c; }

    // A copy of [position, position + n) as a string, clamped to the text
    // as QString::mid clamps (n < 0: to the end).
    QString mid(qsizetype position, qsizetype n = -1) const;
    QString left(qsizetype n) const { return mid(0, n); }
    // [position, position + n) as a view into the chunk holding it, when one
    // chunk holds it all; empty otherwise. Valid while this rope lives.
    QStringView viewWithin(qsizetype position, qsizetype n) const;
    // [position, position + n): a view into its chunk when one chunk holds it
    // all, else a view of a copy made into `copy`. Valid while both live.
    QStringView stretch(qsizetype position, qsizetype n, QString& copy) const;
    // The text [position, position + n) as a rope sharing this one's chunks.
    TextRope sliced(qsizetype position, qsizetype n) const;
    TextRope sliced(qsizetype position) const { return sliced(position, size() - position); }
    // The text with `n` code units at `position` replaced by `with`.
    TextRope replaced(qsizetype position, qsizetype n, const TextRope& with) const;
    TextRope operator+(const TextRope& other) const;
    TextRope& operator+=(const TextRope& other) { return *this = *this + other; }

    // The whole text as one string, made on first request and kept.
    const QString& toString() const;

    // The first `c` at or after `from`, or -1.
    qsizetype indexOf(QChar c, qsizetype from = 0) const;
    // The last `c` before `before`, or -1.
    qsizetype lastIndexOf(QChar c, qsizetype before) const;
    bool contains(QChar c) const { return indexOf(c) >= 0; }

    // Calls `visit(piece, offset)` for the chunks of [from, to) in order,
    // each clipped to the range, with the offset of its first code unit;
    // stops early when it returns false.
    template <typename Visit>
    void forEachChunk(qsizetype from, qsizetype to, Visit&& visit) const;
    template <typename Visit>
    void forEachChunk(Visit&& visit) const {
        forEachChunk(0, size(), std::forward<Visit>(visit));
    }

    // Whether `other` is this very rope (not an equal one): then it is equal
    // without looking at a code unit.
    bool isSameAs(const TextRope& other) const { return m_root == other.m_root; }
    // Whether this text was made from `text` itself (its very data) and not edited since.
    bool isMadeFrom(const QString& text) const {
        return !text.isEmpty() && text.constData() == m_whole.constData() && text.size() == size();
    }

    friend bool operator==(const TextRope& a, const TextRope& b);
    friend bool operator==(const TextRope& a, QStringView b);
    friend bool operator==(const TextRope& a, const QString& b) { return a == QStringView(b); }
    friend bool operator==(const TextRope& a, const char16_t* b) { return a == QStringView(b); }
    friend bool operator==(const TextRope& a, const char* b) { return a == QString::fromUtf8(b); }

    struct Node;

private:
    explicit TextRope(std::shared_ptr<const Node> root) : m_root(std::move(root)) {}
    // Calls `visit(piece, offset)` for every chunk that meets [from, to).
    void visitChunks(qsizetype from, qsizetype to, const std::function<bool(QStringView, qsizetype)>& visit) const;

    std::shared_ptr<const Node> m_root;
    // The string this text was made from, while it is that string's.
    QString m_whole;
};

template <typename Visit>
void TextRope::forEachChunk(qsizetype from, qsizetype to, Visit&& visit) const {
    visitChunks(from, to, [&](QStringView piece, qsizetype offset) {
        if constexpr (std::is_same_v<decltype(visit(piece, offset)), void>) {
            visit(piece, offset);
            return true;
        } else {
            return bool(visit(piece, offset));
        }
    });
}

// For tests' messages.
inline std::ostream& operator<<(std::ostream& out, const TextRope& text) { return out << text.toString().toStdString(); }

}  // namespace sarnel
