// SELECT-FILES and MESSAGE-BOX show the toolkit's native dialogs; the tests
// answer them with the dialogs' own buttons and check what was shown.
#include "DialogHost.h"
#include "GuiTestSupport.h"
#include "Support/Interpreter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

using TestSupport::ClickResponse;
using TestSupport::Interpreter;
using TestSupport::WhenGtkDialogShown;

namespace {

// Records the first modal dialog that the toolkit is asked to show.
class DialogWatch : public wxModalDialogHook {
public:
    DialogWatch() { Register(); }
    ~DialogWatch() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (seen_)
            return wxID_NONE;
        seen_ = true;
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            message = box->GetMessage();
            caption = box->GetTitle();
            style = box->GetMessageDialogStyle();
        } else if (auto* files = dynamic_cast<wxFileDialogBase*>(dialog)) {
            message = files->GetMessage();
            directory = files->GetDirectory();
            wildcard = files->GetWildcard();
            style = files->GetWindowStyle();
        }
        return wxID_NONE; // show it
    }
    void Exit(wxDialog*) override {}

    wxString message;
    wxString caption;
    wxString directory;
    wxString wildcard;
    long style = 0;

private:
    bool seen_ = false;
};

// --- MESSAGE-BOX ------------------------------------------------------------------

struct BoxCase {
    const char* script;
    int response;       // the GTK response of the button to press
    const char* result; // readable form of the value
    long style;         // the buttons and icon asked for
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, AnswersWithTheButtonPressed)
{
    Interpreter lisp(TestSupport::DialogHost());
    DialogWatch watch;
    bool hasCancel = true;
    bool clicked = false;
    const int response = GetParam().response;
    const auto answer = WhenGtkDialogShown([&](GtkDialog* dialog) {
        hasCancel = gtk_dialog_get_widget_for_response(dialog, GTK_RESPONSE_CANCEL) != nullptr;
        clicked = ClickResponse(dialog, response);
        if (!clicked)
            gtk_dialog_response(dialog, GTK_RESPONSE_DELETE_EVENT);
        return true;
    });
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(watch.message, "Message");
    EXPECT_EQ(watch.caption, "Title");
    constexpr long kShown = wxOK | wxYES_NO | wxCANCEL | wxICON_MASK;
    EXPECT_EQ(watch.style & kShown, GetParam().style) << GetParam().script;
    EXPECT_EQ(hasCancel, (GetParam().style & wxCANCEL) != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxTest,
    ::testing::Values(
        BoxCase{"(message-box 'query \"Title\" \"Message\" 'cancel)", GTK_RESPONSE_YES, "YES",
                wxYES_NO | wxCANCEL | wxICON_QUESTION},
        BoxCase{"(message-box 'query \"Title\" \"Message\" 'cancel)", GTK_RESPONSE_NO, "NO",
                wxYES_NO | wxCANCEL | wxICON_QUESTION},
        BoxCase{"(message-box 'query \"Title\" \"Message\" 'cancel)", GTK_RESPONSE_CANCEL, "CANCEL",
                wxYES_NO | wxCANCEL | wxICON_QUESTION},
        BoxCase{"(message-box 'query \"Title\" \"Message\")", GTK_RESPONSE_NO, "NO", wxYES_NO | wxICON_QUESTION},
        BoxCase{"(message-box 'info \"Title\" \"Message\")", GTK_RESPONSE_OK, "OK", wxOK | wxICON_INFORMATION},
        BoxCase{"(message-box 'info \"Title\" \"Message\" 'cancel)", GTK_RESPONSE_CANCEL, "CANCEL",
                wxOK | wxCANCEL | wxICON_INFORMATION},
        BoxCase{"(message-box 'error \"Title\" \"Message\" 'cancel)", GTK_RESPONSE_OK, "OK", wxOK | wxICON_ERROR},
        // CANCEL counts only as the first rest argument.
        BoxCase{"(message-box 'query \"Title\" \"Message\" 'other 'cancel)", GTK_RESPONSE_YES, "YES",
                wxYES_NO | wxICON_QUESTION}));

// --- SELECT-FILES -----------------------------------------------------------------

// A folder with two small files, removed again at the end.
class SelectFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/pw-select-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        for (const char* file : {"a.txt", "b.txt"})
            std::ofstream(folder_ / file) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Path(const char* name) const { return (folder_ / name).string(); }

    // Runs SELECT-FILES on the folder with the options given.
    std::string Run(Interpreter& lisp, const std::string& options)
    {
        return lisp.Run("(select-files \"Pick\" \"" + folder_.string() + "\" \"Text (*.txt)|*.txt\"" + options + ")");
    }

    std::filesystem::path folder_;
};

// Chooses the given files (all in one folder) in an open dialog. Several
// files are chosen as a user does with Ctrl+A, so they must be all the
// folder holds: GTK's own selection by name keeps only the last file.
TestSupport::PendingAnswer ChooseFiles(const std::vector<std::string>& paths)
{
    auto inFolder = std::make_shared<bool>(false);
    return WhenGtkDialogShown([paths, inFolder](GtkDialog* dialog) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (!*inFolder) {
            const std::string folder = std::filesystem::path(paths.front()).parent_path().string();
            gtk_file_chooser_set_current_folder(chooser, folder.c_str());
            *inFolder = true;
            return false;
        }
        std::vector<std::string> chosen;
        GSList* names = gtk_file_chooser_get_filenames(chooser);
        for (GSList* name = names; name != nullptr; name = name->next)
            chosen.emplace_back(static_cast<const char*>(name->data));
        g_slist_free_full(names, g_free);
        if (chosen == paths)
            return ClickResponse(dialog, GTK_RESPONSE_ACCEPT);
        // The folder may still be loading; choose again on the next round.
        if (paths.size() > 1)
            gtk_file_chooser_select_all(chooser);
        else
            gtk_file_chooser_select_filename(chooser, paths.front().c_str());
        return false;
    });
}

// What a save dialog showed.
struct SaveDialogSeen {
    bool asksBeforeOverwriting = false;
    std::string question; // of the box that asked, if one did
};

// Types the name into a save dialog and saves once the dialog stands in the
// folder; confirms replacing the file when the dialog asks.
TestSupport::PendingAnswer SaveAs(const std::string& folder, const std::string& name,
                                  std::shared_ptr<SaveDialogSeen> seen)
{
    enum class Step {
        Type,
        Save,
        Confirm
    };
    auto step = std::make_shared<Step>(Step::Type);
    return WhenGtkDialogShown([folder, name, seen, step](GtkDialog* dialog) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        switch (*step) {
        case Step::Type:
            seen->asksBeforeOverwriting = gtk_file_chooser_get_do_overwrite_confirmation(chooser);
            gtk_file_chooser_set_current_folder(chooser, folder.c_str());
            gtk_file_chooser_set_current_name(chooser, name.c_str());
            *step = Step::Save;
            return false;
        case Step::Save: {
            gchar* chosen = gtk_file_chooser_get_filename(chooser);
            const bool ready =
                chosen != nullptr && std::filesystem::path(chosen) == std::filesystem::path(folder) / name;
            g_free(chosen);
            if (!ready || !ClickResponse(dialog, GTK_RESPONSE_ACCEPT))
                return false;
            *step = Step::Confirm;
            return !std::filesystem::exists(std::filesystem::path(folder) / name);
        }
        case Step::Confirm: {
            GtkDialog* box = TestSupport::ShownMessageDialog();
            if (box == nullptr)
                return false;
            gchar* question = nullptr;
            g_object_get(box, "text", &question, nullptr);
            seen->question = question != nullptr ? question : "";
            g_free(question);
            return ClickResponse(box, GTK_RESPONSE_ACCEPT);
        }
        }
        return false;
    });
}

TEST_F(SelectFilesTest, OpensOneFileByDefault)
{
    Interpreter lisp(TestSupport::DialogHost());
    DialogWatch watch;
    const auto answer = ChooseFiles({Path("a.txt")});
    EXPECT_EQ(Run(lisp, ""), "(\"" + Path("a.txt") + "\")");
    EXPECT_EQ(watch.message, "Pick");
    EXPECT_EQ(watch.directory, folder_.string());
    EXPECT_EQ(watch.wildcard, "Text (*.txt)|*.txt");
    EXPECT_EQ(watch.style & (wxFD_OPEN | wxFD_SAVE | wxFD_MULTIPLE | wxFD_OVERWRITE_PROMPT), wxFD_OPEN);
}

TEST_F(SelectFilesTest, OpensSeveralFilesWithMultiple)
{
    Interpreter lisp(TestSupport::DialogHost());
    DialogWatch watch;
    const auto answer = ChooseFiles({Path("a.txt"), Path("b.txt")});
    EXPECT_EQ(Run(lisp, " 'multiple 'prompt"), "(\"" + Path("a.txt") + "\" \"" + Path("b.txt") + "\")");
    EXPECT_EQ(watch.style & (wxFD_OPEN | wxFD_SAVE | wxFD_MULTIPLE | wxFD_OVERWRITE_PROMPT), wxFD_OPEN | wxFD_MULTIPLE);
}

TEST_F(SelectFilesTest, SavesOneFile)
{
    Interpreter lisp(TestSupport::DialogHost());
    DialogWatch watch;
    auto seen = std::make_shared<SaveDialogSeen>();
    const auto answer = SaveAs(folder_.string(), "new.txt", seen);
    EXPECT_EQ(Run(lisp, " 'save 'multiple"), "(\"" + Path("new.txt") + "\")");
    EXPECT_EQ(watch.style & (wxFD_OPEN | wxFD_SAVE | wxFD_MULTIPLE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE);
    EXPECT_FALSE(seen->asksBeforeOverwriting);
}

TEST_F(SelectFilesTest, SaveWithPromptAsksBeforeOverwriting)
{
    Interpreter lisp(TestSupport::DialogHost());
    DialogWatch watch;
    auto seen = std::make_shared<SaveDialogSeen>();
    const auto answer = SaveAs(folder_.string(), "a.txt", seen);
    EXPECT_EQ(Run(lisp, " 'save 'prompt"), "(\"" + Path("a.txt") + "\")");
    EXPECT_EQ(watch.style & (wxFD_OPEN | wxFD_SAVE | wxFD_MULTIPLE | wxFD_OVERWRITE_PROMPT),
              wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_TRUE(seen->asksBeforeOverwriting);
    EXPECT_THAT(seen->question, ::testing::HasSubstr("a.txt"));
}

TEST_F(SelectFilesTest, ALaterOpenOverridesSave)
{
    Interpreter lisp(TestSupport::DialogHost());
    DialogWatch watch;
    const auto answer = ChooseFiles({Path("b.txt")});
    EXPECT_EQ(Run(lisp, " 'save 'open"), "(\"" + Path("b.txt") + "\")");
    EXPECT_EQ(watch.style & (wxFD_OPEN | wxFD_SAVE), wxFD_OPEN);
}

TEST_F(SelectFilesTest, CancelGivesNil)
{
    Interpreter lisp(TestSupport::DialogHost());
    const auto answer =
        WhenGtkDialogShown([](GtkDialog* dialog) { return ClickResponse(dialog, GTK_RESPONSE_CANCEL); });
    EXPECT_EQ(Run(lisp, ""), "NIL");
}

} // namespace
