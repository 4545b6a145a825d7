// The windows of the DXF import on the test display: the options panel's
// defaults, signals and update timer, the two lists' rows and signals, and
// the wizard's page size, page chain, tolerance message, reference-point
// buttons, with pictures of the three pages.
#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Import/ImportLists.h"

#include "Support/StoreDialogHost.h"
#include "Support/WindowLayout.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Base of the fixtures that need a parent window. The frame is made in the constructor, not in
// SetUp, because the derived constructors already build their controls in it.
struct Frame : testing::Test {
    Frame() { frame = new wxFrame(nullptr, wxID_ANY, "Import", wxDefaultPosition, wxSize(500, 700)); }
    ~Frame() override
    {
        // Destroy only queues a top-level window for deletion; Settle lets the events run so that
        // it is gone before the next test starts. Its child controls go with it.
        frame->Destroy();
        TestSupport::Settle();
    }
    // Shows the frame and waits until the given window has been laid out, since a window has no
    // final size before that.
    void Show(wxWindow* window)
    {
        frame->Show();
        TestSupport::WaitForLayout(window);
    }

    wxFrame* frame = nullptr;
};

// Keeps the record and the unit the panel edits. Both are members, so they exist before the
// constructor body hands them to the panel.
struct OptionsPanel : Frame {
    OptionsPanel()
    {
        panel = new DxfImportOptionsPanel(frame, options, &unit);
        // A dialog fills its controls through the validators when it opens; a panel in a plain
        // frame gets no such call, so it is made here.
        panel->TransferDataToWindow();
        Show(panel);
    }

    Halvorn::ImportOptions options = Halvorn::DefaultImportOptions();
    LengthUnit unit = UnitMillimeter;
    DxfImportOptionsPanel* panel = nullptr;
};

TEST_F(OptionsPanel, NewPanelShowsTheDefaults)
{
    // The unit list starts without a selection, although the unit passed in is millimetres.
    EXPECT_EQ(panel->m_unitChoice->GetSelection(), wxNOT_FOUND);
    // Inch by its name, not as "''".
    EXPECT_EQ(panel->m_unitChoice->GetCount(), 2u);
    EXPECT_EQ(panel->m_unitChoice->GetString(0), "mm");
    EXPECT_EQ(panel->m_unitChoice->GetString(1), GetUnitName(UnitInch, false));
    EXPECT_EQ(panel->m_unitChoice->GetString(1), "Zoll");
    EXPECT_EQ(panel->m_scaleFirst->GetValue(), "1");
    EXPECT_EQ(panel->m_scaleSecond->GetValue(), "1");
    EXPECT_TRUE(panel->m_toOriginCheck->GetValue());
    EXPECT_EQ(panel->m_contentRadio->GetSelection(), 0);
    EXPECT_TRUE(panel->m_closeGapsCheck->GetValue());
    EXPECT_EQ(panel->m_toleranceText->GetValue(), "0.1 mm");
    EXPECT_EQ(panel->m_openContoursRadio->GetSelection(), 0);
    EXPECT_TRUE(panel->m_standardElementsCheck->GetValue());
    EXPECT_FALSE(panel->m_referenceCrossesCheck->GetValue());
}

// The value comes in millimetres and is converted before rounding: 0.1 mm is 0.0039 inch and shows
// as 0.00, 2.54 mm is exactly 0.10 inch. An unknown unit such as 77 is shown as millimetres.
TEST(OptionsPanelTolerance, DecimalsOfATenthOfAMillimetreInTheUnit)
{
    EXPECT_EQ(DxfImportOptionsPanel::ToleranceText(0.1, UnitMillimeter), "0.1 mm");
    EXPECT_EQ(DxfImportOptionsPanel::ToleranceText(0.1, UnitInch), "0.00 ''");
    EXPECT_EQ(DxfImportOptionsPanel::ToleranceText(2.54, UnitInch), "0.10 ''");
    EXPECT_EQ(DxfImportOptionsPanel::ToleranceText(0.1, 77), "0.1 mm");
}

TEST_F(OptionsPanel, SignalsOfTheEditedControls)
{
    std::vector<bool> scales;
    std::vector<int> contents, units;
    std::vector<std::string> tolerances;
    // This slot has to return a value, unlike the others; here it always answers true.
    panel->ScaleSignal.connect([&](bool b) {
        scales.push_back(b);
        return true;
    });
    panel->ContentSignal.connect([&](int c) { contents.push_back(c); });
    panel->UnitSignal.connect([&](int u) { units.push_back(u); });
    panel->ToleranceTextSignal.connect([&](const std::string& t) { tolerances.push_back(t); });

    panel->m_scaleFirst->SetFocus();
    panel->m_scaleFirst->SetInsertionPointEnd();
    // WriteText sends the text event as typing does, so the panel's handler runs. ChangeValue,
    // used further down, sends none.
    panel->m_scaleFirst->WriteText("2");
    panel->m_scaleSecond->WriteText("5");
    EXPECT_EQ(scales, (std::vector<bool>{true, true}));

    // Setting a radio box from code sends no event, so the one a user's click would cause is made
    // by hand, with the box as its source.
    const auto select = [&](wxRadioBox* box, int n) {
        box->SetSelection(n);
        wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
        event.SetInt(n);
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    };
    select(panel->m_contentRadio, 1);
    select(panel->m_openContoursRadio, 1);
    // Both radio boxes were operated, yet only the content box may report here; the open-contours
    // box must not arrive as a content change.
    EXPECT_EQ(contents, (std::vector<int>{1}));

    panel->m_unitChoice->SetSelection(1);
    // The event is given no selection, so the 1 reported below has to be read from the control
    // itself.
    wxCommandEvent choice(wxEVT_CHOICE, panel->m_unitChoice->GetId());
    choice.SetEventObject(panel->m_unitChoice);
    panel->m_unitChoice->GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(units, (std::vector<int>{1}));

    // Empties the field silently, so that the signals collected start with the text written next.
    panel->m_toleranceText->ChangeValue("");
    panel->m_toleranceText->WriteText("0.2 mm");
    ASSERT_FALSE(tolerances.empty());
    // Writing may raise more than one signal; only the last has to carry the whole text.
    EXPECT_EQ(tolerances.back(), "0.2 mm");
    // After reporting the text the field no longer counts as edited by the user.
    EXPECT_FALSE(panel->m_toleranceText->IsModified());
}

TEST_F(OptionsPanel, CloseGapsEnablesTheTolerance)
{
    // The panel reacts to the event, not to SetValue, so both are needed to act like a click.
    const auto toggle = [&](bool on) {
        panel->m_closeGapsCheck->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, DxfImportOptionsPanel::CloseGapsId);
        event.SetInt(on);
        event.SetEventObject(panel->m_closeGapsCheck);
        panel->m_closeGapsCheck->GetEventHandler()->ProcessEvent(event);
    };
    toggle(false);
    EXPECT_FALSE(panel->m_toleranceText->IsEnabled());
    EXPECT_TRUE(options.CloseGaps); // only the validator's transfer changes the record
    toggle(true);
    EXPECT_TRUE(panel->m_toleranceText->IsEnabled());
    // This time no event follows: the transfer reads the state of the control, not what the
    // handler saw.
    panel->m_closeGapsCheck->SetValue(false);
    panel->TransferDataFromWindow();
    EXPECT_FALSE(options.CloseGaps);
}

// Three starts about 300 ms apart must give one update, counted from the last. One counted from
// the first start would come some 600 ms too early and fail the lower bound.
TEST_F(OptionsPanel, RestartedTimerUpdatesOnceAfterTheLastStart)
{
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> updates;
    panel->UpdateSignal.connect([&] { updates.push_back(Clock::now()); });
    Clock::time_point last;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            const auto until = Clock::now() + std::chrono::milliseconds(300);
            // The timer reports through the event loop, so the wait keeps events running; a plain
            // sleep would hold an update back and hide one that came too soon.
            while (Clock::now() < until) {
                TestSupport::Settle();
                wxMilliSleep(5);
            }
        }
        panel->StartUpdateTimer();
        // Taken just after the start, so the measured gap can come out slightly shorter than the
        // timer's own.
        last = Clock::now();
    }
    // Waits well past the expected update, so that a second one would be seen as well.
    const auto until = last + std::chrono::milliseconds(1600);
    while (Clock::now() < until) {
        TestSupport::Settle();
        wxMilliSleep(5);
    }
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_GE(updates[0] - last, std::chrono::milliseconds(790));
}

// Collects the rows the list reports, in order, so a test can compare a whole series of events at
// once.
struct Lists : Frame {
    Lists()
    {
        crosses = new ReferenceCrossListCtrl(frame, wxID_ANY);
        Show(crosses);
        crosses->SelectionChangedSignal.connect([this](int row) { selected.push_back(row); });
        crosses->ItemActivatedSignal.connect([this](int row) { activated.push_back(row); });
    }
    // Plays the native event for an item. An item that is not valid stands for an empty selection.
    void Send(wxEventType type, const wxDataViewItem& item)
    {
        wxDataViewEvent event(type, crosses, item);
        crosses->GetEventHandler()->ProcessEvent(event);
    }

    ReferenceCrossListCtrl* crosses = nullptr;
    std::vector<int> selected, activated;
};

TEST_F(Lists, CrossRowsAndTheirSignals)
{
    // The coordinates are shown with two decimals, so 12.5 becomes "12.50" and -3 becomes "-3.00";
    // the number gets a leading blank.
    crosses->AppendCross(1, 12.5, -3);
    crosses->AppendCross(2, 0, 0);
    crosses->AppendCross(3, 1, 1);
    EXPECT_EQ(crosses->GetTextValue(0, 0), " 1");
    EXPECT_EQ(crosses->GetTextValue(0, 1), "12.50");
    EXPECT_EQ(crosses->GetTextValue(0, 2), "-3.00");
    EXPECT_EQ(crosses->GetColumn(0)->GetTitle(), "Kreuz");
    EXPECT_EQ(crosses->GetColumn(2)->GetTitle(), "Y [mm]");
    crosses->SelectRow(2);
    Send(wxEVT_DATAVIEW_SELECTION_CHANGED, crosses->RowToItem(2));
    Send(wxEVT_DATAVIEW_ITEM_ACTIVATED, crosses->RowToItem(1));
    crosses->UnselectAll();
    // No row is selected any more, and the signal must stay silent instead of passing a row that
    // does not exist.
    Send(wxEVT_DATAVIEW_SELECTION_CHANGED, wxDataViewItem());
    crosses->DeleteAllItems();
    // Lets events still queued from the clearing arrive, so that a wrong report would be in the
    // vectors before they are compared.
    TestSupport::Settle();
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(activated, (std::vector<int>{1}));
}

// The list sits in the fixture's frame beside the cross list and is destroyed with it. Leaving out
// the multiple flag means one row can be selected at a time.
TEST_F(Lists, ErrorListHasOneColumn)
{
    auto* errors = new DXFImportErrorListCtrl(frame, wxID_ANY);
    ASSERT_EQ(errors->GetColumnCount(), 1u);
    EXPECT_EQ(errors->GetColumn(0)->GetTitle(), "Fehlermeldungen");
    EXPECT_TRUE(errors->HasFlag(wxDV_ROW_LINES));
    EXPECT_FALSE(errors->HasFlag(wxDV_MULTIPLE));
}

TEST(ImportErrorList, AnErrorWiderThanTheListScrollsSideways)
{
    // Only 240 wide, so that the message below cannot fit. The test makes its own frame because
    // the fixture's is 500 wide.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Import", wxDefaultPosition, wxSize(240, 160));
    auto* errors = new DXFImportErrorListCtrl(frame, wxID_ANY);
    frame->Show();
    TestSupport::WaitForLayout(errors);
    const wxString text = wxString::FromUTF8("Fehler: Die Form ist zu groß für eine Frontplatte oder liegt zu weit "
                                             "außerhalb: 3000.0 x 2000.0 mm");
    errors->AppendMessage(text);
    TestSupport::Settle();
    // The rows take the whole text, and the list scrolls to its end.
    GtkAdjustment* sideways = gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(errors->GtkGetTreeView()));
    ASSERT_NE(sideways, nullptr);
    // The adjustment's upper end is the width of the whole content, its page size the visible
    // part. The first check shows that the text is not cut off, the second that there is something
    // to scroll.
    EXPECT_GE(gtk_adjustment_get_upper(sideways), errors->GetTextExtent(text).x);
    EXPECT_GT(gtk_adjustment_get_upper(sideways), gtk_adjustment_get_page_size(sideways));
    frame->Destroy();
    TestSupport::Settle();
}

// Builds the wizard without a parent. It gets the host, the record and the unit from the fixture,
// which destroys it before those members go.
struct Wizard : testing::Test {
    Wizard() { wizard = new DxfImportWizard(host, nullptr, options, &unit); }
    ~Wizard() override
    {
        wizard->Destroy();
        TestSupport::Settle();
    }

    TestSupport::StoreDialogHost host{nullptr};
    Halvorn::ImportOptions options = Halvorn::DefaultImportOptions();
    LengthUnit unit = UnitMillimeter;
    DxfImportWizard* wizard = nullptr;
};

TEST(WizardPageSize, FromTheDisplayClientArea)
{
    // Both heights are 80 % of the display: 1040 gives 832 and 1024 gives 819. The 1280 wide
    // display also gives 80 % in width, 1024. On the 1920 wide one that would be 1536, but the
    // page is 1331, which is 1.6 times its height.
    EXPECT_EQ(DxfImportWizard::PageSizeFor(wxSize(1920, 1040)), wxSize(1331, 832));
    EXPECT_EQ(DxfImportWizard::PageSizeFor(wxSize(1280, 1024)), wxSize(1024, 819));
}

TEST_F(Wizard, PagesChainedAndSizedForTheDisplay)
{
    // The expected size is worked out from the display the test runs on, so its resolution does
    // not matter.
    EXPECT_EQ(wizard->GetPageSize(), DxfImportWizard::PageSizeFor(wxDisplay(0u).GetClientArea().GetSize()));
    EXPECT_EQ(wizard->GetTitle(), "DXF-Importassistent");
    EXPECT_EQ(wizard->m_optionsPage->GetNext(), wizard->m_recognitionPage);
    EXPECT_EQ(wizard->m_recognitionPage->GetPrev(), wizard->m_optionsPage);
    // The recognition page ends the chain. The reference-point page exists from the start but is
    // linked to neither neighbour until someone sets it.
    EXPECT_EQ(wizard->m_recognitionPage->GetNext(), nullptr);
    EXPECT_EQ(wizard->m_referencePage->GetPrev(), nullptr);
    EXPECT_TRUE(wizard->HasExtraStyle(wxWIZARD_EX_HELPBUTTON));
    EXPECT_FALSE(wizard->m_referencePage->m_container->IsSplit());
}

TEST_F(Wizard, ToleranceMessageComesAndGoes)
{
    OptionsPage& page = *wizard->m_optionsPage;
    EXPECT_FALSE(page.HasErrors());
    EXPECT_FALSE(page.m_innerSplitter->IsSplit());
    page.SetToleranceValid(false);
    // Called twice on purpose: a tolerance that stays invalid must not add a second row with the
    // same message.
    page.SetToleranceValid(false);
    EXPECT_EQ(page.m_errorList->GetItemCount(), 1);
    EXPECT_EQ(page.m_errorList->GetTextValue(0, 0),
              wxString(L"Der eingegebene Toleranzwert ist unzulässig. Zulässige Einheiten: mm, inch"));
    EXPECT_TRUE(page.HasErrors());
    // The error list takes its place by splitting the window, and the split has to vanish again
    // with the last message.
    EXPECT_TRUE(page.m_innerSplitter->IsSplit());
    page.SetToleranceValid(true);
    EXPECT_FALSE(page.HasErrors());
    EXPECT_FALSE(page.m_innerSplitter->IsSplit());
}

TEST_F(Wizard, ReferencePointButtonsReportTheirIds)
{
    ReferencePointPanel& panel = *wizard->m_referencePage->m_referencePanel;
    EXPECT_TRUE(panel.m_centre->GetValue());
    std::vector<int> ids;
    panel.ChoiceSignal.connect([&](int id) { ids.push_back(id); });
    // The centre button is set at first, so it comes last and its click is a real change of
    // selection.
    for (wxRadioButton* button : {panel.m_upperLeft, panel.m_referenceCross, panel.m_centre}) {
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // The signal carries the window id of the button, in the order of the clicks: upper left,
    // cross, centre.
    EXPECT_EQ(ids, (std::vector<int>{20401, 20410, 20403}));
    EXPECT_EQ(panel.m_referenceCross->GetLabel(), "&Kreuz in Grafik");
}

// Runs the wizard: pictures of every page, then Next on the recognition page
// finishes it while the reference-point page is not linked.
TEST_F(Wizard, RunShowsThePagesAndFinishesOnTheRecognitionPage)
{
    std::vector<wxWizardPage*> shown;
    int initialised = 0, finished = 0;
    wizard->InitDialogSignal.connect([&] { ++initialised; });
    wizard->PageShownSignal.connect([&](wxWizardPage* page) { shown.push_back(page); });
    wizard->FinishedSignal.connect([&] { ++finished; });
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const std::string folder = std::string(PW_SCREENSHOT_DIR) + "/";
    // Next and Finish share the id wxID_FORWARD, so the same press serves both; the current page
    // decides what it does.
    const auto press = [this](wxWindowID id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(wizard->FindWindow(id));
        wizard->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    };
    int step = 0;
    bool result = true;
    // Run blocks in its modal loop, so the steps are queued first and start once that loop handles
    // events. The locals they capture by reference live until Run returns.
    wxTheApp->CallAfter([&] {
        TestSupport::WaitForLayout(wizard->m_optionsPage);
        EXPECT_TRUE(TestSupport::SaveWindowPicture(wizard, folder + "dxf-import-options.png"));
        ++step;
        // The reference-point page, linked for its picture only.
        wizard->m_referencePage->Show();
        // Showing the page window does not make it the wizard's current page, so the press below
        // still leads from the options to the recognition page.
        EXPECT_TRUE(TestSupport::WaitForLayout(wizard->m_referencePage));
        press(wxID_FORWARD);
        TestSupport::WaitForLayout(wizard->m_recognitionPage);
        EXPECT_TRUE(TestSupport::SaveWindowPicture(wizard, folder + "dxf-import-recognition.png"));
        ++step;
        press(wxID_FORWARD); // the finish button
    });
    result = wizard->Run();
    // Both pictures were reached before the wizard closed; a run ended early would leave a lower
    // count.
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(result);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(finished, 1);
    // Two pages, options and recognition: showing the reference-point window by hand must not
    // count as a page change.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], wizard->m_recognitionPage);
}

TEST_F(Wizard, PictureOfTheReferencePointPage)
{
    // The links are set in both directions by hand, since the wizard takes its Back and Next
    // buttons from them.
    wizard->m_recognitionPage->SetNext(wizard->m_referencePage);
    wizard->m_referencePage->SetPrev(wizard->m_recognitionPage);
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/dxf-import-reference-point.png";
    wxTheApp->CallAfter([&] {
        // Goes straight to the page without passing the two before it.
        wizard->ShowPage(wizard->m_referencePage);
        TestSupport::WaitForLayout(wizard->m_referencePage);
        EXPECT_TRUE(TestSupport::SaveWindowPicture(wizard, path));
        // Cancel is what ends the loop here, and Run reports it as false, where finishing gives
        // true.
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        cancel.SetEventObject(wizard->FindWindow(wxID_CANCEL));
        wizard->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
    });
    EXPECT_FALSE(wizard->Run());
}

} // namespace
