// Closing the loose paths of an imported drawing into contours: paths that
// are already closed are kept, open ones are chained end to end into closed
// contours, what cannot close is traced into longer open paths, and single
// straight lines that join nothing are set aside, where centre crosses (a
// short horizontal and a short vertical line crossing in their middles) can
// be picked out.
#pragma once

#include "Curves/SimpleLine.h"
#include "Offset/ListBacktrack.h"
#include "Offset/ListBacktrackWork.h"
#include "Paths/Path.h"
#include "Support/ProgressHerald.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// A centre cross: the two lines and their crossing point.
struct CrossMark {
    SimpleLine horizontal{{0.0, 0.0}, {0.0, 0.0}};
    SimpleLine vertical{{0.0, 0.0}, {0.0, 0.0}};
    Point<double, 0u> centre;
};

// One job of joining loose paths. The two tolerances are given when the
// object is made (there are no defaults); the results are read from the
// lists afterwards.
class ContourFinder {
public:
    // snap: two path ends within this distance (mm) count as joined while
    // paths are chained. close: a path or chain whose start and end lie
    // closer than this (mm) counts as closed.
    ContourFinder(double snap, double close) : snapTolerance(snap), closeTolerance(close) {}

    // Joins the paths (read, not changed; they need to live only for the
    // call). Appends to closedContours, in this order: the paths that were
    // already closed (in input order), the contours of the first search, the
    // traced chains that close by themselves and the contours of the second
    // search (each in the direction the search chained it, enclosing at
    // least 0.05 mm²). Appends to openPaths the chains traced by the second
    // pass and the lone straight lines left over. With findCrossMarks set,
    // centre crosses among those lone lines go to crossMarks instead (which
    // is replaced when there were at least two lone lines) and lines of no
    // length are dropped. references is empty afterwards.
    // The searches' work is counted against workBound: over it,
    // ContourSearchBoundError (ListBacktrackWork.h), with what was gathered
    // left as it is. With a progress herald, its current state is told the
    // paths settled as its steps (up to their number) and an abort request
    // ends the search with the herald's AbortError.
    // Throws what BuildReferenceList throws.
    void FindClosedContours(const std::vector<Path>& paths, bool findCrossMarks);

    // Rebuilds references from the paths: a path without segments, and a
    // single straight line whose ends lie closer than closeTolerance, is
    // counted in skippedCount; any other path whose ends lie that close is
    // copied to closedContours; every other path gets an entry (referring to
    // the path, which must outlive the entry), numbered from 0.
    // Throws Halvorn::RuntimeError "Error in BuildReferenceList, wrong
    // Numbers" when the kept, referenced and skipped paths do not add up to
    // the paths given; what was gathered stays.
    void BuildReferenceList(const std::vector<Path>& paths);

    // Picks centre crosses out of the lines, which it changes in place, and
    // returns their number. With fewer than two lines it does nothing and
    // returns 0 (crossMarks keeps what it held). Otherwise crossMarks is
    // replaced by the crosses of a horizontal and a vertical line, both at
    // most 50 mm long, their lengths within a factor of 2, crossing in the
    // middle half of both; each line in one cross at most (a horizontal
    // line is paired with the first vertical one, in their order, that
    // makes a cross with it and is in none yet). The lines of the crosses
    // and the lines of no length are taken out of the list. The pairs are
    // found through a box tree of the vertical lines; the pairs tested are
    // counted against workBound like the searches' work.
    std::int32_t FindCrossMarks(std::vector<SimpleLine>& lines);

    // Appends each line, in order, to openPaths as a one-segment path.
    void StoreLooseLines(const std::vector<SimpleLine>& lines);

    // Keeps only the cross mark at index and hands the lines of the others
    // (horizontal, then vertical, in order) to openPaths; a negative index
    // hands over all of them. Nothing happens when there are no marks or
    // index is not below their number.
    void KeepCrossMark(std::int32_t index);

    // The open path ends that the searches chain, as the last
    // BuildReferenceList made them.
    RefList references;
    std::vector<CrossMark> crossMarks;
    std::vector<Path> closedContours;
    std::vector<Path> openPaths;
    // The paths that the last BuildReferenceList neither referred to nor kept.
    std::int32_t skippedCount = 0;
    double snapTolerance;
    double closeTolerance;
    // The bound of the work of one FindClosedContours (or FindCrossMarks).
    std::uint64_t workBound = DefaultContourSearchBound;
    // The herald told how far the search has got; none when null.
    ProgressHerald* progress = nullptr;

private:
    // One search pass over references and the dead-end pass over what it
    // set aside, tracing into traced, their work on the account; gives the
    // lone lines of the dead ends.
    std::vector<SimpleLine> SearchAndTrace(std::vector<Path>& traced, BacktrackWork& work);
    std::int32_t FindCrossMarks(std::vector<SimpleLine>& lines, BacktrackWork& work);
};

// The mark at index; an all-zero mark when index lies outside the vector.
CrossMark CrossMarkAt(const std::vector<CrossMark>& marks, std::int32_t index);

} // namespace Halvorn
