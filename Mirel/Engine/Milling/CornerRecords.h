// Small steps on the corner records of pass lines that the corner rounding
// of the contouring pass and that of the preview share.
#pragma once

#include <cmath>

#include "Engine/Milling/PassLine.h"

namespace Halvorn::Mirel {

// The corner codes of a pass line's cornerRadius.
namespace CornerCode {
inline constexpr double toolRadius = -1000.0;
inline constexpr double settings = -2000.0;
inline constexpr double noRounding = -3000.0;
inline constexpr double unknown = -4000.0;
inline constexpr double mask = -6000.0; // a relief limited by the mask lines
} // namespace CornerCode

// A corner left sharp because the lines hardly turn: radius 0, the corner
// point as centre, the turn as sense, the first line's arc index and end
// typ in the mark and typ.
inline void RecordStraightCorner(DLine& first, double turn)
{
    CornerRadius(first) = 0.0;
    CornerCentreX(first) = first.end.x;
    CornerCentreY(first) = first.end.y;
    CornerSense(first) = turn;
    CornerMarkIndex(first) = -99999;
    CornerMarkValue(first) = ArcIndex(first);
    CornerTyp(first) = first.end.typ;
}

// The line moved by h to its left (its direction turned by +90 degrees;
// a negative h to its right); a line without length as it is.
inline DLine MovedSideways(const DLine& line, double h)
{
    const double dx = line.end.x - line.start.x;
    const double dy = line.end.y - line.start.y;
    const double len = std::hypot(dx, dy);
    DLine moved = line;
    if (len <= 0.0)
        return moved;
    const double mx = -dy / len * h;
    const double my = dx / len * h;
    moved.start.x += mx;
    moved.start.y += my;
    moved.end.x += mx;
    moved.end.y += my;
    return moved;
}

// The start of target takes that of source: x, y, turn, index and typ;
// its arc mark stays.
inline void TakeStartPoint(DLine& target, const DLine& source)
{
    target.start.x = source.start.x;
    target.start.y = source.start.y;
    target.start.angle = source.start.angle;
    target.start.var2 = source.start.var2;
    target.start.typ = source.start.typ;
}

// The same at the end; its arc index stays.
inline void TakeEndPoint(DLine& target, const DLine& source)
{
    target.end.x = source.end.x;
    target.end.y = source.end.y;
    target.end.angle = source.end.angle;
    target.end.var2 = source.end.var2;
    target.end.typ = source.end.typ;
}

// The corner record at the end of source into target: centre, sense,
// mark, typ and radius, with withAngles its start and end angle too.
inline void TakeCornerRecord(DLine& target, DLine& source, bool withAngles)
{
    CornerCentreX(target) = CornerCentreX(source);
    CornerCentreY(target) = CornerCentreY(source);
    CornerSense(target) = CornerSense(source);
    CornerMarkIndex(target) = CornerMarkIndex(source);
    CornerMarkValue(target) = CornerMarkValue(source);
    CornerTyp(target) = CornerTyp(source);
    CornerRadius(target) = CornerRadius(source);
    if (withAngles) {
        CornerStartAngle(target) = CornerStartAngle(source);
        CornerEndAngle(target) = CornerEndAngle(source);
    }
}

} // namespace Halvorn::Mirel
