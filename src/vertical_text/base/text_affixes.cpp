#include "vertical_text/base/text_affixes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <optional>

namespace {

// Whole blocks are compared with memcmp, which is much faster than a loop over code units.
constexpr qsizetype kBlock = 512;

// Shorter texts are compared outright: that costs less than remembering them.
constexpr qsizetype kRememberedLength = 65536;

// An edit told to rememberEdit. Holding both texts keeps their buffers alive
// and unchanged (a writer detaches from them), so a text whose data and size
// are these is one of them.
struct Edit {
    QString before;
    QString after;
    TextAffixes affixes;
};

// The recent edits: the history of a keystroke is asked about one edit late.
class EditMemory {
public:
    void remember(const QString& before, const QString& after, TextAffixes affixes) {
        const std::lock_guard lock(m_mutex);
        forgetUnreachable();
        std::rotate(m_edits.rbegin(), m_edits.rbegin() + 1, m_edits.rend());
        m_edits.front() = {before, after, affixes};
    }

    // What was remembered of `a` and `b`, in that order, if anything.
    std::optional<TextAffixes> find(const QString& a, const QString& b) {
        const std::lock_guard lock(m_mutex);
        forgetUnreachable();
        for (const Edit& edit : m_edits) {
            if (isSame(a, edit.before) && isSame(b, edit.after)) return edit.affixes;
            if (isSame(a, edit.after) && isSame(b, edit.before)) return edit.affixes;
        }
        return std::nullopt;
    }

private:
    static bool isSame(const QString& text, const QString& remembered) {
        return !remembered.isNull() && text.constData() == remembered.constData() && text.size() == remembered.size();
    }

    // An edit whose texts no one else holds can never be asked about again.
    void forgetUnreachable() {
        for (Edit& edit : m_edits) {
            if (edit.before.isDetached() || edit.after.isDetached()) edit = {};
        }
    }

    std::mutex m_mutex;
    std::array<Edit, 4> m_edits;
};

EditMemory& editMemory() {
    static EditMemory memory;
    return memory;
}

}  // namespace

qsizetype commonPrefixLength(QStringView a, QStringView b) {
    const qsizetype length = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i + kBlock <= length && std::memcmp(a.data() + i, b.data() + i, kBlock * sizeof(QChar)) == 0) i += kBlock;
    while (i < length && a[i] == b[i]) ++i;
    return i;
}

qsizetype commonSuffixLength(QStringView a, QStringView b, qsizetype limit) {
    qsizetype i = 0;
    while (i + kBlock <= limit && std::memcmp(a.data() + a.size() - i - kBlock, b.data() + b.size() - i - kBlock,
                                              kBlock * sizeof(QChar)) == 0) {
        i += kBlock;
    }
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
    return i;
}

TextAffixes commonAffixes(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    std::optional<TextAffixes> known;
    if (shorter >= kRememberedLength) known = editMemory().find(a, b);
    if (!known) {
        const qsizetype prefix = commonPrefixLength(a, b);
        return {prefix, commonSuffixLength(a, b, shorter - prefix)};
    }
    // The remembered stretches are common but may be shorter than the
    // longest: each is grown from where it ends, as far as the texts agree.
    const QStringView viewA(a);
    const QStringView viewB(b);
    const qsizetype prefix = known->prefix + commonPrefixLength(viewA.sliced(known->prefix), viewB.sliced(known->prefix));
    const qsizetype limit = shorter - prefix;
    const qsizetype suffix = std::min(known->suffix, limit);
    return {prefix, suffix + commonSuffixLength(viewA.first(a.size() - suffix), viewB.first(b.size() - suffix),
                                                limit - suffix)};
}

void rememberEdit(const QString& before, const QString& after, TextAffixes edit) {
    if (std::min(before.size(), after.size()) < kRememberedLength) return;
    editMemory().remember(before, after, edit);
}
