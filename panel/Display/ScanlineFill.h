// The scanline rule both weighing rasterisers fill polygons with: rows from
// the smallest point row up to (not including) the largest, clipped to the
// image; per row the crossings of every edge that spans it, sorted and taken
// in pairs (even-odd), each pair painting the columns [start, end) clipped
// to the image width.
#pragma once

#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Halvorn {

// Fills count polygons (counts[i] points each, the points of all polygons
// one after the other, x column and y row) into an image of width x height
// pixels: paint(row, start, end) for every span, 0 <= start < end <= width
// and 0 <= row < height. Nothing for no polygons or no points, or polygons
// wholly above or below the image. An edge crossing row y at
// Q.x + (P.x - Q.x) x (y - Q.y) / (P.y - Q.y) (quotient truncated toward
// zero) counts when exactly one of its ends lies at or below y.
template <class Paint>
void ScanlineFill(int count, const int* counts, const wxPoint* points, int width, int height, Paint&& paint)
{
    if (count <= 0 || width <= 0 || height <= 0)
        return;
    std::size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += std::size_t(std::max(counts[i], 0));
    if (total == 0)
        return;
    int ymin = points[0].y, ymax = points[0].y;
    for (std::size_t i = 1; i < total; ++i) {
        ymin = std::min(ymin, points[i].y);
        ymax = std::max(ymax, points[i].y);
    }
    if (ymin > height || ymax < 0)
        return;
    const int last = std::min(ymax, height);
    std::vector<int> crossings;
    for (int y = std::max(ymin, 0); y < last; ++y) {
        crossings.clear();
        const wxPoint* polygon = points;
        for (int i = 0; i < count; ++i) {
            const int n = std::max(counts[i], 0);
            for (int k = 0; k < n; ++k) {
                const wxPoint& q = polygon[k];
                const wxPoint& p = polygon[k == 0 ? n - 1 : k - 1];
                if ((q.y >= y) != (p.y >= y)) {
                    // In 64 bits: the product may leave the 32-bit range
                    // for points far outside the image.
                    const std::int64_t dx = std::int64_t(p.x) - q.x;
                    const std::int64_t dy = std::int64_t(p.y) - q.y;
                    crossings.push_back(int(q.x + dx * (std::int64_t(y) - q.y) / dy));
                }
            }
            polygon += n;
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            int start = crossings[k], end = crossings[k + 1];
            if (start >= width)
                break;
            if (end <= 0)
                continue;
            start = std::max(start, 0);
            end = std::min(end, width);
            if (start < end)
                paint(y, start, end);
        }
    }
}

} // namespace Halvorn
