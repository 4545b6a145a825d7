#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "Development/ChainPointTree.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace {

using namespace Halvorn::Mirel;

FigurePoint At(std::int32_t x, std::int32_t y, std::int32_t turn = 0, std::int32_t aux1 = 0)
{
    FigurePoint p;
    p.x = x;
    p.y = y;
    p.turn = turn;
    p.aux1 = aux1;
    return p;
}

// A jagged closed chain of 700 points round a rectangle 60000 x 37000 from
// (-5000, 2000), walked in steps that land many points at equal distances
// from the probes, with turns that repeat (so that ties are many), a few
// turns beyond a full turn and every ninth point of a curved piece.
std::vector<FigurePoint> JaggedChain()
{
    std::minstd_rand random(7);
    std::vector<FigurePoint> chain;
    const auto add = [&](std::int32_t x, std::int32_t y) {
        const auto k = static_cast<std::int32_t>(chain.size());
        const std::int32_t jitter = static_cast<std::int32_t>(random() % 5) * 300;
        std::int32_t turn = static_cast<std::int32_t>(random() % 13) * 1500 - 9000;
        if (k % 97 == 5)
            turn = 40000 + k;
        chain.push_back(At(x + jitter, y - jitter / 2, turn, k % 9 == 4 ? 3 : 0));
    };
    for (std::int32_t i = 0; i < 200; ++i)
        add(-5000 + 300 * i, 2000);
    for (std::int32_t i = 0; i < 150; ++i)
        add(55000, 2000 + 246 * i);
    for (std::int32_t i = 0; i < 200; ++i)
        add(55000 - 300 * i, 39000);
    for (std::int32_t i = 0; i < 150; ++i)
        add(-5000, 39000 - 246 * i);
    return chain;
}

// What a walk over the stretch gives: the first point at the largest
// distance below limit (curve points passed over), and whether a point
// within it turns by `most` or less from p.
std::int32_t WalkFarthest(const std::vector<FigurePoint>& chain, const FigurePoint& p, double limit,
                          ChainPointTree::Stretch s)
{
    const auto n = static_cast<std::int32_t>(chain.size());
    std::int32_t best = -1;
    std::int32_t bestDistance = 0;
    for (std::int32_t step = 0; step < s.count; ++step) {
        const FigurePoint& q = chain[static_cast<std::size_t>((s.from + step) % n)];
        const std::int32_t d = PointDistance(p, q);
        if (q.aux1 <= 0 && d < limit && (best < 0 || d > bestDistance)) {
            best = (s.from + step) % n;
            bestDistance = d;
        }
    }
    return best;
}

bool WalkTurnsWithin(const std::vector<FigurePoint>& chain, const FigurePoint& p, double limit,
                     ChainPointTree::Stretch s, std::int32_t most)
{
    const auto n = static_cast<std::int32_t>(chain.size());
    for (std::int32_t step = 0; step < s.count; ++step) {
        const FigurePoint& q = chain[static_cast<std::size_t>((s.from + step) % n)];
        if (q.aux1 <= 0 && PointDistance(p, q) < limit && AbsAngleDiffCentideg(p.turn, q.turn) <= most)
            return true;
    }
    return false;
}

TEST(ChainPointTreeTest, SearchesFindWhatTheWalksFind)
{
    const std::vector<FigurePoint> chain = JaggedChain();
    ChainPointTree tree(chain);
    ASSERT_EQ(tree.Size(), 700);
    std::minstd_rand random(11);
    const auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return lo + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(hi - lo + 1));
    };
    std::int32_t found = 0;
    std::int32_t turnsFound = 0;
    for (std::int32_t probe = 0; probe < 3000; ++probe) {
        // Probes on the chain's points too, where distances tie most.
        const FigurePoint& on = chain[static_cast<std::size_t>(pick(0, 699))];
        const FigurePoint p = probe % 3 == 0 ? At(on.x, on.y + 600, pick(-18000, 18000))
                                             : At(pick(-9000, 60000), pick(-3000, 43000), pick(-20000, 20000));
        const double limit = pick(1, 4) == 1 ? 1e9 : pick(100, 40000) + 0.5 * pick(0, 1);
        const ChainPointTree::Stretch s{pick(0, 699), pick(1, 700)};
        const std::int32_t expected = WalkFarthest(chain, p, limit, s);
        ASSERT_EQ(tree.FarthestWithin(p, limit, s), expected)
            << "probe " << probe << " from " << s.from << " count " << s.count;
        found += expected >= 0 ? 1 : 0;
        for (const std::int32_t most : {0, 1499, 1500, 9000, 17999, 18000}) {
            const bool turns = WalkTurnsWithin(chain, p, limit, s, most);
            ASSERT_EQ(tree.TurnsWithin(p, limit, s, most), turns)
                << "probe " << probe << " most " << most << " from " << s.from << " count " << s.count;
            turnsFound += turns ? 1 : 0;
        }
    }
    // Both answers came up often.
    EXPECT_GT(found, 1000);
    EXPECT_LT(found, 2900);
    EXPECT_GT(turnsFound, 3000);
    EXPECT_LT(turnsFound, 17000);
}

TEST(ChainPointTreeTest, LooksOnlyAtThePointsNearTheReach)
{
    // A jagged line of 20,000 points 30 apart, closed far below it: from
    // above its middle with a reach of 2,000 some 130 points lie within.
    std::vector<FigurePoint> chain;
    for (std::int32_t k = 0; k < 20000; ++k)
        chain.push_back(At(30 * k, k % 2 == 0 ? 0 : 400, k % 5 * 700));
    chain.push_back(At(600000, -900000));
    chain.push_back(At(0, -900000));
    ChainPointTree tree(chain);
    const FigurePoint p = At(300000, 1000, 1400);
    const ChainPointTree::Stretch all{5, 20002};
    const std::int32_t farthest = tree.FarthestWithin(p, 2000.0, all);
    EXPECT_EQ(farthest, WalkFarthest(chain, p, 2000.0, all));
    EXPECT_GE(farthest, 9930);
    EXPECT_TRUE(tree.TurnsWithin(p, 2000.0, all, 0));
    EXPECT_FALSE(tree.TurnsWithin(p, 2000.0, {10100, 19000}, 0));
    EXPECT_LT(tree.Work(), 2000u);
}

TEST(ChainPointTreeTest, TellsWhereItCannotStandForTheWalk)
{
    const ChainPointTree empty{std::vector<FigurePoint>{}};
    EXPECT_FALSE(empty.Searchable(At(0, 0)));
    const ChainPointTree tree(JaggedChain());
    EXPECT_TRUE(tree.Searchable(At(-536870911, 536870911, -1000000000)));
    EXPECT_FALSE(tree.Searchable(At(536870912, 0)));
    EXPECT_FALSE(tree.Searchable(At(0, -536870912)));
    EXPECT_FALSE(tree.Searchable(At(0, 0, 1000000001)));
    const ChainPointTree far({At(0, 0), At(600000000, 0), At(0, 5)});
    EXPECT_FALSE(far.Searchable(At(0, 0)));
}

} // namespace
