/*
 * Draws a panel in two stages: the border and then the listed elements are fed into the drafter,
 * and only after the last of them is the drafter's result fetched and passed to the artist. An
 * error while elements are minted or drafted therefore leaves the artist untouched. The page is
 * computed separately, from the panel's extents alone.
 */
#include "Panel/PanelExportDrawing.h"

#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

namespace Halvorn::PWCore {

void ExportPanel(Halvorn::Drafter2dBase& drafter, Halvorn::Artist& artist, const Platte* panel,
                 std::int32_t attributeMode, OutlineInput outline)
{
    if (!panel)
        throw Halvorn::RuntimeError("Error in PanelExporter::Export : Panel must not be null.");
    std::int32_t side = drafter.GetMintSide();
    std::int32_t type = drafter.GetDrawingType();
    const Border* border = panel->GetBorder();
    if (!border)
        throw Halvorn::ValueError("Border must not be null.");
    {
        ElementDrawInfo info = border->GetDrawInfo(side, type);
        Attributes attributes = border->GetAttributes(attributeMode);
        // The copying form: the natural drafter takes the outline's colour
        // as the colour under prints from it.
        if (outline == OutlineInput::WithView)
            drafter.PutWithView(info, attributes);
        else
            drafter.PutBorder(info, attributes);
    }
    for (const Element* element : GetElementList(panel, false, true)) {
        // Asked again before each element, so a type or side that changes while earlier items are
        // put reaches the next Mint.
        type = drafter.GetDrawingType();
        side = drafter.GetMintSide();
        for (MintingObject& item : element->Mint(side, type, attributeMode))
            drafter.Put(std::move(item.drawInfo), std::move(item.attributes));
    }
    const std::any result = drafter.GetResult();
    // The pointer form of any_cast yields null on a mismatch instead of throwing
    // std::bad_any_cast, which lets the check below raise the TypeError.
    const auto* drawings = std::any_cast<Halvorn::DraftedDrawings>(&result);
    if (!drawings)
        throw Halvorn::TypeError("Unkown drawing type.");
    for (const auto& [drawing, attributes] : *drawings)
        artist.Draw(drawing, attributes.values);
}

ExportPage ExportPageOf(const Platte& panel)
{
    const Halvorn::Box extents = panel.GetPanelExtents(4);
    // Works whichever corner comes first: corners (-10, 5) and (90, 55) give size 100 x 50 and
    // shift (10, -5).
    return {{std::fabs(extents.second.x - extents.first.x), std::fabs(extents.second.y - extents.first.y)},
            {-std::min(extents.first.x, extents.second.x), -std::min(extents.first.y, extents.second.y)}};
}

} // namespace Halvorn::PWCore
