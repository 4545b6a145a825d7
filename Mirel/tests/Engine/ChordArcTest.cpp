/*
 * Checks how ArcFromChord turns a chord, given by two points with the radius on the first, into
 * the values of an arc. The results are whole numbers, with the angle in thousandths of a degree
 * from 0 up to 360000.
 */
#include <gtest/gtest.h>

#include "Engine/Input/ChordArc.h"
#include "EngineFixture.h"

using namespace Halvorn::Mirel;
using EngineFixture::In;

namespace {

struct ChordCase {
    ChainPoint p;
    ChainPoint q;
    std::int32_t midX, midY, chordAngle, radius, centreDistance;
};

TEST(ChordArcTest, ArcParametersOfAChord)
{
    // In the second case half the chord is 3000, so the centre is sqrt(5000² - 3000²) = 4000 from
    // the middle. For (1, 1) and (-2, -2) the middle of -0.5 becomes 0, while the distance of
    // 99.98 is rounded to 100.
    const ChordCase cases[] = {
        {In(0, 0, 7, 5000), In(10000, 0), 5000, 0, 0, 5000, 0},
        {In(0, 0, 7, 5000), In(0, -6000), 0, -3000, 270000, 5000, 4000},
        {In(0, 0, 7, 5000), In(6000, 8000), 3000, 4000, 53130, 5000, 0},
        // A radius below half the chord: the chord is the diameter.
        {In(0, 0, 7, 4000), In(10000, 0), 5000, 0, 0, 4000, 0},
        {In(0, 0, 7, -5), In(10000, 0), 5000, 0, 0, -4, 0},
        {In(1, 1, 7, 100), In(-2, -2), 0, 0, 225000, 100, 100},
        // Equal points: the zero-length direction brought into 0 .. 360.
        {In(7, 7, 7, 10), In(7, 7), 7, 7, 81000, 10, 10},
    };
    for (const ChordCase& c : cases) {
        ChordArc arc;
        EXPECT_EQ(ArcFromChord(c.p, c.q, arc), 0);
        EXPECT_EQ(arc.midX, c.midX) << c.q.x << "," << c.q.y;
        EXPECT_EQ(arc.midY, c.midY) << c.q.x << "," << c.q.y;
        EXPECT_EQ(arc.chordAngle, c.chordAngle) << c.q.x << "," << c.q.y;
        EXPECT_EQ(arc.radius, c.radius) << c.q.x << "," << c.q.y;
        EXPECT_EQ(arc.centreDistance, c.centreDistance) << c.q.x << "," << c.q.y;
    }
}

} // namespace
