#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

// A map that keeps at most `budget` entries: the oldest one goes first when
// a new one would not fit.
template <typename Key, typename Value, typename Hash>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : m_budget(budget) {}

    Value* find(const Key& key) {
        const auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : &found->second;
    }

    Value& insert(const Key& key, Value value) {
        while (m_entries.size() >= m_budget && !m_order.empty()) {
            m_entries.erase(m_order.front());
            m_order.pop_front();
        }
        m_order.push_back(key);
        return m_entries.insert_or_assign(key, std::move(value)).first->second;
    }

    // Drops every entry whose key satisfies `drop`.
    template <typename Predicate>
    void eraseIf(Predicate drop) {
        std::erase_if(m_entries, [&drop](const auto& entry) { return drop(entry.first); });
        std::erase_if(m_order, drop);
    }

private:
    std::size_t m_budget;
    std::unordered_map<Key, Value, Hash> m_entries;
    std::deque<Key> m_order;
};
