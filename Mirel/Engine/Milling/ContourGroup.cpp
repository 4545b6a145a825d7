// The contouring of a group of input chains by the tool radius: the first
// development, the search for a finishing allowance, the tight corners, the
// first pass, the preview pass and the corner pass, with the index map that
// links every preview chain to its input chain; and the plain offsets of
// chains by a radius.
#include "Engine/Milling/EngineContouring.h"

#include "Engine/Input/EngineInput.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Milling/EnginePasses.h"
#include "Engine/Milling/PassLine.h"
#include "Figures/EngineContext.h"
#include "Support/RestoreOnExit.h"

namespace Halvorn::Mirel {

namespace {

// Stands in a point's var1 or a line's corner radius for the corner radius of the settings; being
// negative, it cannot be mistaken for a radius of its own.
constexpr std::int32_t settingsCode = -2000;
// FirstPass makes no pass lines for chains of this type unless its form asks for every chain.
constexpr std::int32_t noPassType = 21;

// The type of the reversed pass chain of a developed chain of type t.
std::int32_t PassType(std::int32_t t)
{
    // The reversal swaps the two kinds: 0 and 2 become 3, 1 and 3 become 2. Other types pass
    // through unchanged.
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
        // Arc points keep their var1, which in a centre point as FitArcs writes it holds the
        // direction of the arc.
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

// Without an error list the message is lost, so callers also report failure through their return
// value.
void EngineContouring::ReportError(const char* text, std::int32_t code, std::int32_t severity)
{
    if (work_.context.errorList == nullptr)
        return;
    EngineError error;
    error.text = text;
    error.code = code;
    error.severity = severity;
    error.index = 0;
    work_.context.errorList->push_back(error);
}

// Turns work_.chainLines, which the caller must have filled, into a new chain of target. The type
// goes in first, while Count() is still the index of the chain to come; afterwards that chain is
// Count() - 1. marking decides whether the line points are marked before or after the arc
// directions are flipped.
void EngineContouring::AppendPassChain(AccessPointVector& target, std::int32_t type, PassMarking marking)
{
    target.type[static_cast<std::size_t>(target.Count())] = type;
    passes_.PassLinesToPoints(work_.chainLines, target);
    target.SelectChain(target.Count() - 1);
    if (marking == PassMarking::beforeFlip)
        target.MarkLinePoints();
    target.FlipArcDirections();
    if (marking == PassMarking::afterFlip)
        target.MarkLinePoints();
    target.ReverseChain();
}

// Collects the corners whose radius is smaller than the tool's. With a diameter of 1000 half is
// 500: a var1 of 300 is listed and 500 is not, while settingsCode is listed if savedCornerRadius
// is 0 to 499. Other negative values are passed over.
void EngineContouring::CollectTightCorners(std::int32_t savedCornerRadius)
{
    work_.context.tightCornerPoints.clear();
    const std::int32_t half = work_.toolDiameter / 2;
    const bool settingsTight = savedCornerRadius >= 0 && savedCornerRadius <= half - 1;
    for (std::int32_t c = 0; c < work_.refinedInput.Count(); ++c) {
        const std::vector<ChainPoint>* points = work_.refinedInput.ChainPoints(c);
        if (points == nullptr)
            continue;
        for (const ChainPoint& p : *points) {
            if (p.typ != 0 || p.var1 >= half)
                continue;
            if (p.var1 >= 0 || (p.var1 == settingsCode && settingsTight))
                work_.context.tightCornerPoints.push_back(FigurePointAt(p));
        }
    }
    // Lines are searched only when the radius of the settings is itself too small for the tool.
    if (settingsTight)
        development_.CollectTightLines(work_.figureBuilder.developer.Work().applOutline, work_.lineList);
}

// A different number of chains of type 11 only raises a warning; the contouring goes on. keepCopy
// adds the first contour's chains to firstContour_.
void EngineContouring::CheckFirstContour(AccessPPList& developed, bool keepCopy)
{
    AccessPPList& first = work_.figureBuilder.developer.Work().applOutline;
    if (developed.CountChainsOfType(11) != first.CountChainsOfType(11))
        ReportError("Warning: First Contour splitted.", 24, 1);
    if (!keepCopy)
        return;
    for (std::int32_t c = 0; c < first.chainCount; ++c)
        firstContour_.CopyChainFrom(first, c, true);
}

// The code is written twice: into the points before the conversion, and into the lines after it,
// where it replaces any corner radius the conversion has set.
void EngineContouring::SettingsPassLines(AccessPPList& developed, std::int32_t c, AccessPointVector* input)
{
    SetChainVar1(developed, c, settingsCode);
    developed.SelectChain(c);
    if (input != nullptr)
        passes_.ChainToPassLines(developed, work_.chainLines, input);
    else
        passes_.Polyg2vecDL(developed, work_.chainLines, 0.0, -1);
    for (DLine& line : work_.chainLines)
        CornerRadius(line) = settingsCode;
}

// Turns the developed chains into reversed pass chains, which are the input of the second
// development.
void EngineContouring::FirstPass(AccessPPList& developed, AccessPointVector& passes, const FirstPassForm& form)
{
    work_.curveRecords.clear();
    work_.cornerPass = false;
    // Overwrites both corner radii in work_. The callers hold the old values in RestoreOnExit
    // objects made before this call, and set them again for the corner pass.
    work_.cornerRadius = -1000;
    work_.secondCornerRadius = -3000;
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        const std::int32_t type = developed.chainType[static_cast<std::size_t>(c)];
        if (type == ChainType::dropped)
            continue;
        work_.chainLines.clear();
        // Copied before the type test below, so a chain that yields no pass is still among the
        // parts.
        if (form.keepParts)
            outlineParts_.CopyChainFrom(developed, c, true);
        if (type == noPassType && !form.everyChain)
            continue;
        SettingsPassLines(developed, c, form.developedLines ? nullptr : &work_.refinedInput);
        AppendPassChain(passes, PassType(type), form.marking);
    }
}

// Develops the passes as a new figure. On success secondPass stays set, and CornerPass clears it
// after its own build; on failure it is cleared here.
std::int32_t EngineContouring::SecondPass(AccessPointVector& passes)
{
    firstPassDone_ = true;
    // The results of the first development are reset here, so what is needed from them must be
    // taken before this call.
    work_.ResetResults();
    input_.LoadWorkFigure(&passes, -1);
    work_.figureBuilder.developer.Work().secondPass = true;
    const std::int32_t result = development_.PreparePlain();
    if (result < 0) {
        ReportError("Error in Drawing Preview. ", 201, 1);
        work_.figureBuilder.developer.Work().secondPass = false;
    }
    return result;
}

// Converts the second development's chains back into passes. Without a result list, passes is left
// empty and so are the origins.
std::vector<std::int32_t> EngineContouring::PreviewPass(AccessPointVector& passes)
{
    std::vector<std::int32_t> origins;
    AccessPPList* developedPtr = work_.figureBuilder.resultList;
    work_.curveRecords.clear();
    passes.Reset();
    if (developedPtr == nullptr)
        return origins;
    AccessPPList& developed = *developedPtr;
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        const auto slot = static_cast<std::size_t>(c);
        // Dropped chains get an entry too, so an index into origins is a chain number of the
        // developed list and not of passes.
        origins.push_back(developed.sourceChain[slot]);
        if (developed.chainType[slot] == ChainType::dropped)
            continue;
        work_.chainLines.clear();
        work_.curveRecords.clear();
        developed.SelectChain(c);
        passes_.Polyg2vecDL(developed, work_.chainLines, 0.0, -1);
        AppendPassChain(passes, PassType(developed.chainType[slot]), PassMarking::none);
    }
    return origins;
}

// Builds the outline once more from the passes and rounds its corners. work_ must already hold the
// corner radii of the settings. The outline goes to millOutline_ and the rounded chains to
// preview_; without a result list nothing is added and the caller is not told.
void EngineContouring::CornerPass(AccessPointVector& passes, const std::vector<std::int32_t>& origins, bool withRecords)
{
    work_.ResetResults();
    work_.curveRecords.clear();
    input_.LoadWorkFigure(&passes, -1);
    work_.figureBuilder.BuildOutline();
    work_.figureBuilder.developer.Work().secondPass = false;
    if (work_.figureBuilder.resultList == nullptr)
        return;
    AccessPPList& developed = *work_.figureBuilder.resultList;
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        developed.SelectChain(c);
        // A chain without an origin selects no chain of the passes.
        const auto k = static_cast<std::size_t>(c);
        // Without this range test, an empty origins list, as ContourChain passes it, would be read
        // past its end.
        if (k < origins.size() && origins[k] >= 0 && origins[k] < passes.Count())
            passes.SelectChain(origins[k]);
        const std::int32_t type = developed.chainType[k];
        if (type == ChainType::dropped)
            continue;
        millOutline_.CopyChainFrom(developed, c, true);
        work_.chainLines.clear();
        work_.curveRecords.clear();
        // Set for one chain at a time, from fetching its corners until its points are written.
        work_.cornerPass = true;
        input_.FetchCorner2(passes, developed);
        developed.SelectChain(c);
        passes_.Polyg2vecDL(developed, work_.chainLines, 0.0, -1);
        passes_.RoundPreviewCorners(work_.chainLines, false);
        // The type is stored before the points, as in AppendPassChain, but here the chain keeps
        // its direction and therefore its type.
        preview_.type[static_cast<std::size_t>(preview_.Count())] = type;
        passes_.PassLinesToPoints(work_.chainLines, preview_);
        work_.cornerPass = false;
        if (withRecords) {
            preview_.SelectChain(preview_.Count() - 1);
            SetLinePointsVar1(preview_, -3000);
        }
    }
    // The records belong to the whole build, so they are added once after the loop and not per
    // chain.
    if (withRecords)
        AppendRecords(millOutline_.curveRecords, work_.figureBuilder.developer.Work().templateRecords);
}

// Develops all chains of the group together, makes passes of the result, develops those again and
// builds the preview from that. Returns 0 when done, 1 for a tool without radius, -1 when there is
// no first development and -2 when the second one fails.
std::int32_t EngineContouring::ContourGroup(const std::vector<std::int32_t>& group, AccessPointVector* input,
                                            bool wantOutline, bool withFinishing, bool forceCornerPass)
{
    firstPassDone_ = false;
    work_.AttachDevelopmentHelpers();
    AccessPointVector& in = input != nullptr ? *input : work_.inputFigure;
    if (group.empty())
        return -1;

    // A tool without radius mills the chain as it is.
    if (group.size() == 1 && work_.toolDiameter / 2 <= 0) {
        // The halving is in whole numbers, so a diameter of 1 comes here as well. A group of
        // several chains does not, whatever the tool.
        const std::int32_t chain = group.front();
        in.SelectChain(chain);
        input_.LoadWorkFigure(&in, -1);
        development_.SettingsToFigureBuilder();
        work_.figureBuilder.BuildOutline();
        work_.workingFigure = work_.figureBuilder.resultList;
        if (work_.workingFigure != nullptr && work_.workingFigure->chainCount > 0)
            millOutline_.CopyChainFrom(*work_.workingFigure, work_.workingFigure->chainCount - 1, false);
        AppendRecords(millOutline_.curveRecords, work_.figureBuilder.developer.Work().templateRecords);
        // The preview shows the input chain itself, linked to its own index.
        if (chain >= 0 && chain < in.Count()) {
            preview_.AppendChains(in, chain, chain + 1, false);
            preview_.linkPairs.emplace_back(preview_.Count() - 1, chain);
        }
        return 1;
    }

    // The chains of the group gather in workFigure, so it must start empty, except when it is the
    // input: a reset would then wipe out the chains to be loaded.
    if (&in != &work_.workFigure)
        work_.workFigure.Reset();
    for (std::int32_t chain : group)
        input_.LoadWorkFigure(&in, chain);
    // These put both radii back on every return below, and Saved() gives the corner pass the
    // values that FirstPass overwrites.
    RestoreOnExit<std::int32_t> keepCorner(work_.cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(work_.secondCornerRadius);
    const std::int32_t savedCorner = work_.cornerRadius;

    std::int32_t developed = 0;
    if (withFinishing) {
        developed = development_.PrepareRefinedWithToolPaths(false);
        if (developed == 0 && work_.figureBuilder.toolPaths != nullptr && work_.figureBuilder.toolPaths->chainCount > 0)
            AppendRecords(work_.figureBuilder.toolPaths->curveRecords,
                          work_.figureBuilder.developer.Work().templateRecords);
    } else {
        developed = development_.PrepareRefined(false);
    }
    // -3 ends the work in any case; another negative result is let through if an outline is
    // wanted, and then the test of resultList below decides.
    if (developed == -3 || (developed < 0 && !wantOutline)) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }

    // Searched only while no full cutter diameter is known.
    if (wantOutline && work_.maxFullCutterDiameter < 1) {
        development_.ProbeLargerTools(work_.toolDiameter);
        // Tries the largest allowance first and 10 units more than it returns: a success with 210
        // gives 200. If none of the three fits, the result is -1.
        auto search = [this](std::int32_t diameter) {
            for (std::int32_t allowance : {200, 100, 50})
                if (work_.figureBuilder.TryDiameter(diameter, allowance + 10) > 0)
                    return allowance;
            return -1;
        };
        std::int32_t allowance = search(work_.maxCutterDiameter);
        if (allowance < 0) {
            // The second search uses the full cutter diameter, and only if it is at least 3000.
            // That diameter is then kept as maxCutterDiameter even when no allowance fits and 0 is
            // chosen.
            if (work_.maxFullCutterDiameter > 2999) {
                allowance = std::max(search(work_.maxFullCutterDiameter), 0);
                work_.maxCutterDiameter = work_.maxFullCutterDiameter;
            } else {
                allowance = 0;
            }
        }
        work_.chosenAllowance = allowance;
    }

    AccessPointVector passes;
    AccessPointVector previewPasses;
    if (work_.figureBuilder.resultList == nullptr)
        return -1;
    // This reference serves up to FirstPass only; SecondPass resets the results, and later steps
    // read resultList anew.
    AccessPPList& developedList = *work_.figureBuilder.resultList;
    CollectTightCorners(savedCorner);
    CheckFirstContour(developedList, true);
    FirstPass(developedList, passes, {false, false, true, PassMarking::beforeFlip});

    if (SecondPass(passes) < 0) {
        // The preview falls back to the input so that there is something to show although the
        // second development failed.
        preview_.AppendChains(in, 0, -1, false);
        return -2;
    }

    const std::vector<std::int32_t> origins = PreviewPass(previewPasses);
    // FirstPass has left -1000 and -3000 in the radii; the corner pass needs those of the
    // settings.
    work_.cornerPass = true;
    work_.cornerRadius = keepCorner.Saved();
    work_.secondCornerRadius = keepSecond.Saved();
    previewPasses.MatchChains(in, 5);
    // Chains already in the preview have their links; only those from m on get one below.
    const std::int32_t m = preview_.Count();

    // A corner radius of 0 needs the rebuild with rounded corners. With any other value the
    // preview passes are taken as they are, unless the caller forces the corner pass.
    if (work_.cornerRadius == 0 || forceCornerPass) {
        CornerPass(previewPasses, origins, true);
    } else {
        preview_.AppendChains(previewPasses, 0, -1, false);
        if (AccessPPList* second = work_.figureBuilder.resultList) {
            for (std::int32_t c = 0; c < second->chainCount; ++c) {
                if (second->chainType[static_cast<std::size_t>(c)] == ChainType::dropped)
                    continue;
                // The second development runs against the direction of the first, so its chains
                // are turned before they join the outline.
                second->ReverseChain(c);
                millOutline_.CopyChainFrom(*second, c, false);
            }
        }
        // Must come before ResetResults, while the records of this development can still be read.
        AppendRecords(millOutline_.curveRecords, work_.figureBuilder.developer.Work().templateRecords);
        work_.ResetResults();
        work_.curveRecords.clear();
    }

    // Each preview chain names the input chain it comes from; one whose
    // origin is not known names none.
    for (std::int32_t k = m; k < preview_.Count(); ++k) {
        const auto at = static_cast<std::size_t>(k - m);
        std::pair<std::int32_t, std::int32_t> link{-1, -1};
        if (at < origins.size()) {
            const std::int32_t o = m + origins[at];
            if (o >= 0 && o < outlineParts_.chainCount) {
                // sourceChain counts within the group, not within the input: for group {4, 7}
                // position 1 means input chain 7.
                const std::int32_t position = outlineParts_.sourceChain[static_cast<std::size_t>(o)];
                if (position >= 0 && position < static_cast<std::int32_t>(group.size()))
                    link = {m, group[static_cast<std::size_t>(position)]};
            }
        }
        preview_.linkPairs.push_back(link);
    }
    return 0;
}

// Returns 0 even if a chain fails; such a failure shows only in the error list. The offset chains
// gather in offsetOutput_.
std::int32_t EngineContouring::OffsetChains(AccessPointVector& figure, std::int32_t radius)
{
    for (std::int32_t i = 0; i < figure.Count(); ++i)
        OffsetChain(&figure, i, radius);
    return 0;
}

// Offsets one chain by contouring it with a tool of that radius. It works on a copy, so the points
// of figure stay as they are and only its selected chain changes.
std::int32_t EngineContouring::OffsetChain(AccessPointVector* figure, std::int32_t index, std::int32_t radius)
{
    if (figure == nullptr || figure->Count() == 0 || index < 0 || index >= figure->Count())
        return -1;
    work_.AttachDevelopmentHelpers();
    figure->SelectChain(index);
    AccessPointVector single;
    single.AppendChains(*figure, index, index + 1, false);
    const std::int32_t b = figure->type[static_cast<std::size_t>(index)];
    std::int32_t kept = b;
    // The chain is loaded reversed under the swapped type, and only one type of the result is
    // wanted: input 0 or 2 is loaded as 3 and keeps the chains of type 1, input 1 or 3 is loaded
    // as 2 and keeps type 0. Any other type stays and keeps its own.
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
    work_.workFigure.Reset();
    work_.figureBuilder.Reset();
    input_.LoadWorkFigure(&single, -1);

    RestoreOnExit<std::int32_t> keepCorner(work_.cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(work_.secondCornerRadius);
    // The development works with half the diameter, so a radius of 500 is set as 1000.
    work_.toolDiameter = 2 * radius;
    work_.cornerRadius = -1000;
    work_.secondCornerRadius = -3000;
    if (development_.PreparePlain() < 0 || work_.figureBuilder.resultList == nullptr) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }
    AccessPPList& developed = *work_.figureBuilder.resultList;
    // Dropping the unwanted chains first lets the loop below skip them like any other dropped
    // chain.
    for (std::int32_t c = 0; c < developed.chainCount; ++c)
        if (developed.chainType[static_cast<std::size_t>(c)] != kept)
            developed.chainType[static_cast<std::size_t>(c)] = ChainType::dropped;
    work_.curveRecords.clear();
    for (std::int32_t c = 0; c < developed.chainCount; ++c) {
        if (developed.chainType[static_cast<std::size_t>(c)] == ChainType::dropped)
            continue;
        work_.chainLines.clear();
        SettingsPassLines(developed, c, &work_.workFigure);
        passes_.PassLinesToPoints(work_.chainLines, offsetOutput_);
        offsetOutput_.SelectChain(offsetOutput_.Count() - 1);
        offsetOutput_.MarkLinePoints();
    }
    return 0;
}

// Loads no input itself, so the figure must already be in work_. The first development is
// developed back with a smaller tool, and the result reaches the preview only if none of its
// chains is of type 0 or 2; otherwise the preview is left empty and -1 is returned.
std::int32_t EngineContouring::ContourShrunk(std::int32_t reduction)
{
    RestoreOnExit<std::int32_t> keepCorner(work_.cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(work_.secondCornerRadius);
    firstPassDone_ = false;
    work_.AttachDevelopmentHelpers();
    if (development_.PrepareRefined(false) < 0 || work_.figureBuilder.resultList == nullptr) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }
    work_.workingFigure = work_.figureBuilder.resultList;
    AccessPPList& developed = *work_.workingFigure;
    CheckFirstContour(developed, false);

    AccessPointVector passes;
    FirstPass(developed, passes, {false, true, false, PassMarking::afterFlip});

    firstPassDone_ = true;
    const std::int32_t oldDiameter = work_.toolDiameter;
    work_.ResetResults();
    work_.finishAllowance = 0;
    work_.cornerRadius = -1000;
    work_.secondCornerRadius = -3000;
    // For an old diameter of 1000, a reduction of 50 and an offsetCorrection of 200 this is 1000 -
    // 100 - 400 = 500. A result of 0 or less is replaced by 50, so the second development has a
    // tool with a radius.
    work_.toolDiameter = oldDiameter - 2 * reduction - (oldDiameter - work_.offsetCorrection) / 2;
    if (work_.toolDiameter <= 0)
        work_.toolDiameter = 50;
    input_.LoadWorkFigure(&passes, -1);
    work_.figureBuilder.developer.Work().secondPass = true;
    const std::int32_t second = development_.PreparePlain();
    // Cleared for both outcomes, as no CornerPass follows that would do it.
    work_.figureBuilder.developer.Work().secondPass = false;
    if (second < 0 || work_.figureBuilder.resultList == nullptr) {
        ReportError("Error in Drawing Preview. ", 201, 1);
        work_.chainLines.clear();
        return -2;
    }
    AccessPPList& shrunk = *work_.figureBuilder.resultList;
    AccessPointVector contours;
    for (std::int32_t c = 0; c < shrunk.chainCount; ++c) {
        const std::int32_t type = shrunk.chainType[static_cast<std::size_t>(c)];
        if (type == ChainType::dropped)
            continue;
        shrunk.SelectChain(c);
        passes_.ChainToPassLines(shrunk, work_.chainLines, &work_.workFigure);
        const auto next = static_cast<std::size_t>(contours.Count());
        // Reduces the types to 2 and 3 without the swap of PassType, because these chains are not
        // reversed. Type and mark are stored before PassLinesToPoints adds the chain, while
        // Count() is its index.
        contours.type[next] = type == 0 || type == 2 ? 2 : type == 1 || type == 3 ? 3 : type;
        contours.mark[next] = 1;
        passes_.PassLinesToPoints(work_.chainLines, contours);
        contours.SelectChain(contours.Count() - 1);
        contours.MarkLinePoints();
    }
    preview_.Reset();
    // Stays true when there are no contours at all; then 0 is returned with an empty preview.
    bool onlyHoles = true;
    for (std::int32_t c = 0; c < contours.Count(); ++c) {
        const std::int32_t type = contours.type[static_cast<std::size_t>(c)];
        if (type == 0 || type == 2)
            onlyHoles = false;
    }
    if (onlyHoles)
        preview_.AppendChains(contours, 0, -1, false);
    work_.ResetResults();
    work_.curveRecords.clear();
    return onlyHoles ? 0 : -1;
}

// The way of ContourGroup for a single chain, without the search for an allowance and without
// links, and with the corner pass in every case. Returns 0, -1 for a bad index or a failed first
// development, or -2 when the second one fails.
std::int32_t EngineContouring::ContourChain(std::int32_t index, AccessPointVector* input)
{
    AccessPointVector& in = input != nullptr ? *input : work_.inputFigure;
    if (index < 0 || index >= in.Count())
        return -1;
    firstPassDone_ = false;
    work_.AttachDevelopmentHelpers();
    in.SelectChain(index);
    if (&in != &work_.workFigure)
        work_.workFigure.Reset();
    input_.LoadWorkFigure(&in, index);
    RestoreOnExit<std::int32_t> keepCorner(work_.cornerRadius);
    RestoreOnExit<std::int32_t> keepSecond(work_.secondCornerRadius);
    const std::int32_t savedCorner = work_.cornerRadius;
    if (development_.PrepareRefined(false) < 0 || work_.figureBuilder.resultList == nullptr) {
        ReportError("Error in Contouring. Probably tool to big for given figure.", 200, 3);
        return -1;
    }
    AccessPPList& developed = *work_.figureBuilder.resultList;
    CollectTightCorners(savedCorner);
    // Developed chains of another type than the input chain are dropped here, before FirstPass
    // could make passes of them.
    const std::int32_t inputType = in.type[static_cast<std::size_t>(index)];
    for (std::int32_t c = 0; c < developed.chainCount; ++c)
        if (developed.chainType[static_cast<std::size_t>(c)] != inputType)
            developed.chainType[static_cast<std::size_t>(c)] = ChainType::dropped;
    CheckFirstContour(developed, true);
    AccessPointVector passes;
    FirstPass(developed, passes, {true, true, true, PassMarking::beforeFlip});

    if (SecondPass(passes) < 0) {
        preview_.AppendChains(in, index, -1, false);
        return -2;
    }
    AccessPointVector previewPasses;
    PreviewPass(previewPasses);
    // The preview passes are complete by now, so the second development can be cleared before the
    // corner pass loads them.
    work_.ResetResults();
    work_.curveRecords.clear();
    work_.cornerPass = true;
    work_.cornerRadius = keepCorner.Saved();
    work_.secondCornerRadius = keepSecond.Saved();
    previewPasses.MatchChains(in, 5);
    // Without origins CornerPass selects no pass chain itself, and without records the line points
    // keep their var1.
    CornerPass(previewPasses, {}, false);
    return 0;
}

} // namespace Halvorn::Mirel
