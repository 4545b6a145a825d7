// Faces of wires, the face of a face's hole and the solid that fills the
// openings of a shape.
#include "Model3D/PathWires.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/WireFaces.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Bnd_Box.hxx>
#include <Standard_ProgramError.hxx>

using namespace Halvorn::PWCore;

namespace {

// Builds faces from closed wires and compares their area, wire count and validity with the drawn
// sizes, takes the face of a hole out of a holed face, and makes the solid that fills a plate's
// opening. Square supplies the outlines at z = 0; the Solids helpers do the measuring.
TopoDS_Wire Square(double x0, double y0, double x1, double y1)
{
    return BRepBuilderAPI_MakePolygon(gp_Pnt(x0, y0, 0), gp_Pnt(x1, y0, 0), gp_Pnt(x1, y1, 0), gp_Pnt(x0, y1, 0), true)
        .Wire();
}

} // namespace

TEST(FacesAndSolidsTest, FacesWithHoles)
{
    const TopoDS_Wire outer = Square(0, 0, 30, 10);
    EXPECT_NEAR(Solids::Area(MkFace({outer}, false)), 300, 1e-9);
    EXPECT_EQ(WiresOf(MkFace({outer}, false)).size(), 1u);

    // Holes drawn the same way as the outline: the repair turns them.
    const TopoDS_Face holed = MkFace({outer, Square(2, 2, 8, 8), Square(12, 2, 18, 8)}, true);
    EXPECT_EQ(WiresOf(holed).size(), 3u);
    // The outline covers 30 x 10 = 300 and each hole 6 x 6 = 36, so 228 must remain.
    EXPECT_NEAR(Solids::Area(holed), 300 - 72, 1e-9);
    EXPECT_TRUE(Solids::Valid(holed));

    EXPECT_TRUE(MkHoleFace(MkFace({outer}, false)).IsNull());
    const TopoDS_Shape first = MkHoleFace(holed);
    // 36 is the area of one hole; both together would give 72.
    EXPECT_NEAR(Solids::Area(first), 36, 1e-9);
    EXPECT_TRUE(Solids::Valid(first));
}

TEST(FacesAndSolidsTest, HoleSolidFillsTheOpening)
{
    Image image;
    const TopoDS_Shape plate = Solids::PlateWithHole(2);
    image.AddToClass(8, FacesOf(plate));
    const TopoDS_Shape pin = MkHoleSolid(plate, &image);
    EXPECT_EQ(pin.ShapeType(), TopAbs_SOLID);
    // A cylinder of radius 2 and height 2, about 25.13.
    EXPECT_NEAR(Solids::Volume(pin), M_PI * 4 * 2, 1e-6);
    EXPECT_TRUE(Solids::Valid(pin));
    Bnd_Box bounds;
    BRepBndLib::Add(pin, bounds);
    EXPECT_NEAR(bounds.CornerMax().X() - bounds.CornerMin().X(), 4, 1e-6);
}

TEST(FacesAndSolidsTest, NothingToSewIsAnError)
{
    // A closed box has no opening to fill, and this must throw rather than give an empty shape.
    EXPECT_THROW(MkHoleSolid(Solids::Box(0, 0, 0, 1, 1, 1), nullptr), Standard_ProgramError);
}
