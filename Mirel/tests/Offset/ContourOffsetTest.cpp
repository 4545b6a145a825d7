// Contour offsets with their loops cut out: the signed area they are judged
// by, and inward offsets up to and past the contour's collapse, where no
// contour is left, on a square, a rhombus, a rounded rectangle and a
// clockwise square grown inwards.
#include "Offset/ContourOffset.h"
#include "Offset/OffsetPath.h"
#include "Paths/RoundedRect.h"

#include "OffsetTestSupport.h"

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

Path Polygon(std::initializer_list<P> points)
{
    Path path(*points.begin());
    for (auto p = points.begin() + 1; p != points.end(); ++p)
        path.LineTo(*p);
    path.LineTo(*points.begin());
    return path;
}

// The counter-clockwise square 40 x 40 off the origin.
Path Square40()
{
    return Polygon({{3, 7}, {43, 7}, {43, 47}, {3, 47}});
}

// A rhombus of diagonals 60 (x) and 40 (y) about (5, -2); its incircle has
// the radius 600 / sqrt(1300), 16.64.
Path Rhombus()
{
    return Polygon({{5, -22}, {35, -2}, {5, 18}, {-25, -2}});
}

TEST(ContourOffsetTest, SignedAreaOfEverySegmentKind)
{
    Path halves(P(-4, 1));
    halves.AppendArc(Path::SeqArc({6, 1}, pi));
    halves.AppendArc(Path::SeqArc({-4, 1}, pi));
    Path circle(P(9, 2));
    circle.AppendAsIs(Path::SeqCircle({6, 2}, P(9, 2), Direction::Negative));
    // A quadratic Bezier from (0, 0) over (2, 6) to (4, 0) closed by the
    // line back, clockwise: two thirds of the triangle's 12, less what
    // the chords of its linearisation cut off.
    Path bezier(P(0, 0));
    bezier.AppendSegment(Path::SeqBezier2({2, 6}, {4, 0}));
    // A square with a half circle bulging out of its right side.
    Path bulged(P(0, 0));
    bulged.LineTo({2, 0});
    bulged.AppendArc(Path::SeqArc({2, 2}, pi));
    bulged.LineTo({0, 2});
    bulged.LineTo({0, 0});
    const struct {
        const char* name;
        Path path;
        double area;
        double within = 1e-9;
    } cases[] = {
        {"square", Square40(), 1600},
        {"square backwards", Square40().Reversed(), -1600},
        {"open square closed by a line", Polygon({{3, 7}, {43, 7}, {43, 47}, {3, 47}}), 1600},
        {"two half circles", halves, 25 * pi},
        {"clockwise circle", circle, -9 * pi},
        {"bezier", bezier, -8, 5e-3},
        {"square with a bulge", bulged, 4 + pi / 2},
        {"no segments", Path(P(2, 3)), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SignedPathArea(c.path), c.area, c.within * (1 + std::fabs(c.area))) << c.name;
}

// Up to the collapse the offset is the shrunk contour; past it the loops
// of the corners are all that is left, turned round, and no contour comes
// back. The clockwise square shrinks for positive distances.
TEST(ContourOffsetTest, InwardOffsetPastTheCollapseLeavesNoContour)
{
    constexpr OffsetTolerance tolerance{0.001, 0.01};
    const Path rounded = RoundedRectToPath(RoundedRect({0, 0}, {100, 50}, 5));
    const double rhombusSide = std::hypot(30, 20);
    const double rhombusRadius = 600 / rhombusSide;
    auto rhombusArea = [&](double d) {
        const double k = (rhombusRadius + d) / rhombusRadius;
        return 1200 * k * k;
    };
    const struct {
        const char* name;
        Path source;
        double d;
        double area;
        double length;
    } cases[] = {
        {"square -10", Square40(), -10, 400, 80},
        {"square -19", Square40(), -19, 4, 8},
        {"square -20", Square40(), -20, 0, 0},
        {"square -25", Square40(), -25, 0, 0},
        {"square -30", Square40(), -30, 0, 0},
        {"rhombus -15", Rhombus(), -15, rhombusArea(-15), 4 * rhombusSide * (rhombusRadius - 15) / rhombusRadius},
        {"rhombus -16.5", Rhombus(), -16.5, rhombusArea(-16.5),
         4 * rhombusSide * (rhombusRadius - 16.5) / rhombusRadius},
        {"rhombus -17", Rhombus(), -17, 0, 0},
        {"rhombus -30", Rhombus(), -30, 0, 0},
        {"rounded rectangle -20", rounded, -20, 600, 140},
        {"rounded rectangle -24", rounded, -24, 104, 108},
        {"rounded rectangle -26", rounded, -26, 0, 0},
        {"clockwise square +15", Square40().Reversed(), 15, -100, 40},
        {"clockwise square +22", Square40().Reversed(), 22, 0, 0},
        {"clockwise square grows -5", Square40().Reversed(), -5, -(2500 - (4 - pi) * 25), 200 - (8 - 2 * pi) * 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Path kept = OffsetContourWithoutLoops(c.source, c.d, tolerance);
        if (c.length == 0) {
            EXPECT_EQ(kept.SegmentCount(), 0u);
            continue;
        }
        ASSERT_GT(kept.SegmentCount(), 0u);
        EXPECT_NEAR(SignedPathArea(kept), c.area, 1e-6 * std::fabs(c.area));
        EXPECT_NEAR(kept.Length(), c.length, 1e-6 * c.length);
    }
}

// A contour that runs both ways round (a figure eight, area 0) tells no
// side: what is left is kept as it is, of either sign.
TEST(ContourOffsetTest, WhatIsLeftKeepsItsSideOrTheSourcesTellsNone)
{
    const Path clockwise = Square40().Reversed();
    const struct {
        const char* name;
        double sourceArea;
        bool kept;
    } cases[] = {
        {"same sign", -1600, true},
        {"other sign", 1600, false},
        {"source of no side", 0, true},
    };
    for (const auto& c : cases) {
        const Path left = KeptOffsetContour(Path(clockwise), c.sourceArea);
        EXPECT_EQ(left.SegmentCount(), c.kept ? clockwise.SegmentCount() : 0u) << c.name;
        EXPECT_EQ(left.Start(), clockwise.Start()) << c.name;
    }
    EXPECT_EQ(KeptOffsetContour(Polygon({{1, 2}, {5, 2}, {1, 2}}), 10).SegmentCount(), 0u) << "no area";
}

} // namespace
