// The best-development part of the contour developer: failed and
// reproduced developments rated, the best development chosen with its
// redevelopment, fine development and pruning, and the cutter and
// finishing-allowance ratings. It works on the developer's work
// (Development/DeveloperWork.h) through the intake and offset-level parts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Development/DeveloperLevels.h"
#include "Figures/AccessPPList.h"

namespace Halvorn::Mirel {

class DeveloperBest {
public:
    // The part on work, chains and levels (none owned, all outliving the
    // part).
    DeveloperBest(DeveloperWork& work, DeveloperChains& chains, DeveloperLevels& levels)
        : work_(work), chains_(chains), levels_(levels)
    {
    }
    DeveloperBest(const DeveloperBest&) = delete;
    DeveloperBest& operator=(const DeveloperBest&) = delete;

    // Failed developments (FailedDevelopment.cpp). Points that a probe run
    // reached are marked var1 = -3 and stay marked.
    // Writes the state's bits 0, 1 and 2 into flags 0x01, 0x02 and 0x08 of
    // engineFlags (the other flags stay); a state above 7 changes nothing.
    void SetRedevelopmentState(std::uint32_t state);
    // Probes the chains of level levelIndex across their unlinked lines
    // (lineListB, lineListD) against themselves and their paired or partner
    // chains, collecting connection lines into lineListC (one chain for each
    // run of neighbouring probed lines). True when more than two short
    // probes are left without a hit and some chain keeps a run of more than
    // two marked points (or a marked pair crossed by a probe only in its far
    // half); false for an empty selected chain or no such level.
    bool CheckFailedDevelopment(std::int32_t levelIndex);
    // Marks the selected chain of L and crosses it with the selected probe
    // chain of lineListD: a near hit (within 2 * levelOffset) names the hit
    // line and chain in its short probe's end and, beyond the inner band
    // and within 30 degrees of a right angle, adds a connection line to the
    // hit to lineListC; a far hit within 30 degrees adds the last one made
    // again (or an unset line). The number of probes that hit.
    std::int32_t ProbeSelectedChain(AccessPPList& L);
    // The longest run of marked points of chain c of L around the closed
    // chain (a chain marked all round counts 2n - 1); 0 for no chain.
    std::int32_t LongestMarkedRun(AccessPPList& L, std::int32_t c);
    // 3 when the first pair of some run of marked points of chain c of L is
    // crossed by a probe of lineListB only in the probe's far half, else 2
    // (also when the chain's first and last points are both marked).
    std::int32_t CheckMarkedPair(AccessPPList& L, std::int32_t c);

    // Reproduction (ReproductionCheck.cpp).
    // Whether level n reproduces level n - 1 (relinked first): 0 when more
    // than 65 % of its points have a successor and either there are more
    // than two levels or more than 85 %; otherwise, with lineListB and
    // lineListC emptied, whether CheckFailedDevelopment of level n - 1
    // fails (1) or not (0) while engineFlags is not 0, else 1. 1 for n <= 0
    // or no levels. The percentage goes to reproductionPercent.
    std::int32_t CheckReproduction(std::int32_t n);
    // The share in percent of the points of level m with a successor (var1
    // >= 0), less 50 when above 65 and some chain has a significant gap: a
    // run of more than 3 points without one, its chain's point count at most
    // 9 times its length, and longer than 6 points or at least three times
    // the curve points in it; a chain without any successor counts as such
    // a gap. -1 when the level has no chain (or does not exist).
    std::int32_t ReproductionPercentage(std::int32_t m);

    // Best development (BestDevelopment.cpp, FineDevelopment.cpp).
    // Grows the offset levels from level 0 one step at a time while the
    // current level keeps an outer chain and levelCount stays below
    // maxLevels (-1: the first offset step only), rating each new level and,
    // while engineFlags allows redevelopment (0x80), building a badly rated
    // one again under the options 1 to 4 (and once more with the parent's
    // short segments removed) to keep the best. A top-level run (depth 0)
    // ends with the fine development, removes a tiny last level of one
    // chain or replaces it by one built at a reduced ratio, and leaves var1
    // -1 in every point. The number of levels; -418 when the first offset
    // level cannot be built.
    std::int32_t DevelopBest(std::int32_t depth, std::int32_t finishDistance);
    // With a stepover ratio above 0.5, once per run (finishingDone): every
    // closed-off outer chain of applBase wider and higher than 2/5 of half
    // the tool diameter is developed at half the tool diameter, and the
    // chains of these fine levels join the levels behind the chain's level,
    // every two fine levels one level, linked to the chains of the level
    // before. applBase is emptied. 0; -1 when the step has run already.
    std::int32_t BuildFineFromLast();

    // Cutter ratings (CutterTrial.cpp): trials of cutters on level 0 with a
    // scratch developer that trims and sorts as this one does and spends on
    // its account.
    // Tries every cutter of the context's cutterTable from minDiameter up to its largest
    // entry (6100 for an empty table): maxCutterDiameter becomes the largest
    // that mills some contour, maxFullCutterDiameter the largest that mills
    // all (each -1 when none). 0; -1 when level 0 or the result list holds
    // no chain to mill.
    std::int32_t RateToolDiameter(std::int32_t minDiameter);
    // Drops entries from the end of the context's cutterTable until its last equals
    // maxFullCutterDiameter or one is left; then tries the cutter with the
    // allowances offsetAllowance, 7/8 of it, ... 0 (nine trials at most):
    // the first that mills every contour. -1 without levels or when no
    // trial mills every contour or the result list holds no chain to mill;
    // 0 when level 0 holds no chain.
    std::int32_t RateFinishing(std::int32_t diameter);

private:
    DeveloperWork& work_;
    DeveloperChains& chains_;
    DeveloperLevels& levels_;
    // The option a level starts from: 0 when engineFlags is exactly 0x80,
    // else engineFlags; and setting it.
    std::int32_t BaseOption() const;
    void ApplyBaseOption();
    // The first offset level rated and redeveloped: 0 to go on, 1 to
    // return the level count, -418.
    std::int32_t DevelopFirstOffsetLevel(std::int32_t finishDistance);
    // The end of a run: fine development, pruning, var1 reset.
    std::int32_t FinishDevelopment(std::int32_t depth);
    // Frees the last level; applContour moves to the one before.
    void RemoveLastLevel();
    // The fine levels built for chain sourceIndex of level s merged into
    // the levels behind it, then freed.
    void MergeFineLevels(std::vector<std::unique_ptr<AccessPPList>>& fineLevels, std::int32_t s,
                         std::int32_t sourceIndex);
};

} // namespace Halvorn::Mirel
