/*
 * Checks how closed chains are recognised, using polygons fed straight into the repair's working
 * chains. DetectCircles changes the state of a round chain from closed to circle, and
 * TrimRepeatedChains cuts a chain that runs round its contour twice down to one round. Both work
 * on chains already stored, so the polygons are complete before either is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "JoinerFixture.h"
#include "Repair/ContourRepair.h"

using namespace Halvorn::Mirel;
using namespace JoinerFixture;

namespace {

// The closed polygon through the points as one working chain.
void Polygon(ContourRepair& repair, const std::vector<std::pair<int, int>>& p)
{
    AccessLineList& working = repair.chains->lines;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& [x1, y1] = p[i];
        const auto& [x2, y2] = p[(i + 1) % p.size()];
        FigureLine line = L(x1, y1, x2, y2);
        working.AddLine(line);
    }
    working.CloseChain(false);
    // The state goes in after CloseChain because only then is top - 1 the slot of the new chain.
    working.type[static_cast<std::size_t>(working.top - 1)] = RepairState::closed;
}

std::vector<std::pair<int, int>> Regular(int n, double r, double phase)
{
    std::vector<std::pair<int, int>> p;
    for (int i = 0; i < n; ++i) {
        const double a = phase + 2.0 * std::numbers::pi * i / n;
        // Rounding moves the points up to 0.71 units off the true circle, so even the real circle
        // is not exact.
        p.emplace_back(static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a))));
    }
    return p;
}

} // namespace

TEST(ChainRecognitionTest, CirclesAreMarked)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> points;
        bool circle;
    };
    const Case cases[] = {
        {"a circle of 64 lines", Regular(64, 5000, 0.0), true},
        {"an octagon", Regular(8, 5000, std::numbers::pi / 8), false},
        {"a square", {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, false},
        {"an ellipse",
         [] {
             // The ellipse keeps all 64 lines, so a fine division alone must not pass for a
             // circle.
             auto p = Regular(64, 5000, 0.0);
             for (auto& [x, y] : p)
                 x = x * 2;
             return p;
         }(),
         false},
    };
    for (const Case& c : cases) {
        ContourRepair repair;
        Polygon(repair, c.points);
        EXPECT_EQ(repair.DetectCircles(), c.circle ? 1 : 0) << c.what;
        EXPECT_EQ(repair.chains->lines.type[0], c.circle ? RepairState::circle : RepairState::closed) << c.what;
    }
}

TEST(ChainRecognitionTest, AContourTracedTwiceIsCutToOneTrace)
{
    const std::vector<std::pair<int, int>> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    ContourRepair repair;
    std::vector<std::pair<int, int>> twice = square;
    twice.insert(twice.end(), square.begin(), square.end());
    Polygon(repair, twice);
    // A contour traced once stands beside the doubled one and must keep its four lines.
    Polygon(repair, square);
    EXPECT_EQ(repair.TrimRepeatedChains(), 1);
    EXPECT_EQ(repair.chains->lines.ChainLines(0)->size(), 4u);
    EXPECT_EQ(repair.chains->lines.lineCount[0], 4);
    EXPECT_EQ(repair.chains->lines.ChainLines(1)->size(), 4u);
}
