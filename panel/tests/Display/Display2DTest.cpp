// The 2D display on a recording drawing area: the layering of the elements,
// the pass of Finalize with its error handling, markers and the drawing
// types.
#include "Display/Display2D.h"

#include "Display/ColourMixing.h"

#include "LogRecorder.h"
#include "RecordingArea.h"
#include "TestSettings.h"

#include "Paths/Path.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Halvorn::Display2D;
using Halvorn::PWCore::ElementDrawInfo;
using Halvorn::PWCore::MintingObject;
using Point = TDrawArea::Point;

using DisplayTest::RecordingArea;

// A short description of an element for the tests below. The name is not passed to the display;
// DrawnOrder uses it to report what was drawn.
struct Element {
    std::string name;
    // -1 is a through element and not a depth below zero, so it does not sort in front of 0.
    std::int32_t depth;
    std::int32_t bits; // 0x1 help, 0x2 printed
    // Mode 0 goes with a printed graphic and 3 with a printed engraving in the layering cases, and
    // this decides whether a print on the back comes before or after a non-printed front element.
    std::int32_t mode;
    std::int32_t side;
    bool picture = false;
};

// One unit square per element, its left edge at x = index * 10 mm, so the
// drawn order reads off the recorded starts.
MintingObject Make(const Element& e, int index)
{
    // The step of 10 is shared with DrawnOrder, which divides by it, and with FailingArea, which
    // looks for x = 10; they have to change together.
    MintingObject object = DisplayTest::Square(index * 10.0, e.depth, e.bits, e.mode, e.side);
    if (e.picture)
        object.drawInfo.decoration = Halvorn::PWCore::DecorationGraphic{};
    return object;
}

// The left edges (mm) of what was drawn, in order.
std::vector<long> Starts(const RecordingArea& area)
{
    std::vector<long> starts;
    for (const DisplayTest::Drawn& d : area.drawn)
        starts.push_back(std::lround(d.Start().x));
    return starts;
}

// Draws the elements in one pass and turns the recorded starts back into names: a start of 20
// gives 20 / 10 = 2, the third element. An element drawn twice would be listed twice, so extra
// drawings fail the comparison as well.
std::vector<std::string> DrawnOrder(const std::vector<Element>& elements)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    for (std::size_t i = 0; i < elements.size(); ++i)
        display.Create(Make(elements[i], static_cast<int>(i)));
    display.Finalize();
    std::vector<std::string> order;
    for (long start : Starts(area))
        order.push_back(elements[static_cast<std::size_t>(start / 10)].name);
    return order;
}

TEST(Display2D, LayeringOfTheElements)
{
    // Six rows list the elements against the expected order, so drawing them as they arrive would
    // fail; the two rows about arrival order check that ties are not reordered.
    struct Case {
        const char* what;
        std::vector<Element> arrival;
        std::vector<std::string> drawn;
    } cases[] = {
        {"help through element before a non-help element with depth",
         {{"plain", 0, 0, 2, 0}, {"help", -1, 0x1, 2, 0}},
         {"help", "plain"}},
        {"through elements last", {{"through", -1, 0, 2, 0}, {"deep", 500, 0, 2, 0}}, {"deep", "through"}},
        {"printed graphic on the back before a non-printed front element",
         {{"front", 0, 0, 2, 0}, {"graphic", 0, 0x2, 0, 1}},
         {"graphic", "front"}},
        {"printed engraving on the back after a non-printed front element",
         {{"engraving", 0, 0x2, 3, 1}, {"front", 0, 0, 2, 0}},
         {"front", "engraving"}},
        {"two through elements in arrival order, printed or not",
         {{"first", -1, 0, 2, 0}, {"second", -1, 0x2, 0, 0}},
         {"first", "second"}},
        {"placed pictures before other prints",
         {{"print", 0, 0x2, 3, 0}, {"picture", 0, 0x2, 3, 0, true}},
         {"picture", "print"}},
        {"shallower first", {{"deep", 800, 0, 2, 0}, {"shallow", 200, 0, 2, 0}}, {"shallow", "deep"}},
        {"equal elements in arrival order",
         {{"a", 100, 0, 2, 0}, {"b", 100, 0, 2, 0}, {"c", 100, 0, 2, 0}},
         {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnOrder(c.arrival), c.drawn) << c.what;
}

TEST(Display2D, MintTypesByDrawingType)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    // The same display goes through these types in turn, so the answer has to follow the current
    // type and not the one it was first asked for.
    for (std::int32_t type : {0, 1, 3, 4, 6}) {
        display.SetDrawingType(type);
        EXPECT_EQ(display.GetMintTypes(), (Halvorn::PWCore::MintTypes{0, 0, 1})) << type;
    }
    display.SetDrawingType(2);
    EXPECT_EQ(display.GetMintTypes(), (Halvorn::PWCore::MintTypes{1, 0, 1}));
    display.SetDrawingType(5);
    EXPECT_EQ(display.GetMintTypes(), (Halvorn::PWCore::MintTypes{2, 0, 3}));
}

TEST(Display2D, UnknownDrawingTypeIsALibraryError)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    // Setting an unknown type is accepted and the value kept; the error comes when the mint types
    // are asked for.
    display.SetDrawingType(9);
    EXPECT_EQ(display.GetDrawingType(), 9);
    try {
        display.GetMintTypes();
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL() << "no error";
    } catch (const Halvorn::ValueError& error) {
        EXPECT_EQ(error.Message(), "Unknown drawing type: 9");
    }
}

TEST(Display2D, DrawingTypeFromView)
{
    // Pairs of view and expected drawing type. Views 1 and 2 both give type 2, view 3 gives 1 and
    // view 6 gives 6; the others, 7 included, fall to 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 2}, {2, 2}, {3, 1},
                                                           {4, 0}, {5, 0}, {6, 6}, {7, 0}};
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    for (const auto& [view, type] : cases) {
        // Type 3 is no view's result, so a view that left the type as it was would show up as 3.
        display.SetDrawingType(3);
        display.SetDrawingTypeFromView(view);
        EXPECT_EQ(display.GetDrawingType(), type) << view;
    }
}

TEST(Display2D, StylesByTypeLeaveUnknownTypesAlone)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    // A known type goes first to give the area a recognisable style. If type 3 then reset it to
    // solid, the second check would no longer find the dash.
    display.SetLineStyleFor(1);
    EXPECT_EQ(area.GetLineStyle(), TDrawArea::StyleUserDash);
    EXPECT_EQ(area.GetDashPattern(), (TDrawArea::DashPattern{3, 3}));
    display.SetLineStyleFor(3);
    EXPECT_EQ(area.GetLineStyle(), TDrawArea::StyleUserDash);
    display.SetFillStyleFor(2);
    EXPECT_EQ(area.GetFillStyle(), TDrawArea::StyleCrossDiagHatch);
    display.SetFillStyleFor(3);
    EXPECT_EQ(area.GetFillStyle(), TDrawArea::StyleCrossDiagHatch);
}

// An area that fails on the outline starting at x = 10 mm, as a broken
// element would.
class FailingArea : public RecordingArea {
public:
    // Throws before the base class records anything, so the failing element leaves no entry in
    // drawn. The test for an empty list comes first, since front() needs a path.
    void DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                       bool fill) override
    {
        if (!paths.empty() && std::lround(paths.front().PointAt(paths.front().StartParameter()).x) == 10)
            throw Halvorn::Error("broken outline");
        RecordingArea::DrawPrintable(paths, deformation, fill);
    }
};

TEST(Display2D, AFailingElementIsLoggedAndTheOthersDrawn)
{
    PanelTest::LogRecorder log;
    FailingArea area;
    Display2D display(area, PanelTest::TestSettings());
    // Depths 0, 100 and 200 fix the order of drawing and put the failing element, at x = 10, in
    // the middle: the start at 20 shows that the pass went on after the error.
    for (int i = 0; i < 3; ++i)
        display.Create(Make({"e", i * 100, 0, 2, 0}, i));
    display.Finalize();
    EXPECT_EQ(Starts(area), (std::vector<long>{0, 20}));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Some elements may not show correctly: Error while drawing item. Error: broken outline"}));
}

TEST(Display2D, PutStartsAPassAndTheOutlineIsDrawnFirstAndLast)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    // Index 5 places it at x = 50, which would appear among the starts if Put did not drop what
    // was created before it.
    display.Create(Make({"old", 0, 0, 2, 0}, 5));
    Halvorn::PWCore::PanelMaterialInfo material;
    // The bytes run the other way from a decoration word: red is the lowest byte here, while the
    // decoration 0xFF102030 has its red, 0x10, just below alpha.
    material.colourValue = static_cast<std::int32_t>(0xFF3020A0u); // red A0, green 20, blue 30
    display.Put(Make({"outline", -1, 0, 1, 0}, 0), material);
    display.Create(Make({"hole", -1, 0, 2, 0}, 1));
    display.Finalize();
    // The outline's fill, the hole, then the outline's strokes.
    EXPECT_EQ(Starts(area), (std::vector<long>{0, 10, 0}));
    EXPECT_EQ(area.GetColorKey(), (TDrawArea::Color{0xA0, 0x20, 0x30, 0xFF}));
}

TEST(Display2D, MarkersFollowTheSwitchesAndTheirKindsColour)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    Halvorn::Marker top, member, deeper, help;
    top.depth = 0;
    top.point = {1.0, 2.0};
    member.depth = 3;
    deeper.depth = 2;
    help.depth = 0;
    help.flags.bits = 0x1;
    display.AddMarkers({top, member, deeper, help});
    // Markers are off until switched on, so this pass draws nothing. It must also keep them,
    // because the second Finalize draws them without another AddMarkers.
    display.Finalize();
    EXPECT_TRUE(area.drawn.empty());

    display.SetShowMarkers(true);
    // Hides the help marker, which leaves three of the four.
    display.SetHelpElementVisibility(false, false);
    // Size 500 is half the length of a stroke, 0.5 mm. For the marker at (1, 2) the first path
    // runs from x = 0.5 to 1.5 and the second ends at y = 2.5.
    display.SetMarkerSize(500);
    display.Finalize();
    ASSERT_EQ(area.drawn.size(), 3u);
    EXPECT_EQ(area.drawn[0].lineColour, (TDrawArea::Color{255, 0, 0, 255}));
    EXPECT_EQ(area.drawn[1].lineColour, (TDrawArea::Color{0, 208, 0, 255}));
    EXPECT_EQ(area.drawn[2].lineColour, (TDrawArea::Color{128, 128, 128, 255}));
    EXPECT_FALSE(area.drawn[0].fill);
    // A cross of two straight paths of twice the half size.
    const std::vector<Halvorn::Path>& cross = area.drawn[0].paths;
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_NEAR(area.drawn[0].Start().x, 0.5, 1e-9);
    EXPECT_NEAR(cross[0].EndPoint().x, 1.5, 1e-9);
    EXPECT_NEAR(cross[1].EndPoint().y, 2.5, 1e-9);
    EXPECT_EQ(area.GetWeighMode(), 100);
}

TEST(Display2D, WeighingHandsEachDepthToTheArea)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    display.SetDrawingType(5);
    display.Create(Make({"a", 300, 0, 2, 0}, 0));
    display.Create(Make({"b", -1, 0, 2, 0}, 1));
    display.Finalize();
    // Before the element and again before its surface.
    EXPECT_EQ(area.depths, (std::vector<std::int32_t>{300, 300, -1, -1}));
}

} // namespace

namespace {

TEST(ColourMixing, PrintedColoursOnThePanelColour)
{
    using Halvorn::MixColor;
    // In the last three rows the key comes back unchanged, each time for a different reason. The
    // row with the white key shows that mixing is not neutral even there: 200, 100, 50 becomes
    // 199, 97, 46.
    const struct {
        TDrawArea::Color colour, key;
        bool hidden;
        std::array<int, 3> mixed;
    } cases[] = {
        {{128, 128, 128, 255}, {0, 0, 255, 255}, false, {0, 0, 122}},
        {{255, 0, 0, 255}, {200, 200, 200, 255}, false, {205, 0, 0}},
        {{200, 100, 50, 255}, {255, 255, 255, 255}, false, {199, 97, 46}},
        {{255, 255, 255, 17}, {10, 20, 30, 255}, false, {10, 20, 30}}, // white
        {{90, 0, 0, 0}, {10, 20, 30, 255}, false, {10, 20, 30}},       // transparent
        {{90, 0, 0, 255}, {10, 20, 30, 255}, true, {10, 20, 30}},      // hidden
    };
    for (const auto& c : cases) {
        const TDrawArea::Color m = MixColor(c.colour, c.key, c.hidden);
        EXPECT_EQ((std::array<int, 3>{m[0], m[1], m[2]}), c.mixed);
    }
}

TEST(ColourMixing, TheDisplayMixesOntoThePanelColourWhenConverting)
{
    TDrawArea area;
    Halvorn::Display2D display(area, PanelTest::TestSettings());
    area.SetColorKey({0, 0, 255, 255});
    TDrawArea::Color grey{128, 128, 128, 255};
    // SetFillColor writes the colour it used back into its argument, which is how the test reads
    // the result. With conversion off the grey stays as it was, so the later call starts from the
    // same input.
    display.SetFillColor(grey);
    EXPECT_EQ(grey, (TDrawArea::Color{128, 128, 128, 255})); // conversion off
    area.SetConvertEnabled(true);
    display.SetConvertActive(true);
    display.SetFillColor(grey);
    EXPECT_EQ(grey, (TDrawArea::Color{0, 0, 122, 255}));
    EXPECT_EQ(area.GetFillColor(), grey);
    // The area converts through the same mixing.
    TDrawArea::Color out{0, 0, 0, 9};
    // The 9 survives in the target's alpha: the conversion writes the three colour channels and
    // does not carry over the source's 255.
    area.ConvertColor({128, 128, 128, 255}, out);
    EXPECT_EQ(out, (TDrawArea::Color{0, 0, 122, 9}));
}

} // namespace
