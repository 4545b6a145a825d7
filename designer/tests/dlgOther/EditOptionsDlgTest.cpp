// The options dialog on the test display: what OK applies and saves with
// and without a panel, Cancel, the unit chooser and "Einheiten:", the
// web-shop fields and their reset command, "zur Vorgabe", the restart
// notice, a 3D panel that fails, and pictures of the three pages.
#include "dlgOther/Options/EditOptionsDlg.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Options/OptionsElement.h"
#include "dlgOther/View3D/DisplayOptions3D.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include "LogRecorder.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "Support/WindowLayout.h"
#include "TestSettings.h"
#include "UiTestSupport.h"

#include <wx/combobox.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include <wx/config.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/window.h>

using Halvorn::PWCore::PanelSettings;
using TestSupport::ModalRuns;

namespace {

// Shared by Run and by the test that makes its two dialogs itself.
constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;

// A settings store of the test's own, the program's record the dialog is
// handed (another than the test program's: the ordering program "found"
// only there), a 3D options record and a top window that counts the
// web-shop resets.
class EditOptions : public ::testing::Test {
protected:
    // The order matters: the program's record is saved before its first change, and copied to the
    // handed record only after its ordering program is cleared. The two then differ in the
    // ordering program and the shop user, so a test can tell which of them the dialog read.
    void SetUp() override
    {
        savedGlobals_ = PanelTest::TestSettings();
        PanelTest::TestSettings().OrderProgram.clear();
        globals = PanelTest::TestSettings();
        globals.OrderProgram = "\"/opt/Platewright-Order\"";
        globals.ShopUser = "a@example.com";
        top = new wxFrame(nullptr, wxID_ANY, "top");
        // The handler counts through the fixture, so the window must not outlive it. A reset is
        // seen only if its menu event reaches this top window.
        top->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++webshopResets; }, Cmd::WebshopReset);
        previousTop_ = wxTheApp->GetTopWindow();
        wxTheApp->SetTopWindow(top);
        // Half a millimetre. The tests give their panels other grid sizes where they need to tell
        // a panel's value from the default.
        defaults.GridSize.x = 500;
    }
    // The former top window is put back before this one goes, so the application never points to a
    // destroyed window. Destroy only schedules the deletion of a frame, hence the Settle while the
    // fixture is still there.
    void TearDown() override
    {
        wxTheApp->SetTopWindow(previousTop_);
        top->Destroy();
        TestSupport::Settle();
        PanelTest::TestSettings() = savedGlobals_;
    }

    // Runs EditOptions on a fresh dialog (its 3D panel by the maker) with
    // the step; its result.
    bool Run(PanelSettings* panelOptions, const ModalRuns::Step& step, hvnEditOptionsDlg::Options3DMaker maker = {})
    {
        // Made before the dialog, so the steps are ready when EditOptions opens it and are
        // destroyed after it.
        ModalRuns runs(step);
        hvnEditOptionsDlg dialog(host, nullptr, OptionsDialogId::Dialog, "Einstellungen", wxDefaultPosition,
                                 wxSize(600, 487), DialogStyle, std::move(maker));
        // The callback stands in for the open 3D views and records each set of options it is
        // given, so a test can check both the values and how often they came.
        const bool result = dialog.EditOptions(
            panelOptions, defaults, globals, options3D,
            [this](const Halvorn::PWCore::Win3DOptions& applied) { appliedToViews.push_back(applied); });
        // Lets events queued by the dialog run while it still exists and before the caller checks
        // their effects.
        TestSupport::Settle();
        return result;
    }

    // Tells only whether the key was written, not its value. That is enough to see if something
    // was saved, because each test gets a fixture with a store of its own.
    bool Stored(const wxString& key) const { return store->HasEntry(key); }

    // Has to stay above the host, which takes the store's pointer when the members are initialised
    // in this order.
    TestSupport::TestSettingsStore store;
    // The dialog keeps its options and remembered answers in the test's store.
    TestSupport::StoreDialogHost host{store.get()};
    PanelSettings defaults{};
    GlobalSettingsRecord globals;
    // The 3D windows' record the dialog shows and changes.
    Halvorn::PWCore::Win3DOptions options3D = Halvorn::PWCore::DefaultWin3DOptions;
    // What the dialog applied to the open 3D views.
    std::vector<Halvorn::PWCore::Win3DOptions> appliedToViews;
    // Freed through Destroy in TearDown, as wxWidgets windows are, not by delete.
    wxFrame* top = nullptr;
    int webshopResets = 0;

private:
    GlobalSettingsRecord savedGlobals_;
    wxWindow* previousTop_ = nullptr;
};

TEST_F(EditOptions, OkWithAPanelAndNoDefaultChangesThatPanelOnly)
{
    // The panel starts at 1 mm and the defaults at 0.5 mm, so the field's 1.0 proves that the
    // panel's value is shown.
    PanelSettings panel{};
    panel.GridSize.x = 1000;
    const bool ok = Run(&panel, [](wxDialog& dialog) {
        auto& asDefault = TestSupport::ControlOf<wxCheckBox>(dialog, OptionsDialogId::AsDefault);
        EXPECT_TRUE(asDefault.IsEnabled());
        EXPECT_FALSE(asDefault.GetValue());
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, 10003).GetValue(), 1.0);
        TestSupport::EnterNumber(dialog, 10003, 2.5);
        // This box belongs to the global options, not to the panel. OK therefore stores it even
        // though the panel's values are not made the default.
        TestSupport::Tick(dialog, 10171, false);
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(ok);
    // 2.5 mm typed become 2500 thousandths in the panel. The defaults keep 500 and no grid size is
    // written to the store.
    EXPECT_EQ(panel.GridSize.x, 2500);
    EXPECT_EQ(defaults.GridSize.x, 500);
    EXPECT_FALSE(Stored("/Options/GridSizeX"));
    EXPECT_TRUE(Stored("/GlobalOptions/CheckUpdates"));
    EXPECT_FALSE(globals.CheckUpdates);
}

TEST_F(EditOptions, WithoutAPanelTheDefaultsAreEditedAndSaved)
{
    const bool ok = Run(nullptr, [](wxDialog& dialog) {
        auto& asDefault = TestSupport::ControlOf<wxCheckBox>(dialog, OptionsDialogId::AsDefault);
        // With no panel the defaults are the only thing to edit, so the box is ticked and cannot
        // be changed.
        EXPECT_FALSE(asDefault.IsEnabled());
        EXPECT_TRUE(asDefault.GetValue());
        // The defaults show reference points, outline mode and crosshair.
        for (int id : {10168, 10169, 10170}) {
            EXPECT_TRUE(TestSupport::ControlOf<wxCheckBox>(dialog, id).GetValue()) << id;
            EXPECT_TRUE(TestSupport::ControlOf<wxCheckBox>(dialog, id).IsEnabled()) << id;
        }
        TestSupport::EnterNumber(dialog, 10000, 3);
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(defaults.GridSize.y, 3000);
    // The fallback 0 differs from the expected 3000, so a missing entry cannot pass for a saved
    // one.
    EXPECT_EQ(store->ReadLong("/Options/GridSizeY", 0), 3000);
}

TEST_F(EditOptions, CancelChangesNothing)
{
    PanelSettings panel{};
    // A copy to compare with, since the dialog is given the panel's own settings.
    const PanelSettings before = panel;
    const bool antiAlias = globals.AntiAlias;
    const bool ok = Run(&panel, [antiAlias](wxDialog& dialog) {
        // One change of each kind is made: a panel option, the wish to save as default, and a
        // global option. Negating the box's starting value makes it a real change whatever the
        // record held.
        TestSupport::EnterNumber(dialog, 10003, 7);
        TestSupport::Tick(dialog, OptionsDialogId::AsDefault, true);
        TestSupport::Tick(dialog, 10277, !antiAlias);
        TestSupport::Press(dialog, wxID_CANCEL);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(panel.GridSize.x, before.GridSize.x);
    EXPECT_EQ(defaults.GridSize.x, 500);
    EXPECT_EQ(globals.AntiAlias, antiAlias);
    // The store is checked besides the records, as a cancelled dialog must not write there either,
    // not even its 3D options.
    EXPECT_FALSE(Stored("/Options/GridSizeX"));
    EXPECT_FALSE(Stored("/GlobalOptions/AntiAlias"));
    EXPECT_FALSE(Stored("/DisplayOptions3D/WindowGradient"));
}

TEST_F(EditOptions, TheUnitChooserShowsInchesAndEinheitenSetsTheOptionOnly)
{
    PanelSettings panel{};
    panel.GridSize.x = 500;
    const bool ok = Run(&panel, [](wxDialog& dialog) {
        TestSupport::Choose(dialog, ElementDialogId::Unit, 1);
        // 0.5 mm / 25.4 = 0.019685 inches, shown as 0.0197. The tolerance is half of the last
        // shown decimal.
        EXPECT_NEAR(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, 10003).GetValue(), 0.0197, 5e-5);
        for (int id = 20101; id <= 20105; ++id)
            EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, id).GetLabel(), "Zoll") << id;
        // Going back to millimetres must give exactly 0.5. Converting the rounded display instead
        // would give 0.0197 * 25.4 = 0.50038, which the narrow tolerance below rejects.
        TestSupport::Choose(dialog, ElementDialogId::Unit, 0);
        // A different chooser from the one above: it edits the panel's option. The fields and
        // their labels stay in millimetres, and only OK brings the choice into the panel.
        TestSupport::Choose(dialog, OptionsDialogId::Units, 1);
        EXPECT_NEAR(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, 10003).GetValue(), 0.5, 1e-9);
        EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, 20101).GetLabel(), "Millimeter");
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(panel.GridSize.x, 500);
    EXPECT_EQ(panel.Units, 1);
}

TEST_F(EditOptions, TheMailFieldIsEnabledOnlyWithBothWebshopBoxes)
{
    globals.UseWebshop = false;
    globals.UseWebshopLogin = false;
    // The result is not needed here: the test looks at the field while the dialog is open and then
    // cancels.
    Run(nullptr, [](wxDialog& dialog) {
        auto& mail = TestSupport::ControlOf<wxTextCtrl>(dialog, OptionsDialogId::ShopUser);
        EXPECT_TRUE(TestSupport::ControlOf<wxCheckBox>(dialog, OptionsDialogId::UseWebshop).IsShown());
        EXPECT_FALSE(mail.IsEnabled());
        // One box is not enough. The field opens with the second, and closes again when the first
        // is cleared although the login box is still ticked.
        TestSupport::Tick(dialog, OptionsDialogId::UseWebshop, true);
        EXPECT_FALSE(mail.IsEnabled());
        TestSupport::Tick(dialog, OptionsDialogId::UseWebshopLogin, true);
        EXPECT_TRUE(mail.IsEnabled());
        TestSupport::Tick(dialog, OptionsDialogId::UseWebshop, false);
        EXPECT_FALSE(mail.IsEnabled());
        TestSupport::Press(dialog, wxID_CANCEL);
    });
}

TEST_F(EditOptions, WithoutTheOrderingProgramTheWebshopBoxIsHidden)
{
    // Only the handed record counts: the test program's names one.
    globals.OrderProgram.clear();
    // A dialog that looked into the program's own record would find an ordering program here and
    // show the box. TearDown restores that record.
    PanelTest::TestSettings().OrderProgram = "\"/opt/Platewright-Order\"";
    globals.UseWebshop = true;
    Run(nullptr, [](wxDialog& dialog) {
        EXPECT_FALSE(TestSupport::ControlOf<wxCheckBox>(dialog, OptionsDialogId::UseWebshop).IsShown());
        // OK with the hidden box must leave the option as it was. Taking over a box the user
        // cannot see could switch the web shop off unnoticed.
        TestSupport::Press(dialog, wxID_OK);
    });
    EXPECT_TRUE(globals.UseWebshop);
}

// A changed e-mail queues the web-shop reset only while the web shop is
// used afterwards.
TEST_F(EditOptions, AChangedMailQueuesTheWebshopResetOnlyWithTheWebshopOn)
{
    const struct {
        bool webshopAfter;
        int resets;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        // Everything is set again for each case, because the first run leaves the new address in
        // the record. Without this the second case would have no change of address, and its 0
        // resets would prove nothing.
        globals.UseWebshop = true;
        globals.UseWebshopLogin = true;
        globals.ShopUser = "a@example.com";
        webshopResets = 0;
        PanelTest::LogRecorder log;
        const bool ok = Run(nullptr, [&c](wxDialog& dialog) {
            auto& mail = TestSupport::ControlOf<wxTextCtrl>(dialog, OptionsDialogId::ShopUser);
            EXPECT_TRUE(mail.IsEnabled());
            // ChangeValue sends no event, so the text event is sent by hand, and the dialog hears
            // of the change once, as after typing.
            mail.ChangeValue("b@example.com");
            TestSupport::SendFrom(mail, wxEVT_TEXT);
            // Cleared after the address was changed, so what counts is the state of the box at OK,
            // not the state during the edit.
            if (!c.webshopAfter)
                TestSupport::Tick(dialog, OptionsDialogId::UseWebshop, false);
            TestSupport::Press(dialog, wxID_OK);
        });
        ASSERT_TRUE(ok);
        // The reset is queued rather than run inside OK, so the pending events have to be handled
        // before it is counted.
        TestSupport::Settle();
        // The new address is kept in both cases; only the reset depends on the web shop.
        EXPECT_EQ(globals.ShopUser, "b@example.com");
        EXPECT_EQ(webshopResets, c.resets) << c.webshopAfter;
    }
}

TEST_F(EditOptions, ZurVorgabeRestoresThePanelOptionsOnly)
{
    PanelSettings panel{};
    panel.GridSize.x = 2000;
    panel.Origin.x = 1000;
    // Starts as true, so that clearing the box is a change which the reset could wrongly undo.
    globals.CheckUpdates = true;
    const bool ok = Run(&panel, [](wxDialog& dialog) {
        // Cleared before the reset is pressed. The grid size then goes from 2 mm to the default
        // 0.5 mm, while this global option keeps what the user chose.
        TestSupport::Tick(dialog, 10171, false);
        TestSupport::Press(dialog, OptionsDialogId::ResetToDefaults);
        EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, 10003).GetValue(), 0.5);
        EXPECT_FALSE(TestSupport::ControlOf<wxCheckBox>(dialog, 10171).GetValue());
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(ok);
    // The reset itself only fills the fields; the steps press OK to bring the values into the
    // panel.
    EXPECT_EQ(panel.GridSize.x, 500);
    EXPECT_EQ(panel.Origin.x, defaults.Origin.x);
    EXPECT_FALSE(globals.CheckUpdates);
}

TEST_F(EditOptions, EveryLanguagePickShowsTheRestartNotice)
{
    // Has to exist before the dialog runs, since the notices are read back from what was logged
    // meanwhile.
    PanelTest::LogRecorder log;
    Run(nullptr, [](wxDialog& dialog) {
        TestSupport::Choose(dialog, OptionsDialogId::Language, 1);
        TestSupport::Choose(dialog, OptionsDialogId::Language, 0);
        TestSupport::Press(dialog, wxID_OK);
    });
    const std::vector<wxString> notices = log.At(wxLOG_Message);
    // Two picks give two notices, so the notice belongs to the pick and not to OK. The record then
    // holds the last pick, 0.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0],
              wxString::FromUTF8("Die Änderung der Sprache wird erst nach einem Neustart des Platewrights wirksam."));
    EXPECT_EQ(globals.Language, 0);
}

TEST_F(EditOptions, OnlyLanguagesWithCataloguesAreOffered)
{
    // The process id in the name keeps test programs running side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pw-locales-" + std::to_string(getpid()));
    // The test program's record keeps its own folder.
    globals.LocalePath = wxString::FromUTF8((folder / "").string());
    // German is the source: there always. Spanish without French stops the
    // list, whose places are the languages' numbers.
    const struct {
        std::vector<const char*> catalogues;
        std::vector<wxString> offered;
    } cases[] = {
        {{}, {"Deutsch"}},
        {{"en_US", "fr"}, {"Deutsch", "English", wxString::FromUTF8("Français")}},
        {{"en_US", "es"}, {"Deutsch", "English"}},
    };
    for (const auto& c : cases) {
        // Folders of the case before must go first. A French one left from the second case would
        // let the third go on past English.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // An empty message folder is enough for a language to count; no catalogue file is needed.
        for (const char* name : c.catalogues)
            std::filesystem::create_directories(folder / name / "LC_MESSAGES");
        std::vector<wxString> offered;
        // The entries are copied out while the dialog is open, as the box is gone once Run
        // returns.
        Run(nullptr, [&offered](wxDialog& dialog) {
            auto& languages = TestSupport::ControlOf<wxComboBox>(dialog, OptionsDialogId::Language);
            for (unsigned i = 0; i < languages.GetCount(); ++i)
                offered.push_back(languages.GetString(i));
            TestSupport::Press(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(offered, c.offered) << c.catalogues.size();
    }
    std::filesystem::remove_all(folder);
}

// OK changes the record the dialog was handed, in the values the dialog
// edits only: what an update check set in it meanwhile stays, and the test
// program's record is as it was.
TEST_F(EditOptions, OkChangesTheHandedRecordsOptionsOnly)
{
    // The starting values are the opposite of what the steps choose, so each expectation below
    // needs a real change.
    globals.AntiAlias = true;
    globals.CheckUpdates = true;
    globals.MouseWheelMode = 0;
    globals.PricesOutdated = false;
    const GlobalSettingsRecord own = PanelTest::TestSettings();
    wxDateTime checked;
    checked.ParseISODate("2031-02-03");
    const bool ok = Run(nullptr, [this, &checked](wxDialog& dialog) {
        TestSupport::Tick(dialog, 10277, false);
        TestSupport::Tick(dialog, 10171, false);
        TestSupport::Choose(dialog, 10013, 1);
        // Changes the record behind the open dialog. If OK wrote back a whole copy taken at
        // opening, this flag would return to false and the date would be lost.
        globals.PricesOutdated = true;
        globals.ActualPriceDate = checked;
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(globals.AntiAlias);
    EXPECT_FALSE(globals.CheckUpdates);
    EXPECT_EQ(globals.MouseWheelMode, 1);
    EXPECT_TRUE(globals.PricesOutdated);
    EXPECT_TRUE(globals.ActualPriceDate.IsSameDate(checked));
    // Looks at the live record, to be compared with the copy taken before the run.
    const GlobalSettingsRecord& after = PanelTest::TestSettings();
    EXPECT_EQ(after.AntiAlias, own.AntiAlias);
    EXPECT_EQ(after.CheckUpdates, own.CheckUpdates);
    EXPECT_EQ(after.MouseWheelMode, own.MouseWheelMode);
    EXPECT_EQ(after.PricesOutdated, own.PricesOutdated);
    EXPECT_EQ(after.ShopUser, own.ShopUser);
}

TEST_F(EditOptions, OkTakesOverTheShownThreeDOptions)
{
    // Set before the dialog is made, so the value has to travel from the record into the controls
    // and, after OK, on to the views.
    options3D.windowGradient = 2;
    const bool ok = Run(nullptr, [](wxDialog& dialog) {
        // The plain cast is valid because Run makes no other kind of dialog.
        auto& options = static_cast<hvnEditOptionsDlg&>(dialog);
        ASSERT_NE(options.Options3D(), nullptr);
        Halvorn::PWCore::Win3DOptions values = options.Options3D()->GetValues();
        EXPECT_EQ(values.windowGradient, 2);
        TestSupport::Press(dialog, wxID_OK);
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Stored("/DisplayOptions3D/WindowGradient"));
    // The open 3D views get the confirmed options once.
    ASSERT_EQ(appliedToViews.size(), 1u);
    // The handed record and the views must end with the same options.
    EXPECT_EQ(appliedToViews[0], options3D);
    EXPECT_EQ(appliedToViews[0].windowGradient, 2);
}

// A 3D panel that cannot be made, or one that cannot show the options,
// gives no 3D options after OK.
TEST_F(EditOptions, AFailingThreeDPanelSavesNoThreeDOptions)
{
    // The two fail at different moments: the first while the panel is being made, the second when
    // the options are to be shown in it.
    const hvnEditOptionsDlg::Options3DMaker makers[] = {
        [](wxWindow*) -> Halvorn::PWCore::DisplayOptions3D* { throw std::runtime_error("no 3D"); },
        // A panel window without its controls: showing values throws.
        [](wxWindow* parent) -> Halvorn::PWCore::DisplayOptions3D* {
            // The parent window owns the panel and deletes it with its other children.
            auto* panel = new Halvorn::PWCore::DisplayOptions3D;
            // The qualified call makes only the bare window and passes by whatever Create the
            // derived class may have, so none of the panel's controls exist.
            panel->wxPanel::Create(parent, wxID_ANY);
            return panel;
        },
    };
    for (const auto& maker : makers) {
        const Halvorn::PWCore::Win3DOptions before = options3D;
        const bool ok = Run(
            nullptr, [](wxDialog& dialog) { TestSupport::Press(dialog, wxID_OK); }, maker);
        // The failure is limited to the 3D options: the dialog still opens and OK still succeeds.
        ASSERT_TRUE(ok);
        EXPECT_FALSE(Stored("/DisplayOptions3D/WindowGradient"));
        EXPECT_EQ(options3D, before);
        // The list is kept across both makers, so it also shows that the first one applied
        // nothing.
        EXPECT_TRUE(appliedToViews.empty());
    }
}

// A dialog's 3D panel comes from the maker it was made with: one made
// after a dialog with a failing maker, without one of its own, has the real
// panel.
TEST_F(EditOptions, EachDialogMakesItsThreeDPanelByItsOwnMaker)
{
    int made = 0;
    // Stays alive while the second dialog is made. A maker kept in a place shared by the dialogs
    // would then be called twice, and the count would be 2.
    hvnEditOptionsDlg failing(host, nullptr, OptionsDialogId::Dialog, "Einstellungen", wxDefaultPosition,
                              wxSize(600, 487), DialogStyle, [&made](wxWindow*) -> Halvorn::PWCore::DisplayOptions3D* {
                                  ++made;
                                  throw std::runtime_error("no 3D");
                              });
    hvnEditOptionsDlg plain(host, nullptr, OptionsDialogId::Dialog, "Einstellungen", wxDefaultPosition,
                            wxSize(600, 487), DialogStyle);
    // Neither dialog has been run yet, so the one call came from the constructor.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(failing.Options3D(), nullptr);
    ASSERT_NE(plain.Options3D(), nullptr);
    // The panel has to sit in the dialog that made it, not in the one made before.
    EXPECT_EQ(wxGetTopLevelParent(plain.Options3D()), &plain);
}

TEST_F(EditOptions, PicturesOfTheThreePages)
{
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    Run(nullptr, [](wxDialog& dialog) {
        wxNotebook* notebook = nullptr;
        // Looks through the direct children only, so the notebook must be placed in the dialog
        // itself and not in a panel within it.
        for (wxWindow* child : dialog.GetChildren())
            if (auto* pages = dynamic_cast<wxNotebook*>(child))
                notebook = pages;
        ASSERT_NE(notebook, nullptr);
        ASSERT_EQ(notebook->GetPageCount(), 3u);
        // In the order of the notebook's pages, since the page number picks the name.
        const char* names[] = {"options-view.png", "options-surface.png", "options-3d.png"};
        for (int page = 0; page < 3; ++page) {
            // A page has to be selected, laid out and painted before its picture is taken, or the
            // picture could show the page before it.
            notebook->SetSelection(page);
            TestSupport::WaitForLayout(notebook->GetPage(page));
            TestSupport::Settle();
            EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) + "/" + names[page]));
        }
        TestSupport::Press(dialog, wxID_CANCEL);
    });
}

} // namespace
