// Property checks: the linearisation of arcs and circles of any sweep and
// orientation, tiny to huge radii, keeps the arc height over every chord
// within the chord tolerance, for every method that uses the tolerance (the
// turn-angle rule of method 1 does not, by design).
#include "Curves/Arc.h"
#include "Curves/Circle.h"
#include "Curves/SimpleLine.h"
#include "Geometry/Polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// The arc height over a chord that cuts off the angle delta of a circle.
double Sagitta(double radius, double delta)
{
    const double s = std::sin(delta / 4);
    return 2 * radius * s * s;
}

// The signed angle from a to b around the centre, in (-pi, pi].
double AngleBetween(const P& centre, const P& a, const P& b)
{
    return std::atan2(Cross(a - centre, b - centre), Dot(a - centre, b - centre));
}

// Checks the polyline of an arc or circle of the given centre, radius and
// sweep: it runs from start to end, every point lies on the circle, the
// chords together turn by the sweep, and each chord's arc height stays
// within the tolerance. Plain loops with one expectation each keep the
// hundreds of thousands of points of huge circles fast.
void CheckPolyline(const Polyline& line, const P& start, const P& end, const P& centre, double radius, double sweep,
                   double tolerance, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(line.Start(), start);
    ASSERT_EQ(line.EndPoint(), end);
    const std::vector<P>& points = line.Points();
    if (points.size() == 1) {
        // One chord over the whole arc.
        EXPECT_LE(Sagitta(radius, std::fabs(sweep)), tolerance);
        return;
    }
    double turned = 0, highest = 0, offCircle = 0;
    P previous = start;
    for (const P& p : points) {
        offCircle = std::fmax(offCircle, std::fabs(centre.DistanceTo(p) - radius));
        const double delta = AngleBetween(centre, previous, p);
        highest = std::fmax(highest, Sagitta(radius, delta));
        turned += delta;
        previous = p;
    }
    EXPECT_LE(highest, tolerance);
    EXPECT_LE(offCircle, 1e-9 * (1 + radius));
    // A chord below 1e-7 puts the centre on its midpoint whatever the sweep
    // (the arc is then within 1e-7 of everything): only a longer chord
    // fixes the circle that the sweep runs round. Angles around a tiny
    // circle far from the origin are only as exact as the coordinates' last
    // places allow.
    const P chord = end - start;
    const double magnitude = 1 + std::fmax(std::fabs(centre.x), std::fabs(centre.y));
    if (std::fmax(std::fabs(chord.x), std::fabs(chord.y)) > 1e-7 || start == end) {
        EXPECT_NEAR(turned, sweep, 1e-7 + 1e-11 * magnitude / radius);
    }
}

// The same for samples labelled with the curve's own parameters: the angle
// between two samples is their parameter difference scaled to the sweep.
void CheckSamples(const CurveSamples& samples, double first, double last, double sweep, double radius, double tolerance,
                  const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_GE(samples.size(), 2u);
    EXPECT_EQ(samples.front().parameter, first);
    EXPECT_EQ(samples.back().parameter, last);
    const double scale = last == first ? 0 : sweep / (last - first);
    double highest = 0;
    bool forwards = true;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double delta = (samples[i].parameter - samples[i - 1].parameter) * scale;
        highest = std::fmax(highest, Sagitta(radius, delta));
        forwards = forwards && delta * sweep >= 0.0; // in the direction of the sweep
    }
    EXPECT_LE(highest, tolerance * (1 + 1e-9));
    EXPECT_TRUE(forwards);
}

struct PropertyCase {
    const char* name;
    LinearizeMethod method;
    // 0: the standard set, 1: the fine set, 2: a random tolerance per curve.
    int options;
    unsigned seed;
};

class ArcLinearizationProperty : public ::testing::TestWithParam<PropertyCase> {};

LinearizeOptions OptionsFor(int kind, std::mt19937& random)
{
    if (kind == 0)
        return StandardLinearizeOptions;
    LinearizeOptions o = FineLinearizeOptions;
    if (kind == 2)
        o.tolerance = std::pow(10.0, std::uniform_real_distribution<double>(-3, 0)(random));
    return o;
}

double RandomSweep(std::mt19937& random, int i)
{
    // Every tenth case is one of the awkward sweeps.
    const double special[] = {pi,
                              -pi,
                              std::nextafter(2 * pi, 0.0),
                              -std::nextafter(2 * pi, 0.0),
                              2 * pi - 1e-6,
                              1e-9,
                              -1e-12,
                              pi / 2,
                              1e-5,
                              -3 * pi / 2};
    if (i % 10 == 0)
        return special[(i / 10) % 10];
    return std::uniform_real_distribution<double>(-2 * pi, 2 * pi)(random);
}

TEST_P(ArcLinearizationProperty, ArcHeightOverEveryChordStaysWithinTheTolerance)
{
    const PropertyCase& c = GetParam();
    std::mt19937 random(c.seed);
    std::uniform_real_distribution<double> coordinate(-1000, 1000), angle(0, 2 * pi), exponent(-9, 4),
        hugeExponent(6, 9), shallow(-1e-3, 1e-3);
    for (int i = 0; i < 100; ++i) {
        const LinearizeOptions options = OptionsFor(c.options, random);
        const P centre(coordinate(random), coordinate(random));
        // Every tenth curve is a shallow arc of a huge radius (up to 1000 km),
        // as imported drawings hold them; full turns of such radii would
        // need millions of points.
        const bool huge = i % 10 == 5;
        const double radius = std::pow(10.0, huge ? hugeExponent(random) : exponent(random));
        const double a0 = angle(random);
        const double sweep = huge ? shallow(random) : RandomSweep(random, i);
        std::ostringstream what;
        what.precision(17);
        what << "case " << i << ": centre " << centre << " radius " << radius << " start " << a0 << " sweep " << sweep
             << " tolerance " << options.tolerance;

        const Arc arc(centre, radius, a0, a0 + sweep);
        // The arc's own centre and radius, as derived from its chord.
        const P ownCentre = arc.Center();
        const double ownRadius = arc.Radius();
        CheckPolyline(arc.Linearize(options, c.method), arc.StartPoint(), arc.EndPoint(), ownCentre, ownRadius,
                      arc.Sweep(), options.tolerance, "arc " + what.str());
        CheckSamples(arc.LinearizeWithParameters({true, {}}, {c.method, options}), arc.StartParameter(),
                     arc.EndParameter(), arc.Sweep(), ownRadius, options.tolerance, "arc samples " + what.str());

        if (huge)
            continue;
        const Direction direction = sweep < 0 ? Direction::Negative : Direction::Positive;
        const Circle circle(centre, arc.StartPoint(), direction);
        const double turn = DirectionSign(direction) * 2 * pi;
        CheckPolyline(circle.Linearize(options, c.method), circle.StartPoint(), circle.StartPoint(), centre,
                      circle.Radius(), turn, options.tolerance, "circle " + what.str());
        CheckSamples(circle.LinearizeWithParameters({true, {}}, {c.method, options}), circle.StartParameter(),
                     circle.EndParameter(), turn, circle.Radius(), options.tolerance, "circle samples " + what.str());
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcLinearizationProperty,
                         ::testing::Values(PropertyCase{"projection_standard", 0, 0, 11},
                                           PropertyCase{"projection_random_tolerance", 0, 2, 12},
                                           PropertyCase{"equal_angles_fine", 2, 1, 13},
                                           PropertyCase{"equal_angles_random_tolerance", 2, 2, 14},
                                           PropertyCase{"other_method_standard", 3, 0, 15},
                                           PropertyCase{"other_method_random_tolerance", 7, 2, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DegenerateCase {
    const char* name;
    std::function<std::unique_ptr<Curve2D>()> curve;
    std::size_t points;
};

class DegenerateLinearizationTest : public ::testing::TestWithParam<DegenerateCase> {};

// Degenerate but valid curves linearise without throwing, whatever the
// method and tolerance, into chords of no height.
TEST_P(DegenerateLinearizationTest, GivesItsEndsWithoutThrowing)
{
    const std::unique_ptr<Curve2D> curve = GetParam().curve();
    for (LinearizeMethod method : {0u, 1u, 2u, 3u})
        for (double tolerance : {0.05, 0.0, -1.0}) {
            LinearizeOptions options = StandardLinearizeOptions;
            options.tolerance = tolerance;
            const Polyline line = curve->Linearize(options, method);
            EXPECT_EQ(line.Points().size(), GetParam().points);
            EXPECT_EQ(line.Start(), curve->PointAt(curve->StartParameter()));
            EXPECT_EQ(line.EndPoint(), curve->EndPoint());
            EXPECT_EQ(line.ChordDeviation(0, {}, false), 0.0);
            EXPECT_NO_THROW(curve->LinearizeWithParameters({true, {}}, {method, options}));
            EXPECT_NO_THROW(curve->BoundingBoxWithOptions(options, method));
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateLinearizationTest,
    ::testing::Values(
        DegenerateCase{"zero_length_line", [] { return std::make_unique<SimpleLine>(P(3, 4), P(3, 4)); }, 1},
        DegenerateCase{"zero_sweep_arc", [] { return std::make_unique<Arc>(0, P(0, 0), P(1, 0)); }, 1},
        DegenerateCase{"arc_on_one_point", [] { return std::make_unique<Arc>(pi, P(2, 2), P(2, 2)); }, 1},
        DegenerateCase{"zero_radius_circle",
                       [] { return std::make_unique<Circle>(P(2, 2), P(2, 2), Direction::Negative); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArcLinearizationTest, ZeroToleranceGivesThreePiecesInsteadOfEndlessOnes)
{
    LinearizeOptions options = StandardLinearizeOptions;
    options.tolerance = 0;
    EXPECT_EQ(Arc(pi, P(-10, 0), P(10, 0)).Linearize(options, 0).Points().size(), 3u);
    EXPECT_EQ(Circle(P(0, 0), P(1, 0), Direction::Positive).Linearize(options, 2).Points().size(), 3u);
}

} // namespace
