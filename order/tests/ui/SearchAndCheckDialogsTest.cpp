// The check report on the screen, and remembering and restoring searches
// through the memo dialog and the application's saved searches.
#include "ui/CheckReportDlg.h"
#include "ui/MemoSearchDlg.h"
#include "ui/OrderApp.h"

#include "DialogScript.h"
#include "GuiTestSupport.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

using TestSupport::DialogScript;

TEST(CheckReportDlgTest, ChangeOrIgnore)
{
    // Parent for the report dialog. Passing it in lets the test check further down that the dialog
    // is attached to the window it was asked over.
    wxFrame frame(nullptr, wxID_ANY, "Order");
    wxString report = wxString::FromUTF8("Bitte überprüfen Sie folgende Eingaben:\n\n");
    // Sixty lines, "Feld 0 fehlt." to "Feld 59 fehlt.", make the report long, and the whole text
    // must still arrive in the text control unshortened.
    for (int i = 0; i < 60; ++i)
        report += wxString::Format("Feld %d fehlt.\n", i);
    // Only OK means that the entries are to be changed. Cancel and the close box must both give
    // false, so closing the window is no consent.
    const struct {
        int button; // 0: the close box
        bool change;
    } cases[] = {{wxID_OK, true}, {wxID_CANCEL, false}, {0, false}};
    for (const auto& c : cases) {
        wxString shown, caption;
        wxWindow* parent = nullptr;
        // Starts as true for the cases that don't end with OK, so the picture is taken in the
        // first case alone and the check after the dialog still holds for the others.
        bool pictureSaved = c.button != wxID_OK;
        // Must be set up before the question is asked, because AskToChangeEntries gives control
        // back only after the dialog has been answered.
        const auto answer = TestSupport::WhenShown(
            [] {
                // The cast turns away a window of another class that happens to have the same id,
                // and IsModal holds the answer back until the dialog can be ended.
                auto* dialog = dynamic_cast<CheckReportDlg*>(wxWindow::FindWindowById(CheckReportDlg::ID_DIALOG));
                return dialog != nullptr && dialog->IsModal() ? dialog : nullptr;
            },
            [&](wxWindow* window) {
                auto* dialog = static_cast<CheckReportDlg*>(window);
                shown = dialog->report->GetValue();
                caption = dialog->GetTitle();
                parent = dialog->GetParent();
                if (!pictureSaved)
                    pictureSaved = TestSupport::SaveWindowPicture(dialog, "CheckReportDlg.png");
                if (c.button == 0)
                    dialog->Close();
                else
                    TestSupport::ClickButton(dialog, c.button);
            });
        EXPECT_EQ(AskToChangeEntries(&frame, report), c.change) << c.button;
        EXPECT_EQ(shown, report);
        EXPECT_EQ(caption, wxString::FromUTF8("Eingaben überprüfen"));
        EXPECT_EQ(parent, &frame);
        EXPECT_TRUE(pictureSaved);
    }
}

// The application object is shared by the whole process, so the saved searches and the current
// search are reset both before and after each test.
class SavedSearchesTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in;
    TestSupport::TempFolder folder;
    OrderApp& app = wxGetApp();
    DialogScript script;

    SavedSearchesTest()
    {
        in.Run("(defvar user-data-dir \"" + folder.Path().string() + "\")");
        app.SavedSearches().clear();
        // This search points to the interpreter of the fixture, which dies with the test while the
        // application object lives on.
        app.CurrentSearch() = Search(&in.Context());
        app.CurrentSearch().SetVendor("Acme");
    }
    ~SavedSearchesTest() override
    {
        // The body of the destructor runs before the members are destroyed, so the current search
        // lets go of the interpreter's context while that still exists.
        app.SavedSearches().clear();
        app.CurrentSearch() = Search();
    }

    void Remember(const char* name, const char* fieldText, int end = wxID_OK)
    {
        // The answer has to be queued before the command runs, since the dialog opens inside
        // RememberSearch. The value returned here is the code the dialog ends with.
        script.Then<MemoSearchDlg>([name, end](MemoSearchDlg& d) {
            d.name->SetValue(wxString::FromUTF8(name));
            return end;
        });
        RememberSearch(app, wxString::FromUTF8(fieldText), script.prompts);
    }
};

TEST_F(SavedSearchesTest, RememberingAndRestoring)
{
    // Cancel must also leave the current search alone: the field text "kn" isn't taken over.
    Remember("Knöpfe", "kn", wxID_CANCEL);
    EXPECT_EQ(app.CurrentSearch().GetText(), "");
    Remember("", "knopf");
    EXPECT_EQ(app.CurrentSearch().GetText(), "knopf"); // taken though nothing is saved
    EXPECT_TRUE(app.SavedSearches().empty());

    Remember("Knöpfe", "knopf");
    // The vendor changes between the two savings, so the entries differ in more than their text.
    // The same name is used twice on purpose: the second saving adds an entry and doesn't replace
    // the first.
    app.CurrentSearch().SetVendor("Other");
    Remember("Knöpfe", "schalter");
    ASSERT_EQ(app.SavedSearches().size(), 2u);
    EXPECT_EQ(app.CurrentSearch().description, ""); // the current search keeps its own name

    // Both are in the user file, in saving order.
    std::vector<Search> read;
    ASSERT_TRUE(LoadSavedSearches(read, in.Context()));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].description, wxString::FromUTF8("Knöpfe"));
    EXPECT_EQ(read[0].GetText(), "knopf");
    EXPECT_EQ(read[1].GetText(), "schalter");
    EXPECT_EQ(read[1].vendor, "Other");

    // The current search has the vendor "Other" by now, so "Acme" can only come from the stored
    // entry.
    app.RestoreSearch(0);
    EXPECT_EQ(app.CurrentSearch().GetText(), "knopf");
    EXPECT_EQ(app.CurrentSearch().vendor, "Acme");
    EXPECT_EQ(app.CurrentSearch().description, wxString::FromUTF8("Knöpfe"));
    EXPECT_EQ(app.CurrentSearch().context, &in.Context());
    app.RestoreSearch(1);
    EXPECT_EQ(app.CurrentSearch().GetText(), "schalter");
    // An index at or past the end changes nothing.
    for (unsigned index : {2u, 4294967295u}) {
        // With two entries, 2 is the first index past the end. 4294967295 is the largest 32-bit
        // unsigned value, which would become -1 if it were handled as a signed number.
        app.RestoreSearch(index);
        EXPECT_EQ(app.CurrentSearch().GetText(), "schalter") << index;
    }
}

} // namespace
