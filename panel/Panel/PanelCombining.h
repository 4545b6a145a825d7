// What combining elements by their geometry (Platte::CombineElements) works
// on: the elements that can take part, by side and depth, and their closed
// outlines.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Halvorn {
struct TaggedOutline;
} // namespace Halvorn

namespace Halvorn::PWCore {

class Element;

// The elements that can be combined, by (side, depth): side 1 for an
// element on the reverse side that is not machined through, else 0; depth
// the machining depth (-1 through). An element takes part with throughOnly
// when it goes through, else when it is a hole, cut-out, pocket, D-hole,
// curved slot or free contour; never a help element, one with a message of
// severity 3 or more, or a hole with countersink or thread. Elements in
// list order; a group's members (sorted the same way, nested groups
// included) add only the keys the map does not hold yet.
using DepthGroups = std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Element*>>;
DepthGroups GroupByDepth(const std::vector<Element*>& elements, bool throughOnly);
// Mode 1: whether any element goes through; mode 0: whether two or more
// elements share a side and depth.
bool CanCombine(const std::vector<Element*>& elements, std::int32_t mode);

// The closed outlines of the elements' bounded surfaces in panel
// millimetres, tagged with the element's id: orientation mode 0 turns outer
// outlines counter-clockwise and holes clockwise, mode 1 outer outlines
// clockwise and leaves holes out; tracks give none.
std::vector<Halvorn::TaggedOutline> CollectElementOutlines(const std::vector<Element*>& elements,
                                                           std::int32_t orientationMode);

} // namespace Halvorn::PWCore
