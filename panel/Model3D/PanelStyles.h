// The looks that come with a panel's outline: the look of faces that show
// the raw material, the look of the panel's surface, and whether cut faces
// take the surface look too (a coated panel).
#pragma once

#include "Display/Display.h"
#include "Model3D/SurfaceLook.h"

namespace Halvorn::PWCore {

struct PanelStyles {
    SurfaceLook cutFaceStyle;
    SurfaceLook surfaceStyle;
    bool styleOnCutFaces = false;
};

// The styles of the outline's material values: the cut-face look of the
// substance's gloss and colour, the surface look of the material's gloss
// and colour, cut faces styled when the material is coated. Colours are
// taken with red in the lowest byte; every look is opaque.
PanelStyles PanelStylesOf(const PanelMaterialInfo& material);

} // namespace Halvorn::PWCore
