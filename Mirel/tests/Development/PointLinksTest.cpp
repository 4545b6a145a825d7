#include <gtest/gtest.h>

#include <memory>

#include "Development/ContourDeveloper.h"
#include "DevelopmentFixture.h"

namespace {

using namespace DevelopmentFixture;

constexpr std::int32_t chainShift = 1048576;

// Chain 0 of S: the square 0..1000 with its corner angles.
void AddSourceSquare(AccessPPList& S)
{
    AddChain(S, Square(0, 0, 1000), ChainType::counterClockwise);
    S.SelectChain(0);
    S.ComputeTurnAngles();
}

// A chain of N derived from chain `parent` of S.
int AddDerived(AccessPPList& N, const std::vector<FigurePoint>& points, int parent, int secondParent = -1)
{
    const int c = AddChain(N, points, ChainType::counterClockwise, secondParent);
    N.sourceChain[static_cast<std::size_t>(c)] = parent;
    return c;
}

FigurePoint Linked(int x, int y, int link)
{
    FigurePoint p = Pt(x, y);
    p.var2 = link;
    return p;
}

TEST(LevelPointLinksTest, LinkedPointsAreNamedBackAndMergedParentsPaired)
{
    ContourDeveloper d;
    d.SetLevelOffset(100);
    AccessPPList S;
    AddSourceSquare(S);
    AddChain(S, Square(2000, 0, 1000), ChainType::counterClockwise);
    AccessPPList N;
    AddChain(N, XY{{0, 0}, {1, 0}, {1, 1}}, ChainType::dropped);
    const int c =
        AddDerived(N, {Linked(100, 100, 0), Linked(900, 100, 1), Linked(900, 900, 2), Linked(100, 900, 3)}, 0, 1);

    d.LinkLevelPoints(S, N, false);

    EXPECT_EQ(S.nextLevelChain[0], c);
    EXPECT_EQ(S.nextLevelChain[1], -1);
    EXPECT_EQ(S.pairedChain[0], 1);
    EXPECT_EQ(S.pairedChain[1], 0);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(S.GetChainPoint(p, 0).var1, c * chainShift + p) << p;
    EXPECT_TRUE(d.LinkIndices().empty());
}

TEST(LevelPointLinksTest, OffsetCornersFindTheCornersTheyCameFrom)
{
    ContourDeveloper d;
    d.SetLevelOffset(100);
    AccessPPList S;
    AddSourceSquare(S);
    AccessPPList N;
    AddDerived(N, {Pt(100, 100), Pt(900, 100), Pt(900, 900), Pt(100, 900)}, 0);

    d.LinkLevelPoints(S, N, true);

    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(N.GetChainPoint(p, 0).var2, p) << p;
        EXPECT_EQ(S.GetChainPoint(p, 0).var1, p) << p;
        EXPECT_EQ(N.GetChainPoint(p, 0).turn, -9000) << p;
    }
    EXPECT_TRUE(d.LinkIndices().empty());
}

// The straight point (500, 100) between (480, 100) and (900, 100), first of
// its chain (so linked before its neighbours), above a bottom edge with a
// point at (480, 0).
struct StraightCase {
    const char* name;
    std::int32_t levelOffset;
    std::int32_t prevLink;
    std::int32_t nextLink;
    std::int32_t curvePiece; // aux1 of the source point (480, 0)
    std::int32_t expected;   // the point's var2 afterwards
};

class StraightPointTest : public ::testing::TestWithParam<StraightCase> {};

TEST_P(StraightPointTest, LinksTheExpectedSourcePoint)
{
    const StraightCase& k = GetParam();
    ContourDeveloper d;
    d.SetLevelOffset(k.levelOffset);
    AccessPPList S;
    FigurePoint foot = Pt(480, 0);
    foot.aux1 = k.curvePiece;
    AddChain(S, {Pt(0, 0), foot, Pt(1000, 0), Pt(1000, 1000), Pt(0, 1000)}, ChainType::counterClockwise);
    S.SelectChain(0);
    S.ComputeTurnAngles();
    AccessPPList N;
    AddDerived(N, {Pt(500, 100), Linked(900, 100, k.nextLink), Linked(900, 900, 3), Linked(480, 100, k.prevLink)}, 0);

    d.LinkLevelPoints(S, N, true);

    EXPECT_EQ(N.GetChainPoint(0, 0).var2, k.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightPointTest,
                         ::testing::Values(
                             // The window between the two normals' crossings finds (480, 0).
                             StraightCase{"window", 100, -1, -1, 0, 1},
                             // A curve point is left to the fallback, whose midpoint probe meets
                             // the line leaving it and which lies about the offset away.
                             StraightCase{"probe", 100, -1, -1, 5, 1},
                             // The whole chain with the direction test when a neighbour was never linked.
                             StraightCase{"directionTest", 100, -88888, -1, 5, 1},
                             // Neighbours two apart name the point between them, near or not.
                             StraightCase{"between", 100, 2, 4, 5, 3},
                             // Leftward probes meet nothing: only the neighbours decide.
                             StraightCase{"negativeBetween", -100, 2, 4, 0, 3},
                             StraightCase{"negativeNothing", -100, -1, -1, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A jagged closed chain of 600 points round the rectangle 0..45000 x
// 0..30000 (every line about 250 long, every point pushed in or out by up
// to 900 and every seventh of a curved piece) whose turns take five values
// only (so that many points turn alike), and the same walk 400 further
// inside with other jitter, none of its points linked.
void AddJaggedLevels(AccessPPList& S, AccessPPList& N)
{
    std::uint32_t seed = 5;
    const auto jitter = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % 19) * 100 - 900;
    };
    const auto walk = [&](int inset, int curveEvery) {
        std::vector<FigurePoint> points;
        const auto add = [&](int x, int y, int nx, int ny) {
            const int j = jitter();
            FigurePoint p = Pt(x + nx * (inset + j), y + ny * (inset + j));
            if (curveEvery > 0 && points.size() % curveEvery == 3)
                p.aux1 = 2;
            points.push_back(p);
        };
        for (int k = 0; k < 180; ++k)
            add(250 * k, 0, 0, 1);
        for (int k = 0; k < 120; ++k)
            add(45000, 250 * k, -1, 0);
        for (int k = 0; k < 180; ++k)
            add(45000 - 250 * k, 30000, 0, -1);
        for (int k = 0; k < 120; ++k)
            add(0, 30000 - 250 * k, 1, 0);
        return points;
    };
    std::vector<FigurePoint> source = walk(0, 7);
    for (std::size_t k = 0; k < source.size(); ++k)
        source[k].turn = static_cast<int>(k % 5) * 1100 - 2200;
    AddChain(S, source, ChainType::counterClockwise);
    AddDerived(N, walk(400, 0), 0);
}

TEST(LevelPointLinksTest, ManyPointsOfALongChainGetTheLinksEachGetsAlone)
{
    // All at once (the source chain's points then searched through a tree)
    // and one point at a time (each walk looking at every point between the
    // crossings): the same links, in both directions.
    AccessPPList together;
    AccessPPList togetherN;
    AddJaggedLevels(together, togetherN);
    ContourDeveloper d;
    d.SetLevelOffset(400);
    d.LinkLevelPoints(together, togetherN, true);

    AccessPPList alone;
    AccessPPList aloneN;
    AddJaggedLevels(alone, aloneN);
    ContourDeveloper e;
    e.SetLevelOffset(400);
    e.LinkLevelPoints(alone, aloneN, false);
    for (int j = 0; j < aloneN.pointCount[0]; ++j) {
        if (aloneN.GetChainPoint(j, 0).var2 >= 0)
            continue;
        e.SetLinkIndices({{j, 0}});
        e.LinkUnlinkedPoints(alone, aloneN);
    }

    int linked = 0;
    for (int j = 0; j < 600; ++j) {
        EXPECT_EQ(togetherN.GetChainPoint(j, 0).var2, aloneN.GetChainPoint(j, 0).var2) << j;
        EXPECT_EQ(together.GetChainPoint(j, 0).var1, alone.GetChainPoint(j, 0).var1) << j;
        linked += togetherN.GetChainPoint(j, 0).var2 >= 0 ? 1 : 0;
    }
    // Some are linked and some not.
    EXPECT_GT(linked, 50);
    EXPECT_LT(linked, 550);
}

TEST(LevelPointLinksTest, AnEmptyOrMissingSourceChainLeavesPointsUnlinked)
{
    ContourDeveloper d;
    d.SetLevelOffset(100);
    AccessPPList S;
    AddSourceSquare(S);
    AccessPPList N;
    AddDerived(N, {Pt(100, 100), Pt(900, 100), Pt(900, 900)}, 5);
    AddDerived(N, {Pt(100, 100), Pt(900, 100), Pt(900, 900)}, -1);
    d.LinkLevelPoints(S, N, true);
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(N.GetChainPoint(p, c).var2, -1);
    EXPECT_EQ(S.nextLevelChain[0], -1);
}

TEST(LevelPointLinksTest, RelinkLevelClearsAndRebuildsTheLinks)
{
    ContourDeveloper d;
    d.SetLevelOffset(100);
    auto first = std::make_unique<AccessPPList>();
    AddChain(*first, {Pt(0, 0, 77), Pt(1000, 0, 77), Pt(1000, 1000, 77), Pt(0, 1000, 77)}, ChainType::counterClockwise);
    auto second = std::make_unique<AccessPPList>();
    AddDerived(*second, {Linked(100, 100, 0), Pt(900, 100), Pt(900, 900), Pt(100, 900)}, 0);
    d.AddLevel(std::move(first));
    d.AddLevel(std::move(second));

    EXPECT_EQ(d.RelinkLevel(2), -1);
    EXPECT_EQ(d.RelinkLevel(-1), -1);
    EXPECT_EQ(d.RelinkLevel(0), 0);

    const AccessPPList& S = *d.Levels()[0];
    const AccessPPList& N = *d.Levels()[1];
    EXPECT_EQ(S.GetChainPoint(0, 0).var1, 0); // named through the stored link
    for (int p = 1; p < 4; ++p) {
        EXPECT_EQ(S.GetChainPoint(p, 0).var1, p) << p;
        EXPECT_EQ(N.GetChainPoint(p, 0).var2, p) << p;
    }
    EXPECT_EQ(S.GetChainPoint(1, 0).turn, -9000);
    EXPECT_EQ(d.RelinkLevel(1), 0); // the last level: nothing to link
    EXPECT_EQ(N.GetChainPoint(0, 0).var1, -1);
}

} // namespace
