/*
 * Checks access by type to unions that hold one of several alternatives, and the readable type
 * names used in the error text. CheckedGet gives a reference to the alternative held and throws
 * TypeError when another one is asked for.
 */
#include <gtest/gtest.h>

#include "Curves/AbsCurveVar.h"
#include "Figures/CheckedAccess.h"
#include "Paths/Path.h"

namespace {

using namespace Halvorn;

TEST(CheckedAccessTest, AnotherAlternativeRaisesTheTypeErrorWithTheRequestedName)
{
    AbsCurveVar curve = Arc(Point<double, 0u>(0, 0), 2.0, 0.0, 90.0);
    try {
        CheckedGet<Nurbs>(curve);
        // Reached when nothing was thrown; FAIL then leaves the test at once, so the union is not
        // examined further.
        FAIL() << "no error";
    } catch (const TypeError& e) {
        EXPECT_EQ(e.Message(), "Requested type 'Halvorn::Nurbs' is not the stored.");
        EXPECT_TRUE(e.CustomerMessage().empty());
    }
    EXPECT_EQ(curve.Kind(), CurveKind::Arc) << "the union is unchanged";
    EXPECT_DOUBLE_EQ(CheckedGet<Arc>(curve).Radius(), 2.0);
}

TEST(CheckedAccessTest, HeldSegmentIsReturnedByReference)
{
    Path::Segment segment = Path::SeqPolyline({{1, 1}, {2, 2}});
    // The third point is added through the returned reference; had CheckedGet returned a copy, the
    // size read below through std::get would still be 2.
    CheckedGet<Path::SeqPolyline>(segment).points.emplace_back(3, 3);
    EXPECT_EQ(std::get<Path::SeqPolyline>(segment).points.size(), 3u);
    EXPECT_THROW(CheckedGet<Path::SeqArc>(segment), TypeError);
    const Path::Segment& constSegment = segment;
    using P = Point<double, 0u>;
    EXPECT_EQ(CheckedGet<Path::SeqPolyline>(constSegment).points.front(), P(1, 1));
}

TEST(CheckedAccessTest, TypeNamesAreDemangled)
{
    EXPECT_EQ(ReadableTypeName(typeid(Path::SeqPolyline)), "Halvorn::Path::SeqPolyline");
    EXPECT_EQ(ReadableTypeName(typeid(int)), "int");
}

} // namespace
