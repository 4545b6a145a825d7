// A path of straight runs and circular arcs together with its linearisation
// in closed form. Each straight piece of a run is one chord; each arc is cut
// into chords of equal angle by the rule of its own linearisation
// (ArcStep), so that any tie point, its parameter and the chord length up
// to it follow from a few numbers per piece, without listing the points.
// The ties are those of TiePath for the same path and options with the
// equal-angle method, in the same order, and the length list is that of
// LoopDetection::TiePathLengthSum: so the loop detection can work on the
// pieces and still give what the whole linearisation gives.
#pragma once

#include "Geometry/Interval.h"
#include "Geometry/LinearizeOptions.h"
#include "Offset/TiePath.h"
#include "Paths/Path.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Halvorn {

// One piece of the path: a straight piece of a run, or an arc.
struct ChordPiece {
    // A point as two plain numbers.
    struct Spot {
        double x = 0.0, y = 0.0;
    };

    // The ends.
    Spot start, end;
    // The parameters of the tie at the start and of the tie at the end.
    double p0 = 0.0, p1 = 0.0;
    // For an arc cut into several chords: its centre, radius and signed
    // step angle, and the parameter of its segment's start with the
    // parameter per radian of sweep.
    Spot centre;
    double radius = 0.0, step = 0.0, base = 0.0, scale = 0.0;
    // The chords per radian of an arc cut into several (the chords over
    // the sweep's magnitude, which 1 over the step's magnitude is up to its
    // rounding), 0 for the others.
    double perRadian = 0.0;
    // The cosine and sine of the step angle, which turn one tie of an arc
    // into the next about its centre.
    double stepCos = 1.0, stepSin = 0.0;
    // The sweep of an arc segment (0 for a straight piece).
    double sweep = 0.0;
    // The number of chords: 1 for a straight piece and for an arc taken as
    // its chord.
    std::int32_t chords = 1;
    // The positions of the start tie in the tie list and in the length
    // list, which leaves out a point that repeats the one before.
    std::size_t firstTie = 0, firstEntry = 0;
    // The chord length along the path up to the start tie, the length of
    // each chord (they are equal along an arc; that of a piece of one chord
    // is the root of the squared difference of its ends), the height of
    // each chord over the arc (0 for a straight piece), and the distance
    // between the piece's ends, taken the same way.
    double length0 = 0.0, chordLength = 0.0, sag = 0.0, span = 0.0;
    // A box holding the piece and its chords.
    Spot lower, upper;
    // For an arc cut into several chords, of less than three quarters of a
    // turn: the middles of the wedges from its start and from its end in
    // which its chords lie, between the tangent there (into the arc) and
    // the direction of the far end, as vectors of any length (that
    // direction times the radius and the tangent times the distance between
    // the ends, added), each with whether it is long enough to tell its
    // direction (more than half as long as those two lengths' product).
    Spot startWedge, endWedge;
    bool startWedgeClear = false, endWedgeClear = false;
    // Set for a piece of an arc segment, and for a straight piece of no
    // length (a repeated point).
    bool arc = false;
    bool empty = false;
    // Set for the first straight piece of a run.
    bool runStart = false;

    // Whether the piece is an arc cut into several chords.
    bool Bent() const { return step != 0.0; }
    // Tie k of the piece (0 the start, chords the end): an inner tie of an
    // arc is its start turned about the centre by k steps.
    Spot PointAt(std::int32_t k) const;
    // Tie k + 1 of an arc turned on from tie k (given as the point): the
    // same as PointAt(k + 1) up to the rounding of the turn.
    Spot Turned(const Spot& point) const
    {
        const double x = point.x - centre.x, y = point.y - centre.y;
        return {centre.x + x * stepCos - y * stepSin, centre.y + x * stepSin + y * stepCos};
    }
    // Tie k - 1 of an arc turned back from tie k (given as the point).
    Spot TurnedBack(const Spot& point) const
    {
        const double x = point.x - centre.x, y = point.y - centre.y;
        return {centre.x + x * stepCos + y * stepSin, centre.y - x * stepSin + y * stepCos};
    }
    // The parameter of tie k (0 the start, chords the end).
    double ParameterAt(std::int32_t k) const
    {
        if (k <= 0)
            return p0;
        if (k >= chords)
            return p1;
        return base + k * step * scale;
    }
};

class ChordedPath {
public:
    ChordedPath() = default;
    ChordedPath(const ChordedPath&) = default;
    ChordedPath(ChordedPath&&) = default;
    ChordedPath& operator=(const ChordedPath&) = default;
    ChordedPath& operator=(ChordedPath&&) = default;
    // Leaves the room of its pieces to the next path cut on the thread.
    ~ChordedPath()
    {
        if (pieces_.capacity() != 0)
            LeaveRoom();
    }

    // Cuts the path into its pieces for the options (the linearisation with
    // the equal-angle method). False, and no pieces, when the path holds a
    // segment other than a straight run or an arc, a run without points, an
    // arc whose ends coincide, or no segment at all.
    bool Build(const Path& path, const LinearizeOptions& options);
    // How BuildFew went.
    enum class Cut {
        built,
        refused,
        tooMany
    };
    // Build for a path of at most the most pieces, in one walk of its
    // segments: built where Build gives true, refused where it gives false,
    // and tooMany, no pieces, as soon as the straight pieces and arcs come
    // to more than the most, the segments after them unread.
    Cut BuildFew(const Path& path, const LinearizeOptions& options, std::size_t most);

    const std::vector<ChordPiece>& Pieces() const { return pieces_; }
    // The start of the path cut.
    Point<double, 0u> Start() const { return {startPoint_.x, startPoint_.y}; }
    // The number of segments of the path cut (0 without pieces).
    std::size_t SegmentCount() const { return pieces_.empty() ? 0 : segmentCount_; }
    // The path cut into the pieces, as it was: its start, its straight runs
    // point by point and its arcs by their ends and sweeps; an empty path
    // at the origin without pieces.
    Path Whole() const;
    // The number of ties, and of entries in the length list.
    std::size_t TieCount() const { return tieCount_; }
    std::size_t EntryCount() const { return entryCount_; }
    // The largest magnitude of a coordinate of the pieces' boxes (0 without
    // pieces).
    double Reach() const { return reach_; }
    // The chord length of the whole path.
    double TotalLength() const { return pieces_.empty() ? 0.0 : pieces_.back().length0 + Length(pieces_.back()); }

    // Tie g of the tie list.
    Tie TieAt(std::size_t g) const;

    // The part of the path between the parameters (lo <= hi), as TieSubPath
    // gives it for the tie path of the same path: from the linearisation at
    // lo through the ties inside, the exact path between them, to the
    // linearisation at hi. Points closer than the relative tolerance count
    // as one.
    Path SubPath(const Interval& parameters, double tolerance) const;
    // The parts of the intervals joined in order, as JoinTieSubPaths does;
    // an empty path at the start without intervals.
    Path JoinSubPaths(const std::vector<Interval>& intervals, double tolerance) const;

private:
    static double Length(const ChordPiece& piece) { return piece.empty ? 0.0 : piece.chords * piece.chordLength; }
    // A tie with the piece that holds it (the later one at a joint), and
    // the first piece whose end tie passed the test that found it; the tie
    // count and the piece count for none.
    struct PlacedTie {
        std::size_t tie = 0, piece = 0, found = 0;
    };
    // Builds a part, each straight run going on in the path's last segment
    // until an arc follows.
    class PartBuilder;
    // The piece that holds tie g (the later one at a joint).
    std::size_t PieceOfTie(std::size_t g) const;
    // The first tie of the pieces from the first whose end tie passes the
    // test on its parameter, when no piece before the piece from passes it;
    // the test is one of the parameter against the value (those from a
    // value on, or after it, pass).
    template <class Passes>
    PlacedTie FirstTie(Passes passes, double value, std::size_t from = 0) const;
    // Ties g - 1 and g (0 < g < the tie count). The point of tie g, with
    // laterExact set, or of tie g - 1, without, is computed from its angle;
    // the other is turned on from it by the step when it lies inside the
    // same arc, which costs no sine and cosine and differs only by the
    // rounding of the turn.
    std::pair<Tie, Tie> TiesUpTo(const PlacedTie& g, bool laterExact) const;
    // Ties g - 1 and g as TiesUpTo(g, false) gives them, tie g - 1 being
    // given (with the point TiesUpTo would work out for it).
    std::pair<Tie, Tie> TiesUpTo(const PlacedTie& g, const Tie& before) const;
    // Appends the exact path between the ties a < b to the part; false
    // when that appends nothing. The point of tie b is taken from atB when
    // given.
    bool AppendExact(PartBuilder& part, const PlacedTie& a, std::size_t b, const Point<double, 0u>* atB) const;
    // The start of a part and the first tie at or after its lower
    // parameter (none when that is the tie count).
    struct PartStart {
        Point<double, 0u> point;
        Tie first;
    };
    // The start of the part from parameter lo, first being the first tie
    // at or after it.
    PartStart StartOfPart(const PlacedTie& first, double lo) const;
    // Appends the part between the parameters, as the segments of SubPath
    // for them would follow its start. Gives the first piece whose end tie
    // lies after the upper parameter (the piece count for none).
    std::size_t AppendPart(PartBuilder& part, const PlacedTie& first, const PartStart& start,
                           const Interval& parameters, double tolerance) const;

    // What Build and BuildFew share: cuts the path into at most the most
    // pieces, their room reserved.
    Cut CutInto(const Path& path, const LinearizeOptions& options, std::size_t most);
    // Gives the pieces' room to the thread's when it is larger.
    void LeaveRoom();

    std::vector<ChordPiece> pieces_;
    std::size_t tieCount_ = 0, entryCount_ = 0, segmentCount_ = 0;
    double reach_ = 0.0;
    ChordPiece::Spot startPoint_;
};

} // namespace Halvorn
