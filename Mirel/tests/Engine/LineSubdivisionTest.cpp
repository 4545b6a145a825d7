/*
 * Checks how the engine adds points to long lines and how it writes a circle as arcs.
 * SubdivideLines changes the given figure in place and returns the number of new points.
 * AddCircleArcs writes to the work figure's chain under construction, so CloseChain must follow
 * before that chain can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "EngineFixture.h"
#include "Figures/EngineContext.h"

using namespace Halvorn::Mirel;
using EngineFixture::AddInputChain;
using EngineFixture::Corners;
using EngineFixture::In;
using EngineFixture::Lines;

namespace {

using Corner = std::pair<std::int32_t, std::int32_t>;

class LineSubdivisionTest : public ::testing::Test {
protected:
    MirelEngine engine;
};

TEST_F(LineSubdivisionTest, LongLinesGetEvenlySpacedPoints)
{
    AccessPointVector figure;
    AddInputChain(figure, Lines({{0, 0}, {3500, 0}, {3500, 1999}, {0, 1999}}), 0);
    // Lines next to arc centres stay whole.
    AddInputChain(figure, {In(0, 0), In(2500, 0, 3, 0), In(5000, 0), In(2500, 100, 3, 0)}, 0);
    // 3500 / 1000 gives 3 parts of 1166, cut down from 1166.67, and the last part takes the rest,
    // 1168. 1999 gives 1 part and stays whole, so pieces can be longer than the length asked for.
    EXPECT_EQ(engine.SubdivideLines(figure, 1000), 4);
    const std::vector<Corner> expected{{0, 0},       {1166, 0},    {2332, 0},    {3500, 0},
                                       {3500, 1999}, {2334, 1999}, {1168, 1999}, {0, 1999}};
    EXPECT_EQ(Corners(figure, 0), expected);
    figure.SelectChain(0);
    EXPECT_EQ(figure.GetPoint(1).var1, -3000);
    EXPECT_EQ(figure.GetPoint(1).typ, 0);
    EXPECT_EQ(figure.SelectedCount(), 8);
    figure.SelectChain(1);
    EXPECT_EQ(figure.SelectedCount(), 4);

    // Four tool diameters for a negative length.
    AccessPointVector other;
    AddInputChain(other, Lines({{0, 0}, {4000, 0}, {0, 1}}), 0);
    // 4 * 500 = 2000 splits the two lines of about 4000 units in half, with one new point in each.
    engine.SetToolDiameter(500);
    EXPECT_EQ(engine.SubdivideLines(other, -1), 2);
}

TEST_F(LineSubdivisionTest, NothingIsSplitWhileTheModeForbidsIt)
{
    for (const std::int32_t mode : {18, -1, 0x1000}) {
        engine.SetMode(mode);
        AccessPointVector figure;
        AddInputChain(figure, Lines({{0, 0}, {3500, 0}, {3500, 1999}, {0, 1999}}), 0);
        EXPECT_EQ(engine.SubdivideLines(figure, 1000), 0) << mode;
        EXPECT_EQ(Corners(figure, 0).size(), 4u) << mode;
    }
}

TEST_F(LineSubdivisionTest, AddCircleArcsWritesRimPointsAndCentres)
{
    FigurePoint centre = FigurePointXY(0, 0);
    centre.var2 = 9;
    // Even a segment length of 1e99 gives four quarter arcs.
    EXPECT_EQ(engine.AddCircleArcs(centre, 1000.0, 1e99, 0.0), 4);
    engine.WorkFigure().CloseChain();
    const std::vector<Corner> expected{{1000, 0}, {0, 0}, {0, 1000}, {0, 0}, {-1000, 0}, {0, 0}, {0, -1000}, {0, 0}};
    EXPECT_EQ(Corners(engine.WorkFigure(), 0), expected);
    const ChainPoint rim = engine.WorkFigure().GetPoint(2);
    EXPECT_EQ(rim.typ, 0);
    EXPECT_EQ(rim.var1, -3000);
    EXPECT_EQ(rim.var2, -99999);
    const ChainPoint middle = engine.WorkFigure().GetPoint(3);
    EXPECT_EQ(middle.typ, 3);
    EXPECT_EQ(middle.var1, -1);
    EXPECT_EQ(middle.var2, 9);
    // The default segment of 12000 units for a large circle, from 90 degrees.
    EXPECT_EQ(engine.AddCircleArcs(centre, 20000.0, 0.0, 90.0), 10);
    engine.WorkFigure().CloseChain();
    engine.WorkFigure().SelectChain(1);
    // The circumference of about 125664 over 12000 is 10.47, hence the 10 arcs. Starting at 90
    // degrees puts the first rim point straight above the centre.
    EXPECT_EQ(engine.WorkFigure().GetPoint(0).x, 0);
    EXPECT_EQ(engine.WorkFigure().GetPoint(0).y, 20000);
}

} // namespace
