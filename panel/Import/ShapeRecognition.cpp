// Loading a drawing into the import model and recognising its shapes: the
// paths of the selected layers scaled, joined into closed contours (open
// chains and reference crosses set aside), self-intersecting contours
// rejected, the clean ones classified and sorted into the shape tree,
// duplicates removed; and the composite shapes of an outline with its holes.
#include "Import/DxfImportModel.h"

#include "Dxf/CadFile.h"
#include "Import/BoxMeetings.h"
#include "Import/ImportShapes.h"
#include "Import/PathsBeyondRange.h"
#include "Offset/ContourFinder.h"
#include "Offset/ContoursCross.h"
#include "Offset/LoopDetection.h"
#include "Offset/MatchShape.h"
#include "Offset/TiePath.h"
#include "Paths/PathTransformation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

#include <wx/intl.h>

namespace Halvorn {

namespace {

// LoadFile puts every path of a file under this one key, and the flags in OnEngravingLayer are
// indexed by its list alone.
const wxString DrawingLayer = "Layer0";

wxString Translated(const char* source)
{
    return wxGetTranslation(wxString::FromUTF8(source));
}

// The program's DXF export draws its engravings on layers "engraving" and
// a colour number.
bool IsEngravingLayer(const std::string& name)
{
    // Compares without regard to case and accepts anything after the prefix: "Engraving3" and
    // "ENGRAVING" match, "engrave" is too short. The cast matters because tolower is undefined for
    // a negative char.
    constexpr std::string_view prefix = "engraving";
    if (name.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

// Replaces the drawing held by the model. The layers of the file are merged into one list, and of
// their names only the engraving flag survives. RecogniseShapes does the rest from Layers,
// LayerSelection, OnEngravingLayer and Options.
void DxfImportModel::LoadFile(const wxString& path)
{
    SourcePath = path;
    CadFile file(path);
    std::list<Path>& read = file.GetShapes();
    const std::vector<std::string>& layerNames = file.GetShapeLayers();
    Layers.clear();
    OnEngravingLayer.clear();
    std::vector<Path>& layer = Layers[DrawingLayer];
    layer.reserve(read.size());
    for (Path& p : read) {
        const std::size_t index = layer.size();
        // The flag is pushed along with its path, so both lists share their indices. A path
        // without a layer name counts as not engraved.
        OnEngravingLayer.push_back(index < layerNames.size() && IsEngravingLayer(layerNames[index]));
        layer.push_back(std::move(p));
    }
    LayerSelection[DrawingLayer] = true;
    LeftOutEntities = file.GetLeftOut();
    const double factor = file.GetUnitFactor();
    // Without a usable factor the function returns below and leaves the unit already set in
    // Options. Otherwise a factor of 1 selects unit 0, 25.4 selects unit 1, and 1000, for example,
    // selects unit 2 with the factor stored beside it.
    const bool known = file.GetUnitState() == CadFile::KnownUnit && std::isfinite(factor) && factor > 0.0;
    Options.DrawingUnitFromFile = known;
    if (!known)
        return;
    if (ShapeValuesEqual(factor, 1.0, 1e-6)) {
        Options.DrawingUnit = 0;
    } else if (ShapeValuesEqual(factor, 25.4, 1e-6)) {
        Options.DrawingUnit = 1;
    } else {
        // The unit the file names, whatever it is: a drawing in metres is
        // read in metres.
        Options.DrawingUnit = 2;
        Options.DrawingUnitFactor = factor;
    }
}

// Can be run again after the options or the layer selection change, as it rebuilds its results
// from Layers, which it only reads. PreprocessPaths must come before DetectShapes, which works on
// the ClosedContours it leaves. Problems is emptied here and not in those steps, which append to
// it. Engraved paths skip the contour search and are only scaled and checked against the range.
void DxfImportModel::RecogniseShapes()
{
    Shapes.Clear(true);
    Problems.clear();
    EngravingPaths.clear();
    std::vector<Path> working;
    std::vector<Path> engravings;
    for (const auto& [name, paths] : Layers) {
        // A layer without an entry is added as not selected; an existing choice is kept.
        const auto selected = LayerSelection.try_emplace(name, false).first;
        if (!selected->second)
            continue;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const bool engraved = name == DrawingLayer && i < OnEngravingLayer.size() && OnEngravingLayer[i];
            (engraved ? engravings : working).push_back(paths[i]);
        }
    }
    PreprocessPaths(working);
    if (!engravings.empty()) {
        const Transformation scaling = MakeScaling(ComputeScale());
        // Written as a negated comparison so that a path whose length is NaN is kept and still
        // reaches the range check.
        for (const Path& path : engravings)
            if (!(path.LengthWithOptions(LengthEpsilon) < LengthEpsilon))
                EngravingPaths.push_back(TransformPathCopy(scaling, path));
        RefusePathsBeyondRange(EngravingPaths, 1e-10, Problems, &Progress);
    }
    DetectShapes();

    Progress.NextState(Translated("Sortiere Formen"), static_cast<std::int64_t>(RecognisedShapes.size()));
    for (const BasicShape2dVar& shape : RecognisedShapes) {
        Progress.Tick();
        const ShapeContainer container{shape, false};
        try {
            if (Shapes.Root())
                Shapes.Insert(Shapes.Root(), container);
            else
                Shapes.MakeNode(nullptr, container);
        } catch (ShapeTypeError& error) {
            error.Messages().push_back(Translated("Fehler: Konnte Formen nicht vergleichen."));
            Problems.emplace_back(std::move(error));
        } catch (ShapeCompareError& error) {
            error.Messages().push_back(Translated("Fehler: Konnte Formen nicht vergleichen."));
            Problems.emplace_back(std::move(error));
        }
    }

    Progress.NextState(Translated("Entferne Duplikate"), 0);
    if (!Shapes.Root())
        return;
    DuplicateRemoval removal = Shapes.RemoveDuplicates(Shapes.Root(), &Progress);
    for (ShapeCompareError& error : removal.errors)
        Problems.emplace_back(std::move(error));
}

void DxfImportModel::PreprocessPaths(const std::vector<Path>& paths)
{
    Progress.NextState(Translated("Pfadvorverarbeitung"), 0);
    ClosedContours.clear();
    OpenPaths.clear();
    ReferenceCrosses.clear();
    SelfIntersectingPaths.clear();
    // The range check and the contour search get the same gap, so that far paths are chained by
    // the tolerance that would have joined them.
    const double gap = Options.CloseGaps ? Options.GapTolerance : 1e-10;

    std::vector<Path> work;
    work.reserve(paths.size());
    for (const Path& path : paths) {
        if (work.size() % 1024 == 0)
            Progress.CheckAbort(true);
        if (!(path.LengthWithOptions(LengthEpsilon) < LengthEpsilon))
            work.push_back(path);
    }

    const ScaleResult scale = ComputeScale();
    constexpr double offsetFactor = 1.1920928955078125e-5;
    // A scaling this close to the identity is skipped, which leaves the coordinates exactly as
    // they were read.
    const bool unscaled = ShapeValuesEqual(scale.Factor, 1.0, 1e-6) &&
                          ShapeValuesEqual(scale.Offset.x, 0.0, offsetFactor) &&
                          ShapeValuesEqual(scale.Offset.y, 0.0, offsetFactor);
    if (!unscaled) {
        const Transformation scaling = MakeScaling(scale);
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (i % 1024 == 0)
                Progress.CheckAbort(true);
            work[i] = TransformPathCopy(scaling, work[i]);
        }
    }

    // Has to follow the scaling, because the range applies to scaled coordinates, and to precede
    // the search, whose step count is taken from the paths left in work.
    RefusePathsBeyondRange(work, gap, Problems, &Progress);
    // Each path counts one step, as it leaves the search.
    Progress.NextState(Translated("Suche geschlossene Konturen"), static_cast<std::int64_t>(work.size()));
    ContourFinder finder(gap, 1e-6);
    finder.progress = &Progress;
    finder.FindClosedContours(work, true);

    Progress.NextState(Translated("Prüfe auf Selbstüberschneidungen"),
                       static_cast<std::int64_t>(finder.closedContours.size()));
    for (Path& contour : finder.closedContours) {
        Progress.Tick();
        // The threshold grows with the contour, so a drawing at twice the size is judged by a
        // threshold twice as large.
        const double loopSize = LoopSizeFactor * contour.Length();
        const LoopDetection loops(contour, true, FineLinearizeOptions);
        if (loops.HasLoop(loopSize)) {
            const Rect<double, 0u> box = contour.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
            const double w = box.Width();
            const double h = box.Height();
            const double d = std::sqrt(w * w + h * h);
            // The tolerances follow the size of the box: 300 by 400 gives d = 500, hence 0.0005
            // and 0.004. When copies are reported, the returned loop stands for the whole contour
            // and no problem is raised.
            auto [copies, loop] = loops.CollectLoops({loopSize, 1e-6 * d, 1e-5 * std::max(w, h)});
            if (copies) {
                ClosedContours.push_back(std::move(loop));
                continue;
            }
            SelfIntersectingPaths.push_back(contour);
            Problems.emplace_back(
                SelfIntersectionError(Translated("Fehler: Geschlossener Pfad mit Selbstüberschneidung."), contour,
                                      loops.LoopPoints(loopSize)));
            continue;
        }
        Path cleaned = loops.RemoveLoops(loopSize);
        // If hardly any length is left once the small loops are gone, the contour is set aside as
        // it was, without a problem entry.
        if (cleaned.LengthWithOptions(LengthEpsilon) < LengthEpsilon)
            SelfIntersectingPaths.push_back(std::move(contour));
        else
            ClosedContours.push_back(std::move(cleaned));
    }
    OpenPaths = std::move(finder.openPaths);
    for (const CrossMark& mark : finder.crossMarks)
        ReferenceCrosses.push_back({mark.horizontal, mark.vertical, mark.centre});
}

void DxfImportModel::DetectShapes()
{
    Progress.NextState(Translated("Erkenne Formen"), static_cast<std::int64_t>(ClosedContours.size()));
    OpenHelpPaths.clear();
    RecognisedShapes.clear();
    if (Options.RecogniseStandardElements) {
        RecognisedShapes = ClassifyContours(*this, ClosedContours);
    } else {
        for (const Path& contour : ClosedContours) {
            Progress.Tick();
            RecognisedShapes.push_back(BasicShape2D<Path>(contour, contour, 1.0));
        }
    }
    OpenHelpPaths = OpenPaths;
}

// Uses the model only for its progress and its problems. The result can be shorter than contours,
// so the indices of the two need not agree.
std::vector<BasicShape2dVar> ClassifyContours(DxfImportModel& model, const std::vector<Path>& contours)
{
    const ShapeMatching matching(0.02, 0.03, 0.001, 0.01, 0.001, 0.001, 0.0001);
    std::vector<BasicShape2dVar> shapes;
    shapes.reserve(contours.size());
    for (const Path& contour : contours) {
        model.Progress.Tick();
        ShapeMatch match;
        MatchShape(match, matching, contour);
        BasicShape2dVar shape = MakeBasicShape(match);
        // An arc is reported and left out here, since the containment test of the shape tree
        // throws for arcs.
        if (shape.Index() == ArcShapeIndex) {
            model.Problems.emplace_back(ShapeTypeError(
                Translated("Unerwartetes Auftretem eines offenen Kreisbogens in geschlossener Kontur."), shape));
            continue;
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// Gives one shape for each node, in their order, with the direct children as holes; deeper
// descendants are not looked at. Holes that cross one another are dropped, and their problems are
// added to those already in the model.
CompositeResult DxfImportModel::BuildCompositeShapes(const std::vector<ShapeTree::Node*>& nodes)
{
    CompositeResult result;
    const LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};
    for (ShapeTree::Node* node : nodes) {
        Progress.CheckAbort(true);
        const std::vector<ShapeTree::Node*>& children = node->children;
        std::set<const ShapeTree::Node*> kept(children.begin(), children.end());
        // Tied outlines, made when a pair first needs them.
        std::vector<std::optional<TiePath>> tied(children.size());
        // Linearising is put off until the boxes of a pair overlap, and is done once per child.
        // tied is never resized, so the reference for i stays valid while j is made.
        const auto tie = [&](std::size_t i) -> const TiePath& {
            if (!tied[i])
                tied[i].emplace(children[i]->value.shape.Base().Paths().front(), fine);
            return *tied[i];
        };
        std::vector<Rect<double, 0u>> boxes;
        boxes.reserve(children.size());
        for (const ShapeTree::Node* child : children)
            boxes.push_back(child->value.shape.Base().BoundingBox());
        const BoxMeetings meetings(boxes);
        std::vector<std::size_t> later;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i % 256 == 0)
                Progress.CheckAbort(true);
            // The pairs in their order: each hole with the later ones whose
            // boxes meet its own.
            meetings.After(i, later);
            for (const std::size_t j : later) {
                if (!BoxesOverlap(boxes[i], boxes[j]) || !ContoursCross(tie(i), tie(j)))
                    continue;
                // Pairs are still tested after one of their holes was dropped. If A crosses B and
                // B crosses C, there are two problems, but B enters overlapping once, because
                // erase finds it only the first time.
                for (const std::size_t k : {i, j})
                    if (kept.erase(children[k]))
                        result.overlapping.push_back(tie(k).path);
                Problems.emplace_back(
                    InnerOverlapError(Translated("Fehler: Innenkonturen von zusammengesetzer Form überlappen sich."),
                                      children[i]->value.shape, children[j]->value.shape));
            }
        }
        std::vector<BasicShape2dVar> holes;
        for (const ShapeTree::Node* child : children)
            if (kept.count(child))
                holes.push_back(child->value.shape);
        // An outline that lost all its holes, or had none, stays a plain shape.
        if (holes.empty())
            result.shapes.emplace_back(node->value.shape);
        else
            result.shapes.emplace_back(CompositeShape2D(node->value.shape, holes));
    }
    return result;
}

} // namespace Halvorn
