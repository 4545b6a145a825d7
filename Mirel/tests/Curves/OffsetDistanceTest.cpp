/*
 * Checks three ways of measuring how far an offset curve lies from its base curve at a parameter
 * t: to the base point at the same t, to the foot where the offset's normal meets the base, and
 * the smaller of these two. Most curves are straight lines on [0, 1], so the expected values can
 * be worked out by hand. A distance object is built on the base curve and is given the offset span
 * through SetOffsetSpan before a distance is asked for. The last tests call the function behind
 * the foot search directly, including outside the base curve's range.
 */
#include "Curves/OffsetDistance.h"

#include "Curves/Nurbs.h"
#include "Support/Goof.h"

#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// A straight piece from a to b on [0, 1].
Nurbs Line(const P& a, const P& b)
{
    // Four knots and two points leave degree 1, so the point at t is a + t(b - a) and the
    // derivative is b - a throughout. The hand-worked values below rest on this even
    // parametrization.
    return Nurbs(UnitWeights({a, b}), {0, 0, 1, 1});
}

// The base line (0,0)-(10,0) on [0, 1].
const Nurbs& BaseLine()
{
    // One static object that lives until the program ends, so a distance object or span that
    // refers to it cannot outlive it.
    static const Nurbs line = Line({0, 0}, {10, 0});
    return line;
}

// The numbers must agree with the kind values in the Kinds suite below; a number other than 0 and
// 1 gives the minimum.
std::shared_ptr<NurbsOffsetDistFuncBase> Make(int kind, const Nurbs& base)
{
    switch (kind) {
    case 0:
        return std::make_shared<SimpleOffsetDist>(base);
    case 1:
        return std::make_shared<PerpendOffsetDist>(base, 1e-9, 15);
    default:
        return std::make_shared<MinOffsetDist>(base, 1e-9, 15);
    }
}

struct ParallelCase {
    const char* name;
    int kind;
};

class OffsetDistanceParallel : public ::testing::TestWithParam<ParallelCase> {};

// Offset from a straight base by d: every kind measures |d| at the same parameter.
TEST_P(OffsetDistanceParallel, MeasuresTheOffsetDistanceAtTheSameParameter)
{
    // Both lines advance by (10, 0) per unit of t, so the difference stays (0, -1.5) and its
    // derivative is zero. The normal at t is vertical and meets the base at the same t; for t =
    // 0.25 both points have x = 2.5. That is why one set of expectations fits all three kinds.
    const Nurbs offset = Line({0, -1.5}, {10, -1.5});
    const auto function = Make(GetParam().kind, BaseLine());
    function->SetOffsetSpan(ActiveNurbsSegment(0.5, offset));
    for (double t : {0.0, 0.25, 0.6, 1.0}) {
        const auto [distance, m] = function->Distance(t);
        EXPECT_NEAR(distance, 1.5, 1e-12) << t;
        EXPECT_NEAR(m, t, 1e-12) << t;
        const auto [squared, m2] = function->SquaredDistance(t);
        EXPECT_NEAR(squared, 2.25, 1e-12) << t;
        EXPECT_NEAR(m2, t, 1e-12) << t;
        const auto [difference, derivative] = function->Difference(t);
        ExpectNear(difference, {0, -1.5}, 1e-12);
        ExpectNear(derivative, {0, 0}, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OffsetDistanceParallel,
                         ::testing::Values(ParallelCase{"simple", 0}, ParallelCase{"perpend", 1},
                                           ParallelCase{"min", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offset (2,1)-(12,1) over the base (0,0)-(10,0): the same-parameter
// point lies 2 mm behind, the foot on the normal at t + 0.2.
TEST(OffsetDistanceShifted, PerpendFindsTheFootOnTheNormal)
{
    const Nurbs offset = Line({2, 1}, {12, 1});
    SimpleOffsetDist simple(BaseLine());
    PerpendOffsetDist perpend(BaseLine(), 1e-9, 15);
    simple.SetOffsetSpan(ActiveNurbsSegment(0, offset));
    perpend.SetOffsetSpan(ActiveNurbsSegment(0, offset));

    // At t = 0.3 the offset point is (5, 1) and the base point (3, 0): the difference (2, 1) has
    // length sqrt(5). The vertical normal through (5, 1) meets the base at (5, 0), parameter 0.5,
    // at distance 1.
    const auto s = simple.Distance(0.3);
    EXPECT_NEAR(s.first, std::sqrt(5.0), 1e-12);
    // Compared exactly, because the simple kind has to hand back the parameter it was given.
    EXPECT_EQ(s.second, 0.3);
    EXPECT_NEAR(perpend.FootParameter(0.3), 0.5, 1e-12);
    const auto p = perpend.Distance(0.3);
    EXPECT_NEAR(p.first, 1.0, 1e-12);
    EXPECT_NEAR(p.second, 0.5, 1e-12);
}

TEST(OffsetDistanceShifted, PerpendFailsWhenTheFootLeavesTheBaseCurve)
{
    const Nurbs offset = Line({2, 1}, {12, 1});
    PerpendOffsetDist perpend(BaseLine(), 1e-9, 15);
    perpend.SetOffsetSpan(ActiveNurbsSegment(0, offset));
    try {
        perpend.Distance(0.9); // the foot would lie at 1.1
        // FAIL records the failure and returns from the test, so a call that does not throw never
        // reaches the text checks below.
        FAIL() << "no error";
    } catch (const IndexError&) {
        FAIL() << "the Newton iteration's own error leaked";
    } catch (const Error& e) {
        const std::string text = e.Message().ToStdString();
        // With start position 0, rfind can match only at the very beginning, so this checks a
        // prefix. The text after it is free, apart from the failure reason searched for next.
        EXPECT_EQ(text.rfind("Distance calculation failed.\nNewton method failed for t = 0.9 after 1 iterations.", 0),
                  0u)
            << text;
        EXPECT_NE(text.find("Failure reason: FunctionNotDefined."), std::string::npos) << text;
        EXPECT_TRUE(e.CustomerMessage().empty());
    }
}

// The two flags are separate because the distances and the difference are chosen by different
// criteria: in the first case below the foot wins for the distance but not for the difference.
struct MinCase {
    const char* name;
    P baseEnd; // the base runs from the origin
    P offsetStart;
    P offsetEnd;
    double t;
    // Whether the Perpend result is chosen for the distances and for the differences.
    bool perpendDistance;
    bool perpendDifference;
};

class OffsetDistanceMin : public ::testing::TestWithParam<MinCase> {};

// The expected values come from running the simple and perpendicular kinds on the same curves.
// They are compared exactly, since the minimum has to pass on one of the two results unchanged.
TEST_P(OffsetDistanceMin, ChoosesTheSmallerResult)
{
    const MinCase& c = GetParam();
    const Nurbs base = Line({0, 0}, c.baseEnd);
    const Nurbs offset = Line(c.offsetStart, c.offsetEnd);
    MinOffsetDist min(base, 1e-9, 15);
    SimpleOffsetDist simple(base);
    PerpendOffsetDist perpend(base, 1e-9, 15);
    // The list type is spelled out because the three addresses have different pointer types, from
    // which no common type would be deduced.
    for (NurbsOffsetDistFuncBase* f : std::initializer_list<NurbsOffsetDistFuncBase*>{&min, &simple, &perpend})
        f->SetOffsetSpan(ActiveNurbsSegment(0, offset));

    // The cast gives the conditional a common type; two sibling classes would not compile here.
    NurbsOffsetDistFuncBase& forDistance = c.perpendDistance ? static_cast<NurbsOffsetDistFuncBase&>(perpend) : simple;
    EXPECT_EQ(min.Distance(c.t), forDistance.Distance(c.t));
    EXPECT_EQ(min.SquaredDistance(c.t), forDistance.SquaredDistance(c.t));
    NurbsOffsetDistFuncBase& forDifference =
        c.perpendDifference ? static_cast<NurbsOffsetDistFuncBase&>(perpend) : simple;
    const auto expected = forDifference.Difference(c.t);
    const auto actual = min.Difference(c.t);
    EXPECT_EQ(actual.first, expected.first);
    EXPECT_EQ(actual.second, expected.second);
}

// In perpend_farther the offset point is (5, 2), 2 from the base; its normal meets the base at
// (5.4, 0), about 2.04 away. In the diagonal case the offset point (5, 3) has its foot at (4, 4),
// sqrt(2) away against 2 for the base point (3, 3); the coordinates compare by signed value, so -1
// counts as below 0. In perpend_fails the simple result (2, 1) is expected instead of the error
// that the perpendicular kind throws for the same curves.
INSTANTIATE_TEST_SUITE_P(Cases, OffsetDistanceMin,
                         ::testing::Values(
                             // The foot on the normal is nearer than the point at the same parameter;
                             // its difference (0, 1) is not below (2, 1) in both coordinates.
                             MinCase{"perpend_nearer", {10, 0}, {2, 1}, {12, 1}, 0.3, true, false},
                             // A slanted offset: the foot on its normal is farther away.
                             MinCase{"perpend_farther", {10, 0}, {0, 1}, {10, 3}, 0.5, false, false},
                             // Along a diagonal base the foot's difference (1, -1) is below (2, 0).
                             MinCase{
                                 "perpend_smaller_in_both_coordinates", {10, 10}, {2, 0}, {12, 10}, 0.3, true, true},
                             // The foot would leave the base curve: the Newton iteration fails.
                             MinCase{"perpend_fails", {10, 0}, {2, 1}, {12, 1}, 0.9, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A base of two spans: the cached base span follows the parameter.
TEST(OffsetDistanceBaseSpan, FollowsTheParameterAcrossSpans)
{
    const Nurbs base(UnitWeights({{0, 0}, {10, 0}, {10, 10}}), {0, 0, 1, 2, 2});
    const Nurbs offset(UnitWeights({{0, -1}, {11, -1}, {11, 10}}), {0, 0, 1, 2, 2});
    SimpleOffsetDist simple(base);
    // The base span is already usable before an offset span has been set.
    EXPECT_EQ(simple.BaseSpan().StartParameter(), 0.0);
    // At 1.5 the base is at (10, 5) and the offset at (11, 4.5), giving (1, -0.5). The second
    // spans climb by 10 and 11 per unit of t, hence the derivative (0, 1).
    simple.SetOffsetSpan(ActiveNurbsSegment(1.5, offset));
    const auto [difference, derivative] = simple.Difference(1.5);
    ExpectNear(difference, {1, -0.5}, 1e-12);
    ExpectNear(derivative, {0, 1}, 1e-12);
    EXPECT_EQ(simple.BaseSpan().StartParameter(), 1.0);
    // Going back to the first span shows that the cached base span also moves backwards. The
    // offset span is set anew because 0.5 lies outside the one set for 1.5.
    simple.SetOffsetSpan(ActiveNurbsSegment(0.5, offset));
    EXPECT_NEAR(simple.Distance(0.5).first, std::hypot(0.5, 1.0), 1e-12);
    EXPECT_EQ(simple.BaseSpan().StartParameter(), 0.0);
}

TEST(OffsetDistanceIntersectFunc, UsesTheUnitTangentUnlessItVanishes)
{
    ActiveNurbsSegment baseSpan(0, BaseLine());
    // At 0.5 the offset point is (3, 3) and its tangent (0, 4), which becomes (0, 1) at unit
    // length. The offset is minus the product of the two, -3; without scaling it would be -12. The
    // base runs along y = 0, so the function is -3 with slope 0 and has no zero.
    const PerpendOffsetDist::IntersectFunc unit(ActiveNurbsSegment(0, Line({3, 1}, {3, 5})), 0.5, BaseLine(), baseSpan);
    ExpectNear(unit.Normal(), {0, 1}, 1e-15);
    EXPECT_NEAR(unit.Offset(), -3, 1e-15);
    const auto [f, df] = unit(0.5);
    EXPECT_NEAR(f, -3, 1e-12);
    EXPECT_NEAR(df, 0, 1e-12);

    // A tangent of 1e-13: used as it is.
    const PerpendOffsetDist::IntersectFunc tiny(ActiveNurbsSegment(0, Line({0, 1}, {1e-13, 1})), 0.5, BaseLine(),
                                                baseSpan);
    // Scaled to unit length this would be (1, 0), so the exact comparison shows that no division
    // took place.
    EXPECT_EQ(tiny.Normal().x, 1e-13);
    EXPECT_EQ(tiny.Normal().y, 0.0);
}

TEST(OffsetDistanceIntersectFunc, IsUndefinedOutsideTheBaseCurve)
{
    ActiveNurbsSegment baseSpan(0, BaseLine());
    const PerpendOffsetDist::IntersectFunc function(ActiveNurbsSegment(0, Line({0, 1}, {10, 1})), 0.5, BaseLine(),
                                                    baseSpan);
    // One parameter before the start and one past the end. 1.1 is also where the foot would lie in
    // the failing perpendicular cases above.
    for (double u : {-0.25, 1.1}) {
        try {
            function(u);
            FAIL() << u;
        } catch (const IndexError& e) {
            EXPECT_EQ(e.Message(),
                      u < 0 ? "Nurbs curve not defined at t = -0.250000" : "Nurbs curve not defined at t = 1.100000");
        }
    }
}

} // namespace
