// What the solid's building reads of an element's minting object: whether
// it is a help element, the 3D symbol it carries, and the three transforms
// that put its body from local coordinates onto the panel.
#pragma once

#include "Model3D/FaceImage.h"
#include "Model3D/ShapeScene.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <gp_Trsf.hxx>

#include <optional>

namespace Halvorn::PWCore {

// Applied in the order mirror, rotation, translation.
struct ElementPlacement {
    // The mirror in z = 0 for a reverse-side element, else the identity.
    gp_Trsf mirror;
    // About the z axis by the deformation's angle.
    gp_Trsf rotation;
    // To the deformation's translation at the height z.
    gp_Trsf translation;
};

// True when display flag bit 0 is set.
bool IsHelpElement(const MintingObject& element);

// Whether the element carries a 3D symbol: a scene, or a bolt's solid.
bool HasSymbolScene(const MintingObject& element);
// The scene of the element's 3D symbol: the scene it carries, or the solid
// built of a bolt's sizes (BoltSolidScene); none when it carries neither.
// OpenCASCADE's exceptions of the building pass.
std::optional<ShapeScene> SymbolSceneOf(const MintingObject& element);

// The element's placement with its translation at the height z.
ElementPlacement PlacementOf(const MintingObject& element, double z);

// Stores the placement in the image: transform1 the rotation, transform2
// the translation, transform3 the mirror.
void SetPlacement(Image& image, const ElementPlacement& placement);

} // namespace Halvorn::PWCore
