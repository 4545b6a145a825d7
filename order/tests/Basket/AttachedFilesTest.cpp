// The attachments a basket file names, read with the home as the working
// folder (as a file manager starts the program) and the basket file in a
// folder of its own: a relative path is taken within the basket file's
// folder, never the working folder; "..", "." and symbolic links are
// resolved, so that the full path shown is the file that would go; what
// names no file with a full path is left out and named. A relative panel
// path is looked for beside the basket file too.
#include "Articles/Article.h"
#include "Basket/AttachedFiles.h"
#include "Basket/Basket.h"
#include "Basket/BasketProgram.h"
#include "Basket/BasketRowRules.h"
#include "Basket/PanelLoading.h"

#include "PanelFixtures.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "Interpreter/Syntax/Printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/mstream.h>

namespace {

const char* const kMagic = "PLATEWRIGHT-ORDER-BASKET-FILE-2\n";

class AttachedFilesTest : public ::testing::Test {
protected:
    AttachedFilesTest()
    {
        program.panelLoadReporter = &quiet;
        ResetBasket(in.Context());
        home = folder.Path() / "home";
        received = home / "received";
        std::filesystem::create_directories(received / "sub");
        std::filesystem::create_directories(home / ".ssh");
        std::filesystem::create_directories(folder.Path() / "elsewhere");
        folder.Write("home/.ssh/id_rsa", "PRIVATE KEY");
        folder.Write("home/received/notes.txt", "notes");
        folder.Write("home/received/x.txt", "x");
        folder.Write("elsewhere/drawing.pdf", "pdf");
        folder.Write("home/received/front.plw", "panel");
        folder.Write("home/front.plw", "another panel");
        std::filesystem::create_symlink(home / ".ssh/id_rsa", received / "harmless.txt");
        workingBefore = wxGetCwd();
        wxSetWorkingDirectory(wxString::FromUTF8(home.string()));
    }
    ~AttachedFilesTest() override { wxSetWorkingDirectory(workingBefore); }

    // The basket file of one panel row with the attachments' data.
    std::string File(const std::string& attachments)
    {
        return std::string(kMagic) +
               "(1 (1 (ARTICLE \"front\" PARAMETER (FRONTPANEL VALUE T) PARAMETER (FRONTPANEL-PATHNAME VALUE "
               "\"front.plw\") PARAMETER (ATTACHED-FILES VALUE (" +
               attachments + "))) 1))";
    }
    // The paths of the basket's attachments, each on a line.
    std::string Attached()
    {
        std::string text;
        for (const RowAttachment& attachment : BasketAttachments(in.Context()))
            text += attachment.path.utf8_string() + "\n";
        return text;
    }

    struct Quiet : PanelLoadReporter {
        void ShowMessage(const wxString&, const wxString&) override {}
        void ShowError(const Expr::Exn&) override {}
    } quiet;
    BasketProgram program;
    TestSupport::PanelFactsReader reader{program, TestSupport::FrontA()};
    TestSupport::Interpreter in{TestSupport::BasketHost(), program};
    TestSupport::TempFolder folder;
    std::filesystem::path home;
    std::filesystem::path received;
    wxString workingBefore;
};

TEST_F(AttachedFilesTest, PathsAreTakenWithinTheBasketFilesFolderAndShownInFull)
{
    const std::string r = received.string();
    const std::string h = home.string();
    const struct {
        std::string attachment;
        std::string shown; // the attachment's path afterwards; empty: left out
    } cases[] = {
        // Beside the working folder's private key, the basket file's folder
        // has none: the file that does not exist is the one named.
        {"(\".ssh/id_rsa\" \"k\" \"\")", r + "/.ssh/id_rsa"},
        {"(\"notes.txt\" \"Notizen\" \"doc\")", r + "/notes.txt"},
        {"(\"sub/../x.txt\" \"x\" \"doc\")", r + "/x.txt"},
        {"(\"./sub/./../notes.txt\" \"n\" \"doc\")", r + "/notes.txt"},
        {"(\"../.ssh/id_rsa\" \"k\" \"\")", h + "/.ssh/id_rsa"},
        // A link shows where it leads.
        {"(\"harmless.txt\" \"h\" \"doc\")", h + "/.ssh/id_rsa"},
        {"(\"" + (folder.Path() / "home/../elsewhere/drawing.pdf").string() + "\" \"d\" \"pdf\")",
         (folder.Path() / "elsewhere/drawing.pdf").string()},
        {"(\"\" \"leer\" \"doc\")", ""},
        {"\"notes.txt\"", ""},
        {"(5 \"Zahl\" \"doc\")", ""},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("home/received/b.pwb", File(c.attachment));
        std::vector<BasketFileProblem> problems;
        ASSERT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(path), 2, &problems)) << c.attachment;
        EXPECT_EQ(Attached(), c.shown.empty() ? "" : c.shown + "\n") << c.attachment;
        ASSERT_EQ(problems.size(), c.shown.empty() ? 1u : 0u) << c.attachment;
        if (!c.shown.empty())
            continue;
        EXPECT_FALSE(problems[0].leftOut) << c.attachment;
        EXPECT_TRUE(problems[0].text.StartsWith("Der Anhang ")) << problems[0].text;
    }
    // The comment and the type stay as the file gives them; the row's panel
    // is the one beside the basket file, not the working folder's.
    folder.Write("home/received/b.pwb", File("(\"notes.txt\" \"Notizen\" \"doc\")"));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(r + "/b.pwb"), 2));
    Article* row = GetBasketList(in.Context())->Positions(in.Context())[0].article;
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(row->GetParameterValue(in.Context().Intern(u"ATTACHED-FILES")))->text),
              "((\"" + r + "/notes.txt\" \"Notizen\" \"doc\"))");
    EXPECT_EQ(TextOf(row->GetParameterValue(in.Context().Intern(u"FRONTPANEL-PATHNAME"))).utf8_string(),
              r + "/front.plw");
    EXPECT_EQ(UnconfirmedAttachments(in.Context()).size(), 1u);
}

TEST_F(AttachedFilesTest, WithoutABasketFileARelativePathIsLeftOut)
{
    const std::string bytes = File("(\"notes.txt\" \"n\" \"doc\") (\"" + received.string() + "/x.txt\" \"x\" \"doc\")");
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    std::vector<BasketFileProblem> problems;
    ASSERT_TRUE(ReadBasketFile(in.Context(), stream, 2, wxString(), &problems));
    EXPECT_EQ(Attached(), received.string() + "/x.txt\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(
        problems[0].text,
        wxString::FromUTF8("Der Anhang notes.txt nennt keine Datei mit vollständigem Pfad und wird weggelassen."));
}

// Two programs in one process: what one confirms stays unconfirmed in the
// other, which read the same basket file.
TEST_F(AttachedFilesTest, EachProgramConfirmsItsOwnAttachments)
{
    BasketProgram other;
    TestSupport::PanelFactsReader otherReader{other, TestSupport::FrontA()};
    TestSupport::Interpreter second{TestSupport::BasketHost(), other};
    ResetBasket(second.Context());
    const std::string r = received.string();
    folder.Write("home/received/b.pwb", File("(\"notes.txt\" \"Notizen\" \"doc\")"));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(r + "/b.pwb"), 2));
    ASSERT_TRUE(LoadBasketFromFile(second.Context(), wxString::FromUTF8(r + "/b.pwb"), 2));
    const std::vector<RowAttachment> seen = UnconfirmedAttachments(second.Context());
    ASSERT_EQ(seen.size(), 1u);
    ConfirmAttachments(second.Context(), seen);
    EXPECT_TRUE(UnconfirmedAttachments(second.Context()).empty());
    ASSERT_EQ(UnconfirmedAttachments(in.Context()).size(), 1u);
    EXPECT_EQ(UnconfirmedAttachments(in.Context())[0].path.utf8_string(), r + "/notes.txt");
}

} // namespace
