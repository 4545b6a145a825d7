// Strokes as chains of the engine's input figure and their text form.
#include "Figures/AccessPPList.h"
#include "Other/MirelChains.h"
#include "Paths/PenSplineData.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using Halvorn::PenPart;
using Halvorn::PenStroke;
using Halvorn::Mirel::AccessPointVector;
using Halvorn::Mirel::ChainPoint;

namespace {

// A stroke of the parts from the start.
PenStroke Stroke(std::vector<PenPart> parts, Halvorn::Point<long, 3u> start)
{
    PenStroke stroke;
    stroke.parts = std::move(parts);
    stroke.start = start;
    return stroke;
}

wxString TextOf(const PenStroke& stroke)
{
    Halvorn::PenPartList contours;
    contours.strokes = {stroke};
    return ContoursToText(contours);
}

TEST(MirelChains, TextOfStrokes)
{
    // Each chain starts with C, and each point gives its type, x, y and one more field. The closed
    // arc around (5000, 0) is split into two halves at the opposite point (10000, 0), with the
    // centre written before each half. The quadratic control (15, 31) gives 2/3 of 15 = 10 and 2/3
    // of 31 = 20.7, rounded to 21. The unknown part kind 99 repeats the current point and ignores
    // its own end.
    struct Case {
        PenStroke stroke;
        const char* text;
    } cases[] = {
        {Stroke({PenPart(1, {1000, 0})}, {0, 0}), "C0,0,0,-3000;0,1000,0,-3000;"},
        {Stroke({PenPart(11, {0, 0}, {5000, 0, 1, 0})}, {0, 0}),
         "C0,0,0,-3000;300,5000,0,-1;0,10000,0,-3000;300,5000,0,-1;0,0,0,-3000;"},
        {Stroke({PenPart(10, {10, 0}, {-2500}), PenPart(1, {20, 0})}, {0, 0}),
         "C0,0,0,-3000;5,0,0,2500;0,10,0,-3000;0,20,0,-3000;"},
        {Stroke({PenPart(21, {30, 0}, {10, 5, 20, 5})}, {0, 0}),
         "C0,0,0,-3000;2,10,5,-3000;2,20,5,-3000;0,30,0,-3000;"},
        // A quadratic Bezier as its cubic: controls 2/3 of the way to its control.
        {Stroke({PenPart(20, {30, 0}, {15, 31})}, {0, 0}), "C0,0,0,-3000;2,10,21,-3000;2,20,21,-3000;0,30,0,-3000;"},
        {Stroke({PenPart(99, {30, 0})}, {1, 2}), "C0,1,2,-3000;0,1,2,-3000;"},
        {Stroke({}, {7, 8}), "C0,7,8,-3000;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(c.stroke), c.text);
    // Strokes follow one another without a separator; the next C alone marks where a chain begins.
    Halvorn::PenPartList two;
    two.strokes = {cases[0].stroke, cases[6].stroke};
    EXPECT_EQ(ContoursToText(two), "C0,0,0,-3000;0,1000,0,-3000;C0,7,8,-3000;");
    EXPECT_EQ(ContoursToText({}), "");
}

TEST(MirelChains, FieldsStayOnTheFollowingPoints)
{
    AccessPointVector chains;
    // Two parts give four points: the start, one for the field of the first part, and the end of
    // each part.
    AppendContourChain(chains, Stroke({PenPart(10, {10, 0}, {-2500}), PenPart(1, {20, 0})}, {0, 0}), ChainType::Closed);
    ASSERT_EQ(chains.Count(), 1);
    // Counts and points refer to the selected chain, so selecting has to come before reading them.
    chains.SelectChain(0);
    ASSERT_EQ(chains.SelectedCount(), 4);
    EXPECT_EQ(chains.GetPoint(0), (ChainPoint{0, 0, 0, -3000, -99999, -99999, -99999, -1, -1}));
    // The start above still has -1 here. From the field's own point onwards the value is 1, and
    // the later line carries it on.
    EXPECT_EQ(chains.GetPoint(1).var2, 1);
    EXPECT_EQ(chains.GetPoint(2).var2, 1);
    EXPECT_EQ(chains.GetPoint(3).var2, 1);
    EXPECT_EQ(chains.type[0], ChainType::Closed);
}

TEST(MirelChains, ClosedChainsAndTheirNesting)
{
    // The last part returns to the start, which makes the chain closed without a further point.
    const PenStroke square = Stroke({PenPart(1, {10, 0}), PenPart(1, {10, 10}), PenPart(1, {0, 0})}, {0, 0});
    struct Case {
        std::int32_t first, second;
        std::int32_t level, parent;
    } cases[] = {{ChainType::Outer, ChainType::Inner, 1, 0}, {ChainType::Inner, ChainType::Inner, 0, -1}};
    // An inner chain after an outer one is placed one level below it, with that chain's index 0 as
    // its parent. Without an outer chain before it, it stays at level 0 with parent -1.
    for (const Case& c : cases) {
        AccessPointVector chains;
        AppendContourChain(chains, square, c.first);
        AppendContourChain(chains, square, c.second);
        ASSERT_EQ(chains.Count(), 2);
        EXPECT_EQ(chains.level[1], c.level);
        EXPECT_EQ(chains.parent[1], c.parent);
        chains.SelectChain(0);
        // The start is not repeated at the end.
        EXPECT_EQ(chains.SelectedCount(), 3);
    }
    // A stroke without parts adds no chain at all here, although its text form above still shows
    // the start point.
    AccessPointVector empty;
    AppendContourChain(empty, Stroke({}, {1, 1}), ChainType::Outer);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(MirelChains, SplinesAppendTheirKnotsThenTheirControlPoints)
{
    auto spline = std::make_shared<Halvorn::PenSplineData>();
    spline->controls = {{1, 1, {0, 0}}, {1, 1, {5, 5}}, {1, 1, {10, 0}}};
    // Three controls at order 3 need 3 + 3 = 6 knots.
    spline->knots = {{0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1}};
    spline->order = 3;
    PenPart part(30, {10, 0});
    // The data is attached before the part is copied into the stroke, so that the copy carries it.
    part.AttachData(spline);
    AccessPointVector chains;
    AppendContourChain(chains, Stroke({part}, {0, 0}), ChainType::Open);
    chains.SelectChain(0);
    // Point 0 is the start, 1 to 6 are the knots with type 23, and 7 to 9 the controls with type
    // 20. Point 10 is the plain end of the part.
    ASSERT_EQ(chains.SelectedCount(), 1 + 6 + 3 + 1 + 1);
    EXPECT_EQ(chains.GetPoint(1).typ, 23);
    EXPECT_EQ(chains.GetPoint(7).typ, 20);
    EXPECT_EQ(chains.GetPoint(7).aux3, 10); // the chain's first spline
    EXPECT_EQ(chains.GetPoint(7).aux2, 11);
    EXPECT_EQ(chains.GetPoint(8).x, 5);
    EXPECT_EQ(chains.GetPoint(10), (ChainPoint{10, 0, 0, -3000, -99999, -99999, -99999, -1, -1}));
}

} // namespace
