#include <gtest/gtest.h>

#include <string>

#include "vertical_text/base/recent_cache.h"

namespace sarnel {

namespace {

using Cache = RecentCache<std::string, int, std::hash<std::string>>;

TEST(RecentCache, EvictsTheLeastRecentlyUsedEntry) {
    Cache cache(3);
    cache.insert("a", 1);
    cache.insert("b", 2);
    cache.insert("c", 3);
    // Looking "a" up makes it the most recently used, so "b" goes first.
    ASSERT_NE(cache.find("a"), nullptr);
    cache.insert("d", 4);
    EXPECT_EQ(cache.find("b"), nullptr);
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    // Now "c" is the oldest in use: "c", "d", "a".
    cache.insert("e", 5);
    EXPECT_EQ(cache.find("c"), nullptr);
    EXPECT_NE(cache.find("d"), nullptr);
    EXPECT_NE(cache.find("e"), nullptr);
    EXPECT_EQ(cache.size(), 3u);
}

TEST(RecentCache, InsertingAKeptKeyReplacesItsValueAndUsesIt) {
    Cache cache(2);
    cache.insert("a", 1);
    cache.insert("b", 2);
    EXPECT_EQ(cache.insert("a", 10), 10);
    cache.insert("c", 3);  // "b" is the least recently used
    EXPECT_EQ(cache.find("b"), nullptr);
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(*cache.find("a"), 10);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(RecentCache, EraseIfDropsMatchingEntriesAndKeepsTheOrderOfTheRest) {
    Cache cache(3);
    cache.insert("a", 1);
    cache.insert("b", 2);
    cache.insert("c", 3);
    cache.eraseIf([](const std::string& key) { return key == "b"; });
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(cache.size(), 2u);
    cache.insert("d", 4);
    cache.insert("e", 5);  // full again: "a" is the oldest
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
}

}  // namespace

}  // namespace sarnel
