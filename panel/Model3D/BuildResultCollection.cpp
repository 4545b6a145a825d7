// The scene of a build's current state: the plate's front and rear faces
// textured from the paintings, every other classified face plain in its
// class's look, faces of failed edge treatments with the invalid-edge
// texture, unclassified faces transparent red, and the placed 3D symbols.
#include "Model3D/BuilderState.h"
#include "Model3D/Model3dBuilder.h"
#include "Model3D/ShapeQueries.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

namespace Halvorn::PWCore {

namespace {

// The look of faces that no class holds.
constexpr SurfaceLook UnclassifiedLook{0.6, 255, 0, 0, 0};

// Gives each face of the class its own cut-out of the painting; a class without an entry adds
// nothing.
void AddTexturedClass(ShapeScene& scene, const Image& main, int faceClass, LockablePainting& painting)
{
    const auto found = main.facesByClass.find(faceClass);
    if (found == main.facesByClass.end())
        return;
    for (const TopoDS_Shape& face : found->second.faces) {
        Bnd_Box box;
        BRepBndLib::Add(face, box, true);
        double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
        // Get includes the box's tolerance gap, so the cut-out can be slightly larger than the
        // face. Only x and y are used, as the painting is flat.
        box.Get(x0, y0, z0, x1, y1, z1);
        opencascade::handle<Image_PixMap> pixmap;
        {
            // Held for the crop alone and taken anew for each face, so the painting is not blocked
            // while the scene is filled.
            const std::lock_guard lock(painting.mutex);
            pixmap = CropTexture(painting.painting, Halvorn::Box({x0, y0}, {x1, y1}));
        }
        scene.AddTextured(pixmap, face, found->second.look);
    }
}

} // namespace

// Reads and changes the assembly without locking, so the caller must hold the main lock. The
// painting mutexes are then taken inside it, one after the other, which keeps the lock order.
BuildResult Model3dBuilder::CollectResult(BuilderState& state, std::uint32_t flags)
{
    PanelAssembly& assembly = state.assembly;
    auto scene = std::make_shared<ShapeScene>();
    const StructuredImage& image = assembly.faceImage;

    std::list<TopoDS_Shape> known = image.GetFaces();
    // Faces with an invalid edge count as known; otherwise they would be added a second time as
    // unclassified. The splice empties only the returned temporary, so the later loop still finds
    // them.
    known.splice(known.end(), image.GetInvalidEdgeFaces());
    const std::list<TopoDS_Shape> unclassified = FacesNotIn(known, assembly.solid);

    AddTexturedClass(*scene, image.main, FaceClass::FrontPainting, state.frontPainting);
    AddTexturedClass(*scene, image.main, FaceClass::BackPainting, state.backPainting);
    if (const auto plain = image.main.facesByClass.find(FaceClass::Plain); plain != image.main.facesByClass.end())
        for (const TopoDS_Shape& face : plain->second.faces)
            scene->AddPlain(face, plain->second.look);
    // Each element's image has its own classes and looks, so a look is taken from the entry that
    // holds the face.
    for (const Image& element : image.elements)
        for (const auto& [faceClass, faces] : element.facesByClass)
            for (const TopoDS_Shape& face : faces.faces)
                scene->AddPlain(face, faces.look);
    for (const TopoDS_Shape& face : unclassified)
        scene->AddPlain(face, UnclassifiedLook);
    // Faces of failed edge treatments take the surface's style when cut faces are styled like the
    // surface, else that of the cut faces.
    const SurfaceLook& edgeLook = assembly.styleOnCutFaces ? assembly.surfaceStyle : assembly.cutFaceStyle;
    for (const TopoDS_Shape& face : image.GetInvalidEdgeFaces())
        scene->AddInvalidEdge(face, edgeLook, state.invalidEdgeSource);
    scene->Merge(image.GetSymbolScene());

    BuildResult result;
    result.flags = flags;
    // Flags of 6 (built and complete) pass, 2 (built only) does not, so hints gather over the
    // intermediate answers. They are cleared only after being collected, and the next build does
    // not report them again.
    if (flags & AnswerFlags::AnswerComplete) {
        result.hints = assembly.CollectHints();
        assembly.hints.clear();
    }
    result.scene = std::move(scene);
    result.shape = std::make_shared<TopoDS_Shape>(assembly.MakeExportCompound());
    result.uncut = assembly.uncutElements;
    return result;
}

} // namespace Halvorn::PWCore
