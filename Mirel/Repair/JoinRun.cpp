// The joiner's pass sequence and the emission of the joined chain.
#include <algorithm>
#include <cstdint>

#include "Figures/EngineLog.h"
#include "Figures/EngineText.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
// TrimEndsAtFigure and PruneDanglingChains can each send RunPasses into another round, and this
// bounds the rounds. The one after the tenth returns at once, before the emission and the Reset
// that end a full run.
constexpr std::int32_t maxRuns = 10;

void LogOpen(const char* text, std::int32_t open)
{
    EngineLog(std::string(text) + IntToStr(open));
}
} // namespace

void ChainJoiner::Run(std::int32_t D, std::int32_t source, AccessPPList& target, bool preview)
{
    // While the passes run, Refresh looks only at the chains noted as
    // changed since it last looked: after a pass that changed a few chains
    // of a big outline it need not go over them all.
    noting_ = true;
    allChanged_ = true;
    successor.NoteChanges(true);
    // The destructor ends the noting on every way out of RunPasses, its early returns and an
    // exception from a pass included. It also lets go of the containment index that
    // TrimEndsAtFigure keeps between rounds.
    struct StopNoting {
        ChainJoiner& joiner;
        ~StopNoting()
        {
            joiner.noting_ = false;
            joiner.successor.NoteChanges(false);
            joiner.changed_.clear();
            joiner.changedMark_.clear();
            joiner.counted_.clear();
            joiner.figureContainment_.reset();
        }
    } stop{*this};
    RunPasses(D, source, target, preview);
}

void ChainJoiner::RunPasses(std::int32_t D, std::int32_t source, AccessPPList& target, bool preview)
{
    for (;;) {
        if (++runCount > maxRuns)
            return;
        // A further round begins right after a pass that removed lines or chains and was not
        // followed by a Refresh, so that is made up for here.
        if (runCount > 1)
            Refresh();
        previewMode = preview;
        lines.distance = D;
        sourceChain = source;
        if (ChainCount() == 0 || lineCount == 1)
            return;

        if (openChains > 0) {
            PassExterminateBadGenericSplines();
            Refresh();
            if (runCount == 1) {
                Pass0();
                Refresh();
            }
        }
        if (openChains > 0)
            PassSnap(6);
        if (previewMode && openChains > 0) {
            Pass1(1);
            Refresh();
            if (Pass3(D) > 0) {
                PassDistInt(0);
                Refresh();
            }
        }
        // Each arc pass goes on from the lowest chain that its last call,
        // or a change made since, may have left something to do at: the
        // chains below it a scan from the first would pass over alike.
        std::int32_t arcLineFrom = 0;
        std::int32_t arcArcFrom = 0;
        while (openChains > 0) {
            // A result of -1 from either pass asks for another turn, and PassArcArc waits until
            // PassArcLine has stopped asking. With arcLineFrom at 9, arcArcFrom at 7 and
            // refreshChanged_ at 4 after a turn, both passes start the next one at 4.
            const std::int32_t asked = PassArcLine(0, arcLineFrom);
            arcArcFrom = std::min(arcArcFrom, arcLineFrom);
            if (asked == -1)
                continue;
            const std::int32_t r = PassArcArc(0, arcArcFrom);
            arcLineFrom = std::min(arcLineFrom, arcArcFrom);
            Refresh();
            arcLineFrom = std::min(arcLineFrom, refreshChanged_);
            arcArcFrom = std::min(arcArcFrom, refreshChanged_);
            if (r != -1)
                break;
        }

        // The main chain of passes stops as soon as no chain is open.
        [&] {
            // A return leaves only this lambda: control goes on to the FilterBadStreaks call after
            // it, which runs even with nothing open.
            if (openChains <= 0)
                return;
            if (runCount == 1) {
                PassTrimNeighbours();
                Refresh();
                if (openChains <= 0)
                    return;
            }
            Pass1(0);
            Refresh();
            if (openChains <= 0)
                return;
            PassMidpointGap();
            Refresh();
            if (openChains <= 0)
                return;
            Pass3(D);
            Refresh();
            if (openChains <= 0)
                return;
            Pass4();
            Refresh();
            LogOpen("Pass4 end, unconnected:", openChains);
            if (openChains <= 0)
                return;
            FilterBadStreaks(D);
            Refresh();
            LogOpen("FilterBadStreaks end, unconnected:", openChains);
            if (openChains <= 0)
                return;
            // The second arc stage has start positions of its own, which hide the outer ones, and
            // begins again at chain 0.
            std::int32_t arcLineFrom = 0;
            while (PassArcLine(1, arcLineFrom) == -1) {
            }
            Refresh();
            LogOpen("PassArcLine2 end, unconnected:", openChains);
            if (openChains <= 0)
                return;
            std::int32_t arcArcFrom = 0;
            while (PassArcArc(1, arcArcFrom) == -1) {
                Refresh();
                arcArcFrom = std::min(arcArcFrom, refreshChanged_);
            }
            Refresh();
            LogOpen("PassArcArc2 end, unconnected:", openChains);
        }();

        FilterBadStreaks(D);
        Refresh();
        LogOpen("FilterBadStreaks2 end, unconnected:", openChains);
        [&] {
            if (openChains <= 0)
                return;
            Pass13();
            Refresh();
            LogOpen("Pass13 end, unconnected:", openChains);
            if (openChains <= 0)
                return;
            Pass14();
            Refresh();
            LogOpen("Pass14 end, unconnected:", openChains);
            if (openChains <= 0)
                return;
            EngineLog("Pass15 start");
            try {
                Pass15();
            } catch (...) {
                // A failed pass leaves the chains to the passes after it.
            }
            EngineLog("Pass15 end");
            Refresh();
            if (openChains <= 0)
                return;
            ExtendToRemovedNext();
            Refresh();
            if (openChains <= 0)
                return;
            ExtendFromRemovedPrevious();
            Refresh();
            if (openChains <= 0)
                return;
            JoinTouchingEnds();
            Refresh();
        }();

        // Any removed line starts a new round, since the passes above have not yet seen the end it
        // exposed.
        if (TrimEndsAtFigure() > 0)
            continue;
        Refresh();
        if (openChains == 0)
            break;
        if (!singleSource) {
            EngineLog("Dist Int begin");
            PassDistInt(0);
            EngineLog("Dist Int begin");
            PassDistInt(1);
            EngineLog("Dist Int end");
        }
        // Pruning brings another round only from two removed chains on; after fewer, control goes
        // on to the emission test.
        if (openChains > 0 && PruneDanglingChains() > 1)
            continue;
        break;
    }
    Refresh();
    Refresh();
    // Without any join target is left as it is: five lines in five chains, all five open, fail
    // both tests. One joint that is no longer open, or one chain of two lines, is enough to emit.
    if (openChains < ChainCount() || ChainCount() < lineCount)
        EmitChains(target, sourceChain);
    Reset();
}

// Writes the live chains in index order, not by following successor. Each line offers its start
// point, and the end of the line before it is added only to bridge a gap. Returns -1 with target
// untouched if no live chain holds a line.
std::int32_t ChainJoiner::EmitChains(AccessPPList& target, std::int32_t source)
{
    std::int32_t last = -1;
    for (std::int32_t k = ChainCount() - 1; k >= 0 && last < 0; --k)
        if (Live(k) && !Lines(k).empty())
            last = k;
    if (last < 0)
        return -1;
    // The emitted contour is closed: the first line meets the last one.
    FigureLine prev = Lines(last).back();
    // The source number goes into the bits from 20 up, above the line number that Pass13 reads
    // with the mask 0xFFFFF. For source 3 a var2 of 7 becomes 3 * 1048576 + 7 = 3145735, while a
    // negative var2 names no line and stays.
    const auto shift = static_cast<std::uint32_t>(source) << 20;
    const auto pack = [shift](FigurePoint& p) {
        if (p.var2 >= 0)
            p.var2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.var2) + shift);
    };
    std::int32_t countBeforeLast = 0;
    const auto add = [&](const FigurePoint& p) {
        countBeforeLast = target.BuildPointCount();
        target.AddPoint(p);
    };
    for (std::int32_t k = 0; k < ChainCount(); ++k) {
        if (!Live(k))
            continue;
        const std::vector<FigureLine>& chain = Lines(k);
        for (std::size_t n = 0; n < chain.size(); ++n) {
            FigureLine cur = chain[n];
            pack(cur.start);
            pack(cur.end);
            if (!SamePoint(cur.start, prev.end)) {
                prev.end.typ = 0;
                prev.end.aux1 = 0;
                // The first prev was never packed, so the bridging point takes the packed var2 of
                // the line it leads to.
                prev.end.var2 = cur.start.var2;
                cur.start.aux1 = 0;
                // Ends up to 5 apart collapse into cur.start; a wider gap gets both points.
                if (PointDistance(prev.end, cur.start) > 5)
                    add(prev.end);
            } else if (cur.start.aux1 != prev.end.aux1) {
                cur.start.aux1 = 0;
                prev.end.aux1 = 0;
            }
            cur.start.typ = 0;
            const FigurePoint& lastAdded = target.GetLastAddedPoint();
            // A start within 5 of the last added point is left out if aux1 agrees. The last line
            // of a chain is exempt, and so is the line after the first point put into an empty
            // target, when countBeforeLast is still 0.
            const bool repeat = PointDistance(lastAdded, cur.start) <= 5 && lastAdded.aux1 == cur.start.aux1 &&
                                n + 1 < chain.size() && countBeforeLast != 0;
            if (!repeat)
                add(cur.start);
            prev = cur;
        }
    }
    target.CloseChain(false);
    return 0;
}

} // namespace Halvorn::Mirel
