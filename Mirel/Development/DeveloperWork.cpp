/*
 * Sets up the shared work of a contour run, empties it between figures and turns level 1 into the
 * result list. applContour is a bare pointer whose list is owned either by ownContour or by an
 * entry of levels, and ownership moves between the two without changing the list's address. Both
 * resets release the levels first, then clear the working fields through ResetWork.
 */
#include "Development/DeveloperWork.h"

namespace Halvorn::Mirel {

DeveloperWork::DeveloperWork(EngineContext& context)
    : lineListA(std::make_unique<AccessLineList>()), lineListB(std::make_unique<AccessLineList>()),
      lineListC(std::make_unique<AccessLineList>()), lineListD(std::make_unique<AccessLineList>()), context(context),
      ownContour(std::make_unique<AccessPPList>())
{
    applOutline.name = "applOutline";
    appl.name = "appl";
    applro.name = "applro";
    applri.name = "applri";
    applpc.name = "applpc";
    applpc.keepUncontained = 1;
    ownContour->name = "applContour";
    applContour = ownContour.get();
}

DeveloperWork::~DeveloperWork()
{
    FreeContourTree();
}

void DeveloperWork::FreeContourTree()
{
    contourTree.clear();
}

void DeveloperWork::ReleaseLevels(bool keepContour)
{
    // Takes the designated list out before levels is cleared, as applContour would dangle
    // otherwise. With level 1 designated, for instance, its list moves into ownContour while level
    // 0 is freed with the rest.
    for (std::unique_ptr<AccessPPList>& level : levels)
        if (level.get() == applContour)
            ownContour = std::move(level);
    levels.clear();
    retiredLevels.clear();
    if (!keepContour)
        applContour->Reset();
}

void DeveloperWork::InstallContourAsLevel()
{
    // Once the list has moved, ownContour is null and no longer equals applContour, so a second
    // call appends nothing.
    if (ownContour.get() == applContour)
        levels.push_back(std::move(ownContour));
}

void DeveloperWork::ResetWork()
{
    applBase.Reset();
    offsetLines.clear();
    linkIndices.clear();
    for (AccessLineList* lines : {lineListA.get(), lineListB.get(), lineListC.get(), lineListD.get()})
        lines->Reset();
    for (AccessPPList* list : {&appl, &applro, &applri, &applpc, &applWork})
        list->Reset();
    FreeContourTree();
    offsetSum = 0;
    offsetInward = false;
    halfStep = false;
    levelCount = 0;
    engineFlags = 0;
    offsetAllowance = 0;
    toolDiameter = 100;
    linkByPathSearch = -1;
}

void DeveloperWork::Reset()
{
    ReleaseLevels(false);
    pointTotal = 0;
    proximity->BeginDevelopment();
    firstLevelChanged = false;
    applOutline.Reset();
    millList.Clear();
    templateRecords.clear();
    ResetWork();
}

void DeveloperWork::ResetKeepResult()
{
    ReleaseLevels(true);
    ResetWork();
}

std::int32_t DeveloperWork::SelectSecondLevel()
{
    if (levels.size() < 2)
        return -1;
    applContour = levels[1].get();
    return 0;
}

std::int32_t DeveloperWork::DevelopFirstLevel()
{
    if (levels.size() < 2 || !levels[0] || !levels[1])
        return -1;
    AccessPPList& level0 = *levels[0];
    AccessPPList& level1 = *levels[1];
    // This return comes before the selection, so on -2 applContour still designates the earlier
    // list.
    if (level1.chainCount == 0)
        return -2;
    SelectSecondLevel();
    // The loop moves level 0's selection from chain to chain, because the nearest point is looked
    // up on the selected one; the selection found here is put back at the end.
    const std::int32_t selected = level0.currentChain;
    for (std::int32_t c = 0; c < level1.chainCount; ++c) {
        const std::int32_t source = level1.sourceChain[static_cast<std::size_t>(c)];
        if (source < 0 || source >= level0.chainCount || level0.SelectChain(source) < 0)
            continue;
        const std::int32_t n = level1.pointCount[static_cast<std::size_t>(c)];
        for (std::int32_t i = 0; i < n; ++i) {
            FigurePoint p = level1.GetChainPoint(i, c);
            if (p.var2 >= 0)
                continue;
            const std::int32_t nearest = level0.NearestPoint(p);
            if (nearest < 0)
                continue;
            p.var2 = level0.GetPoint(nearest).var2;
            level1.SetPoint(p, i, c);
        }
    }
    level0.SelectChain(selected);
    return 0;
}

} // namespace Halvorn::Mirel
