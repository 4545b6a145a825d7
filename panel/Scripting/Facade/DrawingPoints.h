// How much drawing an element holds, counted as its copy has to make it
// again: the points of the lines and curves of an imported or drawn file.
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {
class Element;
}

namespace Scripting {

// The points of the element's drawing: the paths of every pen of an HPGL
// engraving, the outlines (with their holes) of every layer of a DXF
// contour's file, each straight run counted by its points and every other
// segment (an arc, a curve) as one; 0 for an element of another kind or
// without file. A group's members are not counted.
std::uint64_t DrawingPointsOf(const Halvorn::PWCore::Element& element);

} // namespace Scripting
