/*
 * Stores the newest text whole and reaches older ones through a chain of patches, each applied to
 * the text above it. push adds a patch and pop uses up the last one, so m_older holds one entry
 * fewer than a non-empty stack. m_size is kept separately because an empty m_top may be a real
 * entry.
 */
#include "vertical_text/editing/text_history_stack.h"

#include <algorithm>

#include "vertical_text/base/text_affixes.h"

void TextHistoryStack::push(const QString& text) {
    // The patch needs the old top, so it is made before m_top is overwritten.
    if (m_size > 0) m_older.push_back(diff(text, m_top));
    m_top = text;
    ++m_size;
}

QString TextHistoryStack::pop() {
    QString result = m_top;
    if (!m_older.empty()) {
        m_top = apply(result, m_older.back());
        m_older.pop_back();
    } else {
        m_top = QString();
    }
    if (m_size > 0) --m_size;
    return result;
}

void TextHistoryStack::removeOldest() {
    if (m_size <= 1) {
        clear();
        return;
    }
    // No other patch builds on the oldest one, so it can go without rebuilding any text.
    m_older.pop_front();
    --m_size;
}

void TextHistoryStack::clear() {
    m_top = QString();
    m_older.clear();
    m_size = 0;
}

std::size_t TextHistoryStack::patchBytes() const {
    std::size_t bytes = 0;
    for (const Patch& p : m_older) bytes += sizeof(Patch) + std::size_t(p.inserted.capacity()) * sizeof(QChar);
    return bytes;
}

TextHistoryStack::Patch TextHistoryStack::diff(const QString& from, const QString& to) {
    // The patch turns `from` (the newer text) into `to` (the older one).
    const auto [prefix, suffix] = commonAffixes(from, to);
    // From "abXc" to "abc", prefix 2 and suffix 1 give start 2, one unit removed and nothing
    // inserted.
    return Patch{prefix, from.size() - prefix - suffix, to.mid(prefix, to.size() - prefix - suffix)};
}

QString TextHistoryStack::apply(const QString& text, const Patch& patch) {
    QString result;
    result.reserve(text.size() - patch.removedLength + patch.inserted.size());
    result.append(QStringView(text).left(patch.start));
    result.append(patch.inserted);
    result.append(QStringView(text).mid(patch.start + patch.removedLength));
    return result;
}
