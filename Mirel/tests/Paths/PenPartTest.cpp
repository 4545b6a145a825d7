/*
 * Checks how pen parts store their parameters and share spline data, how spline data is made from
 * a NURBS curve and turned back, and how strokes become paths. Stored coordinates are whole
 * thousandths of the path's unit, so 1000 in a part is 1 in a path. The spline tests fix the
 * rounding and the limits of that step; the conversion tests build strokes from parts and inspect
 * the kind, points and sweep of the resulting segments. Inputs that cannot be represented must end
 * in an exception with a known message or type.
 */
#include "Curves/AbsCurveVar.h"
#include "Paths/PenConversion.h"
#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

using namespace Halvorn;

namespace {

using IP = Point<long, 3u>;
using P = Point<double, 0u>;
constexpr double pi = std::numbers::pi;

TEST(PenPartTest, ParameterCountsOfTheTypes)
{
    // -1 marks a number that is no part type and is distinct from 0, a valid type without
    // parameters. The numbers beside the valid ones are listed too, so that a range check in place
    // of an exact match would fail.
    const std::vector<std::pair<std::int32_t, std::int32_t>> counts = {{0, -1}, {1, 0},   {2, -1}, {9, -1}, {10, 1},
                                                                       {11, 4}, {12, -1}, {20, 2}, {21, 4}, {29, -1},
                                                                       {30, 0}, {31, -1}, {-1, -1}};
    for (const auto& [type, count] : counts)
        EXPECT_EQ(PenPart::ParameterCount(type), count) << type;
}

TEST(PenPartTest, CopiesKeepOnlyTheMeaningfulParameters)
{
    PenPart quadratic;
    // The fields are set directly, so the surplus 3 and 4 stay in this object. Copying trims them:
    // a quadratic has two parameters, and the rest become 0.
    quadratic.type = PenBezier2;
    quadratic.params = {1, 2, 3, 4};
    const PenPart copy = quadratic;
    EXPECT_EQ(copy.params, (std::array<std::int32_t, 4>{1, 2, 0, 0}));
    PenPart invalid;
    invalid.type = 31;
    invalid.params = {5, 6, 7, 8};
    // Declared first and assigned afterwards, so that the assignment operator runs and not the
    // copy constructor. Type 31 has no valid count, and therefore no parameter survives.
    PenPart assigned;
    assigned = invalid;
    EXPECT_EQ(assigned.params, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(PenPart(PenArcRadius, IP(1, 2), {7, 8, 9, 10}).params, (std::array<std::int32_t, 4>{7, 0, 0, 0}));
}

TEST(PenPartTest, SplineDataIsSharedUntilDetached)
{
    PenPart part(PenSpline, IP(0, 0));
    // The pointer is handed over as a temporary, which leaves the part as the sole holder and the
    // count at 1.
    part.AttachData(std::make_shared<PenSplineData>());
    part.data->order = 3;
    EXPECT_EQ(part.DataShareCount(), 1);
    PenPart copy = part;
    EXPECT_EQ(copy.data, part.data);
    EXPECT_EQ(part.DataShareCount(), 2);

    // Detach gives the copy its own data with the same contents and lets go of the shared one, so
    // the count of the other part falls from 2 to 1. Data must be detached before it is changed,
    // or the change shows in every part that shares it.
    copy.Detach();
    EXPECT_NE(copy.data, part.data);
    EXPECT_EQ(copy.data->order, 3);
    EXPECT_EQ(part.DataShareCount(), 1);
    copy.data->order = 4;
    EXPECT_EQ(part.data->order, 3);
    // Unshared data stays where it is.
    const PenSplineData* own = part.data.get();
    part.Detach();
    EXPECT_EQ(part.data.get(), own);
}

// Copies of one part made and dropped on several threads at once leave the
// count exact: the last holder alone remains.
TEST(PenPartTest, SharingAcrossThreadsKeepsTheCount)
{
    PenPart part(PenSpline, IP(0, 0));
    part.AttachData(std::make_shared<PenSplineData>());
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k) {
        threads.emplace_back([&part] {
            for (int i = 0; i < 2000; ++i) {
                // The vector makes three copies and drops them at the end of each round, so four
                // threads raise and lower the same count 24000 times in all. The part itself is
                // only read.
                const std::vector<PenPart> copies(3, part);
                (void)copies;
            }
        });
    }
    // The count means something only after every thread has finished; before that, copies may
    // still be alive.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(part.DataShareCount(), 1);
}

// ---- Spline data ------------------------------------------------------------

TEST(PenSplineDataTest, FromNurbsTruncatesFractionsAndRoundsPoints)
{
    // Values are multiplied by 1000. Knots and weights lose their fraction: 0.0015 gives 1, 1.0019
    // gives 1001 and -0.0015 gives -1. Coordinates are rounded with halves away from zero: 0.0005
    // gives 1, -0.0005 gives -1 and 1.2344 gives 1234.
    const Nurbs curve({{{0.0005, -0.0005}, 1}, {{1.2344, 2}, -0.0015}, {{3, 0}, 2.5}}, {0, 0, 0.0015, 1, 1, 1.0019});
    const auto data = PenSplineData::FromNurbs(curve);
    ASSERT_EQ(data->knots.size(), 6u);
    EXPECT_EQ(data->knots[2].numerator, 1);
    EXPECT_EQ(data->knots[2].denominator, 1000);
    EXPECT_EQ(data->knots[5].numerator, 1001);
    ASSERT_EQ(data->controls.size(), 3u);
    EXPECT_EQ(data->controls[0].point, IP(1, -1));
    EXPECT_EQ(data->controls[1].point, IP(1234, 2000));
    EXPECT_EQ(data->controls[1].weightNumerator, -1);
    EXPECT_EQ(data->controls[1].weightDenominator, 1000);
    EXPECT_EQ(data->controls[2].weightNumerator, 2500);
    // The order is the number of knots less the number of controls, 6 - 3.
    EXPECT_EQ(data->order, 3);
    EXPECT_EQ(data.use_count(), 1);
}

TEST(PenSplineDataTest, ToNurbsGivesBackTheCurve)
{
    // Each value is a whole number of thousandths, such as 2.25 as 2250, so the round trip loses
    // nothing and exact comparison is possible. Seven knots and four controls give degree 7 - 4 -
    // 1 = 2.
    const Nurbs curve({{{0, 0}, 1}, {{1.5, 2.25}, 0.5}, {{3, 0}, 2}, {{4.125, -1}, 1}}, {0, 0, 0, 0.5, 1, 1, 1});
    const Nurbs back = PenSplineData::FromNurbs(curve)->ToNurbs();
    EXPECT_EQ(back.ControlPoints(), curve.ControlPoints());
    EXPECT_EQ(back.Knots(), curve.Knots());
    EXPECT_EQ(back.Degree(), 2u);
}

TEST(PenSplineDataTest, FromNurbsRefusesWhatIntegersCannotHold)
{
    // NaN compares false with any bound, so a check that only asks whether a value is too small or
    // too large would let it pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Nurbs curve;
        const char* message;
    };
    // The limit applies to the value after scaling: 3e6 becomes 3e9, above 2147483647, and
    // -2147484 becomes -2147484000, just below the lower limit. Coordinates, knots and weights are
    // all held to it.
    const char* range = "PenSplineData: value outside the 32-bit range";
    // Weights are truncated, so 0.0009 becomes 0.9 and then 0. It is refused because a weight of 0
    // would take the control point out of the curve.
    const char* zero = "PenSplineData: weight would become 0";
    const std::vector<Case> cases = {
        {Nurbs({{{3e6, 0}, 1}, {{0, 0}, 1}}, {0, 0, 1, 1}), range},
        {Nurbs({{{0, -2147484}, 1}, {{0, 0}, 1}}, {0, 0, 1, 1}), range},
        {Nurbs({{{nan, 0}, 1}, {{0, 0}, 1}}, {0, 0, 1, 1}), range},
        {Nurbs({{{0, 0}, 1}, {{1, 0}, 1}}, {0, 0, 1, 3e6}), range},
        {Nurbs({{{0, 0}, 1}, {{1, 0}, 3e6}}, {0, 0, 1, 1}), range},
        {Nurbs({{{0, 0}, 1}, {{1, 0}, 0.0009}}, {0, 0, 1, 1}), zero},
        {Nurbs({{{0, 0}, -0.0005}, {{1, 0}, 1}}, {0, 0, 1, 1}), zero},
    };
    for (const Case& c : cases) {
        try {
            PenSplineData::FromNurbs(c.curve);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ValueError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The largest coordinate that fits still converts.
    EXPECT_EQ(PenSplineData::FromNurbs(Nurbs({{{2147483.647, 0}, 1}, {{0, 0}, 1}}, {0, 0, 1, 1}))->controls[0].point.x,
              2147483647);
}

// ---- Conversion into paths --------------------------------------------------

PenStroke Stroke(IP start, std::vector<PenPart> parts)
{
    PenStroke stroke;
    stroke.start = start;
    stroke.parts = std::move(parts);
    return stroke;
}

TEST(PenConversionTest, LinesMergeAndArcsFollow)
{
    // The two lines become one polyline segment, whose points leave out the start. The arc then
    // runs from (2, 0) to (4, 0) with radius 1; its chord equals the diameter, so the sweep is
    // half a circle.
    const Path path = ConvertPenParts(Stroke(IP(0, 0), {PenPart(PenLine, IP(1000, 0)), PenPart(PenLine, IP(2000, 0)),
                                                        PenPart(PenArcRadius, IP(4000, 0), {1000})}));
    ASSERT_EQ(path.SegmentCount(), 2u);
    EXPECT_EQ(path.Start(), P(0, 0));
    EXPECT_EQ(std::get<Path::SeqPolyline>(path.Segments().front()).points, (std::vector<P>{{1, 0}, {2, 0}}));
    const auto& arc = std::get<Path::SeqArc>(path.Segments().back());
    EXPECT_EQ(arc.end, P(4, 0));
    EXPECT_NEAR(arc.sweep, pi, 1e-9);
}

TEST(PenConversionTest, ArcsTurnTheWayTheirSignsSay)
{
    // A positive sweep is counter-clockwise. For a radius the sign decides; for a centre it is the
    // third parameter, where 1 gives counter-clockwise and both 0 and -1 give clockwise. About the
    // centre (2, 0) the start lies at 180 degrees and the end at 90, so 0 gives a quarter turn
    // back and 1 the long way of 270 degrees.
    struct Case {
        PenPart part;
        double sweep;
    };
    // From (0, 0) to (2, 2) mm: the quarter circle of radius 2.
    const std::vector<Case> cases = {
        {PenPart(PenArcRadius, IP(2000, 2000), {2000}), pi / 2},
        {PenPart(PenArcRadius, IP(2000, 2000), {-2000}), -pi / 2},
        {PenPart(PenArcCentre, IP(2000, 2000), {0, 2000, 1, 0}), pi / 2},
        {PenPart(PenArcCentre, IP(2000, 2000), {2000, 0, 0, 0}), -pi / 2},
        {PenPart(PenArcCentre, IP(2000, 2000), {2000, 0, 1, 0}), 3 * pi / 2},
        {PenPart(PenArcCentre, IP(2000, 2000), {0, 2000, -1, 0}), -3 * pi / 2},
    };
    for (const Case& c : cases) {
        const Path path = ConvertPenParts(Stroke(IP(0, 0), {c.part}));
        // The sweeps are added up, so the check holds whether an arc is stored as one segment or
        // as several.
        double sweep = 0;
        for (const Path::Segment& s : path.Segments())
            sweep += std::get<Path::SeqArc>(s).sweep;
        EXPECT_NEAR(sweep, c.sweep, 1e-9) << c.part.type << " " << c.part.params[0];
        EXPECT_EQ(path.EndPoint(), P(2, 2));
    }
}

TEST(PenConversionTest, BeziersAreAppendedUnchanged)
{
    // Consecutive curves of the same type stay separate segments, unlike lines. Only the scale
    // changes: -1500 becomes -1.5.
    const Path path = ConvertPenParts(Stroke(IP(0, 0), {PenPart(PenBezier2, IP(2000, 0), {1000, 1000}),
                                                        PenPart(PenBezier2, IP(4000, 0), {3000, -1000}),
                                                        PenPart(PenBezier3, IP(7000, 0), {5000, 1000, 6000, -1500})}));
    ASSERT_EQ(path.SegmentCount(), 3u);
    auto it = path.Segments().begin();
    EXPECT_EQ(std::get<Path::SeqBezier2>(*it++), Path::SeqBezier2(P(1, 1), P(2, 0)));
    EXPECT_EQ(std::get<Path::SeqBezier2>(*it++), Path::SeqBezier2(P(3, -1), P(4, 0)));
    EXPECT_EQ(std::get<Path::SeqBezier3>(*it), Path::SeqBezier3(P(5, 1), P(6, -1.5), P(7, 0)));
}

TEST(PenConversionTest, SplinesAreJoinedOnlyWhereTheyStartElsewhere)
{
    const Nurbs curve({{{1, 0}, 1}, {{2, 1}, 1}, {{3, 0}, 1}}, {0, 0, 0, 1, 1, 1});
    // The part's own point is (0, 0), yet the path ends at (3, 0): the end comes from the spline
    // data.
    PenPart spline(PenSpline, IP(0, 0));
    spline.AttachData(PenSplineData::FromNurbs(curve));
    const Path joined = ConvertPenParts(Stroke(IP(1000, 0), {spline}));
    ASSERT_EQ(joined.SegmentCount(), 1u);
    EXPECT_EQ(Path::KindOf(joined.Segments().front()), Path::Kind::Nurbs);
    EXPECT_EQ(joined.EndPoint(), P(3, 0));

    // The stroke starts at 1.001 and the curve at 1, so even a gap of one thousandth is closed by
    // a line to the start of the curve.
    const Path bridged = ConvertPenParts(Stroke(IP(1001, 0), {spline}));
    ASSERT_EQ(bridged.SegmentCount(), 2u);
    EXPECT_EQ(std::get<Path::SeqPolyline>(bridged.Segments().front()).points, (std::vector<P>{{1, 0}}));
}

TEST(PenConversionTest, UnknownPartsAreRefused)
{
    PenPart noData(PenSpline, IP(1, 1));
    // The last of these has a valid type but no spline attached, and it is refused with the same
    // message as an unknown type. A good line stands before each bad part, so the error arises
    // partway through a stroke.
    for (const PenPart& part : {PenPart(2, IP(1, 1)), PenPart(31, IP(1, 1)), PenPart(0, IP(1, 1)), noData}) {
        try {
            ConvertPenParts(Stroke(IP(0, 0), {PenPart(PenLine, IP(5, 5)), part}));
            ADD_FAILURE() << part.type;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "Unable to convert PenPart to Surface");
        }
    }
    // A radius too short for its chord is the error of the arc.
    EXPECT_THROW(ConvertPenParts(Stroke(IP(0, 0), {PenPart(PenArcRadius, IP(10000, 0), {1000})})), Error);
}

TEST(PenConversionTest, ListsGiveOnePathPerStroke)
{
    // The second stroke has no parts. It still yields a path, with a start and no segments, so
    // that the results keep the same indices as the strokes.
    const std::vector<PenStroke> strokes = {Stroke(IP(0, 0), {PenPart(PenLine, IP(1000, 0))}),
                                            Stroke(IP(5000, 5000), {})};
    const std::vector<Path> paths = ConvertPenPartLists(strokes);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].EndPoint(), P(1, 0));
    EXPECT_EQ(paths[1].Start(), P(5, 5));
    EXPECT_EQ(paths[1].SegmentCount(), 0u);
    // One bad stroke makes the whole call throw, even though the stroke before it is valid.
    EXPECT_THROW(ConvertPenPartLists({strokes[0], Stroke(IP(0, 0), {PenPart(2, IP(1, 1))})}), Error);
}

} // namespace
