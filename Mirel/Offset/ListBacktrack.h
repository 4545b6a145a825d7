// The search for chains of loose paths whose ends meet within a tolerance:
// a stack of steps, each the next path of the chain, that scans the
// reference list of loose path ends for its successor and backtracks out of
// dead ends. A step's scan is that of two cursors moving outward from the
// step's entry round the list; it tests only the entries with an end near
// the step's end, found through an index of the ends
// (Offset/ListBacktrackIndex.h), at the moves at which the cursors reach
// them, so that a search takes time after the entries near each end rather
// than after the whole list at every step. The derived searches
// (Offset/ClosedPathSearches.h) decide which paths fit, when a chain closes
// and what becomes of it.
#pragma once

#include "Geometry/Point.h"
#include "Offset/ListBacktrackIndex.h"
#include "Offset/ListBacktrackWork.h"
#include "Paths/Path.h"

#include <cstdint>
#include <list>
#include <optional>
#include <utility>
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
    // The scan for the successor: two cursors start at the place origin in
    // the list (the step's entry's) and move outward, one element per move,
    // the forward one first, then in turns, wrapping round the list; moves
    // counts the moves made. After m moves the forward cursor stands
    // (m + 1) / 2 places after the origin, the backward one m / 2 before it;
    // they stand on one element after every move that is a multiple of the
    // list's length, and a backward move onto the forward cursor's element
    // tests nothing.
    std::int32_t origin = 0;
    std::int64_t moves = 0;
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
    // True when IsCandidate fails for the candidate whatever the running
    // best and whatever the search has done, and fails alike for every
    // straight line with the candidate's ends; false when unsure. The scan
    // passes over the entries it rejects.
    virtual bool AlwaysRejects(const Step& step, Cursor candidate) = 0;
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
    // One scan step of the top step: its cursors moved on to the next entry
    // near the step's end that they reach (which is tested), or, when they
    // meet first, to where they meet; true when the pass is done with a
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
    // The account the search's work goes on, shared by the searches of one
    // closed-contour search (null: not counted).
    BacktrackWork* work = nullptr;

protected:
    ~ListBacktrack() = default;

    List& References() const { return *references_; }
    std::vector<Path>& Results() const { return *results_; }
    // The index of the reference list, made when a run or a scan first
    // needs it and kept while the entries only leave the list through the
    // search.
    ListBacktrackIndex<Entry>& Index();
    // Drops the index (a run is over, or the list changed otherwise).
    void DropIndex();
    // Marks the entry used: no scan reaches it any more, and the next
    // CollectUsedEntries moves it out.
    void MarkUsed(Cursor entry);
    // The next entry the top step's cursors reach that a test may take (not
    // rejected always, not used), at a move not beyond until: the move and
    // the entry. Counts the test on the work.
    std::optional<std::pair<std::int64_t, Cursor>> NextInScan(std::int64_t until);
    // Where the top step's cursors meet next.
    std::int64_t NextMeeting() const;
    // Erases the entries of the top k steps (each once) from the list.
    void EraseTopEntries(std::int32_t k);
    // Counts work units (see BacktrackWork::Spend).
    void Spend(std::uint64_t units)
    {
        if (work != nullptr)
            work->Spend(units);
    }

private:
    // What the scan of the step at a place of the stack has gathered: the
    // groups of entries near its end that it may take, each with the next
    // move at which the cursors reach one of them (a heap, the nearest move
    // first); the step's own entry is a group of its own (-1).
    struct Scan {
        const Entry* entry = nullptr;
        bool reversed = false;
        std::int32_t origin = 0;
        std::int32_t size = 0;
        Point<double, 0u> end;
        // The step's moves when the visits were last brought up to date.
        std::int64_t moves = 0;
        // The entries erased from the list before it was gathered.
        std::uint64_t erasures = 0;
        std::vector<std::pair<std::int64_t, std::int32_t>> visits;
    };
    // The scan of the top step, gathered anew when it is not the one kept.
    Scan& TopScan();
    // Takes the entry out of the list, the index told.
    void Erase(Cursor entry);

    List* references_;
    std::vector<Path>* results_;
    std::optional<ListBacktrackIndex<Entry>> index_;
    // Per place of the stack.
    std::vector<Scan> scans_;
    // The numbers of the entries marked used since they were last collected.
    std::vector<std::int32_t> marked_;
    std::vector<std::int32_t> near_;
    // The entries erased while the index lived: a scan gathered before an
    // erasure counts places that have changed.
    std::uint64_t erasures_ = 0;
};

extern template class ListBacktrack<RefEntry, Info>;

} // namespace Halvorn
