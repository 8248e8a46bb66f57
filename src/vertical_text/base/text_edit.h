#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>

#include "vertical_text/base/text_rope.h"

namespace sarnel {

// Whether `a` and `b` are one string shared, not just equal: the same data
// and length. A string shared cannot change (writing detaches a copy).
inline bool isSameString(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}
inline bool isSameString(const TextRope& a, const TextRope& b) { return a.isSameAs(b); }

// What two versions of a text share: `prefix` code units at the start and
// `suffix` at the end, never overlapping (their sum is at most the shorter
// length). Everything between them may differ. The relation is symmetric,
// and two of them chained through a middle version give one between the
// outer versions (`then`), so an edit's consumer can follow several edits
// without looking at a text.
struct SharedEnds {
    qsizetype prefix = 0;
    qsizetype suffix = 0;

    // The ends the outer versions share when this relates the first to a
    // middle version and `next` the middle one to the last.
    SharedEnds then(const SharedEnds& next) const {
        return {std::min(prefix, next.prefix), std::min(suffix, next.suffix)};
    }
    // `first` then `next`, where no earlier edit (nullopt) means the text is unchanged.
    static SharedEnds chain(const std::optional<SharedEnds>& first, const SharedEnds& next) {
        return first ? first->then(next) : next;
    }

    bool operator==(const SharedEnds&) const = default;
};

// One change of a text, the record its consumers (histories, statistics,
// search, layout, the recovery journal) follow instead of comparing texts:
// at `start`, `removed` was replaced by `inserted`. Offsets are UTF-16 code units.
struct TextEdit {
    int start = 0;
    TextRope removed;
    TextRope inserted;

    int removedLength() const { return int(removed.size()); }
    int insertedLength() const { return int(inserted.size()); }
    // Where the removed text ended before the edit, and the inserted text ends after it.
    int removedEnd() const { return start + removedLength(); }
    int insertedEnd() const { return start + insertedLength(); }
    // How much longer the text became.
    int lengthChange() const { return insertedLength() - removedLength(); }

    // The ends the text before and the text after share; `lengthAfter` is the
    // length of the text after the edit.
    SharedEnds sharedEnds(qsizetype lengthAfter) const { return {start, lengthAfter - insertedEnd()}; }
    // The edit that undoes this one.
    TextEdit inverse() const { return {start, inserted, removed}; }
    // `before` with this edit made.
    TextRope applied(const TextRope& before) const { return before.replaced(start, removedLength(), inserted); }

    // The edit that turns `before` into `after`, two texts known to share `ends`.
    static TextEdit between(const TextRope& before, const TextRope& after, SharedEnds ends);
    // The whole of `before` replaced by the whole of `after`, for a text that
    // comes without a record of what changed.
    static TextEdit wholeText(const TextRope& before, const TextRope& after) { return {0, before, after}; }
    // Whether it replaces the whole of a text that became `lengthAfter` long.
    bool replacesAll(qsizetype lengthAfter) const { return start == 0 && removedLength() == lengthAfter - lengthChange(); }

    bool operator==(const TextEdit&) const = default;
};

// How a text relates to an earlier version of it, followed edit by edit:
// unchanged, sharing some ends with it, or lost (a text came without a record).
class EditTrail {
public:
    // The text was edited; `edit` relates the text before to the text after.
    void follow(const SharedEnds& edit) {
        if (m_known) m_ends = SharedEnds::chain(m_ends, edit);
    }
    // The text went on to change as `next` tells, from where this trail ends.
    void follow(const EditTrail& next) {
        if (!next.m_known) lose();
        else if (next.m_ends) follow(*next.m_ends);
    }
    // The text was replaced without a record of what changed.
    void lose() { m_known = false; }
    // The current text becomes the version to relate to.
    void restart() {
        m_known = true;
        m_ends.reset();
    }
    bool isUnchanged() const { return m_known && !m_ends; }
    // What the current text, `length` long, shares with that version; none when lost.
    std::optional<SharedEnds> ends(qsizetype length) const {
        if (!m_known) return std::nullopt;
        return m_ends.value_or(SharedEnds{length, 0});
    }

private:
    bool m_known = true;
    std::optional<SharedEnds> m_ends;
};

}  // namespace sarnel
