/*
 * Compares two square contours with CompareContours, which gives 1 for a match and -1 otherwise.
 * The calls pass a tolerance of 10 and a probe length of 60.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Milling/ShapeCheck.h"

using namespace Halvorn::Mirel;

namespace {

// Appends one closed square to the list, running from its lower left corner along x first.
void Square(AccessPPList& list, std::int32_t x0, std::int32_t y0, std::int32_t size)
{
    for (const auto& [x, y] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}}) {
        FigurePoint p;
        p.x = x;
        p.y = y;
        p.typ = 0;
        list.AddPoint(p);
    }
    list.CloseChain(false);
}

} // namespace

TEST(CompareContoursTest, ProbesFindTheOtherContourWithinTheTolerance)
{
    struct Case {
        const char* what;
        std::int32_t dx;
        std::int32_t size;
        std::int32_t result;
    };
    // A shift of 8 is within the tolerance of 10. A shift of 30 is within reach of the probes but
    // too far, and 100 is beyond their 60.
    const Case cases[] = {
        {"the same square", 0, 10000, 1},
        {"moved by 8", 8, 10000, 1},
        {"moved by 30", 30, 10000, -1},
        {"moved beyond the probes", 100, 10000, -1},
    };
    for (const Case& c : cases) {
        AccessPPList A;
        AccessPPList B;
        Square(A, 0, 0, 10000);
        Square(B, c.dx, 0, c.size);
        EXPECT_EQ(CompareContours(A, B, 10, 60, {}), c.result) << c.what;
    }
    AccessPPList A;
    AccessPPList empty;
    Square(A, 0, 0, 10000);
    // With nothing to find, an empty contour counts as different.
    EXPECT_EQ(CompareContours(A, empty, 10, 60, {}), -1);
}
