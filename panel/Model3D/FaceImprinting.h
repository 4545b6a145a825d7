// The imprint of a region face (the band of a failed edge treatment) into a
// solid: the faces it overlaps are split along its boundary, the pieces
// inside become invalid-edge faces of the image, and the solid is sewn
// again from all faces.
#pragma once

#include "Model3D/FaceImage.h"

#include <TopoDS_Shape.hxx>

namespace Halvorn::PWCore {

// The solid with the region imprinted, healed, sewn from the image's faces
// (the solid passed in is not read): the image must hold every face of the
// solid, and the region face among its invalid-edge faces (so that the
// pieces inherit that). A sewing that does not close is returned
// as it is, healed. OpenCASCADE's exceptions pass.
TopoDS_Shape ImprintFace(const TopoDS_Shape& solid, const TopoDS_Shape& region, PreImage& image);

} // namespace Halvorn::PWCore
