#include "Curves/NurbsSpanPolynomial.h"

#include "NurbsTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Halvorn;
using namespace NurbsTestCurves;

namespace {

// The span polynomials give the points and derivatives of the segment
// within rounding, on every span of random curves of degree 1 to 5, weights
// and knot layouts of every kind, inside the span and a little beyond it;
// the span's ends are the segment's own points. The homogeneous form gives
// the same points.
TEST(NurbsSpanPolynomialTest, AgreesWithTheSegment)
{
    std::mt19937 random(1303);
    int spans = 0;
    for (int c = 0; c < 120; ++c) {
        const Nurbs curve = RandomNurbs(random);
        const std::vector<double>& U = curve.Knots();
        for (std::size_t i = curve.Degree(); i + curve.Degree() + 1 < U.size(); ++i) {
            if (!(U[i] < U[i + 1]))
                continue;
            const ActiveNurbsSegment segment(U[i], curve);
            const NurbsSpanPolynomial span(segment);
            const double t0 = segment.StartParameter(), t1 = segment.EndParameter();
            ++spans;
            EXPECT_EQ(span.PointAt(t0), segment.PointAt(t0)) << c;
            EXPECT_EQ(span.PointAt(t1), segment.PointAt(t1)) << c;
            for (int k = -2; k <= 22; ++k) {
                const double t = t0 + (t1 - t0) * k / 20.0;
                const auto [p, d] = segment.PointAndDerivativeAt(t);
                const auto [q, e] = span.PointAndDerivativeAt(t);
                const double size = 1 + Length(p), speed = 1 + Length(d);
                EXPECT_LT(Length(span.PointAt(t) - p), 1e-9 * size) << c << " at " << t;
                EXPECT_LT(Length(q - p), 1e-9 * size) << c << " at " << t;
                EXPECT_LT(Length(e - d), 1e-7 * speed) << c << " at " << t;
                const NurbsSpanPolynomial::Homogeneous h = span.HomogeneousAt(t);
                EXPECT_LT(Length(Point<double, 0u>(h.x / h.w, h.y / h.w) - p), 1e-9 * size) << c << " at " << t;
            }
        }
    }
    EXPECT_GT(spans, 200);
}

} // namespace
