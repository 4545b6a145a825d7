// The element dialog base around the edit: the reference-point radio
// group, a pseudo-element's grid of
// table-valued properties filled and stored cell by cell or whole, the
// display switches of the element's panel after a help element is stored,
// the parent window frozen while the dialog lives, and a preview that fails
// left blank with one warning.
#include "dlgOther/Elements/EditElementDlg.h"
#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/PropertyInfo.h"
#include "RecordedNotices.h"
#include "Support/Goof.h"

#include "LogRecorder.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::PropertyInfo;
namespace Hd = HoleDialogId;
namespace Kind = Halvorn::PWCore::PropertyKind;

namespace {

// A pseudo-element with a pen list of three rows; each pen has a colour (a
// choice) and a tool (a text).
class PenTable : public Element {
public:
    explicit PenTable(std::weak_ptr<Halvorn::PWCore::ElementPanel> panel) : Element(0, std::move(panel)) {}

    // The key decides the answer: "PenList" gives the row names, one to a line, and "2/Color" or
    // "2/Tool" gives one cell. A key with another ending yields nullopt, but a row that is not in
    // the maps, such as "4/Tool", makes at() throw.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool) const override
    {
        if (key == "PenList")
            return PropertyInfo(key, Kind::TextValue, "1\n2\n3", wxString());
        // The value is a zero-based index into the choices, so 1 for "2/Color" reads "rot".
        if (key.EndsWith("/Color"))
            return PropertyInfo(key, Kind::IndexChoice, colours.at(key), "schwarz\nrot\nblau", wxString());
        if (key.EndsWith("/Tool"))
            return PropertyInfo(key, Kind::TextValue, tools.at(key), wxString());
        return std::nullopt;
    }
    bool SetProperty(const PropertyInfo& descriptor) override
    {
        // Counted before the key is looked at, so a store under an unknown key counts too and also
        // returns true. Colours are taken from the number in the descriptor, tools from its text.
        ++stores;
        if (descriptor.key.EndsWith("/Color"))
            colours[descriptor.key] = descriptor.value;
        else if (descriptor.key.EndsWith("/Tool"))
            tools[descriptor.key] = descriptor.text;
        return true;
    }

    // The keys are row name, slash and column name, and must match the rows of "PenList" and the
    // columns in the dialog's grid table.
    std::map<wxString, std::int32_t> colours{{"1/Color", 0}, {"2/Color", 1}, {"3/Color", 2}};
    std::map<wxString, wxString> tools{{"1/Tool", "F1"}, {"2/Tool", "F2"}, {"3/Tool", "F3"}};
    // Tests set this to 0 just before the step they measure, so that stores made while filling do
    // not count.
    mutable int stores = 0;
};

class PenDialog : public hvnEditElementDlg {
public:
    explicit PenDialog(DialogHost& host) : hvnEditElementDlg(host)
    {
        // The grid needs the created window as its parent, and its id must be the one in the grid
        // table for the base to find it. The single row it starts with is replaced when the list
        // is filled.
        Create(nullptr, wxID_ANY, "pens", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        grid = new wxGrid(this, 10158);
        grid->CreateGrid(1, 2);
        auto* top = new wxBoxSizer(wxVERTICAL);
        top->Add(grid, 1, wxGROW);
        SetSizer(top);
    }
    // Ownership goes to the caller; pens only borrows the object and is valid as long as the base
    // keeps it. The test expects pens to be set right after construction, so this must be reached
    // from the constructor's body: virtual calls made in the base's own constructor would not
    // arrive here.
    std::unique_ptr<Element> CreateWorkElement() override
    {
        auto made = std::make_unique<PenTable>(GetPreviewPanel());
        pens = made.get();
        return made;
    }
    // There are no single controls to bind, so the table holds nothing but its end row with id -1.
    const PropertyControlRow* GetPropertyControlTable() const override { return NoRows; }
    const GridDescriptor* DoGetGridTables() const override { return Grids; }

    wxGrid* grid = nullptr;
    PenTable* pens = nullptr;

private:
    static inline const PropertyControlRow NoRows[] = {{-1, nullptr}};
    // Row names come from "PenList", and each is joined with a column name, as in "3/Color". The
    // two named columns match the two of the grid; the "*" after them is not a column.
    static inline const GridDescriptor Grids[] = {{10158, L"PenList", {L"Color", L"Tool", L"*"}},
                                                  {-1, nullptr, {nullptr}}};
};

TEST(ElementDialogGrids, TheGridShowsEveryCellAndStoresTheChangedOne)
{
    TestSupport::TestDialogHost host;
    PenDialog dialog(host);
    ASSERT_NE(dialog.pens, nullptr);
    EXPECT_EQ(dialog.GetWorkElement(), dialog.pens);
    dialog.TransferDataToWindow();
    // Filled twice: the rows are made anew, not added.
    dialog.PropertyToControl(-1, -1);
    ASSERT_EQ(dialog.grid->GetNumberRows(), 3);
    EXPECT_EQ(dialog.grid->GetCellValue(1, 0), "rot");
    EXPECT_EQ(dialog.grid->GetCellValue(2, 1), "F3");
    EXPECT_EQ(dialog.grid->GetRowLabelValue(2), "3");
    wxGridCellEditor* editor = dialog.grid->GetCellEditor(0, 0);
    EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(editor), nullptr);
    // GetCellEditor hands out a counted reference, which the caller has to give back or the editor
    // leaks.
    editor->DecRef();

    dialog.pens->stores = 0;
    dialog.grid->SetGridCursor(1, 1);
    dialog.grid->SetCellValue(1, 1, "F9");
    // SetCellValue raises no event of its own, so the change a user would cause is sent by hand.
    // Its row 1 and column 1 lead to "2/Tool", and only that cell may be stored.
    wxGridEvent changed(10158, wxEVT_GRID_CELL_CHANGED, dialog.grid, 1, 1);
    dialog.grid->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(dialog.pens->tools["2/Tool"], "F9");
    EXPECT_EQ(dialog.pens->stores, 1);
    EXPECT_TRUE(dialog.IsModified());

    dialog.pens->stores = 0;
    dialog.grid->SetCellValue(0, 0, "blau");
    // With -1 the whole grid is stored: 3 rows by 2 columns make 6 stores although one cell
    // differs. "blau" is the third choice and is stored as 2.
    dialog.ControlToProperty(-1);
    EXPECT_EQ(dialog.pens->stores, 6);
    EXPECT_EQ(dialog.pens->colours["1/Color"], 2);
}

// A dialog of the base with the reference-point radio group, editing
// printed graphics.
class GraphicDialog : public hvnEditElementDlg {
public:
    explicit GraphicDialog(DialogHost& host) : hvnEditElementDlg(host)
    {
        Create(nullptr, wxID_ANY, "graphic", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        auto* top = new wxBoxSizer(wxVERTICAL);
        // Only the first button starts a group; the following ones join it, so choosing one clears
        // the others.
        for (const RefPointRadio& radio : RefPointRadios)
            top->Add(new wxRadioButton(this, radio.id, wxString::Format("%d", radio.value), wxDefaultPosition,
                                       wxDefaultSize, radio.id == RefPointRadios[0].id ? wxRB_GROUP : 0));
        SetSizer(top);
    }
    int GetElementType() const override { return 15; }
    const PropertyControlRow* GetPropertyControlTable() const override { return Rows; }

private:
    // One row with the id 20400 stands for the whole group: the test chooses the button 20403 and
    // still expects "RefPoint" to be stored.
    static inline const PropertyControlRow Rows[] = {{20400, L"RefPoint"}, {-1, nullptr}};
};

TEST(ElementDialogRefPoint, TheRadiosShowTheOfferedPointsAndStoreTheChosenOne)
{
    TestSupport::HolePanel document;
    TestSupport::TestDialogHost host;
    host.panel = document.panel;
    // The panel takes ownership of the graphic; the pointer is kept only for looking at the
    // original later.
    auto* graphic = static_cast<Halvorn::PWCore::GraphItem*>(
        document.panel->AppendElement(std::make_unique<Halvorn::PWCore::GraphItem>(document.panel)));
    graphic->SetRefPoint(4);
    GraphicDialog dialog(host);
    dialog.SetElement(graphic);
    dialog.TransferDataToWindow();
    // A graphic offers the points 0 to 4.
    for (const RefPointRadio& radio : RefPointRadios) {
        auto& button = TestSupport::ControlOf<wxRadioButton>(dialog, radio.id);
        // Buttons for points above 4 exist in the dialog but must be disabled.
        EXPECT_EQ(button.IsEnabled(), radio.value <= 4) << radio.id;
        EXPECT_EQ(button.GetValue(), radio.value == 4) << radio.id;
    }
    auto& centre = TestSupport::ControlOf<wxRadioButton>(dialog, 20403);
    centre.SetValue(true);
    // Setting the value from code sends no event, so the click's event is sent separately. The
    // button 20403 carries the value 2.
    TestSupport::SendFrom(centre, wxEVT_RADIOBUTTON, 1);
    EXPECT_EQ(static_cast<Halvorn::PWCore::GraphItem*>(dialog.GetWorkElement())->GetRefPoint(), 2);
    // The choice reaches only the work element; the edited graphic keeps its 4 because the data
    // has not been transferred back.
    EXPECT_EQ(graphic->GetRefPoint(), 4);
    EXPECT_TRUE(dialog.IsModified());
}

TEST(ElementDialogStore, AStoredHelpElementSwitchesTheDisplayOfHelpElementsOn)
{
    TestSupport::HolePanel document;
    TestSupport::TestDialogHost host;
    host.panel = document.panel;
    // Held in an optional so that the recording can be ended before the checks.
    std::optional<PanelTest::RecordedNotices> notices(std::in_place);
    document.panel->SetShowHelpElements(false);
    // The first run finds the display off, switches it on and gives hint 10002. The second finds
    // it on already and must not repeat the hint, hence the count of 1 for both.
    for (int run = 0; run < 2; ++run) {
        hvnEditHoleDlg dialog(host, nullptr, 10056, "hole", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        dialog.SetElement(document.hole);
        dialog.TransferDataToWindow();
        TestSupport::Tick(dialog, Hd::HelpElement, true);
        dialog.TransferDataFromWindow();
    }
    // The numbers are copied out first, since the reset destroys the recorder.
    const std::vector<std::int32_t> hints = notices->HintNumbers();
    notices.reset();
    EXPECT_TRUE(document.panel->GetShowHelpElements());
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 10002), 1);
    EXPECT_NE(document.hole->GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement, 0);
}

TEST(ElementDialogParent, TheParentIsFrozenWhileTheDialogLives)
{
    TestSupport::TestDialogHost host;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "parent");
    {
        // The inner block matters: the frame is released by the dialog's destruction, so the next
        // check has to come after the brace.
        hvnEditHoleDlg dialog(host, frame, 10056, "hole", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        EXPECT_TRUE(frame->IsFrozen());
    }
    EXPECT_FALSE(frame->IsFrozen());
    {
        // Without a parent there is nothing to freeze, and a frame that merely exists must be left
        // alone.
        hvnEditHoleDlg dialog(host, nullptr, 10056, "hole", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        EXPECT_FALSE(frame->IsFrozen());
    }
    frame->Destroy();
    TestSupport::Settle();
}

// A hole dialog whose preview raises, as an element not fully set up does.
class FailingPreviewDialog : public hvnEditHoleDlg {
public:
    explicit FailingPreviewDialog(DialogHost& host)
        : hvnEditHoleDlg(host, nullptr, 10056, "hole", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
    {
    }
    void DrawPreview(wxDC&) override
    {
        // Counted before the throw, so that failed attempts show up in the count.
        ++paints;
        throw Halvorn::Error("Fehler: Bolzen nicht vollständig initialisiert!");
    }
    int paints = 0;
};

TEST(ElementDialogPreview, AFailingPreviewStaysBlankWithOneWarning)
{
    TestSupport::HolePanel document;
    TestSupport::TestDialogHost host;
    host.panel = document.panel;
    // Set up before the dialog, so that warnings from its very first paint are caught as well.
    PanelTest::LogRecorder log;
    FailingPreviewDialog dialog(host);
    dialog.SetElement(document.hole);
    TestSupport::ModalRuns runs([](wxDialog& shown) {
        wxWindow* preview = shown.FindWindow(ElementDialogId::Preview);
        // Refresh marks the preview as dirty and Update paints it at once; repeating this with
        // short pauses gives the failing preview several chances to be drawn.
        for (int i = 0; i < 5; ++i) {
            preview->Refresh();
            preview->Update();
            wxMilliSleep(20);
            TestSupport::Settle();
        }
        // The steps have to end the dialog themselves with Cancel, which is the result ShowModal
        // is expected to return.
        TestSupport::Press(shown, wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    // At least two failed paints are needed for the next check to mean anything: with one, a
    // single warning would not show that repeats are held back.
    EXPECT_GE(dialog.paints, 2);
    EXPECT_EQ(log.At(wxLOG_Warning).size(), 1u);
}

} // namespace
