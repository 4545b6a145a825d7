// The text form of paths and their segments: code that rebuilds the path,
// for diagnostics and for the text of path shapes.
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <ostream>
#include <type_traits>

namespace Halvorn {

// The separator goes before each point but the first, so an empty run prints as an empty pair of
// braces.
std::ostream& operator<<(std::ostream& out, const Path::SeqPolyline& segment)
{
    out << "\nPath::SeqPolyline(\n"
        << " "
        << "{";
    for (std::size_t i = 0; i < segment.points.size(); ++i) {
        if (i > 0)
            out << ",\n"
                << " ";
        out << segment.points[i];
    }
    return out << "}"
               << ")\n";
}

// Numbers are written with the precision set on the stream. At the default of six digits a sweep
// of 1.23456789 appears as 1.23457, so set a higher precision beforehand when the text has to
// reproduce the values closely.
std::ostream& operator<<(std::ostream& out, const Path::SeqArc& segment)
{
    return out << "\nPath::SeqArc(\n"
               << " " << segment.sweep << ",\n"
               << " " << segment.end << ")\n";
}

std::ostream& operator<<(std::ostream& out, const Path::SeqCircle& segment)
{
    out << "\nPath::SeqCircle(\n"
        << " " << segment.centre << ",\n"
        << " " << segment.point << ",\n";
    // The direction is spelled as its enumerator, so the text reads as a constructor argument.
    out << (segment.direction == Direction::Positive ? " Direction::Positive " : " Direction::Negative ");
    return out << ")\n";
}

std::ostream& operator<<(std::ostream& out, const Path::SeqBezier2& segment)
{
    return out << "\nPath::SeqBezier2(\n"
               << " " << segment.control << ",\n "
               << " " << segment.end << ")\n";
}

std::ostream& operator<<(std::ostream& out, const Path::SeqBezier3& segment)
{
    return out << "\nPath::SeqBezier3(\n"
               << " " << segment.control1 << ",\n"
               << " " << segment.control2 << ",\n"
               << " " << segment.end << ")\n";
}

std::ostream& operator<<(std::ostream& out, const Path::SeqEllipse& segment)
{
    out << "\nPath::SeqEllipse(\n";
    // The order of this list is the order of the constructor's arguments and must stay in step
    // with it; the centre follows as the last one.
    for (double value : {segment.rotation, segment.startAngle, segment.endAngle, segment.radius1, segment.radius2})
        out << " " << value << ",\n";
    return out << " {" << segment.centre.x << ", " << segment.centre.y << "})\n";
}

std::ostream& operator<<(std::ostream& out, const Path::SeqNurbs& segment)
{
    out << "\nPath::SeqNurbs({\n";
    // Each control point is a braced pair of point and weight, with a comma after all but the
    // last.
    for (std::size_t i = 0; i < segment.controlPoints.size(); ++i) {
        const WeightedPoint& p = segment.controlPoints[i];
        out << "{ " << p.point << ", " << p.weight << (i + 1 < segment.controlPoints.size() ? "},\n" : "}\n");
    }
    // Closes the control points and opens the knots, the second argument.
    out << "},\n {";
    for (std::size_t i = 0; i < segment.knots.size(); ++i) {
        if (i > 0)
            out << ",";
        out << segment.knots[i];
    }
    return out << "})\n";
}

// Picks the overload for the held kind at compile time, so a new segment kind needs its own
// operator<< before this compiles.
std::ostream& operator<<(std::ostream& out, const Path::Segment& segment)
{
    return std::visit(
        [&out](const auto& held) -> std::ostream& {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                throw NotAvailableError(L"Unknown Path type encountered");
            else
                return out << held;
        },
        segment);
}

// Writes a declaration of debugPath and then one statement that streams the segments into it in
// order. A path without segments gives just the name and the closing semicolon. If a segment
// throws, the text written up to then stays in the stream.
std::ostream& operator<<(std::ostream& out, const Path& path)
{
    out << "Path debugPath(" << path.Start() << ");\n"
        << " debugPath\n";
    for (const Path::Segment& segment : path.Segments())
        out << "<< " << segment;
    return out << ";\n";
}

} // namespace Halvorn
