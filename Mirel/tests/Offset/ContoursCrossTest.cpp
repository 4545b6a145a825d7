#include "OffsetTestSupport.h"

#include "Offset/ContoursCross.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

// A closed contour of straight pieces through the points, back to the first.
TiePath Contour(std::initializer_list<P> points)
{
    Path path = PiecewisePath(points);
    path.LineTo(path.Start());
    return TiePath(std::move(path), {EqualAngleMethod, FineLinearizeOptions});
}

TiePath Square(double x0, double y0, double x1, double y1)
{
    return Contour({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

TEST(ContoursCrossTest, PairsOfContours)
{
    struct Case {
        const char* name;
        TiePath a, b;
        bool cross;
    };
    const Case cases[] = {
        {"apart", Square(0, 0, 10, 10), Square(20, 0, 30, 10), false},
        {"one inside the other", Square(0, 0, 10, 10), Square(2, 2, 4, 4), false},
        {"crossing", Square(0, 0, 10, 10), Square(5, 5, 15, 15), true},
        // A triangle whose tip touches the diamond's edge from outside.
        {"touching at one point", Contour({{5, 0}, {10, 5}, {5, 10}, {0, 5}}), Contour({{7.5, 2.5}, {12, 0}, {12, 4}}),
         true},
        // A square sitting on the lower step of an L.
        {"sharing a stretch", Contour({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 5}, {0, 5}}), Square(1, 5, 4, 8), true},
        // Boxes that only touch: the outlines share the side x = 10.
        {"side by side", Square(0, 0, 10, 10), Square(10, 2, 20, 8), true},
        {"boxes touching at a corner only", Square(0, 0, 10, 10), Contour({{10, 10}, {20, 12}, {12, 20}}), true},
        // A bow-tie crosses itself, but not the square in its upper lobe.
        {"crossing itself only", Contour({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), Square(4.5, 8, 5.5, 9), false},
        {"empty contour", TiePath(), Square(0, 0, 10, 10), false},
        // The large contour is cut down to one run of two edges that pass
        // above the small square; the run's chord back to its start would
        // run straight through the square.
        {"run passing by", Contour({{-1, 1}, {1, 10}, {3, 1}, {30, -20}, {-30, -20}}), Square(0, 0, 2, 2), false},
        // The large contour passes two corners of the diamond's box, once
        // each, without touching the diamond: two runs, and nothing between
        // them crosses it.
        {"two runs passing by", Contour({{-1, 0.3}, {0.3, -1}, {5, -5}, {3, 1.7}, {1.7, 3}, {-5, 5}}),
         Contour({{1, 0}, {2, 1}, {1, 2}, {0, 1}}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContoursCross(c.a, c.b), c.cross) << c.name;
        EXPECT_EQ(ContoursCross(c.b, c.a), c.cross) << c.name << " (swapped)";
    }
}

TEST(ContoursCrossTest, RunsNearARectangle)
{
    const TiePath contour = Contour({{-1, 1}, {1, 10}, {3, 1}, {30, -20}, {-30, -20}});
    const std::vector<TiePath> runs = TiePathRunsInRect(contour, Rect<double, 0u>({0, 0}, {2, 2}));
    ASSERT_EQ(runs.size(), 1u);
    const TiePath& run = runs.front();
    EXPECT_TRUE(run.path.Segments().empty());
    EXPECT_EQ(run.path.Start(), P(-1, 1));
    ASSERT_EQ(run.ties.size(), 3u);
    EXPECT_EQ(run.ties[2].point, P(3, 1));
    EXPECT_EQ(run.ties[2].parameter, 2.0);
    EXPECT_EQ(run.lowerLeft, P(-1, 1));
    EXPECT_EQ(run.upperRight, P(3, 10));
}

// A piece that leaves the rectangle's reach closes the run; the next piece
// that comes near starts a new one.
TEST(ContoursCrossTest, EachPassNearTheRectangleIsARunOfItsOwn)
{
    const TiePath contour = Contour({{-1, 0.3}, {0.3, -1}, {5, -5}, {3, 1.7}, {1.7, 3}, {-5, 5}});
    const std::vector<TiePath> runs = TiePathRunsInRect(contour, Rect<double, 0u>({0, 0}, {2, 2}));
    ASSERT_EQ(runs.size(), 2u);
    const std::vector<std::vector<P>> expected{{{-1, 0.3}, {0.3, -1}}, {{3, 1.7}, {1.7, 3}}};
    for (std::size_t k = 0; k < runs.size(); ++k) {
        ASSERT_EQ(runs[k].ties.size(), expected[k].size()) << "run " << k;
        for (std::size_t i = 0; i < expected[k].size(); ++i) {
            EXPECT_EQ(runs[k].ties[i].point, expected[k][i]) << "run " << k;
            EXPECT_EQ(runs[k].ties[i].parameter, static_cast<double>(i)) << "run " << k;
        }
        EXPECT_EQ(runs[k].path.Start(), expected[k].front()) << "run " << k;
    }
}

TEST(ContoursCrossTest, SegmentAgainstRectangle)
{
    const Rect<double, 0u> r({0, 0}, {2, 2});
    struct Case {
        P p, q;
        bool touches;
    };
    const Case cases[] = {
        {{1, 1}, {5, 5}, true},   {{-1, -1}, {3, 3}, true}, {{-1, 5}, {3, 5}, false},
        {{3, -1}, {4, 5}, false}, {{-3, 1}, {1, 6}, true},  {{2, 2}, {4, 4}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentTouchesRect(c.p, c.q, r), c.touches) << c.p << c.q;
}

TEST(ContoursCrossTest, RecordWithoutReferenceIsABug)
{
    IntersectionRecords<TiePath> records(1);
    try {
        RecordsJoinContours(records, {});
        FAIL();
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "Intersection without reference found");
    }
}

} // namespace
