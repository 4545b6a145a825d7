// The successor table finds the chains joined to a chain and counts the
// open ends as a walk over every entry would, whatever way the entries
// were written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Repair/SuccessorTable.h"

namespace {

using Halvorn::Mirel::SuccessorTable;

// What a walk over the first `count` values finds.
std::vector<std::int32_t> Naming(const std::vector<std::int32_t>& values, std::int32_t k, std::size_t count)
{
    std::vector<std::int32_t> found;
    for (std::size_t i = 0; i < std::min(count, values.size()); ++i)
        if (values[i] == k)
            found.push_back(static_cast<std::int32_t>(i));
    return found;
}

std::int32_t Open(const std::vector<std::int32_t>& values, std::size_t count)
{
    return static_cast<std::int32_t>(std::count(values.begin(), values.begin() + std::min(count, values.size()), -1));
}

TEST(SuccessorTable, LinksAndOpenEndsFollowEveryWrite)
{
    SuccessorTable table;
    std::vector<std::int32_t> values;
    table.assign(5, -1);
    values.assign(5, -1);
    // Writes as the passes make them: links, a chain linked to itself,
    // removals, a copy of another entry, growth and shrinking.
    const auto write = [&](std::size_t i, std::int32_t v) {
        table[i] = v;
        values[i] = v;
    };
    write(0, 3);
    write(1, 3);
    write(2, 2);
    write(3, -2);
    write(4, 3);
    write(1, 0);
    table[4] = table[0];
    values[4] = values[0];
    table.push_back(-1);
    values.push_back(-1);
    table.resize(8, 3);
    values.resize(8, 3);
    write(6, -1);
    table.resize(7, -1);
    values.resize(7);
    EXPECT_TRUE(table == values);
    for (const std::size_t count : {std::size_t{0}, std::size_t{4}, std::size_t{6}, std::size_t{7}, std::size_t{20}}) {
        for (std::int32_t k = -2; k < 8; ++k)
            EXPECT_EQ(table.NamingChain(k, count), k < 0 ? std::vector<std::int32_t>{} : Naming(values, k, count))
                << "chain " << k << " below " << count;
        EXPECT_EQ(table.OpenBelow(count), Open(values, count)) << count;
    }
    table.assign(3, 1);
    EXPECT_EQ(table.NamingChain(1, 3), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(table.NamingChain(3, 7), std::vector<std::int32_t>{});
    EXPECT_EQ(table.OpenBelow(3), 0);
}

} // namespace
