/*
 * Edits a whole pen drawing in place. Scaling, shifting and mirroring work on the strokes first
 * and then on the list's own box and cross point, which are stored values that are not recomputed
 * and must be changed along with them. Cross detection reads the strokes and sets the mark and its
 * point. Reordering is a greedy search that always goes on to the nearest remaining stroke,
 * joining strokes that touch.
 */
#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"
#include "Paths/PenStrokeArithmetic.h"

#include <algorithm>

namespace Halvorn {

namespace {

using IntPoint = Point<long, 3u>;

// Both coordinates times the factor, rounded half away from zero.
void ScalePoint(IntPoint& p, double factor)
{
    p *= factor;
}

std::int32_t ScaleValue(std::int32_t v, double factor)
{
    return Detail::RoundToInt32(v * factor);
}

void ScaleStroke(PenStroke& stroke, double factor)
{
    ScalePoint(stroke.start, factor);
    ScalePoint(stroke.boxMin, factor);
    ScalePoint(stroke.boxMax, factor);
    for (PenPart& part : stroke.parts) {
        switch (part.type) {
        case PenLine:
            break;
        case PenArcRadius:
            part.params[0] = ScaleValue(part.params[0], factor);
            break;
        case PenArcCentre:
        case PenBezier2:
            // Only the first two values are coordinates. For an arc around a centre, params[2] is
            // the direction sign and must stay out of the scaling: 1 times 0.4 would round to 0,
            // which means clockwise.
            part.params[0] = ScaleValue(part.params[0], factor);
            part.params[1] = ScaleValue(part.params[1], factor);
            break;
        case PenBezier3:
            for (std::int32_t& value : part.params)
                value = ScaleValue(value, factor);
            break;
        case PenSpline:
            if (part.data) {
                // The spline may be shared with copies of this part. Without a private copy first,
                // scaling would change those copies too, and parts of this drawing sharing one
                // spline would scale it more than once.
                part.Detach();
                for (PenSplineControl& control : part.data->controls)
                    ScalePoint(control.point, factor);
            }
            break;
        default:
            // Parts of no known type are left as they are.
            continue;
        }
        ScalePoint(part.point, factor);
    }
}

} // namespace

bool PenPartList::operator==(const PenPartList& other) const
{
    return flag == other.flag && strokes == other.strokes;
}

void PenPartList::DetectCrossMark()
{
    crossMarked = false;
    if (strokes.empty() || strokes.size() > 2)
        return;
    const PenStroke& first = strokes[0];
    // Two shapes qualify: one stroke of two parts, where a second stroke may exist if it is empty,
    // or two strokes of one part each.
    const bool together = first.parts.size() == 2 && (strokes.size() == 1 || strokes[1].parts.empty());
    const bool apart = strokes.size() == 2 && first.parts.size() == 1 && strokes[1].parts.size() == 1;
    if (!together && !apart)
        return;
    const PenPart& second = together ? first.parts[1] : strokes[1].parts[0];
    if (first.parts[0].type != PenLine || second.type != PenLine)
        return;
    const IntPoint p1 = first.start;
    const IntPoint p2 = first.parts[0].point;
    // In a single stroke the second line starts where the first ends.
    const IntPoint p3 = together ? p2 : strokes[1].start;
    const IntPoint p4 = second.point;
    // One line must be exactly vertical and the other exactly horizontal; the point takes x from
    // the first and y from the second. The stroke (0, 0), (0, 9), (7, 9) gives its corner (0, 9).
    if (p1.x == p2.x && p3.y == p4.y) {
        crossMarked = true;
        crossPoint = {p1.x, p3.y};
    }
    if (p3.x == p4.x && p1.y == p2.y) {
        crossMarked = true;
        crossPoint = {p3.x, p1.y};
    }
}

void PenPartList::Scale(double factor)
{
    for (PenStroke& stroke : strokes)
        ScaleStroke(stroke, factor);
    ScalePoint(boxMin, factor);
    ScalePoint(boxMax, factor);
    ScalePoint(crossPoint, factor);
}

void PenPartList::Translate(const IntPoint& v)
{
    for (PenStroke& stroke : strokes)
        stroke.Translate(v);
    boxMin += v;
    boxMax += v;
    crossPoint += v;
}

void PenPartList::MirrorX(std::int32_t a)
{
    for (PenStroke& stroke : strokes)
        stroke.MirrorX(a);
    // Mirroring swaps the left and right edges, so the old minimum is kept before boxMin.x is
    // overwritten; otherwise the new maximum would be taken from the new minimum.
    const std::int32_t oldMinX = boxMin.x;
    boxMin.x = MirrorCoordinate(a, boxMax.x);
    boxMax.x = MirrorCoordinate(a, oldMinX);
    crossPoint.x = MirrorCoordinate(a, crossPoint.x);
}

void PenPartList::OptimiseOrder()
{
    IntPoint position = boxMin;
    std::size_t r = 0;
    while (r < strokes.size()) {
        // The nearest stroke from r on, and where it is to begin.
        double best = 4.6116860141324206e18;
        // The list size stands for nothing found, which is the result when no remaining stroke has
        // parts.
        std::size_t found = strokes.size();
        std::size_t part = 0;
        for (std::size_t s = r; s < strokes.size(); ++s) {
            const PenStroke& stroke = strokes[s];
            if (stroke.parts.empty())
                continue;
            double key;
            std::size_t at;
            if (!stroke.IsClosed()) {
                const double toEnd = SquaredPenDistance(position, stroke.EndPoint());
                const double toStart = SquaredPenDistance(position, stroke.start);
                key = toStart < toEnd ? toStart : toEnd;
                // An open stroke can begin only at one of its two ends: index 0 stands for the
                // start, the part count for the end, and a tie goes to the end.
                at = toStart < toEnd ? 0 : stroke.parts.size();
            } else {
                const auto [distance, nearest] = stroke.NearestPart(position);
                if (distance < 0.0)
                    continue;
                key = distance;
                at = nearest;
            }
            if (key < best) {
                best = key;
                found = s;
                part = at;
            }
        }
        if (found < strokes.size()) {
            strokes[found].RestartNear(position, part);
            // Strokes before r are already placed; the swap puts the chosen one at r and leaves
            // the displaced one among those still to be searched.
            std::swap(strokes[found], strokes[r]);
        }
        std::size_t current = r;
        // A stroke starting exactly where the previous one ends is merged into it. The erase moves
        // the next stroke into slot r, so r stays put; the loop still ends because each pass
        // either shortens the list or advances r.
        if (r > 0 && strokes[r - 1].EndPoint() == strokes[r].start) {
            PenStroke& before = strokes[r - 1];
            AppendPenParts(before.parts, strokes[r].parts.begin(), strokes[r].parts.end());
            strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(r));
            current = r - 1;
        } else {
            ++r;
        }
        position = strokes[current].EndPoint();
    }
    // Turning round both the list and each stroke keeps the moves between strokes the same length:
    // A to B, then C to D, becomes D to C, then B to A. The drawing now finishes near boxMin
    // instead of starting there.
    std::reverse(strokes.begin(), strokes.end());
    for (PenStroke& stroke : strokes)
        stroke.Reverse();
}

} // namespace Halvorn
