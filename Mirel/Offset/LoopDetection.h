// The loops of a self-intersecting path. Every place where the path crosses
// itself, or runs back over itself along a stretch, closes a loop: a part of
// the path that starts and ends at the same point. The analysis measures
// each loop by its length along the path and answers whether the path has a
// loop above a size, gives the path with the loops up to a size cut out,
// tells whether the path is several copies of one contour, and lists the
// crossing points of the larger loops.
//
// Lengths are mm; parameters are path parameters (segment index plus local
// parameter).
#pragma once

#include "Geometry/Interval.h"
#include "Geometry/LinearizeOptions.h"
#include "Offset/ChordedPath.h"
#include "Offset/IntersectionTable.h"
#include "Offset/TiePath.h"
#include "Paths/Path.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Halvorn {

// One loop: where it leaves and rejoins the crossing, how long it is.
struct LoopRecord {
    // From the parameter where the loop leaves the crossing to the one where
    // it comes back; a lower value above the upper one means the loop runs
    // over the end of the path and on from its start.
    Interval interval;
    Point<double, 0u> crossing;
    // The first and the last entry of the length list inside the loop.
    std::size_t first = 0;
    std::size_t last = 0;
    // The length of the loop along the path.
    double size = 0.0;
};

// The two loops one intersection record closes: the forward one (from the
// crossing on the earlier edge forward to the later) and the complementary
// one (the rest of a closed path).
struct LoopCandidates {
    // The parameters the meeting covers on its first and on its second edge,
    // low to high.
    Interval firstCovered;
    Interval secondCovered;
    // Set when the two edges run over a common stretch in the same direction.
    bool sameDirection = false;
    LoopRecord forward;
    LoopRecord complementary;
};

// The limits of LoopDetection::CollectLoops.
struct LoopLimits {
    double minimumSize = 0.0;
    double minimumArea = 0.0;
    double boxTolerance = 0.0;
};

class LoopDetection {
public:
    // One point of the path's linearisation with its parameter and the chord
    // length from the first point.
    struct LengthEntry {
        Point<double, 0u> point;
        // Where the path reaches the point: the parameter of its first tie.
        double parameter = 0.0;
        double length = 0.0;
        // Where the path leaves the point: the parameter of the last of the
        // ties that repeat it (the first tie's when none does). Between the
        // two the path does not move, so the straight piece to the next
        // entry starts here.
        double leaving = 0.0;
    };

    // A tie path with the cumulative chord lengths along its tie list.
    struct TiePathLengthSum : TiePath {
        // The tie points in order, without those whose coordinates equal the
        // point kept before them (relative tolerance 1e-20); the first is
        // always kept. A point that repeats leaves at its last copy's
        // parameter.
        explicit TiePathLengthSum(const TiePath& tied);
        // The same, taking the tie path over.
        explicit TiePathLengthSum(TiePath&& tied);

        // The cumulative length of the last entry; 0 without entries.
        double TotalLength() const { return lengths.empty() ? 0.0 : lengths.back().length; }

        std::vector<LengthEntry> lengths;

    private:
        void MeasureLengths();
    };

    // Runs the whole analysis of the path, linearised with the options (the
    // callers pass the fine set) and the library's usual sampler. With
    // closed set the path is taken as a closed outline: a path whose end is
    // not its start gets a straight line back to it.
    //
    // A path of straight runs and arcs is analysed on its pieces, whose
    // linearisation is known in closed form (ChordedPath): the same
    // meetings, loops and parts, without listing every point. Where the
    // pieces cannot tell (other segments, chords on top of each other), and
    // with wholeLinearisation set, the whole linearisation is swept.
    // Errors of the linearisation and of the intersection search pass.
    LoopDetection(const Path& path, bool closed, const LinearizeOptions& options, bool wholeLinearisation = false);
    // The same, taking the path over instead of copying it.
    LoopDetection(Path&& path, bool closed, const LinearizeOptions& options, bool wholeLinearisation = false);
    LoopDetection(const LoopDetection&) = default;
    LoopDetection& operator=(const LoopDetection&) = default;
    // Leaves the room of its loops to the next analysis on the thread.
    virtual ~LoopDetection()
    {
        if (loops_.capacity() != 0)
            LeaveRoom();
    }

    // The path with every loop of at most the size cut out; each loop cut
    // out is appended to removed when it is given. A loop whose end lies in
    // a loop already cut out is skipped. An empty path at the start point
    // when nothing is left. Without a loop of at most the size, the analysed
    // path as it is (closed by its line back to the start where that was
    // added).
    virtual Path RemoveLoops(double size, std::vector<Path>* removed = nullptr) const&;
    // The same from an analysis that is not needed any more: a path without
    // a loop to cut out is handed over instead of copied.
    Path RemoveLoops(double size, std::vector<Path>* removed = nullptr) &&;

    // True when the path is degenerate, or when its largest loop is larger
    // than the size.
    bool HasLoop(double size) const;

    // Whether the path consists of copies of one contour (AreCopies), and its
    // longest copy: all loops are cut out, the longest piece is the main copy
    // and the pieces longer than the minimum size are the others. False
    // without other pieces. False and an empty path when the path is not
    // closed, is degenerate, or one of its six largest loops above the
    // minimum size has a box off the path's box by more than the tolerance.
    std::pair<bool, Path> CollectLoops(const LoopLimits& limits) const;

    // The crossing points of the loops larger than the size, largest first.
    std::vector<Point<double, 0u>> LoopPoints(double size) const;

    // The analysed piece: the whole work path. A path whose pieces lie
    // apart (LinearisedPiecesApart) has no loop, and neither such a path
    // nor one analysed on its pieces or found clear on them is linearised
    // until it is asked for here.
    const TiePathLengthSum& Piece() const;
    bool IsClosed() const { return closed_; }
    // Set when the path is made almost entirely of stretches that run back
    // over themselves.
    bool IsDegenerate() const { return degenerate_; }
    // Ascending by size.
    const std::vector<LoopRecord>& Loops() const { return loops_; }

private:
    // How the path was analysed: its pieces lie apart; on its pieces; by the
    // sweep over the whole linearisation; or found clear on its pieces,
    // where they tell only whether chords meet (ChordSearch::alongCircles),
    // and none do.
    enum class Route {
        apart,
        pieces,
        whole,
        clear
    };

    // Whether RemoveLoops (size) leaves the path as it is: no loop of at
    // most the size.
    bool CutsNothing(double size) const;
    // The analysis behind both constructors (closed_ set): of work_ when
    // it is held, else of the path, which is then already closed; the path
    // is kept in work_ where the analysis needs it.
    void Analyse(const Path& path, const LinearizeOptions& options, bool wholeLinearisation);
    // The work path, rebuilt from its pieces and held from then on when it
    // is not held.
    const Path& Work() const;
    LoopRecord ChooseLoop(const LoopCandidates& candidates) const;
    // Gives the loops' room to the thread's when it is larger.
    void LeaveRoom();

    Route route_ = Route::whole;
    // Empty until Piece() is asked for unless the whole linearisation was
    // swept.
    mutable std::vector<TiePathLengthSum> pieces_;
    // Unless the whole linearisation was swept: the work path, and the
    // options the piece is built with when asked for. A path analysed on
    // its pieces, or found clear on them, is not held until it is asked
    // for: its pieces rebuild it (workHeld_ clear).
    mutable Path work_;
    mutable bool workHeld_ = true;
    LinearizeOptions options_{};
    // The pieces of the work path when it was analysed on them, or found
    // clear.
    ChordedPath chorded_;
    bool closed_ = false;
    bool degenerate_ = false;
    std::vector<LoopRecord> loops_;
};

// The points that the intersection tables cut a piece's edges from.
inline const std::vector<LoopDetection::LengthEntry>& EdgePoints(const LoopDetection::TiePathLengthSum& curve)
{
    return curve.lengths;
}

// ---- The steps of the analysis.

// The candidate loops of one intersection record of the piece.
// Throws Halvorn::Bug "OffsetCurve: no point refernce point" when a point of
// the record carries no reference to its entry of the piece's length list.
LoopCandidates OffsetCurve(const LoopDetection::TiePathLengthSum& piece,
                           const IntersectionRecord<LoopDetection::TiePathLengthSum>& record);

// Whether the two paths are copies of one contour: the main copy encloses
// at least the minimum area, and every other copy has about its length
// (within 1 %), a box within the tolerance of its box and a shrunk
// symmetric difference of at most the minimum area.
bool AreCopies(const Path& main, const std::vector<Path>& others, double minimumArea, double boxTolerance);

} // namespace Halvorn
