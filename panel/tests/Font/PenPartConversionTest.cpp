// Paths and surfaces to and from pen-part contour records.
#include "ImportFixtures.h"

#include "Curves/Circle.h"
#include "Font/PenPartConversion.h"
#include "Panel/Model/ContourRecords.h"
#include "Paths/PenSplineData.h"
#include "Surfaces/BoundedSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Halvorn::PWCore;
using MmPoint = Halvorn::Point<double, 0u>;
using MicroPoint = Halvorn::Point<long, 3u>;

namespace {

Halvorn::Path Square(double x, double size)
{
    // The outline's length is four times the size, and a different x keeps the squares of one test
    // apart.
    return Halvorn::Path(Halvorn::Rect<double, 0u>({x, 0.0}, {x + size, size}));
}

TEST(PathToPenParts, SegmentsGiveTheirParts)
{
    // Half a thousandth in each direction, so that the rounding of the start shows for both signs.
    Halvorn::Path path(MmPoint{0.0005, -0.0005});
    path.LineTo({1, 0});
    path.AppendAsIs(Halvorn::Path::SeqBezier2({2, 1}, {3, 0}));
    path.AppendAsIs(Halvorn::Path::SeqBezier3({3, 1}, {4, 1}, {4, 0}));
    // The arguments are the end point and the sweep. From (4, 0) to (6, 0) by half a turn puts the
    // centre at (5, 0), the 5000, 0 expected below.
    path.AppendAsIs(Halvorn::Path::SeqArc({6, 0}, M_PI));
    path.AppendAsIs(Halvorn::Path::SeqArc({6.001, 0}, 1e-6));
    // A quarter turn the negative way from (6.001, 0) to (5.001, 1) has its centre at (6.001, 1);
    // the sweep's sign becomes the -1 in the third parameter.
    path.AppendAsIs(Halvorn::Path::SeqArc({5.001, 1}, -M_PI / 2));
    const Halvorn::PenStroke stroke = PathToPenParts(path);
    EXPECT_EQ(stroke.start, MicroPoint(1, -1)); // halves away from zero
    ASSERT_EQ(stroke.parts.size(), 6u);
    // Each part holds its end point, in thousandths of the path's unit, and starts where the part
    // before it ended. The parameters hold the control points of a curve, or the centre and
    // direction of an arc.
    const std::vector<Halvorn::PenPart> expected{
        {Halvorn::PenLine, {1000, 0}},
        {Halvorn::PenBezier2, {3000, 0}, {2000, 1000, 0, 0}},
        {Halvorn::PenBezier3, {4000, 0}, {3000, 1000, 4000, 1000}},
        {Halvorn::PenArcCentre, {6000, 0}, {5000, 0, 1, 0}},
        {Halvorn::PenLine, {6001, 0}}, // a sweep of 1e-6 is a line
        {Halvorn::PenArcCentre, {5001, 1000}, {6001, 1000, -1, 0}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stroke.parts[i].type, expected[i].type) << i;
        EXPECT_EQ(stroke.parts[i].point, expected[i].point) << i;
        EXPECT_EQ(stroke.parts[i].params, expected[i].params) << i;
    }
}

TEST(PathToPenParts, FullCircleGivesTwoHalves)
{
    // A full circle ends where it starts, and an arc given by end point, centre and direction
    // could not tell that from no turn at all. Hence two halves: from (2, 1) to the opposite point
    // (0, 1), and back to exactly the rounded start.
    const Halvorn::Path circle(Halvorn::Circle({1, 1}, {2, 1}, Halvorn::Direction::Negative));
    Halvorn::PenPartList record;
    record.strokes.push_back(PathToPenParts(circle));
    const Halvorn::PenStroke& stroke = record.strokes[0];
    ASSERT_EQ(stroke.parts.size(), 2u);
    EXPECT_EQ(stroke.parts[0].type, Halvorn::PenArcCentre);
    EXPECT_EQ(stroke.parts[0].point, MicroPoint(0, 1000));
    EXPECT_EQ(stroke.parts[0].params[2], -1);
    EXPECT_EQ(stroke.parts[1].point, stroke.start);
    EXPECT_EQ(GetContourDataSaveSize(record), 112);
}

TEST(PathToPenParts, SplineValuesAsFractions)
{
    // The larger side of a weight's fraction takes the 32-bit maximum 2147483647. The weight 0.5
    // becomes 1073741824 / 2147483647, as 1073741823.5 rounds up, and 2.0 is the same fraction
    // turned over.
    const std::vector<Halvorn::WeightedPoint> controls{{{0, 0}, 1.0}, {{1, 1}, 0.5}, {{2, 1}, 2.0}, {{3, 0}, 1.0}};
    Halvorn::Path path(MmPoint{0, 0});
    // Four controls and seven knots make a curve of degree 2. The knot 5e-7 is close enough to
    // zero to be stored as 0 / 1.
    path.AppendAsIs(Halvorn::Path::SeqNurbs(controls, {0, 0, 0, 5e-7, 1, 1, 1}));
    const Halvorn::PenStroke stroke = PathToPenParts(path);
    ASSERT_EQ(stroke.parts.size(), 1u);
    const Halvorn::PenPart& part = stroke.parts[0];
    EXPECT_EQ(part.type, Halvorn::PenSpline);
    EXPECT_EQ(part.point, MicroPoint(3000, 0));
    ASSERT_TRUE(part.data);
    const Halvorn::PenSplineData& data = *part.data;
    ASSERT_EQ(data.controls.size(), 4u);
    EXPECT_EQ(data.controls[1].weightNumerator, 1073741824);
    EXPECT_EQ(data.controls[1].weightDenominator, 2147483647);
    EXPECT_EQ(data.controls[2].weightNumerator, 2147483647);
    EXPECT_EQ(data.controls[2].weightDenominator, 1073741824);
    EXPECT_EQ(data.controls[2].point, MicroPoint(2000, 1000));
    EXPECT_EQ(data.knots[3].numerator, 0);
    EXPECT_EQ(data.knots[3].denominator, 1);
    EXPECT_EQ(data.knots[6].numerator, 2147483647);
    // And back: the same curve within the fractions' precision.
    Halvorn::Path plain(MmPoint{0, 0});
    // The inner knot is 0.4 here because 5e-7 would be stored as zero, and the curve that came
    // back would then have different knots.
    plain.AppendAsIs(Halvorn::Path::SeqNurbs(controls, {0, 0, 0, 0.4, 1, 1, 1}));
    const Halvorn::Path back = PenPartsToPath(PathToPenParts(plain));
    ASSERT_EQ(back.SegmentCount(), 1u);
    for (const double t : {0.25, 0.5, 0.75}) {
        EXPECT_NEAR(back.PointAt(t).x, plain.PointAt(t).x, 1e-6) << t;
        EXPECT_NEAR(back.PointAt(t).y, plain.PointAt(t).y, 1e-6) << t;
    }
}

TEST(SurfaceGroups, GroupsSurviveTheRecords)
{
    Halvorn::SurfaceUnion withHoles = Halvorn::BoundedSurface(Square(0, 10));
    Halvorn::AddHole(withHoles, Halvorn::BoundedSurface(Square(1, 2)));
    Halvorn::AddHole(withHoles, Halvorn::BoundedSurface(Square(5, 2)));
    const std::vector<SurfaceGroup> groups{
        {Halvorn::BoundedSurface(Square(20, 1)), Halvorn::BoundedSurface(Square(30, 1)), withHoles},
        {Halvorn::BoundedSurface(Square(40, 1))},
        {Halvorn::BoundedSurface(Square(50, 1))},
    };
    const std::vector<Halvorn::PenPartList> records = SurfaceGroupsToContourData(groups);
    ASSERT_EQ(records.size(), 5u);
    std::vector<bool> flags;
    for (const Halvorn::PenPartList& record : records)
        flags.push_back(record.flag);
    // A set flag joins a record to the group of the record before it, so the three surfaces of the
    // first group give false, true, true, and each single surface starts a group with false.
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false, false}));
    // One stroke for the outer outline and one for each of the two holes.
    EXPECT_EQ(records[2].strokes.size(), 3u);
    // The conversion does not work out the box: its minimum stays at the 32-bit maximum although
    // the square starts at x = 20.
    EXPECT_EQ(records[0].boxMin, MicroPoint(2147483647, 2147483647));

    // Through the panel file's bytes and back.
    std::vector<Halvorn::PenPartList> read(records.size());
    // The callbacks write no count, so the reader depends on the vector already having as many
    // entries as were written.
    TestSupport::RoundTrip(
        [&](TCodeWrite& w) {
            for (const Halvorn::PenPartList& record : records)
                WriteContourData(w, record);
        },
        [&](TCodeRead& r) {
            for (Halvorn::PenPartList& record : read)
                ReadContourData(r, record);
        });
    // Placed between the first two records of the first group, it must neither add a surface nor
    // split the group.
    read.insert(read.begin() + 1, Halvorn::PenPartList{}); // a record without contours is skipped
    const std::vector<SurfaceGroup> back = ContourDataToSurfaceGroups(read);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].size(), 3u);
    EXPECT_EQ(back[1].size(), 1u);
    for (const Halvorn::SurfaceUnion& surface : back[0])
        EXPECT_TRUE(boost::variant2::holds_alternative<Halvorn::CompositeSurface>(surface));
    // Surfaces without holes come back as composites too; index 2 is the one with holes, as the
    // order within a group is kept.
    const auto& composite = boost::variant2::get<Halvorn::CompositeSurface>(back[0][2]);
    EXPECT_EQ(composite.Holes().size(), 2u);
    // The outer square has side 10, hence 40; a hole taken for the outer outline would give 8.
    EXPECT_NEAR(Halvorn::AsSurfaceBase(composite.Outer()).Outline().Length(), 40.0, 1e-9);
    // The flat list ignores the groups: 3 + 1 + 1 surfaces, and none for the empty record.
    EXPECT_EQ(ContourDataToSurfaces(read).size(), 5u);
    EXPECT_EQ(SurfaceGroupToContourData(groups[0]).size(), 3u);
}

} // namespace
