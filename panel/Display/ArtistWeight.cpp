/*
 * Paints filled paths into a wxImage by raising channel bytes. The constructor sets up the page
 * size and the vertical flip; DrawPath turns the paths into whole-pixel polygons and hands them to
 * one ScanlineFill call, whose callback writes straight into the image data. Because a byte can
 * only grow, the order of the DrawPath calls does not change the result.
 */
#include "Display/ArtistWeight.h"

#include "Display/ScanlineFill.h"
#include "Drawing/FancyPath.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"
#include "Paths/Path.h"
#include "Paths/PathTransformation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Halvorn {

namespace {

Placement DeviceFlip(double height)
{
    return Placement(DeformationInfo(DefaultDeformationTolerance, 0, 1, -1, 0), {0, height});
}

bool HasPixels(const wxImage& image)
{
    return image.IsOk() && image.GetWidth() > 0 && image.GetHeight() > 0;
}

wxPoint Pixel(const Point<double, 0u>& p)
{
    return wxPoint(Detail::RoundToInt32(p.x), Detail::RoundToInt32(p.y));
}

} // namespace

// The base class is initialised before image_, so the size is read from the parameter. An image
// without pixels gives a page of 0 by 0.
ArtistWeight::ArtistWeight(wxImage& image)
    : Artist({HasPixels(image) ? double(image.GetWidth()) : 0.0, HasPixels(image) ? double(image.GetHeight()) : 0.0}),
      image_(&image)
{
    SetBasePlacement(DeviceFlip(pageSize_.y));
}

void ArtistWeight::DrawPath(const FancyPath& path, const Placement& drawingDeformation, const DrawingAttributes&)
{
    if (!HasPixels(*image_) || path.style.FillStyle != 0)
        return;
    const Placement toPixels = Transformation::Compose(
        pageTransformation_,
        Transformation::Compose(artistDeformation_, Transformation::Compose(drawingDeformation, path.transformation)));
    // All paths share one flat point list; counts tells how many points in a row belong to each
    // path.
    std::vector<wxPoint> points;
    std::vector<int> counts;
    for (const Path& one : path.paths) {
        const Polyline line = TransformPath(toPixels, one).Linearize(StandardLinearizeOptions, 2);
        // Marks where this path begins, so a point is compared only with its own predecessors. A
        // path that starts on the pixel where the previous one ended keeps that point.
        const std::size_t first = points.size();
        const auto add = [&](const Point<double, 0u>& q) {
            const wxPoint p = Pixel(q);
            if (points.size() == first || points.back() != p)
                points.push_back(p);
        };
        add(line.Start());
        for (const Point<double, 0u>& q : line.Points())
            add(q);
        counts.push_back(static_cast<int>(points.size() - first));
    }
    const std::uint32_t colour = path.style.FillColor;
    // Red sits in the lowest byte: 0xFF8040 gives the levels 0x40, 0x80 and 0xFF.
    const unsigned char levels[3] = {static_cast<unsigned char>(colour & 0xFF),
                                     static_cast<unsigned char>((colour >> 8) & 0xFF),
                                     static_cast<unsigned char>((colour >> 16) & 0xFF)};
    unsigned char* data = image_->GetData();
    const int width = image_->GetWidth();
    ScanlineFill(static_cast<int>(counts.size()), counts.data(), points.data(), width, image_->GetHeight(),
                 [&](int row, int start, int end) {
                     // Three bytes per pixel, with the product taken in size_t so that a large
                     // image does not overflow int. Row 2, start 5 at width 100 is byte (200 + 5)
                     // * 3 = 615. The end column is not painted.
                     unsigned char* p = data + (std::size_t(row) * width + start) * 3;
                     for (int x = start; x < end; ++x, p += 3) {
                         p[0] = std::max(p[0], levels[0]);
                         p[1] = std::max(p[1], levels[1]);
                         p[2] = std::max(p[2], levels[2]);
                     }
                 });
}

} // namespace Halvorn
