// The contouring of a group of input chains by the tool radius: the first
// development, the search for a finishing allowance, the tight corners, the
// first pass, the preview pass and the corner pass, with the index map that
// links every preview chain to its input chain; and the plain offsets of
// chains by a radius.
#include "Engine/EngineContouring.h"
#include "Engine/PassLine.h"

#include "Figures/EngineContext.h"
#include "Support/RestoreOnExit.h"

namespace Halvorn::Mirel {

namespace {

// Stands in var1 for "take the corner radius from the settings"; CollectTightCorners compares such
// points with the saved setting and not with a radius of their own.
constexpr std::int32_t settingsCode = -2000;
// FirstPass leaves out chains of this type unless its form asks for every chain.
constexpr std::int32_t noPassType = 21;

// The type of the reversed pass chain of a developed chain of type t.
std::int32_t PassType(std::int32_t t)
{
    if (t == 0 || t == 2)
        return 3;
    if (t == 1 || t == 3)
        return 2;
    return t;
}

// var1 of every point of chain c of list.
void SetChainVar1(AccessPPList& list, std::int32_t c, std::int32_t value)
{
    const std::int32_t n = list.pointCount[static_cast<std::size_t>(c)];
    for (std::int32_t k = 0; k < n; ++k)
        list.SetPointVar1(k, value, c);
}

// var1 of every line point of the current chain of figure.
void SetLinePointsVar1(AccessPointVector& figure, std::int32_t value)
{
    const std::int32_t c = figure.CurrentIndex();
    for (std::int32_t k = 0; k < figure.SelectedCount(); ++k) {
        ChainPoint p = figure.GetPoint(k);
        if (p.typ != 0)
            continue;
        p.var1 = value;
        figure.SetPoint(p, k, c);
    }
}

void AppendRecords(std::vector<CurveRecord>& target, const std::vector<CurveRecord>& records)
{
    target.insert(target.end(), records.begin(), records.end());
}

} // namespace

// Without an error list in the context the message is dropped, so callers must signal failure
// through their own result too.
void EngineContouring::ReportError(const char* text, std::int32_t code, std::int32_t severity)
{
    if (context.errorList == nullptr)
        return;
    EngineError error;
    error.text = text;
    error.code = code;
    error.severity = severity;
    error.index = 0;
    context.errorList->push_back(error);
}

// Turns the lines in chainLines into a new last chain of target, running the other way round.
// Reversing the points alone would make each arc turn wrongly, hence the flip of the arc
// directions. The marking says whether the line points are marked before that flip, after it or
// not at all.
void EngineContouring::AppendPassChain(AccessPointVector& target, std::int32_t type, PassMarking marking)
{
    // The new chain will take the index that Count() gives now, so its type is set before the
    // points are added; afterwards Count() would be one further.
    target.type[static_cast<std::size_t>(target.Count())] = type;
    PassLinesToPoints(chainLines, target);
    target.SelectChain(target.Count() - 1);
    if (marking == PassMarking::beforeFlip)
        target.MarkLinePoints();
    target.FlipArcDirections();
    if (marking == PassMarking::afterFlip)
        target.MarkLinePoints();
    target.ReverseChain();
}

// Gathers the corners whose radius is smaller than the tool's. With a diameter of 300 the half is
// 150: a point with var1 100 is tight, one with 150 is not. A point marked settingsCode is tight
// if the saved setting lies between 0 and 149, and other negative values never are. The list
// starts empty on each call.
void EngineContouring::CollectTightCorners(std::int32_t savedCornerRadius)
{
    context.tightCornerPoints.clear();
    const std::int32_t half = toolDiameter / 2;
    const bool settingsTight = savedCornerRadius >= 0 && savedCornerRadius <= half - 1;
    for (std::int32_t c = 0; c < refinedInput.Count(); ++c) {
        const std::vector<ChainPoint>* points = refinedInput.ChainPoints(c);
        if (points == nullptr)
            continue;
        for (const ChainPoint& p : *points) {
            if (p.typ != 0 || p.var1 >= half)
                continue;
            if (p.var1 >= 0 || (p.var1 == settingsCode && settingsTight))
                context.tightCornerPoints.push_back(FigurePointAt(p));
        }
    }
    // A tight setting concerns corners of the developed outline as well, so its lines are
    // collected in addition to the input points.
    if (settingsTight)
        CollectTightLines(figureBuilder.developer.applOutline, lineList);
}

// A different number of type 11 chains in the two lists is reported as a warning and the work goes
// on. With keepCopy the chains of the first outline are added to firstContour.
void EngineContouring::CheckFirstContour(AccessPPList& developed, bool keepCopy)
{
    AccessPPList& first = figureBuilder.developer.applOutline;
    if (developed.CountChainsOfType(11) != first.CountChainsOfType(11))
        ReportError("Warning: First Contour splitted.", 24, 1);
    if (!keepCopy)
        return;
    for (std::int32_t c = 0; c < first.chainCount; ++c)
        firstContour.CopyChainFrom(first, c, true);
}

// Fills chainLines from chain c with its corner radii left to the settings. The code goes on the
// points first and then once more on each resulting line, so the lines carry it whichever
// conversion made them.
void EngineContouring::SettingsPassLines(AccessPPList& developed, std::int32_t c, AccessPointVector* input)
{
    SetChainVar1(developed, c, settingsCode);
    developed.SelectChain(c);
    if (input != nullptr)
        ChainToPassLines(developed, chainLines, input);
    else
        Polyg2vecDL(developed, chainLines, 0.0, -1);
    for (DLine& line : chainLines)
        CornerRadius(line) = settingsCode;
}

// Turns the developed chains into reversed pass chains, the input of the second development. It
// overwrites both corner radii with negative codes and doesn't put them back, so callers hold them
// in RestoreOnExit guards.
void EngineContouring::FirstPass(AccessPPList& developed, AccessPointVector& passes, const FirstPassForm& form)
{
    curveRecords.clear();
    cornerPass = false;
    cornerRadius = -1000;
    secondCornerRadius = -3000;
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        const std::int32_t type = developed.chainType[static_cast<std::size_t>(c)];
        if (type == ChainType::dropped)
            continue;
        chainLines.clear();
        // The copy is made before the type check below, so outlineParts also receives chains that
        // get no pass. Dropped chains are in neither.
        if (form.keepParts)
            outlineParts.CopyChainFrom(developed, c, true);
        if (type == noPassType && !form.everyChain)
            continue;
        SettingsPassLines(developed, c, form.developedLines ? nullptr : &refinedInput);
        AppendPassChain(passes, PassType(type), form.marking);
    }
}

// Develops the pass chains again. The results are reset first and the passes loaded after that. On
// success secondPass stays set, for CornerPass to clear once its outline is built; on failure it
// is cleared here.
std::int32_t EngineContouring::SecondPass(AccessPointVector& passes)
{
    firstPassDone = true;
    ResetResults();
    LoadWorkFigure(&passes, -1);
    figureBuilder.developer.secondPass = true;
    const std::int32_t result = PreparePlain();
    if (result < 0) {
        ReportError("Error in Drawing Preview. ", 201, 1);
        figureBuilder.developer.secondPass = false;
    }
    return result;
}

// Makes reversed pass chains from the second development and returns the source index of each
// developed chain. An empty result means there was no developed list; passes is emptied in that
// case too.
std::vector<std::int32_t> EngineContouring::PreviewPass(AccessPointVector& passes)
{
    std::vector<std::int32_t> origins;
    AccessPPList* developedPtr = figureBuilder.resultList;
    curveRecords.clear();
    passes.Reset();
    if (developedPtr == nullptr)
        return origins;
    AccessPPList& developed = *developedPtr;
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        const auto slot = static_cast<std::size_t>(c);
        // The origin is noted before dropped chains are skipped, so positions in origins match the
        // developed list and not the chains in passes.
        origins.push_back(developed.sourceChain[slot]);
        if (developed.chainType[slot] == ChainType::dropped)
            continue;
        chainLines.clear();
        curveRecords.clear();
        developed.SelectChain(c);
        Polyg2vecDL(developed, chainLines, 0.0, -1);
        AppendPassChain(passes, PassType(developed.chainType[slot]), PassMarking::none);
    }
    return origins;
}

// Builds the outline of the preview passes and adds it to millOutline as it is, and to preview
// with its corners rounded. It returns without adding anything if no outline results.
void EngineContouring::CornerPass(AccessPointVector& passes, const std::vector<std::int32_t>& origins, bool withRecords)
{
    ResetResults();
    curveRecords.clear();
    LoadWorkFigure(&passes, -1);
    figureBuilder.BuildOutline();
    // Cleared after BuildOutline, so that the build still runs with the flag SecondPass set, and
    // before the early return, so that the flag doesn't outlive this pass.
    figureBuilder.developer.secondPass = false;
    if (figureBuilder.resultList == nullptr)
        return;
    AccessPPList& developed = *figureBuilder.resultList;
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        developed.SelectChain(c);
        // A chain without an origin selects no chain of the passes.
        const auto k = static_cast<std::size_t>(c);
        // origins may be shorter than the developed list, and ContourChain passes none at all; the
        // selection in passes then stays as it was.
        if (k < origins.size() && origins[k] >= 0 && origins[k] < passes.Count())
            passes.SelectChain(origins[k]);
        const std::int32_t type = developed.chainType[k];
        if (type == ChainType::dropped)
            continue;
        millOutline.CopyChainFrom(developed, c, true);
        chainLines.clear();
        curveRecords.clear();
        // The flag is set for the corner search, the conversion and the rounding of this one
        // chain, and taken back before the next.
        cornerPass = true;
        FetchCorner2(passes, developed);
        // Selected again so that Polyg2vecDL reads chain c whatever selection FetchCorner2 leaves
        // behind.
        developed.SelectChain(c);
        Polyg2vecDL(developed, chainLines, 0.0, -1);
        RoundPreviewCorners(chainLines, false);
        preview.type[static_cast<std::size_t>(preview.Count())] = type;
        PassLinesToPoints(chainLines, preview);
        cornerPass = false;
        if (withRecords) {
            preview.SelectChain(preview.Count() - 1);
            SetLinePointsVar1(preview, -3000);
        }
    }
    if (withRecords)
        AppendRecords(millOutline.curveRecords, figureBuilder.developer.templateRecords);
}

// Runs the chains through development, first pass, second pass and preview, and fills preview,
// millOutline and the link pairs. Returns 0 when done, 1 when a single chain was taken over
// unchanged for a tool without radius, -1 when nothing could be developed, and -2 when the second
// development failed.
std::int32_t EngineContouring::ContourGroup(const std::vector<std::int32_t>& group, AccessPointVector* input,
                                            bool wantOutline, bool withFinishing, bool forceCornerPass)
{
    firstPassDone = false;
    AttachDevelopmentHelpers();
    AccessPointVector& in = input != nullptr ? *input : inputFigure;
    if (group.empty())
        return -1;

    // A tool without radius mills the chain as it is.
    if (group.size() == 1 && toolDiameter / 2 <= 0) {
        // The halving rounds down, so a diameter of 1 comes here as well as 0. The input chain
        // itself becomes the preview and is linked to its own index.
        const std::int32_t chain = group.front();
        in.SelectChain(chain);
        LoadWorkFigure(&in, -1);
        SettingsToFigureBuilder();
        figureBuilder.BuildOutline();
        workingFigure = figureBuilder.resultList;
        if (workingFigure != nullptr && workingFigure->chainCount > 0)
            millOutline.CopyChainFrom(*workingFigure, workingFigure->chainCount - 1, false);
        AppendRecords(millOutline.curveRecords, figureBuilder.developer.templateRecords);
        if (chain >= 0 && chain < in.Count()) {
            preview.AppendChains(in, chain, chain + 1, false);
            preview.linkPairs.emplace_back(preview.Count() - 1, chain);
        }
        return 1;
    }

    // When the input is the work figure itself, a reset would empty the chains that are about to
    // be loaded.
    if (&in != &workFigure)
        workFigure.Reset();
    for (std::int32_t chain : group)
        LoadWorkFigure(&in, chain);
    // FirstPass overwrites both radii. The guards put them back on every way out, and their saved
    // values serve again for the corner pass below.
    RestoreOnExit<std::int32_t> keepCorner(cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(secondCornerRadius);
    const std::int32_t savedCorner = cornerRadius;

    std::int32_t developed = 0;
    if (withFinishing) {
        developed = PrepareRefinedWithToolPaths(false);
        if (developed == 0 && figureBuilder.toolPaths != nullptr && figureBuilder.toolPaths->chainCount > 0)
            AppendRecords(figureBuilder.toolPaths->curveRecords, figureBuilder.developer.templateRecords);
    } else {
        developed = PrepareRefined(false);
    }
    // A caller that wants the outline may go on after a negative result other than -3, since the
    // search for an allowance follows.
    if (developed == -3 || (developed < 0 && !wantOutline)) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }

    // Searched while no full cutter diameter is known yet. The allowances are tried from large to
    // small, each with 10 added: 210, 110, then 60. The first that works for the largest cutter is
    // kept, without the 10.
    if (wantOutline && maxFullCutterDiameter < 1) {
        ProbeLargerTools(toolDiameter);
        auto search = [this](std::int32_t diameter) {
            for (std::int32_t allowance : {200, 100, 50})
                if (figureBuilder.TryDiameter(diameter, allowance + 10) > 0)
                    return allowance;
            return -1;
        };
        std::int32_t allowance = search(maxCutterDiameter);
        if (allowance < 0) {
            // If nothing fits the largest cutter, a full cutter of 3000 or more is tried in its
            // place and becomes the new maximum, with allowance 0 if that fails too. Below 3000
            // the allowance is 0 without another try.
            if (maxFullCutterDiameter > 2999) {
                allowance = std::max(search(maxFullCutterDiameter), 0);
                maxCutterDiameter = maxFullCutterDiameter;
            } else {
                allowance = 0;
            }
        }
        chosenAllowance = allowance;
    }

    AccessPointVector passes;
    AccessPointVector previewPasses;
    if (figureBuilder.resultList == nullptr)
        return -1;
    // This list is read before SecondPass, which resets the results; later steps fetch resultList
    // afresh and must not use this reference.
    AccessPPList& developedList = *figureBuilder.resultList;
    CollectTightCorners(savedCorner);
    CheckFirstContour(developedList, true);
    FirstPass(developedList, passes, {false, false, true, PassMarking::beforeFlip});

    if (SecondPass(passes) < 0) {
        // The input chains stand in for the preview that could not be made.
        preview.AppendChains(in, 0, -1, false);
        return -2;
    }

    const std::vector<std::int32_t> origins = PreviewPass(previewPasses);
    cornerPass = true;
    // FirstPass left its negative codes in both radii, and the test for 0 below needs the real
    // setting.
    cornerRadius = keepCorner.Saved();
    secondCornerRadius = keepSecond.Saved();
    previewPasses.MatchChains(in, 5);
    // preview may already hold chains from earlier groups; those added from this index on get
    // their links at the end.
    const std::int32_t m = preview.Count();

    // A corner radius of 0, or the caller's wish, leads to another development with the corners
    // worked out. Otherwise the preview passes are used as they stand.
    if (cornerRadius == 0 || forceCornerPass) {
        CornerPass(previewPasses, origins, true);
    } else {
        preview.AppendChains(previewPasses, 0, -1, false);
        // The second development is still needed here for the mill outline, so it is read before
        // ResetResults below.
        if (AccessPPList* second = figureBuilder.resultList) {
            for (std::int32_t c = 0; c < second->chainCount; ++c) {
                if (second->chainType[static_cast<std::size_t>(c)] == ChainType::dropped)
                    continue;
                second->ReverseChain(c);
                millOutline.CopyChainFrom(*second, c, false);
            }
        }
        AppendRecords(millOutline.curveRecords, figureBuilder.developer.templateRecords);
        ResetResults();
        curveRecords.clear();
    }

    // Each preview chain names the input chain it comes from; one whose
    // origin is not known names none.
    for (std::int32_t k = m; k < preview.Count(); ++k) {
        const auto at = static_cast<std::size_t>(k - m);
        std::pair<std::int32_t, std::int32_t> link{-1, -1};
        if (at < origins.size()) {
            const std::int32_t o = m + origins[at];
            if (o >= 0 && o < outlineParts.chainCount) {
                // sourceChain gives a position within the group and not an input index: for the
                // group {4, 7}, position 1 means input chain 7.
                const std::int32_t position = outlineParts.sourceChain[static_cast<std::size_t>(o)];
                if (position >= 0 && position < static_cast<std::int32_t>(group.size()))
                    link = {m, group[static_cast<std::size_t>(position)]};
            }
        }
        // A pair is stored for unknown origins too, as -1 and -1, so each new preview chain has
        // its entry.
        preview.linkPairs.push_back(link);
    }
    return 0;
}

// Goes on when a chain can't be offset and still returns 0; such a failure shows in the error
// list.
std::int32_t EngineContouring::OffsetChains(AccessPointVector& figure, std::int32_t radius)
{
    for (std::int32_t i = 0; i < figure.Count(); ++i)
        OffsetChain(&figure, i, radius);
    return 0;
}

// Develops one chain by the radius and appends the result to offsetOutput, so calls for several
// chains add up there. Returns -1 for a missing figure, a wrong index or a failed development.
std::int32_t EngineContouring::OffsetChain(AccessPointVector* figure, std::int32_t index, std::int32_t radius)
{
    if (figure == nullptr || figure->Count() == 0 || index < 0 || index >= figure->Count())
        return -1;
    AttachDevelopmentHelpers();
    figure->SelectChain(index);
    // The chain is reversed below, and working on a copy leaves the points of the caller's figure
    // alone.
    AccessPointVector single;
    single.AppendChains(*figure, index, index + 1, false);
    const std::int32_t b = figure->type[static_cast<std::size_t>(index)];
    std::int32_t kept = b;
    // The reversed copy takes the opposite sense, as in PassType, and kept names the type that its
    // developed contour must have. A chain of type 0 goes in as 3 and its result is expected as 1;
    // a type outside 0 to 3 is kept on both sides.
    if (b == 0 || b == 2) {
        single.type[0] = 3;
        kept = 1;
    } else if (b == 1 || b == 3) {
        single.type[0] = 2;
        kept = 0;
    }
    single.SelectChain(0);
    single.FlipArcDirections();
    single.ReverseChain();
    single.MarkLinePoints();
    workFigure.Reset();
    figureBuilder.Reset();
    LoadWorkFigure(&single, -1);

    RestoreOnExit<std::int32_t> keepCorner(cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(secondCornerRadius);
    toolDiameter = 2 * radius;
    cornerRadius = -1000;
    secondCornerRadius = -3000;
    if (PreparePlain() < 0 || figureBuilder.resultList == nullptr) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }
    AccessPPList& developed = *figureBuilder.resultList;
    // Contours of another type are dropped first, so the loop below converts just those that
    // belong to the offset.
    for (std::int32_t c = 0; c < developed.chainCount; ++c)
        if (developed.chainType[static_cast<std::size_t>(c)] != kept)
            developed.chainType[static_cast<std::size_t>(c)] = ChainType::dropped;
    curveRecords.clear();
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        if (developed.chainType[static_cast<std::size_t>(c)] == ChainType::dropped)
            continue;
        chainLines.clear();
        SettingsPassLines(developed, c, &workFigure);
        PassLinesToPoints(chainLines, offsetOutput);
        offsetOutput.SelectChain(offsetOutput.Count() - 1);
        offsetOutput.MarkLinePoints();
    }
    return 0;
}

// Contours the input, then develops the result once more with a smaller tool. Returns 0 with the
// contours in preview if none has type 0 or 2, -1 if one has or the first development fails, and
// -2 if the second fails.
std::int32_t EngineContouring::ContourShrunk(std::int32_t reduction)
{
    RestoreOnExit<std::int32_t> keepCorner(cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(secondCornerRadius);
    firstPassDone = false;
    AttachDevelopmentHelpers();
    if (PrepareRefined(false) < 0 || figureBuilder.resultList == nullptr) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }
    workingFigure = figureBuilder.resultList;
    AccessPPList& developed = *workingFigure;
    CheckFirstContour(developed, false);

    AccessPointVector passes;
    FirstPass(developed, passes, {false, true, false, PassMarking::afterFlip});

    firstPassDone = true;
    // Read ahead of ResetResults, because the new diameter is computed from the old one.
    const std::int32_t oldDiameter = toolDiameter;
    ResetResults();
    finishAllowance = 0;
    cornerRadius = -1000;
    secondCornerRadius = -3000;
    // With a diameter of 1000, a reduction of 100 and an offset correction of 200 this is 1000 -
    // 200 - 400 = 400. With 300, 150 and 0 it is -150, and the limit of 50 takes over.
    toolDiameter = oldDiameter - 2 * reduction - (oldDiameter - offsetCorrection) / 2;
    if (toolDiameter <= 0)
        toolDiameter = 50;
    LoadWorkFigure(&passes, -1);
    figureBuilder.developer.secondPass = true;
    const std::int32_t second = PreparePlain();
    // Cleared before the result is checked, so success and failure both leave the flag off.
    figureBuilder.developer.secondPass = false;
    if (second < 0 || figureBuilder.resultList == nullptr) {
        ReportError("Error in Drawing Preview. ", 201, 1);
        chainLines.clear();
        return -2;
    }
    AccessPPList& shrunk = *figureBuilder.resultList;
    AccessPointVector contours;
    for (std::int32_t c = 0; c < shrunk.chainCount; ++c) {
        const std::int32_t type = shrunk.chainType[static_cast<std::size_t>(c)];
        if (type == ChainType::dropped)
            continue;
        shrunk.SelectChain(c);
        ChainToPassLines(shrunk, chainLines, &workFigure);
        const auto next = static_cast<std::size_t>(contours.Count());
        // These chains aren't reversed, so unlike in PassType the sense is kept: 0 and 2 become 2,
        // 1 and 3 become 3. Type and mark go into the slot that PassLinesToPoints fills next.
        contours.type[next] = type == 0 || type == 2 ? 2 : type == 1 || type == 3 ? 3 : type;
        contours.mark[next] = 1;
        PassLinesToPoints(chainLines, contours);
        contours.SelectChain(contours.Count() - 1);
        contours.MarkLinePoints();
    }
    preview.Reset();
    // One contour of type 0 or 2 is enough to leave preview empty. Without any contours the flag
    // stays true, so the result is 0 with an empty preview.
    bool onlyHoles = true;
    for (std::int32_t c = 0; c < contours.Count(); ++c) {
        const std::int32_t type = contours.type[static_cast<std::size_t>(c)];
        if (type == 0 || type == 2)
            onlyHoles = false;
    }
    if (onlyHoles)
        preview.AppendChains(contours, 0, -1, false);
    ResetResults();
    curveRecords.clear();
    return onlyHoles ? 0 : -1;
}

// The same course as ContourGroup for a single input chain, without the search for an allowance,
// the tool-path variant or the link pairs. Returns 0, -1 if nothing could be developed, or -2 if
// the second development failed.
std::int32_t EngineContouring::ContourChain(std::int32_t index, AccessPointVector* input)
{
    AccessPointVector& in = input != nullptr ? *input : inputFigure;
    if (index < 0 || index >= in.Count())
        return -1;
    firstPassDone = false;
    AttachDevelopmentHelpers();
    in.SelectChain(index);
    // The work figure isn't reset when it is the input, as the chain is loaded from it next.
    if (&in != &workFigure)
        workFigure.Reset();
    LoadWorkFigure(&in, index);
    RestoreOnExit<std::int32_t> keepCorner(cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(secondCornerRadius);
    const std::int32_t savedCorner = cornerRadius;
    if (PrepareRefined(false) < 0 || figureBuilder.resultList == nullptr) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }
    AccessPPList& developed = *figureBuilder.resultList;
    CollectTightCorners(savedCorner);
    const std::int32_t inputType = in.type[static_cast<std::size_t>(index)];
    // Developed contours of another type than the input chain are dropped here, so neither the
    // check of the first contour nor the passes count them.
    for (std::int32_t c = 0; c < developed.chainCount; ++c)
        if (developed.chainType[static_cast<std::size_t>(c)] != inputType)
            developed.chainType[static_cast<std::size_t>(c)] = ChainType::dropped;
    CheckFirstContour(developed, true);
    AccessPointVector passes;
    FirstPass(developed, passes, {true, true, true, PassMarking::beforeFlip});

    if (SecondPass(passes) < 0) {
        preview.AppendChains(in, index, -1, false);
        return -2;
    }
    AccessPointVector previewPasses;
    // The origins are not needed, since no links are made here; CornerPass gets an empty list in
    // their place.
    PreviewPass(previewPasses);
    ResetResults();
    curveRecords.clear();
    cornerPass = true;
    // The saved radii must be back before CornerPass rounds the corners, as FirstPass replaced
    // them.
    cornerRadius = keepCorner.Saved();
    secondCornerRadius = keepSecond.Saved();
    previewPasses.MatchChains(in, 5);
    CornerPass(previewPasses, {}, false);
    return 0;
}

} // namespace Halvorn::Mirel
