// The management choice of the profile row on the shipped scripts: saving
// the form as a new profile, deleting the current one, and the heading
// selected again after each operation.
#include "MainWinHarness.h"

#include "DialogScript.h"

#include "Basket/UserProfile.h"
#include "ui/ProfileDialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

using MainWinTest::Choose;
using MainWinTest::Current;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

// The current profile's name, the billing last name shown, the profile
// choice's selection and entries' count, and the management choice's
// selection.
std::string State(MainWin* window, int row)
{
    wxChoice* profiles = window->Profiles().GetProfileChoice(row);
    return "[" + Current()->profileName.utf8_string() + "] " +
           window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->GetValue().utf8_string() + " " +
           std::to_string(profiles->GetSelection()) + " of " + std::to_string(profiles->GetCount()) + " " +
           window->Profiles().GetManagementChoice(row)->GetStringSelection().utf8_string();
}

void Managing()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    window->SetPrompts(script.prompts);
    window->GetNotebook()->SetSelection(2);

    // The heading does nothing.
    Choose(window->Profiles().GetManagementChoice(0), 0);
    Report("heading", State(window, 0));

    // The form's data as a new profile, chosen on the payment page.
    window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->ChangeValue("Werner");
    script.Then<ProfileDlg_SaveAs>([](ProfileDlg_SaveAs& dialog) {
        dialog.name->SetValue("Werkstatt Nordhausen");
        return wxID_OK;
    });
    Choose(window->Profiles().GetManagementChoice(1), 1);
    Report("saved", State(window, 1));
    // Both profile choices are wide enough for the name they show.
    for (int row = 0; row < 2; ++row) {
        wxChoice* profiles = window->Profiles().GetProfileChoice(row);
        const int needed = profiles->GetTextExtent(profiles->GetStringSelection()).x;
        Report("wide-" + std::to_string(row), profiles->GetSize().x > needed ? "yes" : "no");
    }
    MainWinTest::SavePicture(window, "picture", "profile-row");

    // Deleting the current profile leaves no profile.
    script.Then<ProfileDlg_Delete>([](ProfileDlg_Delete& dialog) {
        dialog.profiles->SetSelection(0);
        return wxID_OK;
    });
    Choose(window->Profiles().GetManagementChoice(0), 2);
    Report("deleted", State(window, 0));
    Report("messages", std::to_string(script.messages.size()));
}
const bool kManaging = TestSupport::RegisterChild("ProfileManaging", Managing);

TEST(ProfileManagementTest, SaveAsNewAndDeleteFromTheProfileRow)
{
    Installation installation;
    const ChildOutput out = installation.Run("ProfileManaging");
    ASSERT_EQ(out["heading"], "[]  0 of 1 -- Profilverwaltung --") << out.raw;
    EXPECT_EQ(out["saved"], "[Werkstatt Nordhausen] Werner 1 of 2 -- Profilverwaltung --");
    EXPECT_EQ(out["wide-0"], "yes");
    EXPECT_EQ(out["wide-1"], "yes");
    EXPECT_EQ(out["deleted"], "[]  0 of 1 -- Profilverwaltung --");
    EXPECT_EQ(out["messages"], "0");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
}

} // namespace
