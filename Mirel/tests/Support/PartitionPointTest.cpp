#include "Support/PartitionPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

// Every split of lists of every length up to 33 (the halving's odd and even
// steps, the empty list, none and all passing): the list, the test and the
// position std::partition_point gives, handed to the check.
template <class Check>
void ForEverySplit(Check check)
{
    for (std::size_t length = 0; length <= 33; ++length) {
        std::vector<int> items(length);
        for (std::size_t k = 0; k < length; ++k)
            items[k] = static_cast<int>(k);
        for (int split = 0; split <= static_cast<int>(length); ++split) {
            auto passes = [split](int item) { return item < split; };
            const auto expected = std::partition_point(items.begin(), items.end(), passes) - items.begin();
            check(items, passes, expected, "length " + std::to_string(length) + ", split " + std::to_string(split));
        }
    }
}

// Every split gives what std::partition_point gives.
TEST(PartitionPointTest, FindsTheFirstFailingItemOfEverySplit)
{
    ForEverySplit([](const std::vector<int>& items, auto passes, std::ptrdiff_t expected, const std::string& name) {
        EXPECT_EQ(PartitionPointOf(items.begin(), items.end(), passes) - items.begin(), expected) << name;
    });
}

// The search from a hint gives the same for every hint of every split: the
// doubling steps towards either end and past either end of the list.
TEST(PartitionPointTest, SearchFromAHintFindsTheSameForEveryHint)
{
    ForEverySplit([](const std::vector<int>& items, auto passes, std::ptrdiff_t expected, const std::string& name) {
        for (std::size_t hint = 0; hint <= items.size(); ++hint)
            EXPECT_EQ(PartitionPointNear(items.begin(), items.end(), items.begin() + static_cast<std::ptrdiff_t>(hint),
                                         passes) -
                          items.begin(),
                      expected)
                << name << ", hint " << hint;
    });
}

// A search from inside the list stays within its range.
TEST(PartitionPointTest, SearchesOnlyTheGivenRange)
{
    const std::vector<double> items{0.5, 1.0, 1.5, 2.0, 2.5};
    auto below = [](double limit) { return [limit](double item) { return item < limit; }; };
    EXPECT_EQ(PartitionPointOf(items.begin() + 2, items.end(), below(0.0)) - items.begin(), 2);
    EXPECT_EQ(PartitionPointOf(items.begin() + 2, items.end(), below(2.2)) - items.begin(), 4);
    EXPECT_EQ(PartitionPointOf(items.begin() + 2, items.end() - 1, below(9.0)) - items.begin(), 4);
}

} // namespace
