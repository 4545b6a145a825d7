// A plate's rim chamfered or rounded without paying for its holes.
#pragma once

#include "Model3D/EdgeTreatments.h"

namespace Halvorn::PWCore {

// The same treatment of a plate's outer rim, made on the plate without its
// holes and the holes then put back as they were: the holes are the faces
// reached from the face's other wires (through faces of one wire), the
// other faces they end on getting their wires back. The solid and the
// image come out as ApplyEdgeTreatment gives them, the holes' faces first
// in the solid, at the cost of the few rim faces rather than of every
// hole. Made by ApplyEdgeTreatment instead when the face has no other
// wire, the edges are not all on one wire of the face, a hole reaches
// that wire, the solid is not one shell, the request holds a step or a
// fillet wider than the edge, the treatment of the plain plate fails or a
// hole does not lie inside its treated face.
TreatedShape ApplyRimTreatment(TopoDS_Shape& solid, const TopoDS_Face& face, const EdgeTreatmentRequest& request,
                               ImagePtr image);

} // namespace Halvorn::PWCore
