/*
 * Computes a material volume by painting filled polygons into an RGB image instead of onto a
 * device context. SetPageRect has to come first, as it creates the image and the scale; SetDepth
 * then picks the byte value and the side or mode the colour channel that FillPolygons writes.
 * GetMaterialVolume adds up what the three channels leave of each pixel's 255. A pixel starts as
 * full blue, which counts as no material.
 */
#include "Display/DrawAreaWeight.h"

#include "Display/ScanlineFill.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The raster's widening on every side, millimetres.
constexpr double PageMargin = 4.0;

} // namespace

TDrawAreaWeight::TDrawAreaWeight()
{
    // The style has to be set before the lock, which keeps later pen and brush changes from the
    // context.
    TDrawAreaScreen::SetLineStyle(StyleTransparent);
    SetStyleLock(true);
}

TDrawAreaWeight::~TDrawAreaWeight()
{
    dc_ = nullptr;
}

void TDrawAreaWeight::SetWeighMode(std::int32_t mode)
{
    channel_ = mode == 1 ? 2 : side_;
}

void TDrawAreaWeight::SetDepth(std::int32_t depth)
{
    TDrawArea::SetDepth(depth);
    if (depth == -1) {
        greyLevel_ = 255;
        return;
    }
    if (thickness <= 0)
        throw Halvorn::ValueError("Weighing needs a positive material thickness, not " + std::to_string(thickness) +
                                  " micrometres.");
    // Depth 5000 in a thickness of 20000 gives level 63. The 64-bit product cannot overflow, and
    // depths beyond the thickness end at 255.
    const std::int64_t level = std::int64_t(std::max(depth, 0)) * 255 / thickness;
    greyLevel_ = static_cast<std::int32_t>(std::min<std::int64_t>(level, 255));
}

void TDrawAreaWeight::SetPageRect(const Halvorn::Rect<double, 0u>& rect)
{
    dc_ = nullptr;
    image_.Destroy();
    pageCorner1_ = {rect.Left() - PageMargin, rect.Bottom() - PageMargin};
    pageCorner2_ = {rect.Right() + PageMargin, rect.Top() + PageMargin};
    const double w = std::round(std::fabs(pageCorner2_.x - pageCorner1_.x) * 1000.0);
    const double h = std::round(std::fabs(pageCorner2_.y - pageCorner1_.y) * 1000.0);
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0.0 || h <= 0.0)
        return;
    // Pixels per micrometre, chosen for about a million pixels whatever the page's shape: 400 x
    // 250 mm, margins included, becomes 1265 x 791.
    const double t = std::sqrt(1000.0 / w * 1000.0 / h);
    const int width = static_cast<int>(std::round(w * t));
    const int height = static_cast<int>(std::round(h * t));
    if (width <= 0 || height <= 0)
        return;
    SetViewTransform(Point(std::lround(-pageCorner1_.x * t * 1000.0), std::lround(-pageCorner1_.y * t * 1000.0)),
                     Point(0, 0), height, 1.0 / t);
    image_.Create(width, height, false);
    unsigned char* p = image_.GetData();
    for (std::size_t i = 0, n = std::size_t(width) * height; i < n; ++i, p += 3) {
        p[0] = 0;
        p[1] = 0;
        p[2] = 255;
    }
}

void TDrawAreaWeight::SetWeighSide(std::int32_t side)
{
    side_ = static_cast<std::uint8_t>(side & 0xFF);
    channel_ = side_;
}

std::int32_t TDrawAreaWeight::BeginWeigh()
{
    side_ ^= 1;
    channel_ = side_;
    return side_;
}

double TDrawAreaWeight::GetMaterialVolume() const
{
    if (!image_.IsOk())
        return 0.0;
    const unsigned char* p = image_.GetData();
    std::uint64_t sum = 0;
    // Black counts in full, and a channel sum of 255 or more counts nothing, so cuts from both
    // sides cannot make a pixel negative.
    for (std::size_t i = 0, n = std::size_t(image_.GetWidth()) * image_.GetHeight(); i < n; ++i, p += 3)
        sum += 255 - std::min(p[0] + p[1] + p[2], 255);
    const double pixels = double(sum) / 255.0;
    // The pixel's side in centimetres; with the thickness converted likewise the result is in
    // cubic centimetres.
    const double side = GetDeviceScale() / 10000.0;
    return thickness / 1000.0 / 10.0 * pixels * side * side;
}

void TDrawAreaWeight::FillPolygons(int count, const int* counts, const wxPoint* points)
{
    // A side beyond the three channels has no byte to paint.
    if (!image_.IsOk() || channel_ < 0 || channel_ > 2)
        return;
    unsigned char* data = image_.GetData();
    const int width = image_.GetWidth();
    const int channel = channel_;
    const auto level = static_cast<unsigned char>(greyLevel_);
    Halvorn::ScanlineFill(count, counts, points, width, image_.GetHeight(), [&](int row, int start, int end) {
        unsigned char* p = data + (std::size_t(row) * width + start) * 3 + channel;
        // Blue is replaced, so a later polygon can lower it. The other channels keep the deepest
        // level, so overlapping cuts of one side count once.
        for (int x = start; x < end; ++x, p += 3)
            *p = channel == 2 ? level : std::max(*p, level);
    });
}
