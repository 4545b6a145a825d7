// The D-hole's flats and corner roundings, its outline and its checks.
#include "Panel/Elements/DHole.h"

#include "Curves/Circle.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Paths/Path.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/BoundedSurface.h"

#include <algorithm>
#include <cmath>

namespace Halvorn::PWCore {

namespace {

// Millimetres to whole micrometres, halves away from zero.
long Micrometres(double millimetres)
{
    return std::lround(millimetres * 1000.0);
}

Halvorn::Point<double, 0u> Millimetres(long x, long y)
{
    return {x / 1000.0, y / 1000.0};
}

} // namespace

void DHole::UpdateForTool()
{
    outlineLength_ = -1;
    RoundHoleEquivalent = false;
    CutOutEquivalent = false;
    const auto asRoundHole = [this] {
        RoundHoleEquivalent = true;
        size_ = Position(Diameter, Diameter);
        refOffset_ = Position(Diameter / 2, Diameter / 2);
    };
    if (Width < toolDiameter_) {
        asRoundHole();
        return;
    }
    const double e = Diameter / 2000.0;
    const double g = toolDiameter_ / 2000.0;
    double f = 0.0;
    if (Shape <= 1) {
        Height = Width;
        if (Width >= Diameter)
            RoundHoleEquivalent = true;
        f = Shape == 1 ? Width / 2000.0 : Width / 1000.0 - e;
    } else {
        if (Width >= Diameter && Height >= Diameter)
            RoundHoleEquivalent = true;
        f = Width / 2000.0;
    }
    // A flat exactly as wide as the cutter is milled a micrometre further
    // out.
    if (Width == toolDiameter_)
        f += 0.001;
    // The circle and the line the tool centre follows.
    const double d = e - g;
    const double l = std::min(e, f) - g;
    const double oo = d * d - l * l;
    const double w = Height / 2000.0;
    const bool upperFlat = Shape == 3 && w <= e;
    const double w2 = Shape == 3 ? (upperFlat ? w - g : d) : 0.0;
    const double aa = upperFlat ? d * d - w2 * w2 : 0.0;
    // A cutter as wide as the circle, or flats closer than the cutter can
    // follow, leave no flat to mill: the figure is milled as the circle.
    if (!(d > 0.0) || oo < 0.0 || aa < 0.0) {
        asRoundHole();
        return;
    }
    const double o = std::sqrt(oo);
    P1 = Position(Micrometres(e * l / d), Micrometres(e * o / d));
    P2 = Position(Micrometres(l + g), Micrometres(o));
    if (Shape == 3) {
        const double a = std::sqrt(aa);
        P3 = Position(Micrometres(e * a / d), Micrometres(e * w2 / d));
        P4 = Position(Micrometres(a), Micrometres(w2 + g));
        // The roundings of neighbouring flats meet before the circle begins.
        if (P1.x < P3.x)
            CutOutEquivalent = true;
    }
    ToolRadius = static_cast<std::int32_t>(Micrometres(g));
}

std::vector<Halvorn::SurfaceUnion> DHole::GetSurfaces() const
{
    const bool knownShape = Shape == 0 || Shape == 1 || Shape == 3;
    if (RoundHoleEquivalent || !knownShape) {
        const double r = (Diameter / 2) / 1000.0;
        return {Halvorn::BoundedSurface(
            Halvorn::Path(Halvorn::Circle({0.0, 0.0}, {-r, 0.0}, Halvorn::Direction::Positive)))};
    }
    const double radius = ToolRadius / 1000.0;
    if (CutOutEquivalent) {
        const double w = Width / 2000.0, h = Height / 2000.0;
        return {Halvorn::BoundedSurface(Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-w, -h}, {w, h}, radius)))};
    }
    // Built clockwise from the upper end of the right flat.
    const Halvorn::Point<double, 0u> centre(0.0, 0.0);
    Halvorn::Path path(Millimetres(P1.x, P1.y));
    const auto round = [&](long x, long y) {
        path.ArcToRadius(radius, Millimetres(x, y), 1, Halvorn::Direction::Negative);
    };
    const auto around = [&](long x, long y) {
        path.ArcToCenter(Millimetres(x, y), centre, Halvorn::Direction::Negative);
    };
    const auto line = [&](long x, long y) { path.LineTo(Millimetres(x, y)); };
    round(P2.x, P2.y);
    line(P2.x, -P2.y);
    round(P1.x, -P1.y);
    if (Shape == 1) {
        around(-P1.x, -P1.y);
        round(-P2.x, -P2.y);
        line(-P2.x, P2.y);
        round(-P1.x, P1.y);
    } else if (Shape == 3) {
        around(P3.x, -P3.y);
        round(P4.x, -P4.y);
        line(-P4.x, -P4.y);
        round(-P3.x, -P3.y);
        around(-P1.x, -P1.y);
        round(-P2.x, -P2.y);
        line(-P2.x, P2.y);
        round(-P1.x, P1.y);
        around(-P3.x, P3.y);
        round(-P4.x, P4.y);
        line(P4.x, P4.y);
        round(P3.x, P3.y);
    }
    around(P1.x, P1.y);
    return {Halvorn::BoundedSurface(path.Reversed())};
}

MessageList DHole::DoValidate(const ToolTable&, bool commit)
{
    if (Width < toolDiameter_)
        RaiseMessage(6);
    if (Height < toolDiameter_)
        RaiseMessage(7);
    if (RoundHoleEquivalent)
        RaiseMessage(8);
    if (CutOutEquivalent)
        RaiseMessage(9);
    if (Diameter < toolDiameter_)
        RaiseMessage(5);
    return EndValidation(commit);
}

const MessageDefs& DHole::GetMessageDefs() const
{
    return DHoleMessageDefs();
}

} // namespace Halvorn::PWCore
