/*
 * Holds the shared part of the drawing back ends: it hands each item of a drawing to the drawer
 * for its type and keeps the placements the drawers work with. Printable paths are recoloured here
 * and then take the same DrawPath as plain ones. The page transformation and its inverse are set
 * together.
 */
#include "Drawing/Artist.h"

#include "Drawing/PrintColour.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <variant>

namespace Halvorn {

wxString AttributeValue(const DrawingAttributes& attributes, const wxString& name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? wxString() : found->second;
}

Artist::Artist(const Point<double, 0u>& pageSize) : pageSize_(pageSize)
{
}

void Artist::Draw(const Drawing& drawing, const DrawingAttributes& attributes)
{
    const Placement& deformation = drawing.transformation;
    for (const DrawingItem& item : drawing.items) {
        if (item.valueless_by_exception()) {
            std::cerr << "Undefined drawing type in Artist::Draw" << std::endl;
            continue;
        }
        // The branch is chosen at compile time for each alternative, and the last one takes
        // whatever the others leave, so a newly added item type would land in DrawLabel.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, FancyPath>) {
                    if (!value.paths.empty())
                        DrawPath(value, deformation, attributes);
                } else if constexpr (std::is_same_v<T, Printable<FancyPath>>) {
                    DrawPrintablePath(value, deformation, attributes);
                } else if constexpr (std::is_same_v<T, Printable<PdfImage>>) {
                    DrawImage(value, deformation, attributes);
                } else if constexpr (std::is_same_v<T, PrintableGroup<PdfImage>>) {
                    DrawImageGroup(value, deformation, attributes);
                } else {
                    DrawLabel(value, deformation, attributes);
                }
            },
            item);
    }
}

void Artist::SetDeformation(const Placement& placement)
{
    artistDeformation_ = placement;
}

void Artist::DrawPrintablePath(const Printable<FancyPath>& path, const Placement& drawingDeformation,
                               const DrawingAttributes& attributes)
{
    // The item is const, so the print colours go into a copy.
    FancyPath copy = path.item;
    if (printAppearance_) {
        const std::array<std::uint8_t, 3> background =
            path.againstWhite ? std::array<std::uint8_t, 3>{255, 255, 255} : path.color;
        // Clamping comes before the narrowing: an opacity of 0.5 gives 128, while 1.2 gives 306,
        // which is held at 255 instead of wrapping to 50.
        const auto alpha = static_cast<std::uint8_t>(std::clamp(std::lround(path.opacity * 255.0), 0L, 255L));
        copy.style.LineColor = ComposePrintColour(copy.style.LineColor, background, alpha, path.whiteTransparent);
        copy.style.FillColor = ComposePrintColour(copy.style.FillColor, background, alpha, path.whiteTransparent);
    }
    DrawPath(copy, drawingDeformation, attributes);
}

Rect<double, 0u> Artist::GetPageSize() const
{
    return Rect<double, 0u>({0.0, 0.0}, pageSize_);
}

void Artist::SetBasePlacement(const Placement& placement)
{
    // The inverse is computed first because it can throw; both members then keep their old,
    // matching values.
    Placement inverse = Transformation::Inverse(placement);
    pageTransformation_ = placement;
    inversePageTransformation_ = inverse;
}

} // namespace Halvorn
