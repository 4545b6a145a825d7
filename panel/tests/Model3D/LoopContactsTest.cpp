// The grid check of boundary loops against each other and themselves: loops
// apart, crossing, touching, folding back, and a loop far from the others
// whose segments share cells with no one.
#include "Model3D/LoopContacts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Halvorn::PWCore;

namespace {

std::vector<gp_Pnt2d> Rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<gp_Pnt2d> Circle(double x, double y, double radius, int points)
{
    std::vector<gp_Pnt2d> loop;
    for (int index = 0; index < points; ++index) {
        const double angle = 2 * M_PI * index / points;
        loop.emplace_back(x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    return loop;
}

// An outline of 250 x 120 with a grid of 23 x 17 circles, 10 by 6.5 apart,
// the first at (12, 9).
BoundaryLoops Panel()
{
    BoundaryLoops loops{Rectangle(0, 0, 250, 120)};
    for (int column = 0; column < 23; ++column)
        for (int row = 0; row < 17; ++row)
            loops.push_back(Circle(12 + 10 * column, 9 + 6.5 * row, 1.6, 24));
    return loops;
}

} // namespace

TEST(LoopContactsTest, TellsLoopsApartFromLoopsThatMeet)
{
    struct Case {
        std::string name;
        BoundaryLoops extra;
        bool near;
    };
    const std::vector<Case> cases{
        {"apart", {}, false},
        {"a circle 0.01 beside another", {Circle(12 + 3.21, 9, 1.6, 24)}, false},
        {"a circle over another", {Circle(12 + 2.5, 9 + 6.5, 1.6, 24)}, true},
        {"a circle touching another", {Circle(12 + 10 * 22 + 3.2, 9 + 6.5 * 16, 1.6, 24)}, true},
        {"a circle over the outline's right side", {Circle(249.5, 60.3, 1.6, 24)}, true},
        {"a circle within another", {Circle(12 + 10 * 5, 9 + 6.5 * 7, 0.5, 12)}, false},
        {"a loop crossing itself", {{{100, 3}, {104, 5}, {104, 3}, {100, 5}}}, true},
        {"a loop folding back along itself", {{{100, 3}, {103, 3.5}, {104, 3.7}, {102, 3.3}}}, true},
        {"a loop closing back along its first segment", {{{100, 3}, {104, 3.8}, {103, 4.5}, {102, 3.4}}}, true},
        {"a loop of two points", {{{100, 3}, {101, 3}}}, true},
        {"a loop far outside", {Rectangle(900, 700, 901, 702.5)}, false},
    };
    for (const Case& test : cases) {
        BoundaryLoops loops = Panel();
        loops.insert(loops.end(), test.extra.begin(), test.extra.end());
        EXPECT_EQ(LoopsComeNear(loops, 1e-7 * 250), test.near) << test.name;
    }
}

TEST(LoopContactsTest, AGapWiderThanTheToleranceKeepsLoopsApart)
{
    // Two squares 0.002 apart: near at a tolerance of 0.003, apart at 0.001.
    const BoundaryLoops loops{Rectangle(0, 0, 1, 1.5), Rectangle(1.002, 0.2, 2.5, 1.1)};
    EXPECT_TRUE(LoopsComeNear(loops, 0.003));
    EXPECT_FALSE(LoopsComeNear(loops, 0.001));
}
