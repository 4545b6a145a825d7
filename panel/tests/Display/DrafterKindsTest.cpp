// The drafter kinds: their minting arguments, surface and edge styles, the
// natural outline colour, the mill mask's white outline and the weighing
// grey levels.
#include "DraftInfos.h"

#include "Display/Drafter2dMasks.h"
#include "Display/Drafter2dNatural.h"
#include "Display/Drafter2dParametric.h"
#include "Display/Drafter2dPreview.h"
#include "Display/Drafter2dTechnical.h"
#include "Display/Drafter2dWeight.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

using namespace DraftTest;
using namespace Halvorn::PWCore::DisplayFlagBits;
using Halvorn::PWCore::EdgeContours::Outer;

namespace {

using Style = FancyPath::Style;

// The fourth argument is alpha, so these colours are opaque. In the packed value alpha takes the
// highest byte, as 0xcc000000 for the preview's surface line shows.
constexpr std::uint32_t Black = StyleColour(0, 0, 0, 255);
constexpr std::uint32_t White = StyleColour(255, 255, 255, 255);
constexpr std::uint32_t Grey = StyleColour(235, 235, 235, 255);
constexpr std::uint32_t EdgeBlue = StyleColour(0, 0, 255, 255);
constexpr std::uint32_t HelpBlue = StyleColour(41, 82, 163, 255);
constexpr std::uint32_t Red = StyleColour(255, 0, 0, 255);
// The element's own colour as handed to GetSurfaceStyle. Its three channels differ, so exchanged
// channels would fail the comparison.
constexpr std::uint32_t Given = StyleColour(10, 20, 30, 255);

// The side comes before the kind in the parameters but after it in the returned braces. Both have
// the same type, so a mix-up would compile without a word.
PWCore::DisplayFlags Flags(std::int32_t bits, std::int32_t side = 0, std::int32_t kind = 2)
{
    return {bits, kind, side};
}

// The pairs are read through the base class, so each kind has to report its own values; the print
// and parametric drafters give side 1 where the natural and technical ones give side 0.
TEST(DrafterKindsTest, MintingArguments)
{
    struct Case {
        std::unique_ptr<Drafter2dBase> drafter;
        std::int32_t side, type;
    };
    Case cases[] = {
        {std::make_unique<Drafter2dNatural>(), 0, 1},           {std::make_unique<Drafter2dPrint>(), 1, 2},
        {std::make_unique<Drafter2dMillMask>(), 0, 2},          {std::make_unique<Drafter2dUvPrint>(), 0, 2},
        {std::make_unique<Drafter2dTechnical>(), 0, 1},         {std::make_unique<Drafter2dParametric>(), 1, 2},
        {std::make_unique<Drafter2dParametricEngrave>(), 1, 2}, {std::make_unique<Drafter2dWeight>(), 0, 3},
    };
    // The loop takes a reference because a case owns its drafter through a unique_ptr and cannot
    // be copied.
    for (const Case& c : cases) {
        EXPECT_EQ(c.drafter->GetMintSide(), c.side);
        EXPECT_EQ(c.drafter->GetDrawingType(), c.type);
    }
}

// GetSurfaceStyle derives the style from the surface type, the flags, the depth and the element's
// colour; the rows show which of them wins when several apply.
TEST(DrafterKindsTest, NaturalSurfaceStyles)
{
    // The expected style lists line style, fill style, line colour, fill colour and line width.
    // Line style 2 means no line and fill style 1 no fill.
    struct Case {
        const char* what;
        SurfaceVar surface;
        PWCore::DisplayFlags flags;
        std::int32_t depth;
        bool hasColour;
        Style expected;
    };
    // Depth -1 is a through hole and fills white, while depth 0 is already a pocket and fills
    // grey. The help flag beats the given colour, and milling afterwards changes only the line. A
    // track has no fill and takes its line width from its own width, 300 becoming 0.3; the closed
    // surfaces keep -1.0.
    const Case cases[] = {
        {"through hole", Disc(1), Flags(0), -1, false, {0, 0, Black, White, -1.0}},
        {"pocket", Disc(1), Flags(0), 0, false, {0, 0, Black, Grey, -1.0}},
        {"coloured pocket", Disc(1), Flags(0), 300, true, {0, 0, Black, Given, -1.0}},
        {"engraving", Disc(1), Flags(Engraved), 100, false, {2, 0, Black, Grey, -1.0}},
        {"engraving on the back", Disc(1), Flags(Engraved, 1), 100, false, {2, 2, Black, Grey, -1.0}},
        {"pocket on the back", Disc(1), Flags(0, 1), 100, false, {1, 2, Black, Grey, -1.0}},
        {"through hole on the back", Disc(1), Flags(0, 1), -1, false, {1, 0, Black, White, -1.0}},
        {"milled afterwards", Disc(1), Flags(MilledAfterwards), 100, false, {0, 0, Red, Grey, -1.0}},
        {"help", Disc(1), Flags(HelpElement), 100, true, {0, 0, HelpBlue, StyleColour(212, 223, 242, 255), -1.0}},
        {"help track",
         Track(300),
         Flags(HelpElement),
         100,
         false,
         {0, 1, StyleColour(108, 133, 184, 255), StyleColour(212, 223, 242, 255), 0.3}},
        {"track on the back", Track(600), Flags(0, 1), 100, false, {4, 1, Grey, Grey, 0.6}},
    };
    const Drafter2dNatural drafter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drafter.GetSurfaceStyle(c.surface, c.flags, c.depth, c.hasColour, Given), c.expected);
    }
}

// An edge's look depends on the element's side together with the edge's own place. For the natural
// drafter, the front edge of a back element gets the same line style, fill style and fill colour
// as the bottom edge of a front element.
TEST(DrafterKindsTest, EdgeStylesPerKind)
{
    const PWCore::EdgeKind linear = PWCore::LinearEdge(0, Outer, 500, 0, 0.5);
    // Differs from the linear edge in its kind alone, so the black line in place of the blue one
    // comes from the kind.
    const PWCore::EdgeKind sink = PWCore::CounterSinkEdge(0, Outer, 500, 0, 0.5);
    const Drafter2dNatural natural;
    const Drafter2dPrint print;
    const Drafter2dTechnical technical;
    const Drafter2dParametric parametric;
    // The rows point to the drafters and edges declared above, which therefore have to outlive the
    // table.
    struct Case {
        const char* what;
        const Drafter2dBase* drafter;
        PWCore::DisplayFlags flags;
        const PWCore::EdgeKind* edge;
        StyleType type;
        Style expected;
    };
    // Milling afterwards and the help flag override the line colour that the edge kind would give.
    // The print drafter draws no lines at all: for a back element it leaves the front edge
    // unfilled and fills the bottom edge.
    const Case cases[] = {
        {"natural front",
         &natural,
         Flags(0),
         &linear,
         StyleType::EdgeFront,
         {0, 0, EdgeBlue, StyleColour(224, 224, 224, 255), -1.0}},
        {"natural back seen from the front",
         &natural,
         Flags(0, 1),
         &linear,
         StyleType::EdgeFront,
         {1, 2, EdgeBlue, StyleColour(232, 232, 232, 255), -1.0}},
        {"natural help on the back",
         &natural,
         Flags(HelpElement, 1),
         &linear,
         StyleType::EdgeFront,
         {1, 2, HelpBlue, StyleColour(177, 196, 226, 255), -1.0}},
        {"natural countersink milled afterwards",
         &natural,
         Flags(MilledAfterwards),
         &sink,
         StyleType::EdgeFront,
         {0, 0, Red, StyleColour(224, 224, 224, 255), -1.0}},
        {"natural countersink",
         &natural,
         Flags(0),
         &sink,
         StyleType::EdgeBottom,
         {1, 2, Black, StyleColour(232, 232, 232, 255), -1.0}},
        {"print front on the back",
         &print,
         Flags(0, 1),
         &linear,
         StyleType::EdgeFront,
         {2, 1, StyleColour(255, 255, 255, 0), White, -1.0}},
        {"print bottom on the back",
         &print,
         Flags(0, 1),
         &linear,
         StyleType::EdgeBottom,
         {2, 0, StyleColour(255, 255, 255, 0), White, -1.0}},
        {"print area type on the front",
         &print,
         Flags(0),
         &linear,
         StyleType::Area,
         {2, 0, StyleColour(255, 255, 255, 0), White, -1.0}},
        {"technical help countersink",
         &technical,
         Flags(HelpElement),
         &sink,
         StyleType::EdgeFront,
         {0, 1, HelpBlue, StyleColour(224, 224, 224, 255), -1.0}},
        {"parametric back, milled afterwards",
         &parametric,
         Flags(MilledAfterwards, 1),
         &linear,
         StyleType::EdgeFront,
         {1, 1, Red, White, -1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.drafter->EdgeDrawing(c.flags, *c.edge, c.type), c.expected);
    }
    // Both drafters refuse the area style for a back element, although the print drafter accepts
    // it for a front one in the table above.
    const Drafter2dBase* const refusing[] = {&natural, &print};
    for (const Drafter2dBase* drafter : refusing) {
        try {
            drafter->EdgeDrawing(Flags(0, 1), linear, StyleType::Area);
            FAIL() << "no error";
        } catch (const Bug& e) {
            EXPECT_EQ(e.Message(), "Drafter2D::EdgeDrawing: Edge style must be either EdgeFront or EdgeBottom.");
        }
    }
    EXPECT_THROW(natural.EdgeDrawing(Flags(0), linear, StyleType::PanelOutline), Bug);
}

// Each case passes the given colour as present, so the table shows where a drafter uses it and
// where another rule comes first.
TEST(DrafterKindsTest, MaskAndLineDrawingSurfaces)
{
    const Drafter2dMillMask mask;
    const Drafter2dTechnical technical;
    const Drafter2dParametric parametric;
    struct Case {
        const char* what;
        const Drafter2dBase* drafter;
        SurfaceVar surface;
        PWCore::DisplayFlags flags;
        std::int32_t depth;
        Style expected;
    };
    // White with alpha 0. It takes the place of the colour that is not drawn: the line of a masked
    // surface, or the fill of a masked track.
    const std::uint32_t none = StyleColour(255, 255, 255, 0);
    // The mask takes the given colour only for a printed surface and uses white for the others.
    // The technical drafter puts it into the line, unless the help flag asks for blue. The line
    // drawings have fill style 1, so their white fill colour does not show.
    const Case cases[] = {
        {"mask print", &mask, Disc(1), Flags(Printed), 0, {2, 0, none, Given, -1.0}},
        {"mask pocket on the back", &mask, Disc(1), Flags(0, 1), 100, {2, 1, none, White, -1.0}},
        {"mask track: colours exchange", &mask, Track(500), Flags(0), 100, {0, 1, White, none, 0.5}},
        {"technical coloured on the back", &technical, Disc(1), Flags(0, 1), 100, {1, 1, Given, White, -1.0}},
        {"technical help", &technical, Disc(1), Flags(HelpElement), 100, {0, 1, HelpBlue, White, -1.0}},
        {"parametric milled afterwards", &parametric, Disc(1), Flags(MilledAfterwards), 100, {0, 1, Red, White, -1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.drafter->GetSurfaceStyle(c.surface, c.flags, c.depth, true, Given), c.expected);
    }
}

TEST(DrafterKindsTest, NaturalOutlineColours)
{
    // The copying outline input takes the colour under prints, the
    // taking-over one leaves it white; a colour list also fills the body.
    struct Case {
        // May hold a single colour, a list of colours, or colours together with images; each form
        // is handled in its own way.
        PWCore::ElementDecoration decoration;
        bool copying;
        std::uint32_t panelColour, bodyFill;
    };
    // The first colour of a list counts: 0xFF445566 is used and 0xFF000000 ignored. An empty list
    // leaves the panel white and the body grey, as if there were no colour. Colours that come with
    // images set the panel colour but do not fill the body.
    const Case cases[] = {
        {std::uint32_t{0xFF112233u}, true, StyleColour(0x11, 0x22, 0x33, 255), Grey},
        {std::uint32_t{0xFF112233u}, false, 0xFFFFFFFFu, Grey},
        {std::vector<std::uint64_t>{0xFF445566u, 0xFF000000u}, true, StyleColour(0x44, 0x55, 0x66, 255),
         StyleColour(0x44, 0x55, 0x66, 255)},
        {std::vector<std::uint64_t>{}, true, 0xFFFFFFFFu, Grey},
        {PWCore::DecorationColoursAndImages{{}, {0xFF778899u}}, true, StyleColour(0x77, 0x88, 0x99, 255), Grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panelColour);
        Drafter2dNatural drafter;
        PWCore::ElementDrawInfo outline = OutlineInfo();
        outline.decoration = c.decoration;
        // The two calls differ only in passing an lvalue or an rvalue, and that selects the
        // overload. Merging the branches would leave one of them untested.
        if (c.copying)
            drafter.PutBorder(outline, Named("outline"));
        else
            drafter.PutBorder(std::move(outline), Named("outline"));
        EXPECT_EQ(drafter.PanelColor(), c.panelColour);
        // The body comes first, so it is the first item of the first drawing.
        EXPECT_EQ(Get<FancyPath>(Result(drafter).front().first.items.front()).style.FillColor, c.bodyFill);
    }
}

TEST(DrafterKindsTest, MillMaskFloodWhiteOutline)
{
    Drafter2dMillMask drafter;
    PWCore::ElementDrawInfo outline = OutlineInfo();
    outline.displayFlags.bits = 0x10;
    drafter.PutBorder(std::move(outline), Named("outline"));
    const DraftedDrawings result = Result(drafter);
    // The body only: the outline on top adds nothing for a printed body.
    ASSERT_EQ(Names(result), (std::vector<std::string>{"outline"}));
    // The body is wrapped together with its print settings, so it has to be fetched as a Printable
    // and not as a plain FancyPath.
    const auto& body = Get<Printable<FancyPath>>(result.front().first.items.front());
    EXPECT_EQ(body.item.style.FillColor, White);
    // White is held twice, as the fill of the path and as the print colour, and both have to
    // agree.
    EXPECT_EQ(body.color, (std::array<std::uint8_t, 3>{255, 255, 255}));
    EXPECT_DOUBLE_EQ(body.opacity, 1.0);
    EXPECT_FALSE(body.whiteTransparent);
    EXPECT_TRUE(body.againstWhite);
}

// The level is the depth's share of the scale times 255, cut off to a whole number and held at
// 255. The last argument selects the channel: red for true, green for false.
TEST(DrafterKindsTest, WeighingGreyLevels)
{
    const Drafter2dWeight drafter(2000, DraftOptions::ForWeighing());
    struct Case {
        std::int32_t depth;
        std::uint32_t level;
    };
    // With a scale of 2000, a depth of 1000 gives 127.5 and so 127, and 3000 stops at 255. Of the
    // negative depths, -1 counts as all the way through and gives 255, while -5 gives 0.
    const Case cases[] = {{0, 0}, {1000, 127}, {2000, 255}, {3000, 255}, {-1, 255}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(drafter.GreyLevel(Black, c.depth, true), StyleColour(std::uint8_t(c.level), 0, 0, 255));
        EXPECT_EQ(drafter.GreyLevel(Black, c.depth, false), StyleColour(0, std::uint8_t(c.level), 0, 255));
    }
    // Negative depths from -8 on have no special meaning and must raise an error instead of ending
    // up as a level.
    for (std::int32_t depth : {-8, -2000}) {
        try {
            drafter.GreyLevel(Black, depth, true);
            FAIL() << "no error for " << depth;
        } catch (const Bug& e) {
            EXPECT_EQ(e.Message(), "Drafter2dWeight: Found object with negative depth!");
        }
    }
    // A front surface writes red, a reverse one green.
    EXPECT_EQ(drafter.GetSurfaceStyle(Disc(1), Flags(0), 1000, false, 0).FillColor, StyleColour(127, 0, 0, 255));
    // Half the scale gives 127 on both sides; only the channel changes, so front and reverse
    // depths stay apart in one picture.
    EXPECT_EQ(drafter.GetSurfaceStyle(Disc(1), Flags(0, 1), 1000, false, 0).FillColor, StyleColour(0, 127, 0, 255));
}

// Depths are taken as a share of the scale, so zero would leave nothing to divide by and a
// negative scale would turn the levels round. The constructor refuses both before any drawing
// starts.
TEST(DrafterKindsTest, WeighingRefusesADepthScaleOfZeroOrLess)
{
    for (std::int32_t scale : {0, -2000}) {
        SCOPED_TRACE(scale);
        try {
            Drafter2dWeight drafter(scale, DraftOptions::ForWeighing());
            FAIL() << "no error";
        } catch (const ValueError& e) {
            // Only two fragments are compared, the name of the setting and the rejected number,
            // which leaves the rest of the wording free.
            EXPECT_NE(e.Message().find("depth scale"), wxString::npos);
            EXPECT_NE(e.Message().find(wxString::Format("%d", scale)), wxString::npos);
        }
    }
    // Without arguments the scale is 1, the smallest whole number that is accepted.
    EXPECT_EQ(Drafter2dWeight().DepthScale(), 1);
}

// An edge is drawn with one level for its whole width, taken from its offset plus a depth that
// depends on its shape.
TEST(DrafterKindsTest, WeighingEdgeDepths)
{
    const Drafter2dWeight drafter(1000, DraftOptions::ForWeighing());
    struct Case {
        const char* what;
        PWCore::EdgeKind edge;
        PWCore::DisplayFlags flags;
        StyleType type;
        std::uint32_t fill;
    };
    // At 45 degrees the depth is half the width, 500 / 2 = 250. At the flat angle only the offset
    // of 100 is left: 100 * 255 / 1000 = 25.5, cut to 25. The circular edge has 100 + 250 = 350. A
    // bottom edge of a front element and a front edge of a reverse one both go to green.
    const Case cases[] = {
        // 250 µm of 1000: 63.75.
        {"linear at 45 degrees", PWCore::LinearEdge(0, Outer, 500, 0, std::numbers::pi / 4), Flags(0),
         StyleType::EdgeFront, StyleColour(63, 0, 0, 255)},
        {"flat angle: the offset alone", PWCore::LinearEdge(0, Outer, 500, 100, std::numbers::pi), Flags(0),
         StyleType::EdgeFront, StyleColour(25, 0, 0, 255)},
        {"vertical flank: through", PWCore::LinearEdge(0, Outer, 500, 0, std::numbers::pi / 2), Flags(0),
         StyleType::EdgeFront, StyleColour(255, 0, 0, 255)},
        // 350 µm: 89.25.
        {"circular", PWCore::CircularEdge(0, Outer, 500, 100, 500), Flags(0), StyleType::EdgeFront,
         StyleColour(89, 0, 0, 255)},
        {"bottom edge of a front element", PWCore::CircularEdge(0, Outer, 500, 100, 500), Flags(0),
         StyleType::EdgeBottom, StyleColour(0, 89, 0, 255)},
        {"front edge of a reverse element", PWCore::CircularEdge(0, Outer, 500, 100, 500), Flags(0, 1),
         StyleType::EdgeFront, StyleColour(0, 89, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Style style = drafter.EdgeDrawing(c.flags, c.edge, c.type);
        EXPECT_EQ(style.FillColor, c.fill);
        // The edge is filled but has no line, so its area alone carries the level.
        EXPECT_EQ(style.LineStyle, 2u);
        EXPECT_EQ(style.FillStyle, 0u);
    }
}

// Each case has the same front edge, which gives one item. A second item can only be the element's
// own surface, and that is left out for engravings and for tracks with a machined edge.
TEST(DrafterKindsTest, WeighingLeavesEngravingsAndTracksToTheirEdges)
{
    struct Case {
        const char* what;
        PWCore::ElementDrawInfo info;
        std::size_t items;
    };
    // The cases are adjusted by index after they are added, so a new one belongs at the end or the
    // indices below have to change.
    std::vector<Case> cases;
    cases.push_back({"pocket: edge and surface", Info(1000, 0, 0, {Disc(2)}), 2});
    cases.push_back({"engraving: edge only", Info(100, Engraved, 0, {Disc(2)}), 1});
    cases.push_back({"engraving kind 100: edge only", Info(100, 0, 0, {Disc(2)}), 1});
    cases.push_back({"track with its machined edge: edge only", Info(100, 0, 0, {Track(300)}), 1});
    cases[1].info.displayFlags.layer = 3;
    // This element lacks the Engraved flag, so the layer value by itself must be enough to leave
    // its surface out.
    cases[2].info.displayFlags.layer = 100;
    // Edge surfaces cannot be computed for a track, so its machined edge has to be supplied for
    // the edge to be drawn.
    cases[3].info.shape.frontBevelSurfaces = {Disc(1)};
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.info.shape.front = PWCore::LinearEdge(0, Outer, 500, 0, std::numbers::pi / 4);
        Drafter2dWeight drafter(2000, DraftOptions::ForWeighing());
        // Takes the element out of the case, which is why the loop variable is not const.
        drafter.Put(std::move(c.info), Named(c.what));
        const DraftedDrawings result = Result(drafter);
        // One drawing in all: the weighing options add no drawing of reference crosses beside the
        // element.
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result.front().first.items.size(), c.items);
    }
}

} // namespace

// The preview drafter: the natural table with the surface line at 80 %
// alpha, edges as whole surfaces, no reference crosses.
TEST(DrafterKindsTest, PreviewDrafter)
{
    Drafter2dPreview preview;
    // The top byte 0xcc is 204, and 204 / 255 is 80 %; the colour itself stays black.
    EXPECT_EQ(preview.GetStyle(StyleType::Area).LineColor, 0xcc000000u);
    EXPECT_EQ(preview.GetStyle(StyleType::Area).FillColor, White);
    // Compared with a fresh natural drafter rather than with fixed values, so the front edge style
    // of the two tables cannot drift apart.
    EXPECT_EQ(preview.GetStyle(StyleType::EdgeFront), Drafter2dNatural().GetStyle(StyleType::EdgeFront));
    EXPECT_TRUE(preview.Options().fullEdgeSurfaces);
    EXPECT_FALSE(preview.Options().referenceCrosses);
    EXPECT_TRUE(preview.Options().borderOnTop);
    EXPECT_EQ(preview.GetMintSide(), 0);
}
