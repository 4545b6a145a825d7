// Milling a whole input figure: each outer contour with its holes as one
// group through the contouring, then the preview contours linked back to
// the input chains and to the contours around them; and tool paths that
// follow the chains of a figure exactly.
#include "Engine/Milling/EngineContouring.h"

#include <cmath>
#include <limits>

#include "Development/DevelopmentBudget.h"
#include "Development/DevelopmentHelpers.h"
#include "Engine/Input/EngineInput.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Support/Goof.h"
#include "Support/RestoreOnExit.h"

namespace Halvorn::Mirel {

namespace {

// Mills a whole figure group by group and relates the preview chains to the input chains they stem
// from. MillFigure splits the chains into groups, a hole with its parent and the parent's other
// holes or an outer contour alone, and passes each to ContourGroup with the caller's radii and
// allowance. LinkPreview then works out types, levels and parents, reading preview_ and
// millOutline_ by one shared chain number and firstContour_ by input chain number. FollowContours
// is a separate route without grouping: it builds the outline with zero radii and copies the
// resulting chains point by point into the tool paths.
constexpr std::int32_t millingMode = 18;

// Clears the engine's corner-pass switch when the scope ends.
class ClearOnExit {
public:
    explicit ClearOnExit(bool& flag) : flag_(flag) {}
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;
    ~ClearOnExit() { flag_ = false; }

private:
    bool& flag_;
};

bool InRange(std::int32_t i, std::int32_t count)
{
    return i >= 0 && i < count;
}

double BoxCentreDistance(const ChainBounds& a, const ChainBounds& b)
{
    // The cast comes before the addition, so the sum is formed in double: it cannot overflow an
    // integer, and the half is kept (1 and 4 give 2.5).
    const double ax = (static_cast<double>(a.xmin) + a.xmax) / 2.0;
    const double ay = (static_cast<double>(a.ymin) + a.ymax) / 2.0;
    const double bx = (static_cast<double>(b.xmin) + b.xmax) / 2.0;
    const double by = (static_cast<double>(b.ymin) + b.ymax) / 2.0;
    return std::hypot(ax - bx, ay - by);
}

} // namespace

// Join here is paired with Leave in the destructor, so work has to outlive this part.
EngineContouring::EngineContouring(EngineWork& work, EngineInput& input, EnginePasses& passes,
                                   EngineDevelopment& development)
    : work_(work), input_(input), passes_(passes), development_(development)
{
    work_.Join(*this);
}

EngineContouring::~EngineContouring()
{
    work_.Leave(*this);
}

void EngineContouring::ResetWorkState()
{
    splineOutput_.Reset();
    nosePerimeter_ = -1;
}

void EngineContouring::ClearWorkLists()
{
    // LinkPreview reads the outline, the first contour and the preview side by side by chain
    // number, so they are emptied together; clearing just one would pair chains of different runs.
    outlineParts_.Reset();
    millOutline_.Reset();
    firstContour_.Reset();
    preview_.Reset();
    offsetOutput_.Reset();
}

std::int32_t EngineContouring::MillFigure(AccessPointVector* input, bool wantOutline, bool withFinishing,
                                          bool forceCornerPass)
{
    if (!work_.AttachDevelopmentHelpers()) {
        work_.lastError = "No chain joiner installed. Figure can't be milled.";
        return -1;
    }
    // The engine log and the chain reports below see the engine's switches.
    EngineContextScope current(work_.context);
    // Whatever way the run ends, the mode, the corner-pass switch and the
    // diagnostic texts are as before.
    RestoreOnExit<bool> keepLog(work_.context.logSwitch);
    RestoreOnExit<std::int32_t> keepMode(work_.context.mode);
    // Unlike the restorers for the log switch and the mode, this one sets the switch to false,
    // whatever it was on entry.
    ClearOnExit clearCornerPass(work_.cornerPass);
    work_.context.logSwitch = true;
    if (wantOutline && work_.context.cutterTable.empty())
        work_.context.cutterTable = {1000, 1500, 2000, 2400, 3000};

    AccessPointVector& in = input != nullptr ? *input : work_.inputFigure;
    // A group starts from these entry values, not from what the group before it left in work_;
    // startGroup puts them back each time.
    const std::int32_t savedCorner = work_.cornerRadius;
    const std::int32_t savedSecond = work_.secondCornerRadius;
    const std::int32_t savedAllowance = work_.finishAllowance;
    work_.chosenAllowance = -1;
    work_.context.mode = millingMode;

    const std::int32_t count = in.Count();
    // One flag per input chain keeps a chain out of a second group, since a hole can be taken in
    // by a sibling before the loop reaches it.
    std::vector<bool> done(static_cast<std::size_t>(count), false);
    std::vector<std::int32_t> order;
    if (withFinishing)
        work_.stepOver = work_.timeEstimator.stepOverPercent / 100.0;
    auto startGroup = [&] {
        work_.ResetResults();
        work_.finishAllowance = savedAllowance;
        work_.cornerRadius = savedCorner;
        work_.secondCornerRadius = savedSecond;
    };

    // Holes first, each with its parent and the parent's other holes. Each
    // group is one contour: all its developments spend one budget.
    for (std::int32_t j = 0; j < count; ++j) {
        const auto sj = static_cast<std::size_t>(j);
        if (in.type[sj] != ChainType::clockwise || done[sj])
            continue;
        startGroup();
        const ProximityAccount::Contour contour(*work_.figureBuilder.developer.Work().proximity);
        std::vector<std::int32_t> group;
        done[sj] = true;
        const std::int32_t parent = in.parent[sj];
        // With chain 0 an outer contour, 1 and 2 its holes at level 1 and 3 another outer contour,
        // j = 1 gives the group {0, 2, 1}; j = 2 is then done, and 3 is left for the second loop.
        // A hole at level 0, or with a parent index out of range, forms a group by itself.
        if (in.level[sj] > 0 && InRange(parent, count)) {
            group.push_back(parent);
            done[static_cast<std::size_t>(parent)] = true;
            for (std::int32_t k = 0; k < count; ++k) {
                const auto sk = static_cast<std::size_t>(k);
                if (k == j || done[sk] || in.parent[sk] != parent)
                    continue;
                group.push_back(k);
                done[sk] = true;
            }
        }
        group.push_back(j);
        order.insert(order.end(), group.begin(), group.end());
        const std::int32_t result = ContourGroup(group, &in, wantOutline, withFinishing, forceCornerPass);
        // The hole that led the group is the chain marked as dropped, not its parent or siblings.
        // The return skips the outer contours and the linking; the guards above still put the mode
        // and switches back.
        if (result == -1) {
            in.type[sj] = ChainType::dropped;
            return -1;
        }
        if (result == -2)
            return -2;
    }

    // Then the outer contours that are left, each alone.
    std::int32_t result = 0;
    for (std::int32_t j = 0; j < count; ++j) {
        const auto sj = static_cast<std::size_t>(j);
        if (in.type[sj] != ChainType::counterClockwise || done[sj])
            continue;
        startGroup();
        const ProximityAccount::Contour contour(*work_.figureBuilder.developer.Work().proximity);
        done[sj] = true;
        order.push_back(j);
        // The corner pass is not forced for a lone outer contour: forceCornerPass reaches the
        // groups led by a hole and no others.
        const std::int32_t r = ContourGroup({j}, &in, wantOutline, withFinishing, false);
        if (r == -1) {
            in.type[sj] = ChainType::dropped;
            result = -1;
            break;
        }
        if (r == -2) {
            result = -2;
            break;
        }
    }
    work_.cornerPass = false;
    // The mode goes back before the linking, so that LinkPreview already runs in the caller's
    // mode; the guard repeats this on the way out.
    work_.context.mode = keepMode.Saved();

    // The input must have a chain here, because LinkPreview falls back to input chain 0 for a link
    // that is out of range.
    if (!preview_.linkPairs.empty() && preview_.Count() > 0 && count > 0)
        LinkPreview(in);
    const std::vector<CurveRecord>& records = work_.figureBuilder.developer.Work().templateRecords;
    millOutline_.curveRecords.insert(millOutline_.curveRecords.end(), records.begin(), records.end());
    return result;
}

// Entry c of linkPairs belongs to preview chain c, and its second value is the input chain that c
// stems from. Chains beyond the end of linkPairs get their type folded to 0 or 1 but no level or
// parent.
void EngineContouring::LinkPreview(AccessPointVector& in)
{
    const std::int32_t count = in.Count();
    const std::int32_t n = preview_.Count();
    // Counted while the types are folded, since searchParent needs to know whether more than one
    // outer chain could be the parent.
    std::int32_t outerCount = 0;
    for (std::int32_t c = 0; c < n; ++c) {
        std::int32_t& type = preview_.type[static_cast<std::size_t>(c)];
        if (type == 2)
            type = 0;
        else if (type == 3)
            type = 1;
        if (type == 0)
            ++outerCount;
    }
    const auto linked = static_cast<std::int32_t>(preview_.linkPairs.size());
    auto sourceOf = [&](std::int32_t c) {
        const std::int32_t k = preview_.linkPairs[static_cast<std::size_t>(c)].second;
        return InRange(k, count) ? k : 0;
    };
    auto outlineBox = [&](std::int32_t c) -> const ChainBounds* {
        return InRange(c, millOutline_.chainCount) ? &millOutline_.chainBounds[static_cast<std::size_t>(c)] : nullptr;
    };

    // The preview chain around preview chain j among those that stem from
    // input chain d; -1 when none is found.
    auto searchParent = [&](std::int32_t j, std::int32_t d) {
        // d is an input chain number, the result a preview chain number. If preview chains 0 and 1
        // both stem from input chain 0 and hole 2 looks for it, the candidates are {0, 1}; the
        // boxes are compared first, and the contours themselves are tested if the boxes don't
        // leave exactly one.
        std::vector<std::int32_t> candidates;
        // With fewer than two outer chains, or when j is itself an outer chain, the first match is
        // taken without any geometric test.
        const bool firstOnly = outerCount < 2 || preview_.type[static_cast<std::size_t>(j)] == 0;
        for (std::int32_t c = 0; c < linked && c < n; ++c) {
            if (c == j || preview_.linkPairs[static_cast<std::size_t>(c)].second != d)
                continue;
            candidates.push_back(c);
            if (firstOnly)
                break;
        }
        if (candidates.empty())
            return -1;
        if (candidates.size() == 1)
            return candidates.front();
        const ChainBounds* own = outlineBox(j);
        if (own == nullptr)
            return -1;
        std::vector<std::int32_t> kept;
        for (std::int32_t c : candidates) {
            const ChainBounds* box = outlineBox(c);
            if (box == nullptr)
                continue;
            // Contains runs on a copy, as isEqual is read back from the box after the call and the
            // stored bounds stay as they are.
            ChainBounds around = *box;
            const std::int32_t relation = around.Contains(*own);
            if (relation == 2 || around.isEqual != 0)
                kept.push_back(c);
        }
        if (kept.size() == 1)
            return kept.front();
        // Boxes can nest where the contours don't, so one point of chain j is tested against each
        // remaining contour. ContainsPoint works on the selected chain, hence SelectChain before
        // it.
        const FigurePoint first = millOutline_.GetChainPoint(0, j);
        for (std::int32_t c : kept) {
            if (millOutline_.SelectChain(c) == -1)
                continue;
            if (millOutline_.ContainsPoint(first))
                return c;
        }
        return -1;
    };

    for (std::int32_t j = 0; j < n && j < linked; ++j) {
        const auto sj = static_cast<std::size_t>(j);
        const std::int32_t k = sourceOf(j);
        const auto sk = static_cast<std::size_t>(k);
        const bool hole = preview_.type[sj] == 1;
        if (preview_.type[sj] == in.type[sk] || !hole) {
            preview_.level[sj] = in.level[sk];
            if (in.parent[sk] < 0) {
                preview_.parent[sj] = -1;
            } else {
                const std::int32_t parent = searchParent(j, in.parent[sk]);
                // When no parent is found, the entry keeps the value it had.
                if (parent >= 0)
                    preview_.parent[sj] = parent;
            }
            continue;
        }
        // A hole milled from a chain that is no hole: it takes the input
        // hole of that chain nearest to it.
        std::int32_t chosen = -1;
        double best = std::numeric_limits<double>::infinity();
        const ChainBounds* own = outlineBox(j);
        for (std::int32_t h = 0; h < count; ++h) {
            const auto sh = static_cast<std::size_t>(h);
            if (in.type[sh] != ChainType::clockwise || in.parent[sh] != k)
                continue;
            // The first matching hole stands in until a distance can be measured, so a missing box
            // still leaves a choice. After that the smaller distance wins: centres 500 and 120
            // away give the second hole, and a tie keeps the earlier one.
            if (chosen < 0)
                chosen = h;
            if (own == nullptr || !InRange(h, firstContour_.chainCount))
                continue;
            const double d = BoxCentreDistance(firstContour_.chainBounds[sh], *own);
            if (d < best) {
                best = d;
                chosen = h;
            }
        }
        if (chosen < 0)
            return;
        // Pointing the link at the hole also means that a later search for chains stemming from k
        // passes over this one.
        preview_.linkPairs[sj].second = chosen;
        preview_.level[sj] = in.level[static_cast<std::size_t>(chosen)];
        preview_.parent[sj] = k;
    }
}

// Classifies the input's chains as closed or open in place, loads them as the work figure and
// builds the outline. Without paths the work ends there, with workingFigure set; otherwise paths
// is cleared and refilled.
std::int32_t EngineContouring::FollowContours(AccessPointVector* input, AccessMillPointList* paths)
{
    AccessPointVector& in = input != nullptr ? *input : work_.inputFigure;
    for (std::int32_t c = 0; c < in.Count(); ++c) {
        const auto sc = static_cast<std::size_t>(c);
        if (in.type[sc] == ChainType::closed)
            continue;
        const std::int32_t n = in.pointCount[sc];
        // Checked before the end points are read, since an empty chain would ask for point -1.
        if (n < 1)
            throw IndexError(wxString::Format("FollowContours: chain %d has no points", c));
        const ChainPoint first = in.GetChainPoint(0, c);
        const ChainPoint last = in.GetChainPoint(n - 1, c);
        // The end points must coincide exactly and both have typ 0. A chain of a single point with
        // typ 0 therefore counts as closed.
        const bool closed = first.x == last.x && first.y == last.y && first.typ == 0 && last.typ == 0;
        in.type[sc] = closed ? ChainType::closed : ChainType::open;
    }
    // Slant, width factor and both radii are set before the figure is loaded and the outline
    // built, and they stay at these values after the return.
    work_.figureBuilder.developer.Work().slant = 0.0;
    work_.figureBuilder.developer.Work().widthFactor = 1.0;
    work_.cornerRadius = 0;
    work_.secondCornerRadius = 0;
    input_.LoadWorkFigure(&in, -1);
    work_.figureBuilder.BuildOutline();
    work_.workingFigure = work_.figureBuilder.resultList;
    if (paths == nullptr || work_.workingFigure == nullptr)
        return 0;
    paths->Clear();
    AccessPPList& working = *work_.workingFigure;
    for (std::int32_t c = 0; c < working.chainCount; ++c) {
        const std::vector<FigurePoint>* points = working.ChainPoints(c);
        if (points == nullptr || points->empty())
            continue;
        const bool open = working.chainType[static_cast<std::size_t>(c)] == ChainType::open;
        for (std::size_t k = 0; k < points->size(); ++k) {
            FigurePoint p = FigurePointXY((*points)[k].x, (*points)[k].y);
            // An open chain ends on its own last point, so 4 points give 4 path points. A closed
            // one adds all its points and then the first again, so 4 give 5.
            if (open && k + 1 == points->size()) {
                p.typ = PointKind::chainEnd;
                paths->AddLastPoint(p);
            } else {
                paths->AddPoint(p);
            }
        }
        if (!open) {
            FigurePoint back = FigurePointXY(points->front().x, points->front().y);
            back.typ = 0;
            paths->AddLastPoint(back);
        }
    }
    return 0;
}

} // namespace Halvorn::Mirel
