/*
 * Checks inverting placements, the identity placement, and scaling about a fixed point. Results
 * are judged mainly by applying placements to sample points, because the same mapping can be
 * stored as different variant alternatives. Where the stored alternative matters, it is asserted
 * separately before its contents are read.
 */
#include "Geometry/PlacementOperations.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

std::vector<P> SamplePoints()
{
    return {P(0, 0), P(1, 2), P(-7.5, 3.25)};
}

void ExpectNear(const P& actual, const P& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

TEST(PlacementInverseTest, InverseOfTranslationIsOppositeTranslationWithIdentityMatrix)
{
    const Placement inverse = Placement::Inverse(Placement(P(3, 4)));
    ASSERT_TRUE(std::holds_alternative<CompositeDeformation>(inverse.Alternatives()));
    EXPECT_EQ(inverse.GetDeformation().GetLinearMatrix(), (DeformMatrix{1, 0, 0, 1}));
    EXPECT_EQ(inverse.Translation(), P(-3, -4));
}

TEST(PlacementInverseTest, InverseUndoesAGeneralPlacement)
{
    // All the deformation values differ from one another and the translation is not zero, so a
    // mix-up of terms or of their order in the inverse shows up in the round trip.
    const Placement p(DeformationInfo(1e-10, 0.7, 2.0, -0.5, 0.3), P(5, -2));
    const Placement inverse = Placement::Inverse(p);
    for (const P& q : SamplePoints())
        ExpectNear(inverse.Apply(p.Apply(q)), q);
}

TEST(PlacementInverseTest, SingularPlacementCannotBeInverted)
{
    // A zero among the deformation values collapses the plane onto a line, so no inverse exists
    // and the call has to throw.
    const Placement flat(DeformationInfo(1e-10, 0.0, 0.0, 1.0, 0.0), P(1, 1));
    try {
        Placement::Inverse(flat);
        FAIL() << "no error";
    } catch (const NotAvailableError& e) {
        EXPECT_EQ(e.Message(), "Tried to invert singular matrix!");
    }
}

TEST(PlacementIdentityTest, IdentityIsTheIdentityDeformationInfo)
{
    const Placement identity = Placement::Identity();
    ASSERT_TRUE(std::holds_alternative<DeformationInfo>(identity.Alternatives()));
    EXPECT_EQ(identity.Translation(), P(0, 0));
    EXPECT_EQ(identity.Apply(P(2.5, -1)), P(2.5, -1));
}

TEST(ScaleAboutPointTest, KeepsThePointAndScalesAroundIt)
{
    const Placement z = ScaleAboutPoint(2, P(1, 1));
    ExpectNear(z.Apply(P(1, 1)), P(1, 1));
    // The offset from the fixed point is doubled: x becomes 1 + 2 * (2 - 1) = 3, while y equals
    // the fixed y and stays 1.
    ExpectNear(z.Apply(P(2, 1)), P(3, 1));
    ExpectNear(z.Apply(P(0, 3)), P(-1, 5));
}

TEST(DxfPreviewZoomTest, TwoZoomsByTwoEqualOneByFourAndLeaveACompositeDeformation)
{
    const Placement start(DeformationInfo(1e-10, 0.3, 1.5, 1.5, 0.0), P(10, 20));
    Placement twice = start;
    // DxfPreviewZoom changes the placement it is given, so the second call builds on the first.
    // Both share the fixed point (4, -3), which is why the factors multiply to 2 * 2 = 4.
    DxfPreviewZoom(twice, 2, P(4, -3));
    DxfPreviewZoom(twice, 2, P(4, -3));
    Placement once = start;
    DxfPreviewZoom(once, 4, P(4, -3));

    ASSERT_TRUE(std::holds_alternative<CompositeDeformation>(twice.Alternatives()));
    for (const P& q : SamplePoints())
        ExpectNear(twice.Apply(q), once.Apply(q));
    // The zoom happens after the preview's own placement.
    ExpectNear(once.Apply(P(0, 0)), P(4, -3) + 4.0 * (start.Apply(P(0, 0)) - P(4, -3)));
}

} // namespace
