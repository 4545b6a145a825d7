// The element queue: cutters prepared together equal cutters prepared one by
// one, the first batch, cut in place on one core, gives the solid and the
// STEP file of a copying cut on all cores, and cutters shared by equal
// elements and moved give the solid and, within 1e-9 mm, the STEP file of
// cutters made for each element, placed by location and healed there.
#include "Model3D/ElementPlacement.h"
#include "Model3D/MachiningBodies.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/PlacementTransforms.h"
#include "Model3D/PlaneCurves.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeRepair.h"
#include "Surfaces/CompositeSurface.h"

#include "PanelObjects.h"
#include "QueuedCutters.h"
#include "Solids.h"
#include "StepFiles.h"

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

// The two looks share no value but the last, so a face filed under the wrong one by a single way
// of queueing shows up where the looks of both ways are compared.
const SurfaceLook Surface{0.3, 10, 20, 30, 255};
const SurfaceLook Cut{0.5, 200, 200, 200, 255};

PanelStyles Styles()
{
    return {Cut, Surface, false};
}

// The STEP file of the solid as the export writes it (in a compound, its
// curves on planes stored), without the lines that name the time and the
// writer's count of products made so far.
std::string StepText(const TopoDS_Shape& solid)
{
    // The compound refers to the solid's own faces and edges, not to copies, so what is stored on
    // them here is stored on the caller's solid as well. The tests therefore take this text after
    // their checks of volume, counts and validity.
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    builder.Add(compound, solid);
    StorePlaneCurves(compound);
    return StepFiles::WithoutStamps(compound);
}

// The queue's cutters placed and healed one by one and cut from the solid
// in one copying Boolean on all cores with oriented boxes.
TopoDS_Shape CopyingParallelCut(const PanelAssembly& assembly)
{
    // Expected result of the first test. The assembly is only read: its queue stays as it is and
    // the cut solid is returned instead of being put into it.
    TopTools_ListOfShape arguments;
    arguments.Append(assembly.solid);
    const TopTools_ListOfShape tools = QueuedCutters(assembly);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    // In this mode the Boolean copies any edge or vertex it has to change, so a raised tolerance
    // or an added curve does not reach the plate or the cutters.
    cut.SetNonDestructive(true);
    cut.SetRunParallel(true);
    // Oriented boxes fit turned shapes more tightly than axis-parallel ones. They sort out pairs
    // that cannot meet and so save work, but leave the result of the cut alone.
    cut.SetUseOBB(true);
    cut.Build();
    // An ASSERT would need a function returning void. A failed cut is recorded here and the caller
    // goes on with whatever shape the Boolean holds.
    EXPECT_TRUE(cut.IsDone());
    return cut.Shape();
}

// Side 1 is the rear. The pocket is otherwise the one the front side would get, since the side
// acts through the placement: CutOfOwnCutters passes the same flag to ReverseSideOffset.
MintingObject RearPocket(const Pt& at, double w, double h, std::int32_t depth)
{
    MintingObject pocket = Pocket(at, w, h, 1, depth);
    pocket.drawInfo.displayFlags.side = 1;
    return pocket;
}

// Compares the 3 x 4 matrix without any tolerance: columns 1 to 3 hold the rotation with its
// scale, column 4 the translation. Two transforms agree only if both were reached by the same
// arithmetic, so a last-bit difference counts as unequal. Indices of gp_Trsf start at 1.
bool SameTransform(const gp_Trsf& a, const gp_Trsf& b)
{
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            if (a.Value(row, column) != b.Value(row, column))
                return false;
    return true;
}

// Each edge's and vertex's tolerance and each edge's count of curve
// representations, in the order of the shape's exploration.
std::vector<double> EdgeAndVertexState(const TopoDS_Shape& shape)
{
    // The explorer meets an edge once for each face that uses it, so shared edges and vertices are
    // listed repeatedly. A box gives 24 edge visits with two numbers each and 48 vertex visits, 96
    // numbers in all. That does no harm as long as lists of one and the same shape are compared.
    std::vector<double> state;
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        state.push_back(BRep_Tool::Tolerance(edge));
        // A Boolean that works in place may append a curve on a new face to an existing edge.
        // Tolerance and geometry can stay the same then, and only the length of this list tells.
        state.push_back(static_cast<double>(Handle(BRep_TEdge)::DownCast(edge.TShape())->Curves().Size()));
    }
    for (TopExp_Explorer explorer(shape, TopAbs_VERTEX); explorer.More(); explorer.Next())
        state.push_back(BRep_Tool::Tolerance(TopoDS::Vertex(explorer.Current())));
    return state;
}

// The cut of the queued elements as made without shared cutters: a body
// made for each element, placed by location and healed there, all cut from
// the plate in one Boolean that checks its solids for inversion.
TopoDS_Shape CutOfOwnCutters(const PanelAssembly& plate, const std::list<MintingObject>& queued)
{
    // Nothing is shared between elements here, not even between equal ones, which makes the result
    // a reference for the shared cutters. The order of the tools is that of the list.
    TopTools_ListOfShape arguments, tools;
    arguments.Append(plate.solid);
    for (const MintingObject& element : queued) {
        Image body = MakeElementBody(plate.thickness, element);
        const ElementPlacement placement =
            PlacementOf(element, ReverseSideOffset(plate.thickness, element.drawInfo.displayFlags.side));
        // The body goes in twice, as the shape to place and as the image that accompanies it. The
        // cut needs just the returned shape; the image ends with this pass of the loop.
        const TopoDS_Shape placed =
            PlaceShape(body.shape, placement.mirror, placement.rotation, placement.translation, &body);
        // The Boolean gets the solids themselves, whatever they are wrapped in. A placed shape
        // without a solid would add no tool and raise no error here; the comparison of volumes
        // would show it.
        for (TopExp_Explorer explorer(placed, TopAbs_SOLID); explorer.More(); explorer.Next())
            tools.Append(explorer.Current());
    }
    // No option is set, so the defaults hold: the check for inverted solids is on, and the
    // arguments may be changed in place. The plate passed in must therefore not be the assembly
    // whose cut is under test.
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    EXPECT_TRUE(cut.IsDone());
    return cut.Shape();
}

// How many faces of the shape lie on each kind of surface.
std::map<int, int> SurfaceKinds(const TopoDS_Shape& shape)
{
    // Volume and face count can stay the same when a cylinder turns into a spline surface; this
    // map does not. A kind met for the first time starts at 0 and becomes 1.
    std::map<int, int> kinds;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        ++kinds[static_cast<int>(BRepAdaptor_Surface(TopoDS::Face(explorer.Current())).GetType())];
    return kinds;
}

// Sets the angle and keeps the translation, so it has to be applied after Moved: Moved replaces
// the whole deformation and would drop an angle set before. The element is taken by value and the
// caller's own stays unturned.
MintingObject Turned(MintingObject element, double angle)
{
    element.drawInfo.deformation =
        Halvorn::Placement(Halvorn::DeformationInfo(1e-10, angle, 1, 1, 0), element.drawInfo.deformation.Translation());
    return element;
}

MintingObject Moved(MintingObject element, const Pt& at)
{
    element.drawInfo.deformation = Halvorn::Placement(Halvorn::DeformationInfo(), at);
    return element;
}

} // namespace

// Each case is assembled twice, because the cut in place may alter the solid and the cutters it
// works on. One assembly is cut by the queue, the other supplies the expected solid.
TEST(ElementQueueTest, TheFirstBatchCutInPlaceOnOneCoreEqualsACopyingCutOnAllCores)
{
    struct Case {
        const char* name;
        std::list<MintingObject> elements;
    };
    // Cases where cutters meet the edge, each other or other holes. The circle of radius 2 at x =
    // 1 reaches x = -1, outside the plate. The pockets are 20 wide and 20 apart, so they share a
    // side. The blind holes of radius 3 and 2 have centres about 2.7 apart and overlap. The rear
    // pocket takes 700 µm and the front one 900 µm of 2000 µm, which leaves 400 µm between them.
    const Case cases[] = {
        {"a blind hole over the panel's edge", {Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25})}},
        {"two blind pockets touching along a side",
         {Pocket({30, 15}, 20, 10, 2, 1000), Pocket({50, 15}, 20, 10, 2, 1200)}},
        {"a blind hole on a through hole and one beside it",
         {Hole({70, 30}, 1.5), Object(Solids::CirclePath({0, 0}, 3), 800, {70, 30}),
          Object(Solids::CirclePath({0, 0}, 2), 1500, {72.5, 31})}},
        {"a rear-side pocket under a front pocket with an island",
         {RearPocket({75, 12}, 12, 6, 700), IslandPocket({74, 13}, 900)}},
    };
    for (const Case& c : cases) {
        PanelAssembly inPlace, copying;
        inPlace.Assemble(Outline(100, 50, 2000), Styles(), c.elements);
        copying.Assemble(Outline(100, 50, 2000), Styles(), c.elements);
        // With nothing queued both solids would be the same bare plate and the comparisons below
        // would pass without testing a cut.
        ASSERT_FALSE(inPlace.elementQueue.empty()) << c.name;
        const TopoDS_Shape expected = CopyingParallelCut(copying);

        // With -1 one call has to empty the queue: it returns true and leaves no element uncut.
        EXPECT_TRUE(inPlace.CutNextBatch(-1)) << c.name;
        EXPECT_EQ(inPlace.uncutElements, 0u) << c.name;
        EXPECT_NEAR(Solids::Volume(inPlace.solid), Solids::Volume(expected), 1e-9) << c.name;
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
            EXPECT_EQ(Solids::Count(inPlace.solid, kind), Solids::Count(expected, kind)) << c.name << " " << kind;
        EXPECT_TRUE(Solids::Valid(inPlace.solid)) << c.name;
        // FacesNotIn gives the faces of the solid that are missing from the list. Empty means that
        // the image knows each face of the cut solid, so none would be left without a class.
        EXPECT_TRUE(FacesNotIn(inPlace.faceImage.GetFaces(), inPlace.solid).empty()) << c.name;
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both whole STEP files on a
        // failure.
        EXPECT_TRUE(StepText(inPlace.solid) == StepText(expected)) << c.name;
    }
}

TEST(ElementQueueTest, ALaterBatchLeavesTheSolidOfTheEarlierOneUntouched)
{
    // Cut after a pocket: a pocket touching it, a deeper hole across its
    // wall, a hole through its floor at a corner, a deeper pocket 0.1 µm beside it.
    const MintingObject laterCutters[] = {
        Pocket({29, 25}, 8, 6, 1, 1500), Object(Solids::CirclePath({0, 0}, 2), 1500, {25, 26}),
        Object(Solids::CirclePath({0, 0}, 1.5), 1800, {16, 21}), Pocket({20.0000001, 25.3}, 10, 9, 1, 1300)};
    // A new assembly for each later cutter, so that each one meets the untouched result of the
    // same first pocket.
    for (const MintingObject& later : laterCutters) {
        PanelAssembly assembly;
        assembly.Assemble(Outline(100, 50, 2000), Styles(), {Pocket({20, 25}, 10, 10, 1, 1000), later});
        ASSERT_EQ(assembly.elementQueue.size(), 2u);
        // The first cutter is given a build time of 500 against a budget of 200, which ends the
        // first batch after it. The call returns false since the later cutter still waits, and the
        // next call cuts that one alone.
        assembly.elementQueue.front().buildTime = 500;
        EXPECT_FALSE(assembly.CutNextBatch(200));
        // Copying a TopoDS_Shape copies a reference. If the second batch worked in place on the
        // faces and edges of this solid, the change would be visible through this variable.
        const TopoDS_Shape shown = assembly.solid;
        const double volume = Solids::Volume(shown);
        const std::vector<double> state = EdgeAndVertexState(shown);

        EXPECT_TRUE(assembly.CutNextBatch(200));
        EXPECT_EQ(EdgeAndVertexState(shown), state);
        EXPECT_NEAR(Solids::Volume(shown), volume, 1e-9);
        // At least 0.001 cubic millimetres must go, so a second batch that returns true without
        // cutting anything fails here.
        EXPECT_LT(Solids::Volume(assembly.solid), volume - 1e-3);
    }
}

TEST(ElementQueueTest, ElementsQueuedTogetherGetTheCuttersAndHintsOfElementsQueuedOneByOne)
{
    MintingObject help = Pocket({50, 25}, 4, 4, 1, 500);
    help.drawInfo.displayFlags.bits = DisplayFlagBits::HelpElement;
    MintingObject chamfered = Pocket({45, 12}, 9, 5, 1, 1100);
    chamfered.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 300, 0, M_PI / 4);
    // Seven elements that differ in side, depth, contour and edge, zero and negative depth
    // included. Six cutters come out of them, as the size check below expects.
    const std::list<MintingObject> elements{Object(Solids::CirclePath({0, 0}, 2), 500, {12, 37}),
                                            help,
                                            Pocket({30, 15}, 20, 10, 2, 0),
                                            RearPocket({75, 12}, 12, 6, 700),
                                            IslandPocket({60, 35}, 900),
                                            chamfered,
                                            Object(Solids::CirclePath({0, 0}, 1.25), -1, {88, 44})};
    PanelAssembly together, oneByOne;
    // Assembled without elements, so the queue holds nothing but what the calls under test put
    // there.
    together.Assemble(Outline(100, 50, 2000), Styles(), {});
    oneByOne.Assemble(Outline(100, 50, 2000), Styles(), {});
    together.QueueElements(elements);
    for (const MintingObject& element : elements)
        oneByOne.QueueElement(element);

    EXPECT_EQ(together.hints, oneByOne.hints);
    // Makes sure that the hint was raised at all; two empty sets of hints would be equal too.
    EXPECT_EQ(together.hints.count(AssemblyHints::PlaneFailed), 1u);
    ASSERT_EQ(together.elementQueue.size(), 6u);
    // The loop steps through the second queue without testing for its end, so unequal sizes have
    // to stop the test here.
    ASSERT_EQ(together.elementQueue.size(), oneByOne.elementQueue.size());
    auto expected = oneByOne.elementQueue.begin();
    for (const QueuedElement& entry : together.elementQueue) {
        const Image& a = entry.image;
        const Image& b = (expected++)->image;
        EXPECT_NEAR(Solids::Volume(a.shape), Solids::Volume(b.shape), 1e-9);
        EXPECT_EQ(Solids::Count(a.shape, TopAbs_FACE), Solids::Count(b.shape, TopAbs_FACE));
        EXPECT_EQ(a.GetFaces().size(), b.GetFaces().size());
        // Walks the classes of the one-by-one image. A class with faces that exists only in the
        // other image is not visited, but it makes the totals of GetFaces differ above. The ASSERT
        // keeps at() from throwing on a missing class.
        for (const auto& [faceClass, faces] : b.facesByClass) {
            ASSERT_TRUE(a.facesByClass.count(faceClass)) << faceClass;
            EXPECT_EQ(a.facesByClass.at(faceClass).faces.size(), faces.faces.size()) << faceClass;
            EXPECT_EQ(a.facesByClass.at(faceClass).look, faces.look) << faceClass;
        }
        // Cutters are prepared before they are placed, so equal bodies are not enough: the mirror,
        // rotation and translation kept beside them must agree to the last bit.
        EXPECT_TRUE(SameTransform(a.transform1, b.transform1));
        EXPECT_TRUE(SameTransform(a.transform2, b.transform2));
        EXPECT_TRUE(SameTransform(a.transform3, b.transform3));
    }
}

TEST(ElementQueueTest, AFailingElementLeavesThoseBeforeItQueuedAndPassesItsFailure)
{
    // The second element's surface is empty: its plane-face hint is raised
    // and its cutter cannot be made.
    MintingObject empty = Pocket({40, 25}, 4, 4, 1, -3);
    empty.drawInfo.shape.surfaces = {Halvorn::BoundedSurface()};
    const std::list<MintingObject> elements{Pocket({20, 25}, 10, 10, 1, 1000), empty, Pocket({70, 25}, 6, 8, 1, 800)};
    PanelAssembly assembly;
    assembly.Assemble(Outline(100, 50, 2000), Styles(), {});
    EXPECT_ANY_THROW(assembly.QueueElements(elements));
    // The pocket before the failing element stays queued and the one after it is not queued,
    // although it could have been made. The hint raised for the failing element outlives the
    // exception.
    EXPECT_EQ(assembly.elementQueue.size(), 1u);
    EXPECT_EQ(assembly.hints.count(AssemblyHints::PlaneFailed), 1u);
}

TEST(ElementQueueTest, EqualElementsShareOneHealedCutterAndOthersGetTheirOwn)
{
    const MintingObject hole = Object(Solids::CirclePath({0, 0}, 2), 500, {12, 37});
    MintingObject deeper = Moved(hole, {30, 20});
    // Depth is part of the body's form, so this element needs a cutter of its own. Position, side
    // and angle, changed in the others, belong to the placement.
    deeper.drawInfo.shape.depth = 600;
    MintingObject rear = Moved(hole, {70, 20});
    rear.drawInfo.displayFlags.side = 1;
    PanelAssembly assembly;
    assembly.Assemble(Outline(100, 50, 2000), Styles(), {});
    assembly.QueueElements({hole, deeper, Moved(hole, {50, 20}), rear, Turned(Moved(hole, {80, 40}), 0.5)});
    ASSERT_EQ(assembly.elementQueue.size(), 5u);
    std::vector<TopoDS_Shape> bodies;
    for (const QueuedElement& entry : assembly.elementQueue)
        bodies.push_back(entry.image.shape);
    // IsSame compares the underlying shape and its location. Elements at different places can thus
    // be the same only while the queue holds the body unplaced and keeps the move apart from it.
    EXPECT_FALSE(bodies[0].IsSame(bodies[1]));
    for (const std::size_t same : {2u, 3u, 4u})
        EXPECT_TRUE(bodies[0].IsSame(bodies[same])) << same;
    // Each element's faces are its own once it is cut.
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    TopTools_MapOfShape seen;
    // Add returns false for a face already in the map. A face that two elements still shared after
    // the cut, or that one element listed twice, fails here.
    for (const Image& image : assembly.faceImage.elements)
        for (const TopoDS_Shape& face : image.GetFaces())
            EXPECT_TRUE(seen.Add(face));
    EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty());
}

TEST(ElementQueueTest, SharedMovedCuttersGiveTheSolidAndStepFileOfCuttersMadeAndPlacedOneByOne)
{
    const MintingObject blind = Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25});
    const MintingObject pocket = Pocket({30, 15}, 20, 10, 2, 1000);
    const MintingObject wide = Object(Solids::CirclePath({0, 0}, 3), 800, {70, 30});
    MintingObject rear = Pocket({20, 25}, 12, 6, 1, 700);
    rear.drawInfo.displayFlags.side = 1;
    struct Case {
        const char* name;
        std::list<MintingObject> elements;
    };
    // Equal elements again in awkward positions. Pockets at x = 30 and 50 with width 20 touch, and
    // the one at 55 overlaps the second by 15 mm in x and, 3.5 mm higher at a height of 10, by 6.5
    // mm in y.
    const Case cases[] = {
        {"equal blind holes, one over the panel's edge", {blind, Moved(blind, {30, 20}), Moved(blind, {60, 49})}},
        {"equal pockets touching along a side and overlapping",
         {pocket, Moved(pocket, {50, 15}), Moved(pocket, {55, 18.5})}},
        {"equal blind holes on a through hole and beside it", {Hole({70, 30}, 1.5), wide, Moved(wide, {80.5, 31})}},
        {"an equal pocket turned and one on the rear side",
         {Pocket({20, 25}, 12, 6, 1, 700), Turned(Pocket({50, 25}, 12, 6, 1, 700), 0.5), Moved(rear, {80, 24})}},
        {"equal pockets with an island", {IslandPocket({20, 25}, 900), IslandPocket({60, 25}, 900)}},
    };
    for (const Case& c : cases) {
        PanelAssembly assembly, plate;
        assembly.Assemble(Outline(100, 50, 2000), Styles(), c.elements);
        plate.Assemble(Outline(100, 50, 2000), Styles(), c.elements);
        std::list<MintingObject> queued;
        // Elements without a positive depth are not queued by Assemble; both plates already carry
        // them. Of the three elements around the through hole, two are left for the reference cut.
        for (const MintingObject& element : c.elements)
            if (element.drawInfo.shape.depth > 0)
                queued.push_back(element);
        ASSERT_EQ(assembly.elementQueue.size(), queued.size()) << c.name;
        const TopoDS_Shape expected = CutOfOwnCutters(plate, queued);

        EXPECT_TRUE(assembly.CutNextBatch(-1)) << c.name;
        EXPECT_EQ(assembly.uncutElements, 0u) << c.name;
        EXPECT_NEAR(Solids::Volume(assembly.solid), Solids::Volume(expected), 1e-9) << c.name;
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
            EXPECT_EQ(Solids::Count(assembly.solid, kind), Solids::Count(expected, kind)) << c.name << " " << kind;
        EXPECT_EQ(SurfaceKinds(assembly.solid), SurfaceKinds(expected)) << c.name;
        EXPECT_TRUE(Solids::Valid(assembly.solid)) << c.name;
        EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty()) << c.name;
        // The numbers may differ in their last digits, since a moved cutter and one healed in
        // place are rounded differently. An empty text means no difference above 1e-9, and any
        // other text is printed on failure.
        EXPECT_EQ(StepFiles::DifferenceBeyond(StepText(assembly.solid), StepText(expected), 1e-9), "") << c.name;
    }
}
