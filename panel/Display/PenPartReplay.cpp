/*
 * Turns the parts of a pen stroke into path calls on a TDrawArea. One private replay does this for
 * plain and scaled drawing alike, so both treat the part types the same way except for splines.
 * The replay does not begin or flush a path itself; the functions that draw or measure whole
 * strokes put BeginPath and FlushPath around it. Measuring runs the plain replay on a temporary
 * area and reads the results from there.
 */
#include "Display/PenPartReplay.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = TDrawArea::Point;

// The replay with every coordinate times the factor (rounded half away from
// zero; radii truncated); spline parts only with splines. A factor of 1
// gives the coordinates unchanged.
void Replay(const Halvorn::PenStroke& stroke, TDrawArea& area, double factor, bool splines)
{
    // lround takes halves away from zero on both sides: 5 times 0.5 gives 3 and -5 times 0.5 gives
    // -3, so mirrored drawings stay mirrored.
    const auto scaled = [factor](double x, double y) {
        return Point(std::lround(x * factor), std::lround(y * factor));
    };
    area.MoveTo(scaled(stroke.start.x, stroke.start.y));
    for (const Halvorn::PenPart& part : stroke.parts) {
        const Point target = scaled(part.point.x, part.point.y);
        const auto& p = part.params;
        switch (part.type) {
        case Halvorn::PenLine:
            area.LineTo(target);
            break;
        case Halvorn::PenArcRadius:
            // A radius of 15 at factor 0.5 becomes 7, while a coordinate of 15 becomes 8.
            area.ArcTo(target, static_cast<std::int32_t>(std::trunc(p[0] * factor)));
            break;
        case Halvorn::PenArcCentre:
            area.Arc(target, scaled(p[0], p[1]), p[2]);
            break;
        case Halvorn::PenBezier2:
            area.QuadraticBezier(target, scaled(p[0], p[1]));
            break;
        case Halvorn::PenBezier3:
            area.CubicBezier(target, scaled(p[0], p[1]), scaled(p[2], p[3]));
            break;
        case Halvorn::PenSpline:
            if (splines)
                area.PathAddCurve(target, part.data);
            break;
        default:
            break;
        }
    }
}

} // namespace

void DrawPenStroke(const Halvorn::PenStroke& stroke, TDrawArea& area)
{
    Replay(stroke, area, 1.0, true);
}

void DrawPenStrokeScaled(const Halvorn::PenStroke& stroke, TDrawArea& area, double factor)
{
    Replay(stroke, area, factor, false);
}

void DrawPenPartLists(const Halvorn::PenPartList& drawing, TDrawArea& area, bool separate, bool firstOnly, bool fill)
{
    // The minimum with 1 keeps firstOnly within range for a drawing without strokes.
    const std::size_t count = firstOnly ? std::min<std::size_t>(drawing.strokes.size(), 1) : drawing.strokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Halvorn::PenStroke& stroke = drawing.strokes[i];
        if (!separate && fill && stroke.IsClosed())
            area.BeginPath(true);
        else
            area.FlushPath();
        DrawPenStroke(stroke, area);
    }
    // The loop flushes before a stroke, not after it, so the last stroke still needs this flush.
    area.FlushPath();
}

void DrawPenPartListsScaled(const Halvorn::PenPartList& drawing, TDrawArea& area, double factor)
{
    for (const Halvorn::PenStroke& stroke : drawing.strokes)
        DrawPenStrokeScaled(stroke, area, factor);
    area.FlushPath();
}

void MeasurePenStroke(Halvorn::PenStroke& stroke)
{
    TDrawArea area;
    // Both measurements are switched on before the path begins, so that the whole stroke is
    // counted.
    area.SetComputeAreas(true);
    area.SetMeasureLength(true);
    area.BeginPath(true);
    DrawPenStroke(stroke, area);
    area.FlushPath();
    stroke.length = area.GetMeasuredLength();
    // The absolute value makes the area independent of the direction in which the stroke runs.
    stroke.area = std::fabs(area.GetSubpathArea(0));
    stroke.boxMin = area.GetExtentMin();
    stroke.boxMax = area.GetExtentMax();
}

void MeasurePenPartLists(Halvorn::PenPartList& drawing)
{
    // The inverted box is the neutral start for the minima and maxima below: the first drawn
    // stroke replaces it, and a stroke with the empty box leaves the union as it was.
    drawing.boxMax = {-2147483647, -2147483647};
    drawing.boxMin = {2147483647, 2147483647};
    for (Halvorn::PenStroke& stroke : drawing.strokes) {
        MeasurePenStroke(stroke);
        drawing.boxMax.x = std::max(drawing.boxMax.x, stroke.boxMax.x);
        drawing.boxMax.y = std::max(drawing.boxMax.y, stroke.boxMax.y);
        drawing.boxMin.x = std::min(drawing.boxMin.x, stroke.boxMin.x);
        drawing.boxMin.y = std::min(drawing.boxMin.y, stroke.boxMin.y);
    }
}
