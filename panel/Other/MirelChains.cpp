#include "Other/MirelChains.h"

#include "Figures/SplineChainPoints.h"

#include <cstdlib>
#include <vector>

namespace Halvorn::PWCore {

namespace {

using Halvorn::Mirel::ChainPoint;
using Point = Halvorn::Point<long, 3u>;

constexpr std::int32_t Unset = -99999;
constexpr std::int32_t LineTyp = 0;
constexpr std::int32_t BezierControlTyp = 2;
constexpr std::int32_t RadiusArcTyp = 5;
constexpr std::int32_t CentreArcTyp = 300;
constexpr std::int32_t LineVar1 = -3000;

ChainPoint LineTemplate(const Point& p)
{
    return ChainPoint{
        static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y), LineTyp, LineVar1, Unset, Unset, Unset, -1, -1};
}

void MoveTo(ChainPoint& r, const Point& p)
{
    r.x = static_cast<std::int32_t>(p.x);
    r.y = static_cast<std::int32_t>(p.y);
}

// The running point goes on as a line to p.
void LineTo(ChainPoint& r, const Point& p)
{
    MoveTo(r, p);
    r.typ = LineTyp;
    r.var1 = LineVar1;
}

// a + 2/3 (b - a), to the nearest micrometre.
Point TwoThirdsTowards(const Point& a, const Point& b)
{
    return Point(Halvorn::Detail::RoundToInt32(a.x + 2.0 * (static_cast<double>(b.x) - a.x) / 3.0),
                 Halvorn::Detail::RoundToInt32(a.y + 2.0 * (static_cast<double>(b.y) - a.y) / 3.0));
}

void AppendCubic(Halvorn::Mirel::AccessPointVector& chains, ChainPoint& r, const Point& first, const Point& second,
                 const Point& end)
{
    MoveTo(r, first);
    r.typ = BezierControlTyp;
    r.var1 = LineVar1;
    chains.AddPoint(r);
    MoveTo(r, second);
    chains.AddPoint(r);
    MoveTo(r, end);
    r.typ = LineTyp;
}

} // namespace

void AppendContourChain(Halvorn::Mirel::AccessPointVector& chains, const Halvorn::PenStroke& stroke,
                        std::int32_t chainType)
{
    ChainPoint r = LineTemplate(stroke.start);
    Halvorn::SplineIds splineIds;
    for (const Halvorn::PenPart& part : stroke.parts) {
        const Point start(r.x, r.y);
        chains.AddPoint(r);
        switch (part.type) {
        case Halvorn::PenLine:
            LineTo(r, part.point);
            break;
        case Halvorn::PenArcRadius:
            r.x = r.y = 0;
            r.typ = RadiusArcTyp;
            r.var1 = std::abs(part.params[0]);
            r.var2 = part.params[0] < 0 ? 1 : 0;
            chains.AddPoint(r);
            LineTo(r, part.point);
            break;
        case Halvorn::PenArcCentre: {
            const Point centre(part.params[0], part.params[1]);
            MoveTo(r, centre);
            r.typ = CentreArcTyp;
            r.var1 = -part.params[2];
            chains.AddPoint(r);
            if (part.point == start) {
                // A full circle goes as two half arcs.
                chains.AddPoint(LineTemplate(Point(2 * centre.x - start.x, 2 * centre.y - start.y)));
                chains.AddPoint(r);
            }
            LineTo(r, part.point);
            break;
        }
        case Halvorn::PenBezier2: {
            // The cubic of the same curve, so that the outline keeps it.
            const Point control(part.params[0], part.params[1]);
            AppendCubic(chains, r, TwoThirdsTowards(start, control), TwoThirdsTowards(part.point, control), part.point);
            break;
        }
        case Halvorn::PenBezier3:
            AppendCubic(chains, r, Point(part.params[0], part.params[1]), Point(part.params[2], part.params[3]),
                        part.point);
            break;
        case Halvorn::PenSpline: {
            std::vector<ChainPoint> knots, controls;
            Halvorn::ToChainPoints(part.data ? *part.data : Halvorn::PenSplineData(), splineIds.Next(), knots,
                                   controls);
            for (const ChainPoint& knot : knots)
                chains.AddPoint(knot);
            for (const ChainPoint& control : controls)
                chains.AddPoint(control);
            LineTo(r, part.point);
            chains.AddPoint(r);
            break;
        }
        default:
            break;
        }
    }
    const auto index = static_cast<std::size_t>(chains.Count());
    chains.type[index] = chainType;
    if (chainType > ChainType::Inner) {
        chains.AddPoint(r);
        chains.CloseChain();
        return;
    }
    chains.level[index] = 0;
    chains.parent[index] = -1;
    chains.CloseChain();
    if (chains.Count() > 1 && chains.type[0] == ChainType::Outer &&
        chains.type[static_cast<std::size_t>(chains.Count() - 1)] == ChainType::Inner &&
        static_cast<std::size_t>(chains.Count() - 1) == index) {
        chains.level[index] = 1;
        chains.parent[index] = 0;
    }
}

wxString ChainsToText(Halvorn::Mirel::AccessPointVector& chains)
{
    wxString text;
    for (std::int32_t i = 0; i < chains.Count(); ++i) {
        chains.SelectChain(i);
        text += "C";
        for (std::int32_t j = 0; j < chains.SelectedCount(); ++j) {
            const ChainPoint p = chains.GetPoint(j);
            text += wxString::Format("%d,%d,%d,%d;", p.typ, p.x, p.y, p.var1);
        }
    }
    return text;
}

wxString ContoursToText(const Halvorn::PenPartList& contours)
{
    wxString text;
    for (const Halvorn::PenStroke& stroke : contours.strokes) {
        Halvorn::Mirel::AccessPointVector chains;
        AppendContourChain(chains, stroke, ChainType::Open);
        text += ChainsToText(chains);
    }
    return text;
}

} // namespace Halvorn::PWCore
