// Imprinting region faces into a solid: the pieces inside become
// invalid-edge faces, the rest keep their classes.
#include "Model3D/FaceImprinting.h"
#include "Model3D/ShapeQueries.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

using namespace Halvorn::PWCore;

namespace {

// A region in the plane z = 0 over x0..x1, y0..y1.
TopoDS_Shape Region(double x0, double y0, double x1, double y1)
{
    // MakeFace takes both x bounds before both y bounds, unlike this function. The plane is also
    // that of the panel's top face, so the region lies in that face instead of crossing it.
    return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), x0, x1, y0, y1).Face();
}

// A sum does not depend on how many pieces the imprinting makes. No faces give 0.
double AreaOf(const std::list<TopoDS_Shape>& faces)
{
    double area = 0;
    for (const TopoDS_Shape& face : faces)
        area += Solids::Area(face);
    return area;
}

// Class 1 holds the top and class 8 the five other faces, so each face starts in exactly one
// class. The solid is built by its initializer before the constructor's body asks for its top.
struct Panel {
    Panel()
    {
        const TopoDS_Face top = Solids::FaceAtHeight(solid, 0);
        image.main.AddToClass(1, {top});
        image.main.AddToClass(8, FacesNotIn({top}, solid));
    }
    TopoDS_Shape Imprint(const TopoDS_Shape& region)
    {
        // The region is listed before the call, and afterwards the list holds its pieces inside
        // the solid instead of the region itself. The solid is replaced as well, so a further call
        // builds on the earlier imprint.
        image.main.invalidEdgeFaces.push_back(region);
        return solid = ImprintFace(solid, region, image);
    }

    TopoDS_Shape solid = Solids::Box(0, 0, -2, 20, 10, 2);
    StructuredImage image;
};

} // namespace

// The region starts at x = 30 and the box ends at 20. The volume stays 20 x 10 x 2 = 400, and the
// region leaves the invalid-edge list without a piece.
TEST(FaceImprintingTest, ARegionApartChangesNothing)
{
    Panel panel;
    const TopoDS_Shape solid = panel.Imprint(Region(30, 0, 40, 10));
    EXPECT_NEAR(Solids::Volume(solid), 400, 1e-6);
    EXPECT_EQ(panel.image.main.facesByClass.at(1).faces.size(), 1u);
    EXPECT_EQ(panel.image.main.facesByClass.at(8).faces.size(), 5u);
    EXPECT_TRUE(panel.image.GetInvalidEdgeFaces().empty());
}

TEST(FaceImprintingTest, PartOfTheTopFaceBecomesInvalidEdge)
{
    Panel panel;
    const TopoDS_Shape solid = panel.Imprint(Region(-1, -1, 5, 11));
    EXPECT_EQ(solid.ShapeType(), TopAbs_SOLID);
    EXPECT_NEAR(Solids::Volume(solid), 400, 1e-6);
    EXPECT_TRUE(Solids::Valid(solid));
    // Clipped to the box the region covers 5 x 10 = 50 of the 200 on top, and 150 stay in class 1.
    EXPECT_NEAR(AreaOf(panel.image.GetInvalidEdgeFaces()), 50, 1e-6);
    EXPECT_NEAR(AreaOf(panel.image.main.facesByClass.at(1).faces), 150, 1e-6);
    for (const TopoDS_Shape& face : panel.image.GetFaces())
        EXPECT_EQ(FacesNotIn({face}, solid).size() + 1, FacesOf(solid).size());

    // A second region over the first: the first's pieces are sewn back.
    panel.Imprint(Region(3, -1, 8, 11));
    EXPECT_NEAR(Solids::Volume(panel.solid), 400, 1e-6);
    // The regions reach from 0 to 5 and from 3 to 8. Their overlap of 20 counts once: 50 + 50 - 20
    // = 80, and 120 stay.
    EXPECT_NEAR(AreaOf(panel.image.GetInvalidEdgeFaces()), 80, 1e-6);
    EXPECT_NEAR(AreaOf(panel.image.main.facesByClass.at(1).faces), 120, 1e-6);
}

TEST(FaceImprintingTest, ACoveredFaceLeavesItsClass)
{
    Panel panel;
    panel.Imprint(Region(-1, -1, 21, 11));
    // The class remains with an empty list; were it erased, at() would throw.
    EXPECT_TRUE(panel.image.main.facesByClass.at(1).faces.empty());
    EXPECT_NEAR(AreaOf(panel.image.GetInvalidEdgeFaces()), 200, 1e-6);
    EXPECT_NEAR(Solids::Volume(panel.solid), 400, 1e-6);
}
