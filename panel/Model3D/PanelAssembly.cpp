// The plate with its simple holes, the plain plate, the styles, the hints
// and the export compound.
#include "Model3D/PanelAssembly.h"

#include "Model3D/ContourTests.h"
#include "Model3D/EdgeTreatments.h"
#include "Model3D/ElementPlacement.h"
#include "Model3D/FaceImprinting.h"
#include "Model3D/MachiningBodies.h"
#include "Model3D/PlacementTransforms.h"
#include "Model3D/RimTreatment.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeRepair.h"
#include "Model3D/SurfaceWires.h"
#include "Model3D/WireFaces.h"
#include "Support/Goof.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceTransformation.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// A through hole taken over into the plate.
struct SimpleHole {
    // Points into the acceptedElements list of Assemble, whose entries stay where they are when
    // more are added. Null until the element has been moved there.
    const MintingObject* element = nullptr;
    std::list<ContourBox> boxes;
    Image image;
};

// Edge widths are divided by 1000 like the depths, so a width of 1500 gives 1.5 in the model's
// unit.
double EdgeSize(const EdgeKind& edge)
{
    return edge.GetEdge().width / 1000.0;
}

// Decides which elements may become wires of the plate's face instead of being cut one by one.
// Only a negative depth passes, both edges must be untreated, and there may be at most one
// surface, without inner holes. An element with no surface passes too: it cuts nothing but may
// bring a symbol.
bool IsSimpleHoleCandidate(const MintingObject& element)
{
    const ElementShape& shape = element.drawInfo.shape;
    if (IsHelpElement(element) || shape.depth >= 0 || !shape.front.IsNoEdge() || !shape.back.IsNoEdge() ||
        shape.surfaces.size() > 1)
        return false;
    if (shape.surfaces.empty())
        return true;
    const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&shape.surfaces.front());
    return !composite || composite->Holes().empty();
}

// Hands each wall of the plate to the first hole one of whose wires has an
// edge of the wall, into that hole's plain faces; the walls of no hole stay.
// The holes' edges are looked up by shape, so that a plate of many holes
// costs no search of every hole for every wall.
void TakeHoleWalls(std::list<TopoDS_Shape>& walls, std::list<SimpleHole>& holes)
{
    std::vector<SimpleHole*> owners;
    // The map compares edges by their underlying shape and placement and ignores orientation, so a
    // wall finds its hole although wall and wire may run through the edge in opposite senses.
    TopTools_DataMapOfShapeInteger holeOfEdge;
    for (SimpleHole& hole : holes) {
        // Owners are numbered in the order of the holes, and an edge already bound keeps its first
        // owner. With the search for the smallest index below, a wall touching holes 2 and 5 goes
        // to hole 2.
        for (const ContourBox& box : hole.boxes)
            for (TopExp_Explorer explorer(box.wire, TopAbs_EDGE); explorer.More(); explorer.Next())
                if (!holeOfEdge.IsBound(explorer.Current()))
                    holeOfEdge.Bind(explorer.Current(), static_cast<int>(owners.size()));
        owners.push_back(&hole);
    }
    for (auto wall = walls.begin(); wall != walls.end();) {
        int owner = -1;
        for (const TopoDS_Shape& edge : EdgesOf(*wall))
            if (const int* index = holeOfEdge.Seek(edge); index != nullptr && (owner < 0 || *index < owner))
                owner = *index;
        if (owner < 0) {
            ++wall;
            continue;
        }
        owners[static_cast<std::size_t>(owner)]->image.AddToClass(FaceClass::Plain, {*wall});
        wall = walls.erase(wall);
    }
}

// The contours of a simple hole candidate, placed by its rotation and
// translation, healed, as boxes of reversed wires. The wires are copied
// into place rather than located, so that the plate's prism of thousands of
// them runs at the speed of wires made where they are.
std::list<ContourBox> PlacedContours(const std::list<TopoDS_Wire>& wires, const ElementPlacement& placement)
{
    std::list<ContourBox> boxes;
    for (const TopoDS_Wire& wire : wires) {
        // The mirror stays the identity, so the wire keeps its sense of rotation and the reversal
        // below turns a counter-clockwise contour into a clockwise one. A hole's wire has to run
        // against the outline's.
        const TopoDS_Shape placed = PlaceShapeCopy(wire, gp_Trsf(), placement.rotation, placement.translation);
        ContourBox box(TopoDS::Wire(placed));
        box.wire.Reverse();
        boxes.push_back(box);
    }
    return boxes;
}

void AddSceneShapes(BRep_Builder& builder, TopoDS_Compound& compound, const ShapeScene& scene)
{
    for (const auto& [look, shapes] : scene.shapesByLook)
        for (const TopoDS_Shape& shape : shapes)
            if (!shape.IsNull())
                builder.Add(compound, shape);
    for (const ShapeScene::Presentation& presentation : scene.presentations)
        if (!presentation.IsNull() && !presentation->Shape().IsNull())
            builder.Add(compound, presentation->Shape());
}

} // namespace

// Runs first in both ways of assembling, since the later steps read thickness. Clearing the
// elements also discards what a failed attempt of Assemble had already added before AssemblePlain
// starts over.
void PanelAssembly::StoreStyles(const MintingObject& outline, const PanelStyles& styles)
{
    cutFaceStyle = styles.cutFaceStyle;
    surfaceStyle = styles.surfaceStyle;
    styleOnCutFaces = styles.styleOnCutFaces;
    thickness = outline.drawInfo.shape.depth / 1000.0;
    faceImage.elements.clear();
    batchCut_ = false;
}

// Takes simple holes into the plate's face before it is extruded, so they need no cut of their
// own, and queues the remaining elements. The work runs in stages: read the outline, judge the
// candidates, extrude, hand out the walls, treat the rims, imprint and style. A failure from the
// extrusion on falls back to the plain plate with all elements queued.
void PanelAssembly::Assemble(const MintingObject& outline, const PanelStyles& styles, std::list<MintingObject> elements)
{
    StoreStyles(outline, styles);
    const ElementShape& outlineShape = outline.drawInfo.shape;

    double clearance = 0.001;
    ContourBox outlineBox;
    for (const Halvorn::SurfaceUnion& surface : outlineShape.surfaces) {
        const std::list<TopoDS_Wire> wires =
            MkWires(Halvorn::TransformSurface(outline.drawInfo.deformation, surface), WireOrientations::Clockwise);
        // An outline that does not give exactly one wire cannot serve as the outer wire of the
        // face, so the plate is made plain and the elements are queued before any is taken over.
        if (wires.size() != 1) {
            AssemblePlain(outline, styles);
            QueueElements(elements);
            return;
        }
        outlineBox = ContourBox(wires.front());
        // Holes have to keep away from the outline by the wider of the two treated edges plus
        // 0.001: widths of 1500 at the back and 3000 at the front give 1.501 first and then 3.001.
        if (!outlineShape.back.IsNoEdge())
            clearance = EdgeSize(outlineShape.back) + 0.001;
        if (!outlineShape.front.IsNoEdge())
            clearance = std::max(EdgeSize(outlineShape.front) + 0.001, clearance);
    }
    if (outlineBox.wire.IsNull())
        throw Halvorn::Error("The panel outline has no surface");

    // The outline was asked for clockwise and is turned here, while the holes are turned the other
    // way in PlacedContours.
    TopoDS_Face outlineFace = MkFace({TopoDS::Wire(outlineBox.wire.Reversed())}, false);
    FixFace(outlineFace, nullptr);
    BRepBuilderAPI_MakeFace faceMaker(outlineFace);

    std::list<SimpleHole> holes;
    // Cells of about a 256th of the outline's diagonal: a few per hole of
    // a usual size.
    AcceptedContours acceptedBoxes(std::max(outlineBox.Diagonal() / 256, 0.1));
    std::list<MintingObject> acceptedElements;
    // The candidates' contours, made one after the other, placed, healed and
    // judged against the outline side by side: their wires share no shapes,
    // and the outline is only read. A failure passes where the candidate's
    // turn comes; the accepted holes are judged one after the other.
    std::vector<std::list<TopoDS_Wire>> candidateWires;
    std::vector<ElementPlacement> candidatePlacements;
    std::vector<std::exception_ptr> candidateFailures;
    for (const MintingObject& element : elements) {
        if (!IsSimpleHoleCandidate(element))
            continue;
        // The vectors grow together, one entry per candidate, so that one index serves them all.
        // The entry is added before the attempt, so a candidate that fails keeps its place.
        candidateWires.emplace_back();
        candidatePlacements.push_back(PlacementOf(element, 0.0));
        candidateFailures.emplace_back();
        try {
            if (!element.drawInfo.shape.surfaces.empty())
                candidateWires.back() =
                    MkWires(element.drawInfo.shape.surfaces.front(), WireOrientations::CounterClockwise);
        } catch (...) {
            candidateFailures.back() = std::current_exception();
        }
    }
    std::vector<std::list<ContourBox>> candidateBoxes(candidateWires.size());
    // A contour that gives no wire takes the general path.
    std::vector<int> outlineVerdicts(candidateWires.size(), SimpleHoleVerdict::General);
    // Each call writes only the entries of its own index, so no lock is needed. Exceptions are
    // caught inside and kept, to be thrown again on the calling thread.
    OSD_Parallel::For(0, static_cast<int>(candidateWires.size()), [&](int index) {
        const auto at = static_cast<std::size_t>(index);
        if (candidateFailures[at])
            return;
        try {
            candidateBoxes[at] = PlacedContours(candidateWires[at], candidatePlacements[at]);
            if (!candidateBoxes[at].empty())
                outlineVerdicts[at] = OutlineVerdict(candidateBoxes[at].front(), clearance, outlineBox);
        } catch (...) {
            candidateFailures[at] = std::current_exception();
        }
    });

    std::size_t candidate = 0;
    for (auto element = elements.begin(); element != elements.end();) {
        if (!IsSimpleHoleCandidate(*element)) {
            ++element;
            continue;
        }
        // Counts on for each candidate, also for those that stay in the list, because this loop
        // has to meet the candidates in the order in which the vectors were filled.
        const std::size_t at = candidate++;
        if (candidateFailures[at])
            std::rethrow_exception(candidateFailures[at]);
        const ElementPlacement& placement = candidatePlacements[at];
        std::list<ContourBox> boxes = std::move(candidateBoxes[at]);
        if (!element->drawInfo.shape.surfaces.empty()) {
            const int verdict = boxes.empty() ? outlineVerdicts[at]
                                              : CheckSimpleHole(boxes.front(), outlineVerdicts[at], acceptedBoxes);
            if (verdict == SimpleHoleVerdict::General) {
                ++element;
                continue;
            }
            // A hole outside the outline loses its contours but is still accepted: it cuts
            // nothing, yet its symbol stays in the scene.
            if (verdict == SimpleHoleVerdict::Outside)
                boxes.clear();
        }
        SimpleHole hole{nullptr, boxes, {}};
        for (const ContourBox& box : boxes)
            faceMaker.Add(TopoDS::Wire(box.wire));
        SetPlacement(hole.image, placement);
        if (const std::optional<ShapeScene> scene = SymbolSceneOf(*element)) {
            // The symbol needs a placement of its own: the contour was placed with offset 0,
            // whereas the symbol gets the offset of its element's side.
            const ElementPlacement symbolPlacement =
                PlacementOf(*element, ReverseSideOffset(thickness, element->drawInfo.displayFlags.side));
            hole.image.extraScene = *scene;
            hole.image.symbolScene = ShapeScene::Placed(*scene, symbolPlacement.mirror, symbolPlacement.rotation,
                                                        symbolPlacement.translation);
        }
        acceptedBoxes.Add(boxes);
        // The element moves from elements to acceptedElements, so it is not queued again at the
        // end, yet remains at hand if the plate fails and it has to be cut the general way.
        acceptedElements.push_back(*element);
        hole.element = &acceptedElements.back();
        holes.push_back(std::move(hole));
        element = elements.erase(element);
    }

    try {
        Image plate = MakePrismBody(faceMaker.Face(), thickness, EdgeKind(), EdgeKind(), true);
        solid = plate.shape;
        faceImage.main = std::move(plate);

        for (SimpleHole& hole : holes)
            hole.image.facesByClass.clear();
        // Has to come before the styling: ApplyElementStyle sets looks only on the face classes
        // present, and ApplyPanelStyles later styles just the walls that no hole has taken.
        TakeHoleWalls(faceImage.main.facesByClass[FaceClass::Plain].faces, holes);

        for (const SimpleHole& hole : holes) {
            Image image = hole.image;
            ApplyElementStyle(image, *hole.element);
            faceImage.elements.push_back(std::move(image));
        }

        const std::pair<const EdgeKind*, int> rims[] = {{&outlineShape.front, FaceClass::FrontPainting},
                                                        {&outlineShape.back, FaceClass::BackPainting}};
        for (const auto& [edge, faceClass] : rims) {
            if (edge->IsNoEdge())
                continue;
            // Read anew for each rim, because the treatment before it has replaced solid and was
            // handed faceImage.
            const TopoDS_Face face = TopoDS::Face(faceImage.main.facesByClass.at(faceClass).faces.front());
            const EdgeTreatmentRequest request = MakeEdgeTreatmentRequest(*edge, OuterWireEdges(face));
            const TreatedShape treated = ApplyRimTreatment(solid, face, request, &faceImage);
            solid = treated.shape;
            if (treated.extraFaces.empty())
                faceImage.main.AddToClass(FaceClass::Plain, FacesNotInImage(faceImage, solid));
            else
                faceImage.main.placedFaces.insert(faceImage.main.placedFaces.end(), treated.extraFaces.begin(),
                                                  treated.extraFaces.end());
        }

        ImprintImageFaces();
        ApplyPanelStyles();
    } catch (...) {
        // Starts over without the holes: AssemblePlain replaces solid and the main image. The
        // accepted elements are queued first and the others follow below, so none is lost, though
        // the accepted ones now come ahead. An exception from here leaves Assemble.
        AssemblePlain(outline, styles);
        QueueElements(acceptedElements);
    }

    QueueElements(elements);
}

// Takes the first body only and places it by the outline's own mirror, rotation and translation.
// The image is passed along with the shape, so that its faces can follow the solid.
void PanelAssembly::AssemblePlain(const MintingObject& outline, const PanelStyles& styles)
{
    StoreStyles(outline, styles);
    std::list<Image> bodies = MakeOutlineBodies(outline);
    if (bodies.empty())
        throw Halvorn::Error("The panel outline has no surface");
    Image image = std::move(bodies.front());
    const ElementPlacement placement =
        PlacementOf(outline, ReverseSideOffset(thickness, outline.drawInfo.displayFlags.side));
    solid = PlaceShape(image.shape, placement.mirror, placement.rotation, placement.translation, &image);
    image.shape = solid;
    faceImage.main = std::move(image);
    ApplyPanelStyles();
    ImprintImageFaces();
}

// Extrudes each surface of the outline separately, from a face oriented towards negative z, with
// both edges applied by MakePrismBody itself. The bodies are not yet placed; an outline without
// surfaces gives an empty list.
std::list<Image> MakeOutlineBodies(const MintingObject& outline)
{
    const ElementShape& shape = outline.drawInfo.shape;
    std::list<Image> bodies;
    for (const Halvorn::SurfaceUnion& surface : shape.surfaces)
        bodies.push_back(MakePrismBody(MakeOrientedFace(surface, gp_Dir(0, 0, -1)), shape.depth / 1000.0, shape.front,
                                       shape.back, true));
    return bodies;
}

// The two painted faces take the surface style in either case; the remaining classes, such as the
// side walls, take it only when styleOnCutFaces is set.
void PanelAssembly::ApplyPanelStyles()
{
    for (auto& [faceClass, faces] : faceImage.main.facesByClass) {
        if (faceClass == FaceClass::FrontPainting || faceClass == FaceClass::BackPainting || styleOnCutFaces)
            faces.look = surfaceStyle;
        else
            faces.look = cutFaceStyle;
    }
}

// Milling done afterwards cuts through the surface, so such an element shows the cut face style
// even when styleOnCutFaces is set.
void PanelAssembly::ApplyElementStyle(Image& image, const MintingObject& element) const
{
    const bool milledAfterwards = element.drawInfo.displayFlags.bits & DisplayFlagBits::MilledAfterwards;
    for (auto& [faceClass, faces] : image.facesByClass)
        faces.look = styleOnCutFaces && !milledAfterwards ? surfaceStyle : cutFaceStyle;
}

// Each imprint works on the solid the one before it returned. The faces are also entered as
// invalid-edge faces, the list CollectHints looks at.
void PanelAssembly::ImprintImageFaces()
{
    for (const TopoDS_Shape& face : faceImage.main.GetPlacedFaces()) {
        faceImage.main.invalidEdgeFaces.push_back(face);
        solid = ImprintFace(solid, face, faceImage);
    }
}

void PanelAssembly::Reset()
{
    elementQueue.clear();
    faceImage.elements.clear();
    uncutElements = 0;
    thickness = -1.0;
}

std::set<std::int32_t> PanelAssembly::CollectHints() const
{
    // Works on a copy, so the hint about failed edges is derived anew at each call and does not
    // stay in hints.
    std::set<std::int32_t> collected = hints;
    if (!faceImage.GetInvalidEdgeFaces().empty())
        collected.insert(AssemblyHints::EdgesFailed);
    return collected;
}

TopoDS_Compound PanelAssembly::MakeExportCompound() const
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // Without a solid the compound still carries the symbols. They are taken from symbolScene, the
    // placed scene, and not from extraScene, which holds them unplaced.
    if (!solid.IsNull())
        builder.Add(compound, solid);
    AddSceneShapes(builder, compound, faceImage.symbolScene);
    for (const Image& image : faceImage.elements)
        AddSceneShapes(builder, compound, image.symbolScene);
    return compound;
}

} // namespace Halvorn::PWCore
