// The element queue of the panel assembly: preparing cutters and cutting
// them from the solid in batches.
#include "Model3D/CutterEquality.h"
#include "Model3D/ElementPlacement.h"
#include "Model3D/FaceImprinting.h"
#include "Model3D/MachiningBodies.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/PlacementTransforms.h"
#include "Model3D/ShapeRepair.h"
#include "Support/Goof.h"

#include <BOPTools_AlgoTools.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include <chrono>
#include <exception>
#include <optional>
#include <vector>

namespace Halvorn::PWCore {

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t Microseconds(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
}

// An element on its way into the queue, with the number of its cutter
// among the distinct cutters (none for an element without surfaces).
struct Preparation {
    const MintingObject* element = nullptr;
    std::optional<std::size_t> cutter;
};

// One distinct cutter: made from the wires of the first element that needs
// it and healed in the element's own coordinates.
struct SharedCutter {
    const MintingObject* element = nullptr;
    ElementWires wires;
    Image image;
    // The time its wires and body took, the healing left out.
    std::int64_t microseconds = 0;
    std::exception_ptr failure;
};

// True when a solid of the shape is inverted, as the Boolean's check of its
// arguments finds it.
bool HoldsInvertedSolid(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer explorer(shape, TopAbs_SOLID); explorer.More(); explorer.Next())
        if (BOPTools_AlgoTools::IsInvertedSolid(TopoDS::Solid(explorer.Current())))
            return true;
    return false;
}

// The image's healed cutter with its geometry moved by the image's mirror,
// rotation and translation in this order, the image carried along.
TopoDS_Shape MoveCutter(Image& image)
{
    BRepBuilderAPI_Transform move(image.shape, Composed(image.transform3, image.transform1, image.transform2), true);
    image.UpdateImg(move);
    return move.Shape();
}

} // namespace

void PanelAssembly::QueueElement(const MintingObject& element)
{
    QueueElements({element});
}

void PanelAssembly::QueueElements(const std::list<MintingObject>& elements)
{
    // Elements that make the same cutter share one body: its wires made for
    // the first of them, one element after the other; the bodies made and
    // healed side by side (they share no shapes); the rest in the elements'
    // order. Each element's image is a copy of its body's, moved to its place
    // when it is cut. A failure passes where the turn of the first element
    // with that cutter comes, the elements before it queued.
    std::vector<Preparation> preparations;
    std::vector<SharedCutter> cutters;
    DistinctCutters distinct;
    for (const MintingObject& element : elements) {
        if (IsHelpElement(element) || thickness == 0)
            continue;
        if (element.drawInfo.shape.surfaces.empty() && !HasSymbolScene(element))
            continue;
        Preparation& preparation = preparations.emplace_back();
        preparation.element = &element;
        if (element.drawInfo.shape.surfaces.empty())
            continue;
        preparation.cutter = distinct.NumberOf(element.drawInfo.shape);
        if (*preparation.cutter < cutters.size())
            continue;
        SharedCutter& cutter = cutters.emplace_back();
        cutter.element = &element;
        const auto start = Clock::now();
        try {
            cutter.wires = MakeElementWires(thickness, element);
        } catch (...) {
            cutter.failure = std::current_exception();
        }
        cutter.microseconds = Microseconds(Clock::now() - start);
        if (cutter.failure)
            break;
    }
    OSD_Parallel::For(0, static_cast<int>(cutters.size()), [&](int index) {
        SharedCutter& cutter = cutters[static_cast<std::size_t>(index)];
        if (cutter.failure)
            return;
        const auto start = Clock::now();
        try {
            cutter.image = MakeElementBody(thickness, *cutter.element, cutter.wires);
            cutter.microseconds += Microseconds(Clock::now() - start);
            FixShape(cutter.image.shape, &cutter.image);
        } catch (...) {
            cutter.failure = std::current_exception();
        }
    });

    for (Preparation& preparation : preparations) {
        const auto start = Clock::now();
        const MintingObject& element = *preparation.element;
        const ElementShape& shape = element.drawInfo.shape;
        const std::optional<ShapeScene> scene = SymbolSceneOf(element);
        if (!shape.surfaces.empty() && (shape.depth == 0 || (shape.depth < 0 && shape.depth != -1)))
            hints.insert(AssemblyHints::PlaneFailed);
        Image image;
        std::int64_t microseconds = 0;
        if (preparation.cutter) {
            const SharedCutter& cutter = cutters[*preparation.cutter];
            if (cutter.failure)
                std::rethrow_exception(cutter.failure);
            image = cutter.image;
            microseconds = cutter.microseconds;
        }
        SetPlacement(image, PlacementOf(element, ReverseSideOffset(thickness, element.drawInfo.displayFlags.side)));
        if (!shape.surfaces.empty())
            ApplyElementStyle(image, element);
        if (scene) {
            image.extraScene = *scene;
            image.symbolScene = ShapeScene::Placed(*scene, image.transform3, image.transform1, image.transform2);
        }
        microseconds += Microseconds(Clock::now() - start);
        elementQueue.push_back({static_cast<std::int32_t>(microseconds / 1000), std::move(image)});
    }
}

void PanelAssembly::CutEntries(const std::list<QueuedElement>& entries, bool inPlace)
{
    TopoDS_Shape work = solid;
    std::list<Image> images;
    for (const QueuedElement& entry : entries) {
        images.push_back(entry.image);
        if (beforeCut)
            beforeCut(images.back());
    }

    // Each cutter is a healed body in its element's own coordinates, shared
    // with the elements that make the same cutter: a copy of its geometry
    // is moved to the element's place, side by side, since a move only
    // reads the body it copies. A body's solids are checked once for
    // inversion, a mirrored copy's again.
    std::vector<Image*> unplaced;
    for (Image& image : images)
        if (!image.shape.IsNull())
            unplaced.push_back(&image);
    std::vector<TopoDS_Shape> placed(unplaced.size());
    std::vector<std::exception_ptr> failures(unplaced.size());
    OSD_Parallel::For(0, static_cast<int>(unplaced.size()), [&](int index) {
        const auto at = static_cast<std::size_t>(index);
        try {
            placed[at] = MoveCutter(*unplaced[at]);
        } catch (...) {
            failures[at] = std::current_exception();
        }
    });
    bool inverted = HoldsInvertedSolid(work);
    TopTools_MapOfShape checked;
    TopTools_ListOfShape cutters;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        if (failures[index])
            std::rethrow_exception(failures[index]);
        const Image& image = *unplaced[index];
        if (!inverted && image.transform3.IsNegative())
            inverted = HoldsInvertedSolid(placed[index]);
        else if (!inverted && checked.Add(image.shape))
            inverted = HoldsInvertedSolid(image.shape);
        if (placed[index].ShapeType() == TopAbs_SOLID) {
            cutters.Append(placed[index]);
            continue;
        }
        for (TopExp_Explorer explorer(placed[index], TopAbs_SOLID); explorer.More(); explorer.Next())
            cutters.Append(TopoDS::Solid(explorer.Current()));
    }

    if (!cutters.IsEmpty()) {
        TopTools_ListOfShape arguments;
        arguments.Append(work);
        BRepAlgoAPI_Cut cut;
        cut.SetArguments(arguments);
        cut.SetTools(cutters);
        // The faces of the solid are shown while later batches are cut: the
        // cut then copies what it changes instead of changing them.
        cut.SetNonDestructive(!inPlace);
        // The Boolean checks its solids for inversion only where the check
        // above found one: without an inverted solid its result is the same.
        cut.SetCheckInverted(inverted);
        // On one core with axis-aligned boxes: the same solid and STEP file
        // as on all cores with oriented boxes, and sooner, since OpenCASCADE's
        // threads queue on one lock in its checks of edges on faces and the
        // oriented boxes cost more than the pairs of shapes they rule out.
        cut.Build();
        if (!cut.IsDone() || cut.HasErrors())
            throw Halvorn::Error("The cut of the elements failed");
        work = cut.Shape();
        for (Image& image : faceImage.elements)
            image.UpdateImg(cut);
        faceImage.main.UpdateImg(cut);
        for (Image& image : images)
            image.UpdateImg(cut);
    }

    for (Image& image : images) {
        const std::list<TopoDS_Shape> placedFaces = image.GetPlacedFaces();
        faceImage.elements.push_back(std::move(image));
        Image& added = faceImage.elements.back();
        for (const TopoDS_Shape& face : placedFaces) {
            added.invalidEdgeFaces.push_back(face);
            work = ImprintFace(work, face, faceImage);
        }
        if (!placedFaces.empty() && !work.IsNull())
            FixShape(work, &faceImage);
    }
    solid = work;
    batchCut_ = true;
}

bool PanelAssembly::CutNextBatch(std::int32_t budget)
{
    if (thickness == -1.0 || solid.IsNull())
        return true;

    std::list<QueuedElement> batch;
    if (budget < 0) {
        batch.splice(batch.end(), elementQueue);
    } else if (budget > 0) {
        std::int64_t sum = 0;
        while (!elementQueue.empty() && sum < budget) {
            sum += elementQueue.front().buildTime;
            batch.splice(batch.end(), elementQueue, elementQueue.begin());
        }
    }
    if (batch.empty())
        return elementQueue.empty();

    const TopoDS_Shape solidBefore = solid;
    const StructuredImage imageBefore = faceImage;
    try {
        // The first batch of a plate is cut before anything shows the
        // plate, and in place: the same solid, without the copies.
        CutEntries(batch, !batchCut_);
    } catch (...) {
        // The whole batch failed: each entry alone, so that one element
        // that cannot be cut leaves the others cut.
        solid = solidBefore;
        faceImage = imageBefore;
        for (const QueuedElement& entry : batch) {
            const TopoDS_Shape entrySolid = solid;
            const StructuredImage entryImage = faceImage;
            try {
                CutEntries({entry}, false);
            } catch (...) {
                solid = entrySolid;
                faceImage = entryImage;
                ++uncutElements;
            }
        }
    }
    return elementQueue.empty();
}

} // namespace Halvorn::PWCore
