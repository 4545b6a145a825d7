// Edge treatments on the rims of solids: a step (a band of a width milled to
// a depth along the rim), chamfers and fillets by OpenCASCADE's builders,
// and, where a builder fails or gives an invalid solid, a flat band face
// along the rim that the caller imprints into the solid instead. A face
// image given follows every change of the solid.
#pragma once

#include "Model3D/FaceImage.h"
#include "Panel/Model/EdgeKind.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <list>

namespace Halvorn::PWCore {

// An edge kind's treatment of the edges of a rim.
struct EdgeTreatmentRequest {
    // Micrometres.
    double width = 0.0;
    double depth = 0.0;
    // The chamfer angle (radians) of kinds 1 and 2, the fillet radius
    // (micrometres) of kind 3, else 0.
    double value = 0.0;
    // The EdgeKind alternative, 1 to 6.
    int kind = EdgeKind::None;
    std::list<TopoDS_Shape> edges;
};

// The request of the edge kind (its width, its offset as depth, and its
// angle or radius) for the edges.
EdgeTreatmentRequest MakeEdgeTreatmentRequest(const EdgeKind& edge, std::list<TopoDS_Shape> edges);

struct TreatedShape {
    // The treated solid, or the solid as it was when nothing was applied.
    TopoDS_Shape shape;
    // Empty, or the band face of a failed treatment.
    std::list<TopoDS_Shape> extraFaces;
};

// The solid with the edges rounded by the radius (mm). Nothing for a radius
// of 0 or less. When the fillet fails or the result is not a valid solid:
// the solid unchanged and the band face (ParallelContour on the face at the
// radius, healed), whose exceptions pass.
TreatedShape FilletEdges(const TopoDS_Shape& solid, const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face,
                         double radius, ImagePtr image);

// The solid with the edges chamfered by the distance (mm) at the angle
// (radians) against the reference face. Nothing for a distance of 0 or less
// or an angle within 1e-6 of 0. A failure as for FilletEdges, the band as
// wide as the distance.
TreatedShape ChamferEdges(const TopoDS_Shape& solid, const std::list<TopoDS_Shape>& edges, const TopoDS_Face& face,
                          double distance, double angle, ImagePtr image);

// The request's treatment of the solid at the face. Without a step (width
// and depth not both above 0): a chamfer of width - 1 µm at the angle for
// kinds 1 and 2, a fillet of radius - 1 µm for kind 3, nothing for the
// others. With a step: the band of the width cut to the depth out of the
// solid (which becomes the stepped solid), from the face into the solid
// (against the face's outward normal), then the chamfer or fillet on the
// step's inner rim; any failure in this ends the treatment with the
// solid as it then is and no extra face. An empty edge list changes
// nothing.
TreatedShape ApplyEdgeTreatment(TopoDS_Shape& solid, const TopoDS_Face& face, const EdgeTreatmentRequest& request,
                                ImagePtr image);

} // namespace Halvorn::PWCore
