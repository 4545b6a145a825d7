// The settings dialog in a process with a home of its own (its command
// writes the settings store), and the shipping page's own-account handler
// with its dialog.
#include "ui/SettingsDlg.h"
#include "ui/ShippingAccountDlg.h"

#include "Basket/OrderSettings.h"
#include "Basket/UserProfile.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"

#include "ChildProcess.h"
#include "DialogScript.h"
#include "GuiTestSupport.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using TestSupport::ChildOutput;
using TestSupport::DialogScript;

// The settings command on the stored settings; PW_END is "ok" or "cancel".
// Reports what the dialog showed and the language variables afterwards.
void SettingsChild()
{
    // The steps build on each other: the store is loaded first, then the settings record is filled
    // from it, and both go into the dialog command further down.
    SetupPaths(PanelTest::TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", true);
    const std::unique_ptr<wxConfigBase> store = LoadGlobalOptions(PanelTest::TestSettings());
    TestSupport::Interpreter in(TestSupport::BasketHost());
    OrderSettingsRecord settings;
    LoadSettings(in.Context(), PanelTest::TestSettings(), store.get(), settings);
    // The parent test passes PW_END on each run. It has to be set, because a std::string can't be
    // made from a null pointer.
    const bool ok = std::string(std::getenv("PW_END")) == "ok";
    DialogScript script;
    // Only queued here; it runs when EditSettings opens the dialog. Everything it reports before
    // changing a field therefore shows what the command loaded from the store.
    script.Then<SettingsDlg>([ok](SettingsDlg& d) {
        TestSupport::Report("shown", wxString::Format("%d %s %s %d %s", d.useProxy->IsChecked(),
                                                      d.proxyHost->GetValue(), d.proxyPort->GetValue(),
                                                      d.language->GetSelection(), d.language->GetString(4)));
        // SetValue changes the box without sending an event, so the click is delivered by hand.
        // Without it the dialog's handler wouldn't run and the proxy fields would keep their
        // state.
        d.useProxy->SetValue(false);
        wxCommandEvent click(wxEVT_CHECKBOX, SettingsDlg::ID_USE_PROXY);
        d.GetEventHandler()->ProcessEvent(click);
        TestSupport::Report("enabled", wxString::Format("%d %d %d %d %d", d.proxyHost->IsEnabled(),
                                                        d.proxyPort->IsEnabled(), d.proxyUser->IsEnabled(),
                                                        d.proxyPassword->IsEnabled(), d.language->IsEnabled()));
        // A program can fill disabled controls too, so these values are set although the proxy has
        // just been switched off. The blanks around the host show whether the command trims what
        // was typed, and the empty port whether it accepts a missing number.
        d.proxyHost->SetValue(" cache.test ");
        d.proxyPort->SetValue("");
        d.proxyUser->SetValue("anna");
        d.language->SetSelection(4);
        return ok ? wxID_OK : wxID_CANCEL;
    });
    TestSupport::Report("result", EditSettings(store.get(), settings, script.prompts) ? "ok" : "cancel");
    // Read after the command has ended, so a language switched at once would show up here.
    TestSupport::Report("language", in.Run("(list language languageuser)"));
    // Writes the store out in both cases, so that the parent finds the final state in the file,
    // after Cancel as well.
    store->Flush();
}
// The constant exists for its initialiser, which registers the function before main starts. The
// name must be the one the test passes to RunAtHome.
const bool kSettingsChild = TestSupport::RegisterChild("SettingsDialog", SettingsChild);

TEST(SettingsDlgTest, TheCommandTakesTheFieldsAsTyped)
{
    // Differs from what the child enters in each value it changes: the proxy is on, the port is
    // filled and the language is 1, so a value that wasn't written is noticed.
    const std::string stored = "[Order]\nUseHttpProxy=T\nHttpProxy=proxy.test\nHttpProxyPort=3128\n"
                               "[GlobalOptions]\nLanguage=1\n";
    const std::string file = "home/.Platewright/Platewright.conf";
    for (const char* end : {"cancel", "ok"}) {
        // A new folder for each round keeps the file written by one run out of the next. The
        // settings must be in place before the child starts, as it loads them first.
        TestSupport::ProgramFolder program;
        TestSupport::ProgramFolder::WriteFile(program.Path() + file, stored);
        const ChildOutput out = program.RunAtHome("SettingsDialog", false, {std::string("PW_END=") + end});
        // Checked before the reports, since a child that failed may have left some of them out.
        // The raw output then tells why.
        ASSERT_EQ(out.exitCode, 0) << out.raw;
        // A language the ordering program has no texts for says which it
        // speaks then.
        EXPECT_EQ(out["shown"], "1 proxy.test 3128 1 Spanisch (International, Bestellprogramm auf Englisch)");
        // Unchecked: the four proxy fields are disabled, the language is not.
        EXPECT_EQ(out["enabled"], "0 0 0 0 1");
        EXPECT_EQ(out["result"], end);
        const std::string settings = program.Read(file);
        // The run keeps its language; the new one is stored for the next
        // start.
        EXPECT_EQ(out["language"], "(ENGLISH ENGLISH)");
        // Cancel has to leave the file exactly as it was, down to the order of its lines.
        if (std::string(end) == "cancel") {
            EXPECT_EQ(settings, stored);
        } else {
            // Each entry is looked up by itself, so the check doesn't depend on their order in the
            // file. The line end belongs to the pattern: "HttpProxyPort=" followed by it can't
            // match a leftover "HttpProxyPort=3128". The blanks around the host are kept, inside
            // quotes.
            for (const char* line : {"UseHttpProxy=NIL\n", "HttpProxy=\" cache.test \"\n", "HttpProxyPort=\n",
                                     "HttpProxyUser=anna\n", "Language=4\n"})
                EXPECT_NE(settings.find(line), std::string::npos) << line << " in\n" << settings;
        }
    }
}

// The shipping page's own-account controls on a frame, and the current
// profile whose switch they set.
class ShipperAccountTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{TestSupport::BasketHost()};
    DialogScript script;
    // Made with new because the toolkit deletes windows itself: the destructor calls Destroy,
    // which takes the controls along as children of the frame.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Order");
    // Members are initialised in the order of their declaration, so the frame must stay declared
    // before the controls that are created on it.
    ShipperAccountControls controls{new wxCheckBox(frame, wxID_ANY, "own"), new wxStaticText(frame, wxID_ANY, "c"),
                                    new wxStaticText(frame, wxID_ANY, "n"), new wxStaticText(frame, wxID_ANY, "")};
    UserProfile* profile;

    ShipperAccountTest()
    {
        in.Run("(defvar site 'durnat)");
        profile = NewUserProfile(in.Context(), "");
        // AskShipperAccount gets no profile as an argument, only the context. Binding the profile
        // to this variable lets the tests see through their own pointer what the handler switched.
        in.Context().DefineVariable(u"CURRENT-PROFILE", profile, 1);
    }
    ~ShipperAccountTest() override { frame->Destroy(); }

    // Ticks or unticks the box (or clicks the label) with that number shown.
    void Click(bool checked, const char* number, bool alwaysAsk)
    {
        // Setting the box from the program sends no event, so the handler runs exactly once,
        // through the direct call below.
        controls.ownAccount->SetValue(checked);
        controls.number->SetLabelText(number);
        AskShipperAccount(in.Context(), frame, controls, alwaysAsk, script.prompts);
    }
    // Queues the answer to the next account dialog and so must come before the Click that opens
    // it. The text is kept as a pointer and has to live until then; the tests pass literals.
    ShipperAccountTest& Answer(const char* typed, int end)
    {
        script.Then<ShippingAccountDlg>([typed, end](ShippingAccountDlg& d) {
            d.account->SetValue(typed);
            return end;
        });
        return *this;
    }
};

TEST_F(ShipperAccountTest, WhenTheDialogIsAsked)
{
    // In these cases a ticked box leads to the question if the number is too short or if asking is
    // demanded: "123456" passes with its six characters, "12345" with five doesn't. An unticked
    // box never asks, even with alwaysAsk set.
    const struct {
        bool checked;
        const char* number;
        bool alwaysAsk;
        bool asked;
    } cases[] = {
        {true, "123456", false, false}, {true, "12345", false, true}, {true, "", false, true},
        {true, "123456", true, true},   {false, "123", true, false},
    };
    for (const auto& c : cases) {
        // An answer is queued only where a dialog is expected, as an unused one would stay in the
        // script for a later case. Cancel is chosen so that the number shown must remain.
        if (c.asked)
            Answer(c.number, wxID_CANCEL);
        // Emptied for each case, so that the count below is that of this one click.
        script.dialogs.clear();
        Click(c.checked, c.number, c.alwaysAsk);
        EXPECT_EQ(script.dialogs.size(), c.asked ? 1u : 0u) << c.number << " " << c.alwaysAsk;
        // The switch follows the box, not the number: after Cancel with an empty number it is
        // still on.
        EXPECT_EQ(profile->shippingCustIdEnabled, c.checked);
        EXPECT_EQ(controls.number->IsEnabled(), c.checked);
        EXPECT_EQ(controls.number->GetLabelText(), c.number); // unticking keeps the number
    }
}

TEST_F(ShipperAccountTest, TheTypedNumber)
{
    // The ampersand would mark a shortcut key if the text were set as a plain label. It has to
    // come back as typed, along with the blanks.
    Answer("1Z 99 & 7", wxID_OK);
    Click(true, "", false);
    EXPECT_EQ(controls.number->GetLabelText(), "1Z 99 & 7");
    EXPECT_TRUE(profile->shippingCustIdEnabled);

    // OK with an empty field switches the own account off; Cancel does not.
    Answer("", wxID_CANCEL);
    Click(true, "", true);
    EXPECT_TRUE(controls.ownAccount->IsChecked());
    Answer("", wxID_OK);
    // Starts from a filled number, so the empty label at the end shows that the old one was
    // cleared and not merely never set.
    Click(true, "1Z", true);
    EXPECT_FALSE(controls.ownAccount->IsChecked());
    EXPECT_FALSE(profile->shippingCustIdEnabled);
    EXPECT_FALSE(controls.caption->IsEnabled());
    EXPECT_FALSE(controls.note->IsEnabled());
    EXPECT_EQ(controls.number->GetLabelText(), "");
}

TEST(ShippingAccountDlgTest, EnterEndsWithOk)
{
    // Declared before the callback that refers to it, so it is destroyed after it.
    ShippingAccountDlg dialog(nullptr, ShippingAccountDlg::ID_DIALOG, "Versand");
    bool pictureSaved = false;
    const auto answer =
        TestSupport::WhenShown([&dialog]() -> wxWindow* { return dialog.IsModal() ? &dialog : nullptr; },
                               [&](wxWindow*) {
                                   dialog.account->SetValue("4711");
                                   pictureSaved = TestSupport::SaveWindowPicture(&dialog, "ShippingAccountDlg.png");
                                   // Sent straight to the field's handlers, so the test needs no
                                   // keyboard focus. The event names the field as its source, as
                                   // one sent by the control itself would.
                                   wxCommandEvent enter(wxEVT_TEXT_ENTER, ShippingAccountDlg::ID_ACCOUNT);
                                   enter.SetEventObject(dialog.account);
                                   dialog.account->GetEventHandler()->ProcessEvent(enter);
                               });
    // Blocks until the Enter event ends the dialog. The dialog object outlives the modal loop, so
    // its field can still be read afterwards.
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(dialog.account->GetValue(), "4711");
    EXPECT_TRUE(pictureSaved);
}

} // namespace
