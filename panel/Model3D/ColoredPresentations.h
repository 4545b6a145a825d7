// The coloured presentations of a scene's plain shapes, for the viewer.
#pragma once

#include "Model3D/ShapeScene.h"

#include <AIS_ColoredShape.hxx>

#include <list>

namespace Halvorn::PWCore {

// The scene's prepared coloured presentations when it holds any; else one
// presentation (a PreparedColoredShape, not prepared) per look group, in
// look order, with the look's material (MaterialOfLook): of the shape for a
// group of one, of a compound of the shapes for a larger group. A group
// without shapes gives none.
std::list<opencascade::handle<AIS_ColoredShape>> ColoredPresentations(const ShapeScene& scene);

} // namespace Halvorn::PWCore
