// The panel solid: the plate with simple holes, the queue of cut elements,
// the batches and what a failing cut leaves.
#include "Model3D/ElementPlacement.h"
#include "Model3D/MachiningBodies.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeRepair.h"
#include "Model3D/SurfaceWires.h"
#include "Model3D/WireFaces.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceTransformation.h"

#include "PanelObjects.h"
#include "QueuedCutters.h"
#include "Solids.h"
#include "StepFiles.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <iterator>
#include <list>
#include <string>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

// The two looks differ in thickness of detail and colour alike, so comparing a face class's look
// tells which of them it was given.
const SurfaceLook Surface{0.3, 10, 20, 30, 255};
const SurfaceLook Cut{0.5, 200, 200, 200, 255};

// The cut look goes first and the surface look second. With the flag off the plain walls of the
// plate carry Cut, with it on they carry Surface.
PanelStyles Styles(bool onCutFaces = false)
{
    return {Cut, Surface, onCutFaces};
}

// A class without faces may have no entry in the map, and at() throws on a missing key, so count()
// is asked first and an absent class counts as 0.
std::size_t ClassSize(const Image& image, int faceClass)
{
    return image.facesByClass.count(faceClass) ? image.facesByClass.at(faceClass).faces.size() : 0;
}

// The pocket's area: 20 x 10 mm less the four corners outside the 2 mm radius.
constexpr double PocketArea = 200 - (4 - M_PI) * 4;

} // namespace

TEST(PanelAssemblyTest, APlateWithoutElementsHasItsFrontBackAndWallsInTheirLooks)
{
    for (const bool onCutFaces : {false, true}) {
        PanelAssembly assembly;
        assembly.Assemble(Outline(100, 50, 2000), Styles(onCutFaces), {});
        // The outline is in millimetres but its depth in micrometres: 100 x 50 x 2 mm gives 10000
        // cubic millimetres.
        EXPECT_NEAR(Solids::Volume(assembly.solid), 10000, 1e-6);
        EXPECT_TRUE(assembly.elementQueue.empty());
        const Image& plate = assembly.faceImage.main;
        EXPECT_EQ(ClassSize(plate, FaceClass::FrontPainting), 1u);
        EXPECT_EQ(ClassSize(plate, FaceClass::BackPainting), 1u);
        // One wall for each side of the rectangular outline.
        EXPECT_EQ(ClassSize(plate, FaceClass::Plain), 4u);
        EXPECT_EQ(plate.facesByClass.at(FaceClass::FrontPainting).look, Surface);
        EXPECT_EQ(plate.facesByClass.at(FaceClass::Plain).look, onCutFaces ? Surface : Cut);
        EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty());
        // With nothing queued the call has no work and reports true, the same answer it gives once
        // a queue has been emptied.
        EXPECT_TRUE(assembly.CutNextBatch(200));
    }
}

TEST(PanelAssemblyTest, ThroughHolesBecomeHolesOfThePlateAndPocketsAreCut)
{
    PanelAssembly assembly;
    // The hole has depth -1 and goes through the plate; the pocket is 1000 micrometres deep, half
    // of the plate's 2000.
    assembly.Assemble(Outline(100, 50, 2000), Styles(), {Hole({20, 25}, 2.5), Pocket({60, 25}, 20, 10, 2, 1000)});
    // Only the pocket waits in the queue. The hole is already part of the solid after Assemble and
    // has its own entry in faceImage.elements.
    ASSERT_EQ(assembly.elementQueue.size(), 1u);
    ASSERT_EQ(assembly.faceImage.elements.size(), 1u);
    // The hole's wall is the hole's own face, in the element's look.
    EXPECT_EQ(ClassSize(assembly.faceImage.elements.front(), FaceClass::Plain), 1u);
    EXPECT_EQ(ClassSize(assembly.faceImage.main, FaceClass::Plain), 4u);
    // The hole takes pi x 2.5 x 2.5 x 2, about 39.27 cubic millimetres. The pocket takes nothing
    // yet, because Assemble only queues it.
    EXPECT_NEAR(Solids::Volume(assembly.solid), 10000 - M_PI * 6.25 * 2, 1e-3);

    EXPECT_TRUE(assembly.CutNextBatch(-1));
    // The pocket is 1 mm deep, so its area of about 196.57 also serves as its volume. Another
    // depth would need a factor here.
    EXPECT_NEAR(Solids::Volume(assembly.solid), 10000 - M_PI * 6.25 * 2 - PocketArea, 1e-3);
    EXPECT_TRUE(Solids::Valid(assembly.solid));
    // The cut pocket adds its faces as a second entry behind that of the hole.
    EXPECT_EQ(assembly.faceImage.elements.size(), 2u);
    EXPECT_EQ(assembly.uncutElements, 0u);
    EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty());
}

TEST(PanelAssemblyTest, EveryHoleTakesTheWallsOfItsOwnContour)
{
    // Circles of different radii and a rounded cut-out of four sides and
    // four corners, in the order given.
    struct Case {
        Pt centre;
        // For a circle both half sizes are the radius.
        double halfWidth;
        double halfHeight;
        // The number of walls also selects the shape: 1 builds a circle with halfWidth as its
        // radius, any other value a rectangle with corners rounded by 1 mm.
        std::size_t walls;
    };
    const Case cases[] = {
        {{12, 25}, 2, 2, 1}, {{40, 25}, 6, 4, 8}, {{65, 25}, 3, 3, 1}, {{85, 20}, 1.5, 1.5, 1}, {{85, 35}, 1, 1, 1}};
    std::list<MintingObject> holes;
    for (const Case& c : cases)
        holes.push_back(c.walls == 1 ? Hole(c.centre, c.halfWidth)
                                     : Object(Halvorn::Path(Halvorn::RoundedRect({-c.halfWidth, -c.halfHeight},
                                                                                 {c.halfWidth, c.halfHeight}, 1)),
                                              -1, c.centre));
    PanelAssembly assembly;
    assembly.Assemble(Outline(100, 50, 2000), Styles(), holes);
    EXPECT_TRUE(assembly.elementQueue.empty());
    // The loop below steps through the images and the cases together, so the counts have to agree
    // before it dereferences the iterator.
    ASSERT_EQ(assembly.faceImage.elements.size(), std::size(cases));
    // The walls of the holes belong to their own elements; were one credited to the plate, this
    // count would exceed the four sides of the outline.
    EXPECT_EQ(ClassSize(assembly.faceImage.main, FaceClass::Plain), 4u);
    auto image = assembly.faceImage.elements.begin();
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.centre.x) + ", " + std::to_string(c.centre.y);
        ASSERT_EQ(ClassSize(*image, FaceClass::Plain), c.walls) << name;
        // The box gathers all walls of one element, so a wall credited to the wrong hole stretches
        // it. The cut-out at (40, 25) must span 34 to 46 in x and 21 to 29 in y.
        Bnd_Box box;
        for (const TopoDS_Shape& wall : image->facesByClass.at(FaceClass::Plain).faces)
            BRepBndLib::Add(wall, box);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        // The tolerance of 0.01 leaves room for the small gap by which BRepBndLib enlarges a box
        // around a shape.
        EXPECT_NEAR(x0, c.centre.x - c.halfWidth, 0.01) << name;
        EXPECT_NEAR(x1, c.centre.x + c.halfWidth, 0.01) << name;
        EXPECT_NEAR(y0, c.centre.y - c.halfHeight, 0.01) << name;
        EXPECT_NEAR(y1, c.centre.y + c.halfHeight, 0.01) << name;
        ++image;
    }
    EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty());
}

TEST(PanelAssemblyTest, HolesThatCannotBeTakenOverAreQueued)
{
    MintingObject help = Hole({50, 25}, 2);
    help.drawInfo.displayFlags.bits = DisplayFlagBits::HelpElement;
    struct Case {
        const char* name;
        std::list<MintingObject> elements;
        // The expected length of the queue after Assemble, before any batch is cut.
        std::size_t queued;
    };
    // The first hole leaves only 0.0005 mm to the edge at x = 0. In the second case the centres
    // are 4 mm apart and the radii add up to 6, so the first hole is taken and the second is
    // queued. The blind one ends 0.5 mm into a plate of 2 mm. The last two leave no work for the
    // queue at all.
    const Case cases[] = {
        {"near the edge", {Hole({2.5005, 25}, 2.5)}, 1},
        {"intersecting the first", {Hole({20, 25}, 3), Hole({24, 25}, 3)}, 1},
        {"blind", {Object(Solids::CirclePath({0, 0}, 2), 500, {50, 25})}, 1},
        {"help element", {help}, 0},
        {"wholly outside", {Hole({200, 25}, 2)}, 0},
    };
    for (const Case& c : cases) {
        PanelAssembly assembly;
        assembly.Assemble(Outline(100, 50, 2000), Styles(), c.elements);
        EXPECT_EQ(assembly.elementQueue.size(), c.queued) << c.name;
    }
}

TEST(PanelAssemblyTest, BatchesFollowTheBudget)
{
    struct Case {
        std::int32_t budget;
        std::vector<std::int32_t> times;
        // The queue's length after each successive call; the number of values is also the number
        // of calls made.
        std::vector<std::size_t> leftAfterEachCall;
    };
    // With budget 200 the entry of 150 does not fill the batch, so 100 joins it and one entry is
    // left. The second call takes 300 although it alone exceeds the budget. Budget -1 takes the
    // whole queue at once, and budget 0 takes nothing.
    const Case cases[] = {
        {200, {150, 100, 300}, {1, 0}},
        {200, {5}, {0}},
        {-1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0}},
        {0, {10, 10}, {2}},
    };
    for (const Case& c : cases) {
        PanelAssembly assembly;
        assembly.Assemble(Outline(100, 50, 2000), Styles(), {});
        // The entries are made by hand with an empty Image, since only their times matter for how
        // the queue is divided.
        for (const std::int32_t time : c.times)
            assembly.elementQueue.push_back({time, Image()});
        for (const std::size_t left : c.leftAfterEachCall) {
            // The result is true exactly when the call leaves the queue empty, so a caller can
            // repeat the call until then. With budget 0 it stays false, and such a loop would not
            // end.
            EXPECT_EQ(assembly.CutNextBatch(c.budget), left == 0) << c.budget;
            EXPECT_EQ(assembly.elementQueue.size(), left) << c.budget;
        }
    }
}

// Here true does not mean an empty queue: without an assembled solid there is nothing to cut from,
// so the call reports that it is finished and leaves the entry where it is.
TEST(PanelAssemblyTest, NothingIsCutBeforeAPanelIsAssembled)
{
    PanelAssembly assembly;
    assembly.elementQueue.push_back({1, Image()});
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    EXPECT_EQ(assembly.elementQueue.size(), 1u);
}

TEST(PanelAssemblyTest, AFailingCutterLeavesTheOthersCutAndIsCounted)
{
    PanelAssembly assembly;
    assembly.Assemble(
        Outline(100, 50, 2000), Styles(),
        {Pocket({20, 25}, 10, 10, 1, 1000), Pocket({50, 25}, 10, 10, 1, 1000), Pocket({80, 25}, 10, 10, 1, 1000)});
    ASSERT_EQ(assembly.elementQueue.size(), 3u);
    // The counter is captured by reference and runs on through the repeated attempts, which is how
    // the lambda can tell them apart.
    int seen = 0;
    assembly.beforeCut = [&](const Image&) {
        // The second entry of the batch, and that entry alone.
        if (++seen == 2 || seen == 5)
            throw Halvorn::Error("failing cutter");
    };
    // A failing element does not make the call report unfinished work; it shows up in
    // uncutElements instead.
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    // The hook throws twice but one element is counted: the first throw spoils the common attempt,
    // and only a failure on its own costs an element.
    EXPECT_EQ(assembly.uncutElements, 1u);
    // A 10 x 10 mm pocket loses 4 - pi square millimetres at its corners of radius 1. At 1 mm
    // depth the remaining 99.14 is also its volume, and two of the three are cut.
    const double pocket = 100 - (4 - M_PI);
    EXPECT_NEAR(Solids::Volume(assembly.solid), 10000 - 2 * pocket, 1e-3);
    // The element that could not be cut leaves no entry, so the image lists no faces the solid
    // lacks.
    EXPECT_EQ(assembly.faceImage.elements.size(), 2u);
    EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty());
}

TEST(PanelAssemblyTest, ARearSidePocketIsCutFromTheRearSurface)
{
    MintingObject pocket = Pocket({50, 25}, 10, 10, 1, 500);
    // Side 1 puts the pocket on the rear; the outline and depth are given as for a front pocket.
    pocket.drawInfo.displayFlags.side = 1;
    PanelAssembly assembly;
    assembly.Assemble(Outline(100, 50, 2000), Styles(), {pocket});
    ASSERT_TRUE(assembly.CutNextBatch(-1));
    const Image& cut = assembly.faceImage.elements.back();
    Bnd_Box box;
    for (const TopoDS_Shape& face : cut.GetFaces())
        BRepBndLib::Add(face, box);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // The rear surface lies at z = -2, the plate's thickness below the front. A depth of 500
    // micrometres reaches up from there to -1.5.
    EXPECT_NEAR(z0, -2, 1e-3);
    EXPECT_NEAR(z1, -1.5, 1e-3);
}

TEST(PanelAssemblyTest, APlaneFaceRaisesItsHintAndCutsNothing)
{
    PanelAssembly assembly;
    // A depth of 0 describes a flat face without volume. It is queued like a pocket, and only the
    // attempt to cut it raises the hint.
    assembly.Assemble(Outline(100, 50, 2000), Styles(), {Pocket({50, 25}, 10, 10, 1, 0)});
    EXPECT_EQ(assembly.elementQueue.size(), 1u);
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    EXPECT_EQ(assembly.CollectHints(), (std::set<std::int32_t>{AssemblyHints::PlaneFailed}));
    EXPECT_NEAR(Solids::Volume(assembly.solid), 10000, 1e-6);
}

TEST(PanelAssemblyTest, AnOutlineOfTwoWiresGivesThePlainPlateWithEveryElementQueued)
{
    MintingObject outline = Outline(100, 50, 2000);
    // The outline gets an inner boundary of 20 x 10 mm, which leaves an opening of 200 square
    // millimetres in the plate.
    outline.drawInfo.shape.surfaces = {
        Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(0, 0, 100, 50)),
                                  {Halvorn::BoundedSurface(Solids::RectPath(40, 20, 60, 30))})};
    PanelAssembly assembly;
    assembly.Assemble(outline, Styles(), {Hole({20, 25}, 2.5)});
    // The same hole is taken over directly when the outline is a single wire. Here it has to wait
    // for the batch.
    EXPECT_EQ(assembly.elementQueue.size(), 1u);
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    // The opening takes 200 x 2 = 400 cubic millimetres and the hole about 39.27, so the plate
    // keeps the opening and the queued hole is still cut.
    EXPECT_NEAR(Solids::Volume(assembly.solid), 10000 - 400 - M_PI * 6.25 * 2, 1e-3);
}

TEST(PanelAssemblyTest, TheExportCompoundHoldsTheSolidAndThePlacedSymbols)
{
    PanelAssembly assembly;
    assembly.Assemble(Outline(100, 50, 2000), Styles(), {});
    ShapeScene symbol;
    symbol.AddPlain(Solids::Box(0, 0, 0, 1, 1, 1), Surface);
    // One symbol hangs on the panel itself and one on an element, as the export has to collect
    // both kinds.
    assembly.faceImage.symbolScene = symbol;
    Image element;
    element.symbolScene = symbol;
    assembly.faceImage.elements.push_back(element);
    // The plate and two unit boxes make three solids. Both boxes lie in the same place, but a
    // compound does not fuse its parts, so each counts, in the volume too.
    EXPECT_EQ(Solids::Count(assembly.MakeExportCompound(), TopAbs_SOLID), 3);
    EXPECT_NEAR(Solids::Volume(assembly.MakeExportCompound()), 10002, 1e-6);
}

TEST(PanelAssemblyTest, OneBatchGivesTheSolidOfCuttersPlacedOneByOneAndCutOnOneCore)
{
    // A blind hole over the panel's edge, two pockets touching along a side,
    // a blind hole meeting a pocket, a chamfered outline meeting a hole, and
    // a rear-side pocket.
    MintingObject rear = Pocket({75, 12}, 12, 6, 1, 700);
    rear.drawInfo.displayFlags.side = 1;
    MintingObject outline = Outline(100, 50, 2000);
    outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, M_PI / 4);
    // The through hole at x = 99.2 reaches to 100.7, past the edge at 100, and so is queued
    // instead of taken over. The two pockets span 20 to 40 and 40 to 60 in x and share the side at
    // x = 40.
    const std::list<MintingObject> elements{Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25}),
                                            Pocket({30, 15}, 20, 10, 2, 1000),
                                            Pocket({50, 15}, 20, 10, 2, 1200),
                                            Object(Solids::CirclePath({0, 0}, 1.5), 1500, {40, 21}),
                                            Hole({99.2, 40}, 1.5),
                                            rear};
    PanelAssembly assembly;
    assembly.Assemble(outline, Styles(), elements);
    // The reference below is cut with the queued elements only, so a hole already taken over would
    // not be tested.
    ASSERT_EQ(assembly.elementQueue.size(), elements.size());

    TopTools_ListOfShape arguments;
    // The solid and the cutters are collected before CutNextBatch, which replaces the solid and
    // empties the queue.
    arguments.Append(assembly.solid);
    const TopTools_ListOfShape tools = QueuedCutters(assembly);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    // The same solid is cut again by the batch below, so this operation must leave its arguments
    // unmodified, tolerances included.
    cut.SetNonDestructive(true);
    cut.Build();
    ASSERT_TRUE(cut.IsDone());

    EXPECT_TRUE(assembly.CutNextBatch(-1));
    EXPECT_EQ(assembly.uncutElements, 0u);
    EXPECT_NEAR(Solids::Volume(assembly.solid), Solids::Volume(cut.Shape()), 1e-9);
    // Equal volumes would not reveal a face or edge split in one result and whole in the other;
    // the counts do.
    EXPECT_EQ(Solids::Count(assembly.solid, TopAbs_FACE), Solids::Count(cut.Shape(), TopAbs_FACE));
    EXPECT_EQ(Solids::Count(assembly.solid, TopAbs_EDGE), Solids::Count(cut.Shape(), TopAbs_EDGE));
    EXPECT_TRUE(Solids::Valid(assembly.solid));
    EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty());
}

TEST(PanelAssemblyTest, HolesCopiedIntoPlaceGiveThePlateAndStepFileOfHolesMovedByLocations)
{
    // Turned and moved holes of the plate: circles of three radii, a
    // rounded cut-out of lines and arcs, a square of lines, each at its own
    // angle and at x != y. The plate is rebuilt from the same wires moved by
    // locations, as the holes were placed before, and must give the same
    // solid and the same STEP file.
    struct Case {
        Halvorn::Path path;
        double angle;
        Pt at;
    };
    // The angles are in radians. A circle about the origin looks the same at any angle, so the
    // third one has its centre at (0.5, -0.25) and the rectangles are lopsided: a wrong angle, or
    // turning after moving, would shift them.
    const Case cases[] = {
        {Halvorn::Path(Halvorn::Circle({0, 0}, {2.5, 0}, Halvorn::Direction::Positive)), 0.0, {12.25, 31.5}},
        {Halvorn::Path(Halvorn::Circle({0, 0}, {1.5, 0}, Halvorn::Direction::Positive)), 0.6, {27.75, 14.125}},
        {Solids::CirclePath({0.5, -0.25}, 1.2, true), 2.2, {38.5, 36.75}},
        {Halvorn::Path(Halvorn::RoundedRect({-6, -3}, {5, 4}, 1.25)), M_PI / 6, {62.5, 21.25}},
        {Solids::RectPath(-2, -1.5, 3, 2.5), -1.1, {86.25, 33.5}},
    };
    std::list<MintingObject> holes;
    for (const Case& c : cases) {
        MintingObject hole = Object(c.path, -1, c.at);
        // This replaces the plain shift set by Object with one that also turns the hole by the
        // angle.
        hole.drawInfo.deformation =
            Halvorn::Placement(Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance, c.angle, 1, 1, 0), c.at);
        holes.push_back(hole);
    }
    const MintingObject outline = Outline(100, 50, 2000);
    PanelAssembly assembly;
    assembly.Assemble(outline, Styles(), holes);
    // A queued hole would be missing from the solid, and the comparison needs all five in it.
    ASSERT_TRUE(assembly.elementQueue.empty());
    ASSERT_EQ(assembly.faceImage.elements.size(), std::size(cases));

    const Halvorn::SurfaceUnion outlineSurface =
        Halvorn::TransformSurface(outline.drawInfo.deformation, outline.drawInfo.shape.surfaces.front());
    const TopoDS_Wire outlineWire = MkWires(outlineSurface, WireOrientations::Clockwise).front();
    // The outline's wire is made clockwise and the wires of the holes counter-clockwise, and each
    // is reversed before use. Outer and inner boundaries thus keep opposite directions, as a face
    // with holes needs.
    TopoDS_Face outlineFace = MkFace({TopoDS::Wire(outlineWire.Reversed())}, false);
    FixFace(outlineFace, nullptr);
    BRepBuilderAPI_MakeFace located(outlineFace);
    for (const MintingObject& hole : holes) {
        const ElementPlacement placement = PlacementOf(hole, 0.0);
        const TopoDS_Wire wire =
            MkWires(hole.drawInfo.shape.surfaces.front(), WireOrientations::CounterClockwise).front();
        // The wire is built at the origin and then given its place, while the assembly under test
        // copies the hole into place.
        const TopoDS_Shape moved = PlaceShape(wire, gp_Trsf(), placement.rotation, placement.translation, nullptr);
        located.Add(TopoDS::Wire(moved.Reversed()));
    }
    // The height of 2 mm matches the outline's 2000 micrometres.
    const TopoDS_Shape before = MakePrismBody(located.Face(), 2, EdgeKind(), EdgeKind(), true).shape;

    EXPECT_TRUE(Solids::Valid(assembly.solid));
    EXPECT_NEAR(Solids::Volume(assembly.solid), Solids::Volume(before), 1e-9);
    EXPECT_EQ(Solids::Count(assembly.solid, TopAbs_FACE), Solids::Count(before, TopAbs_FACE));
    EXPECT_EQ(Solids::Count(assembly.solid, TopAbs_EDGE), Solids::Count(before, TopAbs_EDGE));
    // The strictest check comes last: the two files must agree as text, so even the same geometry
    // written in another order would fail.
    EXPECT_EQ(StepFiles::WithoutStamps(assembly.solid), StepFiles::WithoutStamps(before));
}
