// The panel drawn into the weighing image through a weighing drafter, and
// the weight and material area measured from it.
#include "Panel/Platte.h"

#include "Display/ArtistWeight.h"
#include "Display/Drafter2dWeight.h"
#include "Display/WeighingMeasures.h"
#include "Export/PanelExporter.h"
#include "Panel/Elements/Border.h"
#include "Panel/WeighingImage.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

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
    // An outline box without width or height gives no scale: no pixels,
    // nothing drawn, so weight and area measure 0.
    if (!(area > 0.0) || !std::isfinite(area))
        return result;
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
    artist.Flush();
    return result;
}

MaterialAreaAndWeight Platte::GetMaterialAreaAndWeight() const
{
    const std::int32_t thickness = GetThickness();
    Halvorn::Drafter2dWeight drafter(thickness, Halvorn::DraftOptions::ForWeighing());
    const WeighingImage weighing = RenderForWeighing(drafter);
    const double volume =
        Halvorn::MeasureChannelInk(thickness, weighing.image, weighing.size, FrontDepth, BackDepth, Material);
    MaterialAreaAndWeight result;
    result.area = Halvorn::MeasureChannelArea(weighing.image, weighing.size, FrontDepth, BackDepth, Material);
    result.weight = WeightOf(volume, GetBorder()->StoffValue);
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

} // namespace Halvorn::PWCore
