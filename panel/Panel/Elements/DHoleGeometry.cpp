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
    roundHoleEquivalent_ = false;
    cutOutEquivalent_ = false;
    const auto asRoundHole = [this] {
        roundHoleEquivalent_ = true;
        size_ = Position(diameter_, diameter_);
        refOffset_ = Position(diameter_ / 2, diameter_ / 2);
    };
    if (width_ < toolDiameter_) {
        asRoundHole();
        return;
    }
    const double e = diameter_ / 2000.0;
    const double g = toolDiameter_ / 2000.0;
    double f = 0.0;
    if (shape_ <= 1) {
        height_ = width_;
        if (width_ >= diameter_)
            roundHoleEquivalent_ = true;
        f = shape_ == 1 ? width_ / 2000.0 : width_ / 1000.0 - e;
    } else {
        if (width_ >= diameter_ && height_ >= diameter_)
            roundHoleEquivalent_ = true;
        f = width_ / 2000.0;
    }
    // A flat exactly as wide as the cutter is milled a micrometre further
    // out.
    if (width_ == toolDiameter_)
        f += 0.001;
    // The circle and the line the tool centre follows.
    const double d = e - g;
    const double l = std::min(e, f) - g;
    const double oo = d * d - l * l;
    const double w = height_ / 2000.0;
    const bool upperFlat = shape_ == 3 && w <= e;
    const double w2 = shape_ == 3 ? (upperFlat ? w - g : d) : 0.0;
    const double aa = upperFlat ? d * d - w2 * w2 : 0.0;
    // A cutter as wide as the circle, or flats closer than the cutter can
    // follow, leave no flat to mill: the figure is milled as the circle.
    if (!(d > 0.0) || oo < 0.0 || aa < 0.0) {
        asRoundHole();
        return;
    }
    const double o = std::sqrt(oo);
    p1_ = Position(Micrometres(e * l / d), Micrometres(e * o / d));
    p2_ = Position(Micrometres(l + g), Micrometres(o));
    if (shape_ == 3) {
        const double a = std::sqrt(aa);
        p3_ = Position(Micrometres(e * a / d), Micrometres(e * w2 / d));
        p4_ = Position(Micrometres(a), Micrometres(w2 + g));
        // The roundings of neighbouring flats meet before the circle begins.
        if (p1_.x < p3_.x)
            cutOutEquivalent_ = true;
    }
    toolRadius_ = static_cast<std::int32_t>(Micrometres(g));
}

std::vector<Halvorn::SurfaceUnion> DHole::GetSurfaces() const
{
    const bool knownShape = shape_ == 0 || shape_ == 1 || shape_ == 3;
    if (roundHoleEquivalent_ || !knownShape) {
        const double r = (diameter_ / 2) / 1000.0;
        return {Halvorn::BoundedSurface(
            Halvorn::Path(Halvorn::Circle({0.0, 0.0}, {-r, 0.0}, Halvorn::Direction::Positive)))};
    }
    const double radius = toolRadius_ / 1000.0;
    if (cutOutEquivalent_) {
        const double w = width_ / 2000.0, h = height_ / 2000.0;
        return {Halvorn::BoundedSurface(Halvorn::RoundedRectToPath(Halvorn::RoundedRect({-w, -h}, {w, h}, radius)))};
    }
    // Built clockwise from the upper end of the right flat.
    const Halvorn::Point<double, 0u> centre(0.0, 0.0);
    Halvorn::Path path(Millimetres(p1_.x, p1_.y));
    const auto round = [&](long x, long y) {
        path.ArcToRadius(radius, Millimetres(x, y), 1, Halvorn::Direction::Negative);
    };
    const auto around = [&](long x, long y) {
        path.ArcToCenter(Millimetres(x, y), centre, Halvorn::Direction::Negative);
    };
    const auto line = [&](long x, long y) { path.LineTo(Millimetres(x, y)); };
    round(p2_.x, p2_.y);
    line(p2_.x, -p2_.y);
    round(p1_.x, -p1_.y);
    if (shape_ == 1) {
        around(-p1_.x, -p1_.y);
        round(-p2_.x, -p2_.y);
        line(-p2_.x, p2_.y);
        round(-p1_.x, p1_.y);
    } else if (shape_ == 3) {
        around(p3_.x, -p3_.y);
        round(p4_.x, -p4_.y);
        line(-p4_.x, -p4_.y);
        round(-p3_.x, -p3_.y);
        around(-p1_.x, -p1_.y);
        round(-p2_.x, -p2_.y);
        line(-p2_.x, p2_.y);
        round(-p1_.x, p1_.y);
        around(-p3_.x, p3_.y);
        round(-p4_.x, p4_.y);
        line(p4_.x, p4_.y);
        round(p3_.x, p3_.y);
    }
    around(p1_.x, p1_.y);
    return {Halvorn::BoundedSurface(path.Reversed())};
}

MessageList DHole::DoValidate(const ToolTable&, bool commit)
{
    if (width_ < toolDiameter_)
        RaiseMessage(6);
    if (height_ < toolDiameter_)
        RaiseMessage(7);
    if (roundHoleEquivalent_)
        RaiseMessage(8);
    if (cutOutEquivalent_)
        RaiseMessage(9);
    if (diameter_ < toolDiameter_)
        RaiseMessage(5);
    return EndValidation(commit);
}

const MessageDefs& DHole::GetMessageDefs() const
{
    return DHoleMessageDefs();
}

} // namespace Halvorn::PWCore
