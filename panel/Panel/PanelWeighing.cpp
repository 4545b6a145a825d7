// The panel drawn into the weighing image through a weighing drafter.
#include "Panel/Platte.h"

#include "Display/ArtistWeight.h"
#include "Export/PanelExporter.h"
#include "Panel/WeighingImage.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

namespace Halvorn::PWCore {

namespace {

// The pixels of the weighing image, before truncation.
constexpr double WeighingPixelBudget = 1000000.0;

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

} // namespace Halvorn::PWCore
