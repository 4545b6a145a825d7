// Colour product, quotient, the print blend and hexadecimal colour texts.
#include "Drawing/ColourArithmetic.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

namespace {

using Halvorn::ByteColour;

TEST(ColourArithmetic, ProductAndQuotient)
{
    struct Case {
        // Products are scaled back by 255 and rounded to the nearest: 128 * 1 / 255 is 0.502 and
        // gives 1, 128 * 3 / 255 is 1.506 and gives 2. Cutting off the fraction would give 0 and
        // 1.
        int a, b, product;
    } products[] = {{255, 77, 77}, {0, 200, 0}, {128, 1, 1}, {128, 3, 2}, {255, 255, 255}};
    for (const Case& c : products)
        EXPECT_EQ(Halvorn::ColorMultiply(c.a, c.b), c.product) << c.a << " " << c.b;
    struct Quotient {
        // The quotient is a share of 255: 1 / 2 is 127.5 and rounds up to 128, and equal values
        // give 255.
        int a, b, quotient;
    } quotients[] = {{1, 2, 128}, {0, 5, 0}, {5, 5, 255}, {1, 3, 85}};
    for (const Quotient& c : quotients)
        EXPECT_EQ(Halvorn::ColorDivide(c.a, c.b), c.quotient) << c.a << " " << c.b;
    // 200 + 56 = 256 is the first sum that no longer fits a byte; 255 still does.
    EXPECT_TRUE(Halvorn::ColorSumOverflows(200, 56));
    EXPECT_FALSE(Halvorn::ColorSumOverflows(200, 55));
}

TEST(ColourArithmetic, QuotientErrors)
{
    // With (5, 0) the divisor is both zero and the smaller value, and the message for zero has to
    // win.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{3, 2}, "Error in Color calculation: Divisor smaller than divident!"},
        {{0, 0}, "Error in Color calculation: Division by zero not defined!"},
        {{5, 0}, "Error in Color calculation: Division by zero not defined!"},
    };
    for (const auto& [args, text] : cases) {
        try {
            Halvorn::ColorDivide(args.first, args.second);
            ADD_FAILURE() << "no error for " << args.first << " / " << args.second;
        } catch (const Halvorn::Bug& error) {
            EXPECT_EQ(error.Message(), text);
        }
    }
}

TEST(ColourArithmetic, PrintBlend)
{
    const ByteColour white{255, 255, 255, 255};
    const ByteColour red{200, 30, 40, 255};
    const ByteColour panel{60, 120, 180, 255};
    // Coverage runs from 0 for no ink to 255 for full ink. On the coloured panel, white ink keeps
    // its colour and carries the coverage as alpha, 128 here, while the flag for transparent white
    // forces alpha 0 even at full coverage.
    struct Case {
        const char* what;
        ByteColour source, background;
        int coverage;
        bool whiteTransparent;
        ByteColour result;
    } cases[] = {
        {"full ink on white is the ink", red, white, 255, false, red},
        {"no ink on white is the background", red, white, 0, false, white},
        {"transparent white source", white, panel, 255, true, {255, 255, 255, 0}},
        {"white ink on a colour keeps its coverage", white, panel, 128, false, {255, 255, 255, 128}},
        {"black on a colour is black", {0, 0, 0, 255}, panel, 255, false, {0, 0, 0, 255}},
        {"a transparent source comes back", {1, 2, 3, 0}, panel, 255, false, {1, 2, 3, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Halvorn::BlendPrintColor(c.source, c.background, c.coverage, c.whiteTransparent), c.result) << c.what;
}

TEST(ColourArithmetic, HexTexts)
{
    // The bytes are written last to first, so the first one ends the text. Each takes two digits,
    // as the 0a below shows.
    EXPECT_EQ(Halvorn::FormatHexColor24({0x56, 0x34, 0x12}), "#123456");
    EXPECT_EQ(Halvorn::FormatHexColor24({0x0a, 0, 0}), "#00000a");
    EXPECT_EQ(Halvorn::FormatHexColor32({0x78, 0x56, 0x34, 0xff}), "#ff345678");
}

} // namespace
