/*
 * Converts lines between integer and double precision and derives moved, reversed and midpoint
 * values as new objects, leaving the source line unchanged. Lines built here keep length -1.0, so
 * Length(true) must run before methods that read the stored length.
 */
#include "Figures/DLine.h"

#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
DPoint EndOf(const FigurePoint& p)
{
    DPoint d;
    d.x = p.x;
    d.y = p.y;
    d.mark = 0;
    return d;
}

FigurePoint ToEnginePoint(const DPoint& p)
{
    FigurePoint f;
    f.x = RoundToInt(p.x);
    f.y = RoundToInt(p.y);
    f.var2 = p.var2;
    return f;
}
} // namespace

DLine DLine::FromFigureLine(const FigureLine& line)
{
    return DLine(EndOf(line.start), EndOf(line.end));
}

FigureLine DLine::ToFigureLine() const
{
    FigureLine line(ToEnginePoint(start), ToEnginePoint(end));
    // Measured between the unrounded ends, so it can differ from the distance between the rounded
    // ones.
    line.length = RoundToInt(Length());
    return line;
}

DLine DLine::MovedTo(double px, double py, const DLine& line)
{
    DLine moved;
    moved.start.x = px;
    moved.start.y = py;
    moved.end.x = px + (line.end.x - line.start.x);
    moved.end.y = py + (line.end.y - line.start.y);
    return moved;
}

DLine DLine::Reversed() const
{
    return DLine(end, start);
}

DPoint DLine::Midpoint() const
{
    DPoint m;
    m.x = (start.x + end.x) * 0.5;
    m.y = (start.y + end.y) * 0.5;
    return m;
}

} // namespace Halvorn::Mirel
