// Closed paths recovered from the output polygons of a clip of tie paths:
// wherever consecutive output points follow the vertices of one input tie
// path, that path's own piece (with its arcs, Beziers, ellipses and NURBS)
// is copied in by parameter; everywhere else the points are joined by
// straight lines. Curves are never fitted anew.
#pragma once

#include "Offset/TiePath.h"
#include "Paths/Path.h"
#include "Surfaces/ClipPoint.h"

#include <cstddef>
#include <list>
#include <optional>

namespace Halvorn {

using TieClipPoints = std::list<ClipPoint<TiePath>>;

// A stretch of output points that follows one source.
struct SourceRun {
    struct End {
        TieClipPoints::iterator point;
        // The vertex of the source matched at the point.
        std::size_t position = 0;
    };
    // The number of steps; 0: no run (then only to.point, the end of a
    // straight line, is meaningful).
    int count = 0;
    std::optional<ClipSource<TiePath>> source;
    End from;
    End to;
    // Set when the output runs against the order of the source's vertices.
    bool reversed = false;
};

// True when the source runs straight between its vertices p and q: q lies
// one to three vertices after p (never past the end of the list), the extra
// point (when given) has a squared distance from the chord p-q of at most
// tol, and the vertices between lie within tol of the chord (chord
// deviation with the fine options and mode 2).
bool SourceChordFits(const TiePath& source, std::size_t p, std::size_t q, double tol, const Point<double, 0u>* extra);

// The one-step run from cur to next along the first source of next (in
// source order) that cur shares and whose positions (next's, then cur's, in
// list order) fit forward or else backward; the two matched positions are
// used up. No run (count 0) when none fits.
SourceRun FindCommonSource(TieClipPoints::iterator cur, TieClipPoints::iterator next, double tol,
                           const Point<double, 0u>* skipped);

// The closed path of the output polygon, curves taken from the sources by
// parameter; the polygon's source references are used up. One point gives a
// path of that point without segments; a polygon without references a
// closed polyline through its points.
// Throws Halvorn::ValueError "Could not create Path from empty Polygon!" for
// an empty polygon and Halvorn::Error "Path not closed after path
// recovery." when the path does not return within 1e-5 (in x and in y) to
// its start.
Path RecoverPath(OutputPolygon<TiePath>& polygon, double tol);

} // namespace Halvorn
