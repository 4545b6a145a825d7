// The drawing of elements by the 2D display on the recording area: which
// elements each drawing type draws, edge machining, the panel outline,
// residual tracks, symbols, placed pictures, the engraving colour filter
// and the attribute texts that go with the paths.
#include "Display/Display2D.h"

#include "Display/DisplayColours.h"
#include "EngravingPanel.h"
#include "LogRecorder.h"
#include "ProcessFolder.h"
#include "RecordingArea.h"

#include "Panel/Model/DrawingSymbol.h"
#include "Surfaces/TrackSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

namespace {

using namespace Halvorn::DisplayColours;
using DisplayTest::RecordingArea;
using DisplayTest::Square;
using Halvorn::Display2D;
using Halvorn::PWCore::MintingObject;

constexpr std::int32_t Solid = TDrawArea::StyleSolid;
constexpr std::int32_t Dashed = TDrawArea::StyleUserDash;
constexpr std::int32_t Clear = TDrawArea::StyleTransparent;
constexpr std::int32_t Hatch = TDrawArea::StyleCrossDiagHatch;

// The trailing space belongs to each text: the tests compare whole strings, so an expectation
// without it would fail.
const std::wstring Front = L"plw:visible=\"front\" ";
const std::wstring Back = L"plw:visible=\"back\" ";
const std::wstring Both = L"plw:visible=\"front back\" ";
const std::wstring NotPrinted = L"plw:print_element=\"0\" ";
const std::wstring Printed = L"plw:print_element=\"1\" ";

// A straight track of the width, 1 mm long from x.
Halvorn::SurfaceUnion Track(double x, std::uint64_t width)
{
    Halvorn::Path line(Halvorn::Point<double, 0u>(x, 0.0));
    line.LineTo({x + 1.0, 0.0});
    return Halvorn::TrackSurface(line, width, false);
}

// The start x of each recorded drawing, in drawing order and rounded to whole numbers so that
// floating-point noise does not matter. The tests give their surfaces different x values, so one
// list shows both which surfaces were drawn and in what order.
std::vector<long> Starts(const RecordingArea& area)
{
    std::vector<long> starts;
    for (const DisplayTest::Drawn& d : area.drawn)
        starts.push_back(std::lround(d.Start().x));
    return starts;
}

// Draws the elements in a fresh pass of the drawing type.
void DrawElements(RecordingArea& area, std::int32_t type, const std::vector<MintingObject>& elements,
                  std::int32_t filter = -9999)
{
    // The type and the filter are set before the first Create. The default filter -9999 lets every
    // engraving through, as the first row of the EngravingColourFilter test shows.
    Display2D display(area, PanelTest::TestSettings());
    display.SetDrawingType(type);
    display.SetEngravingColorFilter(filter);
    for (const MintingObject& e : elements)
        display.Create(e);
    // The area is read after Finalize, because Create can hold drawings back: in the filter test
    // the printed engraving is created last and yet expected first.
    display.Finalize();
}

TEST(Display2DDrawing, AttributeTextsOfThePaths)
{
    // The four numbers go to Square as bits, mode, depth and side. The rows show their effect:
    // depth -1 is a through element, visible from both sides even when it lies on side 1; bit 0x2
    // marks a printed element and bit 0x40 an engraving.
    const struct Case {
        const char* what;
        std::int32_t bits, mode, depth, side;
        Halvorn::PWCore::ElementDecoration decoration;
        std::vector<std::wstring> attributes;
    } cases[] = {
        {"front pocket", 0, 2, 500, 0, {}, {Front, NotPrinted}},
        {"back pocket", 0, 2, 500, 1, {}, {Back, NotPrinted}},
        {"through, on the back", 0, 2, -1, 1, {}, {Both, NotPrinted}},
        {"printed", 0x2, 0, 0, 0, {}, {Front, Printed}},
        {"engraving of a template colour",
         0x40,
         3,
         100,
         0,
         std::vector<std::uint64_t>{PanelTest::Light},
         {Front, NotPrinted, L"plw:engraving_light=\"1\" "}},
        {"engraving of another colour",
         0x40,
         3,
         100,
         0,
         std::vector<std::uint64_t>{0xFF123456u},
         {Front, NotPrinted, L"plw:engraving=\"1\" "}},
    };
    for (const Case& c : cases) {
        RecordingArea area;
        MintingObject e = Square(0, c.depth, c.bits, c.mode, c.side);
        e.drawInfo.decoration = c.decoration;
        DrawElements(area, 0, {e});
        // An assertion rather than an expectation, since the next line indexes the first drawing.
        // A failure ends the whole test, not just this row.
        ASSERT_EQ(area.drawn.size(), 1u) << c.what;
        // Comparing the vectors checks the order as well: the visible side, then the print flag,
        // then the engraving text if there is one.
        EXPECT_EQ(area.drawn[0].attributes, c.attributes) << c.what;
    }
}

TEST(Display2DDrawing, EachDisplayNamesEngravingsByTheTemplateOfItsOwnRecord)
{
    // A record of its own whose template calls the light colour "hell".
    static const PanelTest::ProcessFolder folder("pw-display-template-");
    // An empty path means that the folder could not be made; the template below would then be
    // written to a wrong place.
    ASSERT_FALSE(folder.path().empty());
    std::ofstream(folder.path() / "Gravur.ini") << "[Keine]\nNummer=-1\nFarbe=0x808080\nID=none\n"
                                                   "[Hell]\nNummer=5\nFarbe=0xEEEEEE\nID=hell\n";
    // A copy that differs from the test settings in IniPath alone, so a different attribute can
    // only come from the template read there.
    GlobalSettingsRecord other = PanelTest::TestSettings();
    other.IniPath = wxString::FromUTF8(folder.path().string() + "/");
    const struct Case {
        const GlobalSettingsRecord& settings;
        const wchar_t* attribute;
    } cases[] = {
        {PanelTest::TestSettings(), L"plw:engraving_light=\"1\" "},
        {other, L"plw:engraving_hell=\"1\" "},
    };
    // Both displays run one after the other in the same process. A template remembered from the
    // first and shared with the second would give "engraving_light" twice and fail the second row.
    for (const Case& c : cases) {
        RecordingArea area;
        Display2D display(area, c.settings);
        MintingObject e = Square(0, 100, 0x40, 3);
        e.drawInfo.decoration = std::vector<std::uint64_t>{PanelTest::Light};
        display.Create(e);
        display.Finalize();
        ASSERT_EQ(area.drawn.size(), 1u) << c.attribute;
        // The engraving text comes last among the attributes, so comparing the last one is enough.
        EXPECT_EQ(area.drawn[0].attributes.back(), c.attribute);
    }
}

TEST(Display2DDrawing, WhichElementsTheDrawingTypesShow)
{
    // How the settings combine: type 0 shows plain elements and, unless hidden, help elements (bit
    // 0x1); type 5 leaves help out even when it is set visible; type 3 wants bit 0x2 in addition.
    // With onlyHelp the help bit becomes a condition, so 0x2 alone is dropped in type 3 while 0x3
    // (0x1 and 0x2 together) is drawn.
    const struct Case {
        const char* what;
        std::int32_t type, bits;
        bool showHelp, onlyHelp, drawn;
    } cases[] = {
        {"plain", 0, 0, true, false, true},
        {"help", 0, 0x1, true, false, true},
        {"help, hidden", 0, 0x1, false, false, false},
        {"help in the weighing", 5, 0x1, true, false, false},
        {"plain, only help", 0, 0, true, true, false},
        {"help, only help", 0, 0x1, true, true, true},
        {"not printed, type 3", 3, 0, true, false, false},
        {"printed, type 3", 3, 0x2, true, false, true},
        {"printed, type 3, only help", 3, 0x2, true, true, false},
        {"printed help, type 3", 3, 0x3, true, true, true},
        {"printed help, type 3, hidden", 3, 0x3, false, false, false},
    };
    for (const Case& c : cases) {
        RecordingArea area;
        Display2D display(area, PanelTest::TestSettings());
        display.SetDrawingType(c.type);
        // DrawElements has no parameter for the help visibility, so this test drives the display
        // itself and sets it before Create.
        display.SetHelpElementVisibility(c.showHelp, c.onlyHelp);
        display.Create(Square(0, 100, c.bits));
        display.Finalize();
        // Square has one surface, so a shown element gives exactly one drawing.
        EXPECT_EQ(area.drawn.size(), c.drawn ? 1u : 0u) << c.what;
    }
}

// An element at x = 0 with a linear front edge (its surface at x = 20) and a
// rounded back edge (at x = 30).
MintingObject WithEdges(double frontWidth, double backWidth)
{
    // The face stays at x = 0, which gives face, front edge and back edge the starts 0, 20 and 30.
    // Both bevel surfaces are set whatever the widths; an edge of width 0 is still expected to
    // stay undrawn.
    MintingObject e = Square(0, 500);
    e.drawInfo.shape.front = Halvorn::PWCore::LinearEdge(0, 3, frontWidth, 100.0, std::numbers::pi / 4);
    e.drawInfo.shape.back = Halvorn::PWCore::CircularEdge(0, 3, backWidth, 0.0, 500.0);
    e.drawInfo.shape.frontBevelSurfaces = {PanelTest::RectangleSurface(20, 0, 21, 1)};
    e.drawInfo.shape.backBevelSurfaces = {PanelTest::RectangleSurface(30, 0, 31, 1)};
    return e;
}

TEST(Display2DDrawing, EdgeMachiningWiderEdgeFirstInTheColoursOfItsSide)
{
    RecordingArea area;
    DrawElements(area, 0, {WithEdges(2000, 1000)});
    // The front edge, 2000 wide, precedes the back edge, 1000 wide, and the face follows both. The
    // drawings indexed below rely on this order.
    ASSERT_EQ(Starts(area), (std::vector<long>{20, 30, 0}));
    const DisplayTest::Drawn& front = area.drawn[0];
    EXPECT_EQ(front.fillColour, EdgeFront);
    EXPECT_EQ(front.lineColour, Blue);
    EXPECT_EQ(front.fillStyle, Solid);
    EXPECT_EQ(front.lineStyle, Solid);
    EXPECT_TRUE(front.fill);
    EXPECT_EQ(front.attributes, (std::vector<std::wstring>{Front}));
    const DisplayTest::Drawn& back = area.drawn[1];
    // The back edge keeps the blue stroke of the front one but is told apart by its own fill
    // colour, the hatch and the dashed line.
    EXPECT_EQ(back.fillColour, EdgeBack);
    EXPECT_EQ(back.lineColour, Blue);
    EXPECT_EQ(back.fillStyle, Hatch);
    EXPECT_EQ(back.lineStyle, Dashed);
    EXPECT_EQ(back.attributes, (std::vector<std::wstring>{Back}));

    RecordingArea equal;
    DrawElements(equal, 0, {WithEdges(1000, 1000)});
    // With equal widths the back edge goes first, so the order is 30, 20, 0 and not the 20, 30, 0
    // of the wider front edge.
    EXPECT_EQ(Starts(equal), (std::vector<long>{30, 20, 0}));

    // Help colours; a countersink of an element milled afterwards is red.
    RecordingArea help;
    MintingObject helpElement = WithEdges(2000, 1000);
    helpElement.drawInfo.displayFlags.bits = 0x1;
    MintingObject milled = WithEdges(2000, 0);
    milled.drawInfo.displayFlags.bits = 0x20;
    milled.drawInfo.shape.front = Halvorn::PWCore::CounterSinkEdge(0, 3, 2000, 0.0, 1.0);
    DrawElements(help, 0, {helpElement, milled});
    // Five drawings are three of the help element (two edges and the face) and two of the milled
    // one, whose back edge has width 0. Index 3 is therefore the countersink of the milled
    // element.
    ASSERT_EQ(help.drawn.size(), 5u);
    EXPECT_EQ(help.drawn[0].fillColour, EdgeFrontHelp);
    EXPECT_EQ(help.drawn[0].lineColour, HelpStroke);
    EXPECT_EQ(help.drawn[1].fillColour, EdgeBackHelp);
    EXPECT_EQ(help.drawn[3].lineColour, Red);
}

TEST(Display2DDrawing, EdgesUnfilledInOutlineTypesAndDepthsInTheWeighing)
{
    RecordingArea outline;
    DrawElements(outline, 2, {WithEdges(2000, 1000)});
    // The type does not drop the edges: both are still drawn along with the face, but without fill
    // and with the transparent fill style.
    ASSERT_EQ(outline.drawn.size(), 3u);
    EXPECT_FALSE(outline.drawn[0].fill);
    EXPECT_EQ(outline.drawn[0].fillStyle, Clear);

    RecordingArea weighing;
    DrawElements(weighing, 5, {WithEdges(2000, 1000)});
    // The element's depth, the linear edge 100 + tan 45° x 2000 / 2, the
    // rounded edge 1000 / 2, the element's depth again for its surface.
    EXPECT_EQ(weighing.depths, (std::vector<std::int32_t>{500, 1100, 500, 500}));
}

TEST(Display2DDrawing, TypeFourIsABlackPanelWithWhiteMachining)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    display.SetDrawingType(4);
    MintingObject outline = Square(0, 2000, 0, 1);
    outline.drawInfo.shape.surfaces = {PanelTest::RectangleSurface(0, 0, 100, 50)};
    // The panel outline enters through Put, the machining through Create. Starting with the
    // outline matches its place at the bottom of the drawing.
    display.Put(outline, {});
    MintingObject hole = WithEdges(2000, 1000);
    hole.drawInfo.shape.depth = -1;
    hole.drawInfo.shape.surfaces = {PanelTest::RectangleSurface(10, 0, 11, 1)};
    // This element at x = 40 lies on side 1 and must leave no trace in type 4, so 40 is missing
    // from the expected starts.
    MintingObject back = Square(40, 500, 0, 2, 1);
    // One print carries both a picture and a symbol, so the test can tell them apart: the symbol
    // at x = 60 is drawn, while the face at 50 and the picture are not.
    MintingObject printed = Square(50, 0, 0x2, 0);
    printed.drawInfo.decoration = Halvorn::PWCore::DecorationGraphic{};
    Halvorn::Drawing symbol;
    symbol.Append(Halvorn::FancyPath({Halvorn::Path(Halvorn::Rect<double, 0u>({60, 0}, {61, 1}))},
                                     Halvorn::FancyPath::Style{0, 1, 0xFF000000u, 0x00FFFFFFu, -1.0},
                                     Halvorn::Transformation()));
    printed.drawInfo.symbol = std::make_unique<Halvorn::PWCore::DrawingSymbol>(std::move(symbol));
    display.Create(hole);
    display.Create(back);
    display.Create(printed);
    display.Finalize();
    // The outline once, the print's symbol, the hole's front edge and face;
    // no back edge, no back or printed face, no picture.
    ASSERT_EQ(Starts(area), (std::vector<long>{0, 60, 20, 10}));
    // The indices follow the starts checked above: 0 is the outline, 1 the symbol, 2 the hole's
    // front edge and 3 its face. The symbol precedes the hole although its element was created
    // last.
    EXPECT_EQ(area.drawn[0].fillColour, Black);
    EXPECT_EQ(area.drawn[0].lineColour, White);
    EXPECT_TRUE(area.drawn[0].fill);
    EXPECT_EQ(area.drawn[2].fillColour, White);
    EXPECT_EQ(area.drawn[2].lineColour, Black);
    // The edge has a black line colour but the transparent line style, and the face has no line
    // colour at all, so the white machining gets no visible outline.
    EXPECT_EQ(area.drawn[2].lineStyle, Clear);
    EXPECT_EQ(area.drawn[3].fillColour, White);
    EXPECT_EQ(area.drawn[3].lineColour, None);
    EXPECT_TRUE(area.drawn[3].fill);
    EXPECT_TRUE(area.pictureTypes.empty());
}

TEST(Display2DDrawing, PlacedPicturesGoToTheAreaOutsideTypeFour)
{
    // Each type gets an area of its own, so the recorded list holds the pictures of that type
    // alone.
    for (std::int32_t type : {0, 3, 4, 6}) {
        RecordingArea area;
        MintingObject printed = Square(0, 0, 0x2, 0);
        printed.drawInfo.decoration = Halvorn::PWCore::DecorationGraphic{};
        DrawElements(area, type, {printed});
        // The area receives the drawing type with the picture: exactly one entry equal to the
        // type, or an empty list for type 4.
        EXPECT_EQ(area.pictureTypes, type == 4 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{type});
    }
}

TEST(Display2DDrawing, AColourListColoursTheSurfacesInTurn)
{
    RecordingArea area;
    MintingObject e = Square(0, 100);
    e.drawInfo.shape.surfaces.push_back(PanelTest::RectangleSurface(2, 0, 3, 1));
    e.drawInfo.shape.surfaces.push_back(PanelTest::RectangleSurface(4, 0, 5, 1));
    // Two colours for three surfaces: the first is red, the second green, and the third repeats
    // the last colour instead of starting over with red. The words hold red above green above
    // blue, with alpha on top: 0xFF00FF00 is {0, 255, 0, 255}.
    e.drawInfo.decoration = std::vector<std::uint64_t>{0xFFFF0000u, 0xFF00FF00u};
    DrawElements(area, 0, {e});
    ASSERT_EQ(area.drawn.size(), 3u);
    EXPECT_EQ(area.drawn[0].fillColour, Red);
    EXPECT_EQ(area.drawn[1].fillColour, (Color{0, 255, 0, 255}));
    EXPECT_EQ(area.drawn[2].fillColour, (Color{0, 255, 0, 255}));
}

TEST(Display2DDrawing, EngravingColourFilter)
{
    // Engravings of the light colour (number 5), of black (0) and without
    // colour (the template's -1), one printed light engraving with an edge.
    MintingObject light = Square(0, 100, 0x40, 3);
    light.drawInfo.decoration = std::vector<std::uint64_t>{PanelTest::Light};
    MintingObject black = Square(10, 100, 0x40, 3);
    black.drawInfo.decoration = std::vector<std::uint64_t>{PanelTest::Black};
    // It keeps the decoration empty on purpose: an engraving without a colour is what the filter
    // -1 has to find.
    MintingObject plain = Square(25, 100, 0x40, 3);
    MintingObject printed = WithEdges(2000, 0);
    // 0x42 joins the engraving bit 0x40 and the printed bit 0x2, so this element answers to both
    // rules.
    printed.drawInfo.displayFlags = {0x42, 3, 0};
    // Replaces the face at x = 0 that WithEdges brings, which would otherwise be confused with the
    // light engraving at the same place. Two faces show that the filter acts on all surfaces of
    // the element.
    printed.drawInfo.shape.surfaces = {PanelTest::RectangleSurface(40, 0, 41, 1),
                                       PanelTest::RectangleSurface(50, 0, 51, 1)};
    printed.drawInfo.decoration = std::vector<std::uint64_t>{PanelTest::Light};
    const std::vector<MintingObject> all{light, black, plain, printed};
    // The printed engraving comes first: its edge (x = 20) and faces.
    const struct Case {
        // The printed engraving's edge at 20 appears under every filter. Its faces at 40 and 50
        // appear for -9999 and -9998, but not for 5, although its colour is the light one. The
        // unprinted engravings need -9999 or their own number: 5 gives the one at 0, -1 the one at
        // 25, and -9998 none of them.
        std::int32_t filter;
        std::vector<long> drawn;
    } cases[] = {
        {-9999, {20, 40, 50, 0, 10, 25}},
        {5, {20, 0}},
        {-1, {20, 25}},
        {-9998, {20, 40, 50}},
        {7, {20}}, // a number the template lacks
    };
    for (const Case& c : cases) {
        RecordingArea area;
        DrawElements(area, 0, all, c.filter);
        EXPECT_EQ(Starts(area), c.drawn) << c.filter;
    }
}

TEST(Display2DDrawing, ResidualTracksInTheEngravingCheck)
{
    MintingObject e = Square(0, 100, 0x40, 3);
    // The 400 of the residual edge lies between the track widths 300 and 500 of the next line, so
    // the engraving check has one narrower and one wider track to treat differently.
    e.drawInfo.shape.front = Halvorn::PWCore::ResidualEdge(0, 3, 0.0, 0.0, 400);
    e.drawInfo.shape.surfaces = {Track(10, 300), Track(20, 500), PanelTest::RectangleSurface(0, 0, 1, 1)};
    RecordingArea check;
    DrawElements(check, 1, {e});
    // The narrow track red at once with the side's text, the face, the wide
    // track black after it.
    ASSERT_EQ(Starts(check), (std::vector<long>{10, 0, 20}));
    EXPECT_EQ(check.drawn[0].lineColour, Red);
    // The track carries the side and the engraving text but no print text. The engraving is
    // unnamed, because the element has no colour to look up in the template.
    EXPECT_EQ(check.drawn[0].attributes, (std::vector<std::wstring>{Front, L"plw:engraving=\"1\" "}));
    EXPECT_EQ(check.drawn[2].lineColour, Black);
    EXPECT_EQ(check.drawn[2].fillColour, (Color{0, 0, 0, 0}));

    RecordingArea normal;
    DrawElements(normal, 0, {e});
    // In type 0 the tracks are not set apart: the surfaces come in the order of their list, and
    // the narrow track is grey like a face rather than red.
    EXPECT_EQ(Starts(normal), (std::vector<long>{10, 20, 0}));
    EXPECT_EQ(normal.drawn[0].lineColour, FaceGrey);
}

MintingObject WithSymbol(std::uint32_t line, std::uint32_t fill, std::int32_t side)
{
    MintingObject e = Square(0, 100, 0, 2, side);
    // Without surfaces of its own the element can draw nothing but its symbol, so a single
    // recorded drawing must come from there.
    e.drawInfo.shape.surfaces.clear();
    Halvorn::Drawing drawing;
    drawing.Append(Halvorn::FancyPath({Halvorn::Path(Halvorn::Rect<double, 0u>({0, 0}, {1, 1}))},
                                      Halvorn::FancyPath::Style{0, 0, line, fill, -1.0}, Halvorn::Transformation()));
    // A second path, wrapped as a Printable, that the display must leave out. Were it drawn, the
    // count of one drawing would fail.
    drawing.Append(Halvorn::Printable<Halvorn::FancyPath>(
        Halvorn::FancyPath({Halvorn::Path(Halvorn::Rect<double, 0u>({5, 0}, {6, 1}))}, {}, Halvorn::Transformation())));
    auto symbol = std::make_unique<Halvorn::PWCore::DrawingSymbol>(std::move(drawing));
    // Set before the move below, after which the local pointer is null and the element holds the
    // symbol through its base type.
    symbol->attributeTexts = {"plw:bolt=\"GW30 8000\" "};
    e.drawInfo.symbol = std::move(symbol);
    // Moves the symbol by 10 along x, so that its path, starting at 0, has to appear at 10. This
    // shows that the element's placement also applies to the symbol.
    e.drawInfo.deformation = Halvorn::Placement(Halvorn::Point<double, 0u>(10.0, 0.0));
    return e;
}

TEST(Display2DDrawing, SymbolDrawingsDrawTheirStyledPathsOnly)
{
    // Style words hold red in the lowest byte: 0xFF0000FF is red here, whereas the colour-list
    // decorations write red as 0xFFFF0000. A zero top byte, as in 0x00FFFFFF, makes the line or
    // fill transparent. The fill flag and the fill style are checked separately because they can
    // differ: type 2 keeps the solid style without filling, and type 1 on the back fills with the
    // transparent style.
    const struct Case {
        const char* what;
        std::int32_t type, side;
        std::uint32_t line, fill;
        std::int32_t lineStyle, fillStyle;
        bool filled;
    } cases[] = {
        {"red outline", 0, 0, 0xFF0000FFu, 0x00FFFFFFu, Solid, Clear, false},
        {"green face", 0, 0, 0x00FFFFFFu, 0xFF00FF00u, Clear, Solid, true},
        {"green face, type 2", 2, 0, 0xFF0000FFu, 0xFF00FF00u, Solid, Solid, false},
        {"green face on the back", 0, 1, 0xFF0000FFu, 0xFF00FF00u, Dashed, Hatch, true},
        {"green face on the back, type 1", 1, 1, 0xFF0000FFu, 0xFF00FF00u, Dashed, Clear, true},
    };
    for (const Case& c : cases) {
        RecordingArea area;
        DrawElements(area, c.type, {WithSymbol(c.line, c.fill, c.side)});
        ASSERT_EQ(area.drawn.size(), 1u) << c.what;
        const DisplayTest::Drawn& d = area.drawn[0];
        EXPECT_EQ(d.lineColour, FromStyleWord(c.line)) << c.what;
        EXPECT_EQ(d.fillColour, FromStyleWord(c.fill)) << c.what;
        EXPECT_EQ(d.lineStyle, c.lineStyle) << c.what;
        EXPECT_EQ(d.fillStyle, c.fillStyle) << c.what;
        EXPECT_EQ(d.fill, c.filled) << c.what;
        // Placed by the element, with the symbol's texts after the element's.
        EXPECT_NEAR(d.Start().x, 10.0, 1e-9) << c.what;
        // The symbol's text is the last one, after the element's own texts, so checking the end of
        // the list is enough.
        EXPECT_EQ(d.attributes.back(), L"plw:bolt=\"GW30 8000\" ") << c.what;
    }
}

// A symbol that holds no drawing.
struct OtherSymbol : Halvorn::PWCore::ElementSymbol {
    // There is no state to copy, so a new object is a full clone.
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<OtherSymbol>(); }
};

TEST(Display2DDrawing, ASymbolWithoutDrawingIsABugOfThatElement)
{
    // Created before the drawing, so that it is in place when the error is logged.
    PanelTest::LogRecorder log;
    RecordingArea area;
    MintingObject broken = Square(0, 100);
    broken.drawInfo.symbol = std::make_unique<OtherSymbol>();
    // The broken element goes first, so that the one at x = 10 proves that the pass continues
    // after the error. The face of the broken one, at x = 0, is still expected too.
    DrawElements(area, 0, {broken, Square(10, 200)});
    EXPECT_EQ(Starts(area), (std::vector<long>{0, 10}));
    // One error in all: the sound element adds none, and the broken one is reported once.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Some elements may not show correctly: Error while drawing "
                                                      "item. Error: BUG: Should find decoTuple in decoration where "
                                                      "there is none"}));
}

TEST(Display2DDrawing, TheOutlineFillsWithThePanelColourAndIsStrokedLast)
{
    // The outline (0, 0)-(100, 50) at x = 5 and a printed through element.
    const struct Case {
        std::int32_t type;
        // The two 5s are the outline drawn twice, first as a fill under everything and last as
        // strokes over the element at 10. In type 3 the print alone remains.
        std::vector<long> drawn;
        Color fill;
        bool filled;
    } cases[] = {
        {0, {5, 10, 5}, Color{0x33, 0x66, 0xCC, 255}, true},
        {2, {5, 10, 5}, Black, false},
        {3, {10}, None, false},
    };
    for (const Case& c : cases) {
        RecordingArea area;
        Display2D display(area, PanelTest::TestSettings());
        display.SetDrawingType(c.type);
        MintingObject outline = Square(0, 2000, 0, 1);
        outline.drawInfo.shape.surfaces = {PanelTest::RectangleSurface(0, 0, 100, 50)};
        // The panel colour is opaque; its word splits into 0x33, 0x66 and 0xCC, which the type 0
        // row expects back as the fill.
        outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFF3366CCu};
        outline.drawInfo.deformation = Halvorn::Placement(Halvorn::Point<double, 0u>(5.0, 0.0));
        display.Put(outline, {});
        display.Create(Square(10, -1, 0x2, 0));
        display.Finalize();
        EXPECT_EQ(Starts(area), c.drawn) << c.type;
        // The area gets the panel's extent once in every type, even in type 3, which draws no
        // outline. The range 0 to 100 of the rectangle, moved by 5, gives 5 to 105.
        ASSERT_EQ(area.shades.size(), 1u) << c.type;
        EXPECT_NEAR(area.shades[0].Left(), 5.0, 1e-9);
        EXPECT_NEAR(area.shades[0].Right(), 105.0, 1e-9);
        // Here the first and the last drawing are both the printed element, so the outline checks
        // below would not apply.
        if (c.type == 3)
            continue; // no outline
        const DisplayTest::Drawn& fill = area.drawn.front();
        EXPECT_EQ(fill.fillColour, c.fill) << c.type;
        EXPECT_EQ(fill.lineColour, None) << c.type;
        EXPECT_EQ(fill.fill, c.filled) << c.type;
        // The outline counts as visible from both sides, and unlike an element's face it carries
        // no print text.
        EXPECT_EQ(fill.attributes, (std::vector<std::wstring>{Both})) << c.type;
        EXPECT_FALSE(fill.converting);
        // The stroke pass is the counterpart of the fill: the fill has no line colour, and these
        // strokes have no fill.
        const DisplayTest::Drawn& strokes = area.drawn.back();
        EXPECT_EQ(strokes.lineColour, Black) << c.type;
        EXPECT_EQ(strokes.lineStyle, Solid) << c.type;
        EXPECT_FALSE(strokes.fill) << c.type;
        EXPECT_EQ(strokes.weighMode, 1) << c.type;
    }
}

} // namespace
