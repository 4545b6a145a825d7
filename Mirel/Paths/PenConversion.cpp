/*
 * Builds one path per stroke by walking its parts in order. A part stores no start of its own, so
 * each append continues from where the path ends, and the parts cannot be converted separately or
 * out of order. Coordinates and radii go through a division by 1000, while direction signs select
 * the sense of an arc.
 */
#include "Paths/PenConversion.h"

#include "Curves/Nurbs.h"
#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"
#include "Support/Goof.h"

#include <cmath>

namespace Halvorn {

namespace {

Point<double, 0u> Millimetres(std::int32_t x, std::int32_t y)
{
    // The divisor is a double, so the fraction survives: 1500 becomes 1.5, where an integer
    // division would give 1.
    return {x / 1000.0, y / 1000.0};
}

Point<double, 0u> Millimetres(const Point<long, 3u>& p)
{
    return Millimetres(p.x, p.y);
}

} // namespace

Path ConvertPenParts(const PenStroke& stroke)
{
    Path path(Millimetres(stroke.start));
    for (const PenPart& part : stroke.parts) {
        const Point<double, 0u> end = Millimetres(part.point);
        const auto& p = part.params;
        switch (part.type) {
        case PenLine:
            path.AppendPolyline(Path::SeqPolyline({end}));
            break;
        // The sign of params[0] is the direction and its magnitude the length: -2000 is a
        // clockwise arc of radius 2.
        case PenArcRadius:
            // The shorter arc: centre to the left for counter-clockwise, to
            // the right for clockwise.
            if (p[0] <= 0)
                path.ArcToRadius(std::fabs(static_cast<double>(p[0])) / 1000.0, end, 1, Direction::Negative);
            else
                path.ArcToRadius(p[0] / 1000.0, end, 0, Direction::Positive);
            break;
        case PenArcCentre:
            // params[2] is a direction flag and not a coordinate, so it is tested by sign and not
            // divided.
            path.ArcToCenter(end, Millimetres(p[0], p[1]), p[2] <= 0 ? Direction::Negative : Direction::Positive);
            break;
        case PenBezier2:
            path.AppendAsIs(Path::SeqBezier2(Millimetres(p[0], p[1]), end));
            break;
        case PenBezier3:
            path.AppendAsIs(Path::SeqBezier3(Millimetres(p[0], p[1]), Millimetres(p[2], p[3]), end));
            break;
        case PenSpline: {
            if (!part.data)
                throw Error("Unable to convert PenPart to Surface");
            const Nurbs curve = part.data->ToNurbs();
            path.AppendNurbs(Path::SeqNurbs(curve.ControlPoints(), curve.Knots()));
            break;
        }
        default:
            throw Error("Unable to convert PenPart to Surface");
        }
    }
    return path;
}

std::vector<Path> ConvertPenPartLists(const std::vector<PenStroke>& strokes)
{
    std::vector<Path> paths;
    paths.reserve(strokes.size());
    for (const PenStroke& stroke : strokes)
        paths.push_back(ConvertPenParts(stroke));
    return paths;
}

} // namespace Halvorn
