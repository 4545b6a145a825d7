/*
 * Builds bolt and nut solids by extruding circular faces, fusing the shaft or tube with its collar
 * and wrapping the result in a scene of one look. BoltSolidScene picks the builder from the
 * solid's nut flag. A failed fuse throws, while a failed chamfer is tolerated.
 */
#include "Model3D/BoltShapes.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

namespace Halvorn::PWCore {

namespace {

TopoDS_Wire CircleWire(const gp_Circ& circle)
{
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
}

// The ring (or disc, without a bore) at the height z, its face normal n.
TopoDS_Face RingFace(double z, double outer, const gp_Dir& normal, const gp_Circ* bore)
{
    BRepBuilderAPI_MakeFace face(CircleWire(gp_Circ(gp_Ax2(gp_Pnt(0, 0, z), normal), outer)), false);
    // The bore's circle must run opposite to the outer one to count as a hole, so callers give it
    // an axis opposed to the face normal.
    if (bore)
        face.Add(CircleWire(*bore));
    return face.Face();
}

ShapeScene SceneOf(const TopoDS_Shape& shape)
{
    ShapeScene scene;
    scene.AddPlain(shape, BoltLook);
    return scene;
}

TopoDS_Shape Fuse(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    BRepAlgoAPI_Fuse fuse(a, b);
    if (!fuse.IsDone())
        StdFail_NotDone::Raise("The bolt's fuse failed");
    return fuse.Shape();
}

} // namespace

ShapeScene MkStudShape(double L, double o, double r1, double r2, double rb, double h, bool hollow)
{
    const gp_Pnt centre(0, 0, -o);
    // The zero radius is never built: the bore is passed on only when hollow, after its radius is
    // set.
    gp_Circ bore(gp_Ax2(centre, -gp::DZ()), 0);
    if (hollow)
        bore.SetRadius(rb);
    const TopoDS_Face face = RingFace(-o, r1, gp::DZ(), hollow ? &bore : nullptr);
    const TopoDS_Shape shaft = BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, L), false, true).Shape();
    // With L = 10, o = 2 and h = 3 the shaft spans z = -2 to 8 and the collar -2 to -5. The collar
    // is a full cylinder, so a hollow shaft's bore ends at it.
    const TopoDS_Shape collar = BRepPrimAPI_MakeCylinder(gp_Ax2(centre, -gp::DZ()), r2, h).Shape();
    return SceneOf(Fuse(shaft, collar));
}

ShapeScene MkNutShape(double L, double r1, double r2, double rb, double h)
{
    const gp_Circ outer(gp_Ax2(gp_Pnt(0, 0, L), -gp::DZ()), r1);
    const gp_Circ tubeBore(gp_Ax2(gp_Pnt(0, 0, L), gp::DZ()), rb);
    // Kept by name because the chamfer must be given this very edge. The prism is made without
    // copying (its first flag), so the tube still contains the edge and the top face.
    const TopoDS_Edge outerEdge = BRepBuilderAPI_MakeEdge(outer).Edge();
    BRepBuilderAPI_MakeFace tubeFace(BRepBuilderAPI_MakeWire(outerEdge).Wire(), false);
    tubeFace.Add(CircleWire(tubeBore));
    const TopoDS_Face top = tubeFace.Face();
    BRepPrimAPI_MakePrism prism(top, gp_Vec(0, 0, -L), false, true);
    TopoDS_Shape tube = prism.Shape();
    try {
        BRepFilletAPI_MakeChamfer chamfer(tube);
        // The distance is measured on the top face; at 45 degrees the cut goes equally far down
        // the side. A tube of radius 3 is left with a top radius of 2.5.
        chamfer.AddDA(0.5, 0.7853981633974483, outerEdge, top);
        chamfer.Build();
        // The tube is replaced only by a finished chamfer, so the fuse below has a valid shape
        // either way.
        if (chamfer.IsDone())
            tube = chamfer.Shape();
    } catch (const Standard_Failure&) {
        // The tube stays without its chamfer.
    }
    // Same radius and axis as the tube's bore, so the hole continues through the collar.
    const gp_Circ collarBore(gp_Ax2(gp::Origin(), gp::DZ()), rb);
    const TopoDS_Face collarFace = RingFace(0, r2, -gp::DZ(), &collarBore);
    const TopoDS_Shape collar = BRepPrimAPI_MakePrism(collarFace, gp_Vec(0, 0, -h), false, true).Shape();
    return SceneOf(Fuse(tube, collar));
}

ShapeScene BoltSolidScene(const BoltSolid& solid)
{
    // A nut uses neither the depth offset nor the standoff flag. The core radius is the bore in
    // both cases, though a stud ignores it unless it is a standoff.
    if (solid.nut)
        return MkNutShape(solid.length, solid.bodyRadius, solid.plateRadius, solid.coreRadius, solid.socketHeight);
    return MkStudShape(solid.length, solid.depthOffset, solid.bodyRadius, solid.plateRadius, solid.coreRadius,
                       solid.socketHeight, solid.standoff);
}

} // namespace Halvorn::PWCore
