// Whether two elements make the same cutter: the body of an element in its
// own coordinates depends only on its depth, its front and back edge kinds
// and its surfaces, so elements equal in these share one body, which is then
// moved to each element's place.
#pragma once

#include "Panel/Model/ElementShape.h"

#include <cstddef>
#include <vector>

namespace Halvorn::PWCore {

// True when the shapes have the same depth, the same front and back edge
// kinds (kind and every field) and the same surfaces in the same order
// (kind, paths start and segments compared exactly, a track's width and
// holes flag). The bevel surfaces are not compared: no cutter reads them.
bool SameCutter(const ElementShape& a, const ElementShape& b);

// A hash of what SameCutter compares: shapes it finds the same hash alike.
std::size_t CutterHash(const ElementShape& shape);

// The distinct cutters of a sequence of shapes: each shape gets the number
// of the first shape that makes the same cutter, the shapes numbered 0, 1, 2
// in the order of their first appearance. The shapes must outlive the
// lookup.
class DistinctCutters {
public:
    // The number of the shape's cutter, a new one when no shape given before
    // makes the same cutter.
    std::size_t NumberOf(const ElementShape& shape);
    // The count of distinct cutters given so far.
    std::size_t Count() const { return firsts_.size(); }

private:
    std::vector<const ElementShape*> firsts_;
    // Per hash bucket the numbers of the cutters whose hash falls into it.
    std::vector<std::vector<std::size_t>> buckets_ = std::vector<std::vector<std::size_t>>(64);
    void Grow();
};

} // namespace Halvorn::PWCore
