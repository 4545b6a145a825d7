/*
 * Checks a list of fixed size that keeps the entries with the largest keys, in falling order.
 * Resize has to come before Insert, which returns the number of entries held, 0 for an entry not
 * taken, or -10 while there are no slots. SortByValue fills a second view, in which FindInByValue
 * looks up a pair.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Milling/TopList.h"

using namespace Halvorn::Mirel;

namespace {

std::vector<TopList::Entry> Held(const TopList& t)
{
    // entries has the full size set by Resize, so only its first count elements are held ones.
    return {t.entries.begin(), t.entries.begin() + t.count};
}

} // namespace

TEST(TopListTest, KeepsTheLargestKeysInOrder)
{
    TopList t;
    ASSERT_EQ(t.Resize(3), 3);
    struct Step {
        std::int32_t key, value, result;
        std::vector<TopList::Entry> held;
    };
    const Step steps[] = {
        {5, 1, 1, {{5, 1}}},
        {7, 2, 2, {{7, 2}, {5, 1}}},
        {5, 3, 3, {{7, 2}, {5, 3}, {5, 1}}}, // before the held entry of equal key
        {9, 4, 3, {{9, 4}, {7, 2}, {5, 3}}},
        {5, 5, 0, {{9, 4}, {7, 2}, {5, 3}}}, // not above the smallest held
        {6, 6, 3, {{9, 4}, {7, 2}, {6, 6}}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(t.Insert(s.key, s.value), s.result) << s.key << "," << s.value;
        EXPECT_EQ(Held(t), s.held) << s.key << "," << s.value;
    }
    EXPECT_EQ(t.maxKey, 9);
    EXPECT_EQ(t.minKey, 6);
}

TEST(TopListTest, EqualKeysWhileThereIsRoomAreAllTaken)
{
    TopList t;
    t.Resize(5);
    for (const auto& [k, v] : std::vector<TopList::Entry>{{10, 0}, {3, 1}, {3, 2}, {10, 3}})
        t.Insert(k, v);
    EXPECT_EQ(Held(t), (std::vector<TopList::Entry>{{10, 3}, {10, 0}, {3, 2}, {3, 1}}));
    t.SortByValue();
    // Four entries in five slots: the unused slot reads {-1, -1} and stays behind the sorted ones
    // despite its low value.
    EXPECT_EQ(t.byValue, (std::vector<TopList::Entry>{{10, 0}, {3, 1}, {3, 2}, {10, 3}, {-1, -1}}));
    EXPECT_EQ(t.FindInByValue(3, 2), 2);
    EXPECT_EQ(t.FindInByValue(3, 3), -1);
}

TEST(TopListTest, SizesAndGaps)
{
    TopList t;
    EXPECT_EQ(t.Insert(1, 1), -10);
    EXPECT_EQ(t.Resize(0), -1);
    EXPECT_EQ(t.Insert(1, 1), -10);
    t.Resize(4);
    for (std::int32_t k : {4, 3, 2, 1})
        t.Insert(k, k);
    EXPECT_EQ(t.OpenGap(-1), -1);
    EXPECT_EQ(t.OpenGap(2), -1);
    // The tail moves back one place and the last entry, {1, 1}, falls off. Slot 1 keeps a copy of
    // {3, 3} until it is overwritten. The refused calls before moved nothing.
    EXPECT_EQ(t.OpenGap(1), 1);
    EXPECT_EQ(t.entries, (std::vector<TopList::Entry>{{4, 4}, {3, 3}, {3, 3}, {2, 2}}));
}
