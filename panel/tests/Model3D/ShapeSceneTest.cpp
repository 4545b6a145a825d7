// Looks, scenes and their presentations: the order of looks, shared
// handles, textured and invalid-edge presentations, merging, removing and
// the coloured presentations of the look groups.
#include "Model3D/BuildAnswers.h"
#include "Model3D/ColoredPresentations.h"
#include "Model3D/EdgeTextures.h"
#include "Model3D/LookMaterial.h"
#include "Model3D/ShapeScene.h"
#include "Model3D/ShapeSceneSymbol.h"

#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Bnd_Box.hxx>
#include <gp_Pln.hxx>

#include <array>
#include <map>

using namespace Halvorn::PWCore;
using Solids::Box;

namespace {

// A face of w x h mm in the plane z = 0.
TopoDS_Shape FlatFace(double w, double h)
{
    // The plane's u and v run along X and Y from the origin, so the parameter ranges are the
    // face's size in mm.
    return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), 0, w, 0, h).Face();
}

} // namespace

TEST(SurfaceLookTest, OrdersByColourBytesThenSpecular)
{
    struct Case {
        SurfaceLook smaller, larger;
    };
    // The fields are specular, red, green, blue, alpha. The first pair ties on all four bytes, so
    // the specular decides. In the others it points the wrong way and must not count: green 0
    // against 255 outranks blue, red 1 against 2 outranks the rest, and alpha 0 against 1 settles
    // equal colours.
    const Case cases[] = {
        {{0.3, 10, 20, 30, 255}, {0.6, 10, 20, 30, 255}},
        {{0.9, 0, 0, 255, 255}, {0.1, 0, 255, 0, 0}},
        {{0.9, 1, 255, 255, 255}, {0.1, 2, 0, 0, 0}},
        {{0.9, 5, 5, 5, 0}, {0.1, 5, 5, 5, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.smaller < c.larger);
        EXPECT_FALSE(c.larger < c.smaller);
        EXPECT_FALSE(c.smaller == c.larger);
    }
    EXPECT_TRUE((SurfaceLook{0.5, 1, 2, 3, 4} == SurfaceLook{0.5, 1, 2, 3, 4}));
    // The look with specular 0.3 is inserted second but sorts first, so the map begins with the
    // value 2.
    std::map<SurfaceLook, int> keyed{{{0.6, 9, 9, 9, 255}, 1}, {{0.3, 9, 9, 9, 255}, 2}};
    EXPECT_EQ(keyed.begin()->second, 2);
}

TEST(ShapeSceneTest, CopiesShareHandlesAndGrowApart)
{
    ShapeScene scene;
    scene.AddTextured(FallbackEdgeTexture(), FlatFace(1, 1), {0.5, 1, 2, 3, 255});
    scene.AddPlain(Box(0, 0, 0, 1, 1, 1), {0.5, 1, 2, 3, 255});
    ShapeScene copy = scene;
    // Only the textured face makes a presentation at once; the plain box is just filed under its
    // look in shapesByLook.
    ASSERT_EQ(copy.presentations.size(), 1u);
    EXPECT_EQ(copy.presentations.front().get(), scene.presentations.front().get());
    copy.AddTextured(nullptr, FlatFace(2, 2), {});
    copy.AddPlain(Box(0, 0, 0, 2, 2, 2), {0.5, 1, 2, 3, 255});
    // The copy has its own containers around the shared handles, so what it gains must not show up
    // in the original, neither as a presentation nor in the look's list.
    EXPECT_EQ(scene.presentations.size(), 1u);
    EXPECT_EQ(scene.shapesByLook.begin()->second.size(), 1u);

    ShapeSceneSymbol symbol(scene);
    const std::unique_ptr<Halvorn::PWCore::ElementSymbol> clone = symbol.Clone();
    const auto* cloned = dynamic_cast<const ShapeSceneSymbol*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->scene.presentations.front().get(), scene.presentations.front().get());
}

TEST(ShapeSceneTest, TexturedPresentationsCarryMaterialAndBaseColour)
{
    ShapeScene scene;
    const SurfaceLook look{0.4, 100, 150, 200, 51};
    scene.AddTextured(FallbackEdgeTexture(), FlatFace(1, 1), look);
    // The same face and look without a texture: the presentation then gets no colour of its own
    // and no pixmap, whereas the textured one is set to the base colour.
    scene.AddTextured(nullptr, FlatFace(1, 1), look);
    const auto& textured = scene.presentations.front();
    const auto& plain = scene.presentations.back();
    EXPECT_TRUE(textured->HasColor());
    Quantity_Color colour;
    textured->Color(colour);
    EXPECT_TRUE(colour.IsEqual(TextureBaseColour()));
    EXPECT_FALSE(plain->HasColor());
    EXPECT_TRUE(plain->TexturePixMap().IsNull());
    EXPECT_TRUE(textured->HasMaterial());
}

TEST(ShapeSceneTest, InvalidEdgeTextureRepeatsAtEightyPixelsAMillimetre)
{
    // The fallback pattern (20 x 20): no source.
    const opencascade::handle<Image_PixMap> texture = InvalidEdgeTexture({}, nullptr);
    ShapeScene scene;
    scene.AddInvalidEdge(FlatFace(10, 5), {}, nullptr);
    scene.AddInvalidEdge(TopoDS_Shape(), {}, nullptr);
    const auto& flat = scene.presentations.front();
    EXPECT_TRUE(flat->TextureRepeat());
    // The repeat is the face's size in pixels over the texture's: 10 x 80 / 20 = 40 along u and 5
    // x 80 / 20 = 20 along v.
    EXPECT_NEAR(flat->URepeat(), 10 * 80.0 / texture->Width(), 1e-4);
    EXPECT_NEAR(flat->VRepeat(), 5 * 80.0 / texture->Height(), 1e-4);
    // A null shape has no extent to measure; the repeats then come out as 1e-5 instead of zero.
    EXPECT_DOUBLE_EQ(scene.presentations.back()->URepeat(), 1e-5);
    EXPECT_DOUBLE_EQ(scene.presentations.back()->VRepeat(), 1e-5);
}

TEST(ShapeSceneTest, FallbackPatternIsAYellowTriangleBelowTheDiagonal)
{
    const opencascade::handle<Image_PixMap> pattern = FallbackEdgeTexture();
    ASSERT_EQ(pattern->Format(), Image_Format_RGB);
    ASSERT_EQ(pattern->Width(), 20u);
    ASSERT_EQ(pattern->Height(), 20u);
    const auto pixel = [&](int x, int y) {
        // Three bytes a pixel holds only for the RGB format, and the indices only for a 20 x 20
        // image, hence the assertions before this. Row finds the start of each line, so padding
        // between lines does no harm.
        const Standard_Byte* p = pattern->Row(y) + 3 * x;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(pixel(x, 0), (std::array<int, 3>{0, 0, 0}));
    // A pixel is yellow where x < y. Row 0 therefore has none, row 19 has them up to x = 18, and
    // in row 5 the change falls between x = 4 and x = 5.
    for (int x = 0; x < 19; ++x)
        EXPECT_EQ(pixel(x, 19), (std::array<int, 3>{255, 240, 50}));
    EXPECT_EQ(pixel(19, 19), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(pixel(4, 5), (std::array<int, 3>{255, 240, 50}));
    EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 0}));
}

TEST(ShapeSceneTest, ComposesTheSourceOverTheLookByItsAlpha)
{
    EdgeTextureSource source;
    source.width = 3;
    source.height = 1;
    source.rgba = {255, 0, 0, 255, /**/ 255, 0, 0, 0, /**/ 0, 0, 255, 128};
    // Alpha 255 keeps the source's red, and alpha 0 shows the look's (0, 200, 100). At 128 the
    // green is 200 x 127 / 255 = 99.6 and the blue 128 + 100 x 127 / 255 = 177.8, rounded to 100
    // and 178; cutting off the fraction would give 99 and 177. The look's own alpha of 0 plays no
    // part.
    const opencascade::handle<Image_PixMap> texture = ComposeEdgeTexture(source, {0.0, 0, 200, 100, 0});
    ASSERT_EQ(texture->Width(), 3u);
    const Standard_Byte* row = texture->Row(0);
    EXPECT_EQ((std::array<int, 9>{row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]}),
              (std::array<int, 9>{255, 0, 0, 0, 200, 100, 0, 100, 178}));
}

TEST(ShapeSceneTest, MaterialFollowsTheLook)
{
    struct Case {
        std::uint8_t alpha;
        float transparency;
    };
    // Transparency is the complement of alpha, so the two ends of the byte's range give 0 and 1.
    // The shininess stays at 0.7 and does not follow the look's specular, which sets the grey of
    // the highlight.
    for (const Case c : {Case{255, 0.0f}, Case{0, 1.0f}}) {
        const Graphic3d_MaterialAspect material = MaterialOfLook({0.6, 255, 0, 0, c.alpha});
        EXPECT_EQ(material.MaterialType(), Graphic3d_MATERIAL_PHYSIC);
        EXPECT_FLOAT_EQ(material.Transparency(), c.transparency);
        EXPECT_FLOAT_EQ(material.Shininess(), 0.7f);
        EXPECT_TRUE(material.SpecularColor().IsEqual(Quantity_Color(0.6, 0.6, 0.6, Quantity_TOC_sRGB)));
        EXPECT_TRUE(material.DiffuseColor().IsEqual(Quantity_Color(1, 0, 0, Quantity_TOC_sRGB)));
    }
}

TEST(ShapeSceneTest, MergeAppendsPresentationsAndShapesByLook)
{
    const SurfaceLook grey{0.6, 128, 128, 128, 255}, red{0.6, 255, 0, 0, 255};
    ShapeScene scene, other;
    scene.AddPlain(Box(0, 0, 0, 1, 1, 1), grey);
    other.AddPlain(Box(1, 0, 0, 1, 1, 1), grey);
    other.AddPlain(Box(2, 0, 0, 1, 1, 1), red);
    other.AddTextured(nullptr, FlatFace(1, 1), grey);
    scene.Merge(other);
    // The one presentation is the textured face of the other scene. Its grey box goes behind the
    // one already there, as the very same shape and not a rebuilt copy, and red becomes a new
    // group.
    EXPECT_EQ(scene.presentations.size(), 1u);
    EXPECT_EQ(scene.shapesByLook.at(grey).size(), 2u);
    EXPECT_TRUE(scene.shapesByLook.at(grey).back().IsEqual(other.shapesByLook.at(grey).front()));
    EXPECT_EQ(scene.shapesByLook.at(red).size(), 1u);
}

TEST(ShapeSceneTest, RemoveShapeTakesTheSameShapeInTheSameOrientation)
{
    const SurfaceLook grey{0.6, 128, 128, 128, 255}, red{0.6, 255, 0, 0, 255};
    const TopoDS_Shape face = FlatFace(1, 1);
    ShapeScene scene;
    scene.AddPlain(face, red);
    scene.AddPlain(face, grey);
    scene.AddPlain(face.Reversed(), grey);
    scene.AddTextured(nullptr, face, grey);
    scene.AddTextured(nullptr, face.Reversed(), grey);
    // One call searches all looks and the presentations. The face goes from both groups, and red,
    // left with no shapes, must lose its key as well. The reversed faces stay, since orientation
    // is part of the match.
    scene.RemoveShape(face);
    EXPECT_EQ(scene.shapesByLook.count(red), 0u);
    ASSERT_EQ(scene.shapesByLook.at(grey).size(), 1u);
    EXPECT_EQ(scene.shapesByLook.at(grey).front().Orientation(), TopAbs_REVERSED);
    ASSERT_EQ(scene.presentations.size(), 1u);
    EXPECT_EQ(scene.presentations.front()->Shape().Orientation(), TopAbs_REVERSED);
}

TEST(ShapeSceneTest, ColoredPresentationsOnePerNonEmptyLookGroup)
{
    const SurfaceLook dull{0.3, 10, 10, 10, 255}, shiny{0.6, 10, 10, 10, 255}, empty{0.6, 200, 0, 0, 255};
    ShapeScene scene;
    scene.AddPlain(Box(0, 0, 0, 1, 1, 1), shiny);
    scene.AddPlain(Box(2, 0, 0, 1, 1, 1), shiny);
    scene.AddPlain(Box(4, 0, 0, 1, 1, 1), dull);
    // Indexing the map creates a group without shapes, which must give no presentation.
    scene.shapesByLook[empty];
    const auto presentations = ColoredPresentations(scene);
    ASSERT_EQ(presentations.size(), 2u);
    // The presentations follow the order of the looks, so dull (0.3) comes before shiny (0.6)
    // although it was added last. A single shape is shown as it is; the two shiny boxes are joined
    // in a compound.
    EXPECT_EQ(presentations.front()->Shape().ShapeType(), TopAbs_SOLID);
    EXPECT_EQ(presentations.back()->Shape().ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ(Solids::Count(presentations.back()->Shape(), TopAbs_SOLID), 2);
    EXPECT_TRUE(presentations.front()->HasMaterial());
}

TEST(ShapeSceneTest, PlacedMovesEveryShapeAndWhitensThePresentations)
{
    EXPECT_TRUE(ShapeScene::Placed({}, gp_Trsf(), gp_Trsf(), gp_Trsf()).presentations.empty());

    const SurfaceLook grey{0.6, 128, 128, 128, 255};
    ShapeScene scene;
    scene.AddPlain(Box(0, 0, 0, 1, 1, 1), grey);
    scene.AddTextured(FallbackEdgeTexture(), Box(0, 0, 0, 2, 2, 2), grey);
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(5, 0, 0));
    const ShapeScene placed = ShapeScene::Placed(scene, gp_Trsf(), shift, gp_Trsf());
    ASSERT_EQ(placed.presentations.size(), 1u);
    // Placing moves the geometry but goes on using the same pixmap, so a texture is not duplicated
    // with every placed scene.
    EXPECT_EQ(placed.presentations.front()->TexturePixMap().get(), scene.presentations.front()->TexturePixMap().get());
    Bnd_Box box;
    BRepBndLib::Add(placed.shapesByLook.at(grey).front(), box);
    // The box started at x = 0, so the shift of 5 has reached the plain shapes too, not just the
    // presentations.
    EXPECT_NEAR(box.CornerMin().X(), 5, 1e-6);
    EXPECT_NEAR(Solids::Volume(placed.presentations.front()->Shape()), 8, 1e-9);
}

TEST(BuildAnswersTest, BaseAnswerDoesNothing)
{
    BuildResult result;
    result.flags = AnswerFlags::AnswerFirst | AnswerFlags::AnswerBuilt | AnswerFlags::AnswerComplete;
    result.hints = {10010};
    VirtualAnswer().Answer(result, {1, 2});
    // The three flags together make 7, and the base class must leave both them and the one hint as
    // they were.
    EXPECT_EQ(result.flags, 7u);
    EXPECT_EQ(result.hints.size(), 1u);
}
