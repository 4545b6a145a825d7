/*
 * Gives the points of a working chain the corner codes of the input points they came from.
 * FetchCorner2 reads the origin from var2, with the chain from bit 20 upwards and the point below,
 * and overwrites dir with the code found. The input has to be loaded first, since LoadWorkFigure
 * sets up the builder's chains that the lookup goes through, and the working chain is closed and
 * selected before the call.
 */
#include <gtest/gtest.h>

#include "Engine/MirelEngine.h"
#include "EngineFixture.h"

using namespace Halvorn::Mirel;
using EngineFixture::AddInputChain;
using EngineFixture::In;

namespace {

struct FetchCase {
    const char* what;
    std::int32_t var2;
    std::int32_t aux1;
    std::int32_t code;
};

TEST(CornerFetchTest, EachPointTakesTheCodeOfItsInputPoint)
{
    MirelEngine engine;
    // The input outline: a line point with its corner radius, one asking
    // for no rounding, a half circle bulging out, two more line points.
    AddInputChain(engine.WorkFigure(),
                  {In(0, 0, 0, 250), In(10000, 0, 0, -3000), In(10000, 5000, 3, 0), In(10000, 10000), In(0, 10000)}, 2);
    engine.LoadWorkFigure();
    ASSERT_EQ(engine.Builder().chains.chainCount, 1);

    // Points 0 and 1 return what the input holds, 250 and -3000. Index 40 is beyond the five input
    // points and gives -1000, while the missing chain 5 gives -4000. The curve point, with aux1 at
    // 2, keeps its dir.
    const FetchCase cases[] = {
        {"curve point", 1, 2, 77},
        {"marker", -88888, 0, -1000},
        {"nose", -668, 0, -4000},
        {"nose on chain 0", 0xFFD64, 0, -4000},
        {"made by the engine", -1, 0, -1000},
        {"line point", 0, 0, 250},
        {"line point asking for no rounding", 1, 0, -3000},
        {"arc point", 2, 0, -1000},
        {"beyond the source chain", 40, 0, -1000},
        {"no such source chain", 5 << 20, 0, -4000},
    };
    AccessPPList working;
    for (const FetchCase& c : cases) {
        FigurePoint p = FigurePointXY(1, 1);
        p.var2 = c.var2;
        p.aux1 = c.aux1;
        // A value that no lookup returns, so an untouched dir can be told from a written one.
        p.dir = 77;
        working.AddPoint(p);
    }
    working.CloseChain(true);
    working.SelectChain(0);
    EXPECT_EQ(engine.FetchCorner2(engine.WorkFigure(), working), 0);
    EXPECT_TRUE(engine.MarkerSeen());
    for (std::int32_t i = 0; i < working.currentPointCount; ++i)
        EXPECT_EQ(working.GetPoint(i).dir, cases[i].code) << cases[i].what;
}

TEST(CornerFetchTest, ASourceChainNamingAMissingInputChainGivesNoCode)
{
    MirelEngine engine;
    AddInputChain(engine.WorkFigure(), {In(0, 0, 0, 250), In(10000, 0), In(10000, 10000), In(0, 10000)}, 2);
    AddInputChain(engine.WorkFigure(), {In(0, 0, 0, 400), In(900, 0), In(900, 900), In(0, 900)}, 2);
    engine.LoadWorkFigure();
    engine.WorkFigure().SelectChain(1);
    // Has to follow LoadWorkFigure, which fills the builder's chains. The input has two chains, so
    // 99 names none; with chain 1 still selected, a lookup that went on regardless would return
    // its 400.
    engine.Builder().chains.sourceChain[0] = 99;
    AccessPPList working;
    FigurePoint p = FigurePointXY(0, 0);
    p.var2 = 0;
    working.AddPoint(p);
    working.CloseChain(true);
    working.SelectChain(0);
    engine.FetchCorner2(engine.WorkFigure(), working);
    // Not the corner of the chain selected before.
    EXPECT_EQ(working.GetPoint(0).dir, -4000);
    EXPECT_FALSE(engine.MarkerSeen());
}

} // namespace
