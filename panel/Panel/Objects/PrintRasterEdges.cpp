/*
 * Carries the colour of inked pixels over the pixels around a contour's edge. A mask of one byte
 * per pixel holds the state as bits; the images have four bytes per pixel, the fourth being
 * coverage. TraceEdgePixels has to run first: it orders the edge pixels into chains and flags them
 * as taken. BleedAcrossEdges then marks bands beyond the ends of straight runs, colours across the
 * runs and sends rays from the band pixels through the edge. The functions at the end are
 * independent helpers that fill pale white pixels or examine neighbours in a mask.
 */
#include "Panel/Objects/PrintRasterEdges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Halvorn::PWCore {

namespace {

// Bits of one mask byte. The value 2 has no name here: it marks the outer band, as 4 marks the
// inner one. 128 is an edge pixel still to be chained, 64 the same pixel afterwards. Several tests
// compare the whole byte, so an extra bit can take a pixel out of a later pass.
constexpr std::uint8_t InkBit = 1;
constexpr std::uint8_t InnerBandBit = 4;
constexpr std::uint8_t BledBit = 8;
constexpr std::uint8_t LineInsideBit = 32;
constexpr std::uint8_t TakenEdgeBit = 64;
constexpr std::uint8_t EdgeBit = 128;

// Addresses pixels row by row: at width 10, pixel (3, 2) has index 23. Index checks nothing, so
// points must be inside already. Clamped needs a width and height of at least 1, because
// std::clamp is undefined for crossed bounds.
struct Raster {
    std::int32_t width;
    std::int32_t height;

    bool Inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool Inside(const PixelPoint& p) const { return Inside(p.x, p.y); }
    std::size_t Index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    std::size_t Index(const PixelPoint& p) const { return Index(p.x, p.y); }
    PixelPoint Clamped(std::int32_t x, std::int32_t y) const
    {
        return {std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)};
    }
};

// The mask value at a point; 0 outside the image.
std::uint8_t MaskAt(const std::uint8_t* mask, const Raster& raster, const PixelPoint& p)
{
    return raster.Inside(p) ? mask[raster.Index(p)] : 0;
}

// The chain neighbours in the order they are followed; below-left is left
// out.
constexpr PixelPoint ChainSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}};

// A radius as whole pixels that cover it.
std::int32_t Pixels(double radius)
{
    return radius > 0.0 ? static_cast<std::int32_t>(std::ceil(radius)) : 0;
}

bool IsWhite(const std::uint8_t* out, std::size_t at)
{
    return out[at] == 255 && out[at + 1] == 255 && out[at + 2] == 255;
}

// Marks a pixel beyond the end of a straight run, measured from p.
void MarkBand(std::uint8_t* mask, const Raster& raster, std::int32_t x, std::int32_t y, const PixelPoint& p, double r2)
{
    // Outside the line, only a pixel that carries nothing but ink is marked: 0 becomes 2, 1
    // becomes 3, and edge pixels stay. Inside and within r2 of p, the mark replaces the other bits
    // except ink, so 33 becomes 5.
    std::uint8_t& value = mask[raster.Index(x, y)];
    if ((value & LineInsideBit) == 0) {
        if (value == 0 || value == 1)
            value = static_cast<std::uint8_t>((value & InkBit) + 2);
        return;
    }
    const double dx = x - p.x;
    const double dy = y - p.y;
    if (dx * dx + dy * dy <= r2 * r2)
        value = static_cast<std::uint8_t>((value & InkBit) + 4);
}

struct Bleeding {
    std::uint8_t* mask;
    Raster raster;
    double r1;
    double r2;
    std::uint8_t* out;
    const std::uint8_t* src;
    BleedCoverage coverage;

    // Both tests are needed because BleedPixel knows only the width and would write outside the
    // image.
    void Bleed(const PixelPoint& target, const PixelPoint& source) const
    {
        if (raster.Inside(target) && raster.Inside(source))
            BleedPixel(target, source, out, src, raster.width, coverage);
    }

    // The cap rows (columns when across) beyond one end of a run: the
    // stretch from..to along the run's axis, the pixels within r1 of the
    // end across it.
    void MarkCap(bool vertical, std::int32_t from, std::int32_t to, const PixelPoint& end, const PixelPoint& p) const
    {
        // A run with growing y from (10, 20) and r1 = 3 gets its first cap on rows 17 to 20 and
        // columns 7 to 13, clipped to the image.
        const std::int32_t r = Pixels(r1);
        const std::int32_t limit = vertical ? raster.height - 1 : raster.width - 1;
        const std::int32_t acrossLimit = vertical ? raster.width - 1 : raster.height - 1;
        const std::int32_t centre = vertical ? end.x : end.y;
        for (std::int32_t along = std::max(from, 0); along <= std::min(to, limit); ++along)
            for (std::int32_t across = std::max(centre - r, 0); across <= std::min(centre + r, acrossLimit); ++across)
                MarkBand(mask, raster, vertical ? across : along, vertical ? along : across, p, r2);
    }

    // An inner point of a run bleeds across the run's direction, away from
    // the line's inside.
    void BleedSideways(bool vertical, const PixelPoint& q) const
    {
        // One neighbour across the run tells where the inside is: if it lacks the inside bit, the
        // lower coordinates are taken for the inside. At the image's border the clamped neighbour
        // is q itself.
        const PixelPoint next = vertical ? raster.Clamped(q.x + 1, q.y) : raster.Clamped(q.x, q.y + 1);
        const bool towardsLower = (mask[raster.Index(next)] & LineInsideBit) == 0;
        const std::int32_t c = vertical ? q.x : q.y;
        const std::int32_t limit = (vertical ? raster.width : raster.height) - 1;
        const auto at = [&](std::int32_t v) { return vertical ? PixelPoint{v, q.y} : PixelPoint{q.x, v}; };
        const std::int32_t step = towardsLower ? -1 : 1;
        // Scans from r1 on the outer side to r2 on the inner side for the first ink. With c = 10,
        // r1 = 3, r2 = 2 and the inside at lower coordinates, it goes from 13 down to 8; ink at 9
        // then colours 13 to 9. Without ink nothing changes.
        const std::int32_t start = std::clamp(towardsLower ? c + Pixels(r1) : c - Pixels(r1), 0, limit);
        const std::int32_t stop = std::clamp(towardsLower ? c - Pixels(r2) : c + Pixels(r2), 0, limit);
        for (std::int32_t v = start; towardsLower ? v >= stop : v <= stop; v += step) {
            if ((mask[raster.Index(at(v))] & InkBit) == 0)
                continue;
            for (std::int32_t w = start; towardsLower ? w >= v : w <= v; w += step)
                Bleed(at(w), at(v));
            return;
        }
    }

    // Cuts the chained pixels into stretches of equal x or equal y. Both ends get caps, whose
    // pixels BandPixels treats later, while the points between them bleed at once.
    void StraightRuns(const PixelPoints& edges) const
    {
        const std::int32_t r = Pixels(r1);
        std::size_t i = 0;
        while (i < edges.size()) {
            const PixelPoint p = edges[i];
            bool sameX = true;
            bool sameY = true;
            std::size_t j = i;
            while (j + 1 < edges.size()) {
                const bool x = sameX && edges[j + 1].x == p.x;
                const bool y = sameY && edges[j + 1].y == p.y;
                if (!x && !y)
                    break;
                sameX = x;
                sameY = y;
                ++j;
            }
            const PixelPoint end = edges[j];
            std::int32_t low = p.x;
            std::int32_t high = p.x;
            for (std::size_t k = i; k <= j; ++k) {
                low = std::min(low, edges[k].x);
                high = std::max(high, edges[k].x);
            }
            // Judged by the spread of x, so a single pixel, and also a horizontal run of two such
            // as x = 5 and 6, counts as vertical.
            const bool vertical = high - low < 2;
            if (vertical) {
                if (end.y < p.y) {
                    MarkCap(true, p.y, p.y + r, p, p);
                    MarkCap(true, end.y - r, end.y, end, p);
                } else {
                    MarkCap(true, p.y - r, p.y, p, p);
                    MarkCap(true, end.y, end.y + r, end, p);
                }
            } else if (end.x < p.x) {
                MarkCap(false, p.x, p.x + r, p, p);
                MarkCap(false, end.x - r, end.x, end, p);
            } else {
                MarkCap(false, p.x - r, p.x, p, p);
                MarkCap(false, end.x, end.x + r, end, p);
            }
            for (std::size_t k = i + 1; k < j; ++k)
                if (raster.Inside(edges[k]))
                    BleedSideways(vertical, edges[k]);
            i = j + 1;
        }
    }

    // The edge pixel nearest the band pixel within rb, the first in row
    // order of the nearest; false when there is none.
    bool NearestEdge(std::int32_t x, std::int32_t y, std::int32_t rb, PixelPoint& found) const
    {
        // The limit itself is excluded: with rb = 3, an edge at offset (3, 0) has 9 and is passed
        // over, while (2, 2) has 8 and is taken. The strict comparison also keeps the first of
        // equally near pixels.
        std::int64_t best = static_cast<std::int64_t>(rb) * rb;
        bool any = false;
        for (std::int32_t yy = std::max(y - rb, 0); yy <= std::min(y + rb, raster.height - 1); ++yy)
            for (std::int32_t xx = std::max(x - rb, 0); xx <= std::min(x + rb, raster.width - 1); ++xx) {
                const std::int64_t d2 =
                    static_cast<std::int64_t>(xx - x) * (xx - x) + static_cast<std::int64_t>(yy - y) * (yy - y);
                if (d2 < best && (mask[raster.Index(xx, yy)] & TakenEdgeBit) != 0) {
                    best = d2;
                    found = {xx, yy};
                    any = true;
                }
            }
        return any;
    }

    // Bleeds the ray's points before the source index from it; marks the
    // ray as treated.
    void BleedRay(const PixelPoints& ray, std::size_t source) const
    {
        for (std::size_t k = 0; k < source; ++k)
            Bleed(ray[k], ray[source]);
    }
    void MarkRay(const PixelPoints& ray) const
    {
        // With the extra bit a band pixel of 2 becomes 10 and an uninked edge of 64 becomes 72, so
        // neither BandPixels nor EnclosedEdgePixels picks it up again.
        for (const PixelPoint& p : ray)
            if (raster.Inside(p))
                mask[raster.Index(p)] |= BledBit;
    }

    // A ray that met edge pixels but no ink walks on from the edge pixel
    // beside the edge; the index of the ink source it reaches, or none.
    bool Reroute(PixelPoints& ray, const PixelPoint& b, std::size_t& source) const
    {
        const auto onRay = std::find(ray.begin(), ray.end(), b);
        std::size_t k = 0;
        PixelPoint next = ray.front();
        if (onRay != ray.end()) {
            if (std::next(onRay) == ray.end())
                return false;
            k = static_cast<std::size_t>(onRay - ray.begin()) + 1;
            next = ray[k];
        }
        const std::int32_t dx = next.x - b.x;
        const std::int32_t dy = next.y - b.y;
        const auto banded = [&](const PixelPoint& p) { return (MaskAt(mask, raster, p) & InnerBandBit) != 0; };
        PixelPoint at;
        PixelPoint step;
        // A straight step becomes a diagonal one and a diagonal step a straight one. The first
        // side is used when it lies in the inner band, otherwise the second without a test: from b
        // = (5, 5) towards (5, 6), (6, 6) is tried before (4, 6).
        if (dx == 0) {
            at = {b.x + 1, b.y + dy};
            step = {1, dy};
            if (!banded(at)) {
                at = {b.x - 1, b.y + dy};
                step = {-1, dy};
            }
        } else if (dy == 0) {
            at = {b.x + dx, b.y + 1};
            step = {dx, 1};
            if (!banded(at)) {
                at = {b.x + dx, b.y - 1};
                step = {dx, -1};
            }
        } else {
            at = {b.x + dx, b.y};
            step = {dx, 0};
            if (!banded(at)) {
                at = {b.x, b.y + dy};
                step = {0, dy};
            }
        }
        const std::size_t first = k;
        // Overwrites the ray from k on, so its length limits the walk. A false return may leave
        // the ray partly changed; BandPixels drops it and builds a fresh one.
        for (;; ++k, at = {at.x + step.x, at.y + step.y}) {
            if (k >= ray.size())
                return false;
            if (!raster.Inside(at)) {
                // The last pixel inside: the one written before, else b.
                if (k > first) {
                    source = k - 1;
                } else {
                    if (onRay == ray.end())
                        return false;
                    source = first - 1;
                }
                return true;
            }
            ray[k] = at;
            if ((mask[raster.Index(at)] & InkBit) != 0) {
                source = k;
                return true;
            }
        }
    }

    void BandPixels() const
    {
        PixelPoints ray;
        for (std::int32_t y = 0; y < raster.height; ++y)
            for (std::int32_t x = 0; x < raster.width; ++x) {
                // Comparing the whole byte picks band pixels without ink that no earlier ray has
                // marked; 3 and 5 carry ink and are skipped.
                const std::uint8_t value = mask[raster.Index(x, y)];
                if (value != 2 && value != 4)
                    continue;
                const bool outward = value == 2;
                // One more than the rounded radius, because NearestEdge leaves out a distance
                // equal to its limit.
                const std::int32_t rb = static_cast<std::int32_t>(std::lround(outward ? r1 : r2)) + 1;
                PixelPoint b;
                if (!NearestEdge(x, y, rb, b))
                    continue;
                MakeBleedRay(ray, {x, y}, b, std::trunc(r2), outward);
                // The first ink along the ray becomes the source. Edge pixels met before it are
                // counted, since a ray without ink is rerouted only after meeting at least two.
                std::size_t edgePoints = 0;
                std::size_t source = ray.size();
                for (std::size_t k = 0; k < ray.size(); ++k) {
                    const std::uint8_t m = MaskAt(mask, raster, ray[k]);
                    if ((m & InkBit) != 0) {
                        source = k;
                        break;
                    }
                    if ((m & TakenEdgeBit) != 0)
                        ++edgePoints;
                }
                if (source == ray.size()) {
                    if (edgePoints <= 1 || !Reroute(ray, b, source))
                        continue;
                }
                BleedRay(ray, source);
                MarkRay(ray);
            }
    }

    void EnclosedEdgePixels() const
    {
        for (std::int32_t y = 0; y < raster.height; ++y)
            for (std::int32_t x = 0; x < raster.width; ++x) {
                // Takes edge pixels that have neither ink nor the mark of a ray, so this pass has
                // to follow BandPixels.
                if (mask[raster.Index(x, y)] != TakenEdgeBit)
                    continue;
                std::int32_t inked = 0;
                PixelPoint last;
                // At least five of the seven neighbours must have ink, and the last of them in
                // step order gives the colour. Clamping at the border can count a pixel twice.
                for (const PixelPoint& d : ChainSteps) {
                    const PixelPoint n = raster.Clamped(x + d.x, y + d.y);
                    if ((mask[raster.Index(n)] & InkBit) != 0) {
                        ++inked;
                        last = n;
                    }
                }
                if (inked > 4)
                    Bleed({x, y}, last);
            }
    }
};

bool Inked(const std::uint8_t* pixel)
{
    // White with some coverage counts as ink, and so does another colour without coverage; only
    // fully transparent white does not.
    return !IsWhite(pixel, 0) || pixel[3] != 0;
}

} // namespace

// Follows neighbouring edge pixels from a start found in row order until none is left, then scans
// on. Chains are put one after another without a separator; StraightRuns finds its breaks by
// comparing coordinates.
void TraceEdgePixels(std::uint8_t* mask, std::int32_t width, std::int32_t height, PixelPoints& result)
{
    const Raster raster{width, height};
    PixelPoints chains;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            if ((mask[raster.Index(x, y)] & EdgeBit) == 0)
                continue;
            PixelPoint at{x, y};
            chains.push_back(at);
            // Turns 128 into 64 and keeps the lower bits, provided 64 was clear. A clamped
            // neighbour that is the pixel itself is therefore not found again.
            mask[raster.Index(at)] -= 64;
            for (bool found = true; found;) {
                found = false;
                for (const PixelPoint& d : ChainSteps) {
                    const PixelPoint n = raster.Clamped(at.x + d.x, at.y + d.y);
                    if ((mask[raster.Index(n)] & EdgeBit) != 0) {
                        chains.push_back(n);
                        mask[raster.Index(n)] -= 64;
                        at = n;
                        found = true;
                        break;
                    }
                }
            }
        }
    result = std::move(chains);
}

void BleedPixel(const PixelPoint& target, const PixelPoint& source, std::uint8_t* out, const std::uint8_t* src,
                std::int32_t width, const BleedCoverage& coverage)
{
    const Raster raster{width, 1};
    const std::size_t s = raster.Index(source) * 4;
    const std::size_t t = raster.Index(target) * 4;
    const std::uint8_t a = src[s + 3];
    if (a == 0)
        return;
    for (std::size_t c = 0; c < 3; ++c) {
        const float product = static_cast<float>(src[s + c]) * static_cast<float>(a);
        // Blends the colour over white by its coverage: 100 at coverage 128 gives 12800 / 255 +
        // 127 = 177. Because it starts from src, a source used for many targets is not lightened
        // again each time.
        const double value = std::round(static_cast<double>(product) / 255.0 + 255.0 - a);
        out[s + c] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
    }
    for (std::size_t c = 0; c < 3; ++c)
        out[t + c] = out[s + c];
    if (coverage.keepCoverage)
        return;
    // Target and source end with the same fourth byte: the larger of the source's values in src
    // and out, the src value for a white target, or 0, depending on the flags.
    std::uint8_t value = 0;
    if (coverage.maxCoverage)
        value = std::max(src[s + 3], out[s + 3]);
    else if (IsWhite(out, t) && coverage.keepWhiteCoverage)
        value = src[s + 3];
    out[t + 3] = value;
    out[s + 3] = value;
}

void MakeBleedRay(PixelPoints& result, const PixelPoint& a, const PixelPoint& b, double t, bool outward)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // When a and b coincide there is no direction, and the zeros keep further points at b.
    const double ux = length > 0.0 ? dx / length : 0.0;
    const double uy = length > 0.0 ? dy / length : 0.0;
    const auto along = [&](double s) {
        return PixelPoint{static_cast<std::int32_t>(std::trunc(b.x + s * ux)),
                          static_cast<std::int32_t>(std::trunc(b.y + s * uy))};
    };
    PixelPoints ray;
    // The outward ray runs from a over the edge pixel b to t beyond it. The inward one starts at b
    // and passes a; its third point is added only if t reaches at least to a, or the ray would
    // turn back.
    if (outward) {
        ray = {a, b, along(t)};
    } else {
        ray = {b, a};
        const float reach = static_cast<float>(t) * static_cast<float>(t);
        if (reach >= static_cast<float>(dx * dx + dy * dy))
            ray.push_back(along(-t));
    }
    const std::int64_t passes = 4 * static_cast<std::int64_t>(std::ceil(t + 1.0));
    PixelPoints denser;
    // Inserts midpoints until neighbours differ by at most one in x and y. For x = 2, 5, 7 on one
    // row, the first pass gives 2, 3, 5, 6, 7 and the second adds 4. Existing points stay, so
    // Reroute can find b on the ray.
    for (std::int64_t pass = 0; pass < passes; ++pass) {
        denser.clear();
        for (std::size_t i = 0; i + 1 < ray.size(); ++i) {
            const PixelPoint p = ray[i];
            const PixelPoint q = ray[i + 1];
            denser.push_back(p);
            if (std::abs(p.x - q.x) > 1 || std::abs(p.y - q.y) > 1) {
                const PixelPoint m{(p.x + q.x) / 2, (p.y + q.y) / 2};
                if (!(m == p) && !(m == q))
                    denser.push_back(m);
            }
        }
        denser.push_back(ray.back());
        if (denser.size() == ray.size())
            break; // no gap left: further passes change nothing
        ray.swap(denser);
    }
    result = std::move(ray);
}

void BleedAcrossEdges(std::uint8_t* mask, std::int32_t width, std::int32_t height, const PixelPoints& edges, double r1,
                      double r2, std::uint8_t* out, const std::uint8_t* src, const BleedCoverage& coverage)
{
    if (width <= 0 || height <= 0)
        return;
    const Bleeding bleeding{mask, Raster{width, height}, r1, r2, out, src, coverage};
    // The order matters: the runs write band marks that BandPixels reads, and its rays mark edge
    // pixels that the last step then leaves out.
    bleeding.StraightRuns(edges);
    bleeding.BandPixels();
    bleeding.EnclosedEdgePixels();
}

// Adds to the totals it is given, so the caller sets them to zero before the first row. Columns
// are clipped to the image; the row is not checked.
void AccumulateRowSegment(const std::uint8_t* raster, std::int32_t row, std::int32_t innerHalf, std::int32_t x,
                          std::int32_t width, std::int32_t outerHalf, std::int32_t sums[4], std::int32_t& inner,
                          std::int32_t& outer)
{
    for (std::int32_t px = std::max(x - outerHalf, 0); px <= std::min(x + outerHalf, width - 1); ++px) {
        const std::uint8_t* pixel = raster + (static_cast<std::size_t>(row) * width + px) * 4;
        for (std::size_t c = 0; c < 4; ++c)
            sums[c] += pixel[c];
        if (!Inked(pixel))
            continue;
        if (std::abs(px - x) <= innerHalf)
            ++inner;
        else
            ++outer;
    }
}

void FillSemiTransparentWhite(std::uint8_t* raster, std::int32_t width, std::int32_t height)
{
    struct Change {
        std::size_t at;
        std::uint8_t value[4];
    };
    // Changes are collected first, so that each mean is formed from the untouched image.
    std::vector<Change> changes;
    // Leaving out the outermost pixels keeps the 3 by 3 window inside; an image under 3 pixels in
    // either direction stays unchanged.
    for (std::int32_t y = 1; y + 1 < height; ++y)
        for (std::int32_t x = 1; x + 1 < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const std::uint8_t* pixel = raster + at;
            if (!IsWhite(pixel, 0) || pixel[3] == 255)
                continue;
            std::int32_t sums[4] = {0, 0, 0, 0};
            std::int32_t inner = 0;
            std::int32_t outer = 0;
            for (std::int32_t row = y - 1; row <= y + 1; ++row)
                AccumulateRowSegment(raster, row, 1, x, width, 1, sums, inner, outer);
            const std::int32_t k = inner + outer;
            if (k <= 0)
                continue;
            // Eight opaque black neighbours around white with coverage 100 sum to 255 per colour
            // and 2140 in coverage; divided by 9 this gives 28, 28, 28 and 237, which replaces the
            // pixel.
            const std::int32_t m[4] = {sums[0] / k, sums[1] / k, sums[2] / k, sums[3] / k};
            if (m[0] < 250 || m[1] < 250 || m[2] < 250)
                changes.push_back({at,
                                   {static_cast<std::uint8_t>(m[0]), static_cast<std::uint8_t>(m[1]),
                                    static_cast<std::uint8_t>(m[2]), static_cast<std::uint8_t>(m[3])}});
            else if (m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] > 55)
                changes.push_back({at, {255, 255, 255, static_cast<std::uint8_t>(m[3])}});
        }
    for (const Change& change : changes)
        std::copy(change.value, change.value + 4, raster + change.at);
}

void StepToBrightestNeighbour(const std::uint8_t* mask, std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t& outX, std::int32_t& outY)
{
    const Raster raster{width, height};
    outX = x;
    outY = y;
    std::uint8_t best = mask[raster.Index(x, y)];
    // Only a strictly larger value wins, so ties go to the earlier direction and repeated steps on
    // an unchanged mask cannot circle. Without a larger one the point itself comes back.
    for (const PixelPoint& d : {PixelPoint{-1, 0}, PixelPoint{1, 0}, PixelPoint{0, -1}, PixelPoint{0, 1}}) {
        const PixelPoint n{x + d.x, y + d.y};
        if (raster.Inside(n) && mask[raster.Index(n)] > best) {
            best = mask[raster.Index(n)];
            outX = n.x;
            outY = n.y;
        }
    }
}

std::int32_t CountNeighboursAbove(const std::uint8_t* mask, std::int32_t threshold, std::int32_t x, std::int32_t y,
                                  std::int32_t width, std::int32_t height)
{
    const Raster raster{width, height};
    std::int32_t count = 0;
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            // Neighbours outside the image count as above the threshold, so a corner pixel gives
            // at least 5.
            if (!raster.Inside(x + dx, y + dy) || mask[raster.Index(x + dx, y + dy)] > threshold)
                ++count;
        }
    return count;
}

} // namespace Halvorn::PWCore
