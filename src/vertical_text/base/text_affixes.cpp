#include "vertical_text/base/text_affixes.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// Whole blocks are compared with memcmp, which is much faster than a loop over code units.
constexpr qsizetype kBlock = 512;

// Shorter texts are compared outright: that costs less than remembering them.
constexpr qsizetype kRememberedLength = 65536;

// The last few versions of a text, each made from the one before by an edit
// told to rememberEdit. Holding a version keeps its buffer alive and
// unchanged (a writer detaches from it), so a text whose data and size are a
// version's is that version. Each is held once, so a version no one else
// holds is seen to be detached: it can never be asked about again.
class EditMemory {
public:
    void remember(const QString& before, const QString& after, TextAffixes affixes) {
        const std::lock_guard lock(m_mutex);
        forgetUnreachable();
        if (m_versions.empty() || !isSame(before, m_versions.back())) {
            m_versions.assign(1, before);
            m_edits.clear();
        }
        m_versions.push_back(after);
        m_edits.push_back(affixes);
        if (m_versions.size() > kVersions) {
            m_versions.erase(m_versions.begin());
            m_edits.erase(m_edits.begin());
        }
    }

    // What was remembered of `a` and `b`, two versions one edit apart, if anything.
    std::optional<TextAffixes> find(const QString& a, const QString& b) {
        const std::lock_guard lock(m_mutex);
        forgetUnreachable();
        for (std::size_t i = 0; i < m_edits.size(); ++i) {
            const QString& older = m_versions[i];
            const QString& newer = m_versions[i + 1];
            if ((isSame(a, older) && isSame(b, newer)) || (isSame(a, newer) && isSame(b, older))) return m_edits[i];
        }
        return std::nullopt;
    }

private:
    // The history of a keystroke is asked about one edit late.
    static constexpr std::size_t kVersions = 4;

    static bool isSame(const QString& text, const QString& version) {
        return text.constData() == version.constData() && text.size() == version.size();
    }

    // Drops the versions up to the last one no one else holds.
    void forgetUnreachable() {
        for (std::size_t i = m_versions.size(); i-- > 0;) {
            if (m_versions[i].isDetached()) {
                m_versions.erase(m_versions.begin(), m_versions.begin() + std::ptrdiff_t(i + 1));
                m_edits.erase(m_edits.begin(), m_edits.begin() + std::ptrdiff_t(std::min(i + 1, m_edits.size())));
                return;
            }
        }
    }

    std::mutex m_mutex;
    std::vector<QString> m_versions;
    std::vector<TextAffixes> m_edits;  // how version i+1 was made from version i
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
    if (a.constData() == b.constData() && a.size() == b.size()) return {a.size(), 0};  // one text, shared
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
    // Text over a buffer it does not own may change under it.
    if (before.capacity() == 0 || after.capacity() == 0) return;
    editMemory().remember(before, after, edit);
}
