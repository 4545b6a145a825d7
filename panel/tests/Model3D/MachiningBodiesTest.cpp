// The bodies of machining: prisms, contour cutters with their edge
// treatments, element cutters with islands, and oriented faces.
#include "Model3D/MachiningBodies.h"
#include "Model3D/PathWires.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/SurfaceWires.h"
#include "Model3D/WireFaces.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <Bnd_Box.hxx>

using namespace Halvorn::PWCore;
using Solids::Pt;

namespace {

// Builds prisms, contour cutters and element cutters and compares their volumes, validity and face
// classes with values worked out from the drawn sizes; the last test checks which way rebuilt
// faces are turned. MillingObject and PocketWithIsland make the input of the element cutters, and
// ClassSize reads back how many faces a class holds. Depths and edge sizes in objects and edges
// are thousandths of a millimetre (1500 for 1.5 mm), while the depths passed straight to the body
// functions are millimetres.
MintingObject MillingObject(std::int32_t depth, const EdgeKind& front, std::vector<Halvorn::SurfaceUnion> surfaces)
{
    MintingObject object;
    object.drawInfo.shape.depth = depth;
    object.drawInfo.shape.front = front;
    object.drawInfo.shape.surfaces = std::move(surfaces);
    return object;
}

// A pocket of 20 x 10 mm with a 4 x 4 mm island in its middle.
Halvorn::SurfaceUnion PocketWithIsland()
{
    return Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(0, 0, 20, 10)),
                                     {Halvorn::BoundedSurface(Solids::RectPath(8, 3, 12, 7))});
}

// A class without an entry counts as 0; the test for it comes first because at() would throw.
std::size_t ClassSize(const Image& image, int faceClass)
{
    return image.facesByClass.count(faceClass) ? image.facesByClass.at(faceClass).faces.size() : 0;
}

} // namespace

TEST(MachiningBodiesTest, PrismWithAndWithoutCapClasses)
{
    const TopoDS_Face face = MkFace({MkWire(Solids::RectPath(0, 0, 20, 10))}, true);
    // 20 x 10 x 2 = 400 mm³, with one cap each in classes 1 and 2 and the four side faces in class
    // 8.
    const Image capped = MakePrismBody(face, 2, EdgeKind(), EdgeKind(), true);
    EXPECT_NEAR(Solids::Volume(capped.shape), 400, 1e-6);
    EXPECT_EQ(ClassSize(capped, 1), 1u);
    EXPECT_EQ(ClassSize(capped, 2), 1u);
    EXPECT_EQ(ClassSize(capped, 8), 4u);
    // The prism extends downwards from z = 0, so its far cap lies at -2.
    EXPECT_NEAR(Solids::FaceAtHeight(capped.shape, -2).IsNull() ? 0 : 1, 1, 0);

    const Image plain = MakePrismBody(face, 2, EdgeKind(), EdgeKind(), false);
    EXPECT_EQ(ClassSize(plain, 1), 0u);
    // Without cap classes the two caps join the four sides in class 8.
    EXPECT_EQ(ClassSize(plain, 8), 6u);
    EXPECT_TRUE(plain.placedFaces.empty());

    const Image chamfered = MakePrismBody(face, 2, LinearEdge(0, 3, 500, 0, M_PI / 4), EdgeKind(), true);
    EXPECT_LT(Solids::Volume(chamfered.shape), 400);
    EXPECT_TRUE(Solids::Valid(chamfered.shape));
    // The faces that the chamfer adds must be filed too, so the classes hold as many faces as the
    // shape has.
    EXPECT_EQ(chamfered.GetFaces().size(), FacesOf(chamfered.shape).size());
}

TEST(MachiningBodiesTest, StepsAreMilledIntoThePrismAtBothEnds)
{
    // A step of 0.5 mm width and 0.3 mm depth at the top and at the bottom,
    // whichever way the face's wire runs.
    const ShapedEdge step(0, 3, 500, 300);
    for (const WireOrientation orientation : {WireOrientations::CounterClockwise, WireOrientations::Clockwise}) {
        const TopoDS_Face face =
            MkFace(MkWires(Halvorn::BoundedSurface(Solids::RectPath(0, 0, 20, 10)), orientation), true);
        // A rim 0.5 mm wide leaves 19 x 9 = 171 of the 200 mm², so the step takes 29 x 0.3 = 8.7
        // mm³: 391.3 remain with one step and 382.6 with two.
        const double band = (200 - 19 * 9) * 0.3;
        const Image front = MakePrismBody(face, 2, step, EdgeKind(), true);
        EXPECT_NEAR(Solids::Volume(front.shape), 400 - band, 1e-4) << orientation;
        const Image both = MakePrismBody(face, 2, step, step, true);
        EXPECT_NEAR(Solids::Volume(both.shape), 400 - 2 * band, 1e-4) << orientation;
        EXPECT_TRUE(Solids::Valid(both.shape)) << orientation;
        EXPECT_EQ(both.GetFaces().size(), FacesOf(both.shape).size()) << orientation;
    }
}

TEST(MachiningBodiesTest, ContourBodyOfACircleWithAndWithoutAFillet)
{
    const TopoDS_Wire circle =
        MkWires(Halvorn::BoundedSurface(Solids::CirclePath({0, 0}, 5)), WireOrientations::CounterClockwise).front();
    const Image plain = MakeContourBody(circle, 2, EdgeKind(), EdgeKind());
    // Pi x 5² x 2.
    EXPECT_NEAR(Solids::Volume(plain.shape), 157.08, 0.01);
    EXPECT_EQ(ClassSize(plain, 8), FacesOf(plain.shape).size());

    const Image rounded = MakeContourBody(circle, 2, CircularEdge(0, 3, 0, 0, 2000), EdgeKind());
    // The fillet widens the cutter at its rim: the corner outside a quarter circle of radius 2 has
    // about 0.86 mm², and carried round the circle it adds some 29.35 mm³ to the plain 157.08.
    EXPECT_NEAR(Solids::Volume(rounded.shape), 186.43, 186.43 * 0.001);
    EXPECT_TRUE(Solids::Valid(rounded.shape));
    EXPECT_TRUE(rounded.placedFaces.empty());
    EXPECT_EQ(ClassSize(rounded, 8), FacesOf(rounded.shape).size());
}

TEST(MachiningBodiesTest, ChamferedPocketWidensItsTopRim)
{
    const TopoDS_Wire rectangle =
        MkWires(Halvorn::BoundedSurface(Solids::RectPath(0, 0, 20, 10)), WireOrientations::CounterClockwise).front();
    const Image pocket = MakeContourBody(rectangle, 2, LinearEdge(0, 3, 500, 0, M_PI / 4), EdgeKind());
    // The chamfer of 500 reaches 0.499 mm outwards in the finished body, not the full 0.5.
    const double d = 0.499;
    // A triangle of d x d / 2 = 0.1245 mm² follows the perimeter of 60, and the four corners add
    // 8d / 3 = 1.33 to that length: 0.1245 x 61.33 gives about 7.64 mm³ more than 400.
    EXPECT_NEAR(Solids::Volume(pocket.shape), 400 + d * d / 2 * (60 + 8 * d / 3), 1e-3);
    Bnd_Box bounds;
    BRepBndLib::Add(pocket.shape, bounds);
    EXPECT_NEAR(bounds.CornerMin().X(), -d, 1e-3);
}

TEST(MachiningBodiesTest, IslandsTakeTheInnerContoursTreatment)
{
    const double d = 0.499;
    const double outerGain = d * d / 2 * (60 + 8 * d / 3);
    // Round the island (perimeter 16) the chamfer runs inwards, so the corners shorten the length:
    // 0.1245 x 14.67, about 1.83 mm³. What the island loses, the cutter gains, hence the plus sign
    // below.
    const double islandLoss = d * d / 2 * (16 - 8 * d / 3);
    const double island = 16 * 2;
    struct Case {
        std::int32_t contours;
        double volume;
    };
    // With 1 only the outer contour is chamfered, about 375.64 mm³; with 3 the island is as well,
    // about 377.46 mm³.
    for (const Case c : {Case{1, 400 - island + outerGain}, Case{3, 400 - island + outerGain + islandLoss}}) {
        const Image body =
            MakeElementBody(3, MillingObject(2000, LinearEdge(0, c.contours, 500, 0, M_PI / 4), {PocketWithIsland()}));
        // The body is a compound even when it holds a single solid.
        ASSERT_EQ(body.shape.ShapeType(), TopAbs_COMPOUND);
        EXPECT_EQ(Solids::Count(body.shape, TopAbs_SOLID), 1);
        EXPECT_NEAR(Solids::Volume(body.shape), c.volume, 1e-3) << c.contours;
        EXPECT_EQ(body.GetFaces().size(), FacesOf(body.shape).size()) << c.contours;
    }
}

TEST(MachiningBodiesTest, DepthOfTheElementBody)
{
    const Halvorn::SurfaceUnion square = Halvorn::BoundedSurface(Solids::RectPath(0, 0, 10, 10));
    struct Case {
        std::int32_t depth;
        double volume;
    };
    // Depth -1 takes the 3 mm given as the first argument, 100 x 3 = 300; 1500 gives 100 x 1.5 =
    // 150; 0 gives a body without a solid.
    for (const Case c : {Case{-1, 300}, Case{1500, 150}, Case{0, 0}}) {
        const Image body = MakeElementBody(3, MillingObject(c.depth, EdgeKind(), {square}));
        EXPECT_NEAR(Solids::Volume(body.shape), c.volume, 1e-6) << c.depth;
        EXPECT_EQ(Solids::Count(body.shape, TopAbs_SOLID), c.depth == 0 ? 0 : 1) << c.depth;
    }
}

TEST(MachiningBodiesTest, OrientedFacesAreRebuiltFromTheirReversedWires)
{
    for (const bool clockwise : {false, true}) {
        const Halvorn::SurfaceUnion circle = Halvorn::BoundedSurface(Solids::CirclePath({0, 0}, 5, clockwise));
        for (const gp_Dir direction : {gp::DZ(), -gp::DZ()}) {
            const TopoDS_Face face = MakeOrientedFace(circle, direction);
            EXPECT_NEAR(Solids::Area(face), M_PI * 25, 1e-6);
            double umin, umax, vmin, vmax;
            BRepTools::UVBounds(face, umin, umax, vmin, vmax);
            gp_Pnt point;
            gp_Vec normal;
            // The middle of the parameter range is the circle's centre, a point surely inside the
            // face.
            BRepGProp_Face(face).Normal((umin + umax) / 2, (vmin + vmax) / 2, point, normal);
            // The normal must point against the given direction, whichever way the circle is
            // drawn.
            EXPECT_LT(normal.Dot(gp_Vec(direction)), 0) << clockwise;
        }
    }
}
