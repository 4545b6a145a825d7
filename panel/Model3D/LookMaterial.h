// The OpenCASCADE material of a surface look.
#pragma once

#include "Model3D/SurfaceLook.h"

#include <Graphic3d_MaterialAspect.hxx>

namespace Halvorn::PWCore {

// A physical material of the look's colour c = (r, g, b) / 255: diffuse
// colour and colour c, ambient colour 0.7 c, specular colour the look's grey
// level, transparency (255 - alpha) / 255, shininess 0.7; colours as sRGB.
Graphic3d_MaterialAspect MaterialOfLook(const SurfaceLook& look);

} // namespace Halvorn::PWCore
