/*
 * Checks the editing operations on pen strokes: reversing, finding the nearest part, moving the
 * start, detecting a cross mark, scaling, mirroring, translating, reordering and comparing. Each
 * test builds strokes with small helpers, edits a copy or the list itself, and compares the
 * integer coordinates exactly. Operations that undo themselves are applied twice, or with the
 * opposite offset, and must give back the stored numbers, including the fractions of spline
 * weights and knots. Boxes, the cross point and spline data get checks of their own beside the
 * comparison with ==. One test also compares a reversed stroke with its converted path.
 */
#include "Paths/PenConversion.h"
#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Halvorn;

namespace {

using IP = Point<long, 3u>;

PenStroke Stroke(IP start, std::vector<PenPart> parts)
{
    PenStroke stroke;
    stroke.start = start;
    stroke.parts = std::move(parts);
    return stroke;
}

// A cubic spline part of five controls with uneven weights and knots.
PenPart SplinePart(IP end)
{
    auto data = std::make_shared<PenSplineData>();
    // Each control is written as weight numerator, weight denominator, point. The weights 1, 3/2,
    // 1, 2/3, 1 differ from front to back, so a reversal that moved the points but left the
    // weights would show.
    data->controls = {{1, 1, {0, 0}}, {3, 2, {1000, 2000}}, {1, 1, {3000, 2500}}, {2, 3, {4000, 1000}}, {1, 1, end}};
    // Nine knots for five controls and order 4 (5 + 4). The single inner knot, 400/1000, lies off
    // the middle, since a knot at 0.5 would look the same after a reversal. The denominators
    // differ between the two ends too.
    data->knots = {{0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {400, 1000}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    data->order = 4;
    PenPart part(PenSpline, end);
    part.AttachData(data);
    return part;
}

// Numerators and denominators are compared separately, so 1/2 and 500/1000 count as different. The
// size checks are ASSERTs because the loops index both vectors; a failed one leaves this helper
// only, and the calling test goes on.
void ExpectSameSpline(const PenPart& a, const PenPart& b)
{
    ASSERT_TRUE(a.data && b.data);
    ASSERT_EQ(a.data->controls.size(), b.data->controls.size());
    for (std::size_t i = 0; i < a.data->controls.size(); ++i) {
        EXPECT_EQ(a.data->controls[i].point, b.data->controls[i].point) << i;
        EXPECT_EQ(a.data->controls[i].weightNumerator, b.data->controls[i].weightNumerator) << i;
        EXPECT_EQ(a.data->controls[i].weightDenominator, b.data->controls[i].weightDenominator) << i;
    }
    ASSERT_EQ(a.data->knots.size(), b.data->knots.size());
    for (std::size_t i = 0; i < a.data->knots.size(); ++i) {
        EXPECT_EQ(a.data->knots[i].numerator, b.data->knots[i].numerator) << i;
        EXPECT_EQ(a.data->knots[i].denominator, b.data->knots[i].denominator) << i;
    }
}

TEST(PenEditingTest, ReversingTurnsEveryPartRound)
{
    const PenStroke stroke = Stroke(IP(0, 0), {PenPart(PenArcRadius, IP(10000, 0), {5000}), SplinePart({5000, 0}),
                                               PenPart(PenBezier3, IP(0, 0), {4000, 1000, 1000, 1000}),
                                               PenPart(PenArcCentre, IP(-1000, 0), {0, 1, 7})});
    // A copied part shares its spline data with the source, so Reverse has to work on data of its
    // own; otherwise the edit would reach stroke as well.
    PenStroke reversed = stroke;
    reversed.Reverse();
    EXPECT_EQ(reversed.start, IP(-1000, 0));
    ASSERT_EQ(reversed.parts.size(), 4u);
    EXPECT_EQ(reversed.parts[0].point, IP(0, 0));
    // The last part now comes first and ends where it used to begin. Its centre (0, 1) stays,
    // while the third parameter, which gives the direction of turn, changes sign from 7 to -7.
    EXPECT_EQ(reversed.parts[0].params, (std::array<std::int32_t, 4>{0, 1, -7, 0}));
    // The two inner control points of the cubic change places: (4000, 1000), (1000, 1000) becomes
    // (1000, 1000), (4000, 1000).
    EXPECT_EQ(reversed.parts[1].params, (std::array<std::int32_t, 4>{1000, 1000, 4000, 1000}));
    EXPECT_EQ(reversed.parts[3].point, IP(0, 0));
    // For an arc given by radius, the sign of the radius carries the direction of turn, so 5000
    // becomes -5000.
    EXPECT_EQ(reversed.parts[3].params[0], -5000);
    const PenSplineData& backwards = *reversed.parts[2].data;
    EXPECT_EQ(backwards.controls.front().point, IP(5000, 0));
    // The second control from the front is the former second from the back, with weight 2/3. The
    // inner knot is mirrored in the range 0 to 1: 1 - 0.4 = 0.6, so 600 thousandths.
    EXPECT_EQ(backwards.controls[1].weightNumerator, 2);
    EXPECT_EQ(backwards.knots[4].numerator, 600);
    // The original's spline is its own.
    EXPECT_EQ(stroke.parts[1].data->controls.front().point, IP(0, 0));

    PenStroke twice = reversed;
    twice.Reverse();
    EXPECT_TRUE(twice == stroke);
    ExpectSameSpline(twice.parts[1], stroke.parts[1]);
}

TEST(PenEditingTest, AReversedStrokeTracesTheSameCurveBackwards)
{
    const PenStroke stroke =
        Stroke(IP(0, 0), {PenPart(PenLine, IP(1000, 0)), PenPart(PenBezier3, IP(4000, 0), {2000, 1000, 3000, -1000}),
                          PenPart(PenBezier2, IP(5000, 2000), {5000, 0})});
    PenStroke reversed = stroke;
    reversed.Reverse();
    // Both orders must agree: reversing the stroke and then converting it, or converting it and
    // then reversing the path.
    EXPECT_EQ(ConvertPenParts(reversed), ConvertPenParts(stroke).Reversed());
}

TEST(PenEditingTest, NearestPart)
{
    const PenStroke open = Stroke(IP(0, 0), {PenPart(PenLine, IP(10000, 0))});
    // An open stroke is measured to its two ends and not to the line between them: the result is
    // 5000² + 3000², although the line itself passes only 3000 away. The second value is 0 for the
    // start and 1 for the end.
    const auto [d, at] = open.NearestPart(IP(5000, 3000));
    EXPECT_EQ(d, 5000.0 * 5000 + 3000.0 * 3000);
    EXPECT_EQ(at, 1u); // equally far: the end
    EXPECT_EQ(open.NearestPart(IP(-1, 0)).second, 0u);

    const PenStroke square = Stroke(IP(0, 0), {PenPart(PenLine, IP(1000, 0)), PenPart(PenLine, IP(1000, 1000)),
                                               PenPart(PenLine, IP(0, 1000)), PenPart(PenLine, IP(0, 0))});
    // On a closed stroke the second value is the index of a part. The point lies 10 above the edge
    // from (1000, 1000) to (0, 1000), which is part 2, so the squared distance is 100.
    const auto [squared, part] = square.NearestPart(IP(500, 1010));
    EXPECT_EQ(part, 2u);
    EXPECT_NEAR(squared, 100.0, 1e-6);

    // A distance of -1 means that nothing was found, either because the stroke has no parts or,
    // below, because a closed stroke consists of curves alone. Callers must test for it before
    // they compare distances.
    EXPECT_EQ(Stroke(IP(0, 0), {}).NearestPart(IP(1, 1)).first, -1.0);
    const PenStroke curves =
        Stroke(IP(0, 0), {PenPart(PenBezier2, IP(1000, 0), {500, 500}), PenPart(PenBezier2, IP(0, 0), {500, -500})});
    EXPECT_EQ(curves.NearestPart(IP(1, 1)).first, -1.0);
}

TEST(PenEditingTest, RestartNearKeepsTheDrawing)
{
    const PenStroke square = Stroke(IP(0, 0), {PenPart(PenLine, IP(1000, 0)), PenPart(PenLine, IP(1000, 1000)),
                                               PenPart(PenLine, IP(0, 1000)), PenPart(PenLine, IP(0, 0))});
    PenStroke middle = square;
    // Part 2 runs from (1000, 1000) to (0, 1000). The parts are rotated so that the one after it
    // comes first and part 2 itself comes last; the outline stays closed.
    middle.RestartNear(IP(500, 1000), 2); // exactly halfway: from the part's end
    EXPECT_EQ(middle.start, IP(0, 1000));
    EXPECT_EQ(middle.parts.front().point, IP(0, 0));
    EXPECT_EQ(middle.parts.back().point, IP(0, 1000));

    PenStroke early = square;
    // 300 from the start of part 2 and 700 from its end, so the stroke now begins at the part's
    // start and part 2 comes first.
    early.RestartNear(IP(700, 1000), 2);
    EXPECT_EQ(early.start, IP(1000, 1000));
    EXPECT_EQ(early.parts.front().point, IP(0, 1000));

    PenStroke open = Stroke(IP(0, 0), {PenPart(PenLine, IP(1000, 0))});
    // For an open stroke the index means an end, as NearestPart returns it. Index 1 turns the
    // stroke round, even though the point passed here is the old start.
    open.RestartNear(IP(0, 0), 1);
    EXPECT_EQ(open.start, IP(1000, 0));
}

TEST(PenEditingTest, DetectCrossMark)
{
    // A mark is one horizontal and one vertical line, either as two parts of one stroke, with the
    // corner as its point, or as two strokes, with their crossing as its point. The slanted pair
    // shows that two lines alone are not enough.
    const struct {
        const char* name;
        std::vector<PenStroke> strokes;
        bool marked;
        IP point;
    } cases[] = {
        {"up and across",
         {Stroke(IP(0, 0), {PenPart(PenLine, IP(0, 10)), PenPart(PenLine, IP(10, 10))})},
         true,
         {0, 10}},
        {"two strokes",
         {Stroke(IP(5, -5), {PenPart(PenLine, IP(5, 5))}), Stroke(IP(-5, 0), {PenPart(PenLine, IP(5, 0))})},
         true,
         {5, 0}},
        {"three strokes",
         {Stroke(IP(5, -5), {PenPart(PenLine, IP(5, 5))}), Stroke(IP(-5, 0), {PenPart(PenLine, IP(5, 0))}),
          Stroke(IP(0, 0), {})},
         false,
         {}},
        {"a cubic",
         {Stroke(IP(0, 0), {PenPart(PenLine, IP(0, 10)), PenPart(PenBezier3, IP(10, 10), {1, 1, 2, 2})})},
         false,
         {}},
        {"two slanted lines",
         {Stroke(IP(0, 0), {PenPart(PenLine, IP(3, 10)), PenPart(PenLine, IP(10, 14))})},
         false,
         {}},
    };
    for (const auto& c : cases) {
        PenPartList list;
        list.strokes = c.strokes;
        // Set beforehand, so that the negative cases prove that the flag is cleared and not merely
        // left alone.
        list.crossMarked = true;
        list.DetectCrossMark();
        EXPECT_EQ(list.crossMarked, c.marked) << c.name;
        if (c.marked) {
            EXPECT_EQ(list.crossPoint, c.point) << c.name;
        }
    }
}

TEST(PenEditingTest, ScaleRoundsHalvesAwayFromZeroAndSaturates)
{
    PenPartList list;
    list.strokes = {
        Stroke(IP(3, -3), {PenPart(PenArcRadius, IP(-3, 3), {3}), PenPart(PenArcCentre, IP(5, 5), {3, -3, 1, 0})})};
    list.boxMin = {-3, -3};
    list.boxMax = {3, 3};
    // 3 becomes 1.5 and then 2, -3 becomes -1.5 and then -2. Radius and centre scale with the
    // points, but the 1 after the centre is a direction and must stay.
    list.Scale(0.5);
    const PenStroke& s = list.strokes[0];
    EXPECT_EQ(s.start, IP(2, -2));
    EXPECT_EQ(s.parts[0].point, IP(-2, 2));
    EXPECT_EQ(s.parts[0].params[0], 2);
    EXPECT_EQ(s.parts[1].params, (std::array<std::int32_t, 4>{2, -2, 1, 0}));
    EXPECT_EQ(list.boxMin, IP(-2, -2));

    // The base class's own multiplication cuts the fraction off, 1.5 to 1, so Scale cannot rely on
    // it for its rounding.
    PointBase<long, 3u> truncating(3, -3);
    truncating *= 0.5;
    EXPECT_EQ(truncating.x, 1);
    EXPECT_EQ(truncating.y, -1);
    EXPECT_EQ(IP(0, 0).DistanceTo(IP(3000, 4000)), 5000.0);

    PenPartList big;
    big.strokes = {Stroke(IP(1000000, -1000000), {})};
    // 1e6 times 1e10 is far beyond 32 bits, so each coordinate stops at the limit on its side. The
    // lower limit is written as a difference because 2147483648 does not fit an int literal.
    big.Scale(1e10);
    EXPECT_EQ(big.strokes[0].start, IP(2147483647, -2147483647 - 1));
}

TEST(PenEditingTest, MirrorAndTranslateWrapRoundAndComeBack)
{
    PenPartList list;
    // The values sit near the 32-bit limits on purpose. The last centre has the smallest 32-bit x,
    // whose negation wraps round to itself.
    list.strokes = {Stroke(IP(100, 200), {PenPart(PenLine, IP(2100000000, 0)), SplinePart({-5, 9}),
                                          PenPart(PenBezier3, IP(7, 7), {1, 2, 3, 4}),
                                          PenPart(PenArcCentre, IP(1, 1), {-2147483647 - 1, 0, 5, 0})})};
    list.strokes[0].boxMin = {-10, -20};
    list.strokes[0].boxMax = {30, 40};
    list.boxMin = {-10, -20};
    list.boxMax = {30, 40};
    list.crossPoint = {6, 6};
    const PenPartList original = list;

    // Mirroring maps x to 2a - x. The box from -10 to 30 becomes -30 to 10, so its old maximum
    // supplies the new minimum, and the arc's direction of turn changes sign.
    list.MirrorX(0);
    EXPECT_EQ(list.strokes[0].start, IP(-100, 200));
    EXPECT_EQ(list.boxMin, IP(-30, -20));
    EXPECT_EQ(list.boxMax, IP(10, 40));
    EXPECT_EQ(list.strokes[0].parts[3].params[2], -5);
    list.MirrorX(0);
    EXPECT_TRUE(list == original);
    EXPECT_EQ(list.boxMin, original.boxMin);
    EXPECT_EQ(list.strokes[0].boxMax, original.strokes[0].boxMax);

    // 2a and the sums beyond the 32-bit range wrap round.
    list.MirrorX(2000000000);
    // With a = 2000000000 the start x of 100 wraps to -294967296 - 100 + 0 = -294967396, and the
    // second pass brings back 100. Saturating here, as Scale does, would lose the value.
    list.MirrorX(2000000000);
    EXPECT_TRUE(list == original);
    ExpectSameSpline(list.strokes[0].parts[1], original.strokes[0].parts[1]);

    list.Translate(IP(2000000000, -7));
    // The expected sum is formed in unsigned arithmetic, where wrapping is defined: 4100000000
    // becomes -194967296.
    EXPECT_EQ(list.strokes[0].parts[0].point.x, static_cast<std::int32_t>(2100000000u + 2000000000u));
    EXPECT_EQ(list.strokes[0].parts[1].data->controls[1].point, IP(2000001000, 1993));
    list.Translate(IP(-2000000000, 7));
    EXPECT_TRUE(list == original);
    EXPECT_EQ(list.crossPoint, original.crossPoint);
}

TEST(PenEditingTest, OptimiseOrderJoinsStrokesThatContinueEachOther)
{
    PenPartList list;
    list.boxMin = {0, 0};
    // Both strokes end at (10000, 0), so they can only be joined by turning one round. The result
    // runs 20000, 10000, 0 as a single stroke.
    list.strokes = {Stroke(IP(20000, 0), {PenPart(PenLine, IP(10000, 0))}),
                    Stroke(IP(0, 0), {PenPart(PenLine, IP(10000, 0))})};
    list.OptimiseOrder();
    ASSERT_EQ(list.strokes.size(), 1u);
    const PenStroke& s = list.strokes[0];
    EXPECT_EQ(s.start, IP(20000, 0));
    ASSERT_EQ(s.parts.size(), 2u);
    EXPECT_EQ(s.parts[0].point, IP(10000, 0));
    EXPECT_EQ(s.EndPoint(), IP(0, 0));

    // Strokes apart keep their number; the nearest comes first after the
    // final reversal last.
    PenPartList apart;
    apart.boxMin = {0, 0};
    apart.strokes = {Stroke(IP(50000, 0), {PenPart(PenLine, IP(60000, 0))}),
                     Stroke(IP(1000, 0), {PenPart(PenLine, IP(2000, 0))})};
    apart.OptimiseOrder();
    ASSERT_EQ(apart.strokes.size(), 2u);
    // Each stroke has been turned round: the one near boxMin now runs from 2000 to 1000 and stands
    // last, the far one from 60000 to 50000 and stands first.
    EXPECT_EQ(apart.strokes[1].EndPoint(), IP(1000, 0));
    EXPECT_EQ(apart.strokes[0].start, IP(60000, 0));
}

TEST(PenEditingTest, ListsCompareStrokesAndFlag)
{
    PenPartList a;
    a.strokes = {Stroke(IP(0, 0), {PenPart(PenLine, IP(1, 1))})};
    PenPartList b = a;
    // A stroke's box takes no part in equality, while the list's flag and the points of the parts
    // do. Ordering with < follows sortKey.
    b.strokes[0].boxMax = {5, 5};
    EXPECT_TRUE(a == b);
    b.flag = true;
    EXPECT_FALSE(a == b);
    b = a;
    b.strokes[0].parts[0].point = {1, 2};
    EXPECT_FALSE(a == b);
    b = a;
    b.sortKey = -1;
    EXPECT_TRUE(b < a);
}

} // namespace
