// Loop detection on the pieces of a path against the sweep over its whole
// linearisation, on random offsets: the same loops (sizes within 0.01 % or
// the fine tolerance, crossings within the fine tolerance), the same answers
// of HasLoop, the same path with the loops cut out (length and area within
// 0.01 %, ends within the fine tolerance) and the same loops cut out.
#include "Offset/ChordMeetings.h"
#include "Offset/ChordedPath.h"
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"
#include "Paths/RandomCurves.h"
#include "Paths/RandomGeometry.h"
#include "Paths/RandomPath.h"
#include "Regions/RegionArea.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

const LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};

bool Within(double a, double b, double relative, double absolute)
{
    return std::fabs(a - b) <= absolute + relative * std::max(std::fabs(a), std::fabs(b));
}

// A chain of n random straight runs and arcs from a random point, so that
// its offsets are made of straight runs and arcs too.
Path RandomLinesAndArcs(int n)
{
    Path path(RandomPoint(0, 100));
    for (int k = 0; k < n; ++k) {
        const Point<double, 0u> e = path.EndPoint();
        if (RandomIntUpTo(2) == 0) {
            const Polyline run = RandomPolyline(e, 1, 4);
            path.AddPolyline(run.Points());
        } else {
            const Arc arc = RandomArc(e);
            path.AppendArc(Path::SeqArc(arc.EndPoint(), arc.Sweep()));
        }
    }
    return path;
}

// Whether the detection of the path runs on its pieces.
bool OnPieces(const Path& raw)
{
    Path closed = raw;
    if (!(closed.EndPoint() == closed.Start()))
        closed.LineTo(closed.Start());
    ChordedPath pieces;
    std::vector<ChordMeeting> meetings;
    return pieces.Build(closed, FineLinearizeOptions) && FindChordMeetings(pieces, true, meetings);
}

void ExpectSameParts(const Path& a, const Path& b, const std::string& where)
{
    const double tolerance = FineLinearizeOptions.tolerance;
    EXPECT_TRUE(Within(a.Length(), b.Length(), 1e-4, 1e-9)) << where;
    EXPECT_TRUE(Within(RegionArea(a, fine), RegionArea(b, fine), 1e-4, 1e-9)) << where;
    EXPECT_LE(a.Start().DistanceTo(b.Start()), tolerance) << where;
    EXPECT_LE(a.EndPoint().DistanceTo(b.EndPoint()), tolerance) << where;
}

TEST(LoopRoutePropertyTest, PiecesFindWhatTheWholeLinearisationFinds)
{
    SeedRandomGeometry(4711);
    const double tolerance = FineLinearizeOptions.tolerance;
    const double distances[] = {-3, -0.5, 2};
    int onPieces = 0, withLoops = 0, offsets = 0;
    for (int k = 0; k < 28; ++k) {
        // Mostly straight runs and arcs, now and then any curves.
        const Path source = k % 4 == 3 ? RandomPath(1 + k % 3) : RandomLinesAndArcs(1 + k % 4);
        for (double d : distances) {
            const std::string where = "path " + std::to_string(k) + " d " + std::to_string(d);
            Path path = source;
            Path raw;
            try {
                raw = Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
            } catch (const Error&) {
                continue;
            }
            ++offsets;
            onPieces += OnPieces(raw);
            const LoopDetection whole(raw, true, FineLinearizeOptions, true);
            const LoopDetection pieces(raw, true, FineLinearizeOptions);
            EXPECT_EQ(pieces.IsDegenerate(), whole.IsDegenerate()) << where;
            ASSERT_EQ(pieces.Loops().size(), whole.Loops().size()) << where;
            withLoops += !whole.Loops().empty();
            for (std::size_t i = 0; i < whole.Loops().size(); ++i) {
                const LoopRecord& a = pieces.Loops()[i];
                const LoopRecord& b = whole.Loops()[i];
                EXPECT_TRUE(Within(a.size, b.size, 1e-4, tolerance)) << where << " loop " << i;
                EXPECT_LE(a.crossing.DistanceTo(b.crossing), tolerance) << where << " loop " << i;
            }
            const double length = raw.Length();
            for (double size : {0.0, 1.0, length / 10, length / 2})
                EXPECT_EQ(pieces.HasLoop(size), whole.HasLoop(size)) << where << " size " << size;

            std::vector<Path> cutA, cutB;
            ExpectSameParts(pieces.RemoveLoops(length / 2, &cutA), whole.RemoveLoops(length / 2, &cutB), where);
            ASSERT_EQ(cutA.size(), cutB.size()) << where;
            for (std::size_t i = 0; i < cutA.size(); ++i)
                ExpectSameParts(cutA[i], cutB[i], where + " cut " + std::to_string(i));
        }
    }
    // The comparison is worth its time only when most offsets run on their
    // pieces and many have loops.
    EXPECT_GT(onPieces, offsets / 2);
    EXPECT_GT(withLoops, offsets / 4);
}

// Half circles bulging out between the corners of a regular polygon of the
// given number of corners and radius (mm), and a square whose top is a row
// of half circles: their offsets are arcs that cross the arcs beyond their
// neighbours and the square's sides.
Path Scalloped(int arcs, double radius)
{
    auto at = [&](int k) {
        const double a = 2 * std::numbers::pi * k / arcs;
        return Point<double, 0u>(radius * std::cos(a), radius * std::sin(a));
    };
    Path path(at(0));
    for (int k = 1; k <= arcs; ++k)
        path.AppendArc(Path::SeqArc(at(k % arcs), -std::numbers::pi));
    return path;
}

Path SquareWithScallopedTop()
{
    Path path(Point<double, 0u>(0, 0));
    path.LineTo({20, 0});
    path.LineTo({20, 20});
    for (int k = 1; k <= 5; ++k)
        path.AppendArc(Path::SeqArc({20.0 - 4.0 * k, 20}, std::numbers::pi));
    path.LineTo({0, 0});
    return path;
}

TEST(LoopRoutePropertyTest, ArcsCrossingArcsAndLinesAsOnTheWholeLinearisation)
{
    const double tolerance = FineLinearizeOptions.tolerance;
    struct Case {
        const char* name;
        Path contour;
        double distance;
    };
    const Case cases[] = {
        {"scallops near", Scalloped(60, 30), -0.5},        {"scallops far", Scalloped(60, 30), -3},
        {"scallops farther", Scalloped(60, 30), -6},       {"square near", SquareWithScallopedTop(), -3},
        {"square inwards", SquareWithScallopedTop(), 1.5}, {"square far inwards", SquareWithScallopedTop(), 6},
    };
    for (const Case& c : cases) {
        Path path = c.contour;
        const Path raw = Offset(path, c.distance, OffsetType::Contour, PathByDistanceTolerance);
        ASSERT_TRUE(OnPieces(raw)) << c.name;
        const LoopDetection whole(raw, true, FineLinearizeOptions, true);
        const LoopDetection pieces(raw, true, FineLinearizeOptions);
        ASSERT_FALSE(whole.Loops().empty()) << c.name;
        ASSERT_EQ(pieces.Loops().size(), whole.Loops().size()) << c.name;
        for (std::size_t i = 0; i < whole.Loops().size(); ++i) {
            EXPECT_TRUE(Within(pieces.Loops()[i].size, whole.Loops()[i].size, 1e-4, tolerance)) << c.name << " " << i;
            EXPECT_LE(pieces.Loops()[i].crossing.DistanceTo(whole.Loops()[i].crossing), tolerance)
                << c.name << " " << i;
        }
        const double length = raw.Length();
        ExpectSameParts(pieces.RemoveLoops(length / 2), whole.RemoveLoops(length / 2), c.name);
    }
}

// Neighbouring pieces that fold back over each other, at a corner or at a
// cusp: their chords meet away from the joint.
TEST(LoopRoutePropertyTest, NeighboursFoldingBackAsOnTheWholeLinearisation)
{
    const double pi = std::numbers::pi;
    Path lineThenArc(Point<double, 0u>(0, 0));
    lineThenArc.LineTo({10, 0});
    lineThenArc.AppendArc(Path::SeqArc({3, -2}, 0.8 * pi));
    lineThenArc.LineTo({0, 0});
    Path arcThenArc(Point<double, 0u>(0, 0));
    arcThenArc.AppendArc(Path::SeqArc({10, 0}, pi));
    arcThenArc.AppendArc(Path::SeqArc({14, 0}, pi));
    arcThenArc.LineTo({0, 0});
    for (const Path& path : {lineThenArc, arcThenArc}) {
        ASSERT_TRUE(OnPieces(path));
        const LoopDetection whole(path, true, FineLinearizeOptions, true);
        const LoopDetection pieces(path, true, FineLinearizeOptions);
        ASSERT_EQ(whole.Loops().size(), 1u);
        ASSERT_EQ(pieces.Loops().size(), 1u);
        EXPECT_TRUE(Within(pieces.Loops()[0].size, whole.Loops()[0].size, 1e-4, FineLinearizeOptions.tolerance));
        EXPECT_LE(pieces.Loops()[0].crossing.DistanceTo(whole.Loops()[0].crossing), FineLinearizeOptions.tolerance);
    }
}

// A star whose edges cross many times, then an arc and the same arc back:
// the search of the pieces finds the star's crossings before it meets the
// two arcs, which lie on each other along all their chords, and gives up.
// What it found is dropped: the loops are those of the whole linearisation,
// each once.
TEST(LoopRoutePropertyTest, PiecesGivingUpLateLeaveTheWholeLinearisation)
{
    const double pi = std::numbers::pi;
    std::vector<Point<double, 0u>> star;
    for (int k = 1; k <= 17; ++k) {
        const double a = 2 * pi * (8 * k % 17) / 17;
        star.emplace_back(2 - 2 * std::cos(a), 2 * std::sin(a));
    }
    star.emplace_back(0, 3);
    star.emplace_back(10, 3);
    Path path(Point<double, 0u>(0, 0));
    path.AddPolyline(star);
    path.AppendArc(Path::SeqArc({10, 23}, pi));
    path.AppendArc(Path::SeqArc({10, 3}, -pi));
    path.LineTo({0, 0});
    ChordedPath pieces;
    ASSERT_TRUE(pieces.Build(path, FineLinearizeOptions));
    std::vector<ChordMeeting> meetings;
    ASSERT_FALSE(FindChordMeetings(pieces, true, meetings));
    ASSERT_FALSE(meetings.empty());

    const LoopDetection whole(path, true, FineLinearizeOptions, true);
    const LoopDetection detection(path, true, FineLinearizeOptions);
    ASSERT_EQ(detection.Loops().size(), whole.Loops().size());
    for (std::size_t i = 0; i < whole.Loops().size(); ++i) {
        EXPECT_EQ(detection.Loops()[i].size, whole.Loops()[i].size) << i;
        EXPECT_TRUE(detection.Loops()[i].crossing == whole.Loops()[i].crossing) << i;
    }
    EXPECT_EQ(detection.IsDegenerate(), whole.IsDegenerate());
}

} // namespace
