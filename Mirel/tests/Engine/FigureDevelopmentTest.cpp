/*
 * Checks three steps of figure development on small chains: collecting sides too short for the
 * tool, clearing the turn at points where pieces of one circle meet, and building the outline with
 * a pending point insertion. Chains go in through AddDevelopedChain, whose sixth value per point
 * is the turn that the first two steps depend on. The arc tests also need a template table, since
 * the points refer to their curves by index, and a level added to the developer for JoinArcRecords
 * to work on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/MirelEngine.h"
#include "PassLineFixture.h"

using namespace Halvorn::Mirel;
using namespace PassLineFixture;

namespace {

TEST(CollectTightLines, LinesTooShortForTheToolToTurn)
{
    MirelEngine engine;
    engine.SetToolDiameter(1000);
    // Set beforehand, so that the false at the end of the test can only come from a call that
    // found nothing.
    engine.SetMarkerSeen(true);
    AccessPPList figure;
    // At a 90 degree corner the tool of 1000 uses 500 * tan(45) = 500 of each adjoining side. Two
    // corners use 1000, so a side of 100 falls short by 900 and a side of 1000 just fits.
    AddDevelopedChain(figure, {{0, 0, -1, -1, -1, -9000},
                               {100, 0, -1, -1, -1, -9000},
                               {100, 1000, -1, -1, -1, -9000},
                               {0, 1000, -1, -1, -1, -9000}});
    figure.SelectChain(0);
    AccessLineList lines;
    // The 100-unit sides; the 1000-unit sides give exactly 0.
    ASSERT_EQ(engine.CollectTightLines(figure, lines), 2);
    EXPECT_EQ(lines.SelectedLineCount(), 2);
    EXPECT_EQ(lines.GetLine(0).chainRef, 0);
    EXPECT_EQ(lines.GetLine(1).start.x, 100);
    EXPECT_EQ(lines.GetLine(1).start.y, 1000);
    EXPECT_TRUE(engine.MarkerSeen());

    // A second chain of six points is read with its own count, not with
    // that of the current chain 0.
    AddDevelopedChain(figure, {{0, 0, -1, -1, -1, -9000},
                               {50, 0, -1, -1, -1, -9000},
                               {100, 0, -1, -1, -1, -9000},
                               {150, 0, -1, -1, -1, -9000},
                               {200, 0, -1, -1, -1, -9000},
                               {250, 0, -1, -1, -1, -9000}});
    figure.SelectChain(0);
    ASSERT_EQ(engine.CollectTightLines(figure, lines), 2 + 6);
    EXPECT_EQ(lines.GetLine(7).chainRef, 1);
    EXPECT_EQ(lines.GetLine(7).start.x, 250);
    EXPECT_EQ(lines.GetLine(7).end.x, 0);

    AccessPPList wide;
    // The sides are as short as before but the turns are positive, and such corners do not make a
    // side tight.
    AddDevelopedChain(wide, {{0, 0, -1, -1, -1, 9000}, {100, 0, -1, -1, -1, 9000}, {100, 100, -1, -1, -1, 9000}});
    EXPECT_EQ(engine.CollectTightLines(wide, lines), 0);
    EXPECT_FALSE(engine.MarkerSeen());
}

CurveRecord Arc(std::int32_t cx, std::int32_t cy, std::int32_t r)
{
    CurveRecord record;
    record.kind = 3;
    record.centre.x = cx;
    record.centre.y = cy;
    record.startRadius = r;
    return record;
}

TEST(JoinArcRecords, PointBetweenPiecesOfOneCircleLosesItsTurn)
{
    // The second arc is compared with one of radius 5000 about (0, 0). Centre (3, 4) is sqrt(9 +
    // 16) = 5 away and still accepted, 6 is not; a radius difference of 2 is accepted, 4 is not.
    struct Case {
        CurveRecord second;
        bool joined;
    } cases[] = {
        {Arc(3, 4, 5002), true},  // 5 apart, radii 2 apart
        {Arc(3, 4, 5004), false}, // radii 4 apart
        {Arc(6, 0, 5000), false}, // 6 apart
    };
    for (const auto& k : cases) {
        // A new builder for each case keeps levels and records of the previous one out of the
        // result.
        FigureBuilder builder;
        ContourDeveloper& d = builder.developer;
        d.SetTemplateRecords({CurveRecord{}, Arc(0, 0, 5000), k.second});
        d.AddLevel(std::make_unique<AccessPPList>());
        // Ownership of the list has moved into the developer, so it is reached through Levels()
        // from here on.
        AccessPPList& level = *d.Levels()[0];
        // Two pieces of curves 1 and 2: every point has a neighbour on
        // each, the last point's next being point 0.
        AddDevelopedChain(level, {{0, 0, 1, -1, -1, 500},
                                  {3000, 0, 1, -1, -1, 500},
                                  {3000, 3000, 2, -1, -1, 500},
                                  {0, 3000, 2, -1, -1, 500}});
        EXPECT_EQ(builder.JoinArcRecords(d), 0);
        level.SelectChain(0);
        for (std::int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(level.GetPoint(i).turn, k.joined ? 0 : 500) << i;
    }
}

TEST(JoinArcRecords, ArcPiecesAcrossOneLinePiece)
{
    // Point 1 lies between arc pieces A and B with a line piece after it;
    // the arc C beyond the line must match B, and A must lie within 10
    // units (radius 5) of C.
    struct Case {
        // B and C are 5 apart with radii 2 apart in both cases, so only A decides. From (9, 0) to
        // C at (3, 4) it is sqrt(36 + 16), about 7.2, and within 10; from (14, 0) it is sqrt(121 +
        // 16), about 11.7, and too far.
        CurveRecord before;
        bool joined;
    } cases[] = {{Arc(9, 0, 5004), true}, {Arc(14, 0, 5000), false}};
    for (const auto& k : cases) {
        FigureBuilder builder;
        ContourDeveloper& d = builder.developer;
        CurveRecord line;
        line.kind = 0;
        d.SetTemplateRecords({CurveRecord{}, k.before, Arc(0, 0, 5000), line, Arc(3, 4, 5002)});
        d.AddLevel(std::make_unique<AccessPPList>());
        AccessPPList& level = *d.Levels()[0];
        AddDevelopedChain(level, {{0, 0, 1, -1, -1, 500},
                                  {3000, 0, 2, -1, -1, 500},
                                  {3000, 3000, 3, -1, -1, 500},
                                  {0, 3000, 4, -1, -1, 500}});
        builder.JoinArcRecords(d);
        level.SelectChain(0);
        EXPECT_EQ(level.GetPoint(1).turn, k.joined ? 0 : 500);
    }
}

TEST(FigureBuilderDevelopment, OutlineAndPendingInsertion)
{
    FigureBuilder builder;
    builder.toolDiameter = 1000;
    builder.developerFlags = 0x40;
    AddDevelopedChain(builder.chains, {{0, 0, -1, -1, -1, 9000},
                                       {4000, 0, -1, -1, -1, 9000},
                                       {4000, 4000, -1, -1, -1, 9000},
                                       {0, 4000, -1, -1, -1, 9000}});
    EXPECT_EQ(builder.BuildOutline(), 1);
    ASSERT_NE(builder.resultList, nullptr);
    // The result points at the developer's own contour and is no separate copy, so it must not be
    // used after the builder is gone.
    EXPECT_EQ(builder.resultList, &builder.developer.Contour());
    EXPECT_EQ(builder.resultList->chainCount, 1);
    EXPECT_EQ(builder.developer.ToolDiameter(), 1000);
    EXPECT_EQ(builder.developer2.EngineFlags(), 0x40);
    EXPECT_EQ(builder.resultList2, nullptr);
    // The perimeter of the input square, 4 * 4000, without any tool offset.
    EXPECT_EQ(builder.FirstLevelChainLength(0), 16000);

    builder.pendingCount = 8;
    // No insertion place has been set yet, so nothing is inserted, but the pending count is still
    // reset.
    EXPECT_EQ(builder.InsertBezierPoint(1, 2, 0), 0);
    EXPECT_EQ(builder.pendingCount, 0);
    // Point 3 is the last of the chain, so the new point becomes number 4, halfway along the
    // closing side from (0, 4000) to (0, 0).
    builder.insertAfter = 3;
    builder.insertChain = 0;
    EXPECT_EQ(builder.InsertBezierPoint(0, 2000, 0), 1);
    // The place is used up by one insertion; another one has to set insertAfter again.
    EXPECT_EQ(builder.insertAfter, -1);
    ASSERT_EQ(builder.chains.pointCount[0], 5);
    EXPECT_EQ(builder.chains.GetChainPoint(4, 0).typ, 64);
    EXPECT_EQ(builder.chains.GetChainPoint(3, 0).typ, 0);
    EXPECT_EQ(builder.linearChains.chainCount, 1);
}

} // namespace
