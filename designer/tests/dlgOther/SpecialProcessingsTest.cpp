// The special processings of a panel: the list dialog with its rows and
// columns, adding, editing (quantity 0 removes) and deleting on the first
// selected row, the document's modified flag at close; the item dialog with
// its choice, unit price and quantity; the conversions of quantities.
#include "dlgOther/Orders/EditSpecialProcItemDlg.h"
#include "dlgOther/Orders/EditSpecialProcessingsDlg.h"

#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"

#include "Other/GlobalSettings.h"
#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"
#include "Panel/Prices/SpecialProcessing.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

namespace {

using Halvorn::PWCore::Platte;
using Halvorn::PWCore::SpecialProcessing;
using Halvorn::PWCore::SpecialProcessingEntry;

// Drives two modal dialogs over one panel's list of special processings and checks what they show
// and store. The fixture writes a catalogue file once and builds an unmodified panel for each
// test. A ModalRuns callback, created before the blocking Run or EditItem call, operates the
// dialog and copies its texts into locals for comparison afterwards. Expected prices are computed
// from the same catalogue and panel, so they follow the formulas instead of repeating numbers.
constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

// The catalogue of two definitions in the configuration folder, before the
// program reads it for the first time; a panel of 100 x 50 mm.
struct SpecialProcessings : testing::Test {
    // Runs once, ahead of the first fixture object. The stream is a temporary, so the file is
    // flushed and closed at the end of the statement, before a test can ask for the catalogue.
    static void SetUpTestSuite()
    {
        std::ofstream(std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "SpecialProcessing.ini")
            << "[EDGR]\nName=Kanten schleifen\nPrice=5 + (PW + PH) * 0.02\n[DEBU]\nName=Entgraten\nPrice=2\n";
    }

    // Built anew for each test, because gtest creates a fixture object per test. Lengths are in
    // thousandths of a millimetre: 100000 is 100 mm. ClearModified comes last so that building the
    // outline does not count as a change; the tests check IsModified at their end.
    std::shared_ptr<Platte> panel = [] {
        const auto made = std::make_shared<Platte>(PanelTest::TestSettings());
        auto outline = std::make_unique<Halvorn::PWCore::Border>(made);
        outline->SetSize(100000, 50000);
        outline->SetThickness(2000);
        outline->Update();
        made->AppendElement(std::move(outline));
        made->ClearModified(true);
        return made;
    }();

    // Formats the price of one unit on this panel. The result of Find is dereferenced unchecked,
    // so the code must be one the catalogue file defines.
    wxString UnitPrice(const char* code) const
    {
        return SpecialProcessingMoney(SpecialProcessing::ComputePrice(
            *SpecialProcessing::GetCatalog(panel->GetProgramSettings()).Find(code), *panel));
    }
};

// Reads quantity, name and price as UTF-8 strings, which gtest can compare as a whole row and
// print on failure.
std::vector<std::string> Row(wxListCtrl& list, long row)
{
    return {list.GetItemText(row, 0).utf8_string(), list.GetItemText(row, 1).utf8_string(),
            list.GetItemText(row, 2).utf8_string()};
}

// Amounts are 32-bit integers: the largest case, a million units, gives 1000000000 and still fits
// below 2147483647. The half cases go outwards on both sides: 0.0005 is 0.5 thousandths and
// becomes 1, -0.0005 becomes -1.
TEST(SpecialProcessingQuantities, AmountsAreThousandthsRoundedHalfAwayFromZero)
{
    struct Case {
        double quantity;
        std::int32_t amount;
    } const cases[] = {{1, 1000}, {2.5, 2500}, {0, 0}, {0.0005, 1}, {-0.0005, -1}, {0.0004, 0}, {1000000, 1000000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(AmountOfQuantity(c.quantity), c.amount) << c.quantity;
        // Only quantities of whole thousandths can survive the way back. 2.5 gives 2500 / 1000 and
        // is checked; 0.0005 floors to 0, differs from itself and is skipped.
        if (c.quantity == std::floor(c.quantity * 1000) / 1000) {
            EXPECT_DOUBLE_EQ(QuantityOfAmount(c.amount), c.quantity);
        }
    }
}

TEST_F(SpecialProcessings, TheListAddsEditsAndDeletesOnTheFirstSelectedRow)
{
    TestSupport::StoreDialogHost host(nullptr);
    // Guards the premise of the test: with any other catalogue the names and prices expected below
    // would mean nothing.
    ASSERT_EQ(SpecialProcessing::GetCatalog(panel->GetProgramSettings()).GetEntries().size(), 2u);
    std::vector<std::vector<std::string>> afterTwoAdds, afterEdit, afterRemove;
    std::vector<int> widths;
    int listWidth = 0;
    TestSupport::ModalRuns runs([&](wxDialog& shown) {
        auto& dialog = dynamic_cast<hvnEditSpecialProcessingsDlg&>(shown);
        wxListCtrl& list = *dialog.GetList();
        SpecialProcessingEntry next{"EDGR", 1000};
        // Stands in for the item dialog, so no second modal loop starts. It captures next by
        // reference: assigning next decides what the following add or edit yields, and since next
        // ends with this callback, all edits have to happen inside it. Returning true reports a
        // change.
        dialog.editItem = [&](SpecialProcessingEntry& entry, Platte&) {
            entry = next;
            return true;
        };
        dialog.AddItem();
        dialog.AddItem();
        for (long row = 0; row < list.GetItemCount(); ++row)
            afterTwoAdds.push_back(Row(list, row));
        // Both selected: the edit changes the first only.
        list.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        list.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        next = {"DEBU", 2500};
        dialog.EditSelectedItem();
        for (long row = 0; row < list.GetItemCount(); ++row)
            afterEdit.push_back(Row(list, row));
        // The removal is expected to hit row 1, the remaining EDGR entry. That holds only if the
        // previous edit left row 0 unselected, since the first selected row is the one edited.
        list.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        next = {"DEBU", 0};
        dialog.EditSelectedItem();
        for (long row = 0; row < list.GetItemCount(); ++row)
            afterRemove.push_back(Row(list, row));
        dialog.SetSize(wxSize(480, 300));
        TestSupport::Settle();
        dialog.Refresh();
        dialog.Update();
        // The new size may reach the list over several event cycles, so events are processed five
        // times with 20 ms pauses before any width is read.
        for (int i = 0; i < 5; ++i) {
            TestSupport::Settle();
            wxMilliSleep(20);
        }
        // Client width and column widths are read together so that they belong to the same layout.
        // The shares are truncated to whole pixels: a width of 470 would give 117, 235 and 117.
        listWidth = list.GetClientSize().GetWidth();
        for (int column = 0; column < 3; ++column)
            widths.push_back(list.GetColumnWidth(column));
        std::filesystem::create_directories(PW_SCREENSHOT_DIR);
        TestSupport::SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) + "/special-processings.png");
    });
    hvnEditSpecialProcessingsDlg dialog(host, nullptr, 10344, "Sonderarbeiten", wxDefaultPosition, wxSize(200, 140),
                                        DialogStyle);
    dialog.Run(panel);

    const std::string edgr = (UnitPrice("EDGR")).utf8_string();
    const std::vector<std::string> first = {"1.00", "Kanten schleifen", edgr};
    EXPECT_EQ(afterTwoAdds, (std::vector<std::vector<std::string>>{first, first}));
    // The price column covers the whole quantity. The unit price is multiplied by 2.5 before
    // formatting, as multiplying an already rounded text value could differ in the last digit.
    const std::string debu =
        SpecialProcessingMoney(SpecialProcessing::ComputePrice(
                                   *SpecialProcessing::GetCatalog(panel->GetProgramSettings()).Find("DEBU"), *panel) *
                               2.5)
            .utf8_string();
    EXPECT_EQ(afterEdit, (std::vector<std::vector<std::string>>{{"2.50", "Entgraten", debu}, first}));
    EXPECT_EQ(afterRemove, (std::vector<std::vector<std::string>>{{"2.50", "Entgraten", debu}}));
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], static_cast<int>(listWidth * 0.25));
    EXPECT_EQ(widths[1], static_cast<int>(listWidth * 0.5));
    EXPECT_EQ(widths[2], static_cast<int>(listWidth * 0.25));
    EXPECT_EQ(panel->GetSettings().SpecialProcessings.GetEntries(),
              (std::vector<SpecialProcessingEntry>{{"DEBU", 2500}}));
    EXPECT_TRUE(panel->IsModified());
}

TEST_F(SpecialProcessings, ClosingWithoutChangeLeavesTheDocumentAsItWas)
{
    TestSupport::StoreDialogHost host(nullptr);
    // Replaces the entries directly in the settings, past the dialog. The final check expects an
    // unmodified panel, so neither this call nor closing the dialog may set the flag.
    panel->GetSettings().SpecialProcessings.Replace({{"XXXX", 1000}});
    std::vector<std::string> row;
    TestSupport::ModalRuns runs([&](wxDialog& shown) {
        auto& dialog = dynamic_cast<hvnEditSpecialProcessingsDlg&>(shown);
        row = Row(*dialog.GetList(), 0);
        dialog.DeleteSelectedItem(); // nothing selected: nothing happens
    });
    hvnEditSpecialProcessingsDlg dialog(host, nullptr, 10344, "Sonderarbeiten", wxDefaultPosition, wxSize(200, 140),
                                        DialogStyle);
    dialog.Run(panel);
    // A code the catalogue lacks shows neither name nor price.
    EXPECT_EQ(row, (std::vector<std::string>{"1.00", "", ""}));
    // An entry with an unknown code must survive opening and closing the dialog, not be dropped.
    EXPECT_EQ(panel->GetSettings().SpecialProcessings.Count(), 1);
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(SpecialProcessings, TheItemDialogShowsTheUnitPriceAndStoresTheQuantity)
{
    TestSupport::StoreDialogHost host(nullptr);
    struct Case {
        SpecialProcessingEntry entry;
        int choose;      // -1: leave the choice
        double quantity; // typed
        int ending;
        bool changed;
        SpecialProcessingEntry after;
        const char* shownQuantity;
    } const cases[] = {
        {{"EDGR", 1000}, -1, 2.5, wxID_OK, true, {"EDGR", 2500}, "1.00"},
        {{"EDGR", 1000}, 1, 3, wxID_CANCEL, false, {"EDGR", 1000}, "1.00"},
        {{"", 1000}, -1, 2, wxID_OK, false, {"", 1000}, "1.00"},
        {{"NONE", 500}, 1, 0, wxID_OK, true, {"DEBU", 0}, "0.50"},
    };
    for (const Case& c : cases) {
        wxString label, shownQuantity, afterChoice;
        // Starts at -2 because wxNOT_FOUND is -1; a callback that never ran cannot pass for an
        // empty choice.
        int selected = -2;
        TestSupport::ModalRuns runs([&](wxDialog& shown) {
            auto& dialog = dynamic_cast<hvnEditSpecialProcItemDlg&>(shown);
            selected = dialog.GetChoice()->GetSelection();
            label = dialog.GetPriceLabel()->GetLabel();
            shownQuantity = wxString::Format("%.2f", dialog.GetQuantity()->GetValue());
            if (c.choose >= 0) {
                dialog.GetChoice()->SetSelection(c.choose);
                // SetSelection sends no event in wxWidgets, so the choice event is sent by hand to
                // make the dialog update its price label.
                wxCommandEvent chosen(wxEVT_CHOICE, dialog.GetChoice()->GetId());
                chosen.SetInt(c.choose);
                dialog.GetChoice()->GetEventHandler()->ProcessEvent(chosen);
                afterChoice = dialog.GetPriceLabel()->GetLabel();
            }
            dialog.GetQuantity()->SetValue(c.quantity);
            // Ends the dialog without pressing a button, so the expected entry has to come from
            // the fields as they stand, not from a click on OK.
            dialog.EndModal(c.ending);
        });
        hvnEditSpecialProcItemDlg dialog(host, nullptr, 10355, "Sonderarbeit", wxDefaultPosition, wxSize(200, 141),
                                         DialogStyle);
        // A copy, because EditItem writes its result into the entry passed and the cases are
        // const.
        SpecialProcessingEntry entry = c.entry;
        EXPECT_EQ(dialog.EditItem(entry, *panel), c.changed) << c.entry.Code;
        EXPECT_EQ(entry, c.after) << c.entry.Code;
        EXPECT_EQ(shownQuantity, c.shownQuantity);
        if (c.entry.Code == "EDGR") {
            EXPECT_EQ(selected, 0);
            EXPECT_EQ(label, UnitPrice("EDGR"));
        } else {
            EXPECT_EQ(selected, wxNOT_FOUND);
            EXPECT_EQ(label, "000,00");
        }
        // The label shows one unit's price whatever the quantity.
        if (c.choose == 1) {
            // This includes the cancelled case: the label follows the choice at once, before the
            // dialog ends.
            EXPECT_EQ(afterChoice, UnitPrice("DEBU"));
        }
    }
}

} // namespace
