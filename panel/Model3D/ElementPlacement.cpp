#include "Model3D/ElementPlacement.h"

#include "Model3D/PlacementTransforms.h"
#include "Model3D/ShapeSceneSymbol.h"

namespace Halvorn::PWCore {

bool IsHelpElement(const MintingObject& element)
{
    return (element.drawInfo.displayFlags.bits & DisplayFlagBits::HelpElement) != 0;
}

const ShapeScene* SymbolSceneOf(const MintingObject& element)
{
    const auto* symbol = dynamic_cast<const ShapeSceneSymbol*>(element.drawInfo.symbol.get());
    return symbol ? &symbol->scene : nullptr;
}

ElementPlacement PlacementOf(const MintingObject& element, double z)
{
    const Halvorn::Placement& deformation = element.drawInfo.deformation;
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
