// NURBS curves as paths of straight pieces, arcs and Bezier pieces.
#include "Paths/NurbsToPath.h"
#include "Curves/Nurbs.h"
#include "Curves/NurbsPieces.h"

namespace Halvorn {

namespace {

// Appends the pieces of a NURBS to a path, straight pieces merged into a
// trailing straight run.
class PathCollector final : public NurbsPieceSink {
public:
    explicit PathCollector(Path& path) : path_(path) {}

    Point<double, 0u> EndPoint() const override { return path_.EndPoint(); }
    void LineTo(const Point<double, 0u>& p) override { path_.LineTo(p); }
    void PointsTo(const std::vector<Point<double, 0u>>& points) override { path_.AddPolyline(points); }
    void Bezier2To(const Point<double, 0u>& control, const Point<double, 0u>& end) override
    {
        path_.AppendAsIs(Path::SeqBezier2(control, end));
    }
    void Bezier3To(const Point<double, 0u>& control1, const Point<double, 0u>& control2,
                   const Point<double, 0u>& end) override
    {
        path_.AppendAsIs(Path::SeqBezier3(control1, control2, end));
    }
    void ArcTo(const Point<double, 0u>& end, double sweep) override { path_.AppendAsIs(Path::SeqArc(end, sweep)); }

private:
    Path& path_;
};

} // namespace

Path NurbsToPath(const Nurbs& curve, const LinearizeOptions& options, LinearizeMethod linearizerChoice)
{
    Path result(curve.StartPoint());
    PathCollector collector(result);
    ConvertNurbsSpans(curve, options, linearizerChoice, collector);
    return result;
}

} // namespace Halvorn
