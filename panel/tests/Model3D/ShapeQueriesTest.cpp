// Sub-shape listings, the edges an edge treatment works on, healing and
// placing shapes, and the placement transforms.
#include "Model3D/PlacementTransforms.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeRepair.h"
#include "Model3D/ShapeUtilities.h"

#include "Geometry/Deformation.h"
#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Compound.hxx>

using namespace Halvorn::PWCore;
using Solids::Box;

TEST(ShapeQueriesTest, TranslateToOCCSelectsTheEdgesOfEveryFace)
{
    const TopoDS_Shape box = Box(0, 0, 0, 1, 1, 1);
    const TopoDS_Shape plate = Solids::PlateWithHole(2);
    struct Case {
        TopoDS_Shape shape;
        EdgeType type;
        std::size_t edges;
    };
    // A box has 12 edges, each on two faces, so a listing face by face holds 6 x 4 = 24. No face
    // of it has an inner wire, which leaves type 2 empty, while the plate's top and bottom give
    // one circle each. The null compound yields an empty list even for the unknown type 7.
    const Case cases[] = {{box, 1, 24}, {box, 3, 24}, {box, 2, 0}, {plate, 2, 2}, {TopoDS_Compound(), 7, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TranslateToOCC(c.shape, c.type).size(), c.edges) << c.type;

    // Every edge of the box, listed once by each of its two faces.
    const std::list<TopoDS_Shape> outer = TranslateToOCC(box, 1);
    // IsSame ignores orientation, which matters because the two faces of a solid run through their
    // common edge in opposite directions; IsEqual would count 1. EdgesOf repeats shared edges too,
    // so each is checked twice.
    for (const TopoDS_Shape& edge : EdgesOf(box))
        EXPECT_EQ(std::count_if(outer.begin(), outer.end(), [&](const TopoDS_Shape& e) { return e.IsSame(edge); }), 2);
    // The hole's circle at the top and at the bottom.
    for (const TopoDS_Shape& edge : TranslateToOCC(plate, 2)) {
        Bnd_Box bounds;
        BRepBndLib::Add(edge, bounds);
        EXPECT_NEAR(bounds.CornerMax().X() - bounds.CornerMin().X(), 4, 1e-6);
    }
    for (EdgeType unknown : {0, 4})
        EXPECT_EQ(Solids::GoofMessage([&] { TranslateToOCC(box, unknown); }), "TranslateToOCC: Unknown edge type");
}

TEST(ShapeQueriesTest, FaceListsCompareFacesWhateverTheirOrientation)
{
    const TopoDS_Shape box = Box(0, 0, 0, 1, 1, 1);
    const std::list<TopoDS_Shape> faces = FacesOf(box);
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(FacesNotIn({}, box).size(), 6u);
    EXPECT_EQ(FacesNotIn({faces.front().Reversed()}, box).size(), 5u);
    Image image;
    image.AddToClass(1, {faces.front().Reversed()});
    // Two different faces are now in the image, but only one comes off the six: a face recorded in
    // placedFaces alone still counts as not in the image. Otherwise 4 would be left.
    image.placedFaces = {faces.back()};
    EXPECT_EQ(FacesNotInImage(image, box).size(), 5u);
    EXPECT_EQ(EdgesOf(box).size(), 24u);
    EXPECT_EQ(WiresOf(box).size(), 6u);

    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(3, 0, 0));
    // Moved keeps the underlying face and changes only its location, so IsSame would tell the two
    // apart. FaceOccurrences has to find both, the one inside the box and the shifted one.
    const TopoDS_Shape moved = faces.front().Moved(TopLoc_Location(shift));
    const TopoDS_Compound both = MakeCompound({box, moved});
    EXPECT_EQ(FaceOccurrences(faces.front(), both).size(), 2u);
    EXPECT_EQ(MakeCompound({}).NbChildren(), 0);
}

TEST(ShapeQueriesTest, WireEdgesOfAHoledFace)
{
    const TopoDS_Shape plate = Solids::PlateWithHole(2);
    // The search goes by centre of mass: the top lies at 0, the bottom at -2, the sides and the
    // hole's wall at -1, so 0 picks the top.
    const TopoDS_Face top = Solids::FaceAtHeight(plate, 0);
    ASSERT_FALSE(top.IsNull());
    EXPECT_EQ(OuterWireEdges(top).size(), 4u);
    EXPECT_EQ(InnerWireEdges(top).size(), 1u);
    EXPECT_TRUE(ShapeHasEdge(plate, InnerWireEdges(top).front().Reversed()));
    EXPECT_FALSE(ShapeHasEdge(Box(0, 0, 0, 1, 1, 1), InnerWireEdges(top).front()));
}

TEST(ShapeQueriesTest, RepairLeavesSoundShapesAndFollowsTheirFaces)
{
    TopoDS_Face face = TopoDS::Face(FacesOf(Box(0, 0, 0, 1, 1, 1)).front());
    const TopoDS_Face before = face;
    Image image;
    image.AddToClass(8, {face});
    FixFace(face, &image);
    EXPECT_TRUE(face.IsEqual(before));
    EXPECT_TRUE(image.HasFace(before));

    EXPECT_TRUE(TransformShape(TopoDS_Shape(), gp_Trsf(), &image).IsNull());
    EXPECT_EQ(image.GetFaces().size(), 1u);

    const TopoDS_Shape box = Box(0, 0, 0, 1, 2, 3);
    Image boxImage;
    boxImage.AddToClass(1, FacesOf(box));
    const TopoDS_Shape placed = PlaceShape(box, gp_Trsf(), gp_Trsf(), gp_Trsf(), &boxImage);
    EXPECT_NEAR(Solids::Volume(placed), 6, 1e-9);
    // The image has to follow the shape even through identity transforms: the first edge of each
    // face it lists must belong to the placed shape, whether or not placing built new faces.
    for (const TopoDS_Shape& f : boxImage.GetFaces())
        EXPECT_TRUE(ShapeHasEdge(placed, EdgesOf(f).front()));
}

TEST(ShapeQueriesTest, PlaceShapeMovesInOrderAndHeals)
{
    // A face whose hole runs the same way as its outline: the healing turns
    // the hole, so that the face keeps its area less the hole's.
    BRepBuilderAPI_MakeFace maker(
        BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true)
            .Wire());
    maker.Add(
        BRepBuilderAPI_MakePolygon(gp_Pnt(4, 4, 0), gp_Pnt(6, 4, 0), gp_Pnt(6, 6, 0), gp_Pnt(4, 6, 0), true).Wire());
    const TopoDS_Shape face = maker.Face();

    gp_Trsf rotate, shift;
    rotate.SetRotation(gp::OZ(), M_PI / 2);
    shift.SetTranslation(gp_Vec(100, 0, 0));
    // The order counts. The mirror flips z, which is 0 here; the quarter turn takes (x, y) to (-y,
    // x), so x runs from -10 to 0; the shift then makes it 90 to 100, with y from 0 to 10.
    // Shifting before turning would give y from 100 to 110 instead.
    const TopoDS_Shape placed = PlaceShape(face, ReverseSideMirror(1), rotate, shift, nullptr);
    EXPECT_NEAR(Solids::Area(placed), 96, 1e-6);
    Bnd_Box bounds;
    BRepBndLib::Add(placed, bounds);
    EXPECT_NEAR(bounds.CornerMin().X(), 90, 1e-6);
    EXPECT_NEAR(bounds.CornerMax().Y(), 10, 1e-6);
}

TEST(PlacementTransformsTest, MirrorRotationTranslationAndOffset)
{
    EXPECT_DOUBLE_EQ(ReverseSideOffset(2.5, 1), -2.5);
    EXPECT_DOUBLE_EQ(ReverseSideOffset(2.5, 0), 0.0);
    const gp_Pnt p(1, 2, 3);
    struct Case {
        int side;
        double z;
    };
    // Side 1 alone mirrors, in the plane z = 0, so 3 becomes -3; side 2 leaves the point where it
    // is, as side 0 does.
    for (const Case c : {Case{0, 3}, Case{1, -3}, Case{2, 3}})
        EXPECT_DOUBLE_EQ(p.Transformed(ReverseSideMirror(c.side)).Z(), c.z) << c.side;

    const Halvorn::DeformationInfo turn(1e-10, M_PI / 2, 1, 1, 0);
    // A quarter turn about the z axis takes (1, 2) to (-2, 1). A default DeformationInfo must turn
    // nothing.
    const gp_Pnt turned = p.Transformed(RotationOf(turn));
    EXPECT_NEAR(turned.X(), -2, 1e-12);
    EXPECT_NEAR(turned.Y(), 1, 1e-12);
    EXPECT_TRUE(p.Transformed(RotationOf(Halvorn::DeformationInfo())).IsEqual(p, 1e-15));

    const gp_Trsf to = TranslationTo({4, 5}, -1);
    EXPECT_EQ(to.Form(), gp_Translation);
    EXPECT_TRUE(p.Transformed(to).IsEqual(gp_Pnt(5, 7, 2), 1e-15));
}

TEST(ShapeUtilitiesTest, RunBooleanWithAMissingToolKeepsTheArgument)
{
    BRepAlgoAPI_Cut cut;
    // The tool lies clear of the box, so the whole volume of 1 remains. The algorithm object holds
    // its arguments and result, so the second run gets an object of its own.
    const TopoDS_Shape result = RunBoolean(cut, Box(0, 0, 0, 1, 1, 1), Box(5, 5, 5, 1, 1, 1));
    EXPECT_NEAR(Solids::Volume(result), 1, 1e-9);
    BRepAlgoAPI_Cut hit;
    EXPECT_NEAR(Solids::Volume(RunBoolean(hit, Box(0, 0, 0, 2, 1, 1), Box(1, 0, 0, 1, 1, 1))), 1, 1e-9);
}
