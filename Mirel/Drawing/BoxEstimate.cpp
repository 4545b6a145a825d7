#include "Drawing/BoxEstimate.h"

#include "Support/Goof.h"

#include <type_traits>

namespace Halvorn {

Rect<double, 0u> GetBoxEst(const DrawingItem& item, const Transformation& transformation)
{
    return std::visit(
        [&](const auto& value) -> Rect<double, 0u> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, FancyPath>) {
                return value.GetBoundingBox(Transformation::Compose(transformation, value.transformation));
            } else if constexpr (std::is_same_v<T, Printable<FancyPath>> || std::is_same_v<T, Printable<PdfImage>>) {
                return value.GetBoundingBox(Transformation::Compose(transformation, value.item.transformation));
            } else if constexpr (std::is_same_v<T, PrintableGroup<PdfImage>>) {
                return value.GetBoundingBox(transformation);
            } else {
                throw Bug(wxString("Error in function GetBoxEst: Found unknown DrawingVar!"));
            }
        },
        item);
}

Rect<double, 0u> GetBoxEst(const Drawing& drawing, const std::optional<Transformation>& transformation)
{
    const Transformation& placement = transformation ? *transformation : drawing.transformation;
    if (drawing.items.empty())
        return {};
    Rect<double, 0u> box = GetBoxEst(drawing.items.front(), placement);
    for (std::size_t i = 1; i < drawing.items.size(); ++i) {
        const Rect<double, 0u> next = GetBoxEst(drawing.items[i], placement);
        box.Extend(next.first);
        box.Extend(next.second);
    }
    return box;
}

} // namespace Halvorn
