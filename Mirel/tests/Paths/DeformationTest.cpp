/*
 * Pins the arithmetic of 2x2 deformation matrices and of the point transformations built from such
 * a matrix and a translation. Table-driven suites feed parameters or matrices through matrix
 * construction and inversion, and plain tests then cover composition and the mapping of Bezier
 * control points. Results that go through trigonometry or inversion are compared within an
 * absolute bound, while stored values and small whole numbers are compared exactly. The tests
 * share no state and can run in any order.
 */
#include "Paths/CurveTransformation.h"
#include "Paths/Deformation.h"
#include "Paths/Transformation.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// The bound is absolute, so the default of 1e-15 suits entries of about one. Products with an
// inverse pass a wider bound.
void ExpectNear(const DeformMatrix& a, const DeformMatrix& b, double eps = 1e-15)
{
    EXPECT_NEAR(a.m00, b.m00, eps);
    EXPECT_NEAR(a.m01, b.m01, eps);
    EXPECT_NEAR(a.m10, b.m10, eps);
    EXPECT_NEAR(a.m11, b.m11, eps);
}

void ExpectNear(const P& a, const P& b, double eps = 1e-14)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The name becomes the suffix of the generated test name, so it has to be unique within the suite
// and made of letters, digits and underscores. The angle is in radians.
struct MatrixCase {
    const char* name;
    double angle, sx, sy, shear;
    DeformMatrix matrix;
};

class DeformationInfoMatrixTest : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(DeformationInfoMatrixTest, RotationTimesShearTimesScale)
{
    const MatrixCase& c = GetParam();
    const DeformationInfo d(1e-10, c.angle, c.sx, c.sy, c.shear);
    ExpectNear(d.GetLinearMatrix(), c.matrix);
    // (u, v) goes to sx u (cos, sin) + sy v (s cos - sin, s sin + cos).
    const P image = d.GetLinearMatrix().Apply({2, 3});
    // The image is worked out from the parameters and not from the expected matrix, so a wrong
    // table entry cannot confirm itself. For "everything", (2, 3) goes to about (-9, 8.5): x is 3
    // * 3 * (0 - 1), y is 2 * 2 + 3 * 3 * 0.5.
    const double co = std::cos(c.angle), si = std::sin(c.angle);
    ExpectNear(image, P(c.sx * 2 * co + c.sy * 3 * (c.shear * co - si), c.sx * 2 * si + c.sy * 3 * (c.shear * si + co)));
}

INSTANTIATE_TEST_SUITE_P(Cases, DeformationInfoMatrixTest, ::testing::Values(
    MatrixCase{"identity", 0, 1, 1, 0, {1, 0, 0, 1}},
    MatrixCase{"quarter_turn", pi / 2, 1, 1, 0, {std::cos(pi / 2), -1, 1, std::cos(pi / 2)}},
    MatrixCase{"scales_and_mirror", 0, 2, -3, 0, {2, 0, 0, -3}},
    MatrixCase{"shear", 0, 1, 1, 1, {1, 1, 0, 1}},
    MatrixCase{"everything", pi / 2, 2, 3, 0.5, {2 * std::cos(pi / 2), (0.5 * std::cos(pi / 2) - 1) * 3, 2,
                                                 (0.5 + std::cos(pi / 2)) * 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeformationTest, DefaultsAndAccessors)
{
    const DeformationInfo identity;
    EXPECT_EQ(identity.Tolerance(), 1e-10);
    EXPECT_EQ(identity.Angle(), 0.0);
    EXPECT_EQ(identity.ScaleX(), 1.0);
    EXPECT_EQ(identity.ScaleY(), 1.0);
    EXPECT_EQ(identity.Shear(), 0.0);
    // The angle is kept as stored.
    EXPECT_EQ(DeformationInfo(1e-10, 2 * pi, 1, 1, 0).Angle(), 2 * pi);
    const CompositeDeformation composite(1e-6, {1, 2, 3, 4});
    EXPECT_EQ(composite.Tolerance(), 1e-6);
    EXPECT_EQ(composite.GetLinearMatrix(), (DeformMatrix{1, 2, 3, 4}));
}

// The flag selects the branch of the test: a singular case must throw, and the others must give a
// two-sided inverse.
struct InverseCase {
    const char* name;
    DeformMatrix matrix;
    double tolerance;
    bool singular;
};

class InvertMatrixTest : public ::testing::TestWithParam<InverseCase> {};

TEST_P(InvertMatrixTest, InvertsOrThrows)
{
    const InverseCase& c = GetParam();
    if (c.singular) {
        try {
            InvertMatrix2x2(c.matrix, c.tolerance);
            // Reached only when the call returns normally. Without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const NotAvailableError& e) {
            EXPECT_EQ(e.Message(), "Tried to invert singular matrix!");
            EXPECT_TRUE(e.CustomerMessage().empty());
        }
        EXPECT_THROW(CompositeDeformation(c.tolerance, c.matrix).InverseMatrix(), NotAvailableError);
        return;
    }
    const DeformMatrix inverse = InvertMatrix2x2(c.matrix, c.tolerance);
    ExpectNear(inverse * c.matrix, DeformMatrix{1, 0, 0, 1}, 1e-12);
    ExpectNear(c.matrix * inverse, DeformMatrix{1, 0, 0, 1}, 1e-12);
    // Exact equality: the member has to give the very same entries as the free function for the
    // same matrix and tolerance.
    EXPECT_EQ(CompositeDeformation(c.tolerance, c.matrix).InverseMatrix(), inverse);
}

// 0.5 * 0.5 is exactly 0.25 in binary, so the equality case really sits on the limit: 0.25 is not
// below 0.25 and inverts, but it is below 0.2500001 and throws. The small case has determinant
// 1e-12, still above its 1e-13.
INSTANTIATE_TEST_SUITE_P(Cases, InvertMatrixTest, ::testing::Values(
    InverseCase{"general", {1, 2, 3, 4}, 1e-10, false},
    InverseCase{"rank_one", {1, 1, 1, 1}, 1e-10, true},
    InverseCase{"zero", {0, 0, 0, 0}, 1e-10, true},
    // The tolerance is compared with the determinant itself, strictly.
    InverseCase{"determinant_equal_to_the_tolerance", {0.5, 0, 0, 0.5}, 0.25, false},
    InverseCase{"determinant_below_the_tolerance", {0.5, 0, 0, 0.5}, 0.2500001, true},
    InverseCase{"small_but_regular", {1e-6, 0, 0, 1e-6}, 1e-13, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeformationTest, InverseMatrixOfAParametricDeformation)
{
    // Rotation and shear have determinant one, so the determinant is 2 * -0.5 = -1. A mirroring
    // deformation must invert too, which means that the size of the determinant counts and not its
    // sign. A zero scale makes it 0 and throws.
    const DeformationInfo d(1e-10, 0.3, 2, -0.5, 0.25);
    ExpectNear(d.InverseMatrix() * d.GetLinearMatrix(), DeformMatrix{1, 0, 0, 1}, 1e-14);
    EXPECT_THROW(DeformationInfo(1e-10, 0.3, 2, 0, 0.25).InverseMatrix(), NotAvailableError);
}

TEST(TransformationTest, AppliesTheMatrixThenTheTranslation)
{
    const Transformation identity;
    EXPECT_EQ(identity.Apply({3, 4}), P(3, 4));
    EXPECT_EQ(identity.GetDeformation().Tolerance(), 1e-10);
    EXPECT_EQ(identity.Alternatives().index(), 0u);
    const Placement moved(P(1, 2));
    EXPECT_EQ(moved.Apply({3, 4}), P(4, 6));
    EXPECT_EQ(moved.Alternatives().index(), 0u);
    // The matrix takes (1, 0) to (0, 1) and the translation then gives (10, 1). Translating first
    // would give (0, 11). Index 0 is the parametric form, index 1 the composite one.
    const Transformation composite(CompositeDeformation(1e-10, {0, -1, 1, 0}), P(10, 0));
    EXPECT_EQ(composite.Apply({1, 0}), P(10, 1));
    EXPECT_EQ(composite.Alternatives().index(), 1u);
    // Copies hold the same alternative.
    const Transformation copy = composite;
    EXPECT_EQ(copy.Alternatives().index(), 1u);
    EXPECT_EQ(copy.Apply({1, 0}), P(10, 1));
}

TEST(TransformationTest, ComposeAppliesTheSecondFirst)
{
    const Transformation a(DeformationInfo(1e-10, pi / 2, 1, 1, 0), P(1, 0));
    const Transformation b(DeformationInfo(1e-10, 0, 2, 2, 0), P(0, 3));
    // The order matters: b takes (1, 2) to (2, 7) and a takes that to (-6, 2), while a before b
    // would end at (-2, 5).
    const Transformation ab = Transformation::Compose(a, b);
    ASSERT_EQ(ab.Alternatives().index(), 1u);
    EXPECT_EQ(ab.GetDeformation().Tolerance(), 1e-10);
    const P points[] = {P(0, 0), P(1, 2), P(-3, 0.5)};
    for (const P& q : points)
        ExpectNear(ab.Apply(q), a.Apply(b.Apply(q)));
    // The alternative spelling is the same operation.
    ExpectNear(DeformationInfo::Compose(b, a).Apply({1, 2}), b.Apply(a.Apply({1, 2})));
}

TEST(TransformationTest, ComposingTwoTranslationsGivesACompositeIdentity)
{
    // The result stays in the composite form even though its matrix is the identity, so callers
    // that look at the alternatives cannot expect the parametric form back after composing.
    const Transformation t = Transformation::Compose(Transformation(P(1, 2)), Transformation(P(3, 4)));
    ASSERT_EQ(t.Alternatives().index(), 1u);
    EXPECT_EQ(t.GetDeformation().GetLinearMatrix(), (DeformMatrix{1, 0, 0, 1}));
    EXPECT_EQ(t.Translation(), P(4, 6));
}

TEST(CurveTransformationTest, BeziersMapEveryControlPoint)
{
    // Doubles x, then shifts by (1, 1), so (3, 2) goes to (7, 3). Mapping the control points is
    // enough because a Bezier point is a weighted mean of them with weights that sum to one, which
    // an affine map preserves.
    const Placement p(DeformationInfo(1e-10, 0, 2, 1, 0), P(1, 1));
    const Bezier2 quadratic = TransformBezier2(p, Bezier2(P(0, 0), P(1, 2), P(2, 0)));
    EXPECT_EQ(quadratic.ControlPoints()[0], P(1, 1));
    EXPECT_EQ(quadratic.ControlPoints()[1], P(3, 3));
    EXPECT_EQ(quadratic.ControlPoints()[2], P(5, 1));
    const Bezier3 cubic = TransformBezier3(p, Bezier3(P(0, 0), P(1, 2), P(3, 2), P(4, 0)));
    EXPECT_EQ(cubic.ControlPoints()[0], P(1, 1));
    EXPECT_EQ(cubic.ControlPoints()[1], P(3, 3));
    EXPECT_EQ(cubic.ControlPoints()[2], P(7, 3));
    EXPECT_EQ(cubic.ControlPoints()[3], P(9, 1));
}

} // namespace
