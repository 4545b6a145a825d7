// Turn angles, orientation and shape of the working figure's chains.
#include <algorithm>

#include "Figures/AccessPPList.h"
#include "Figures/FigureAngles.h"

namespace Halvorn::Mirel {

namespace {
// The sign of the cross product (b - a) x (c - b): 1 for a left turn, -1 for
// a right turn, 0 straight on; in 64 bits, so large coordinates cannot
// overflow.
std::int32_t TurnSense(const FigurePoint& a, const FigurePoint& b, const FigurePoint& c)
{
    const std::int64_t ux = static_cast<std::int64_t>(b.x) - a.x;
    const std::int64_t uy = static_cast<std::int64_t>(b.y) - a.y;
    const std::int64_t vx = static_cast<std::int64_t>(c.x) - b.x;
    const std::int64_t vy = static_cast<std::int64_t>(c.y) - b.y;
    const std::int64_t cross = ux * vy - uy * vx;
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

// The left and right turns over every triple of consecutive points.
std::pair<std::int32_t, std::int32_t> CountTurns(const std::vector<FigurePoint>& points, std::int32_t n)
{
    std::int32_t left = 0;
    std::int32_t right = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        // The indices wrap, so the corners at the last and first points count too. A
        // counter-clockwise square gives 4 left and 0 right; a repeated point makes the product 0
        // and counts for neither.
        const std::int32_t s =
            TurnSense(points[static_cast<std::size_t>(k)], points[static_cast<std::size_t>((k + 1) % n)],
                      points[static_cast<std::size_t>((k + 2) % n)]);
        if (s > 0)
            ++left;
        else if (s < 0)
            ++right;
    }
    return {left, right};
}

// One term of twice the signed area about (cx, cy), in single precision.
float AreaTerm(const FigurePoint& a, const FigurePoint& b, std::int32_t cx, std::int32_t cy)
{
    // The centre is subtracted as integers first: 100000001 - 100000000 leaves 1, while a float
    // could not tell the two apart. The square (0, 0), (10, 0), (10, 10), (0, 10) about (5, 5)
    // sums four terms of 50 to 200, twice its area and positive for counter-clockwise.
    const auto ax = static_cast<float>(a.x - cx);
    const auto ay = static_cast<float>(a.y - cy);
    const auto bx = static_cast<float>(b.x - cx);
    const auto by = static_cast<float>(b.y - cy);
    return ax * by - bx * ay;
}

// Whether the corner of the point must be recomputed after classification.
bool CornerToRecompute(const FigurePoint& p)
{
    return p.turn == -99999 || p.var1 == 1;
}

bool ValidChain(std::int32_t i, std::int32_t count)
{
    return i >= 0 && i < count;
}
} // namespace

// Walks the closed chain once, handing each segment's direction on as the incoming one of the next
// point; the closing segment supplies the first. Each point gets its outgoing direction in dir,
// that segment's length in aux2 and the change of direction in turn. Two points or fewer stay
// untouched.
void AccessPPList::ComputeTurnAngles()
{
    const std::int32_t n = CursorCount();
    if (n <= 2)
        return;
    std::vector<FigurePoint>& points = *currentPoints_;
    std::int32_t previous = FigureLine(points[static_cast<std::size_t>(n - 1)], points[0]).AngleCentideg();
    for (std::int32_t i = 1; i <= n; ++i) {
        FigurePoint& from = points[static_cast<std::size_t>(i - 1)];
        FigureLine line(from, points[static_cast<std::size_t>(i == n ? 0 : i)]);
        line.Length(true);
        const std::int32_t d = line.AngleCentidegStored(true);
        from.turn = AngleDiffCentideg(d, previous);
        from.dir = d;
        from.aux2 = line.length;
        previous = d;
    }
}

// Redoes turn and dir for one point of the selected chain but not aux2, so a length stored by
// ComputeTurnAngles stays as it was.
std::int32_t AccessPPList::CornerAngle(std::int32_t i)
{
    const std::int32_t n = CursorCount();
    if (i < 0 || i >= n)
        return -1;
    FigurePoint& p = (*currentPoints_)[static_cast<std::size_t>(i)];
    const std::int32_t incoming = FigureLine(PreviousPoint(i), p).AngleCentideg();
    const std::int32_t outgoing = FigureLine(p, NextPoint(i)).AngleCentideg();
    p.turn = AngleDiffCentideg(outgoing, incoming);
    p.dir = outgoing;
    return 0;
}

void AccessPPList::CornerAngles(const std::vector<std::int32_t>& points)
{
    for (const std::int32_t i : points)
        CornerAngle(i);
}

// Leaves chain i selected, because the corner updates at the end work on the selected chain.
// allowed is 0 to keep counter-clockwise chains, 1 to keep clockwise ones and 7 for both; a chain
// of the other sense is dropped.
void AccessPPList::ClassifyChain(std::int32_t i, std::int32_t allowed)
{
    if (!ValidChain(i, chainCount) || SelectChain(i) < 0)
        return;
    const auto slot = static_cast<std::size_t>(i);
    const ChainBounds& box = chainBounds[slot];
    // In exact arithmetic the sum is the same about any centre; the middle of the box keeps the
    // terms small for single precision.
    const std::int32_t cx = (box.xmin + box.xmax) / 2;
    const std::int32_t cy = (box.ymin + box.ymax) / 2;
    const std::int32_t n = CursorCount();
    if (n < 3) {
        chainType[slot] = ChainType::dropped;
        return;
    }
    const std::vector<FigurePoint>& points = *currentPoints_;
    std::vector<std::int32_t> corners;
    float sum = 0.0f;
    for (std::int32_t k = 0; k < n; ++k) {
        const FigurePoint& p = points[static_cast<std::size_t>(k)];
        // Corners are only collected here, since a chain dropped further down keeps its old corner
        // values.
        if (CornerToRecompute(p))
            corners.push_back(k);
        if (p.var1 == -88888) {
            chainType[slot] = ChainType::dropped;
            return;
        }
        sum += AreaTerm(p, points[static_cast<std::size_t>((k + 1) % n)], cx, cy);
    }
    // Stored before the sense is tested, so a chain dropped for its sense still has its area.
    chainArea[slot] = sum;
    bool convexityTest = false;
    if (sum > 0.0f) {
        if (allowed != 0 && allowed != 7) {
            chainType[slot] = ChainType::dropped;
            return;
        }
        chainType[slot] = ChainType::counterClockwise;
    } else if (sum < 0.0f) {
        if (allowed != 1 && allowed != 7) {
            chainType[slot] = ChainType::dropped;
            return;
        }
        chainType[slot] = ChainType::clockwise;
        convexityTest = true;
    } else {
        convexityTest = chainType[slot] == ChainType::clockwise;
    }
    // A clockwise chain turns right at its convex corners, so left turns count its dents: a square
    // has none and an L-shape one, both giving 1, while a plus shape has four and gives 8.
    if (convexityTest)
        shapeKind[slot] = CountTurns(points, n).first < 2 ? 1 : 8;
    CornerAngles(corners);
}

// last is included. Dropped chains are skipped here because ClassifyChain could give them a type
// again.
void AccessPPList::ClassifyChains(std::int32_t first, std::int32_t last, std::int32_t allowed)
{
    for (std::int32_t i = std::max(first, 0); i <= last && i < chainCount; ++i)
        if (chainType[static_cast<std::size_t>(i)] != ChainType::dropped)
            ClassifyChain(i, allowed);
}

// Judges chain i by its sense and area against chain j of source. The links to source are written
// before the type is tested, so a dropped chain has them too; offsetDistance is a single value and
// keeps that of the latest call.
void AccessPPList::ClassifyOffsetChain(std::int32_t i, const AccessPPList& source, std::int32_t j, std::int32_t r,
                                       std::int32_t offset)
{
    if (!ValidChain(i, chainCount) || !ValidChain(j, source.chainCount) || SelectChain(i) < 0)
        return;
    const auto slot = static_cast<std::size_t>(i);
    const auto sourceSlot = static_cast<std::size_t>(j);
    offsetDistance = offset;
    sourceChain[slot] = j;
    sourceParent[slot] = r;
    linkedChain[slot] = source.linkedChain[sourceSlot];

    const double e = source.chainArea[sourceSlot];
    const std::int32_t sourceType = source.chainType[sourceSlot];
    const std::int32_t relatedType =
        ValidChain(r, source.chainCount) ? source.chainType[static_cast<std::size_t>(r)] : ChainType::dropped;
    const std::int32_t sourceShape = source.shapeKind[sourceSlot];

    if (chainType[slot] == ChainType::dropped)
        return;
    const std::int32_t n = CursorCount();
    if (n < 3) {
        chainType[slot] = ChainType::dropped;
        return;
    }
    const ChainBounds& box = chainBounds[slot];
    const std::int32_t cx = (box.xmin + box.xmax) / 2;
    const std::int32_t cy = (box.ymin + box.ymax) / 2;
    const std::vector<FigurePoint>& points = *currentPoints_;
    std::vector<std::int32_t> corners;
    double sum = 0.0;
    for (std::int32_t k = 0; k < n; ++k) {
        const FigurePoint& p = points[static_cast<std::size_t>(k)];
        if (CornerToRecompute(p))
            corners.push_back(k);
        sum += AreaTerm(p, points[static_cast<std::size_t>((k + 1) % n)], cx, cy);
    }
    chainArea[slot] = static_cast<float>(sum);

    bool dropped = false;
    if (sum > 0.0) {
        chainType[slot] = ChainType::counterClockwise;
        // Contains sets flags in the box it is called on, so a copy is used and the stored box
        // keeps its own.
        ChainBounds own = box;
        // A counter-clockwise chain is dropped if it grew under a positive offset while r is
        // negative (source 200, now 260), if its source is clockwise and not of shape 8 without a
        // clockwise related chain, or if its box leaves that of a counter-clockwise source under a
        // positive offset, unless keepUncontained is positive.
        dropped = (e > 1.0 && sum > e && offset > 0 && r < 0) ||
                  (sourceType == ChainType::clockwise && sourceShape != 8 && relatedType != ChainType::clockwise) ||
                  (sourceType == ChainType::counterClockwise && keepUncontained <= 0 && offset > 0 &&
                   own.Contains(source.chainBounds[sourceSlot]) != 1);
    } else if (sum < 0.0) {
        chainType[slot] = ChainType::clockwise;
        // Clockwise areas are negative, so a larger sum means a smaller chain: -150 against -200
        // is dropped at offset 0 or more, and at any offset when the source has shape 8.
        dropped = sourceType == ChainType::counterClockwise || (sum > e && (sourceShape == 8 || offset >= 0));
        if (!dropped)
            shapeKind[slot] = sourceShape;
    } else {
        chainType[slot] = ChainType::unset;
    }
    if (dropped) {
        chainType[slot] = ChainType::dropped;
        return;
    }
    CornerAngles(corners);
}

void AccessPPList::ClassifyOffsetChains(std::int32_t first, std::int32_t last, const AccessPPList& source,
                                        std::int32_t j, std::int32_t r, std::int32_t offset)
{
    // Dropped chains are passed on as well, because ClassifyOffsetChain still records their links.
    for (std::int32_t i = std::max(first, 0); i <= last && i < chainCount; ++i)
        ClassifyOffsetChain(i, source, j, r, offset);
}

// Takes the smaller of both turn counts, so unlike in ClassifyChain the sense of the chain does
// not matter. The chain selected on entry is selected again, and the result of that call is
// returned.
std::int32_t AccessPPList::ComputeShapeKind(std::int32_t i)
{
    const std::int32_t remembered = currentChain;
    if (!ValidChain(i, chainCount))
        return -1;
    const auto slot = static_cast<std::size_t>(i);
    const std::vector<FigurePoint>* points = ChainAt(i);
    const std::int32_t n = points ? static_cast<std::int32_t>(points->size()) : 0;
    if (n == 0) {
        shapeKind[slot] = chainType[slot];
    } else {
        const auto [left, right] = CountTurns(*points, n);
        shapeKind[slot] = std::min(left, right) < 2 ? chainType[slot] : 8;
    }
    return SelectChain(remembered);
}

std::int32_t AccessPPList::CountChainsOfType(std::int32_t type)
{
    // Reset before type is checked, so an unknown type leaves zeros rather than the counts of an
    // earlier call.
    countType0 = countType1 = countedPoints = 0;
    if (type != 0 && type != 1 && type != 11)
        return 0;
    for (std::int32_t c = 0; c < chainCount; ++c) {
        const std::int32_t t = chainType[static_cast<std::size_t>(c)];
        const bool counted0 = t == ChainType::counterClockwise && type != 1;
        const bool counted1 = t == ChainType::clockwise && type != 0;
        // A chain has one type, so at most one of the two holds. With type 11, three
        // counter-clockwise and two clockwise chains give 5.
        if (!counted0 && !counted1)
            continue;
        (counted0 ? countType0 : countType1) += 1;
        countedPoints += pointCount[static_cast<std::size_t>(c)];
    }
    return countType0 + countType1;
}

} // namespace Halvorn::Mirel
