/*
 * Decides which tiles suit a wanted resolution, which rectangles meet, and how a missing area is
 * cut into tiles to render. The cache cancels requests by AcceptsDensity and Overlaps, and passes
 * every missing area through SplitArea before submitting it. The functions keep no state, and
 * rectangle corners may come in either order.
 */
#include "Drawing/BitmapCacheTiles.h"

#include "Support/Goof.h"

#include <algorithm>

namespace Halvorn::BitmapCache {

// A difference of exactly one step still counts as equal: with wanted 10 and step 0.1, 10.05 is
// equal and 10.2 is higher.
std::int32_t DensityClass(double density, double wanted, double step)
{
    const double difference = density - wanted;
    if (difference < -step)
        return PreferLower;
    if (difference > step)
        return PreferHigher;
    return PreferEqual;
}

bool AcceptsDensity(std::int32_t preference, const Point<double, 0u>& density, const Point<double, 0u>& wanted,
                    const Point<double, 0u>& step)
{
    // The preference is a bit mask tested per axis, so a mask of lower and equal accepts a tile
    // lower in x and equal in y.
    return (preference & DensityClass(density.x, wanted.x, step.x)) &&
           (preference & DensityClass(density.y, wanted.y, step.y));
}

bool IsDegenerate(const Rect<double, 0u>& r)
{
    // One flat side is enough. Cancel and Invalidate take such a rectangle as no restriction, so a
    // default one reaches everything.
    return std::fabs(r.first.x - r.second.x) <= 1e-10 || std::fabs(r.first.y - r.second.y) <= 1e-10;
}

bool Overlaps(const Rect<double, 0u>& a, const Rect<double, 0u>& b)
{
    const double ax0 = std::fmin(a.first.x, a.second.x), ax1 = std::fmax(a.first.x, a.second.x);
    const double ay0 = std::fmin(a.first.y, a.second.y), ay1 = std::fmax(a.first.y, a.second.y);
    const double bx0 = std::fmin(b.first.x, b.second.x), bx1 = std::fmax(b.first.x, b.second.x);
    const double by0 = std::fmin(b.first.y, b.second.y), by1 = std::fmax(b.first.y, b.second.y);
    // Rectangles that only share an edge do not overlap.
    if (bx0 >= ax1 || by0 >= ay1 || ax0 >= bx1 || ay0 >= by1)
        return false;
    // Drops slivers up to 1e-10 wide that rounding leaves between neighbouring tiles.
    return std::fabs(std::fmax(ax0, bx0) - std::fmin(ax1, bx1)) > 1e-10 &&
           std::fabs(std::fmax(ay0, by0) - std::fmin(ay1, by1)) > 1e-10;
}

std::vector<Area> SplitArea(const TilingSettings& settings, const Area& area)
{
    const std::int32_t flags = settings.flags;
    if (flags == 0)
        return {area};
    const double width = WidthOf(area), height = HeightOf(area);
    const Point<double, 0u> density = DensityOf(area);
    // Tile size in millimetres: 256 pixels at 4 per millimetre give 64.
    const double ex = settings.tileWidth / density.x;
    const double ey = settings.tileHeight / density.y;
    const std::int32_t minPx = std::min(area.pixels.first.x, area.pixels.second.x);
    const std::int32_t minPy = std::min(area.pixels.first.y, area.pixels.second.y);
    if (flags & 1) {
        // Distance from the grid line before the area to its edge. With origin 0, tile 64 and an
        // area from 100 to 150, ox is 36, so columns start at 64 and 128 and cover the area.
        const double ox = std::fmod(MinX(area) - settings.origin.x, ex);
        const double oy = std::fmod(MinY(area) - settings.origin.y, ey);
        const std::int32_t qx = minPx % settings.tileWidth;
        const std::int32_t qy = minPy % settings.tileHeight;
        std::vector<Area> pieces;
        for (std::int32_t r = 0; r * ey < height + oy; ++r)
            for (std::int32_t c = 0; c * ex < width + ox; ++c) {
                const double x = MinX(area) - ox + c * ex, y = MinY(area) - oy + r * ey;
                // Pixels step back to the grid in the same way: 400 % 256 is 144, so the first
                // column starts at pixel 256.
                const long px = minPx - qx + c * settings.tileWidth, py = minPy - qy + r * settings.tileHeight;
                Area piece{Rect<double, 0u>(Point<double, 0u>(x, y), Point<double, 0u>(x + ex, y + ey)),
                           Rect<long, 0u>(Point<long, 0u>(px, py),
                                          Point<long, 0u>(px + settings.tileWidth, py + settings.tileHeight))};
                // With both flags the grid pieces grow into one bounding piece, so a single
                // grid-aligned area is returned.
                if ((flags & 2) && !pieces.empty()) {
                    Area& merged = pieces.front();
                    merged.area = Rect<double, 0u>(
                        Point<double, 0u>(std::fmin(MinX(merged), x), std::fmin(MinY(merged), y)),
                        Point<double, 0u>(std::fmax(MaxX(merged), x + ex), std::fmax(MaxY(merged), y + ey)));
                    const auto& p = merged.pixels;
                    merged.pixels =
                        Rect<long, 0u>(Point<long, 0u>(std::min({p.first.x, p.second.x, piece.pixels.first.x}),
                                                       std::min({p.first.y, p.second.y, piece.pixels.first.y})),
                                       Point<long, 0u>(std::max({p.first.x, p.second.x, piece.pixels.second.x}),
                                                       std::max({p.first.y, p.second.y, piece.pixels.second.y})));
                } else {
                    pieces.push_back(piece);
                }
            }
        return pieces;
    }
    if (flags & 2) {
        const double x = MinX(area), y = MinY(area);
        // Without the grid, the area keeps its lower-left corner and grows to at least one tile;
        // its pixels restart at 0.
        return {Area{
            Rect<double, 0u>(Point<double, 0u>(x, y),
                             Point<double, 0u>(x + std::fmax(ex, width), y + std::fmax(ey, height))),
            Rect<long, 0u>(Point<long, 0u>(0, 0), Point<long, 0u>(std::max(settings.tileWidth, area.PixelWidth()),
                                                                  std::max(settings.tileHeight, area.PixelHeight())))}};
    }
    // Reached when flags are set but neither bit 1 nor bit 2 is, such as 4.
    throw Bug(wxString::Format("Somebody forgot to handle a non-null auto-tiling option: %d", flags));
}

Point<long, 0u> BaseBitmapSize(const Point<double, 0u>& placedSize)
{
    // Millimetres to pixels at 75 per inch, each axis capped separately: 210 by 297 gives 620 by
    // 877, returned as 620 by 768.
    const double width = std::round(placedSize.x / 25.4 * 75.0);
    const double height = std::round(placedSize.y / 25.4 * 75.0);
    return Point<long, 0u>(static_cast<long>(std::fmin(1024.0, width)), static_cast<long>(std::fmin(768.0, height)));
}

} // namespace Halvorn::BitmapCache
