// The 3D models of studs, standoffs and press nuts, and of the bolts' 3D
// symbols.
#include "Model3D/BoltShapes.h"
#include "Model3D/ElementPlacement.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <memory>

using namespace Halvorn::PWCore;

namespace {

// Takes the first shape of the scene after checking that it has a single look, BoltLook, and no
// presentations besides.
TopoDS_Shape OnlyShape(const ShapeScene& scene)
{
    EXPECT_EQ(scene.shapesByLook.size(), 1u);
    EXPECT_TRUE(scene.presentations.empty());
    EXPECT_EQ(scene.shapesByLook.begin()->first, BoltLook);
    return scene.shapesByLook.begin()->second.front();
}

void ExpectZRange(const TopoDS_Shape& shape, double low, double high)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    // Adding a shape widens the box by the shape's tolerance, which would shift both ends; without
    // the gap they can be compared to 1e-6.
    box.SetGap(0);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z0, low, 1e-6);
    EXPECT_NEAR(z1, high, 1e-6);
}

} // namespace

// The offset o moves the whole stud down and leaves its volume alone: with 1 the range 0 - 2 to 10
// becomes -3 to 9.
TEST(BoltShapesTest, StudsAreAShaftOnACollar)
{
    struct Case {
        double o;
        bool hollow;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{0, true}}) {
        const TopoDS_Shape stud = OnlyShape(MkStudShape(10, c.o, 1.5, 3, 1, 2, c.hollow));
        // 2.25 is the shaft radius 1.5 squared. The bore of radius 1 runs through the shaft only,
        // so the collar of radius 3 and thickness 2 counts as solid in both cases.
        const double shaft = M_PI * (2.25 - (c.hollow ? 1 : 0)) * 10;
        EXPECT_NEAR(Solids::Volume(stud), shaft + M_PI * 9 * 2, 1e-4) << c.o << c.hollow;
        EXPECT_TRUE(Solids::Valid(stud));
        ExpectZRange(stud, -c.o - 2, 10 - c.o);
    }
}

TEST(BoltShapesTest, NutsAreABoredTubeWithAChamferOnACollar)
{
    const TopoDS_Shape nut = OnlyShape(MkNutShape(4, 2, 3, 1, 1));
    // The bore of radius 1 passes through tube and collar alike, so both are rings.
    const double tube = M_PI * (4 - 1) * 4, collar = M_PI * (9 - 1) * 1;
    // The chamfer of 0.5 mm at 45 degrees takes a ring of triangular section.
    const double chamfer = 2 * M_PI * (2 - 0.5 / 3) * 0.125;
    // The removed ring is the triangle's area, 0.5 * 0.5 / 2 = 0.125, times the path of its
    // centroid, which lies a third of a leg inside the radius of 2. That leaves about 37.70 +
    // 25.13 - 1.44 = 61.39.
    EXPECT_NEAR(Solids::Volume(nut), tube + collar - chamfer, 1e-3);
    EXPECT_TRUE(Solids::Valid(nut));
    ExpectZRange(nut, -1, 4);
}

TEST(BoltShapesTest, NegativeRadiiAreRefused)
{
    EXPECT_THROW(MkStudShape(10, 0, -1, 3, 1, 2, false), Standard_Failure);
    // The bore's radius is tried on a hollow stud, where it is used.
    EXPECT_THROW(MkStudShape(10, 0, 1.5, 3, -1, 2, true), Standard_Failure);
    EXPECT_THROW(MkNutShape(4, 2, 3, -1, 1), Standard_Failure);
}

// A bolt's symbol carries its sizes; the solid is built where the element is
// placed, a stud's and a nut's each of their own sizes.
TEST(BoltShapesTest, BoltSymbolsAreBuiltOfTheirSizes)
{
    MintingObject stud;
    // The values follow the order of MkStudShape, after a flag that tells a nut from a stud. The
    // nut below carries an offset of 0, for which MkNutShape has no argument.
    stud.drawInfo.symbol = std::make_unique<BoltSolidSymbol>(BoltSolid{false, 10, 1, 1.5, 3, 1, 2, true});
    MintingObject nut;
    nut.drawInfo.symbol = std::make_unique<BoltSolidSymbol>(BoltSolid{true, 4, 0, 2, 3, 1, 1, false});
    const MintingObject plain;
    EXPECT_TRUE(HasSymbolScene(stud));
    EXPECT_TRUE(HasSymbolScene(nut));
    EXPECT_FALSE(HasSymbolScene(plain));
    EXPECT_FALSE(SymbolSceneOf(plain).has_value());

    const std::optional<ShapeScene> studScene = SymbolSceneOf(stud);
    const std::optional<ShapeScene> nutScene = SymbolSceneOf(nut);
    ASSERT_TRUE(studScene.has_value());
    ASSERT_TRUE(nutScene.has_value());
    EXPECT_NEAR(Solids::Volume(OnlyShape(*studScene)),
                Solids::Volume(OnlyShape(MkStudShape(10, 1, 1.5, 3, 1, 2, true))), 1e-6);
    // Equal volumes would not reveal a lost offset, so the position is checked too.
    ExpectZRange(OnlyShape(*studScene), -3, 9);
    EXPECT_NEAR(Solids::Volume(OnlyShape(*nutScene)), Solids::Volume(OnlyShape(MkNutShape(4, 2, 3, 1, 1))), 1e-6);
    ExpectZRange(OnlyShape(*nutScene), -1, 4);
}
