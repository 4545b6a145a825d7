// How two rectangles lie to each other.
#include "Geometry/Rect.h"

#include <gtest/gtest.h>

using Halvorn::Box;

TEST(RectRelationTest, ApartOverlappingInsideAround)
{
    struct Case {
        Box a, b;
        int relation;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}, 2},    // equal
        {{{10, 10}, {0, 0}}, {{2, 2}, {3, 3}}, 2},      // inside, corners in any order
        {{{2, 2}, {3, 3}}, {{0, 0}, {10, 10}}, 3},      // around
        {{{0, 0}, {10, 10}}, {{10, 0}, {20, 10}}, 1},   // sharing an edge
        {{{0, 0}, {10, 10}}, {{5, 5}, {15, 15}}, 1},    // overlapping
        {{{0, 0}, {10, 10}}, {{11, 0}, {20, 10}}, 0},   // apart in x
        {{{0, 0}, {10, 10}}, {{0, -5}, {10, -0.1}}, 0}, // apart in y
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.Relation(c.b), c.relation) << c.b.Left() << "," << c.b.Bottom();
}
