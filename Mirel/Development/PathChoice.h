// Choosing, among the closing paths through the pieces of a self-crossing
// chain, the paths to join into loops.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

// paths are lists of piece indices, weights their point counts. Paths that
// share no piece with a group's first path form its group (each path joins
// the first group whose first path it shares nothing with). Within a group
// of 2 to 100 paths a pair conflicts when its own test holds: two paths
// other than the first share a piece; the first and another path both
// share pieces with the first path of another group. The group whose best
// pair of non-conflicting paths has the largest weight wins (the first of
// equals). Returns the paths to join, in order: the pair's first path (path
// 0 when no pair weighs anything), its partner, and then every path of the
// group in order that conflicts with neither; a path without partner alone.
std::vector<std::int32_t> ChoosePaths(const std::vector<std::vector<std::int32_t>>& paths,
                                      const std::vector<double>& weights);

} // namespace Halvorn::Mirel
