// The panel drawn into the weighing image through a weighing drafter, and
// the weight and material area measured from it.
#include "Panel/Platte.h"

#include "Display/ArtistWeight.h"
#include "Display/Display2D.h"
#include "Display/Drafter2dWeight.h"
#include "Display/DrawAreaWeight.h"
#include "Display/WeighingMeasures.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDrawing.h"
#include "Panel/PanelExportDrawing.h"
#include "Panel/WeighingImage.h"
#include "Support/Goof.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// The pixels of the weighing image, before truncation.
constexpr double WeighingPixelBudget = 1000000.0;

// The channels of the weighing image: the depth removed from the front and
// from the back, and the panel material.
constexpr int FrontDepth = 0, BackDepth = 1, Material = 2;

// The weight in 1/100 g of the volume (mm³) at the density (kg/m³).
std::int32_t WeightOf(double volume, std::int32_t density)
{
    return static_cast<std::int32_t>(static_cast<double>(density) * volume * 100.0 / 1000000.0);
}

} // namespace

WeighingImage Platte::RenderForWeighing(Halvorn::Drafter2dBase& drafter) const
{
    if (!GetBorder())
        throw Halvorn::ValueError("Border must not be null.");
    const Halvorn::Box box = GetPanelExtents(4);
    const double x1 = box.first.x, y1 = box.first.y, x2 = box.second.x, y2 = box.second.y;
    WeighingImage result;
    result.size = {std::fabs(x1 - x2), std::fabs(y1 - y2)};
    const double area = result.size.x * result.size.y;
    // The scale is derived from the product: an outline box without width
    // or height has none.
    if (!(area > 0.0) || !std::isfinite(area))
        throw Halvorn::ValueError("Weighing needs panel extents of non-zero width and height, not " +
                                  std::to_string(result.size.x) + " x " + std::to_string(result.size.y) + " mm.");
    const double scale = std::sqrt(WeighingPixelBudget / area);
    const double xmin = scale * std::min(x1, x2), xmax = scale * std::max(x1, x2);
    const double ymin = scale * std::min(y1, y2), ymax = scale * std::max(y1, y2);
    const int width = static_cast<int>(std::fabs(xmax - xmin));
    const int height = static_cast<int>(std::fabs(ymax - ymin));
    if (width <= 0 || height <= 0)
        return result;
    result.image.Create(width, height, true);
    Halvorn::ArtistWeight artist(result.image);
    artist.SetDeformation(Halvorn::Placement(
        Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance, 0, scale, scale, 0), {-xmin, -ymin}));
    ExportPanel(drafter, artist, this, 0, OutlineInput::Border);
    return result;
}

bool Platte::HasOutlineArea() const
{
    const Halvorn::Box box = GetPanelExtents(4);
    const double area = std::fabs(box.first.x - box.second.x) * std::fabs(box.first.y - box.second.y);
    return area > 0.0 && std::isfinite(area);
}

MaterialAreaAndWeight Platte::GetMaterialAreaAndWeight() const
{
    // A flat outline holds no material to weigh.
    if (GetBorder() && !HasOutlineArea())
        return {};
    const std::int32_t thickness = GetThickness();
    Halvorn::Drafter2dWeight drafter(thickness, Halvorn::DraftOptions::ForWeighing());
    const WeighingImage weighing = RenderForWeighing(drafter);
    const double volume =
        Halvorn::MeasureChannelVolume(drafter, weighing.image, weighing.size, FrontDepth, BackDepth, Material);
    MaterialAreaAndWeight result;
    result.area = Halvorn::MeasureChannelArea(weighing.image, weighing.size, FrontDepth, BackDepth, Material);
    result.weight = WeightOf(volume, GetBorder()->GetStoffValue());
    return result;
}

std::int32_t Platte::GetWeight() const
{
    return GetMaterialAreaAndWeight().weight;
}

double Platte::GetMaterialArea() const
{
    return GetMaterialAreaAndWeight().area;
}

double Platte::GetMaterialVolumeByDisplay() const
{
    if (!GetBorder())
        throw Halvorn::ValueError("Border must not be null.");
    TDrawAreaWeight area;
    area.thickness = GetThickness();
    area.SetPageRect(GetPanelExtents(4));
    Halvorn::Display2D display(area, GetProgramSettings());
    display.SetDrawingType(5);
    const std::uint32_t symbolKind = display.GetMintTypes().symbolKind;

    std::vector<const Element*> elements;
    for (const Element* element : CollectDrawList(*this).elements) {
        const std::uint32_t type = element->GetType();
        if (type != ElementTypeNumber::TextGravur && type != ElementTypeNumber::HPGLGravur &&
            type != ElementTypeNumber::GravurItem && type != ElementTypeNumber::GraphItem)
            elements.push_back(element);
    }
    // Outlines first, then shallower before deeper, through cuts last.
    const auto rank = [](const Element* e) {
        const std::int64_t depth = e->GetDepth();
        return e->GetType() == ElementTypeNumber::Border ? std::int64_t(-2) : depth < 0 ? INT64_MAX : depth;
    };
    std::stable_sort(elements.begin(), elements.end(),
                     [&](const Element* a, const Element* b) { return rank(a) < rank(b); });

    for (const Element* element : elements) {
        ElementDrawInfo info = element->GetDrawInfo(0, static_cast<std::int32_t>(symbolKind));
        if (element->GetType() == ElementTypeNumber::Border) {
            // The outline marks the panel body: full material (level 0),
            // whatever depth its drawing carries for the other views.
            info.shape.depth = 0;
            area.SetWeighMode(1);
            // Fill and edge machining; the area's pen draws no strokes.
            display.DrawBorder(info, 0x3);
        } else {
            area.SetWeighSide(info.displayFlags.side == 1 ? 1 : 0);
            display.DrawDecorations(info);
        }
    }
    return area.GetMaterialVolume();
}

} // namespace Halvorn::PWCore
