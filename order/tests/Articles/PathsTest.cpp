// The installation and user folders: the variables start-up defines, the
// lookups along DISTRIB-PATH with their built-ins and errors, and the
// preparation of the user folder.
#include "Articles/Paths.h"

#include "Interpreter/Core/Builtins.h"
#include "LogRecorder.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "ChildProcess.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/init.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Checks where the program looks for its own files and the user's, using real folders made for
// each test. Start-up itself runs in a child process with its own program folder and environment,
// and reports the resulting variables as text for the parent to compare. The other tests set
// DISTRIB-PATH or USER-DATA-DIR by hand in an interpreter and call the lookups or the preparation
// of the user folder, which read these variables at the time of the call. A variable therefore has
// to be defined before the call that depends on it.
Expr::BuiltinTable& PathHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterPathBuiltins(t);
        return t;
    }();
    return table;
}

// Adds the quotes with which the interpreter prints a string, but no escapes; a text with a quote
// or backslash in it would not match the printed form.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Start-up's set-up in a program folder of its own, on a record of its own
// beside the test program's; reports the three variables and whether the
// test program's record was left alone.
void OrderPaths()
{
    // The toolkit stays initialised until this object is destroyed. Being declared first it goes
    // last, after the interpreter and the settings.
    const wxInitializer toolkit;
    TestSupport::Interpreter in(PathHost());
    GlobalSettingsRecord settings;
    SetupOrderPaths(in.Context(), settings);
    TestSupport::Report("other-record", PanelTest::TestSettings().DataPath.empty() ? "untouched" : "filled");
    TestSupport::Report("distrib", in.Run("distrib-path"));
    TestSupport::Report("load", in.Run("load-path"));
    TestSupport::Report("user", in.Run("user-data-dir"));
    TestSupport::Report("shipping", in.Run("(distrib-find-subdir \"Shipping\")"));
}

// Registration happens while the program's static objects are set up, so the child finds the
// function by name before any test runs. The name must agree with the one given to RunChild.
const bool kOrderPaths = TestSupport::RegisterChild("OrderPaths", OrderPaths);

TEST(OrderPathsTest, StartUpDefinesTheFoldersBelowTheDataFolder)
{
    TestSupport::ProgramFolder program;
    fs::create_directories(program.Folder() / "home");
    fs::create_directories(program.Folder() / "Order" / "Shipping");
    // Both environment variables point into the temporary folder, which keeps the real home folder
    // out of the test and makes the expected user path predictable.
    const TestSupport::ChildOutput out = TestSupport::RunChild(
        "OrderPaths", {"HOME=" + program.Path() + "home", "XDG_CONFIG_HOME=" + program.Path() + "home/config"},
        program.Program());
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    // T is the program folder, the default data folder D = T + "/".
    const std::string t = program.Folder().string();
    // The data folder already ends in a slash and "/Order" is appended to it, which gives the
    // double slash. It is part of the variable's value and compared as such.
    EXPECT_EQ(out["distrib"], "(" + Quoted(t + "/") + " " + Quoted(t + "//Order") + ")");
    EXPECT_EQ(out["load"], "(" + Quoted(t + "//Order/rtsupport") + " " + Quoted(t + "//Order/lisp") + ")");
    // The user folder lies directly below HOME; the different XDG_CONFIG_HOME has no effect on it.
    EXPECT_EQ(out["user"], Quoted(t + "/home/.Platewright/Order"));
    // Found through the entry with the double slash, yet returned with a single one and with a
    // slash at the end.
    EXPECT_EQ(out["shipping"], Quoted(t + "/Order/Shipping/"));
    EXPECT_EQ(out["other-record"], "untouched");
}

class PathsTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{PathHost()};
    TestSupport::TempFolder folder;
    // Initialised from the folder, so it has to be declared after it.
    std::string t = folder.Path().string();

    PathsTest()
    {
        // The contents are chosen for the lookups: "both" is a file in T and in T/Order,
        // "folder-file" is a folder in both places despite its name, and "file-folder" is a plain
        // file.
        fs::create_directories(folder.Path() / "Order" / "Shipping");
        fs::create_directories(folder.Path() / "Order" / "folder-file");
        folder.Write("both", "in T");
        folder.Write("Order/both", "in T/Order");
        folder.Write("Order/articles-db", "db");
        folder.Write("Order/file-folder", "a file");
        fs::create_directories(folder.Path() / "folder-file");
        in.Run("(defvar distrib-path (list \"" + t + "/\" \"" + t + "//Order\"))");
    }
};

TEST_F(PathsTest, LookupsAlongTheDistributionPath)
{
    const struct {
        std::string expression;
        std::string result;
    } cases[] = {
        {"(distrib-find-file \"both\")", Quoted(t + "/both")},
        {"(distrib-find-file \"sub/articles-db\")", Quoted(t + "/Order/articles-db")},
        {"(distrib-find-file \"folder-file\")", "NIL"},
        {"(distrib-find-file \"missing\")", "NIL"},
        {"(distrib-find-subdir \"Shipping\")", Quoted(t + "/Order/Shipping/")},
        {"(distrib-find-subdir \"file-folder\")", "NIL"},
        {"(distrib-find-subdir \"\")", "NIL"},
        {"(distrib-find-subdir \"Order/Shipping\")", "NIL"},
        {"(distrib-find-file 'both)", "error: DISTRIB-FIND-FILE: expects a string (filename) as argument, not BOTH."},
        {"(distrib-find-subdir 3)", "error: DISTRIB-FIND-SUBDIR: expects a string (folder name) as argument, not 3."},
        {"(get-user-file-path nil)", "error: GET-USER-FILE-PATH: expects a string (filename) as argument, not NIL."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(in.Run(c.expression), c.result) << c.expression;
    EXPECT_EQ(DistribFindFile(in.Context(), "both"), t + "/both");
}

TEST_F(PathsTest, ADistributionPathThatIsNoListOfStrings)
{
    const std::string error = "error: DISTRIB-PATH must be a list of strings (pathnames), not ";
    // NIL is refused although it is the empty list; it is not treated as a path with nothing on
    // it.
    EXPECT_EQ(in.Run("(set distrib-path nil) (distrib-find-file \"both\")"), error + "NIL.");
    // The 3 does harm only when the search gets that far. "both" is found in the first folder,
    // before it; "articles-db" is in the last, so the search meets the 3 and reports the whole
    // list.
    in.Run("(set distrib-path (list \"" + t + "\" 3 \"" + t + "/Order\"))");
    EXPECT_EQ(in.Run("(distrib-find-file \"both\")"), Quoted(t + "/both"));
    EXPECT_EQ(in.Run("(distrib-find-file \"articles-db\")"),
              error + "(" + Quoted(t) + " 3 " + Quoted(t + "/Order") + ").");
}

TEST_F(PathsTest, UserFilePaths)
{
    in.Run("(defvar user-data-dir \"" + t + "/Order\")");
    // No file called profiles has been made here: the path is put together without asking whether
    // the file exists. A folder part is dropped, so "x/searches" becomes searches in the user
    // folder.
    EXPECT_EQ(in.Run("(get-user-file-path \"profiles\")"), Quoted(t + "/Order/profiles"));
    EXPECT_EQ(in.Run("(get-user-file-path \"x/searches\")"), Quoted(t + "/Order/searches"));
    EXPECT_EQ(in.Run("(get-user-file-path \"\")"), Quoted(t + "/Order/"));
    in.Run("(set user-data-dir 'nowhere)");
    EXPECT_EQ(in.Run("(get-user-file-path \"profiles\")"),
              "error: USER-DATA-DIR must be a string (pathname), not NOWHERE.");
}

TEST_F(PathsTest, UserFolderPreparedForTheUserAlone)
{
    // None of the three levels exists yet, so the parent folders have to be created too.
    const fs::path user = folder.Path() / "fresh" / "home" / "Order";
    in.Run("(defvar user-data-dir \"" + user.string() + "\")");
    PanelTest::LogRecorder log;
    ::umask(022);
    ASSERT_TRUE(EnsureUserFilesExist(in.Context()));
    EXPECT_TRUE(log.Errors().empty());
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    // With a umask of 022, default modes would come out as 755 for folders and 644 for files. The
    // stricter 700 and 600 therefore have to be asked for by the function itself.
    EXPECT_EQ(mode(user), fs::perms::owner_all);
    EXPECT_EQ(mode(user / "baskets"), fs::perms::owner_all);
    EXPECT_EQ(mode(user / "profiles"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::file_size(user / "profiles"), 0u);

    // Run again, nothing changes; an existing profiles file is kept.
    std::ofstream(user / "profiles") << "kept";
    ASSERT_TRUE(EnsureUserFilesExist(in.Context()));
    // Four bytes are the text "kept"; a file created anew would have the size 0 seen above.
    EXPECT_EQ(fs::file_size(user / "profiles"), 4u);
}

TEST_F(PathsTest, AFolderInThePlaceOfTheProfilesFile)
{
    const fs::path user = folder.Path() / "user";
    // A folder named profiles blocks the creation of the file, so the call must return false and
    // log exactly one error.
    fs::create_directories(user / "profiles");
    in.Run("(defvar user-data-dir \"" + user.string() + "\")");
    PanelTest::LogRecorder log;
    EXPECT_FALSE(EnsureUserFilesExist(in.Context()));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Kann Datei \"" + user.string() + "/profiles\" nicht anlegen."});
}

} // namespace
