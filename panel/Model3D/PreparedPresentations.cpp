#include "Model3D/PreparedPresentations.h"

#include "Model3D/ColoredPresentations.h"
#include "Model3D/ShapeScene.h"

#include <AIS_DisplayMode.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_Group.hxx>
#include <OSD_Parallel.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>

#include <functional>
#include <unordered_map>

namespace Halvorn::PWCore {

namespace {

// Whether the shape is a face or a compound of faces alone: the shapes whose
// shaded presentation holds nothing but the triangles of their faces.
bool FacesAlone(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return false;
    if (shape.ShapeType() == TopAbs_FACE)
        return true;
    if (shape.ShapeType() != TopAbs_COMPOUND)
        return false;
    bool any = false;
    for (TopoDS_Iterator child(shape); child.More(); child.Next()) {
        if (child.Value().ShapeType() != TopAbs_FACE)
            return false;
        any = true;
    }
    return any;
}

// Whether a textured presentation of the shape fills triangles: a face with
// a mesh.
bool FillsFace(const TopoDS_Shape& shape)
{
    TopLoc_Location location;
    return !shape.IsNull() && shape.ShapeType() == TopAbs_FACE &&
           !BRep_Tool::Triangulation(TopoDS::Face(shape), location).IsNull();
}

bool AllMeshed(const std::vector<opencascade::handle<Poly_Triangulation>>& meshes)
{
    for (const opencascade::handle<Poly_Triangulation>& mesh : meshes)
        if (mesh.IsNull())
            return false;
    return !meshes.empty();
}

// Whether the drawer draws the shaded mode of faces alone as their
// triangles only: no automatic meshing, no face boundaries, no vertices.
bool DrawsTrianglesOnly(const opencascade::handle<Prs3d_Drawer>& drawer)
{
    return !drawer->IsAutoTriangulation() && !drawer->FaceBoundaryDraw() && drawer->VertexDrawMode() != Prs3d_VDM_All;
}

// One group of the triangles in the drawer's shading aspect, open (no back
// faces culled), as OpenCASCADE's shading of open shapes makes it.
void AddTriangles(const opencascade::handle<Prs3d_Presentation>& presentation,
                  const opencascade::handle<Prs3d_Drawer>& drawer,
                  const opencascade::handle<Graphic3d_ArrayOfTriangles>& triangles, bool groupAspect)
{
    const opencascade::handle<Graphic3d_Group> group = presentation->NewGroup();
    group->SetClosed(false);
    if (groupAspect)
        group->SetGroupPrimitivesAspect(drawer->ShadingAspect()->Aspect());
    else
        group->SetPrimitivesAspect(drawer->ShadingAspect()->Aspect());
    group->AddPrimitiveArray(triangles);
}

} // namespace

std::vector<opencascade::handle<Poly_Triangulation>> FaceMeshes(const TopoDS_Shape& shape)
{
    std::vector<opencascade::handle<Poly_Triangulation>> meshes;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        TopLoc_Location location;
        meshes.push_back(BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location));
    }
    return meshes;
}

PreparedColoredShape::PreparedColoredShape(const TopoDS_Shape& shape) : AIS_ColoredShape(shape)
{
}

void PreparedColoredShape::PrepareShading()
{
    if (tried_)
        return;
    tried_ = true;
    if (!FacesAlone(myshape))
        return;
    std::vector<opencascade::handle<Poly_Triangulation>> meshes = FaceMeshes(myshape);
    if (!AllMeshed(meshes))
        return;
    // Without a texture, as a presentation of a material shows it.
    triangles_ = StdPrs_ShadedShape::FillTriangles(myshape, false, myUVOrigin, myUVRepeat, myUVScale);
    if (!triangles_.IsNull())
        meshes_ = std::move(meshes);
}

void PreparedColoredShape::Compute(const opencascade::handle<PrsMgr_PresentationManager>& manager,
                                   const opencascade::handle<Prs3d_Presentation>& presentation,
                                   const Standard_Integer mode)
{
    const opencascade::handle<Graphic3d_AspectFillArea3d>& aspect = myDrawer->ShadingAspect()->Aspect();
    const bool textured = aspect->ToMapTexture() && !aspect->TextureMap().IsNull();
    if (mode != AIS_Shaded || triangles_.IsNull() || IsInfinite() || !myShapeColors.IsEmpty() ||
        !DrawsTrianglesOnly(myDrawer) || textured || FaceMeshes(myshape) != meshes_) {
        AIS_ColoredShape::Compute(manager, presentation, mode);
        return;
    }
    AddTriangles(presentation, myDrawer, triangles_, false);
    // Handed on: the viewer keeps them, and a later computation is the
    // base class's.
    triangles_.Nullify();
}

PreparedTexturedShape::PreparedTexturedShape(const TopoDS_Shape& shape) : AIS_TexturedShape(shape)
{
}

void PreparedTexturedShape::TextureMapping(gp_Pnt2d& origin, gp_Pnt2d& repeat, gp_Pnt2d& scale) const
{
    origin = myIsCustomOrigin ? myUVOrigin : gp_Pnt2d(0.0, 0.0);
    repeat = myUVRepeat;
    scale = myToScale ? myUVScale : gp_Pnt2d(1.0, 1.0);
}

void PreparedTexturedShape::PrepareShading()
{
    if (tried_)
        return;
    tried_ = true;
    if (myshape.IsNull() || myshape.ShapeType() != TopAbs_FACE)
        return;
    TopLoc_Location location;
    const opencascade::handle<Poly_Triangulation> mesh = BRep_Tool::Triangulation(TopoDS::Face(myshape), location);
    if (mesh.IsNull())
        return;
    TextureMapping(origin_, repeat_, scale_);
    triangles_ = StdPrs_ShadedShape::FillTriangles(myshape, true, origin_, repeat_, scale_);
    if (!triangles_.IsNull())
        mesh_ = mesh;
}

void PreparedTexturedShape::Compute(const opencascade::handle<PrsMgr_PresentationManager>& manager,
                                    const opencascade::handle<Prs3d_Presentation>& presentation,
                                    const Standard_Integer mode)
{
    gp_Pnt2d origin, repeat, scale;
    TextureMapping(origin, repeat, scale);
    TopLoc_Location location;
    if (mode != 3 || triangles_.IsNull() || myshape.IsNull() || myshape.ShapeType() != TopAbs_FACE || IsInfinite() ||
        !DrawsTrianglesOnly(myDrawer) || !origin.IsEqual(origin_, 0) || !repeat.IsEqual(repeat_, 0) ||
        !scale.IsEqual(scale_, 0) || BRep_Tool::Triangulation(TopoDS::Face(myshape), location) != mesh_) {
        AIS_TexturedShape::Compute(manager, presentation, mode);
        return;
    }
    AddTriangles(presentation, myDrawer, triangles_, true);
    updateAttributes(presentation);
    triangles_.Nullify();
}

void PrepareShading(ShapeScene& scene)
{
    if (scene.preparedColoured.empty())
        scene.preparedColoured = ColoredPresentations(scene);
    std::vector<std::function<void()>> jobs;
    // Each mesh that the jobs fill triangles from, with the first face, in
    // the jobs' order, that does so, and whether a later job does too.
    struct FirstUse {
        TopoDS_Face face;
        std::size_t job;
        bool shared = false;
    };
    std::unordered_map<const Poly_Triangulation*, FirstUse> uses;
    std::vector<std::pair<TopoDS_Face, opencascade::handle<Poly_Triangulation>>> shared;
    // fills: whether the job fills triangles (and so computes missing
    // normals) from the faces of the shape.
    const auto add = [&](const TopoDS_Shape& shape, bool fills, std::function<void()> job) {
        const std::size_t index = jobs.size();
        for (TopExp_Explorer faces(shape, TopAbs_FACE); fills && faces.More(); faces.Next()) {
            const TopoDS_Face& face = TopoDS::Face(faces.Current());
            TopLoc_Location location;
            const opencascade::handle<Poly_Triangulation>& mesh = BRep_Tool::Triangulation(face, location);
            if (mesh.IsNull())
                continue;
            const auto [found, first] = uses.try_emplace(mesh.get(), FirstUse{face, index});
            if (!first && found->second.job != index && !found->second.shared) {
                found->second.shared = true;
                shared.emplace_back(found->second.face, mesh);
            }
        }
        jobs.push_back(std::move(job));
    };
    for (const ShapeScene::Presentation& presentation : scene.presentations) {
        opencascade::handle<PreparedTexturedShape> prepared =
            opencascade::handle<PreparedTexturedShape>::DownCast(presentation);
        if (!prepared.IsNull() && !prepared->IsPrepared())
            add(prepared->Shape(), !prepared->Tried() && FillsFace(prepared->Shape()),
                [prepared] { prepared->PrepareShading(); });
    }
    for (const opencascade::handle<AIS_ColoredShape>& coloured : scene.preparedColoured) {
        opencascade::handle<PreparedColoredShape> prepared =
            opencascade::handle<PreparedColoredShape>::DownCast(coloured);
        if (!prepared.IsNull() && !prepared->IsPrepared())
            add(prepared->Shape(),
                !prepared->Tried() && FacesAlone(prepared->Shape()) && AllMeshed(FaceMeshes(prepared->Shape())),
                [prepared] { prepared->PrepareShading(); });
    }

    // Filling triangles computes the normals of meshes that have none, and
    // writes them into the mesh: the meshes that several jobs share get
    // theirs first, from the face that would have computed them in the
    // jobs' order, so that every job then only reads them and all go side
    // by side.
    OSD_Parallel::For(0, static_cast<int>(shared.size()), [&](int index) {
        const auto& [face, mesh] = shared[static_cast<std::size_t>(index)];
        StdPrs_ToolTriangulatedShape::ComputeNormals(face, mesh);
    });
    OSD_Parallel::For(0, static_cast<int>(jobs.size()), [&](int index) { jobs[static_cast<std::size_t>(index)](); });
}

} // namespace Halvorn::PWCore
