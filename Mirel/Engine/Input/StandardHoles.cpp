// Standard hole figures from their dimensions: holes with one or two flats
// (D-holes), trapezoids, triangles and rectangles, and rectangular pockets
// and slots with the clear-cut step-over for an odd number of paths. A hole
// the tool can only cut as a straight slot becomes one line of chainLines.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "Engine/Input/EngineInput.h"
#include "Figures/EngineContext.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t sideMarker = -939393;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Converting a double outside the integer range is undefined, so callers test first. The margin of
// 1 leaves room for rounding, and NaN and infinity fail as well.
bool FitsInt(double v)
{
    return std::isfinite(v) && v > std::numeric_limits<std::int32_t>::min() + 1.0 &&
           v < std::numeric_limits<std::int32_t>::max() - 1.0;
}

// A rim or flat point of a D-hole.
ChainPoint HolePoint(double x, double y)
{
    return ChainPoint{RoundToInt(x), RoundToInt(y), 0, -2000, -2000, -2000, -99999, -1, -1};
}

ChainPoint Centre(std::int32_t x, std::int32_t y, std::int32_t sense)
{
    return ChainPoint{x, y, PointKind::arcCentre, sense, -99999, -99999, -99999, -1, -1};
}

// A trapezoid corner, marked in aux1 as the side it lies on.
ChainPoint Corner(double x, double y, std::int32_t marker)
{
    return ChainPoint{RoundToInt(x), RoundToInt(y), 0, -2000, -99999, -99999, marker, -1, -1};
}

// The cast comes before the sum, so two large coordinates cannot overflow.
DPoint Mid(const ChainPoint& a, const ChainPoint& b)
{
    DPoint p;
    p.x = (static_cast<double>(a.x) + b.x) / 2.0;
    p.y = (static_cast<double>(a.y) + b.y) / 2.0;
    return p;
}

FigureLine SideLine(const ChainPoint& a, const ChainPoint& b)
{
    return FigureLine(FigurePointAt(a), FigurePointAt(b));
}

} // namespace

// Builds a circle of diameter c cut by flats: k = 2 cuts two at distance a, k = 3 or 4 cuts it
// with a rectangle a by b, and k = 0 or 1 cuts one so that a is left from flat to far rim. Returns
// 1 for a figure in workFigure, 2 for a slot in chainLines and -1 for neither.
std::int32_t EngineInput::BuildDHole(double a, double b, double c, std::int32_t k, std::int32_t shifted, double phi,
                                     const PlacementTransform* transform)
{
    const double v = c / 2.0;
    const double w = a / 2.0;
    // Flats beyond the hole, or no hole at all, build nothing.
    const auto angleOf = [v](double cosine) -> std::optional<double> {
        // The negated comparisons also turn away NaN, which would pass the plain opposites.
        if (!(v > 0.0) || !(std::abs(cosine) <= 1.0))
            return std::nullopt;
        return std::acos(cosine);
    };
    if (!(c > 0.0))
        return -1;
    std::vector<ChainPoint> points;
    if (k == 2) {
        const std::optional<double> theta = angleOf(w / v);
        if (!theta)
            return -1;
        // A tool exactly as wide as the flats cuts the hole in one pass. Its centre stays one tool
        // radius away from the rim at both ends, and the line replaces whatever chainLines held.
        if (a == work_.toolDiameter && c > work_.toolDiameter) {
            const double R = work_.toolDiameter / 2;
            DLine slot;
            slot.start.x = 0.0;
            slot.start.y = v - R;
            slot.end.x = 0.0;
            slot.end.y = R - v;
            if (transform != nullptr && transform->active) {
                PlacementTransform scaleByY = *transform;
                scaleByY.xScale = transform->yScale;
                PlaceDoublePoint(slot.start, &scaleByY);
                PlaceDoublePoint(slot.end, &scaleByY);
            }
            work_.chainLines.clear();
            work_.chainLines.push_back(slot);
            return 2;
        }
        // With c = 1000 and a = 600, v is 500 and the cosine 0.6, so I = 300 and J = 400: the
        // flats lie at x = 300 and x = -300, joined by two arcs.
        const double I = v * std::cos(*theta);
        const double J = v * std::sin(*theta);
        points = {HolePoint(I, J),   HolePoint(I, -J), Centre(0, 0, 11),
                  HolePoint(-I, -J), HolePoint(-I, J), Centre(0, 0, 11)};
    } else if (k == 3 || k == 4) {
        const double hb = b / 2.0;
        // t is half the chord cut by the flats at y = hb and -hb, o the same for x = w and -w. -1
        // marks flats outside the circle and avoids the root of a negative number.
        const double t = v * v >= hb * hb ? std::sqrt(v * v - hb * hb) : -1.0;
        const double o = v * v >= w * w ? std::sqrt(v * v - w * w) : -1.0;
        // Set here already, because the full circle below returns before the common ending.
        work_.SetWorkChainState(ChainState::outer);
        if (t < 0.0 && o < 0.0) {
            // No flat meets the circle: a full circle, not placed.
            work_.workFigure.AddPoint(HolePoint(-v, 0));
            work_.workFigure.AddPoint(Centre(0, 0, -11));
            work_.workFigure.AddPoint(HolePoint(v, 0));
            work_.workFigure.AddPoint(Centre(0, 0, -11));
            FinishInputChain();
            return 1;
        }
        // All four corners lie inside the circle, so the rectangle is built without arcs.
        if (hb < o && w < t) {
            points = {HolePoint(-w, -hb), HolePoint(w, -hb), HolePoint(w, hb), HolePoint(-w, hb)};
        } else {
            // The flats follow one another counterclockwise. The centre behind a flat makes the
            // arc that leads to the start of the next one, so their order must stay. With v = 500
            // and w = hb = 400, t and o are 300, and an arc joins (-400, -300) to (-300, -400).
            const auto flat = [&](double x1, double y1, double x2, double y2) {
                points.push_back(HolePoint(x1, y1));
                points.push_back(HolePoint(x2, y2));
                points.push_back(Centre(0, 0, -11));
            };
            if (o > 0.0)
                flat(-w, o, -w, -o);
            if (t > 0.0)
                flat(-t, -hb, t, -hb);
            if (o > 0.0)
                flat(w, -o, w, o);
            if (t > 0.0)
                flat(t, hb, -t, hb);
        }
        // Happens when flats only touch the circle and none cuts it: c = 1000, a = 1000 and b =
        // 1200 give o = 0 and t = -1.
        if (points.empty()) {
            work_.lastError = "DBohrung without Points";
            return -1;
        }
    } else if (k == 0 || k == 1) {
        // The cosine comes down to (a - v) / v: c = 1000 and a = 800 give 0.6, a flat at x = 300
        // and 800 from there to the far rim.
        const std::optional<double> theta = angleOf((v - (c - a)) / v);
        if (!theta)
            return -1;
        const double I = v * std::cos(*theta);
        const double J = v * std::sin(*theta);
        double K = 0.0;
        double L = 0.0;
        std::int32_t cx = 0;
        std::int32_t cy = 0;
        // Moves the hole by its radius in direction phi, so that its circle passes through the
        // origin. With phi = 0 the flat of the example above goes from x = 300 to 800.
        if (shifted == 1) {
            K = RoundToInt(v * std::cos(Radians(phi)));
            L = RoundToInt(v * std::sin(Radians(phi)));
            cx = static_cast<std::int32_t>(v * std::cos(Radians(phi)));
            cy = static_cast<std::int32_t>(v * std::sin(Radians(phi)));
        }
        // One arc and its two ends are enough: closing the chain draws the flat.
        points = {ChainPoint{RoundToInt(I) + static_cast<std::int32_t>(K), RoundToInt(J) + static_cast<std::int32_t>(L),
                             0, -2000, -2000, -2000, -99999, -1, -1},
                  Centre(cx, cy, -11),
                  ChainPoint{RoundToInt(I) + static_cast<std::int32_t>(K), static_cast<std::int32_t>(L) - RoundToInt(J),
                             0, -2000, -2000, -2000, -99999, -1, -1}};
    } else {
        return -1;
    }
    work_.SetWorkChainState(ChainState::outer);
    for (const ChainPoint& p : points)
        AddPlacedPoint(p, transform);
    FinishInputChain();
    return 1;
}

// a is the upper side, b the height, and c and d the angles at its left and right ends. Returns 2
// for a slot in chainLines, -1 when nothing fits, and otherwise 1 or 3 by the room left for the
// tool. rot only takes part in choosing the start corner; the points are turned by transform.
std::int32_t EngineInput::BuildTrapezoid(double a, double b, double c, double d, std::int32_t* outWidth,
                                         std::int32_t* outHeight, double rot, const PlacementTransform* transform,
                                         const PlacementTransform* slotTransform)
{
    if (c == 0.0 || d == 0.0)
        return -1;
    // How far the lower corners move inwards: b = 300 and c = 45 give 300, and angles over 90 give
    // negative values. The tangent of 90 degrees is only huge in floating point, so a right angle
    // is set to exactly 0 below.
    double m = b / std::tan(Radians(c));
    double o = b / std::tan(Radians(d));
    if (std::abs(m) < 2.0 && c == 90.0)
        m = 0.0;
    if (std::abs(o) < 2.0 && d == 90.0)
        o = 0.0;
    // Near 180 degrees the sides run off to infinity: nothing fits.
    const double ha = RoundToInt(a / 2.0);
    if (!FitsInt(m) || !FitsInt(o) || !FitsInt(ha - o) || !FitsInt(m - ha) || !FitsInt(a) || !FitsInt(b))
        return -1;
    const auto l = static_cast<std::int32_t>(m);
    const auto h = static_cast<std::int32_t>(o);
    std::int32_t angle = RoundToInt(rot);
    if (transform != nullptr && transform->active)
        angle += RoundToInt(transform->rotation);
    // The second remainder brings negative angles into 0 to 359: -90 becomes 270.
    angle = ((angle % 360) + 360) % 360;

    const auto corners = [&](double width, double height) {
        const double hw = RoundToInt(width / 2.0);
        const double hh = RoundToInt(height / 2.0);
        return std::array<ChainPoint, 4>{Corner(-hw, hh, sideMarker), Corner(hw, hh, sideMarker),
                                         Corner(hw - h, -hh, 0), Corner(l - hw, -hh, 0)};
    };
    // Runs the slot between the midpoints of two opposite sides. Both transforms act before the
    // length is taken, so the returned length includes their scales.
    const auto slotLine = [&](const ChainPoint& s1, const ChainPoint& s2, const ChainPoint& e1, const ChainPoint& e2) {
        DLine line;
        line.start = Mid(s1, s2);
        line.end = Mid(e1, e2);
        for (DPoint* p : {&line.start, &line.end}) {
            PlaceDoublePoint(*p, slotTransform);
            PlaceDoublePoint(*p, transform);
        }
        work_.chainLines.clear();
        work_.chainLines.push_back(line);
        return RoundToInt(line.Length());
    };
    const double D = work_.toolDiameter;
    // Mode 3 skips the comparison with the tool and always goes on to the outline.
    if (work_.context.mode != 3) {
        // Tested before b < D, so that a height within 0.001 of the tool still counts as a slot.
        // If a equals the tool as well, this case wins and the line can have length 0.
        if (std::abs(b - D) < 0.001) {
            const auto s = corners(a - D, b - D);
            const std::int32_t length = slotLine(s[0], s[3], s[1], s[2]);
            if (outWidth != nullptr)
                *outWidth = length;
            if (outHeight != nullptr)
                *outHeight = 0;
            return 2;
        }
        if (b < D)
            return -1;
        if (std::abs(a - D) < 0.001) {
            const auto s = corners(a - D, b - D);
            const std::int32_t length = slotLine(s[0], s[1], s[2], s[3]);
            if (outWidth != nullptr)
                *outWidth = 0;
            if (outHeight != nullptr)
                *outHeight = length;
            return 2;
        }
        if (a < D)
            return -1;
    }
    const auto P = corners(a, b);
    work_.SetWorkChainState(ChainType::counterClockwise);
    const FigureLine left = SideLine(P[3], P[0]);
    const FigureLine right = SideLine(P[1], P[2]);
    std::vector<ChainPoint> order;
    // Sides that meet above the lower edge, or a lower edge under 4, make a triangle. With a =
    // 1000, b = 800 and 45 degrees at both ends the sides meet at (0, -100), so the height
    // reported is 500, not 800.
    if (SegmentsCrossByOrientation(left, right) || std::abs(P[2].x - P[3].x) < 4) {
        FigurePoint x;
        SegmentIntersection(left, right, x);
        // Both four-corner orders below run counterclockwise. From 180 degrees on, a rectangle
        // starts at its lower right corner, which a half turn brings to the upper left, where the
        // other order starts.
        order = {P[0], P[1], Corner(x.x, x.y, 0)};
    } else if (c == 90.0 && d == 90.0 && angle >= 180) {
        order = {P[2], P[1], P[0], P[3]};
    } else {
        order = {P[0], P[3], P[2], P[1]};
    }
    std::int32_t xmin = order[0].x, xmax = order[0].x, ymin = order[0].y, ymax = order[0].y;
    // The extremes come from the points before placing, so the reported size is that of the
    // unturned figure.
    for (const ChainPoint& p : order) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        AddPlacedPoint(p, transform);
    }
    const bool rectangle = c == 90.0 && d == 90.0;
    if (outWidth != nullptr)
        *outWidth = rectangle ? xmax - xmin : -1;
    if (outHeight != nullptr)
        *outHeight = ymax - ymin;
    FinishInputChain();
    const std::int32_t A = RoundToInt(a - D);
    const std::int32_t B = RoundToInt(b - D);
    const std::int32_t wide = std::max(A, RoundToInt(A + m + o));
    // 1 means at least 300 of room both ways. Tighter figures give 3, unless a finish allowance is
    // set and the lowest mode bit is clear.
    if (std::min(B, wide) > 299)
        return 1;
    return work_.finishAllowance != 0 && (work_.context.mode & 1) == 0 ? 1 : 3;
}

// Resets the results and the mode, builds the pocket or slot and sets stepOver as a fraction of
// the tool diameter. Returns -1 on failure, 1 for the plain case and 2 for a straight slot or for
// sizes that describe the tool centre's path.
std::int32_t EngineInput::SetUpRectPocket(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t cornerRadius,
                                          std::int32_t s, std::int32_t d, bool fromHeight, double rotation)
{
    // The optional owns the transform that the pointer below refers to, so it has to live until
    // the end of the method. Tiny angles leave the pointer null.
    std::optional<PlacementTransform> placement;
    if (std::abs(rotation) > 1e-4)
        placement = PlacementTransform::Rotation(rotation);
    const PlacementTransform* transform = placement ? &*placement : nullptr;
    work_.ResetResults();
    work_.finishAllowance = 0;
    work_.cornerRadius = cornerRadius;
    work_.context.mode = 0;
    work_.figureBuilder.Reset();
    // Without a cutter there is no path count.
    if (work_.toolDiameter <= 0)
        return -1;
    if (kind == 2) {
        if (d - work_.toolDiameter < 4) {
            // A tool diameter of 0 equals the height of 0 passed here, which sends BuildTrapezoid
            // into its slot case with a line of length a + d. The real diameter must be back
            // before anything else uses it.
            const std::int32_t saved = work_.toolDiameter;
            work_.toolDiameter = 0;
            BuildTrapezoid(a + d, 0, 90, 90, nullptr, nullptr, rotation, transform, nullptr);
            work_.toolDiameter = saved;
            return 2;
        }
        kind = 1;
        fromHeight = true;
        b = d;
    }
    if (s == 0)
        s = 1;
    else if (s < 0)
        s = work_.toolDiameter / 2;
    // Half of a tool diameter of 1 is 0, which would make oddCount divide by zero.
    if (s <= 0)
        return -1;
    // Rounds the number of paths up, then to the next odd number: width 1000 and s = 300 give 4,
    // so 5. With a tool of 600 the step is 200 and stepOver 0.333.
    const auto oddCount = [s](std::int32_t width) {
        std::int32_t n = std::max((width + s - 1) / s, 1);
        return n % 2 == 0 ? n + 1 : n;
    };
    if (!fromHeight) {
        // The slot is no wider than the tool, so a single contour does. Kinds 0 and 1 return
        // before the island step, so the -1000 values are not used.
        if (work_.toolDiameter >= d)
            return BuildPlanarFigure(kind, a, b, -1000, -1000, 0, 0, transform, nullptr) < 0 ? -1 : 1;
        // A track of width d along the middle line a by b: a = 5000 and d = 1000 give 6000 outside
        // and 4000 inside. As the tool is narrower than d here, the island needs no extra room.
        if (BuildPlanarFigure(kind == 0 ? 16 : 19, a + d, b + d, a - d, b - d, 0, 0, transform, nullptr) < 0)
            return -1;
        const std::int32_t D = d - work_.toolDiameter;
        work_.stepOver = static_cast<double>(D) / oddCount(D) / work_.toolDiameter;
        return 1;
    }
    // a and b are the travel of the tool centre, so the contour is larger by one tool diameter.
    if (BuildPlanarFigure(kind, a + work_.toolDiameter, work_.toolDiameter + b, -1000, -1000, -1000, -1000, transform,
                          nullptr) < 0)
        return -1;
    const std::int32_t width = b != 0 ? std::min(a, b) : d - work_.toolDiameter;
    work_.stepOver = static_cast<double>(width) / oddCount(width) / work_.toolDiameter;
    return 2;
}

} // namespace Halvorn::Mirel
