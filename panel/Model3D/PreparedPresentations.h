// Presentations of a model's faces whose shaded triangles are filled in
// ahead, on the model builder's worker once the faces are meshed, so that
// the viewer's thread only hands the arrays on when it shows them. What the
// viewer draws is what OpenCASCADE's presentation of the same class draws:
// a presentation that was not prepared, or whose faces' meshes or drawing
// settings differ from what its arrays were made for, is computed by its
// base class.
//
// A presentation is prepared once, before any viewer shows it; from then on
// it is only read, so that the viewer may show it while the worker goes on.
#pragma once

#include <AIS_ColoredShape.hxx>
#include <AIS_TexturedShape.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Poly_Triangulation.hxx>

#include <vector>

namespace Halvorn::PWCore {

class ShapeScene;

// The meshes of the shape's faces, in the order of its faces.
std::vector<opencascade::handle<Poly_Triangulation>> FaceMeshes(const TopoDS_Shape& shape);

// An AIS_ColoredShape without sub-shape colours whose shaded mode can come
// prepared.
class PreparedColoredShape : public AIS_ColoredShape {
public:
    explicit PreparedColoredShape(const TopoDS_Shape& shape);

    // Fills the triangles of the shaded mode from the meshes of the shape's
    // faces, when the shape is a face or a compound of faces alone and
    // every face is meshed; nothing otherwise. Only the first call does
    // anything, so that later ones never change a presentation a viewer may
    // be showing.
    void PrepareShading();
    // True once PrepareShading filled the triangles.
    bool IsPrepared() const { return !meshes_.empty(); }
    // True once PrepareShading was called, whatever it did.
    bool Tried() const { return tried_; }

    DEFINE_STANDARD_RTTI_INLINE(PreparedColoredShape, AIS_ColoredShape)

protected:
    // The shaded mode from the prepared triangles where they still hold,
    // every other mode and case as AIS_ColoredShape computes it.
    void Compute(const opencascade::handle<PrsMgr_PresentationManager>& manager,
                 const opencascade::handle<Prs3d_Presentation>& presentation, const Standard_Integer mode) override;

private:
    opencascade::handle<Graphic3d_ArrayOfTriangles> triangles_;
    std::vector<opencascade::handle<Poly_Triangulation>> meshes_;
    bool tried_ = false;
};

// An AIS_TexturedShape of a face whose texture mode (3) can come prepared.
class PreparedTexturedShape : public AIS_TexturedShape {
public:
    explicit PreparedTexturedShape(const TopoDS_Shape& shape);

    // Fills the triangles of the texture mode, with the texture coordinates
    // of the presentation's origin, repeat and scale as set now, from the
    // mesh of the face; nothing when the shape is no face or has no mesh.
    // Only the first call does anything.
    void PrepareShading();
    // True once PrepareShading filled the triangles.
    bool IsPrepared() const { return !mesh_.IsNull(); }
    // True once PrepareShading was called, whatever it did.
    bool Tried() const { return tried_; }

    DEFINE_STANDARD_RTTI_INLINE(PreparedTexturedShape, AIS_TexturedShape)

protected:
    // The texture mode from the prepared triangles where they still hold,
    // every other mode and case as AIS_TexturedShape computes it.
    void Compute(const opencascade::handle<PrsMgr_PresentationManager>& manager,
                 const opencascade::handle<Prs3d_Presentation>& presentation, const Standard_Integer mode) override;

private:
    // The texture coordinates' origin, repeat and scale as the base class
    // takes them.
    void TextureMapping(gp_Pnt2d& origin, gp_Pnt2d& repeat, gp_Pnt2d& scale) const;

    opencascade::handle<Graphic3d_ArrayOfTriangles> triangles_;
    opencascade::handle<Poly_Triangulation> mesh_;
    gp_Pnt2d origin_, repeat_, scale_;
    bool tried_ = false;
};

// Prepares the scene's textured presentations (those tried before stay as
// they are) and
// makes its coloured presentations (ColoredPresentations), prepared, into
// scene.preparedColoured; side by side, on all cores, each presentation as
// it would be prepared alone, one after the other in this order. The
// scene's shapes must be meshed, and no viewer may show its presentations
// yet.
void PrepareShading(ShapeScene& scene);

} // namespace Halvorn::PWCore
