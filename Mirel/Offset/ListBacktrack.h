// The search for chains of loose paths whose ends meet within a tolerance:
// a stack of steps, each the next path of the chain, that scans the
// reference list of loose path ends for its successor and backtracks out of
// dead ends. The derived searches (Offset/ClosedPathSearches.h) decide which
// paths fit, when a chain closes and what becomes of it.
#pragma once

#include "Geometry/Point.h"
#include "Paths/Path.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Halvorn {

// One loose path in the reference list.
struct RefEntry {
    // The path in the caller's list of paths.
    const Path* path = nullptr;
    // Running number in the order the list was built.
    std::int32_t id = 0;
    // The path is one straight line piece.
    bool straightLine = false;
    // Set by the searches (a dead end, a rejected loop, the end of a chain);
    // never taken as a candidate while set.
    bool used = false;
    Point<double, 0u> start;
    Point<double, 0u> end;
};

// The reference list: its elements keep their place while cursors point at
// them.
using RefList = std::list<RefEntry>;

// One step of a search.
struct Info {
    // Where the step's path begins (the end touching the previous step) and
    // the chain's end after it.
    Point<double, 0u> stepStart;
    Point<double, 0u> stepEnd;
    // The step runs through its path from end to start.
    bool reversed = false;
    RefList::iterator entry;
    // The scan for the successor: the two cursors move outward from the
    // step's entry, one element per scan step, wrapping round the list.
    RefList::iterator forward;
    RefList::iterator backward;
    // The backward cursor moves next.
    bool turn = false;
    // The best candidate found so far.
    RefList::iterator best;
    bool hasBest = false;
};

template <class Entry, class Step>
class ListBacktrack {
public:
    using List = std::list<Entry>;
    using Cursor = typename List::iterator;

    // A search over the reference list, extracting into the results.
    ListBacktrack(List& references, std::vector<Path>& results) : references_(&references), results_(&results) {}
    ListBacktrack(const ListBacktrack&) = delete;
    ListBacktrack& operator=(const ListBacktrack&) = delete;

    // Whether the entry under the cursor fits as the step after step; on
    // success best becomes the candidate's squared gap.
    virtual bool IsCandidate(const Step& step, Cursor candidate, double& best) = 0;
    // The first step of a pass: along the entry from its start.
    virtual Step MakeStartInfo(Cursor entry) = 0;
    // The step through the candidate after previous, in the direction that
    // continues from previous's end.
    virtual Step MakeInfo(const Step& previous, Cursor candidate) = 0;
    // How many steps back the top step repeats an earlier one (taking the
    // repeating top off the stack), or -1.
    virtual std::int32_t FindClosure(const Step& top) = 0;
    // Whether the loop of the top k steps is to be kept.
    virtual bool AcceptPath(std::int32_t k) = 0;
    // Joins the top k steps (all for -1) into a result and takes their
    // entries out of the reference list.
    virtual void ExtractPath(std::int32_t k) = 0;
    // Search passes from the first entry until the list is empty or as many
    // passes ran as it had entries; their number, -1 for an empty list. The
    // running best gap is not reset between passes.
    virtual std::int32_t Run();
    // One scan step of the top step; true when the pass is done with a
    // result.
    virtual bool Advance(double& best);

    // Pushes the step through the chosen entry after the top step, its
    // cursors on the entry.
    void CurrentInfo(Cursor entry);
    // After a push: closes the loop the top step makes, when it makes one
    // and it is accepted; true then.
    bool TryClose();
    // Moves the used entries out of the reference list into usedEntries.
    void CollectUsedEntries();
    // The path of the top k steps (all for -1), each continuing where the
    // one before ended.
    Path BuildPath(std::int32_t k) const;

    // The names the backtracking runs know these steps by.
    bool TestCandidate(const Step& step, Cursor candidate, double& best) { return IsCandidate(step, candidate, best); }
    Step StartInfo(Cursor entry) { return MakeStartInfo(entry); }
    void TakeMarkedEntries() { CollectUsedEntries(); }

    // Two steps are the same when both their ends lie closer than this (mm);
    // a candidate with a smaller squared gap is taken at once.
    double closureTolerance = 0.0;
    // Path ends within this (mm) touch.
    double matchTolerance = 0.0;
    // The smallest area (mm²) of a closed result.
    double minimumArea = 0.0;
    // The steps, bottom first.
    std::vector<Step> stack;
    // The entries moved out of the reference list as used, in order.
    List usedEntries;

protected:
    ~ListBacktrack() = default;

    List& References() const { return *references_; }
    std::vector<Path>& Results() const { return *results_; }
    // Moves the cursor one step in the scan (forward or backward as the
    // step's turn says); the element it lands on, and whether it is to be
    // tested (not when the backward cursor lands on the forward one's).
    Cursor MoveCursor(Step& step, bool& test);
    // Erases the entries of the top k steps (each once) from the list.
    void EraseTopEntries(std::int32_t k);

private:
    List* references_;
    std::vector<Path>* results_;
};

extern template class ListBacktrack<RefEntry, Info>;

} // namespace Halvorn
