// A solid's shells with their small faces first: the same solid and the
// same STEP file but for the order of its entities.
#include "Model3D/FaceOrder.h"
#include "Model3D/PanelAssembly.h"
#include "Surfaces/CompositeSurface.h"

#include "PanelObjects.h"
#include "Solids.h"
#include "StepFiles.h"

#include <gtest/gtest.h>

#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <list>
#include <numbers>
#include <vector>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

// A hole of the radius, blind to the depth in micrometres.
MintingObject BlindHole(const Pt& at, double radius, std::int32_t depth)
{
    MintingObject hole = Hole(at, radius);
    hole.drawInfo.shape.depth = depth;
    return hole;
}

// The export compound of a 70 x 45 x 2 mm panel with the elements, all cut.
TopoDS_Shape Panel(std::list<MintingObject> elements, bool chamfered)
{
    MintingObject outline = Outline(70, 45, 2000);
    if (chamfered)
        outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, std::numbers::pi / 4);
    PanelAssembly assembly;
    assembly.Assemble(outline, {}, std::move(elements));
    // A call cuts one batch and returns true once the queue is done, so the loop covers any number
    // of batches. An element left uncut would still be missing from the compound, hence the check
    // after it.
    while (!assembly.CutNextBatch(-1))
        ;
    EXPECT_EQ(assembly.uncutElements, 0u);
    return assembly.MakeExportCompound();
}

// TopoDS_Iterator yields the direct children of the shell in their stored order, and that order is
// what the test is about. The explorer counts visits, so the seam of a closed cylinder, which its
// face uses twice, counts as two edges.
std::vector<int> EdgeCounts(const TopoDS_Shape& shell)
{
    std::vector<int> counts;
    for (TopoDS_Iterator face(shell); face.More(); face.Next()) {
        int count = 0;
        for (TopExp_Explorer edge(face.Value(), TopAbs_EDGE); edge.More(); edge.Next())
            ++count;
        counts.push_back(count);
    }
    return counts;
}

} // namespace

TEST(FaceOrderTest, GivesTheSameSolidAndStepContentWithSmallFacesFirst)
{
    const std::list<MintingObject> throughHoles = {Hole({12, 9}, 1.5), Hole({31, 27}, 2.25), Hole({52, 14}, 1)};
    // The last member says whether the STEP text is expected to change. A shell whose faces
    // already ascend must give the identical text, so needless reordering fails as well.
    struct Case {
        const char* name;
        std::list<MintingObject> elements;
        bool chamfered;
        bool reordered;
    };
    // A hole adds edges to both plate faces, so with three through holes each has at least 7
    // against the 4 of a wall. A blind floor, an island or a chamfer adds faces that break this
    // order.
    const Case cases[] = {
        // The plate's walls come before its two faces of every hole.
        {"through holes", throughHoles, false, false},
        {"a blind hole at the panel's edge", {BlindHole({0.75, 21}, 1.5, 1000), Hole({40, 13}, 2)}, false, true},
        {"a blind hole meeting a through hole", {BlindHole({24, 17}, 2, 1200), Hole({26.5, 17.5}, 1.5)}, false, true},
        {"a pocket with an island", {IslandPocket({35, 22}, 900), Hole({8, 36}, 1.25)}, false, true},
        {"the chamfer meeting a hole", {Hole({30, 1.9}, 1.5), Hole({55, 31}, 2)}, true, true},
    };
    for (const Case& c : cases) {
        const TopoDS_Shape old = Panel(c.elements, c.chamfered);
        const TopoDS_Shape ordered = WithSmallFacesFirst(old);
        EXPECT_TRUE(Solids::Valid(ordered)) << c.name;
        EXPECT_NEAR(Solids::Volume(ordered), Solids::Volume(old), 1e-9) << c.name;
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
            TopTools_IndexedMapOfShape before, after;
            // The maps hold each shape once, whatever its orientation. Equal sizes and each new
            // shape found among the old prove the sets equal, and prove that the faces are reused,
            // not copied.
            TopExp::MapShapes(old, kind, before);
            TopExp::MapShapes(ordered, kind, after);
            EXPECT_EQ(after.Extent(), before.Extent()) << c.name << ' ' << kind;
            for (int at = 1; at <= after.Extent(); ++at)
                EXPECT_TRUE(before.Contains(after(at))) << c.name << ' ' << kind;
        }
        int shells = 0;
        for (TopExp_Explorer shell(ordered, TopAbs_SHELL); shell.More(); shell.Next(), ++shells) {
            const std::vector<int> counts = EdgeCounts(shell.Current());
            // Ties pass: counts of 4, 4, 7 are sorted.
            EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << c.name;
        }
        EXPECT_EQ(shells, 1) << c.name;
        // One comparison covers both outcomes: the texts must differ where a reorder is expected
        // and match where it is not. The content must agree either way.
        EXPECT_EQ(StepFiles::WithoutStamps(ordered) != StepFiles::WithoutStamps(old), c.reordered) << c.name;
        EXPECT_EQ(StepFiles::Content(ordered), StepFiles::Content(old)) << c.name;
    }
}

TEST(FaceOrderTest, LeavesShapesInOrderAndOthersAsTheyAre)
{
    const TopoDS_Shape ordered = WithSmallFacesFirst(Panel({Hole({12, 9}, 1.5), Hole({31, 27}, 2.25)}, false));
    // IsEqual asks for the same underlying shape, location and orientation, so an equal but
    // rebuilt shape would fail. A second pass therefore has to hand its input back.
    EXPECT_TRUE(WithSmallFacesFirst(ordered).IsEqual(ordered));
    const TopoDS_Shape box = Solids::Box(1, 2, 3, 4, 5, 6);
    // Each face of a box has four edges, so nothing precedes anything else and the shape is
    // returned as it came.
    EXPECT_TRUE(WithSmallFacesFirst(box).IsEqual(box));
    // A null shape comes back null and does not throw.
    EXPECT_TRUE(WithSmallFacesFirst(TopoDS_Shape()).IsNull());
}
