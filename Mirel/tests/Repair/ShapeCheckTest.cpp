/*
 * Checks whether a chain that is described as a rectangle really has that form. Outline draws the
 * points and attaches a ChainShape, then CheckRecognizedShape compares the two and keeps or clears
 * the kind in the chain's attributes. The drawn points and the described size are set separately,
 * so a test can make them disagree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/MillingHelpers.h"

using namespace Halvorn::Mirel;

namespace {

// A counter-clockwise outline of the points as chain 0 of an input figure,
// described as a 100 x 50 mm rectangle standing on its top side.
struct ShapeCheck : ::testing::Test {
    ShapeCheck()
    {
        helpers.Equip(engine);
        engine.SetToolDiameter(1000);
    }

    void Outline(const std::vector<std::pair<std::int32_t, std::int32_t>>& points, std::int32_t width = 100000)
    {
        figure.Reset();
        for (const auto& [x, y] : points)
            figure.AddPoint(BlankInputPointAt(x, y, 0, -3000));
        // The type is set on index 0 while that chain is still being built; CloseChain then
        // completes it.
        figure.type[0] = 2;
        figure.CloseChain();
        figure.SelectChain(0);
        ChainShape s;
        s.kind = 2;
        s.width = width;
        s.height = 50000;
        s.rotation = 360.0;
        s.baseAngle1 = s.baseAngle2 = 90.0;
        // The reference is the middle of the top side, (50000, 50000), not the centre of the
        // rectangle.
        s.referenceX = 50000;
        s.referenceY = 50000;
        // The shape is stored twice, as the current attributes and as those of chain 0; a test
        // that changes the kind by hand has to change both.
        figure.currentAttributes.shape = s;
        figure.attributes[0].shape = s;
    }

    // Members are destroyed in reverse order, so the engine goes first while the helpers it was
    // equipped from still exist.
    MillingHelpers helpers;
    MirelEngine engine;
    AccessPointVector figure;
};

const std::vector<std::pair<std::int32_t, std::int32_t>> rectangle = {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}};

} // namespace

TEST_F(ShapeCheck, TheRecognisedRectangleStays)
{
    Outline(rectangle);
    EXPECT_EQ(engine.CheckRecognizedShape(figure), 0);
    EXPECT_EQ(figure.attributes[0].shape.kind, 2);
    // The ideal figure, built about the origin, moved onto the top side.
    EXPECT_EQ(figure.attributes[0].shape.shiftX, 50000);
    // Half the height below the reference point: 50000 - 25000.
    EXPECT_EQ(figure.attributes[0].shape.shiftY, 25000);
    EXPECT_EQ(engine.CornerRadius(), -3000);
}

TEST_F(ShapeCheck, ANotchInASideWithdrawsTheShape)
{
    Outline({{0, 0}, {40000, 0}, {40000, 8000}, {60000, 8000}, {60000, 0}, {100000, 0}, {100000, 50000}, {0, 50000}});
    // 0 is returned here too, so the result tells that the check ran, not that the shape matched.
    // The verdict is in kind.
    EXPECT_EQ(engine.CheckRecognizedShape(figure), 0);
    EXPECT_EQ(figure.attributes[0].shape.kind, 0);
}

TEST_F(ShapeCheck, ShapesThatCannotBeCheckedOrBuilt)
{
    Outline(rectangle, 1000); // a slot of the tool's width
    EXPECT_EQ(engine.CheckRecognizedShape(figure), -1);
    EXPECT_EQ(figure.attributes[0].shape.kind, 0);

    Outline(rectangle);
    figure.currentAttributes.shape.kind = 1;
    figure.attributes[0].shape.kind = 1;
    // -1 does not settle what happens to the kind: the narrow slot above loses it, while kind 1 is
    // left as it was.
    EXPECT_EQ(engine.CheckRecognizedShape(figure), -1);
    EXPECT_EQ(figure.attributes[0].shape.kind, 1);
    EXPECT_EQ(engine.CornerRadius(), 0);
}
