#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace sarnel {

// A map that keeps at most `budget` entries: when a new one would not fit,
// the least recently used goes. Finding or inserting an entry uses it.
template <typename Key, typename Value, typename Hash>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : m_budget(std::max<std::size_t>(budget, 1)) {}

    // The value kept for `key`, now the most recently used; null when none is kept.
    Value* find(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return nullptr;
        m_entries.splice(m_entries.end(), m_entries, found->second);
        return &found->second->second;
    }

    Value& insert(const Key& key, Value value) {
        if (Value* kept = find(key)) return *kept = std::move(value);
        if (m_index.size() >= m_budget) {
            m_index.erase(m_entries.front().first);
            m_entries.pop_front();
        }
        m_entries.emplace_back(key, std::move(value));
        m_index.emplace(key, std::prev(m_entries.end()));
        return m_entries.back().second;
    }

    // Drops every entry whose key satisfies `drop`.
    template <typename Predicate>
    void eraseIf(Predicate drop) {
        for (auto entry = m_entries.begin(); entry != m_entries.end();) {
            if (drop(std::as_const(entry->first))) {
                m_index.erase(entry->first);
                entry = m_entries.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    std::size_t size() const { return m_index.size(); }

private:
    using Entries = std::list<std::pair<Key, Value>>;

    std::size_t m_budget;
    Entries m_entries;  // least recently used first
    std::unordered_map<Key, typename Entries::iterator, Hash> m_index;
};

}  // namespace sarnel
