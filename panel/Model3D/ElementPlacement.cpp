/*
 * Reads an element's minting object for its help flag, symbol scene and placement, the last as
 * three separate transforms that SetPlacement stores in an image for moving its cutter and faces
 * later.
 */
#include "Model3D/ElementPlacement.h"

#include "Model3D/BoltShapes.h"
#include "Model3D/PlacementTransforms.h"
#include "Model3D/ShapeSceneSymbol.h"
#include "Panel/Elements/BoltSolidSymbol.h"

namespace Halvorn::PWCore {

bool IsHelpElement(const MintingObject& element)
{
    return (element.drawInfo.displayFlags.bits & DisplayFlagBits::HelpElement) != 0;
}

bool HasSymbolScene(const MintingObject& element)
{
    // An element without a symbol needs no test of its own, as dynamic_cast turns a null pointer
    // into null.
    const ElementSymbol* symbol = element.drawInfo.symbol.get();
    return dynamic_cast<const ShapeSceneSymbol*>(symbol) || dynamic_cast<const BoltSolidSymbol*>(symbol);
}

std::optional<ShapeScene> SymbolSceneOf(const MintingObject& element)
{
    const ElementSymbol* symbol = element.drawInfo.symbol.get();
    if (const auto* scene = dynamic_cast<const ShapeSceneSymbol*>(symbol))
        return scene->scene;
    if (const auto* bolt = dynamic_cast<const BoltSolidSymbol*>(symbol))
        return BoltSolidScene(bolt->solid);
    return std::nullopt;
}

ElementPlacement PlacementOf(const MintingObject& element, double z)
{
    const Halvorn::Placement& deformation = element.drawInfo.deformation;
    // The initializers follow the field order of ElementPlacement; since its fields are all
    // gp_Trsf, the compiler would accept them swapped.
    return {ReverseSideMirror(element.drawInfo.displayFlags.side), RotationOf(deformation.GetDeformation()),
            TranslationTo(deformation.Translation(), z)};
}

void SetPlacement(Image& image, const ElementPlacement& placement)
{
    image.transform1 = placement.rotation;
    image.transform2 = placement.translation;
    image.transform3 = placement.mirror;
}

} // namespace Halvorn::PWCore
