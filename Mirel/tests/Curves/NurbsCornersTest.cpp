#include "Curves/NurbsCorners.h"

#include "Curves/ActiveNurbsSegment.h"
#include "Curves/NurbsMinDerivFunc.h"
#include "Curves/SolverVector.h"
#include "Support/Goof.h"

#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// Out to (1, 0) and back: C(t) = (4t(1 - t), 0), speed 8|t - 0.5|.
Nurbs OutAndBack()
{
    return Nurbs(UnitWeights({{0, 0}, {2, 0}, {0, 0}}), {0, 0, 0, 1, 1, 1});
}

// The cubic (0,0), (1,1), (0,1), (1,0) with its cusp at (0.5, 0.75), t = 0.5.
Nurbs CubicCusp()
{
    return Nurbs(UnitWeights({{0, 0}, {1, 1}, {0, 1}, {1, 0}}), {0, 0, 0, 0, 1, 1, 1, 1});
}

// Two quadratic spans turning back at the knot 1, where the speed vanishes.
Nurbs CuspOnKnot()
{
    return Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 0}, {0, 0}}), {0, 0, 0, 1, 2, 2, 2});
}

TEST(NurbsMinDerivFuncTest, GivesTheSquaredSpeedAndItsSlope)
{
    const Nurbs curve = OutAndBack();
    const ActiveNurbsSegment segment(0, curve);
    NurbsMinDerivFunc f(&segment);
    EXPECT_EQ(f.NbVariables(), 1);
    // C'(0.25) = (2, 0), C'' = (-8, 0).
    double value = 0;
    hvnVector gradient(1);
    ASSERT_TRUE(f.Values(hvnVector{0.25}, value, gradient));
    EXPECT_NEAR(value, 4, 1e-12);
    EXPECT_NEAR(gradient(1), -32, 1e-12);
}

TEST(NurbsDerivativeMinima, FindsTheCuspOfASpan)
{
    const Nurbs curve = CubicCusp();
    for (double tolerance : {1e-3, 1e-8}) {
        const std::list<double> minima = ActiveNurbsSegment(0.5, curve).FindDerivativeMinima(tolerance);
        ASSERT_EQ(minima.size(), 1u) << tolerance;
        EXPECT_NEAR(minima.front(), 0.5, 1e-6) << tolerance;
        EXPECT_EQ(curve.FindDerivativeMinima(tolerance), minima);
    }
    // Speed minima above the tolerance are not reported.
    EXPECT_TRUE(ClampedCubic().FindDerivativeMinima(1e-3).empty());
}

TEST(NurbsDerivativeMinima, StraightUniformCurvesHaveNone)
{
    const Nurbs line(UnitWeights({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), {0, 0, 0, 1, 2, 2, 2});
    EXPECT_TRUE(line.FindDerivativeMinima(1e-6).empty());
    EXPECT_TRUE(ClampedCubic().FindDerivativeMinima(1e-6).empty());
    const std::list<Nurbs> pieces = SplitAtCusps(line, 1e-8, 5e-4);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front().ControlPoints(), line.ControlPoints());
    EXPECT_EQ(pieces.front().Knots(), line.Knots());
}

// A minimum on a knot is found (from each side) but left to the corner split.
TEST(NurbsDerivativeMinima, AMinimumOnAKnotIsFoundButNotCut)
{
    const Nurbs curve = CuspOnKnot();
    const std::list<double> minima = curve.FindDerivativeMinima(1e-6);
    ASSERT_FALSE(minima.empty());
    for (double t : minima)
        EXPECT_NEAR(t, 1.0, 1e-6) << t;
    const std::list<Nurbs> pieces = CutOutCusps(curve, {1.0}, 0.01);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front().Knots(), curve.Knots());
    EXPECT_EQ(SplitAtCorners(curve, 1e-6, 1e-6).size(), 2u);
}

TEST(NurbsCuspNeighbourhood, ClosesInOnTheCusp)
{
    const Nurbs curve = OutAndBack();
    const ActiveNurbsSegment segment(0.5, curve);
    const auto [l, r] = CuspNeighbourhood(segment, 0.5, 1e-7, 100);
    EXPECT_LT(l, 0.5);
    EXPECT_GT(r, 0.5);
    EXPECT_LT(r - l, 1e-12);
    EXPECT_LT(Dot(segment.DerivativeAt(l), segment.DerivativeAt(r)), 0);

    // Without passes the first neighbourhood is not halved.
    const auto [l0, r0] = CuspNeighbourhood(segment, 0.5, 1e-7, 0);
    EXPECT_DOUBLE_EQ(l0, 0.5 - 1e-7);
    EXPECT_DOUBLE_EQ(r0, 0.5 + 1e-7);

    // Where the tangent does not turn, the side where the speed drops widens
    // with every pass.
    const auto [l1, r1] = CuspNeighbourhood(segment, 0.3, 1e-7, 100);
    EXPECT_DOUBLE_EQ(l1, 0.3 - 1e-7);
    EXPECT_NEAR(r1, 0.3 + 101e-7, 1e-12);
}

TEST(NurbsCutOutCusps, CutsBetweenTwoPiecesMeetingAtTheCusp)
{
    const Nurbs curve = OutAndBack();
    const std::list<Nurbs> pieces = CutOutCusps(curve, {0.5}, 0.01);
    ASSERT_EQ(pieces.size(), 2u);
    const Nurbs& first = pieces.front();
    const Nurbs& second = pieces.back();
    EXPECT_EQ(first.ControlPoints().back().point, P(1, 0));
    EXPECT_EQ(second.ControlPoints().front().point, P(1, 0));
    ExpectNear(first.EndPoint(), {1, 0}, 1e-15);
    ExpectNear(second.StartPoint(), {1, 0}, 1e-15);
    EXPECT_TRUE(first.IsClamped());
    EXPECT_TRUE(second.IsClamped());
    EXPECT_EQ(first.StartParameter(), 0.0);
    EXPECT_EQ(second.EndParameter(), 1.0);
    EXPECT_LT(first.EndParameter(), 0.5 + 1e-12);
    EXPECT_GT(second.StartParameter(), 0.5 - 1e-12);
    EXPECT_LT(second.StartParameter() - first.EndParameter(), 1e-12);
    EXPECT_GT(second.StartParameter(), first.EndParameter());
    ExpectNear(first.PointAt(0.25), curve.PointAt(0.25), 1e-12);
    ExpectNear(second.PointAt(0.75), curve.PointAt(0.75), 1e-12);
}

TEST(NurbsCutOutCusps, SkipsParametersItCannotHandle)
{
    const Nurbs curve = OutAndBack();
    // Outside every piece, and on the span's ends.
    for (double h : {-1.0, 2.0, 0.0, 1.0}) {
        const std::list<Nurbs> pieces = CutOutCusps(curve, {h}, 0.01);
        ASSERT_EQ(pieces.size(), 1u) << h;
        EXPECT_EQ(pieces.front().Knots(), curve.Knots()) << h;
    }
}

// At 0.3 the curve does not turn: the neighbourhood widens to about 1e-5,
// 1.6e-5 mm away from the point at 0.3.
TEST(NurbsCutOutCusps, RefusesACutReachingBeyondTheTolerance)
{
    const Nurbs curve = OutAndBack();
    try {
        CutOutCusps(curve, {0.5, 0.3}, 1e-6);
        FAIL() << "no error";
    } catch (const NotAvailableError& e) {
        EXPECT_EQ(e.Message(), "nurbs could not be splitted");
    }
    EXPECT_EQ(CutOutCusps(curve, {0.3}, 1e-4).size(), 2u);
}

TEST(NurbsSplitAtCusps, SplitsAtTheCusp)
{
    const std::list<Nurbs> pieces = SplitAtCusps(CubicCusp(), 1e-8, 5e-4);
    ASSERT_EQ(pieces.size(), 2u);
    ExpectNear(pieces.front().EndPoint(), {0.5, 0.75}, 1e-12);
    ExpectNear(pieces.back().StartPoint(), {0.5, 0.75}, 1e-12);
    EXPECT_NEAR(pieces.front().EndParameter(), 0.5, 1e-6);
    EXPECT_NEAR(pieces.back().StartParameter(), 0.5, 1e-6);
}

struct CornerCase {
    const char* name;
    Nurbs curve;
    std::vector<double> cuts; // the parameters where one piece ends and the next starts
};

class NurbsSplitAtCornersCases : public ::testing::TestWithParam<CornerCase> {};

TEST_P(NurbsSplitAtCornersCases, SplitsAtTheCorners)
{
    const CornerCase& c = GetParam();
    const std::list<Nurbs> pieces = SplitAtCorners(c.curve, 1e-6, 1e-6);
    ASSERT_EQ(pieces.size(), c.cuts.size() + 1);
    auto piece = pieces.begin();
    EXPECT_EQ(piece->StartParameter(), c.curve.StartParameter());
    for (double cut : c.cuts) {
        const Nurbs& before = *piece;
        const Nurbs& after = *++piece;
        EXPECT_EQ(before.EndParameter(), cut);
        EXPECT_EQ(after.StartParameter(), cut);
        ExpectNear(before.EndPoint(), after.StartPoint(), 1e-12);
        ExpectNear(after.StartPoint(), c.curve.PointAt(cut), 1e-12);
    }
    EXPECT_EQ(piece->EndParameter(), c.curve.EndParameter());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NurbsSplitAtCornersCases,
    ::testing::Values(
        CornerCase{"smooth", ClampedCubic(), {}}, CornerCase{"no_knots", Nurbs(UnitWeights({{0, 0}, {1, 1}}), {}), {}},
        CornerCase{"tangent_jump",
                   Nurbs(UnitWeights({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}), {0, 0, 0, 1, 1, 2, 2, 2}),
                   {1}},
        // The middle piece stands still: both its knots are corners.
        CornerCase{
            "vanishing_derivative", Nurbs(UnitWeights({{0, 0}, {1, 0}, {1, 0}, {2, 0}}), {0, 0, 1, 2, 3, 3}), {1, 2}},
        CornerCase{"straight_polygon", Nurbs(UnitWeights({{0, 0}, {1, 0}, {2, 0}}), {0, 0, 1, 2, 2}), {}},
        CornerCase{"bent_polygon", Nurbs(UnitWeights({{0, 0}, {1, 0}, {2, 1}, {2, 3}}), {0, 0, 1, 2, 3, 3}), {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- every point of the curve stays on a piece ----

// Every point of the curve lies on the piece that holds its parameter, or,
// in a cut-out gap, within the tolerance of the neighbouring piece ends.
void ExpectPiecesCover(const Nurbs& curve, std::list<Nurbs> pieces, double eps, double gapTolerance, int c)
{
    const double a = curve.StartParameter();
    const double b = curve.EndParameter();
    for (int i = 0; i <= 50; ++i) {
        const double t = i == 50 ? b : a + (b - a) * i / 50;
        const P expected = curve.PointAt(t);
        const auto piece = FindPieceContaining(pieces, t);
        if (piece != pieces.end()) {
            ExpectNear(piece->PointAt(t), expected, eps * (1 + Length(expected)));
            continue;
        }
        double nearest = std::numeric_limits<double>::max();
        for (const Nurbs& p : pieces)
            nearest = std::min({nearest, Length(p.StartPoint() - expected), Length(p.EndPoint() - expected)});
        EXPECT_LE(nearest, gapTolerance) << c << " at " << t;
    }
}

TEST(NurbsCornersProperty, CornerPiecesCoverTheCurve)
{
    std::mt19937 random(5150);
    for (int c = 0; c < 60; ++c) {
        const Nurbs curve = RandomNurbs(random);
        const std::list<Nurbs> pieces = SplitAtCorners(curve, 1e-6, 1e-6);
        ASSERT_FALSE(pieces.empty());
        for (auto it = std::next(pieces.begin()); it != pieces.end(); ++it)
            EXPECT_EQ(std::prev(it)->EndParameter(), it->StartParameter()) << c;
        ExpectPiecesCover(curve, pieces, 1e-9, 0, c);
    }
}

// Random curves with a cusp: an affine image of the cusp cubic, followed by
// a random tail span that starts at its end.
Nurbs RandomCuspCurve(std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-50, 50), entry(-20, 20);
    const double m00 = entry(random), m01 = entry(random), m10 = entry(random), m11 = entry(random);
    const P shift(coordinate(random), coordinate(random));
    std::vector<P> points;
    const Nurbs cusp = CubicCusp();
    for (const WeightedPoint& p : cusp.ControlPoints())
        points.push_back(P(m00 * p.point.x + m01 * p.point.y, m10 * p.point.x + m11 * p.point.y) + shift);
    for (int k = 0; k < 3; ++k)
        points.push_back(P(coordinate(random), coordinate(random)));
    std::vector<WeightedPoint> weighted;
    for (const P& p : points)
        weighted.push_back({p, 1.0});
    return Nurbs(std::move(weighted), {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2});
}

TEST(NurbsCornersProperty, CuspPiecesCoverTheCurve)
{
    std::mt19937 random(8086);
    const double cutTolerance = 5e-4;
    int cut = 0;
    for (int c = 0; c < 40; ++c) {
        const Nurbs curve = c % 2 == 0 ? RandomCuspCurve(random) : RandomNurbs(random);
        std::list<Nurbs> pieces;
        try {
            pieces = SplitAtCusps(curve, 1e-8, cutTolerance);
        } catch (const NotAvailableError&) {
            continue; // the caller then offsets a linearisation
        }
        ASSERT_FALSE(pieces.empty());
        cut += pieces.size() > 1;
        ExpectPiecesCover(curve, pieces, 1e-9, cutTolerance, c);
    }
    EXPECT_GE(cut, 15); // the cusp curves were cut
}

} // namespace
