#include "PathTestSupport.h"

#include "Paths/RoundedRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// One expected segment: where it ends and, for an arc, its centre.
struct ExpectedSegment {
    P end;
    std::optional<P> centre;
};

// Compares the outline with the expected start and segments: each arc turns
// counter-clockwise about its expected centre with the radius, each straight
// side is a run of one point.
void ExpectOutline(const Path& path, const P& start, const std::vector<ExpectedSegment>& segments, double radius)
{
    ExpectNear(path.Start(), start, 1e-12, "start");
    ASSERT_EQ(path.SegmentCount(), segments.size());
    auto it = path.Segments().begin();
    for (std::size_t i = 0; i < segments.size(); ++i, ++it) {
        SCOPED_TRACE(i);
        ExpectNear(Path::EndPointOf(*it), segments[i].end, 1e-12, "end");
        if (segments[i].centre) {
            ASSERT_EQ(Path::KindOf(*it), Path::Kind::Arc);
            EXPECT_GT(std::get<Path::SeqArc>(*it).sweep, 0.0);
            const Arc arc = std::get<Arc>(path.SegmentCurve(it));
            ExpectNear(arc.Center(), *segments[i].centre, 1e-9, "centre");
            EXPECT_NEAR(arc.Radius(), radius, 1e-9);
        } else {
            ASSERT_EQ(Path::KindOf(*it), Path::Kind::Polyline);
            EXPECT_EQ(std::get<Path::SeqPolyline>(*it).points.size(), 1u);
        }
    }
}

TEST(RoundedRectOutlineTest, QuarterArcsAndSidesCounterClockwiseFromTheLeftEdge)
{
    const std::vector<ExpectedSegment> segments = {
        {{2, 0}, P(2, 2)},    {{18, 0}, {}}, {{20, 2}, P(18, 2)}, {{20, 8}, {}},
        {{18, 10}, P(18, 8)}, {{2, 10}, {}}, {{0, 8}, P(2, 8)},   {{0, 2}, {}},
    };
    // The corners in either order give the same outline.
    for (const RoundedRect& rect :
         {RoundedRect({0, 0}, {20, 10}, 2), RoundedRect({20, 10}, {0, 0}, 2), RoundedRect({0, 10}, {20, 0}, 2)}) {
        SCOPED_TRACE(testing::PrintToString(rect.first.x) + " " + testing::PrintToString(rect.first.y));
        const Path path = RoundedRectToPath(rect);
        ExpectOutline(path, {0, 2}, segments, 2);
        for (auto it = path.Segments().begin(); it != path.Segments().end(); ++it) {
            if (Path::KindOf(*it) == Path::Kind::Arc) {
                EXPECT_NEAR(std::get<Path::SeqArc>(*it).sweep, pi / 2, 1e-12);
            }
        }
    }
}

TEST(RoundedRectOutlineTest, SharpCornersGiveOneStraightRunThroughTheCorners)
{
    for (const double r : {0.0, 1e-11, -1e-11}) {
        SCOPED_TRACE(r);
        const Path path = RoundedRectToPath(RoundedRect({20, 10}, {0, 0}, r));
        EXPECT_EQ(path.Start(), P(0, 0));
        ASSERT_EQ(path.SegmentCount(), 1u);
        EXPECT_EQ(std::get<Path::SeqPolyline>(path.Segments().front()).points,
                  (std::vector<P>{{20, 0}, {20, 10}, {0, 10}, {0, 0}}));
    }
}

TEST(RoundedRectOutlineTest, DrawingRadiusNotAboveTheOwnRadiusGivesTheOwnOutline)
{
    const RoundedRect rect({-5, 3}, {15, 13}, 2);
    EXPECT_EQ(RoundedRectToPathWithRadius(rect, 2), RoundedRectToPath(rect));
    EXPECT_EQ(RoundedRectToPathWithRadius(rect, 1), RoundedRectToPath(rect));
    const RoundedRect sharp({0, 0}, {20, 10}, 0);
    EXPECT_EQ(RoundedRectToPathWithRadius(sharp, 0), RoundedRectToPath(sharp));
}

TEST(RoundedRectOutlineTest, PathOfARoundedRectangleKeepsItsRoundedCorners)
{
    const RoundedRect rect({0, 0}, {20, 10}, 2);
    EXPECT_EQ(Path(rect), RoundedRectToPath(rect));
    EXPECT_EQ(Path(static_cast<const Rect<double, 0u>&>(rect)).SegmentCount(), 1u);
}

TEST(RoundedRectOutlineTest, ReliefArcsThroughSharpCorners)
{
    // R = 3 at sharp corners: half circles about corner + (2.1213, 2.1213)
    // that meet the edges 4.2426 from the corner.
    const double k = 3.0 / std::sqrt(2.0);
    const double a = 2.0 * k;
    const Path path = RoundedRectToPathWithRadius(RoundedRect({0, 0}, {20, 10}, 0), 3);
    const std::vector<ExpectedSegment> segments = {
        {{a, 0}, P(k, k)},
        {{20 - a, 0}, {}},
        {{20, a}, P(20 - k, k)},
        {{20, 10 - a}, {}},
        {{20 - a, 10}, P(20 - k, 10 - k)},
        {{a, 10}, {}},
        {{0, 10 - a}, P(k, 10 - k)},
        {{0, a}, {}},
    };
    ExpectOutline(path, {0, a}, segments, 3);
    for (auto it = path.Segments().begin(); it != path.Segments().end(); ++it) {
        if (Path::KindOf(*it) == Path::Kind::Arc) {
            EXPECT_NEAR(std::get<Path::SeqArc>(*it).sweep, pi, 1e-7);
        }
    }
    // Each relief arc bulges 3 - 2.1213 = 0.8787 beyond the edges.
    const Rect<double, 0u> box = path.BoundingBox();
    EXPECT_NEAR(box.Left(), k - 3, 1e-9);
    EXPECT_NEAR(box.Bottom(), k - 3, 1e-9);
    EXPECT_NEAR(box.Right(), 23 - k, 1e-9);
    EXPECT_NEAR(box.Top(), 13 - k, 1e-9);
}

// The relief circle of every corner: radius R, centre k inside both edges,
// k = R - (R - r) (1 - 1/sqrt 2), so that it passes through the middle of the
// corner's own arc. Where a side is shorter than two reaches, that side has
// no straight part and its two arcs meet at its middle.
TEST(RoundedRectOutlineTest, ReliefArcsLieOnTheirCornerCirclesAndCloseTheOutline)
{
    struct Case {
        double x0, y0, x1, y1, r, R;
        std::size_t segments;
    };
    const Case cases[] = {
        {0, 0, 30, 20, 2, 5, 8},   // ordinary
        {-10, 5, 10, -5, 1, 3, 8}, // corners reversed
        {0, 0, 20, 6, 0, 3, 6},    // the vertical sides too short
        {0, 0, 6, 20, 0.5, 3, 6},  // the horizontal sides too short
        {0, 0, 5, 5, 0, 3, 4},     // both too short: four arcs only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "x" << c.y1 << " r=" << c.r << " R=" << c.R);
        const RoundedRect rect({c.x0, c.y0}, {c.x1, c.y1}, c.r);
        const Path path = RoundedRectToPathWithRadius(rect, c.R);
        EXPECT_EQ(path.SegmentCount(), c.segments);
        ExpectNear(path.EndPoint(), path.Start(), 1e-12, "closed");
        const double k = c.R - (c.R - c.r) * 0.2928932188134524;
        const double left = rect.Left(), right = rect.Right(), bottom = rect.Bottom(), top = rect.Top();
        const std::vector<P> centres = {
            {left + k, bottom + k}, {right - k, bottom + k}, {right - k, top - k}, {left + k, top - k}};
        std::size_t arcs = 0;
        for (auto it = path.Segments().begin(); it != path.Segments().end(); ++it) {
            if (Path::KindOf(*it) != Path::Kind::Arc)
                continue;
            ASSERT_LT(arcs, 4u);
            const Arc arc = std::get<Arc>(path.SegmentCurve(it));
            EXPECT_GT(arc.Sweep(), pi / 2);
            ExpectNear(arc.Center(), centres[arcs], 1e-9, "centre");
            EXPECT_NEAR(arc.Radius(), c.R, 1e-9);
            ++arcs;
        }
        EXPECT_EQ(arcs, 4u);
        // Counter-clockwise, and enclosing at least the rectangle's own
        // rounded outline (up to what the chords cut off the arcs).
        const Polyline points = path.Linearize(FineLinearizeOptions, EqualAngleMethod);
        const double ownArea = rect.Width() * rect.Height() - (4 - pi) * c.r * c.r;
        EXPECT_GT(points.SignedArea(), ownArea - FineLinearizeOptions.tolerance * points.Length());
    }
}

TEST(RoundedRectOutlineTest, ShortSideArcsMeetAtTheMiddlePushedOutwards)
{
    // 20 x 6, r = 0, R = 3: the vertical sides are shorter than 2a = 8.485.
    const double k = 3.0 / std::sqrt(2.0);
    const double d = k;
    const double t = (2 * (k + d) - 6) / 2;
    const double u = std::sqrt(9 - (d - t) * (d - t)) - k;
    const Path path = RoundedRectToPathWithRadius(RoundedRect({0, 0}, {20, 6}, 0), 3);
    ExpectNear(path.Start(), {-u, 3}, 1e-12, "left middle");
    // The third segment is the arc that ends at the middle of the right side.
    const Path::Segment& third = *std::next(path.Segments().begin(), 2);
    ASSERT_EQ(Path::KindOf(third), Path::Kind::Arc);
    ExpectNear(Path::EndPointOf(third), {20 + u, 3}, 1e-12, "right middle");
}

TEST(RoundedRectOutlineTest, TextForm)
{
    std::ostringstream text;
    text << RoundedRect({0, 0}, {20, 10}, 2.5);
    EXPECT_EQ(text.str(), "RoundedRect({ 0, 0 }, { 20, 10 }, 2.5)");
}

} // namespace
