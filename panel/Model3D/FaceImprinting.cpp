/*
 * Splits every face the image holds along the region with one common and one cut per face, and
 * gathers the resulting pieces in a single sewing. The image is kept in step: pieces outside
 * succeed their face, pieces inside succeed the region. Split faces and the region are removed
 * only after their successors are recorded, and the image then follows the sewing, the solid and
 * the final repair.
 */
#include "Model3D/FaceImprinting.h"

#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeRepair.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

namespace Halvorn::PWCore {

TopoDS_Shape ImprintFace(const TopoDS_Shape&, const TopoDS_Shape& region, PreImage& image)
{
    BRepBuilderAPI_Sewing sewing(1e-6, true, true, true, false);
    // Both lists are copies taken before the loop, because the loop removes faces from the image
    // and adds successors to it.
    const std::list<TopoDS_Shape> faces = image.GetFaces();
    const std::list<TopoDS_Shape> invalid = image.GetInvalidEdgeFaces();
    for (const TopoDS_Shape& face : faces) {
        BRepAlgoAPI_Common common;
        common.SetNonDestructive(true);
        TopTools_ListOfShape arguments, tools;
        arguments.Append(face);
        tools.Append(region);
        common.SetArguments(arguments);
        common.SetTools(tools);
        common.Build();
        const TopoDS_Shape inside = common.Shape();
        const std::list<TopoDS_Shape> insideFaces = FacesOf(inside);

        // The cut takes away the common part just found, not the region itself, so inside and
        // outside pieces complement each other.
        BRepAlgoAPI_Cut cut;
        cut.SetFuzzyValue(0.001);
        TopTools_ListOfShape cutTools;
        cutTools.Append(inside);
        cut.SetArguments(arguments);
        cut.SetTools(cutTools);
        cut.Build();
        const std::list<TopoDS_Shape> outsideFaces = FacesOf(cut.Shape());

        if (insideFaces.empty()) {
            sewing.Add(face);
        } else if (outsideFaces.empty()) {
            // Nothing of the face is left outside: it is sewn whole and passes to the region as
            // its successor.
            image.RemoveFace(face);
            image.AddSuccessor(region, face);
            sewing.Add(face);
        } else {
            for (const TopoDS_Shape& piece : outsideFaces) {
                sewing.Add(piece);
                image.AddSuccessor(face, piece);
            }
            for (const TopoDS_Shape& piece : insideFaces) {
                sewing.Add(piece);
                image.AddSuccessor(region, piece);
            }
            image.RemoveFace(face);
        }
    }
    // The region itself is left out, since its pieces are already in the sewing and would
    // otherwise be doubled.
    for (const TopoDS_Shape& face : invalid)
        if (!face.IsEqual(region))
            sewing.Add(face);
    image.RemoveFace(region);
    sewing.Perform();
    image.UpdateImg(sewing);

    TopoDS_Shape result = sewing.SewedShape();
    if (!result.IsNull() && result.ShapeType() == TopAbs_SHELL) {
        BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(result));
        solid.Build();
        result = solid.Shape();
        image.UpdateImg(solid);
    } else if (!result.IsNull() && result.ShapeType() == TopAbs_SOLID) {
        result = TopoDS::Solid(result);
    }
    FixShape(result, &image);
    return result;
}

} // namespace Halvorn::PWCore
