// The numbered hints: their table, the message memory under
// "/Options/MsgNoShow/", the hint dialog run modally (answered in its own
// modal loop) or made for a caller, the reset with its message box, and a
// picture of the 3D view's greeting.
#include "dlgOther/Common/HintDialog.h"
#include "dlgOther/Common/HintTable.h"
#include "dlgOther/Common/MessageDlg.h"
#include "dlgOther/Common/MessageSuppression.h"

#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"

#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "Support/WindowLayout.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

using TestSupport::ModalRuns;
using TestSupport::StoreDialogHost;
using TestSupport::TestSettingsStore;

namespace {

// Six no-break spaces (U+00A0), the gap between a label and its key in the greeting. A search with
// ordinary spaces would not match that text.
const wxString NoBreak6 = wxString(6, wxUniChar(0xA0));

// Ticks the dialog's box when asked and presses OK as the user does.
void PressOk(wxDialog& dialog, bool tick)
{
    // A cast to a reference throws std::bad_cast if another kind of dialog turns up, so a wrong
    // dialog cannot pass unnoticed.
    auto& hint = dynamic_cast<hvnMessageDlg&>(dialog);
    // The box is set before OK is sent, because the answer is taken from it when OK is handled.
    hint.GetCheckBox()->SetValue(tick);
    auto* ok = wxDynamicCast(hint.FindWindow(wxID_OK), wxButton);
    ASSERT_NE(ok, nullptr);
    // The click goes to the button's own handlers first and, being a command event, travels on to
    // the dialog if they do not consume it. Id and event object are set as in a real click.
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    ok->ProcessWindowEvent(click);
}

TEST(HintTable, HoldsTheTwentyHintsInTheirOrder)
{
    // 10004 stands before 10003, so a hint's place cannot be computed from its number: index 3
    // holds 10004.
    const int order[] = {10000, 10001, 10002, 10004, 10003, 10005, 10006, 10007, 10008, 10009,
                         10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017, 10018, 10019};
    ASSERT_EQ(HintTable.size(), std::size(order));
    for (std::size_t i = 0; i < HintTable.size(); ++i)
        EXPECT_EQ(HintTable[i].number, order[i]);
    // Two numbers share one key name, so switching off either of them silences both.
    EXPECT_EQ(HintKeyName(10007), "DXFContourToolChange");
    EXPECT_EQ(HintKeyName(10008), "DXFContourToolChange");
    EXPECT_EQ(HintKeyName(10003), "DisplayPasteError");
    EXPECT_EQ(HintKeyName(10020), "");

    // Both strings start with a marker, which shows that an unknown number leaves the caller's
    // texts untouched instead of emptying them.
    wxString title = "bleibt";
    wxString text = "auch";
    GetHintTexts(10020, title, text);
    EXPECT_EQ(title, "bleibt");
    EXPECT_EQ(text, "auch");
    GetHintTexts(10016, title, text);
    EXPECT_EQ(title, "Pressbolzen");
    EXPECT_EQ(text,
              wxString::FromUTF8(
                  "Achtung, Pressbolzen können sichtbare Abdrücke auf der gegenüberliegenden Seite verursachen."));

    // The greeting lines its keys up with no-break spaces.
    GetHintTexts(10011, title, text);
    EXPECT_NE(text.find("\nDrehen:" + NoBreak6 + L"Rechte\u00A0Maustaste\u00A0gedr\u00FCckt"), wxString::npos);
    EXPECT_NE(text.find("\nVerschieben:" + NoBreak6 + L"Mittlere Maustaste\u00A0gedr"), wxString::npos);
    EXPECT_NE(text.find("\nAnsicht umschalten:" + NoBreak6 + "F7\n"), wxString::npos);
    EXPECT_TRUE(text.StartsWith(wxString::FromUTF8("Die wichtigsten Bedienelemente im Überblick:\n\n")));
}

TEST(MessageMemory, NamedEntriesAreNumbersDefaultingToZero)
{
    // Each test has a store of its own, so no entry written by one test reaches another.
    const TestSettingsStore store;
    StoreDialogHost host(store.get());
    EXPECT_EQ(ReadMsgNoShow(store.get(), "changeToWebshop"), 0);
    EXPECT_TRUE(WriteMsgNoShow(store.get(), "changeToWebshop", 1));
    EXPECT_EQ(ReadMsgNoShow(store.get(), "changeToWebshop"), 1);
    EXPECT_TRUE(IsMessageSuppressed(store.get(), "changeToWebshop"));
    // An empty name is no entry: reading gives the default 0 and writing is refused.
    EXPECT_EQ(ReadMsgNoShow(store.get(), ""), 0);
    EXPECT_FALSE(WriteMsgNoShow(store.get(), "", 1));
    // Read directly from the store, the number is found as text under the full path.
    wxString stored;
    EXPECT_TRUE(store->Read("/Options/MsgNoShow/changeToWebshop", &stored));
    EXPECT_EQ(stored, "1");
}

TEST(HintDialog, ShowsWhatIsNotSwitchedOffOrSuppressed)
{
    // The hint appears only if its entry is 0 and hints are not suppressed. Being mandatory does
    // not bring back a hint whose entry is 1; it only takes away the box for switching it off.
    const struct {
        std::int32_t entry;
        bool mandatory;
        bool suppressed;
        bool shown;
    } cases[] = {
        {0, false, false, true}, {0, true, false, true},  {1, false, false, false},
        {1, true, false, false}, {0, false, true, false},
    };
    for (const auto& c : cases) {
        const TestSettingsStore store;
        StoreDialogHost host(store.get());
        WriteMsgNoShow(store.get(), "NotMilled", c.entry);
        SuppressHints = c.suppressed;
        bool boxShown = false;
        wxString title;
        // The callback runs while the dialog is open, so the values needed later are copied out.
        // It does not press OK, which is why the entry is expected unchanged at the end.
        ModalRuns runs([&](wxDialog& dialog) {
            auto& hint = dynamic_cast<hvnMessageDlg&>(dialog);
            boxShown = hint.GetCheckBox()->IsShown();
            title = hint.GetTitle();
            EXPECT_EQ(hint.GetId(), 10355);
            EXPECT_FALSE(hint.GetLinkText()->IsShown());
        });
        ShowHintDialog(host, 10001, c.mandatory, nullptr);
        // The flag is global and is reset before the ASSERT below, which may leave the test early
        // and would otherwise silence hints in later tests.
        SuppressHints = false;
        SCOPED_TRACE(testing::Message() << c.entry << c.mandatory << c.suppressed);
        ASSERT_EQ(runs.dialogs.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(boxShown, !c.mandatory);
            EXPECT_EQ(title, "Nicht gefertigtes Element");
        }
        EXPECT_EQ(ReadMsgNoShow(store.get(), "NotMilled"), c.entry);
    }
}

TEST(HintDialog, OkSwitchesTheHintOffOnlyWhenTicked)
{
    for (const bool tick : {false, true}) {
        const TestSettingsStore store;
        StoreDialogHost host(store.get());
        {
            // The inner scope ends this run before the next ModalRuns is made, so the two records
            // do not overlap.
            ModalRuns runs([tick](wxDialog& dialog) { PressOk(dialog, tick); });
            ShowHintDialog(host, 10008, false, nullptr);
            ASSERT_EQ(runs.dialogs.size(), 1u);
        }
        EXPECT_EQ(ReadMsgNoShow(store.get(), "DXFContourToolChange"), tick ? 1 : 0);
        // The shared entry silences 10007 too.
        ModalRuns again;
        ShowHintDialog(host, 10007, false, nullptr);
        // Ticked, the entry is 1 and no dialog opens for 10007; unticked, it is still 0 and one
        // does.
        EXPECT_EQ(again.dialogs.size(), tick ? 0u : 1u);
    }
}

// Two hosts on two stores in one process, both alive: the hint remembers
// its answer in the store of the host it is shown on, the other store keeps
// none.
TEST(HintDialog, EachHostKeepsTheAnswerInItsOwnStore)
{
    const TestSettingsStore first;
    const TestSettingsStore second;
    StoreDialogHost firstHost(first.get());
    StoreDialogHost secondHost(second.get());
    {
        ModalRuns runs([](wxDialog& dialog) { PressOk(dialog, true); });
        ShowHintDialog(firstHost, 10008, false, nullptr);
        ASSERT_EQ(runs.dialogs.size(), 1u);
    }
    EXPECT_EQ(ReadMsgNoShow(first.get(), "DXFContourToolChange"), 1);
    // This is read before the second host has shown anything, so a 1 here could only come from the
    // first host's answer.
    EXPECT_EQ(ReadMsgNoShow(second.get(), "DXFContourToolChange"), 0);
    // Not switched off in the second store: the hint shows there.
    ModalRuns again([](wxDialog& dialog) { PressOk(dialog, false); });
    ShowHintDialog(secondHost, 10008, false, nullptr);
    EXPECT_EQ(again.dialogs.size(), 1u);
}

TEST(HintDialog, OkNeverClearsTheMemory)
{
    const TestSettingsStore store;
    StoreDialogHost host(store.get());
    // The dialog is made directly because ShowHintDialog() would show nothing once the entry is 1.
    hvnMessageDlg dialog(host, nullptr, 10355, "Meldung", wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetMessage(10001);
    WriteMsgNoShow(store.get(), "NotMilled", 1);
    ModalRuns runs([](wxDialog& shown) { PressOk(shown, false); });
    dialog.ShowModal();
    // OK without a tick writes nothing: the 1 stays and is not overwritten with 0.
    EXPECT_EQ(ReadMsgNoShow(store.get(), "NotMilled"), 1);
}

TEST(HintDialog, AMadeDialogCarriesItsHelpLink)
{
    const TestSettingsStore store;
    StoreDialogHost host(store.get());
    // The dialog is returned hidden and belongs to the caller, who destroys it below. A null
    // result means that the hint is not to be shown.
    hvnMessageDlg* dialog = CreateHintDialog(host, 10011, false, "plw_View3D", nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(dialog->GetLinkText()->IsShown());
    EXPECT_EQ(dialog->GetLinkText()->GetLabel(), "Weitere Informationen finden Sie in unserer Online-Hilfe");
    EXPECT_EQ(dialog->GetHelpTopic(), "plw_View3D");
    EXPECT_EQ(dialog->GetTitle(), "3D-Ansicht");
    dialog->Destroy();

    WriteMsgNoShow(store.get(), "Show3dGreeting", 1);
    EXPECT_EQ(CreateHintDialog(host, 10011, false, "plw_View3D", nullptr), nullptr);
    // The entry is set back to 0 first, so that the null result further down comes from
    // SuppressHints alone.
    EnableHint(store.get(), 10011);
    EXPECT_EQ(ReadMsgNoShow(store.get(), "Show3dGreeting"), 0);
    SuppressHints = true;
    EXPECT_EQ(CreateHintDialog(host, 10011, false, "plw_View3D", nullptr), nullptr);
    SuppressHints = false;
}

TEST(HintDialog, LongTextsWrapAndTheDialogKeepsItsPlace)
{
    const TestSettingsStore store;
    StoreDialogHost host(store.get());
    hvnMessageDlg dialog(host, nullptr, 10355, "Meldung", wxPoint(40, 30), wxDefaultSize, wxCAPTION);
    dialog.Move(40, 30);
    // The position is read back after the move, so the check compares with where the dialog really
    // is and not with the numbers asked for.
    const wxPoint place = dialog.GetPosition();
    dialog.SetMessage(10009);
    EXPECT_EQ(dialog.GetPosition(), place);
    // The text may be at most 500 pixels wide, so the long hint must be broken into lines; more
    // than three breaks are expected. The dialog must also have grown to its best size, or the
    // lower part would be cut off.
    EXPECT_LE(dialog.GetMessageText()->GetSize().x, 500);
    EXPECT_GT(dialog.GetMessageText()->GetLabel().Freq('\n'), 3u);
    EXPECT_GE(dialog.GetSize().y, dialog.GetBestSize().y);
}

TEST(MessageMemory, TheResetShowsEveryHintAgainAndKeepsNamedEntries)
{
    const TestSettingsStore store;
    StoreDialogHost host(store.get());
    for (const HintEntry& entry : HintTable)
        WriteMsgNoShow(store.get(), entry.keyName, 1);
    WriteMsgNoShow(store.get(), "changeToWebshop", 1);
    // This must exist before the reset, which opens a message box that has to be caught and
    // recorded.
    ModalRuns runs;
    ResetMessageMemory(store.get());
    for (const HintEntry& entry : HintTable) {
        wxString stored;
        // The store is read directly because ReadMsgNoShow() gives 0 for a missing entry too. Only
        // this shows that the reset writes "0" instead of deleting the entry.
        EXPECT_TRUE(store->Read(MsgNoShowKey(entry.keyName), &stored));
        EXPECT_EQ(stored, "0") << wxString(entry.keyName);
    }
    // This name is not in the table, and the reset goes only over the hints of the table.
    EXPECT_EQ(ReadMsgNoShow(store.get(), "changeToWebshop"), 1);
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].message, "Alle Meldungen werden ab jetzt wieder angezeigt.");
    EXPECT_EQ(runs.boxes[0].caption, "Information");
    // The style is a set of bits, so only the icon's bit is tested and other flags may be set
    // beside it.
    EXPECT_NE(runs.boxes[0].style & wxICON_INFORMATION, 0);
}

TEST(HintDialog, PictureOfTheGreetingOfThe3DView)
{
    const TestSettingsStore store;
    StoreDialogHost host(store.get());
    // The folder must exist before the picture is written; the call does nothing if it is already
    // there.
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    // It stays false if the callback never runs, so the last check also fails when no dialog
    // opened.
    bool saved = false;
    ModalRuns runs([&](wxDialog& dialog) {
        EXPECT_TRUE(TestSupport::WaitForLayout(&dialog));
        saved = TestSupport::SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) + "/designer-hint-10011.png");
    });
    ShowHintDialog(host, 10011, false, nullptr);
    EXPECT_TRUE(saved);
}

} // namespace
