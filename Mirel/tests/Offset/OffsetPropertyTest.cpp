// Property checks over random paths: an offset never strays farther than
// |d| from its source, on the growing side of a convex source it never comes
// nearer than |d|, and NURBS offsets keep their distance within the
// tolerance. The paths come from a small generator with fixed seeds.
#include "Curves/Arc.h"
#include "Offset/OffsetCurve.h"
#include "Offset/OffsetPath.h"

#include "OffsetTestSupport.h"
#include "RandomOffsetSources.h"

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

constexpr OffsetTolerance tolerance{0.001, 0.01};
// The chord tolerance of the source's linearisation in the distance checks.
constexpr double sourceChord = 1e-4;
// Slack of the distance checks: twice the fit tolerance (the NURBS fit
// measures its distance at matched parameters, not along the normal) plus
// that chord error.
constexpr double slack = 2 * tolerance.lengthTolerance + sourceChord;

// The nearest and the farthest distance of the offset's points from the source.
std::pair<double, double> DistanceRange(const Path& offset, const Curve2D& source)
{
    const Polyline fineSource = source.Linearize({sourceChord, 0.002, 1e-7, 0.05, 0.03, 0.001, 10, 0.4}, 2);
    double nearest = std::numeric_limits<double>::max();
    double farthest = 0;
    for (const P& p : Fine(offset, 0.05)) {
        const double distance = DistanceTo(fineSource, p);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    return {nearest, farthest};
}

TEST(OffsetPropertyTest, ContourOffsetStaysWithinTheDistance)
{
    Generator random(6101);
    for (int i = 0; i < 12; ++i) {
        Path source = random.ClosedPath();
        const double d = (random.Pick(2) ? 1 : -1) * random.Uniform(0.2, 3);
        SCOPED_TRACE(::testing::Message() << "case " << i << ", d " << d << "\n" << source);
        const Path offset = Offset(source, d, OffsetType::Contour, tolerance);
        EXPECT_LE(DistanceRange(offset, source).second, std::fabs(d) + slack);
    }
}

TEST(OffsetPropertyTest, ToolPathOffsetStaysWithinTheDistance)
{
    Generator random(6102);
    for (int i = 0; i < 12; ++i) {
        const Path source = random.ClosedPath();
        const double d = (random.Pick(2) ? 1 : -1) * random.Uniform(0.2, 3);
        SCOPED_TRACE(::testing::Message() << "case " << i << ", d " << d << "\n" << source);
        const Path offset = OffsetPathByDistance(source, d);
        EXPECT_LE(DistanceRange(offset, source).second, std::fabs(d) + slack);
    }
}

TEST(OffsetPropertyTest, ConvexSourceGrowsByExactlyTheDistance)
{
    Generator random(6103);
    for (int i = 0; i < 25; ++i) {
        Path source = random.ConvexPath();
        const double d = random.Uniform(0.2, 5);
        SCOPED_TRACE(::testing::Message() << "case " << i << ", d " << d << "\n" << source);
        for (const Path& offset :
             {Offset(source, d, OffsetType::Contour, tolerance), OffsetPathByDistance(source, d)}) {
            const auto [nearest, farthest] = DistanceRange(offset, source);
            EXPECT_GE(nearest, d - slack);
            EXPECT_LE(farthest, d + slack);
        }
    }
}

TEST(OffsetPropertyTest, NurbsOffsetsKeepTheirDistance)
{
    Generator random(6104);
    for (int i = 0; i < 12; ++i) {
        const Bezier3 source = random.GentleCubic();
        const double d = (random.Pick(2) ? 1 : -1) * random.Uniform(0.1, 1);
        SCOPED_TRACE(::testing::Message() << "case " << i << ", d " << d << "\n" << source);
        for (const OffsetPiece& piece : OffsetCurveList(source, d, tolerance)) {
            const auto [nearest, farthest] = DistanceRange(piece.path, source);
            EXPECT_GE(nearest, std::fabs(d) - slack);
            EXPECT_LE(farthest, std::fabs(d) + slack);
        }
    }
}

} // namespace
