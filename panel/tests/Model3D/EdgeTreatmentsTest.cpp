// Parallel contours, fillets, chamfers, steps and the band face of a
// failed treatment.
#include "Model3D/EdgeTreatments.h"
#include "Model3D/ParallelContour.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/WireFaces.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeCylinder.hxx>

using namespace Halvorn::PWCore;
using Solids::Box;

namespace {

// A block of 20 x 10 x 2 mm, top at z = 0.
struct Block {
    // Must stay declared before top, whose initializer searches this solid; members are
    // initialized in the order of declaration.
    TopoDS_Shape solid = Box(0, 0, -2, 20, 10, 2);
    // A face of the solid itself, not a copy, so the edges taken from it are edges of the solid
    // that the treatments work on.
    TopoDS_Face top = Solids::FaceAtHeight(solid, 0);
};

double EnclosedArea(const TopoDS_Wire& wire)
{
    // Measures one wire by filling it as a face, so a hole's contour counts with the area it
    // surrounds.
    return Solids::Area(MkFace({wire}, true));
}

} // namespace

TEST(ParallelContourTest, OuterContoursComeFirstAndHolesAfterTheirParallel)
{
    const Block block;
    // At distance 1 the rim of 20 x 10 comes first and its parallel of 18 x 8 second. In that
    // order the list can go straight to MkFace, which makes the band of 200 - 144 = 56 mm² from
    // it.
    const std::list<TopoDS_Wire> outer = ParallelContour(OuterWireEdges(block.top), block.top, 1);
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_NEAR(EnclosedArea(outer.front()), 200, 1e-6);
    EXPECT_NEAR(EnclosedArea(outer.back()), 18 * 8, 1e-3);
    EXPECT_NEAR(Solids::Area(MkFace(outer, true)), 200 - 144, 1e-3);

    // Circles, whose offset OpenCASCADE runs by their axis: the band still
    // lies in the material, outside a hole and inside a disc.
    const TopoDS_Shape plate = Solids::PlateWithHole(2);
    const TopoDS_Shape disc = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -2), gp::DZ()), 2, 2).Shape();
    struct Case {
        const char* name;
        TopoDS_Face face;
        bool hole;
        double first, second;
    };
    // The larger contour is first in every case. For the hole of radius 2 that is the parallel, of
    // radius 3; for the disc it is the rim, with the parallel of radius 1 after it. Top and bottom
    // are both tried because their outward normals are opposite.
    const Case cases[] = {
        {"hole at the top", Solids::FaceAtHeight(plate, 0), true, M_PI * 9, M_PI * 4},
        {"hole at the bottom", Solids::FaceAtHeight(plate, -2), true, M_PI * 9, M_PI * 4},
        {"disc at the top", Solids::FaceAtHeight(disc, 0), false, M_PI * 4, M_PI},
        {"disc at the bottom", Solids::FaceAtHeight(disc, -2), false, M_PI * 4, M_PI},
    };
    for (const Case& c : cases) {
        const std::list<TopoDS_Wire> contour =
            ParallelContour(c.hole ? InnerWireEdges(c.face) : OuterWireEdges(c.face), c.face, 1);
        ASSERT_EQ(contour.size(), 2u) << c.name;
        EXPECT_NEAR(EnclosedArea(contour.front()), c.first, 1e-3) << c.name;
        EXPECT_NEAR(EnclosedArea(contour.back()), c.second, 1e-3) << c.name;
    }
}

TEST(ParallelContourTest, OpenChainsAreRefused)
{
    const Block block;
    // Without its last edge the rectangular rim is a chain of three edges that does not close.
    std::list<TopoDS_Shape> open = OuterWireEdges(block.top);
    open.pop_back();
    EXPECT_EQ(Solids::GoofMessage([&] { ParallelContour(open, block.top, 1); }),
              "could not create parallelcontour of wire that is not closed.");
}

TEST(EdgeTreatmentsTest, NothingToDoLeavesTheSolid)
{
    const Block block;
    const std::list<TopoDS_Shape> rim = OuterWireEdges(block.top);
    struct Case {
        const char* name;
        TreatedShape treated;
    };
    // ApplyEdgeTreatment can change the solid it is given, as the step test shows, so it gets this
    // second handle and block.solid stays as the reference for the comparison.
    TopoDS_Shape solid = block.solid;
    // Either a zero distance or an angle near zero is enough to skip a chamfer: the third case has
    // a distance of 1 and still does nothing.
    const Case cases[] = {
        {"radius 0", FilletEdges(block.solid, rim, block.top, 0, nullptr)},
        {"distance 0", ChamferEdges(block.solid, rim, block.top, 0, 0.5, nullptr)},
        {"angle near 0", ChamferEdges(block.solid, rim, block.top, 1, 5e-7, nullptr)},
        {"no edges",
         ApplyEdgeTreatment(solid, block.top, MakeEdgeTreatmentRequest(LinearEdge(0, 3, 1000, 0, 0.7), {}), nullptr)},
        {"no edge kind", ApplyEdgeTreatment(solid, block.top, MakeEdgeTreatmentRequest(NoEdge(), rim), nullptr)},
    };
    for (const Case& c : cases) {
        // IsSame asks for the same underlying shape, so a block rebuilt with equal geometry would
        // not pass.
        EXPECT_TRUE(c.treated.shape.IsSame(block.solid)) << c.name;
        EXPECT_TRUE(c.treated.extraFaces.empty()) << c.name;
    }
}

TEST(EdgeTreatmentsTest, ChamfersAndFilletsTakeOneMicrometreOff)
{
    const Block block;
    const std::list<TopoDS_Shape> rim = OuterWireEdges(block.top);
    const double perimeter = 60;
    struct Case {
        const char* name;
        EdgeKind edge;
        double removed; // mm³ along the rim, corners aside
        double tolerance;
    };
    // The profile swept along the rim with mitred corners: its area times
    // the length of the path of its centroid, c from the rim.
    const double d = 0.999, r = 1.999;
    // The profile is a triangle of area d²/2 with its centroid d/3 from the rim. Moving the path
    // in by that much on every side shortens it by 8 · d/3, from 60 to 57.336, which gives about
    // 28.6 mm³.
    const double chamfer = d * d / 2 * (perimeter - 8 * d / 3);
    // The profile is the square of side r less a quarter disc, and its centroid lies about 0.223 r
    // from the rim. The path is then about 56.43 long and the volume about 48.4 mm³.
    const double fillet = r * r * (1 - M_PI / 4) * (perimeter - 8 * r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4));
    const Case cases[] = {
        {"chamfer", LinearEdge(0, 3, 1000, 0, M_PI / 4), chamfer, 0.005},
        {"fillet", CircularEdge(0, 3, 0, 0, 2000), fillet, 0.005},
    };
    for (const Case& c : cases) {
        // Built afresh for each case with the top in class 1 and the remaining faces in class 8.
        // The treatment replaces faces of the solid, so it gets the image to keep these lists in
        // step with the new shape.
        Image image;
        image.AddToClass(1, {block.top});
        image.AddToClass(8, FacesNotIn({block.top}, block.solid));
        TopoDS_Shape solid = block.solid;
        const TreatedShape treated =
            ApplyEdgeTreatment(solid, block.top, MakeEdgeTreatmentRequest(c.edge, rim), &image);
        EXPECT_TRUE(treated.extraFaces.empty()) << c.name;
        EXPECT_TRUE(Solids::Valid(treated.shape)) << c.name;
        // The block holds 20 · 10 · 2 = 400 mm³. The tolerance is relative: 0.005 allows the
        // chamfer about 0.14 mm³.
        EXPECT_NEAR(400 - Solids::Volume(treated.shape), c.removed, c.removed * c.tolerance) << c.name;
        // The top face shrank and is still the only face of class 1.
        ASSERT_EQ(image.facesByClass.at(1).faces.size(), 1u) << c.name;
        // A smaller area shows that the entry is the trimmed face and not the old one left in the
        // list.
        EXPECT_LT(Solids::Area(image.facesByClass.at(1).faces.front()), 200) << c.name;
    }
}

TEST(EdgeTreatmentsTest, AStepIsMilledAlongTheRim)
{
    const Block block;
    TopoDS_Shape solid = block.solid;
    const TreatedShape treated = ApplyEdgeTreatment(
        solid, block.top, MakeEdgeTreatmentRequest(ShapedEdge(0, 3, 500, 300), OuterWireEdges(block.top)), nullptr);
    EXPECT_TRUE(treated.extraFaces.empty());
    // Checks the argument, not the result: the step is cut from the solid passed in. It is 0.5
    // wide and 0.3 deep, so a top of 19 x 9 remains and (200 - 171) · 0.3 = 8.7 mm³ goes, leaving
    // 391.3.
    EXPECT_NEAR(Solids::Volume(solid), 400 - (200 - 19 * 9) * 0.3, 1e-4);
    EXPECT_NEAR(Solids::Volume(treated.shape), Solids::Volume(solid), 1e-9);
}

TEST(EdgeTreatmentsTest, ATreatmentTooLargeLeavesTheSolidAndABand)
{
    // 3 mm on a block 2 mm thick: the band is as wide, inside the rim.
    const Block block;
    const std::list<TopoDS_Shape> rim = OuterWireEdges(block.top);
    struct Case {
        const char* name;
        TreatedShape treated;
    };
    const Case cases[] = {
        {"fillet", FilletEdges(block.solid, rim, block.top, 3, nullptr)},
        {"chamfer", ChamferEdges(block.solid, rim, block.top, 3, M_PI / 3, nullptr)},
    };
    for (const Case& c : cases) {
        // The caller gets the very solid it passed in, with no trace of the failed attempt.
        EXPECT_TRUE(c.treated.shape.IsSame(block.solid)) << c.name;
        ASSERT_EQ(c.treated.extraFaces.size(), 1u) << c.name;
        // Moving the rim in by 3 on every side leaves 14 x 4, so the band measures 200 - 56 = 144
        // mm². The chamfer's angle of 60 degrees has no part in this: its band is as wide as the
        // distance.
        EXPECT_NEAR(Solids::Area(c.treated.extraFaces.front()), 200 - 14 * 4, 1e-3) << c.name;
    }
}
