/*
 * Sets up the developer's lists and clears them between runs. The result list is owned either by
 * ownContour_ or by an entry of levels, while applContour only points at it, so a step that moves
 * or frees levels has to keep that pointer valid. Reset also empties the result, outline, passes
 * and templates, which ResetKeepResult leaves alone. Both release the levels before the working
 * lists and counters are cleared.
 */
#include "Development/ContourDeveloper.h"

namespace Halvorn::Mirel {

ContourDeveloper::ContourDeveloper()
    : lineListA(std::make_unique<AccessLineList>()), lineListB(std::make_unique<AccessLineList>()),
      lineListC(std::make_unique<AccessLineList>()), lineListD(std::make_unique<AccessLineList>()),
      ownContour_(std::make_unique<AccessPPList>())
{
    applOutline.name = "applOutline";
    appl.name = "appl";
    applro.name = "applro";
    applri.name = "applri";
    applpc.name = "applpc";
    applpc.keepUncontained = 1;
    ownContour_->name = "applContour";
    applContour = ownContour_.get();
}

ContourDeveloper::~ContourDeveloper()
{
    FreeContourTree();
}

void ContourDeveloper::FreeContourTree()
{
    contourTree.clear();
}

void ContourDeveloper::ReleaseLevels(bool keepContour)
{
    // A level serving as the result goes back to ownContour_ first; otherwise levels.clear() would
    // free the list applContour points at.
    for (std::unique_ptr<AccessPPList>& level : levels)
        if (level.get() == applContour)
            ownContour_ = std::move(level);
    levels.clear();
    retiredLevels_.clear();
    if (!keepContour)
        applContour->Reset();
}

void ContourDeveloper::InstallContourAsLevel()
{
    // Only ownership moves: the list keeps its address, so applContour stays valid, and a second
    // call does nothing.
    if (ownContour_.get() == applContour)
        levels.push_back(std::move(ownContour_));
}

void ContourDeveloper::ResetWork()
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

void ContourDeveloper::Reset()
{
    ReleaseLevels(false);
    pointTotal = 0;
    firstLevelChanged = false;
    applOutline.Reset();
    millList.Clear();
    templateRecords.clear();
    ResetWork();
}

void ContourDeveloper::ResetKeepResult()
{
    ReleaseLevels(true);
    ResetWork();
}

std::int32_t ContourDeveloper::SelectSecondLevel()
{
    if (levels.size() < 2)
        return -1;
    applContour = levels[1].get();
    return 0;
}

} // namespace Halvorn::Mirel
