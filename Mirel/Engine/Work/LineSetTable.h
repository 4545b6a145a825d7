// A table of line sets: copies of pass-line vectors under three keys, each
// with three point lists and a flag, searched by its keys.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/DLine.h"

namespace Halvorn::Mirel {

class LineSetTable {
public:
    // Appends a copy of lines with the keys value1, value2 and key, three
    // empty point lists and the flag 0; the entry's index.
    std::int32_t Add(const std::vector<DLine>& lines, std::int32_t value1, std::int32_t value2, std::int32_t key);
    // Every entry gone; count 0.
    void Clear();
    // The first entry below count with keys1 k1 and keys2 k2 (and keys3 k3
    // when k3 >= 0); -1 when none.
    std::int32_t Find(std::int32_t k1, std::int32_t k2, std::int32_t k3) const;
    // target becomes the lines of entry i: 0, or -1 for an index outside
    // the table (target unchanged).
    std::int32_t CopyLines(std::int32_t i, std::vector<DLine>& target) const;

    std::vector<std::vector<DLine>> lineSets;
    std::vector<std::int32_t> keys1;
    std::vector<std::int32_t> keys2;
    std::vector<std::int32_t> keys3;
    std::vector<std::vector<DLine>> points1;
    std::vector<std::vector<DLine>> points2;
    std::vector<std::vector<DLine>> points3;
    std::vector<std::int32_t> flags;
    std::int32_t count = 0;
};

} // namespace Halvorn::Mirel
