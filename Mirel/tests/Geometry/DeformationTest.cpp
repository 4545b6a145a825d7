/*
 * Checks linear deformations in two forms, one kept as angle, scales and shear and one as a plain
 * matrix, and the transformations that add a translation to either. Most tests compare a result
 * with a matrix or point worked out independently, or rebuild the starting matrix from the parts.
 * Tables cover the special cases, such as mirrored, singular or zero matrices, while a seeded
 * random test covers ordinary ones. The tolerance carried by a deformation decides both when it
 * counts as singular and how strictly its kind is judged.
 */
#include "Curves/CurveTransformation.h"
#include "Geometry/Deformation.h"
#include "Geometry/Transformation.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <variant>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

// The tolerance is absolute and suits coefficients of small size. Callers pass a larger one where
// a product or an inverse adds rounding errors.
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

// The matrix is written row by row: m00, m01, m10, m11.
struct MatrixCase {
    const char* name;
    double angle, sx, sy, shear;
    DeformMatrix matrix;
};

class DeformationInfoMatrixTest : public ::testing::TestWithParam<MatrixCase> {};

// The matrix is checked directly and then through the image of (2, 3), which would reveal rows and
// columns mixed up in Apply. For "everything" the columns are about (0, 2) and (-3, 1.5): the x
// axis is scaled by 2 and turned, and the y axis is sheared, scaled by 3 and turned.
TEST_P(DeformationInfoMatrixTest, RotationTimesShearTimesScale)
{
    const MatrixCase& c = GetParam();
    const DeformationInfo d(1e-10, c.angle, c.sx, c.sy, c.shear);
    ExpectNear(d.GetLinearMatrix(), c.matrix);
    // (u, v) goes to sx u (cos, sin) + sy v (s cos - sin, s sin + cos).
    const P image = d.GetLinearMatrix().Apply({2, 3});
    const double co = std::cos(c.angle), si = std::sin(c.angle);
    ExpectNear(image,
               P(c.sx * 2 * co + c.sy * 3 * (c.shear * co - si), c.sx * 2 * si + c.sy * 3 * (c.shear * si + co)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeformationInfoMatrixTest,
    ::testing::Values(MatrixCase{"identity", 0, 1, 1, 0, {1, 0, 0, 1}},
                      MatrixCase{"quarter_turn", pi / 2, 1, 1, 0, {std::cos(pi / 2), -1, 1, std::cos(pi / 2)}},
                      MatrixCase{"scales_and_mirror", 0, 2, -3, 0, {2, 0, 0, -3}},
                      MatrixCase{"shear", 0, 1, 1, 1, {1, 1, 0, 1}},
                      MatrixCase{
                          "everything",
                          pi / 2,
                          2,
                          3,
                          0.5,
                          {2 * std::cos(pi / 2), (0.5 * std::cos(pi / 2) - 1) * 3, 2, (0.5 + std::cos(pi / 2)) * 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The constructor takes tolerance, angle, x scale, y scale and shear, in that order. Without
// arguments it gives the identity with tolerance 1e-10.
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

struct InverseCase {
    const char* name;
    DeformMatrix matrix;
    double tolerance;
    bool singular;
};

class InvertMatrixTest : public ::testing::TestWithParam<InverseCase> {};

// A singular matrix must throw from the free function and from InverseMatrix alike. A try block is
// used for the first because the message texts are checked too, and ADD_FAILURE catches the case
// where nothing is thrown.
TEST_P(InvertMatrixTest, InvertsOrThrows)
{
    const InverseCase& c = GetParam();
    if (c.singular) {
        try {
            InvertMatrix2x2(c.matrix, c.tolerance);
            ADD_FAILURE() << "no error";
        } catch (const NotAvailableError& e) {
            EXPECT_EQ(e.Message(), "Tried to invert singular matrix!");
            EXPECT_TRUE(e.CustomerMessage().empty());
        }
        EXPECT_THROW(CompositeDeformation(c.tolerance, c.matrix).InverseMatrix(), NotAvailableError);
        return;
    }
    const DeformMatrix inverse = InvertMatrix2x2(c.matrix, c.tolerance);
    // Both orders of the product are checked against the identity.
    ExpectNear(inverse * c.matrix, DeformMatrix{1, 0, 0, 1}, 1e-12);
    ExpectNear(c.matrix * inverse, DeformMatrix{1, 0, 0, 1}, 1e-12);
    // Exact equality: the member must give the same bits as the free function called with the same
    // tolerance.
    EXPECT_EQ(CompositeDeformation(c.tolerance, c.matrix).InverseMatrix(), inverse);
}

// The size of the determinant counts, not its sign: "general" has -2 and is regular.
// "small_but_regular" has tiny coefficients, but its determinant 1e-12 still exceeds the tolerance
// 1e-13.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvertMatrixTest,
    ::testing::Values(InverseCase{"general", {1, 2, 3, 4}, 1e-10, false},
                      InverseCase{"rank_one", {1, 1, 1, 1}, 1e-10, true},
                      InverseCase{"zero", {0, 0, 0, 0}, 1e-10, true},
                      // The tolerance is compared with the determinant itself, strictly.
                      InverseCase{"determinant_equal_to_the_tolerance", {0.5, 0, 0, 0.5}, 0.25, false},
                      InverseCase{"determinant_below_the_tolerance", {0.5, 0, 0, 0.5}, 0.2500001, true},
                      InverseCase{"small_but_regular", {1e-6, 0, 0, 1e-6}, 1e-13, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The determinant is the product of the scales, here 2 * -0.5 = -1, whatever the angle and shear.
// A scale of 0 therefore makes the matrix singular, which is the second check.
TEST(DeformationTest, InverseMatrixOfAParametricDeformation)
{
    const DeformationInfo d(1e-10, 0.3, 2, -0.5, 0.25);
    ExpectNear(d.InverseMatrix() * d.GetLinearMatrix(), DeformMatrix{1, 0, 0, 1}, 1e-14);
    EXPECT_THROW(DeformationInfo(1e-10, 0.3, 2, 0, 0.25).InverseMatrix(), NotAvailableError);
}

TEST(TransformationTest, AppliesTheMatrixThenTheTranslation)
{
    const Transformation identity;
    EXPECT_EQ(identity.Apply({3, 4}), P(3, 4));
    EXPECT_EQ(identity.GetDeformation().Tolerance(), 1e-10);
    // Index 0 is the parametric form and index 1 the matrix form. Other tests rely on this order
    // too, so changing it breaks them.
    EXPECT_EQ(identity.Alternatives().index(), 0u);
    const Placement moved(P(1, 2));
    EXPECT_EQ(moved.Apply({3, 4}), P(4, 6));
    EXPECT_EQ(moved.Alternatives().index(), 0u);
    const Transformation composite(CompositeDeformation(1e-10, {0, -1, 1, 0}), P(10, 0));
    // The matrix takes (1, 0) to (0, 1), and only then is (10, 0) added. With the translation
    // first, the result would be (0, 11).
    EXPECT_EQ(composite.Apply({1, 0}), P(10, 1));
    EXPECT_EQ(composite.Alternatives().index(), 1u);
    // Copies hold the same alternative.
    const Transformation copy = composite;
    EXPECT_EQ(copy.Alternatives().index(), 1u);
    EXPECT_EQ(copy.Apply({1, 0}), P(10, 1));
}

// Compose(a, b) multiplies the matrices and carries b's translation through a's matrix. For (0,
// 0), b gives (0, 3), and a turns that to (-3, 0) and shifts it to (-2, 0). The other order would
// give (2, 3), so swapped arguments are noticed.
TEST(TransformationTest, ComposeAppliesTheSecondFirst)
{
    const Transformation a(DeformationInfo(1e-10, pi / 2, 1, 1, 0), P(1, 0));
    const Transformation b(DeformationInfo(1e-10, 0, 2, 2, 0), P(0, 3));
    const Transformation ab = Transformation::Compose(a, b);
    ASSERT_EQ(ab.Alternatives().index(), 1u);
    EXPECT_EQ(ab.GetDeformation().Tolerance(), 1e-10);
    const P points[] = {P(0, 0), P(1, 2), P(-3, 0.5)};
    for (const P& q : points)
        ExpectNear(ab.Apply(q), a.Apply(b.Apply(q)));
    // The alternative spelling is the same operation.
    ExpectNear(DeformationInfo::Compose(b, a).Apply({1, 2}), b.Apply(a.Apply({1, 2})));
}

// The result takes the matrix form even when both inputs are parametric identities, so code that
// reads the alternatives cannot expect the parametric form after composing.
TEST(TransformationTest, ComposingTwoTranslationsGivesACompositeIdentity)
{
    const Transformation t = Transformation::Compose(Transformation(P(1, 2)), Transformation(P(3, 4)));
    ASSERT_EQ(t.Alternatives().index(), 1u);
    EXPECT_EQ(t.GetDeformation().GetLinearMatrix(), (DeformMatrix{1, 0, 0, 1}));
    EXPECT_EQ(t.Translation(), P(4, 6));
}

// An affine map may be applied to the control points alone, because the mapped curve is the Bézier
// curve of the mapped points. Here x is doubled and then 1 is added to both coordinates: (1, 2)
// becomes (3, 3).
TEST(CurveTransformationTest, BeziersMapEveryControlPoint)
{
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

// ---- Kinds of map ----------------------------------------------------------

struct KindCase {
    const char* name;
    // Holds either form by value. Storing the base type instead would slice off the data of the
    // derived class.
    std::variant<DeformationInfo, CompositeDeformation> deformation;
    // In every row the flags run from strict to loose: an identity is also rigid, a rigid map is
    // also a similarity, and a similarity also has no shear. A new row should keep this order.
    bool identity, rigid, similarity, noShear;
};

// The explicit return type is needed, since std::visit demands one common type from both
// alternatives and a reference avoids a copy. The reference points into the variant and is valid
// only as long as that lives.
const Deformation& AsDeformation(const std::variant<DeformationInfo, CompositeDeformation>& v)
{
    return std::visit([](const auto& d) -> const Deformation& { return d; }, v);
}

class DeformationKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(DeformationKindTest, TellsWhatKindOfMapItIs)
{
    const KindCase& c = GetParam();
    const Deformation& d = AsDeformation(c.deformation);
    EXPECT_EQ(d.IsIdentity(), c.identity);
    EXPECT_EQ(d.IsRigid(), c.rigid);
    EXPECT_EQ(d.IsSimilarity(), c.similarity);
    EXPECT_EQ(d.HasNoShear(), c.noShear);
}

// Puts the tolerance last so that the table rows can leave it out; the constructor takes it first.
DeformationInfo Info(double angle, double sx, double sy, double shear, double tolerance = 1e-10)
{
    return DeformationInfo(tolerance, angle, sx, sy, shear);
}

CompositeDeformation Composite(DeformMatrix m, double tolerance = 1e-10)
{
    return CompositeDeformation(tolerance, m);
}

// Limits are strict: an angle of 5e-11 still passes as identity, one equal to the tolerance 1e-10
// does not. Signs of scales are ignored for rigid maps and similarities, so mirrors qualify. For
// the matrix form, no shear means perpendicular columns: {0, 2, 3, 0} has columns (0, 3) and (2,
// 0), which qualify, while the equal columns of "composite_rank_one" do not. 1000 against
// 1000.00001 differs by 1e-8 of its size, above 1e-10, and so is no similarity.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeformationKindTest,
    ::testing::Values(
        KindCase{"info_identity", Info(0, 1, 1, 0), true, true, true, true},
        // The angle is compared as stored: a full turn is not the identity.
        KindCase{"info_full_turn", Info(2 * pi, 1, 1, 0), false, true, true, true},
        KindCase{"info_within_tolerance", Info(5e-11, 1 + 4e-11, 1 - 4e-11, -5e-11), true, true, true, true},
        KindCase{"info_at_tolerance", Info(1e-10, 1, 1, 0), false, true, true, true},
        KindCase{"info_mirror", Info(0.5, -1, 1, 0), false, true, true, true},
        KindCase{"info_uniform_scale_mirrored", Info(0, 2, -2, 0), false, false, true, true},
        KindCase{"info_axis_scales", Info(0.3, 2, 3, 0), false, false, false, true},
        KindCase{"info_shear", Info(0, 1, 1, 1), false, false, false, false},
        KindCase{"info_zero", Info(0, 0, 0, 0), false, false, true, true},
        KindCase{"composite_identity", Composite({1, 0, 0, 1}), true, true, true, true},
        KindCase{"composite_mirror", Composite({1, 0, 0, -1}), false, true, true, true},
        KindCase{"composite_quarter_turn", Composite({0, 1, -1, 0}), false, true, true, true},
        KindCase{"composite_turn_and_scale",
                 Composite({3 * std::cos(0.3), -3 * std::sin(0.3), 3 * std::sin(0.3), 3 * std::cos(0.3)}), false, false,
                 true, true},
        KindCase{"composite_axis_swap_scales", Composite({0, 2, 3, 0}), false, false, false, true},
        KindCase{"composite_turned_axis_scales", Composite(Info(0.4, 2, 3, 0).GetLinearMatrix()), false, false, false,
                 true},
        KindCase{"composite_shear", Composite({1, 1, 0, 1}), false, false, false, false},
        KindCase{"composite_rank_one", Composite({1, 1, 1, 1}), false, false, false, false},
        // The tests scale with the largest coefficient.
        KindCase{"composite_large_not_similar", Composite({1000, 0, 0, 1000.00001}), false, false, false, true},
        KindCase{"composite_tiny_similar", Composite({1e-6, 0, 0, 1e-6 * (1 + 1e-11)}), false, false, true, true},
        KindCase{"composite_large_uniform_scale", Composite({1000 * (1 + 1e-14), 0, 0, 1000 * (1 + 1e-14)}), false,
                 false, true, true},
        KindCase{"composite_zero", Composite({0, 0, 0, 0}), false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Decomposition and conversion ------------------------------------------

void ExpectMatrixOfDecomposition(const DeformDecomposition& split, const DeformMatrix& m, double eps)
{
    const double c = std::cos(split.angle), s = std::sin(split.angle);
    ExpectNear(DeformMatrix{c, -s, s, c} * split.upper, m, eps);
}

struct DecompositionCase {
    const char* name;
    DeformMatrix matrix;
    // The angle of the split. It can differ from infoAngle, the angle after conversion, when a
    // column of the matrix is zero.
    double angle;
    DeformMatrix upper;
    // When false, the conversion must throw, and the four values after this one are not read.
    bool convertible;
    double infoAngle, sx, sy, shear;
};

class CompositeDecompositionTest : public ::testing::TestWithParam<DecompositionCase> {};

// Checks the split first and then the conversion built on it. The lower left coefficient must be
// exactly 0, while the others are compared within rounding.
TEST_P(CompositeDecompositionTest, SplitsAndConverts)
{
    const DecompositionCase& c = GetParam();
    const CompositeDeformation d(1e-10, c.matrix);
    const DeformDecomposition split = d.ScaleShearPart();
    EXPECT_NEAR(split.angle, c.angle, 1e-15);
    ExpectNear(split.upper, c.upper);
    EXPECT_EQ(split.upper.m10, 0.0);
    EXPECT_EQ(d.Rotation(), split.angle);
    ExpectMatrixOfDecomposition(split, c.matrix, 1e-15);
    // Conversion fails for "parallel_columns": the upper part is {r2, r2, 0, 0}, and a shear of r2
    // / 0 has no value.
    if (!c.convertible) {
        try {
            d.ToDeformationInfo();
            ADD_FAILURE() << "no error";
        } catch (const NotAvailableError& e) {
            EXPECT_EQ(e.Message(), "No Retranslation possible");
            EXPECT_TRUE(e.CustomerMessage().empty());
        }
        return;
    }
    // In the regular rows the scales are the diagonal of the upper part, and the shear is its
    // corner divided by the y scale: for "steep_first_column", (6 / √5) / (3 / √5) = 2.
    const DeformationInfo info = d.ToDeformationInfo();
    EXPECT_NEAR(info.Angle(), c.infoAngle, 1e-15);
    EXPECT_NEAR(info.ScaleX(), c.sx, 1e-15);
    EXPECT_NEAR(info.ScaleY(), c.sy, 1e-15);
    EXPECT_NEAR(info.Shear(), c.shear, 1e-15);
    EXPECT_EQ(info.Tolerance(), 1e-10);
    ExpectNear(info.GetLinearMatrix(), c.matrix, 1e-15);
}

const double r2 = std::sqrt(2.0);

// The lower diagonal coefficient is kept from going negative by an extra half turn. "mirror" thus
// gets angle pi and upper part {-1, 0, 0, 1}, which puts the sign on the x scale. With a zero
// first column the converted angle follows the second column instead: {0, -2, 0, 0} becomes a turn
// of pi / 2 with y scale 2, since that turn takes (0, 2) to (-2, 0). A zero matrix converts to
// angle 0 with both scales 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeDecompositionTest,
    ::testing::Values(DecompositionCase{"identity", {1, 0, 0, 1}, 0, {1, 0, 0, 1}, true, 0, 1, 1, 0},
                      DecompositionCase{"mirror", {1, 0, 0, -1}, pi, {-1, 0, 0, 1}, true, pi, -1, 1, 0},
                      DecompositionCase{"quarter_turn", {0, 1, -1, 0}, -pi / 2, {1, 0, 0, 1}, true, -pi / 2, 1, 1, 0},
                      DecompositionCase{"shear", {1, 1, 0, 1}, 0, {1, 1, 0, 1}, true, 0, 1, 1, 1},
                      DecompositionCase{"steep_first_column",
                                        {1, 0, 2, 3},
                                        pi / 2 + std::atan(-0.5),
                                        {std::sqrt(5.0), 6 / std::sqrt(5.0), 0, 3 / std::sqrt(5.0)},
                                        true,
                                        pi / 2 + std::atan(-0.5),
                                        std::sqrt(5.0),
                                        3 / std::sqrt(5.0),
                                        2},
                      DecompositionCase{"first_column_zero", {0, -2, 0, 0}, 0, {0, -2, 0, 0}, true, pi / 2, 0, 2, 0},
                      // The turn onto the second column is added to the angle and not reduced.
                      DecompositionCase{"first_column_zero_steep_second",
                                        {0, 1, 0, -3},
                                        pi,
                                        {0, -1, 0, 3},
                                        true,
                                        pi + std::atan(1.0 / 3),
                                        0,
                                        std::sqrt(10.0),
                                        0},
                      DecompositionCase{"second_column_zero", {2, 0, 0, 0}, 0, {2, 0, 0, 0}, true, 0, 2, 0, 0},
                      DecompositionCase{
                          "second_column_zero_mirrored", {-2, 0, 0, 0}, 0, {-2, 0, 0, 0}, true, pi, 2, 0, 0},
                      DecompositionCase{"zero", {0, 0, 0, 0}, 0, {0, 0, 0, 0}, true, 0, 0, 0, 0},
                      DecompositionCase{"parallel_columns", {1, 1, 1, 1}, pi / 4, {r2, r2, 0, 0}, false, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The parametric form hands out what it stores, so the comparisons are exact. The corner of the
// upper part is shear times y scale, 0.5 * -3 = -1.5, and the negative y scale stays, unlike in
// the split of a plain matrix.
TEST(DeformationTest, ParametricDecompositionKeepsItsParameters)
{
    // U = [[sx, s sy], [0, sy]]; the angle as stored, also outside (-pi, pi].
    const DeformationInfo d(1e-10, 7.0, 2, -3, 0.5);
    const DeformDecomposition split = d.ScaleShearPart();
    EXPECT_EQ(split.angle, 7.0);
    EXPECT_EQ(split.upper, (DeformMatrix{2, -1.5, 0, -3}));
    EXPECT_EQ(d.Rotation(), 7.0);
    ExpectMatrixOfDecomposition(split, d.GetLinearMatrix(), 1e-15);
    const DeformationInfo copy = d.ToDeformationInfo();
    EXPECT_EQ(copy.Angle(), 7.0);
    EXPECT_EQ(copy.ScaleY(), -3.0);
    EXPECT_EQ(copy.Shear(), 0.5);
    EXPECT_EQ(copy.Tolerance(), 1e-10);
    // The one-argument constructor sets just the tolerance, and the parametric form hands it on
    // when converted.
    EXPECT_EQ(DeformationInfo(1e-3).ToDeformationInfo().Tolerance(), 1e-3);
    // The composite conversion always carries 1e-10.
    EXPECT_EQ(CompositeDeformation(1e-3, {2, 0, 0, 2}).ToDeformationInfo().Tolerance(), 1e-10);
}

// Random regular matrices: the decomposition and the converted parameters
// reproduce the matrix, u11 is never negative and the angle stays in
// (-pi, pi].
TEST(DeformationTest, ConversionReproducesRandomRegularMatrices)
{
    // The fixed seed repeats the same generator sequence on each run. The distribution may still
    // turn it into other numbers with another standard library, so no check depends on particular
    // values.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coefficient(-5.0, 5.0);
    for (int k = 0; k < 300; ++k) {
        const DeformMatrix m{coefficient(random), coefficient(random), coefficient(random), coefficient(random)};
        // Near-singular matrices are skipped: dividing by a tiny determinant would magnify
        // rounding errors beyond the tolerances used here.
        if (std::fabs(m.Determinant()) < 1e-3)
            continue;
        const CompositeDeformation d(1e-10, m);
        const DeformDecomposition split = d.ScaleShearPart();
        // Adds k to failure messages, which tells which random matrix was at fault.
        SCOPED_TRACE(k);
        EXPECT_GE(split.upper.m11, 0.0);
        // The range is open at -pi and closed at pi, so a half turn has a single form.
        EXPECT_GT(split.angle, -pi);
        EXPECT_LE(split.angle, pi);
        ExpectMatrixOfDecomposition(split, m, 1e-13);
        const DeformationInfo info = d.ToDeformationInfo();
        ExpectNear(info.GetLinearMatrix(), m, 1e-13);
        // Back through the parametric form: the same map again.
        ExpectNear(CompositeDeformation(1e-10, info.GetLinearMatrix()).ToDeformationInfo().GetLinearMatrix(), m, 1e-13);
        // The wider tolerance allows for the inverse, which divides by a determinant that may be
        // as small as 1e-3.
        ExpectNear(d.InverseMatrix() * m, DeformMatrix{1, 0, 0, 1}, 1e-12);
    }
}

// ---- Text forms --------------------------------------------------------------

TEST(DeformationTest, TextForms)
{
    // A generic lambda serves both forms, each through its own output operator. A new stream per
    // call keeps the default number format.
    const auto text = [](const auto& d) {
        std::ostringstream out;
        out << d;
        return out.str();
    };
    EXPECT_EQ(text(DeformationInfo()), "DeformationInfo( 0, 1, 1, 0)");
    // The parametric text leaves out the tolerance, here 1e-3, while the matrix text ends with it.
    EXPECT_EQ(text(DeformationInfo(1e-3, 0.5, -2, 3, 0.25)), "DeformationInfo( 0.5, -2, 3, 0.25)");
    EXPECT_EQ(text(CompositeDeformation(1e-10, {1, 0, 0, 1})),
              "CompositeDeformation( DeformMatrix(1, 0, 0, 1), 1e-10 )");
    // The stream's number format is used.
    std::ostringstream out;
    // With three significant digits 1.0 / 3 prints as 0.333; the other values are short enough to
    // stay as they are.
    out.precision(3);
    out << CompositeDeformation(0.5, {1.0 / 3, -2, 0.125, 4});
    EXPECT_EQ(out.str(), "CompositeDeformation( DeformMatrix(0.333, -2, 0.125, 4), 0.5 )");
}

// ---- Affine coefficients --------------------------------------------------------

TEST(TransformationTest, AffineCoefficientsInSvgOrder)
{
    // The y scale multiplies the shear as well, so m01 is 1 * 3 = 3.
    const Transformation t(DeformationInfo(1e-10, 0, 2, 3, 1), P(5, 6));
    // Matrix [[2, 3], [0, 3]]: a = m00, b = m10, c = m01, d = m11.
    const std::array<double, 6> affine = Transformation::ToAffine(t);
    EXPECT_EQ(affine, (std::array<double, 6>{2, 0, 3, 3, 5, 6}));

    // Six different numbers make a swapped pair visible: the arguments run down the columns, so b
    // = 2 lands in m10 and c = 3 in m01.
    const Transformation back = Transformation::FromAffine(1, 2, 3, 4, 5, 6);
    ASSERT_EQ(back.Alternatives().index(), 1u);
    EXPECT_EQ(back.GetDeformation().Tolerance(), 1e-10);
    EXPECT_EQ(back.GetDeformation().GetLinearMatrix(), (DeformMatrix{1, 3, 2, 4}));
    // x' = a x + c y + e, y' = b x + d y + f.
    EXPECT_EQ(back.Apply({1, 1}), P(1 + 3 + 5, 2 + 4 + 6));
    // The round trip is exact, because the coefficients are only rearranged.
    EXPECT_EQ(Transformation::ToAffine(back), (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
}

} // namespace
