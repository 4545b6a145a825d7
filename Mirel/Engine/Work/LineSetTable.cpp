/*
 * Keeps copies of line sets in parallel vectors, where one index names the same entry in each. Add
 * hands out that index, Find recovers it from the keys and CopyLines takes it to fetch the lines.
 */
#include "Engine/Work/LineSetTable.h"

namespace Halvorn::Mirel {

std::int32_t LineSetTable::Add(const std::vector<DLine>& lines, std::int32_t value1, std::int32_t value2,
                               std::int32_t key)
{
    // Each vector must grow by one here, or the later entries would no longer line up.
    lineSets.push_back(lines);
    keys1.push_back(value1);
    keys2.push_back(value2);
    keys3.push_back(key);
    points1.emplace_back();
    points2.emplace_back();
    points3.emplace_back();
    flags.push_back(0);
    return count++;
}

void LineSetTable::Clear()
{
    for (auto* v : {&lineSets, &points1, &points2, &points3})
        v->clear();
    for (auto* v : {&keys1, &keys2, &keys3, &flags})
        v->clear();
    count = 0;
}

std::int32_t LineSetTable::Find(std::int32_t k1, std::int32_t k2, std::int32_t k3) const
{
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A negative k3 matches any third key, so the lowest index with the first two keys wins.
        if (keys1[k] == k1 && keys2[k] == k2 && (k3 < 0 || keys3[k] == k3))
            return i;
    }
    return -1;
}

std::int32_t LineSetTable::CopyLines(std::int32_t i, std::vector<DLine>& target) const
{
    if (i < 0 || i >= static_cast<std::int32_t>(lineSets.size()))
        return -1;
    target = lineSets[static_cast<std::size_t>(i)];
    return 0;
}

} // namespace Halvorn::Mirel
