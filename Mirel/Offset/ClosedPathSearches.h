// The two searches over loose paths: closed paths made of paths joined end
// to end, and the open chains and lone lines that are left.
#pragma once

#include "Curves/SimpleLine.h"
#include "Offset/ListBacktrack.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Halvorn {

// Chains paths end to end, always the nearest fitting one, backtracks out of
// dead ends, and joins a chain that returns to a path it already uses into
// one closed path, when that encloses at least the minimum area. The paths
// used leave the reference list.
class BacktrackClosedPath : public ListBacktrack<RefEntry, Info> {
public:
    using ListBacktrack::ListBacktrack;

    // A candidate touching the step's end within the match tolerance; a
    // path closing on itself, or two paths closing on each other, only when
    // the loop encloses an area. Among fitting ones the nearest (the one
    // scanned last on equal gaps).
    bool IsCandidate(const Info& step, Cursor candidate, double& best) override;
    // A candidate touching neither end, a path too open to close on itself
    // (or a straight line), and a candidate closing a two-path loop without
    // area.
    bool AlwaysRejects(const Info& step, Cursor candidate) override;
    // Its cursors on the entry's place in the list.
    Info MakeStartInfo(Cursor entry) override;
    // Forward when the candidate's end lies farther from the previous end
    // than its start, else backward (equal distances included).
    Info MakeInfo(const Info& previous, Cursor candidate) override;
    // The earlier step with the top's entry, or with both ends within the
    // closure tolerance of the top's: the nearest to the top of them. Found
    // through an index of the earlier steps (by entry, and by the cells of
    // their two ends), in time that does not grow with the stack.
    std::int32_t FindClosure(const Info& top) override;
    // The loop's area is not below the minimum area.
    bool AcceptPath(std::int32_t k) override;
    void ExtractPath(std::int32_t k) override;

private:
    // An indexed step: what FindClosure compares of it.
    struct IndexedStep {
        const RefEntry* entry = nullptr;
        Point<double, 0u> start;
        Point<double, 0u> end;
        bool reversed = false;
        // Its cell key, or none (an end too far out for a cell).
        bool celled = false;
        std::array<std::int64_t, 4> cells{};
    };
    struct CellHash {
        std::size_t operator()(const std::array<std::int64_t, 4>& key) const;
    };

    // Brings the index in step with the stack below its top: the search
    // only pops steps and pushes the new top between two calls (or begins
    // a pass anew), so a step keeps its place until it is popped.
    void SyncIndex();
    void IndexStep(std::size_t place);
    void UnindexStep();
    // The area enclosed by the path's linearisation, its points counted on
    // the work.
    double MeasuredArea(const Path& path);
    // Whether the candidate with the step makes a loop of two paths that
    // encloses too little area (the test needs the candidate's gap g and
    // its far end).
    bool ClosesEmptyLoop(const Info& step, Cursor candidate, bool nearEnd, const Point<double, 0u>& far, double g);

    std::vector<IndexedStep> indexed_;
    std::unordered_map<const RefEntry*, std::vector<std::int32_t>> byEntry_;
    std::unordered_map<std::array<std::int64_t, 4>, std::vector<std::int32_t>, CellHash> byCells_;
    // Steps whose ends have no cell, compared one by one.
    std::vector<std::int32_t> loose_;
};

// Follows open chains: from the first path it extends greedily at both ends
// and joins the chain into one open path; a straight line touching nothing
// is set aside as a dead end.
class TrackDeadEnds final : public BacktrackClosedPath {
public:
    using BacktrackClosedPath::BacktrackClosedPath;
    ~TrackDeadEnds() = default;

    // A candidate touching the step's end, not its start, and not on the
    // stack yet.
    bool IsCandidate(const Info& step, Cursor candidate, double& best) override;
    // The step's own path, and a candidate touching the step's start or not
    // its end.
    bool AlwaysRejects(const Info& step, Cursor candidate) override;
    // Passes until the list is empty or as many ran as it had entries (the
    // used flags cleared first); their number, -1 for an empty list.
    std::int32_t Run() override;
    // Pushes the first fitting entry the cursors reach; true when the scan
    // of the step is complete.
    bool Advance(double& best) override;
    // Whether a step on the stack of the running pass uses the entry.
    bool OnStack(Cursor entry) const;
    // Takes the entries of the top k steps out of the list, building nothing.
    void DropEntries(std::int32_t k) { EraseTopEntries(k); }
    // One straight line from start to end per dead end, in order.
    std::vector<SimpleLine> DeadEndLines() const;

    List deadEnds;

private:
    // Pushes the step through the entry, which no scan reaches any more.
    void PushOnStack(Cursor entry);

    std::unordered_set<const RefEntry*> onStack_;
};

} // namespace Halvorn
