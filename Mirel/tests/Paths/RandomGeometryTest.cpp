/*
 * Records raw draws for a seed, seeds again, calls a generator and recomputes its result from the
 * recorded draws. Exact equality then fixes the number and order of draws as well as the
 * arithmetic, so changing either in a generator breaks these tests. Where nothing is replayed, the
 * tests check ranges, end values and repetition over many draws. They share one random sequence,
 * which each draw moves on.
 */
#include "PathTestSupport.h"

#include "Paths/RandomDeformations.h"
#include "Paths/RandomGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace Halvorn;
using namespace PathTestSupport;

namespace {

// Maps 0 to 32767 onto 0 to 1 with both ends included; the exact comparisons need the same divisor
// as the generators.
double U(int draw)
{
    return draw / 32767.0;
}

bool Odd(int draw)
{
    return (draw & 1) != 0;
}

// Leaves the sequence n draws past the seed, so a caller that goes on to a generator must seed
// again first.
std::vector<int> Draws(std::uint32_t seed, int n)
{
    SeedRandomGeometry(seed);
    std::vector<int> draws;
    for (int i = 0; i < n; ++i)
        draws.push_back(RandomGeometryDraw());
    return draws;
}

TEST(RandomGeometrySourceTest, FifteenBitDrawsRepeatForTheSameSeed)
{
    const std::vector<int> first = Draws(42, 2000);
    EXPECT_EQ(Draws(42, 2000), first);
    EXPECT_NE(Draws(43, 2000), first);
    for (const int r : first) {
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RandomGeometryDrawMax);
    }
    // The draws use the whole 15-bit range.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 32000);
    // About 60 repeats are expected among 2000 draws from 32768 values, hence a bound of 1900 and
    // not 2000.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1900u);
}

TEST(RandomGeometryNumbersTest, RangesHoldAndReachTheirEnds)
{
    SeedRandomGeometry(7);
    std::set<int> seen;
    bool low = false;
    bool high = false;
    // The exact ends are rare, so the loop runs until both have come up; the cap ends it if one
    // never does.
    for (int i = 0; i < 2'000'000 && !(low && high); ++i) {
        const double v = RandomDouble(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        low = low || v == -2;
        high = high || v == 3;
    }
    EXPECT_TRUE(low && high);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(RandomIntInRange(5, 5), 5);
        EXPECT_EQ(RandomIntUpTo(0), 0);
        const int v = RandomIntInRange(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 4);
        seen.insert(v);
        const int w = RandomSignedInt(2, 4, true);
        ASSERT_TRUE((w >= 2 && w <= 4) || (w >= -4 && w <= -2)) << w;
        const P p = RandomPoint(1, 5);
        for (const double c : {p.x, p.y}) {
            ASSERT_GE(std::fabs(c), 1);
            ASSERT_LE(std::fabs(c), 5);
        }
        const P q = RandomPointInBox(0, 10, 20, 30);
        ASSERT_TRUE(q.x >= 0 && q.x <= 10 && q.y >= 20 && q.y <= 30) << q;
    }
    EXPECT_EQ(seen.size(), 8u);
}

// The draws are taken in the documented order, so that a seed reproduces
// the same values.
TEST(RandomGeometryNumbersTest, DrawOrder)
{
    std::vector<int> r = Draws(11, 4);
    SeedRandomGeometry(11);
    const P p = RandomPoint(1, 5);
    // y is drawn before x, and each magnitude before its sign: r[0] = 32767 with r[1] = 1 would
    // give y = -(1 + 1 * 4) = -5.
    EXPECT_EQ(p.x, (Odd(r[3]) ? -1 : 1) * (1 + U(r[2]) * 4));
    EXPECT_EQ(p.y, (Odd(r[1]) ? -1 : 1) * (1 + U(r[0]) * 4));

    r = Draws(12, 4);
    SeedRandomGeometry(12);
    const Point<long, 3u> signedPoint = RandomIntPoint(100, 200, 10, 20, true);
    const int offset = r[0] % 11;
    EXPECT_EQ(signedPoint.x, (Odd(r[3]) ? -1 : 1) * (100 + r[2] % 101));
    EXPECT_EQ(signedPoint.y, Odd(r[1]) ? -10 - offset : 10 + offset);

    r = Draws(13, 2);
    SeedRandomGeometry(13);
    const Point<long, 3u> unsignedPoint = RandomIntPoint(0, 50);
    EXPECT_EQ(unsignedPoint.x, r[1] % 51);
    EXPECT_EQ(unsignedPoint.y, r[0] % 51);

    r = Draws(14, 2);
    SeedRandomGeometry(14);
    EXPECT_EQ(RandomSignedInt(3, 9, true), Odd(r[1]) ? -3 - r[0] % 7 : 3 + r[0] % 7);
    SeedRandomGeometry(14);
    EXPECT_EQ(RandomSignedDouble(1, 2, true), (Odd(r[1]) ? -1 : 1) * (1 + U(r[0])));
    SeedRandomGeometry(14);
    EXPECT_EQ(RandomBool(), Odd(r[0]));
}

TEST(RandomDeformationsTest, EntriesFromDrawsInDeclaredOrder)
{
    const std::vector<int> r = Draws(21, 9);
    // Spreads a draw over -50 to 50: 0 gives -50 and 32767 gives 50.
    const auto c = [&](int i) { return 100 * U(r[static_cast<std::size_t>(i)]) - 50; };

    SeedRandomGeometry(21);
    const DeformMatrix m = RandomCompositeDeformation().GetLinearMatrix();
    EXPECT_EQ(m, (DeformMatrix{c(0), c(1), c(2), c(3)}));

    SeedRandomGeometry(21);
    const DeformationInfo info = RandomDeformationInfo();
    EXPECT_EQ(info.ScaleX(), c(0));
    EXPECT_EQ(info.ScaleY(), c(1));
    EXPECT_EQ(info.Angle(), c(2));
    EXPECT_EQ(info.Shear(), c(3));
    EXPECT_EQ(info.Tolerance(), 1e-10);

    // One factor: its kind from the first draw, its values from the next four.
    SeedRandomGeometry(21);
    const CompositeDeformation product = RandomDeformationProduct(true);
    // The constructor takes the angle before the two scales, while the draws come as scale x,
    // scale y, angle, shear; so c(3) stands ahead of c(1).
    const DeformMatrix expected = Odd(r[0]) ? DeformationInfo(1e-10, c(3), c(1), c(2), c(4)).GetLinearMatrix()
                                            : DeformMatrix{c(1), c(2), c(3), c(4)};
    EXPECT_EQ(product.GetLinearMatrix(), expected);
}

TEST(RandomDeformationsTest, ProductsMultiplyNewFactorsFromTheLeft)
{
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomGeometry(seed);
        const CompositeDeformation product = RandomDeformationProduct(false);
        // Replay: the count, then per factor its kind and four values.
        const std::vector<int> r = Draws(seed, 16);
        const auto c = [&](std::size_t i) { return 100 * U(r[i]) - 50; };
        const int factors = r[0] % 3 + 1;
        DeformMatrix expected;
        for (int f = 0; f < factors; ++f) {
            // Each factor takes five draws after the count: the kinds are at r[1], r[6] and r[11]
            // and the last value at r[15], so 16 draws are enough.
            const std::size_t i = 1 + 5 * static_cast<std::size_t>(f);
            const DeformMatrix factor =
                Odd(r[i]) ? DeformationInfo(1e-10, c(i + 3), c(i + 1), c(i + 2), c(i + 4)).GetLinearMatrix()
                          : DeformMatrix{c(i + 1), c(i + 2), c(i + 3), c(i + 4)};
            // Matrix products depend on order: three factors give F2 * F1 * F0, with F0 drawn
            // first.
            expected = factor * expected;
        }
        EXPECT_EQ(product.GetLinearMatrix(), expected);
        EXPECT_EQ(product.Tolerance(), 1e-10);
    }
}

} // namespace
