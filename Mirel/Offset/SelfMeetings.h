// Where the linearisation of one piece of the loop detection meets itself:
// the sweep of the intersection tables (FindIntersections) over the piece
// alone, with its edges, bounds and active list held in plain vectors and
// each meeting given by the list positions of its two edges' ends, so that
// a path of thousands of points is swept without an allocation per edge or
// per meeting.
#pragma once

#include "Geometry/Interval.h"
#include "Offset/LoopDetection.h"

#include <cstddef>
#include <vector>

namespace Halvorn {

// One meeting of two edges of the piece: first the edge that entered the
// sweep, then the earlier one; each by the positions of its bottom and its
// top point in the piece's length list and the meeting's edge parameters.
struct PieceMeeting {
    std::size_t firstBottom = 0, firstTop = 0;
    Interval firstParameters;
    std::size_t secondBottom = 0, secondTop = 0;
    Interval secondParameters;
};

// The meetings that FindIntersections finds over the piece (as a closed
// curve when closed is set, else as an open one), in the same order.
// Throws Halvorn::TechError as the intersection tables do.
std::vector<PieceMeeting> FindSelfMeetings(const LoopDetection::TiePathLengthSum& piece, bool closed);

} // namespace Halvorn
