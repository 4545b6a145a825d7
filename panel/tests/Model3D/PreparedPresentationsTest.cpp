// Presentations prepared ahead: the viewer's groups and arrays of a prepared
// presentation are those OpenCASCADE's own class computes, prepared or
// fallen back on.
#include "Model3D/ColoredPresentations.h"
#include "Model3D/PreparedPresentations.h"
#include "Model3D/ShapeScene.h"

#include <gtest/gtest.h>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <Prs3d_Drawer.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <V3d_Viewer.hxx>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// A viewer without a view: presentations are computed, never drawn.
struct Viewer {
    // The context is built on a viewer, which is built on the driver, hence the order. Automatic
    // meshing is off because displaying a face without a mesh would otherwise create one and spoil
    // the cases that rely on its absence.
    Viewer()
    {
        // The false keeps the driver from setting up an OpenGL context of its own, which computing
        // the arrays does without. The display connection is still opened, so the tests ask
        // HasDisplay first.
        driver = new OpenGl_GraphicDriver(new Aspect_DisplayConnection(), false);
        context = new AIS_InteractiveContext(new V3d_Viewer(driver));
        // As the 3D view: the scenes come meshed.
        context->DefaultDrawer()->SetAutoTriangulation(false);
    }
    opencascade::handle<OpenGl_GraphicDriver> driver;
    opencascade::handle<AIS_InteractiveContext> context;
};

// A 30 x 20 x 4 box less a cylinder of radius 3 at (11, 8), meshed, with a
// copy moved by (50, 5, 1) and a mirrored copy meshed anew: faces of both
// orientations, of identity and other locations.
TopoDS_Shape HoledBlocks()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(30, 20, 4).Shape();
    // The pin runs from z = -1 to 5 and so sticks out of the 4 mm box on both sides; its ends do
    // not coincide with the box's faces, which keeps the cut unambiguous.
    const TopoDS_Shape pin = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(11, 8, -1), gp::DZ()), 3, 6).Shape();
    const TopoDS_Shape block = BRepAlgoAPI_Cut(box, pin).Shape();
    BRepMesh_IncrementalMesh(block, 0.05, false, 0.3);
    gp_Trsf move, mirror;
    move.SetTranslation(gp_Vec(50, 5, 1));
    // An axis system mirrors at its plane, here x = -10, so the block from 0 to 30 lands between
    // -50 and -20, clear of the other two.
    mirror.SetMirror(gp_Ax2(gp_Pnt(-10, 0, 0), gp::DX()));
    // The true asks for copied geometry. The mirrored block thus has faces of its own, and
    // removing its mesh leaves that of the first block alone.
    const TopoDS_Shape mirrored = BRepBuilderAPI_Transform(block, mirror, true).Shape();
    // Whatever mesh came along with the copy is dropped, so that the coarser settings of the next
    // line really produce a new one.
    BRepTools::Clean(mirrored);
    BRepMesh_IncrementalMesh(mirrored, 0.08, false, 0.4);
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    // The moved block shares its faces' meshes with the first and differs only in location. The
    // order of first, moved and mirrored block, with seven faces each, is what the last test uses
    // to find a face's counterpart.
    for (const TopoDS_Shape& placed : {block, block.Moved(TopLoc_Location(move)), mirrored})
        for (TopExp_Explorer explorer(placed, TopAbs_FACE); explorer.More(); explorer.Next())
            builder.Add(faces, explorer.Current());
    return faces;
}

// The groups of the presentation in the mode as text: closed flag, the
// aspect's material colour and texture state, and every primitive array's
// draw mode, attributes and indices byte for byte.
std::string Groups(AIS_InteractiveContext& context, const opencascade::handle<AIS_InteractiveObject>& object, int mode)
{
    // The lookup only finds a presentation the context has already computed for this mode, so the
    // object must be displayed before its groups can be read.
    const opencascade::handle<PrsMgr_Presentation> presentation = context.MainPrsMgr()->Presentation(object, mode);
    if (presentation.IsNull())
        return "no presentation";
    std::string text;
    for (const opencascade::handle<Graphic3d_Group>& group : presentation->Groups()) {
        text += "group closed=" + std::to_string(group->IsClosed());
        if (const opencascade::handle<Graphic3d_Aspects>& aspects = group->Aspects(); !aspects.IsNull()) {
            const Quantity_Color colour = aspects->FrontMaterial().Color();
            text += " colour=" + std::to_string(colour.Red()) + "," + std::to_string(colour.Green()) + "," +
                    std::to_string(colour.Blue()) + " texture=" + std::to_string(aspects->ToMapTexture()) +
                    " culled=" + std::to_string(aspects->FaceCulling());
        }
        // The arrays can be reached only through the OpenGL group's linked list of nodes. For a
        // group of another class the pointer is null and the loop does not run.
        const auto* gl = dynamic_cast<const OpenGl_Group*>(group.get());
        for (const OpenGl_ElementNode* node = gl != nullptr ? gl->FirstNode() : nullptr; node != nullptr;
             node = node->next) {
            // The list can hold other elements than primitive arrays, and those are passed over.
            const auto* array = dynamic_cast<const OpenGl_PrimitiveArray*>(node->elem);
            if (array == nullptr)
                continue;
            // The bytes are appended with an explicit length, elements in use times stride, since
            // vertex data contain zero bytes that would end a C string early: 10 elements of
            // stride 24 add 240 bytes. Either buffer may be null, as an array without indices has
            // no index buffer.
            text += " array mode=" + std::to_string(array->DrawMode());
            // The elements in use (the room beyond them holds nothing
            // defined), and the room made for them.
            for (const Graphic3d_Buffer* buffer : {static_cast<const Graphic3d_Buffer*>(array->Attributes().get()),
                                                   static_cast<const Graphic3d_Buffer*>(array->Indices().get())})
                if (buffer != nullptr)
                    text += " elements=" + std::to_string(buffer->NbElements) + "/" +
                            std::to_string(buffer->NbMaxElements()) + " stride=" + std::to_string(buffer->Stride) +
                            " " +
                            std::string(reinterpret_cast<const char*>(buffer->Data()),
                                        static_cast<std::size_t>(buffer->NbElements) * buffer->Stride);
        }
        text += "\n";
    }
    // A presentation without groups gives an empty text, which the tests rule out for the expected
    // side, because two empty texts would compare equal.
    return text;
}

// The pixels form a gradient: red rises by 40 per column up to 200, green by 60 per row up to 180,
// and blue stays at 200. The values fit a byte, so the casts lose nothing.
opencascade::handle<Image_PixMap> Checkers()
{
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    pixmap->InitZero(Image_Format_RGB, 6, 4);
    for (Standard_Size row = 0; row < 4; ++row)
        for (Standard_Size column = 0; column < 6; ++column)
            pixmap->ChangeValue<Image_ColorRGB>(row, column) = {
                {static_cast<Standard_Byte>(40 * column), static_cast<Standard_Byte>(60 * row), 200}};
    return pixmap;
}

// Only the presence of the variable is checked; no connection is tried. It has to be asked before
// a Viewer is made, whose constructor opens the display.
bool HasDisplay()
{
    return std::getenv("DISPLAY") != nullptr;
}

} // namespace

TEST(PreparedPresentationsTest, APreparedColouredGroupGivesTheGroupsOfTheColouredShape)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (make test runs the tests under Xvfb)";
    const TopoDS_Shape faces = HoledBlocks();
    // The loop overwrites the variable each time, so it ends with the last face, one of the
    // mirrored block.
    TopoDS_Shape single;
    for (TopExp_Explorer explorer(faces, TopAbs_FACE); explorer.More(); explorer.Next())
        single = explorer.Current();
    // A face without a mesh among meshed ones, and an edge beside faces:
    // neither is prepared.
    const TopoDS_Shape bare = BRepPrimAPI_MakeBox(gp_Pnt(-9, -7, 2), 3, 5, 2).Shape();
    BRep_Builder builder;
    TopoDS_Compound unmeshed, withEdge;
    builder.MakeCompound(unmeshed);
    builder.MakeCompound(withEdge);
    // The meshed face alone could be prepared; the second member of each compound is what makes
    // the whole group fall back.
    builder.Add(unmeshed, single);
    builder.Add(unmeshed, TopExp_Explorer(bare, TopAbs_FACE).Current());
    builder.Add(withEdge, single);
    builder.Add(withEdge, TopExp_Explorer(bare, TopAbs_EDGE).Current());
    struct Case {
        const char* name;
        TopoDS_Shape shape;
        // Whether preparing is expected to succeed. The groups must match in either case, since a
        // shape that was not prepared is computed by the base class.
        bool prepared;
    };
    const Case cases[] = {
        {"compound of faces", faces, true},
        {"one face", single, true},
        {"a face without a mesh", unmeshed, false},
        {"an edge beside a face", withEdge, false},
    };
    Viewer viewer;
    for (const Case& c : cases) {
        // The plain object is the reference: it gets the same shape and material but is computed
        // wholly by OpenCASCADE's class.
        const opencascade::handle<AIS_ColoredShape> plain = new AIS_ColoredShape(c.shape);
        const opencascade::handle<PreparedColoredShape> prepared = new PreparedColoredShape(c.shape);
        for (const opencascade::handle<AIS_ColoredShape>& shape :
             {plain, opencascade::handle<AIS_ColoredShape>(prepared)})
            shape->SetMaterial(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Brass));
        // Preparing comes after the material is set and before the display, which then takes over
        // the prepared triangles.
        prepared->PrepareShading();
        EXPECT_EQ(prepared->IsPrepared(), c.prepared) << c.name;
        // The -1 activates no selection mode and the false postpones the viewer's update, so that
        // only the shaded presentation is computed.
        viewer.context->Display(plain, AIS_Shaded, -1, false);
        viewer.context->Display(prepared, AIS_Shaded, -1, false);
        const std::string expected = Groups(*viewer.context, plain, AIS_Shaded);
        EXPECT_NE(expected, "") << c.name;
        EXPECT_EQ(Groups(*viewer.context, prepared, AIS_Shaded), expected) << c.name;
        // Computed again (the triangles were handed on), by the base class.
        viewer.context->Redisplay(prepared, false, true);
        EXPECT_EQ(Groups(*viewer.context, prepared, AIS_Shaded), expected) << c.name << ", again";
        // Both objects leave the context, so that each case starts with an empty one.
        viewer.context->Remove(plain, false);
        viewer.context->Remove(prepared, false);
    }
}

TEST(PreparedPresentationsTest, APreparedTexturedFaceGivesTheGroupsOfTheTexturedShape)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (make test runs the tests under Xvfb)";
    const TopoDS_Shape faces = HoledBlocks();
    // The holed top face of the moved block, a reversed face of the mirrored
    // one.
    std::vector<TopoDS_Shape> tested;
    // The first face enters because the list is still empty. After it come all faces whose
    // orientation differs from the first one's, out of all three blocks, so forward and reversed
    // faces are both tested.
    for (TopExp_Explorer explorer(faces, TopAbs_FACE); explorer.More(); explorer.Next())
        if (tested.empty() || explorer.Current().Orientation() != tested.front().Orientation())
            tested.push_back(explorer.Current());
    // Each flag goes with a pair of numbers in the calls below. The two mappings have all flags
    // off and all on, which covers the default and the adjusted texture coordinates.
    struct Mapping {
        bool origin;
        bool repeat;
        bool scale;
    };
    Viewer viewer;
    for (const TopoDS_Shape& face : tested)
        for (const Mapping& mapping : {Mapping{false, false, false}, Mapping{true, true, true}}) {
            const opencascade::handle<AIS_TexturedShape> plain = new AIS_TexturedShape(face);
            const opencascade::handle<PreparedTexturedShape> prepared = new PreparedTexturedShape(face);
            for (const opencascade::handle<AIS_TexturedShape>& shape :
                 {plain, opencascade::handle<AIS_TexturedShape>(prepared)}) {
                shape->SetMaterial(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Plastified));
                shape->SetColor(Quantity_Color(0.2, 0.7, 0.4, Quantity_TOC_RGB));
                // Each object gets a pixmap of its own with equal pixels, so neither depends on
                // the other's image.
                shape->SetTexturePixMap(Checkers());
                shape->SetTextureOrigin(mapping.origin, 0.25, 0.75);
                shape->SetTextureRepeat(mapping.repeat, 2.5, 1.5);
                shape->SetTextureScale(mapping.scale, 3.0, 0.5);
            }
            // The mapping must be complete by now, as the prepared arrays contain the texture
            // coordinates that follow from it.
            prepared->PrepareShading();
            EXPECT_TRUE(prepared->IsPrepared());
            // Mode 3 is the textured mode of AIS_TexturedShape. It is set on both objects, so that
            // they are compared in the same mode.
            viewer.context->SetDisplayMode(plain, 3, false);
            viewer.context->SetDisplayMode(prepared, 3, false);
            viewer.context->Display(plain, 3, -1, false);
            viewer.context->Display(prepared, 3, -1, false);
            const std::string expected = Groups(*viewer.context, plain, 3);
            // Without this check two presentations that both lost their texture would still
            // compare equal.
            EXPECT_NE(expected.find("texture=1"), std::string::npos);
            EXPECT_EQ(Groups(*viewer.context, prepared, 3), expected) << mapping.origin;
            viewer.context->Remove(plain, false);
            viewer.context->Remove(prepared, false);
        }
}

TEST(PreparedPresentationsTest, AMappingChangedAfterPreparingIsComputedAnew)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (make test runs the tests under Xvfb)";
    // The compound is a temporary, but a shape shares its data by reference count, so the copied
    // face keeps its geometry and mesh.
    const TopoDS_Shape face = TopExp_Explorer(HoledBlocks(), TopAbs_FACE).Current();
    Viewer viewer;
    const opencascade::handle<AIS_TexturedShape> plain = new AIS_TexturedShape(face);
    const opencascade::handle<PreparedTexturedShape> prepared = new PreparedTexturedShape(face);
    for (const opencascade::handle<AIS_TexturedShape>& shape :
         {plain, opencascade::handle<AIS_TexturedShape>(prepared)})
        shape->SetTexturePixMap(Checkers());
    // Prepared with the default mapping, which the loop below then changes on both objects.
    prepared->PrepareShading();
    for (const opencascade::handle<AIS_TexturedShape>& shape :
         {plain, opencascade::handle<AIS_TexturedShape>(prepared)}) {
        // The repeat alters the texture coordinates, so arrays kept from the earlier preparation
        // would no longer match those of the plain object.
        shape->SetTextureRepeat(true, 4.0, 0.5);
        viewer.context->SetDisplayMode(shape, 3, false);
        viewer.context->Display(shape, 3, -1, false);
    }
    EXPECT_EQ(Groups(*viewer.context, prepared, 3), Groups(*viewer.context, plain, 3));
}

// This test needs no display: it makes no Viewer and looks only at the objects the scene holds.
TEST(PreparedPresentationsTest, AScenePreparesItsPresentationsAndKeepsThemUntilItsShapesChange)
{
    const TopoDS_Shape faces = HoledBlocks();
    ShapeScene scene;
    const SurfaceLook brass{0.4, 180, 140, 60, 255}, steel{0.7, 90, 95, 100, 255};
    TopExp_Explorer explorer(faces, TopAbs_FACE);
    const TopoDS_Shape textured = explorer.Current();
    // The first face is the textured one; stepping past it keeps it out of the plain faces added
    // below.
    explorer.Next();
    scene.AddTextured(Checkers(), textured, brass);
    for (; explorer.More(); explorer.Next())
        scene.AddPlain(explorer.Current(), steel);
    PrepareShading(scene);
    // Plain faces of one look share one group, so the 20 steel faces make a single presentation.
    ASSERT_EQ(scene.preparedColoured.size(), 1u);
    EXPECT_TRUE(opencascade::handle<PreparedColoredShape>::DownCast(scene.preparedColoured.front())->IsPrepared());
    EXPECT_TRUE(opencascade::handle<PreparedTexturedShape>::DownCast(scene.presentations.front())->IsPrepared());
    // The same handle must come back, not a new object with equal content, or the prepared arrays
    // would be lost.
    EXPECT_EQ(ColoredPresentations(scene).front(), scene.preparedColoured.front());
    // A new plain face alters the groups, so the scene discards the prepared ones. The next
    // request builds two, one for steel and one for brass.
    scene.AddPlain(textured, brass);
    EXPECT_TRUE(scene.preparedColoured.empty());
    EXPECT_EQ(ColoredPresentations(scene).size(), 2u);
}

// Presentations whose faces share meshes without normals (a block's faces,
// their moved copies and a reversed one), textured ones and a coloured
// group: the scene
// prepared side by side gives each the groups it gets prepared alone, one
// after the other in the scene's order, normals and all.
TEST(PreparedPresentationsTest, MeshesSharedByPresentationsGiveTheGroupsOfOneAfterTheOther)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (make test runs the tests under Xvfb)";
    const SurfaceLook brass{0.4, 180, 140, 60, 255}, steel{0.7, 90, 95, 100, 255};
    // The block's faces, then those of its moved copy: face i and face
    // count + i share a mesh.
    const auto sceneOf = [&](const TopoDS_Shape& faces) {
        std::vector<TopoDS_Shape> all;
        for (TopExp_Explorer explorer(faces, TopAbs_FACE); explorer.More(); explorer.Next())
            all.push_back(explorer.Current());
        // HoledBlocks puts three blocks of equal face count one after the other: 21 faces give a
        // count of 7, so face 2 and face 9 are the same face in two places.
        const std::size_t count = all.size() / 3;
        ShapeScene scene;
        // The moved copy's face 2 first, and face 3 reversed, whose
        // forward self is in the coloured group: the first face of a mesh
        // gives its normals, as it would alone.
        scene.AddTextured(Checkers(), all[3].Reversed(), brass);
        // With a count of 7 these are faces 9, 2, 0 and 8. Faces 9 and 2 share a mesh between two
        // textured presentations, while face 8 shares one with face 1 of the coloured group.
        for (const std::size_t textured : {count + 2, std::size_t{2}, std::size_t{0}, count + 1})
            scene.AddTextured(Checkers(), all[textured], brass);
        // The four faces textured as they are stay out, which leaves 17 of 21 for the group. Face
        // 3 stays in, since only its reversed copy is textured.
        for (std::size_t face = 0; face < all.size(); ++face)
            if (face != 0 && face != 2 && face != count + 2 && face != count + 1)
                scene.AddPlain(all[face], steel);
        return scene;
    };
    const TopoDS_Shape sideBySideFaces = HoledBlocks();
    {
        TopExp_Explorer first(sideBySideFaces, TopAbs_FACE);
        TopLoc_Location location;
        // The meshes have to start without normals. If they had them, preparing would have none to
        // add and the order of the presentations could not matter.
        ASSERT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(first.Current()), location)->HasNormals());
    }
    ShapeScene sideBySide = sceneOf(sideBySideFaces);
    // A second call of HoledBlocks makes meshes of its own. On shared ones, normals added for the
    // first scene would already be there for the second.
    ShapeScene oneByOne = sceneOf(HoledBlocks());
    PrepareShading(sideBySide);
    // The groups are stored in the scene by hand, because PrepareShading for the whole scene is
    // not called here and the lambda below reads them from that member.
    oneByOne.preparedColoured = ColoredPresentations(oneByOne);
    // Textured presentations come first, in the scene's order, and the coloured group after them.
    // This order decides which face is the first to give a shared mesh its normals.
    for (const ShapeScene::Presentation& presentation : oneByOne.presentations)
        opencascade::handle<PreparedTexturedShape>::DownCast(presentation)->PrepareShading();
    for (const opencascade::handle<AIS_ColoredShape>& coloured : oneByOne.preparedColoured)
        opencascade::handle<PreparedColoredShape>::DownCast(coloured)->PrepareShading();

    Viewer viewer;
    // Displays each presentation of a scene in its own mode and collects the texts, textured ones
    // first. A presentation that fell back on the base class fails here, even if its groups would
    // match.
    const auto groups = [&](ShapeScene& scene) {
        std::vector<std::string> all;
        for (const ShapeScene::Presentation& presentation : scene.presentations) {
            EXPECT_TRUE(opencascade::handle<PreparedTexturedShape>::DownCast(presentation)->IsPrepared());
            viewer.context->SetDisplayMode(presentation, 3, false);
            viewer.context->Display(presentation, 3, -1, false);
            all.push_back(Groups(*viewer.context, presentation, 3));
        }
        for (const opencascade::handle<AIS_ColoredShape>& coloured : scene.preparedColoured) {
            EXPECT_TRUE(opencascade::handle<PreparedColoredShape>::DownCast(coloured)->IsPrepared());
            viewer.context->SetDisplayMode(coloured, AIS_Shaded, false);
            viewer.context->Display(coloured, AIS_Shaded, -1, false);
            all.push_back(Groups(*viewer.context, coloured, AIS_Shaded));
        }
        return all;
    };
    const std::vector<std::string> expected = groups(oneByOne);
    // Five textured faces, the reversed one included, and one steel group make six texts.
    ASSERT_EQ(expected.size(), 6u);
    EXPECT_EQ(groups(sideBySide), expected);
}
