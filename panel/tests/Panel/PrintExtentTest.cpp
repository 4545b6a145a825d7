// The print extent: the panel's print layer rendered at 75 dpi and the span
// of its printed pixels, a graphic that passes its deadline counted as its
// placeholder.
#include "ConfiguredPanel.h"
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "DynaPdfWrapper/PdfFileJobs.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Panel/PrintRaster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/log.h>

using namespace Halvorn::PWCore;

namespace {

// Millimetres per pixel at 75 dpi, as micrometres.
constexpr double Pixel = 338.66666666666667;

struct PrintExtent : PanelTest::ConfiguredPanel {
    // A printed engraving covering (left, bottom)-(right, top) mm, which
    // this element prints white.
    PanelTest::TestElement* AddPrint(double left, double bottom, double right, double top, bool help = false)
    {
        auto print = std::make_unique<PanelTest::TestElement>(panel, ElementTypeNumber::TextGravur);
        print->surfaces = {PanelTest::RectangleSurface(left, bottom, right, top)};
        print->SetEngraveType(EngravePrint, true);
        if (help)
            print->SetFlags(ElementFlags::HelpElement, ElementFlags::HelpElement);
        return static_cast<PanelTest::TestElement*>(panel->AppendElement(std::move(print)));
    }
};

TEST_F(PrintExtent, SpanOfThePrintedPixels)
{
    AddOutline(100000, 50000)->SetPrintWhite(true);
    AddPrint(20, 10, 30, 16);
    const PrintRaster raster = panel->RasterizePrintLayer(false, 75);
    // int(100 mm / 25.4 mm × 75 + 0.5) by int(50 / 25.4 × 75 + 0.5).
    EXPECT_EQ(raster.width, 295u);
    EXPECT_EQ(raster.pixels.size(), 295u * 148u);
    const Halvorn::Point<long, 3u> extent = panel->GetPrintExtent();
    EXPECT_NEAR(extent.x, 10000, 2 * Pixel);
    EXPECT_NEAR(extent.y, 6000, 2 * Pixel);
}

TEST_F(PrintExtent, CasesWithoutRaster)
{
    struct Case {
        const char* name;
        std::int32_t width, height;
        bool flood, printWhite, print, onlyHelp;
        long x, y;
    } cases[] = {
        // Flood white prints the whole outline, whatever is on it.
        {"flood", 100000, 50000, true, false, true, false, 100000, 50000},
        {"nothing printed", 100000, 50000, false, true, false, false, 0, 0},
        {"only white printed", 100000, 50000, false, false, true, false, 0, 0},
        {"only a help element", 100000, 50000, false, true, true, true, 0, 0},
        // A page narrower than one pixel: no raster, nothing divided by 0.
        {"no width", 100, 50000, false, true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel = PanelTest::MakePanel();
        Border* border = AddOutline(c.width, c.height);
        border->SetPrintFloodWhite(c.flood);
        border->SetPrintWhite(c.printWhite);
        if (c.print)
            AddPrint(0.01, 10, 0.05, 16, c.onlyHelp);
        const Halvorn::Point<long, 3u> extent = panel->GetPrintExtent();
        EXPECT_EQ(extent.x, c.x);
        EXPECT_EQ(extent.y, c.y);
        EXPECT_TRUE(panel->GetShowHelpElements()) << "the help settings are put back";
    }
}

TEST_F(PrintExtent, APrintOverTheWholeWidthTakesTheOutlinesWidth)
{
    AddOutline(100000, 50000)->SetPrintWhite(true);
    AddPrint(-1, 10, 101, 16);
    const Halvorn::Point<long, 3u> extent = panel->GetPrintExtent();
    EXPECT_EQ(extent.x, 100000);
    EXPECT_NEAR(extent.y, 6000, 2 * Pixel);
}

// A graphic taken in before whose render passes its deadline (4,000
// clipping triangles, each slowing every one of the 4,000 fills after it,
// heavy enough for a fast machine too),
// at a fifth of its 70.56 mm: the layer's render is stopped, the graphic
// found alone, its refusal told once, and the layer drawn again with its
// placeholder, which prints its box; the next extent draws the
// placeholder at once.
TEST_F(PrintExtent, AGraphicPassingItsDeadlinePrintsItsPlaceholder)
{
    Halvorn::ForgetRefusedGraphics();
    AddOutline(100000, 50000)->SetPrintWhite(true);
    std::ifstream in(PW_SOURCE_DIR
                     "/panel/tests/Panel/Objects/data/graphics/bounds/clip-stack-4000-triangles-4000-fills.pdf",
                     std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    auto file = std::make_unique<hvnGraphFile>(panel.get());
    file->Document = Halvorn::LoadPdfDocumentWithin(Halvorn::MakePdfBuffer(bytes), bytes.size());
    file->FileId = 1;
    hvnGraphFile* kept = file.get();
    panel->GetGraphFiles().Add(std::move(file));
    auto graphic = std::make_unique<GraphItem>(panel);
    graphic->SetPropertyInt("File", panel->GetGraphFiles().IndexOf(kept));
    graphic->SetScale(2000, 2000);
    graphic->SetPosition({20000, 10000});
    graphic->Update();
    panel->AppendElement(std::move(graphic));
    ASSERT_FALSE(Halvorn::RefusalOfGraphic(kept->Document.GetBuffer())) << "its facts read within the bounds";

    struct Errors : wxLog {
        std::vector<wxString> texts;
        wxLog* previous = wxLog::SetActiveTarget(this);
        ~Errors() override { wxLog::SetActiveTarget(previous); }
        void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
        {
            if (level == wxLOG_Error)
                texts.push_back(text);
        }
    } errors;
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        const Halvorn::Point<long, 3u> extent = panel->GetPrintExtent();
        EXPECT_NEAR(extent.x, 14112, 2 * Pixel);
        EXPECT_NEAR(extent.y, 14112, 2 * Pixel);
    }
    EXPECT_TRUE(Halvorn::RefusalOfGraphic(kept->Document.GetBuffer()));
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_TRUE(errors.texts[0].StartsWith(
        wxString::FromUTF8("Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung dauert länger als")))
        << errors.texts[0];
}

} // namespace
