/*
 * Checks that the polygons of a clip are turned back into the paths they came from. The first
 * tests build output points by hand with Tied and At and call the recovery directly. The later
 * ones clip real tie paths, recover a tree of paths or a list of surfaces from the clip tree, and
 * compare arcs, nesting, areas and source numbers with values worked out by hand.
 */
#include "SurfaceTestSupport.h"

#include "Regions/RegionArea.h"
#include "Surfaces/ClipTree.h"
#include "Surfaces/PathRecovery.h"
#include "Surfaces/PathTree.h"
#include "Surfaces/SurfaceConversions.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfacesWithSources.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn;
using namespace SurfaceTestSupport;

namespace {

constexpr LinearizeRequest fine{EqualAngleMethod, FineLinearizeOptions};
// The tie paths' chord tolerance, and the clip tree options that go with it.
constexpr LinearizeRequest ties{EqualAngleMethod, StandardLinearizeOptions};
const ClipTreeOptions tieOptions{0.05 * 0.05, 0.001, 0.001};

// A tie path of one straight run through the points, tied at each point.
TiePath Tied(std::initializer_list<P> points)
{
    TiePath path;
    path.path = Path(*points.begin());
    // Positions run from 0 at the first point to 1 at the last, so k is divided by the number of
    // steps, not of points: seven points give 0, 1/6 and so on up to 1. At least two points are
    // needed.
    const double n = static_cast<double>(points.size() - 1);
    double k = 0;
    for (const P& p : points) {
        if (k > 0)
            path.path.LineTo(p);
        path.ties.push_back({p, k++ / n});
    }
    return path;
}

// The positions are vertex indices into the ties of the source. The source is entered by its
// address, so it has to outlive the recovery of the polygon.
ClipPoint<TiePath> At(P p, const TiePath* source = nullptr, std::initializer_list<std::size_t> positions = {})
{
    ClipPoint<TiePath> point(p, std::nullopt);
    if (source)
        point.sources[{source, 0, 0}] = positions;
    return point;
}

std::size_t CountKind(const Path& path, Path::Kind kind)
{
    std::size_t n = 0;
    for (const Path::Segment& s : path.Segments())
        n += Path::KindOf(s) == kind;
    return n;
}

TEST(PathRecoveryTest, SourceChordFits)
{
    // Straight along x, with a bend at vertex 5.
    const TiePath s = Tied({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 0}});
    const P near(0.5, 0.05), far(0.5, 0.2), beyond(-1, 0);
    struct Case {
        std::size_t p, q;
        const P* extra;
        bool fits;
    };
    // The first two numbers are vertex indices. Three steps along the straight run fit but four do
    // not, straight as it is. Going back, staying put and index 7 past the last vertex 6 are
    // refused, and 4 to 6 would cut off the bend, which lies 1 from the chord. The point beyond is
    // on the chord's line but 1 before its start, so nearness to the line is not enough.
    const Case cases[] = {
        {0, 1, nullptr, true},
        {0, 3, nullptr, true},
        {0, 4, nullptr, false},
        {3, 1, nullptr, false},
        {6, 0, nullptr, false},
        {6, 7, nullptr, false},
        {4, 6, nullptr, false},
        {2, 2, nullptr, false},
        // The squared distance of the extra point is compared with the
        // tolerance: 0.0025 fits 0.01, 0.04 does not.
        {0, 1, &near, true},
        {0, 1, &far, false},
        {0, 1, &beyond, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourceChordFits(s, c.p, c.q, 0.01, c.extra), c.fits) << c.p << " " << c.q;
}

TEST(PathRecoveryTest, PolygonsWithoutSources)
{
    OutputPolygon<TiePath> empty;
    ExpectThrowsWith<ValueError>([&] { RecoverPath(empty, 0.01); }, "Could not create Path from empty Polygon!");

    OutputPolygon<TiePath> one;
    one.points.push_back(At({3, 4}));
    const Path dot = RecoverPath(one, 0.01);
    EXPECT_EQ(dot.Start(), P(3, 4));
    EXPECT_TRUE(dot.Segments().empty());

    OutputPolygon<TiePath> square;
    const std::vector<P> corners{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const P& p : corners)
        square.points.push_back(At(p));
    // Without sources the points are joined by lines in their order, and the line back to the
    // first is added: four points in, five out.
    EXPECT_EQ(RecoverPath(square, 0.01), Through({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
}

TEST(PathRecoveryTest, TheWalkClosesWithinTheTolerance)
{
    struct Case {
        double miss;
        bool closes;
    };
    for (const Case c : {Case{2e-5, false}, Case{5e-6, true}}) {
        // One source round the square, whose last vertex misses the first.
        const TiePath s = Tied({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {0, c.miss}});
        OutputPolygon<TiePath> polygon;
        // The first corner carries both ends of the source, 0 and 5, so that the walk can come
        // back to it as vertex 5.
        polygon.points = {At({0, 0}, &s, {0, 5}), At({10, 0}, &s, {1}), At({10, 10}, &s, {2}), At({0, 10}, &s, {3}),
                          At({0, 5}, &s, {4})};
        if (!c.closes) {
            ExpectThrowsWith<Error>([&] { RecoverPath(polygon, 0.01); }, "Path not closed after path recovery.");
            continue;
        }
        const Path path = RecoverPath(polygon, 0.01);
        EXPECT_EQ(path.Start(), P(0, c.miss));
        EXPECT_EQ(path.EndPoint(), path.Start());
        EXPECT_EQ(path.SegmentCount(), 1u);
        // Following the source round the ring uses up the records of its points, so the polygon
        // cannot be recovered from them a second time.
        for (const ClipPoint<TiePath>& p : polygon.points)
            EXPECT_TRUE(p.sources.empty());
    }
}

TEST(PathRecoveryTest, VerticesFarApartAreJoinedByALine)
{
    // Output points at source vertices 0, 4 and 5 of a straight source: 0
    // to 4 is no step, 4 to 5 is.
    const TiePath s = Tied({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    OutputPolygon<TiePath> polygon;
    polygon.points = {At({0, 0}, &s, {0}), At({4, 0}, &s, {4}), At({5, 0}, &s, {5}), At({0, 3})};
    const Path path = RecoverPath(polygon, 0.01);
    EXPECT_EQ(path.EndPoint(), path.Start());
    // The outline is the triangle (0, 0), (5, 0), (0, 3), with the area 5 * 3 / 2 = 7.5.
    EXPECT_NEAR(RegionArea(path, fine), 7.5, 1e-9);
    // The first point still has its record here, unlike after the closed walk above.
    EXPECT_FALSE(polygon.points.front().sources.empty());
}

// The clip of tie paths made from paths, with the tie paths' options.
ClipTree<TiePath> ClipPaths(const std::vector<TiePath>& a, const std::vector<TiePath>& b, int operation)
{
    // Both sides are filled where the winding is positive, so orientation matters: inside a
    // reversed square the winding is 1 - 1 = 0, a hole, and an island in it is back at 0 + 1 = 1.
    return ClipTree<TiePath>(a, FillPositive, b, FillPositive, operation, tieOptions);
}

TEST(PathRecoveryTest, ArcsComeBackAsArcs)
{
    const std::vector<TiePath> a{TiePath(ArcCornerSquare(2), ties)};
    const std::vector<TiePath> b{TiePath(Square(5, 5, 10), ties)};
    ClipTree<TiePath> clip = ClipPaths(a, b, ClipUnion);
    ASSERT_EQ(clip.roots.size(), 1u);
    PathTree tree(clip, 0.01);
    ASSERT_EQ(tree.roots.size(), 1u);
    const Path& path = tree.roots.front().Value().geometry;
    EXPECT_EQ(path.EndPoint(), path.Start());
    // The arc at (10, 10) lies inside the other square; the others stay.
    EXPECT_EQ(CountKind(path, Path::Kind::Arc), 3u);
    // The rounded square has 84 + 4 pi and the other 100. They share 25 less the rounded corner's
    // 4 - pi, that is 21 + pi, so the union has 184 + 4 pi - 21 - pi = 163 + 3 pi.
    EXPECT_NEAR(RegionArea(path, fine), 163 + 3 * pi, 0.02);
    for (const Path::Segment& s : path.Segments()) {
        if (const auto* arc = std::get_if<Path::SeqArc>(&s)) {
            EXPECT_NEAR(arc->sweep, pi / 2, 1e-9);
        }
    }
}

TEST(PathRecoveryTest, NestedRegionsKeepTheirNesting)
{
    // A square with a square hole holding an island.
    const std::vector<TiePath> a{TiePath(Square(0, 0, 10), ties), TiePath(Square(2, 2, 6).Reversed(), ties),
                                 TiePath(Square(4, 4, 2), ties)};
    ClipTree<TiePath> clip = ClipPaths(a, {}, ClipUnion);
    PathTree tree(clip, 0.01);
    ASSERT_EQ(tree.roots.size(), 1u);
    ASSERT_EQ(tree.roots.front().children.size(), 1u);
    ASSERT_EQ(tree.roots.front().children.front().children.size(), 1u);
    EXPECT_NEAR(RegionArea(tree.roots.front().children.front().Value().geometry, fine), 36, 1e-9);

    const std::vector<SurfaceVar> surfaces = SurfacesFromPathTree(tree);
    ASSERT_EQ(surfaces.size(), 2u);
    // The island becomes a surface of its own, after the outer it lay in: 100 - 36 = 64 first,
    // then 2 * 2 = 4.
    EXPECT_NEAR(SurfaceArea(surfaces[0], true), 64, 1e-9);
    EXPECT_NEAR(SurfaceArea(surfaces[1], true), 4, 1e-9);
}

TEST(PathRecoveryTest, SurfacesWithSources)
{
    std::vector<TiePath> a{TiePath(Square(0, 0, 10), ties), TiePath(Square(20, 0, 10), ties)};
    a[0].source = 7;
    a[1].source = 8;
    std::vector<TiePath> b{TiePath(Square(5, 5, 10), ties), TiePath(Square(40, 0, 10), ties),
                           TiePath(Square(42, 2, 6).Reversed(), ties)};
    b[0].source = 9;
    b[1].source = 3;
    b[2].source = 4;
    for (bool all : {false, true}) {
        ClipTree<TiePath> clip = ClipPaths(a, b, ClipUnion);
        std::vector<SourcedSurface> result;
        for (ClipTree<TiePath>::Node& root : clip.roots)
            SurfacesWithSources(root, 0.01, all, result);
        std::vector<std::set<std::int32_t>> sources;
        for (const SourcedSurface& s : result)
            sources.push_back(s.sources);
        // With all unset, a region stays only if more than one source made it. A hole counts as
        // well: 3 gives the outline and 4 the hole, so {3, 4} stays while 8 alone goes.
        const std::vector<std::set<std::int32_t>> expected =
            all ? std::vector<std::set<std::int32_t>>{{7, 9}, {8}, {3, 4}}
                : std::vector<std::set<std::int32_t>>{{7, 9}, {3, 4}};
        EXPECT_EQ(sources, expected);
        ASSERT_FALSE(result.empty());
        EXPECT_TRUE(boost::variant2::holds_alternative<BoundedSurface>(result.front().surface));
        EXPECT_TRUE(boost::variant2::holds_alternative<CompositeSurface>(result.back().surface));
        EXPECT_NEAR(SurfaceArea(result.front().surface, true), 175, 1e-9);
    }
}

} // namespace
