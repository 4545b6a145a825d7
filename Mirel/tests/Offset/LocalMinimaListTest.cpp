#include "Offset/EdgesTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace Halvorn;

namespace {

using Entry = std::pair<double, std::string>;

// Enters the entries, looking at the list after the first `before` of them
// (none when before is the count), and takes every entry, lowest first.
std::vector<Entry> EnteredAndTaken(const std::vector<Entry>& entries, std::size_t before)
{
    LocalMinimaList<std::string> list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == before && !list.empty()) {
            EXPECT_LE(list.begin()->first, entries[0].first);
        }
        list.emplace(entries[i].first, entries[i].second);
    }
    EXPECT_EQ(list.size(), entries.size());
    std::vector<Entry> taken;
    while (!list.empty()) {
        taken.emplace_back(list.begin()->first, std::move(list.begin()->second));
        list.erase(list.begin());
    }
    return taken;
}

} // namespace

TEST(LocalMinimaListTest, GivesEntriesByKeyWithTiesInOrderOfEntry)
{
    struct Case {
        std::vector<Entry> entries;
        // The entries after which the list is looked at first.
        std::size_t lookAfter;
        std::vector<Entry> taken;
    };
    const std::vector<Entry> mixed = {{4.5, "a"}, {-1.25, "b"}, {4.5, "c"}, {9.0, "d"}, {-1.25, "e"}, {0.75, "f"}};
    const std::vector<Entry> mixedTaken = {{-1.25, "b"}, {-1.25, "e"}, {0.75, "f"}, {4.5, "a"}, {4.5, "c"}, {9.0, "d"}};
    const Case cases[] = {
        {{}, 0, {}},
        {{{2.5, "only"}}, 1, {{2.5, "only"}}},
        // All entered before the first look.
        {mixed, mixed.size(), mixedTaken},
        // Entered after a look: each goes after the entries of its key.
        {mixed, 1, mixedTaken},
        {mixed, 3, mixedTaken},
        {{{3.0, "p"}, {3.0, "q"}, {1.0, "r"}, {3.0, "s"}, {1.0, "t"}},
         2,
         {{1.0, "r"}, {1.0, "t"}, {3.0, "p"}, {3.0, "q"}, {3.0, "s"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("look after " + std::to_string(c.lookAfter) + " of " + std::to_string(c.entries.size()));
        EXPECT_EQ(EnteredAndTaken(c.entries, c.lookAfter), c.taken);
    }
}

TEST(LocalMinimaListTest, EntersAboveAndBelowTheLowestWhileTaking)
{
    // As a sweep does: takes the lowest entry, then enters new ones at its
    // key, above it and below every other one.
    LocalMinimaList<std::string> list;
    for (const Entry& e : std::vector<Entry>{{5.0, "five"}, {2.0, "two"}, {8.0, "eight"}})
        list.emplace(e.first, e.second);
    std::vector<std::string> taken;
    auto take = [&] {
        taken.push_back(list.begin()->second);
        list.erase(list.begin());
    };
    take();
    list.emplace(2.0, "two again");
    list.emplace(6.5, "six and a half");
    list.emplace(5.0, "five again");
    take();
    list.emplace(-3.0, "minus three");
    while (!list.empty())
        take();
    const std::vector<std::string> expected = {"two",        "two again",      "minus three", "five",
                                               "five again", "six and a half", "eight"};
    EXPECT_EQ(taken, expected);
}

TEST(LocalMinimaListTest, IteratesInRisingOrderWithoutTaking)
{
    LocalMinimaList<int> list;
    list.emplace(7.5, 1);
    list.emplace(-0.5, 2);
    list.emplace(3.25, 3);
    std::vector<std::pair<double, int>> listed(list.begin(), list.end());
    const std::vector<std::pair<double, int>> expected = {{-0.5, 2}, {3.25, 3}, {7.5, 1}};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(std::prev(list.end())->second, 1);
    EXPECT_EQ(list.size(), 3u);
}
