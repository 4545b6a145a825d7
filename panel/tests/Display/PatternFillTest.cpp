// The pattern images of hatched surfaces: quarter turns by angle, turning
// the image, and tinting it with the colour key.
#include "Display/PatternFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// PatternQuadrant takes radians, while the tables below are written in degrees.
constexpr double Degree = std::numbers::pi / 180.0;

std::array<int, 3> Pixel(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

TEST(PatternFill, QuadrantOfWholeQuarterTurns)
{
    struct Case {
        double degrees;
        // 4 stands for "not a quarter turn". Angles are first brought into one turn, so -90 gives
        // 3 and 450 gives 1. A deviation of 0.4 degrees is accepted and one of 0.6 is not: 89.6
        // gives 1, 89.4 gives 4.
        int quadrant;
    } cases[] = {{0, 0},   {90, 1},   {180, 2},  {270, 3}, {-90, 3},  {360, 0},
                 {450, 1}, {89.6, 1}, {89.4, 4}, {45, 4},  {-0.4, 0}, {-180.6, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(PatternQuadrant(c.degrees * Degree), c.quadrant) << c.degrees;
    EXPECT_EQ(PatternQuadrant(std::nan("")), 4);
    EXPECT_EQ(PatternQuadrant(INFINITY), 4);
}

TEST(PatternFill, TurnsTheImageByQuadrant)
{
    // Red on the left, blue on the right.
    wxImage image(2, 1);
    image.SetRGB(0, 0, 255, 0, 0);
    image.SetRGB(1, 0, 0, 0, 255);
    const std::array<int, 3> red{255, 0, 0};
    const std::array<int, 3> blue{0, 0, 255};
    struct Case {
        int quadrant;
        int width, height;
        // Quadrants turn counter-clockwise: after one quarter turn the right-hand blue pixel is on
        // top.
        std::array<int, 3> first; // the top left pixel
    } cases[] = {{0, 2, 1, red}, {1, 1, 2, blue}, {2, 2, 1, blue}, {3, 1, 2, red}};
    for (const Case& c : cases) {
        const wxImage turned = RotateByQuadrant(image, c.quadrant);
        ASSERT_EQ(turned.GetWidth(), c.width) << c.quadrant;
        EXPECT_EQ(turned.GetHeight(), c.height) << c.quadrant;
        EXPECT_EQ(Pixel(turned, 0, 0), c.first) << c.quadrant;
    }
    // The value for "not a quarter turn" yields an invalid image, so a caller has to test IsOk
    // before using it.
    EXPECT_FALSE(RotateByQuadrant(image, 4).IsOk());
}

TEST(PatternFill, TintTakesTheKeyAtMidGreyAndStaysInRange)
{
    const TDrawArea::Color key{200, 100, 50, 255};
    struct Case {
        int grey;
        // Below 128 the key is scaled down, at grey 100 to about 34 percent: 200 becomes 68. Above
        // it each channel moves toward 255, at grey 150 by about half the distance: red gains 28
        // of 55, blue 106 of 205.
        std::array<int, 3> tinted;
    } cases[] = {
        {128, {200, 100, 50}},  // the key itself
        {100, {68, 34, 17}},    // darker
        {150, {228, 180, 156}}, // lighter, toward white
        {255, {255, 255, 255}}, // far beyond: clamped, not wrapped
        {0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        wxImage image(1, 1);
        image.SetRGB(0, 0, c.grey, c.grey, c.grey);
        EXPECT_EQ(Pixel(TintPattern(image, key, 1.0), 0, 0), c.tinted) << c.grey;
    }
}

TEST(PatternFill, TintScalesMasksWhiteAndMakesOpaque)
{
    wxImage image(4, 2);
    image.InitAlpha();
    // One pixel is made fully transparent beforehand, so an alpha of 255 in the result shows that
    // the source's transparency was dropped.
    image.SetAlpha(0, 0, 0);
    struct Case {
        double factor;
        // Sizes are multiplied by the factor but do not fall below one pixel: 4 x 2 at 0.1 would
        // be 0.4 x 0.2 and becomes 1 x 1.
        int width, height;
    } cases[] = {{1.0, 4, 2}, {0.5, 2, 1}, {1.5, 6, 3}, {0.1, 1, 1}};
    for (const Case& c : cases) {
        const wxImage tinted = TintPattern(image, {0, 0, 0, 255}, c.factor);
        EXPECT_EQ(tinted.GetWidth(), c.width) << c.factor;
        EXPECT_EQ(tinted.GetHeight(), c.height) << c.factor;
        EXPECT_EQ(tinted.GetAlpha(0, 0), 255) << c.factor;
        EXPECT_TRUE(tinted.HasMask());
        EXPECT_EQ(tinted.GetMaskRed(), 255);
        EXPECT_EQ(tinted.GetMaskBlue(), 255);
    }
}

} // namespace
