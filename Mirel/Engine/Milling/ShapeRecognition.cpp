// Recognising a chain as a quadrilateral or a triangle with straight sides
// and equal rounded corners, described by its base side, height, base
// angles and corner radius.
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Milling/EngineContouring.h"
#include "Engine/Milling/TopList.h"
#include "Figures/DLine.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Finds three or four straight sides in a chain and describes them as a triangle or a
// quadrilateral with equal corner radii. The longest straight lines are ranked, short ones that do
// not fit as sides between symmetrical corners are dropped, and the rest is turned into a ring
// that starts at the base. Extending neighbouring sides gives the sharp corners, from which radii,
// angles, width and height follow. The shape is written to the figure at the very end, so each
// earlier return leaves the previous one in place.
constexpr std::int32_t longSide = 3000;
constexpr double tangentTolerance = 20.0;
constexpr std::int32_t radiusTolerance = 20;

struct Vec {
    double x = 0.0;
    double y = 0.0;
};

Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec operator*(Vec a, double f)
{
    return {a.x * f, a.y * f};
}
double Norm(Vec a)
{
    return std::hypot(a.x, a.y);
}

// The crossing of the carriers of a0-a1 and b0-b1; false for parallels.
bool Cross(Vec a0, Vec a1, Vec b0, Vec b1, Vec& out)
{
    const Vec r = a1 - a0;
    const Vec s = b1 - b0;
    // The cross product of both directions, 0 for parallels; it is also the divisor for t, the
    // position along a0-a1.
    const double d = r.x * s.y - r.y * s.x;
    if (std::abs(d) < 1e-12)
        return false;
    const double t = ((b0.x - a0.x) * s.y - (b0.y - a0.y) * s.x) / d;
    out = a0 + r * t;
    return true;
}

// b - a in degrees into -180 .. 180.
double Turn(double a, double b)
{
    return AngleDiffDegrees(a, b);
}

double Degrees(Vec from, Vec to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
}

struct Side {
    Vec start;
    Vec end;
    std::int32_t length = 0;
    std::int32_t index = 0;
};

// The corner radius rounded: to whole millimetres when at most 15 over,
// else to 0.1 mm when at most 15 over, else to 0.01 mm.
std::int32_t RoundedRadius(std::int32_t r)
{
    // Cuts downwards in each case: 2014 becomes 2000, 2114 becomes 2100 and 2137 becomes 2130. A
    // radius of 15 or less becomes 0.
    if (r % 1000 <= 15)
        return r - r % 1000;
    if (r % 100 <= 15)
        return r - r % 100;
    return r - r % 10;
}

} // namespace

// Returns 0 with a shape stored, but also 0 with none stored when there are five sides longer than
// longSide; -1 when the chain does not fit.
std::int32_t EngineContouring::RecognizeTrapezoid(AccessPointVector& figure, std::int32_t orientation)
{
    const std::int32_t chain = figure.CurrentIndex();
    const std::vector<ChainPoint>* source = figure.ChainPoints(chain);
    if (!source)
        return -1;
    // The chain's points, those within a unit of the previous one merged.
    struct Corner {
        Vec at;
        std::int32_t typ;
    };
    std::vector<Corner> pts;
    for (const ChainPoint& p : *source) {
        if (!pts.empty() && std::abs(pts.back().at.x - p.x) <= 1 && std::abs(pts.back().at.y - p.y) <= 1)
            continue;
        pts.push_back({{static_cast<double>(p.x), static_cast<double>(p.y)}, p.typ});
    }
    const std::size_t n = pts.size();
    if (n < 3)
        return -1;
    const auto sideAt = [&](std::int32_t i) {
        const Corner& a = pts[static_cast<std::size_t>(i)];
        const Corner& b = pts[(static_cast<std::size_t>(i) + 1) % n];
        return Side{a.at, b.at, RoundToInt(Norm(b.at - a.at)), i};
    };

    TopList ranking;
    // Four sides are the most a shape can have; the fifth place shows whether there is one too
    // many.
    ranking.Resize(5);
    for (std::size_t i = 0; i < n; ++i)
        if (pts[i].typ == 0 && pts[(i + 1) % n].typ == 0)
            ranking.Insert(sideAt(static_cast<std::int32_t>(i)).length, static_cast<std::int32_t>(i));
    // A fifth line of 2500 stays in as a candidate that the corner check may remove, whereas one
    // of 3500 ends the search.
    if (ranking.count > 4 && ranking.entries[4].first > longSide)
        return 0;
    if (ranking.count < 3)
        return -1;

    // The held sides in chain order; a corner check from the shortest on.
    ranking.SortByValue();
    std::vector<Side> held;
    for (std::int32_t k = 0; k < ranking.count; ++k)
        held.push_back(sideAt(ranking.byValue[static_cast<std::size_t>(k)].second));
    std::vector<bool> removed(held.size(), false);
    const auto positionOf = [&](std::int32_t index) {
        for (std::size_t k = 0; k < held.size(); ++k)
            if (held[k].index == index)
                return static_cast<std::int32_t>(k);
        return -1;
    };
    // The next side in the given direction that has not been removed. The double remainder keeps q
    // in range when stepping back: from 0 by -1 with four sides, -1 becomes 3.
    const auto step = [&](std::int32_t k, std::int32_t by) {
        const auto m = static_cast<std::int32_t>(held.size());
        for (std::int32_t j = 1; j <= m; ++j) {
            const std::int32_t q = ((k + by * j) % m + m) % m;
            if (!removed[static_cast<std::size_t>(q)])
                return q;
        }
        return k;
    };
    const auto left = [&] {
        std::int32_t c = 0;
        for (const bool r : removed)
            c += r ? 0 : 1;
        return c;
    };
    // A rounded corner lies equally far from both tangent points, so the crossing with each
    // neighbour must be as far from one side's end as from the other's start, within 20: 1500 and
    // 1512 pass. The first side that passes ends the check, and the longer ones are accepted
    // unchecked. Removing a side changes the neighbours of those that remain.
    for (std::int32_t e = ranking.count - 1; e >= 0; --e) {
        const std::int32_t k = positionOf(ranking.entries[static_cast<std::size_t>(e)].second);
        const Side& S = held[static_cast<std::size_t>(k)];
        const Side& P = held[static_cast<std::size_t>(step(k, -1))];
        const Side& N = held[static_cast<std::size_t>(step(k, 1))];
        Vec X1;
        Vec X2;
        const bool rounded = Cross(P.start, P.end, S.start, S.end, X1) && Cross(S.start, S.end, N.start, N.end, X2) &&
                             std::abs(Norm(X1 - P.end) - Norm(X1 - S.start)) <= tangentTolerance &&
                             std::abs(Norm(X2 - S.end) - Norm(X2 - N.start)) <= tangentTolerance;
        if (rounded)
            break;
        if (left() <= 3)
            return -1;
        removed[static_cast<std::size_t>(k)] = true;
    }
    const std::int32_t sides = left();
    if (sides != 3 && sides != 4)
        return -1;

    std::int32_t s0 = -1;
    for (std::int32_t e = 0; e < ranking.count && s0 < 0; ++e) {
        const std::int32_t k = positionOf(ranking.entries[static_cast<std::size_t>(e)].second);
        if (!removed[static_cast<std::size_t>(k)])
            s0 = k;
    }
    const std::int32_t s1 = step(s0, 1);
    const std::int32_t s3 = step(s0, -1);
    const std::int32_t s2 = step(s1, 1);
    if (s1 == s0 || s3 == s0 || (sides == 4 && s2 == s0))
        return -1;
    const auto length = [&](std::int32_t k) { return held[static_cast<std::size_t>(k)].length; };
    const auto direction = [&](std::int32_t k) {
        const Side& s = held[static_cast<std::size_t>(k)];
        FigureLine line;
        line.start.x = RoundToInt(s.start.x);
        line.start.y = RoundToInt(s.start.y);
        line.end.x = RoundToInt(s.end.x);
        line.end.y = RoundToInt(s.end.y);
        return line.AngleCentideg();
    };
    // Directions in hundredths of a degree, to be 180 degrees apart within 0.01: 4500 and 22500
    // match, since 40500 wraps to 4500.
    const auto opposite = [&](std::int32_t a, std::int32_t b) {
        return std::abs(direction(a) - (direction(b) + 18000) % 36000) <= 1;
    };
    std::int32_t first = s0;
    // The base must belong to a parallel pair. The longest side is taken if its opposite is
    // parallel, else the longer side of the other pair.
    if (sides == 4) {
        const bool pair02 = opposite(s0, s2);
        if (!pair02 && !opposite(s1, s3))
            return -1;
        first = pair02 ? s0 : (length(s1) >= length(s3) ? s1 : s3);
    } else {
        // Makes the two longest sides the base and the side before it. With s0 = 5000, s1 = 4000
        // and s3 = 3000 the base is s1 and s0 comes last; with s1 and s3 exchanged the base is s0.
        first = length(s1) >= length(s3) ? s1 : s0;
    }

    std::vector<Side> ring;
    for (std::int32_t k = first, j = 0; j < sides; ++j, k = step(k, 1))
        ring.push_back(held[static_cast<std::size_t>(k)]);
    const auto m = ring.size();
    std::vector<Vec> corner(m);
    std::vector<std::int32_t> radii(m);
    for (std::size_t k = 0; k < m; ++k) {
        const Side& a = ring[k];
        const Side& b = ring[(k + 1) % m];
        Vec C;
        if (!Cross(a.start, a.end, b.start, b.end, C))
            return -1;
        corner[k] = C;
        const Vec E = a.end;
        const Vec S = b.start;
        const Vec M = (E + S) * 0.5;
        const Vec da = a.end - a.start;
        const Vec db = b.end - b.start;
        const Vec na{-da.y, da.x};
        const Vec nb{-db.y, db.x};
        const auto asymmetry = [&](Vec O) { return std::abs(Norm(O - E) - Norm(O - S)); };
        // Up to three estimates of the arc's centre compete, and the one whose distances to E and
        // S differ least wins. This first one is where the perpendiculars at both tangent points
        // cross, or the middle between the points if these are parallel.
        Vec O2;
        if (!Cross(E, E + na, S, S + nb, O2))
            O2 = M;
        Vec chosen = O2;
        Vec O1;
        // The second estimate lies on the line from the corner through M. Close to the corner,
        // within 100, that line is too short to give a dependable direction.
        if (Norm(C - E) > 100.0 && Cross(C, M, E, E + na, O1) && asymmetry(O2) > asymmetry(O1))
            chosen = O1;
        const double theta = Turn(Degrees(a.start, a.end) + 180.0, Degrees(b.start, b.end));
        const double cosHalf = std::cos(theta / 2.0 * std::numbers::pi / 180.0);
        const double t = (Norm(C - E) + Norm(C - S)) / 2.0;
        // The third estimate follows from the tangent length: at a right angle with t = 2000 the
        // centre lies 2828 from the corner, which gives a radius of 2000.
        const double reach = cosHalf == 0.0 ? -1.0 : t / cosHalf;
        const Vec towards = M - C;
        const double towardsLength = Norm(towards);
        // At a sharp corner E, S and C coincide, so there is no direction to follow and the radius
        // comes out as 0.
        if (towardsLength > 0.0) {
            const Vec O3 = C + towards * (reach / towardsLength);
            if (asymmetry(O3) < asymmetry(chosen))
                chosen = O3;
        }
        radii[k] = RoundToInt((Norm(chosen - E) + Norm(chosen - S)) / 2.0);
    }
    std::int32_t sum = 0;
    for (const std::int32_t r : radii)
        sum += r;
    // The mean is cut to a whole unit, and one radius more than 20 away from it rejects the shape.
    const std::int32_t mean = sum / static_cast<std::int32_t>(m);
    for (const std::int32_t r : radii)
        if (std::abs(r - mean) > radiusTolerance)
            return -1;

    // Extended side k runs from corner k - 1 to corner k.
    const auto extStart = [&](std::size_t k) { return corner[(k + m - 1) % m]; };
    const Vec base0 = extStart(0);
    const Vec base1 = corner[0];
    const double a0 = Degrees(base0, base1);
    const double a1 = Degrees(extStart(1), corner[1]);
    const double aL = Degrees(extStart(m - 1), corner[m - 1]);
    ChainShape shape;
    // The base angles are the inner ones at the ends of the base. With the base at 0, the next
    // side at -90 and the last at 90 degrees, both turns are -90 and both angles 90. The other
    // branch subtracts, for sides that turn the opposite way, and exchanges the two ends.
    if (orientation == 1) {
        shape.rotation = a0 > 360.0 ? a0 - 360.0 : a0;
        shape.baseAngle1 = 180.0 + Turn(aL, a0);
        shape.baseAngle2 = 180.0 + Turn(a0, a1);
    } else {
        shape.baseAngle1 = 180.0 - Turn(a0, a1);
        shape.baseAngle2 = 180.0 - Turn(aL, a0);
        shape.rotation = orientation == 0 ? (a0 + 180.0 > 360.0 ? a0 - 180.0 : a0 + 180.0) : a0;
    }
    const Vec baseDir = base1 - base0;
    const double baseLength = Norm(baseDir);
    const Vec top = corner[1];
    // The distance of corner 1 from the base line, which is the apex of a triangle or a point of
    // the side opposite the base. A base from (0, 0) to (4000, 0) and a top at (1000, 3000) give
    // 3000.
    const double distance =
        baseLength > 0.0 ? std::abs(baseDir.x * (top.y - base0.y) - baseDir.y * (top.x - base0.x)) / baseLength : 0.0;
    shape.index = chain;
    shape.kind = sides == 4 ? 2 : 3;
    shape.width = RoundToInt(baseLength);
    shape.height = RoundToInt(distance);
    shape.filletRadius = RoundedRadius(mean);
    // The middle of the extended base is the point by which CheckRecognizedShape places the ideal
    // figure.
    const Vec mid = (base0 + base1) * 0.5;
    shape.referenceX = RoundToInt(mid.x);
    shape.referenceY = RoundToInt(mid.y);
    figure.currentAttributes.shape = shape;
    if (chain >= 0 && static_cast<std::size_t>(chain) < figure.attributes.size())
        figure.attributes[static_cast<std::size_t>(chain)].shape = shape;
    return 0;
}

} // namespace Halvorn::Mirel
