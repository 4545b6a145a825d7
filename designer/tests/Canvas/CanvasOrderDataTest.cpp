// The canvas's side of the order-data pane: the filter lists of colours and
// bolts, and the row the user picks.
#include "Support/CanvasWindow.h"

#include "Display/Display2D.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Objects/HPGLFile.h"
#include "Paths/Path.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CanvasTest;
using Halvorn::PWCore::ElementFlags::HelpElement;

namespace {

// An engraved line of the colour.
Halvorn::PWCore::GravurItem& AddText(Halvorn::PWCore::Platte& panel, std::int32_t colour)
{
    // The owner is taken from the panel's first element because the helper gets only a reference
    // to the panel. The new item is moved into the panel, so the pointer that AppendElement
    // returns is the one way left to reach it.
    auto* line = static_cast<Halvorn::PWCore::GravurItem*>(
        panel.AppendElement(std::make_unique<Halvorn::PWCore::GravurItem>(PanelOf(*panel.GetFirstElement()))));
    line->SetColor(colour);
    line->Update();
    return *line;
}

// A vector can be compared with a literal list in one EXPECT_EQ, which checks order, count and
// texts together and prints both sides on failure.
std::vector<wxString> Lines(const wxArrayString& array)
{
    return std::vector<wxString>(array.begin(), array.end());
}

} // namespace

TEST(CanvasOrderData, ColourRowsAreSortedWithPrintAndUnknownColours)
{
    CanvasWindow window(MakePanel({}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    AddText(panel, 5);
    AddText(panel, 2);
    AddText(panel, 5);
    // The help element's colour 7 must give no row, and the two lines of colour 5 must share one.
    AddText(panel, 7).SetFlags(HelpElement, HelpElement);
    wxArrayString labels;
    wxArrayString values;
    window.Canvas().FillColourList(labels, values);
    EXPECT_EQ(Lines(values), (std::vector<wxString>{"-9999", "2", "5"}));
    EXPECT_EQ(Lines(labels), (std::vector<wxString>{"Alle Farben", "Unbekannte Farbe: 2", "Hell"}));

    // This one element accounts for both new rows: -9998 for being printed, and 0 for its colour.
    AddText(panel, 0).SetEngraveType(Halvorn::PWCore::EngravePrint, true);
    // The arrays still hold the three rows of the first call. FillColourList has to replace them,
    // or the comparison would find eight rows instead of five.
    window.Canvas().FillColourList(labels, values);
    EXPECT_EQ(Lines(values), (std::vector<wxString>{"-9999", "-9998", "0", "2", "5"}));
    EXPECT_EQ(labels[1], "Druck");
}

// The pens of an HPGL engraving add their colours to those of the texts,
// one row per colour (the test template names only 5).
TEST(CanvasOrderData, PenColoursJoinTheTextColours)
{
    CanvasWindow window(MakePanel({}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    AddText(panel, 2);
    AddText(panel, 5);
    auto file = std::make_unique<THPGLFile>();
    // Each pen gets a line of its own, pen 1 to (10, 5) and pen 2 to (20, 5), so that the
    // engraving has two pens to colour.
    for (int pen = 1; pen <= 2; ++pen) {
        Halvorn::Path path(Halvorn::Point<double, 0u>(0, 0));
        path.LineTo({10.0 * pen, 5});
        file->AddPenPaths({path}, pen);
    }
    file->ComputeBounds();
    file->Name = "plot.plt";
    // Add takes over the file and leaves the unique_ptr empty, so the address is kept here to look
    // up the index afterwards.
    THPGLFile* raw = file.get();
    panel.GetHPGLFiles().Add(std::move(file));
    auto engraving = std::make_unique<Halvorn::PWCore::HPGLGravur>(PanelOf(*panel.GetFirstElement()));
    // The engraving names its file by the index in the panel's list, so the file has to be added
    // first. The two pens checked next come from that file.
    engraving->SetPropertyInt("File", panel.GetHPGLFiles().IndexOf(raw));
    ASSERT_EQ(engraving->GetPens().size(), 2u);
    // This is a copy: the new colours take effect only through SetPens below.
    std::vector<Halvorn::PWCore::HPGLPenSetting> pens = engraving->GetPens();
    // Colour 5 is already used by a text and must not give a second row, while 7 is new. Together
    // with the texts' 2 and 5 the list becomes 2, 5, 7.
    pens[0].ColorNumber = 5;
    pens[1].ColorNumber = 7;
    engraving->SetPens(pens);
    engraving->Update();
    panel.AppendElement(std::move(engraving));

    wxArrayString labels;
    wxArrayString values;
    window.Canvas().FillColourList(labels, values);
    EXPECT_EQ(Lines(values), (std::vector<wxString>{"-9999", "2", "5", "7"}));
    EXPECT_EQ(Lines(labels),
              (std::vector<wxString>{"Alle Farben", "Unbekannte Farbe: 2", "Hell", "Unbekannte Farbe: 7"}));
}

TEST(CanvasOrderData, BoltRowsOnePerIdAndLength)
{
    CanvasWindow window(MakePanel({}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    const auto owner = PanelOf(*panel.GetFirstElement());
    // Despite its name the lambda only builds the bolt. The caller decides whether it goes into
    // the panel or into a group.
    const auto addBolt = [&](const wxString& id, std::int32_t length) {
        auto bolt = std::make_unique<Halvorn::PWCore::Bolt>(owner);
        bolt->SetBoltId(id);
        bolt->SetLength(length);
        return bolt;
    };
    panel.AppendElement(addBolt("GU30", 12500));
    // A second bolt of equal id and length must not add a row.
    panel.AppendElement(addBolt("GU30", 12500));
    std::vector<std::unique_ptr<Halvorn::PWCore::Element>> members;
    // Bolts inside a group count as well: this length occurs nowhere else, so the row GU30#10000
    // can come only from here.
    members.push_back(addBolt("GU30", 10000));
    auto group = std::make_unique<Halvorn::PWCore::Group>(owner);
    group->SetMembers(std::move(members));
    panel.AppendElement(std::move(group));
    panel.AppendElement(addBolt("XX99", 8000));

    wxArrayString labels;
    wxArrayString values;
    window.Canvas().FillBoltList(labels, values);
    // The key is the id, a '#' and the length in micrometres. The empty key of the first row
    // stands for no bolt, and the others follow in sorted order.
    EXPECT_EQ(Lines(values), (std::vector<wxString>{"", "GU30#10000", "GU30#12500", "XX99#8000"}));
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0], "Keine");
    // The label shows the length in millimetres, so 12500 becomes 12.5.
    EXPECT_EQ(labels[2], "Gewindebolzen (EI) / M3 / x 12.5mm");
    EXPECT_EQ(labels[3], "XX99#8000") << "a bolt the catalogue lacks is labelled by its key";
}

TEST(CanvasOrderData, APickedRowSetsTheFilterOrTheBoltSelection)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    // The mode decides where a picked value goes: in mode 0 it becomes the colour filter, in mode
    // 1 the bolt selection.
    canvas.SetProductionHelperMode(0);
    struct Case {
        const char* value;
        std::int32_t filter;
    };
    // The value is read as a leading number: "12 x" gives 12, and "abc", which has none, gives 0.
    // -9998 is the value of the print row in the colour list.
    for (const Case& c : {Case{"-9998", -9998}, Case{"5", 5}, Case{"12 x", 12}, Case{"abc", 0}}) {
        canvas.SelectOrderDataRow(c.value, 3);
        EXPECT_EQ(canvas.GetDisplay2D().GetEngravingColorFilter(), c.filter) << c.value;
    }
    EXPECT_EQ(canvas.GetSelectedOrderLine(), 3);
    canvas.SetProductionHelperMode(1);
    canvas.SelectOrderDataRow("GU30#12500", 2);
    EXPECT_EQ(canvas.GetOrderDataSelection(), "GU30#12500");
    canvas.SelectOrderDataRow("", 0);
    EXPECT_TRUE(canvas.GetOrderDataSelection().empty());
    EXPECT_EQ(canvas.GetDisplay2D().GetEngravingColorFilter(), 0) << "bolt mode leaves the colour filter";
}

TEST(CanvasOrderData, OnlyAnEngravedTopLevelEngravingCounts)
{
    CanvasWindow window(MakePanel({}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    EXPECT_FALSE(panel.HasEngravedElement());
    // Neither a printed line nor a help element may count. Both are present when the second check
    // still expects false, so the plain line added last is what turns the answer.
    AddText(panel, 0).SetEngraveType(Halvorn::PWCore::EngravePrint, true);
    AddText(panel, 0).SetFlags(HelpElement, HelpElement);
    EXPECT_FALSE(panel.HasEngravedElement());
    AddText(panel, 0);
    EXPECT_TRUE(panel.HasEngravedElement());
}
