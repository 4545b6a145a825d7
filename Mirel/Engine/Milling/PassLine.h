// The names the milling engine gives the fields of a DLine while it is a
// pass line: one line of a chain's tool-centre path in the direction of
// travel, with the record of the corner at its end. A curved stretch of
// the chain is one placeholder line (arcMark -99999) whose arcIndex names
// its ChainArc in the engine's curveRecords.
#pragma once

#include <cmath>
#include <cstdint>

#include "Figures/DLine.h"

namespace Halvorn::Mirel {

// The arcMark of a placeholder line.
inline constexpr std::int32_t placeholderMark = -99999;
// reliefX of a line without relief point.
inline constexpr std::int32_t noRelief = -999999;
// keepMark of a line that carries a nose.
inline constexpr std::int32_t noseMark = -668;

// The turn of the corner before the line, its start point's index in the
// chain and its mark (placeholderMark for a placeholder line).
inline double& StartTurn(DLine& l)
{
    return l.start.angle;
}
inline std::int32_t& StartIndex(DLine& l)
{
    return l.start.var2;
}
inline std::int32_t& ArcMark(DLine& l)
{
    return l.start.mark;
}
inline std::int32_t ArcMark(const DLine& l)
{
    return l.start.mark;
}
// The same at its end; arcIndex is a placeholder line's ChainArc.
inline double& EndTurn(DLine& l)
{
    return l.end.angle;
}
inline std::int32_t& EndIndex(DLine& l)
{
    return l.end.var2;
}
inline std::int32_t& ArcIndex(DLine& l)
{
    return l.end.mark;
}
inline std::int32_t ArcIndex(const DLine& l)
{
    return l.end.mark;
}
inline bool IsPlaceholder(const DLine& l)
{
    return l.start.mark == placeholderMark;
}

// The corner record at the line's end.
inline double& CornerStartAngle(DLine& l)
{
    return l.value1;
}
inline double& CornerEndAngle(DLine& l)
{
    return l.value2;
}
inline double& CornerRadius(DLine& l)
{
    return l.engineValues[0];
}
inline double CornerRadius(const DLine& l)
{
    return l.engineValues[0];
}
inline double& CornerCentreX(DLine& l)
{
    return l.engineValues[1];
}
inline double& CornerCentreY(DLine& l)
{
    return l.engineValues[2];
}
inline double& CornerSense(DLine& l)
{
    return l.engineValues[3];
}
inline std::int32_t& CornerMarkIndex(DLine& l)
{
    return l.engineRefs[0];
}
inline std::int32_t& CornerMarkValue(DLine& l)
{
    return l.engineRefs[1];
}
inline std::int32_t& CornerTyp(DLine& l)
{
    return l.engineRefs[2];
}

// 100 when both ends of the line are shared with a neighbouring figure.
inline std::int32_t& SharedEnds(DLine& l)
{
    return l.engineFlags[1];
}
// The relief point of the corner (noRelief: none); reliefY also carries
// keepExtra, the nose's extra value or a spline parameter.
inline std::int32_t& ReliefX(DLine& l)
{
    return l.engineFlags[3];
}
inline std::int32_t& ReliefY(DLine& l)
{
    return l.engineFlags[4];
}
inline std::int32_t& KeepExtra(DLine& l)
{
    return l.engineFlags[4];
}
// A nose on the line (keepMark noseMark) with its values; after corner
// rounding keepMark and keepValue also hold a second relief point.
inline std::int32_t& KeepMark(DLine& l)
{
    return l.engineFlags[6];
}
inline std::int32_t KeepMark(const DLine& l)
{
    return l.engineFlags[6];
}
inline std::int32_t& KeepValue(DLine& l)
{
    return l.engineFlags[7];
}
inline std::int32_t& KeepAngle(DLine& l)
{
    return l.engineFlags[8];
}
// The ChainArc a placeholder line owns; -1 (or 0) for a segment line.
inline std::int32_t& OwnArc(DLine& l)
{
    return l.engineFlags[9];
}

// Small geometry on the points of pass lines.
// x and y of source into target; its other fields stay.
inline void SetXY(DPoint& target, const DPoint& source)
{
    target.x = source.x;
    target.y = source.y;
}
// The point d along the way from `from` to `to` (from itself when they
// coincide); its other fields those of from.
inline DPoint PointToward(const DPoint& from, const DPoint& to, double d)
{
    DPoint p = from;
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    if (len > 0.0) {
        p.x = from.x + (to.x - from.x) * d / len;
        p.y = from.y + (to.y - from.y) * d / len;
    }
    return p;
}
// The direction from `from` to `to` in degrees (DLine::AngleDegrees).
inline double Direction(const DPoint& from, const DPoint& to)
{
    DLine line(from, to);
    return line.AngleDegrees(false);
}

} // namespace Halvorn::Mirel
