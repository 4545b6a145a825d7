// The colours and styles the 2D display gives element surfaces in each
// drawing type, how styles reach the area, and the colour conversion of
// printed elements, on the recording area.
#include "Display/Display2D.h"

#include "Display/DisplayColours.h"
#include "RecordingArea.h"
#include "TestSettings.h"

#include "Support/ImageHandlers.h"
#include "Surfaces/TrackSurface.h"

#include <gtest/gtest.h>

#include <optional>

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace {

using namespace Halvorn::DisplayColours;
using DisplayTest::RecordingArea;
using Halvorn::Display2D;

// Short names for the area's styles that keep the table below readable. Clear and Hatch serve as
// line styles too: an engraving in type 0 is expected without a stroke, and a track on the back in
// type 0 with a hatched one.
constexpr std::int32_t Solid = TDrawArea::StyleSolid;
constexpr std::int32_t Dashed = TDrawArea::StyleUserDash;
constexpr std::int32_t Clear = TDrawArea::StyleTransparent;
constexpr std::int32_t Hatch = TDrawArea::StyleCrossDiagHatch;

// An open 5 mm line with a stroke width. The width is expected to reach the area unchanged, so 300
// here is 300 as the recorded line width.
Halvorn::SurfaceUnion Track(std::uint64_t width)
{
    Halvorn::Path line(Halvorn::Point<double, 0u>(0.0, 0.0));
    line.LineTo({5.0, 0.0});
    return Halvorn::TrackSurface(line, width, false);
}

TEST(Display2DStyles, SurfaceColoursAndStylesByDrawingType)
{
    const Color Brown{0x10, 0x20, 0x30, 255};
    // One row per combination of element and drawing type. Bit 0x1 stands for help, 0x2 for
    // printed, 0x20 for milled afterwards and 0x40 for engraved. Depth -1 is a through element,
    // while another negative depth such as -5 is expected to stay unfilled.
    const struct Case {
        const char* what;
        std::int32_t type, bits, depth, side;
        bool track;
        // Alpha, red, green and blue from the top byte down: 0xFF102030 must come out as Brown
        // {0x10, 0x20, 0x30, 255}. Left empty, the decoration that Square made stays in place.
        std::optional<std::uint32_t> colour; // decoration word
        // Compared even in rows that expect no fill: a through element on the back in type 1 has
        // to show White together with the clear fill style.
        Color fill, line;
        std::int32_t fillStyle, lineStyle;
        bool filled;
    } cases[] = {
        {"pocket", 0, 0, 500, 0, false, {}, FaceGrey, Black, Solid, Solid, true},
        {"coloured pocket", 0, 0, 500, 0, false, 0xFF102030u, Brown, Black, Solid, Solid, true},
        {"pocket on the back", 0, 0, 500, 1, false, {}, FaceGrey, Black, Hatch, Dashed, true},
        {"through", 0, 0, -1, 0, false, {}, White, Black, Solid, Solid, true},
        {"through on the back", 0, 0, -1, 1, false, {}, White, Black, Solid, Dashed, true},
        {"through on the back, type 6", 6, 0, -1, 1, false, {}, BackViolet, Black, Solid, Dashed, true},
        {"through on the back, type 1", 1, 0, -1, 1, false, {}, White, Black, Clear, Dashed, false},
        {"through on the back, type 2", 2, 0, -1, 1, false, {}, Black, Black, Clear, Dashed, false},
        {"help", 0, 0x1, 500, 0, false, {}, HelpFill, HelpStroke, Solid, Solid, true},
        {"printed help", 0, 0x3, 0, 0, false, 0xFF102030u, HelpFill, HelpStroke, Solid, Solid, true},
        {"help, type 2", 2, 0x1, 500, 0, false, {}, Black, HelpStroke, Solid, Solid, false},
        {"milled afterwards", 0, 0x20, 500, 0, false, {}, FaceGrey, Red, Solid, Solid, true},
        {"engraving", 0, 0x40, 100, 0, false, {}, FaceGrey, None, Solid, Clear, true},
        {"engraving, type 1", 1, 0x40, 100, 0, false, {}, FaceGrey, Black, Clear, Solid, false},
        {"other negative depth", 0, 0, -5, 0, false, {}, None, Black, Clear, Solid, false},
        {"track", 0, 0, 100, 0, true, {}, None, FaceGrey, Clear, Solid, false},
        {"coloured track", 3, 0x2, 100, 0, true, 0xFF102030u, None, Brown, Clear, Solid, false},
        {"track on the back", 0, 0, 100, 1, true, {}, None, FaceGrey, Clear, Hatch, false},
        {"track on the back, type 1", 1, 0, 100, 1, true, {}, None, FaceGrey, Clear, Dashed, false},
        {"help track", 0, 0x1, 100, 0, true, {}, None, HelpTrack, Clear, Solid, false},
        {"track, type 2", 2, 0, 100, 0, true, 0xFF102030u, None, Black, Clear, Solid, false},
    };
    // A fresh area and display for each row keep the styles of one element from passing for those
    // of the next.
    for (const Case& c : cases) {
        RecordingArea area;
        Display2D display(area, PanelTest::TestSettings());
        display.SetDrawingType(c.type);
        // Engraved rows take mode 3 and the others mode 2, so that bit 0x40 and the mode agree.
        Halvorn::PWCore::MintingObject e = DisplayTest::Square(0, c.depth, c.bits, c.bits & 0x40 ? 3 : 2, c.side);
        // The track replaces the square's surface instead of joining it, which keeps the count at
        // the single drawing asserted below.
        if (c.track)
            e.drawInfo.shape.surfaces = {Track(300)};
        if (c.colour)
            e.drawInfo.decoration = *c.colour;
        display.Create(e);
        display.Finalize();
        // This has to stop the test on failure, because the next line reads drawn[0].
        ASSERT_EQ(area.drawn.size(), 1u) << c.what;
        const DisplayTest::Drawn& d = area.drawn[0];
        EXPECT_EQ(d.fillColour, c.fill) << c.what;
        EXPECT_EQ(d.lineColour, c.line) << c.what;
        EXPECT_EQ(d.fillStyle, c.fillStyle) << c.what;
        EXPECT_EQ(d.lineStyle, c.lineStyle) << c.what;
        EXPECT_EQ(d.fill, c.filled) << c.what;
        if (c.track && c.type != 2) {
            EXPECT_EQ(d.lineWidth, 300) << c.what;
        }
    }
}

TEST(Display2DStyles, ApplyStyleZeroesTheLineWidthOnlyForAFill)
{
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    // A width that the checks can tell from a zeroed one. The call with a line colour comes first
    // because the call with a fill alone ends with the width at 0.
    area.SetLineWidth(500);
    display.ApplyStyle(None, Black, 1, 0, nullptr, 0.0);
    EXPECT_EQ(area.GetLineWidth(), 500);
    EXPECT_EQ(area.GetFillStyle(), Clear);
    // With None as the line colour the stroke is switched off in two ways, by width 0 and by the
    // clear line style.
    display.ApplyStyle(White, None, 0, 2, nullptr, 0.0);
    EXPECT_EQ(area.GetLineWidth(), 0);
    EXPECT_EQ(area.GetLineStyle(), Clear);
}

TEST(Display2DStyles, PatternsOnlyInDrawingTypesZeroAndSix)
{
    // A grey 4 x 4 image as PNG bytes, and bytes that are no image.
    Halvorn::UseImageHandler(wxBITMAP_TYPE_PNG);
    wxImage grey(4, 4);
    grey.SetRGB(wxRect(0, 0, 4, 4), 128, 128, 128);
    wxMemoryOutputStream out;
    ASSERT_TRUE(grey.SaveFile(out, wxBITMAP_TYPE_PNG));
    // Sized before the copy, since CopyTo writes into the buffer it is given and does not grow it.
    auto png = std::make_shared<std::vector<std::uint8_t>>(out.GetSize());
    out.CopyTo(png->data(), png->size());
    Halvorn::PWCore::DecorationImageMap patterns;
    patterns[500] = png;
    // Three zero bytes do not decode as an image, so a pattern chosen by the map's keys alone
    // would report 2000 as well as 500.
    patterns[2000] = std::make_shared<const std::vector<std::uint8_t>>(3, 0);
    for (std::int32_t type : {0, 1, 2, 3, 4, 5, 6}) {
        RecordingArea area;
        Display2D display(area, PanelTest::TestSettings());
        display.SetDrawingType(type);
        Halvorn::PWCore::MintingObject e = DisplayTest::Square(0, 0, 0x2);
        e.drawInfo.decoration = Halvorn::PWCore::DecorationColoursAndImages{patterns, {0xFF808080u}};
        // The second value, 0.5, is the one that must arrive as the angle of the pattern.
        e.drawInfo.deformation = Halvorn::Placement(Halvorn::DeformationInfo(1e-10, 0.5, 1.0, 1.0, 0.0), {});
        display.Create(e);
        display.Finalize();
        if (type == 0 || type == 6) {
            ASSERT_EQ(area.patternAngles.size(), 1u) << type;
            EXPECT_DOUBLE_EQ(area.patternAngles[0], 0.5);
            // The image that decodes, by its resolution.
            ASSERT_EQ(area.patternKeys.size(), 1u);
            EXPECT_EQ(area.patternKeys[0], (std::vector<std::int32_t>{500}));
        } else {
            EXPECT_TRUE(area.patternAngles.empty()) << type;
        }
    }
    // An empty map is no pattern.
    RecordingArea area;
    Display2D display(area, PanelTest::TestSettings());
    Halvorn::PWCore::MintingObject e = DisplayTest::Square(0, 0);
    e.drawInfo.decoration = Halvorn::PWCore::DecorationImageMap{};
    display.Create(e);
    display.Finalize();
    EXPECT_TRUE(area.patternAngles.empty());
}

TEST(Display2DStyles, PrintedColoursAreMixedOntoThePanelColour)
{
    const Color Grey{128, 128, 128, 255};
    // Mixing is expected for a printed element unless it is a help element (0x1), lies on a white
    // underlay (0x4) or is printed white (0x8). So 0x42, engraved and printed, converts, and 0x4A,
    // the same with 0x8 added, does not.
    const struct Case {
        const char* what;
        std::int32_t bits, mode;
        Halvorn::PWCore::ElementDecoration decoration;
        bool converting;
    } cases[] = {
        {"printed graphic", 0x2, 0, 0xFF808080u, true},
        {"printed engraving", 0x42, 3, std::vector<std::uint64_t>{0xFF808080u}, true},
        {"not printed", 0x0, 2, 0xFF808080u, false},
        {"printed help element", 0x3, 0, 0xFF808080u, false},
        {"printed on a white underlay", 0x6, 0, 0xFF808080u, false},
        {"printed white engraving", 0x4A, 3, std::vector<std::uint64_t>{0xFFFFFFFFu, 0xFF808080u}, false},
        {"white engraving not printed white", 0x42, 3, std::vector<std::uint64_t>{0xFFFFFFFFu, 0xFF808080u}, true},
    };
    for (const Case& c : cases) {
        RecordingArea area;
        Display2D display(area, PanelTest::TestSettings());
        display.SetConvertActive(true);
        // On a blue key the mixed grey differs from the plain one in each channel, {0, 0, 122}
        // against {128, 128, 128}, so a conversion that is skipped or added by mistake shows.
        area.SetColorKey({0, 0, 255, 255});
        Halvorn::PWCore::MintingObject e = DisplayTest::Square(0, 0, c.bits, c.mode);
        // The second surface takes the second entry of a two-colour list: with white and grey,
        // drawn[1] is the grey one, just as in the rows with a single colour.
        e.drawInfo.shape.surfaces.push_back(PanelTest::RectangleSurface(2, 0, 3, 1));
        e.drawInfo.decoration = c.decoration;
        display.Create(e);
        display.Finalize();
        ASSERT_EQ(area.drawn.size(), 2u) << c.what;
        const DisplayTest::Drawn& grey = area.drawn[1];
        EXPECT_EQ(grey.converting, c.converting) << c.what;
        // Help elements are drawn in their own colours whatever the decoration says, so neither
        // grey applies to them.
        if (c.bits & 0x1)
            continue;
        EXPECT_EQ(grey.fillColour, c.converting ? (Color{0, 0, 122, 255}) : Grey) << c.what;
    }
}

} // namespace
