// The script collection on disk: bundles checked and unpacked, single files
// copied, trees removed, the installation rule, descriptions and the
// console history; real files in a temporary home, ZIP archives written
// by the tests.
#include "Scripting/ConsoleHistory.h"
#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptingFrame.h"

#include "LogRecorder.h"
#include "ScriptFolders.h"
#include "Support/DialogAnswer.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/utils.h>
#include <sys/stat.h>

namespace {

using TestSupport::ScriptFolders;
namespace fs = std::filesystem;

// The files and folders below the folder, relative, sorted.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    // A folder that does not exist lists as empty, since the iterator below would throw on it. An
    // empty result therefore does not tell an absent folder from an empty one.
    if (!fs::exists(folder))
        return names;
    // Folders get a trailing slash, so that a folder and a file of the same name compare as
    // different: a folder b.txt is listed as "b.txt/".
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
    // The iterator's order is unspecified, so the names are sorted bytewise to be compared with a
    // literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// Every refused row expects an empty user folder, even where its first entry was good, as in
// tool/script.pwjs followed by readme.txt: the entries have to be judged before anything is
// written. An accepted row expects no logged error at all.
TEST(ScriptBundles, AnArchiveIsRefusedOrUnpackedByItsEntries)
{
    const struct {
        // Written to the archive in this order. A name ending in "/" becomes a folder entry and
        // its data is not used.
        std::vector<ScriptFolders::Entry> entries;
        const char* message; // "%s" for the archive's path; empty: accepted
        // Paths in the form and order of Listing. Parent folders count even where the archive has
        // no entry for them, as "tool/lib/" for tool/lib/util.js.
        std::vector<std::string> unpacked;
    } cases[] = {
        {{{"tool/script.pwjs", "Print(1)"}, {"tool/lib/util.js", "x"}, {"tool/img/", ""}},
         "",
         {"tool/", "tool/img/", "tool/lib/", "tool/lib/util.js", "tool/script.pwjs"}},
        {{{"script.pwjs", "1"}}, "ZIP-Datei enthält Dateien ohne Unterverzeichnis.", {}},
        {{{"tool/script.pwjs", "1"}, {"readme.txt", "r"}}, "ZIP-Datei enthält Dateien ohne Unterverzeichnis.", {}},
        {{{"a/b/script.pwjs", "1"}}, "a/b/script.pwjs: zuviele Unterverzeichnisse.", {}},
        {{{"a/Script.PWJS", "1"}}, "ZIP-Datei %s enthält keine Datei 'script.pwjs'.", {}},
        {{}, "ZIP-Datei %s enthält keine Datei 'script.pwjs'.", {}},
        {{{"tool/script.pwjs", "1"}, {"a/../../x", "evil"}}, "ZIP-Datei %s enthält absolute Pfadnamen.", {}},
        {{{"tool/script.pwjs", "1"}, {"c:x", "evil"}}, "ZIP-Datei %s enthält absolute Pfadnamen.", {}},
        {{{"tool/script.pwjs", "1"}, {"Aux:foo", "evil"}}, "ZIP-Datei %s enthält absolute Pfadnamen.", {}},
        {{{"tool/script.pwjs", "1"}, {"lpt:x", "evil"}}, "ZIP-Datei %s enthält absolute Pfadnamen.", {}},
        {{{"CON/script.pwjs", "1"}}, "", {"CON/", "CON/script.pwjs"}},
        {{{"a/script.pwjs", "1"}, {"a/b/c/d/e.txt", "deep"}},
         "",
         {"a/", "a/b/", "a/b/c/", "a/b/c/d/", "a/b/c/d/e.txt", "a/script.pwjs"}},
        {{{"one/script.pwjs", "1"}, {"two/script.pwjs", "2"}, {"three/data.txt", "3"}},
         "",
         {"one/", "one/script.pwjs", "three/", "three/data.txt", "two/", "two/script.pwjs"}},
    };
    for (const auto& c : cases) {
        // A home for each row, so that what one row unpacks cannot appear in the listing of the
        // next.
        ScriptFolders folders;
        // ScriptFolders makes the folder above but not the script folder itself, so the test has
        // to make the target of the unpacking.
        fs::create_directories(folders.User());
        // The archive lies outside the user folder, so it does not turn up in the listing.
        const fs::path archive = ScriptFolders::Zip(folders.Home() / "in" / "bundle.zip", c.entries);
        // The working directory belongs to the whole process. It has to be the same after a
        // refusal as after a success, or later relative paths would point elsewhere.
        const wxString before = wxGetCwd();
        PanelTest::LogRecorder log;
        const bool added = add_bundle_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(archive.string())));
        EXPECT_EQ(wxGetCwd(), before);
        const std::string expected = c.message;
        EXPECT_EQ(added, expected.empty()) << expected;
        if (expected.empty()) {
            EXPECT_TRUE(log.Errors().empty());
        } else {
            std::string message = expected;
            // In "ZIP-Datei %s enthält ..." the marker stands at index 10 and its two characters
            // give way to the archive's full path. A message without the marker is compared as it
            // stands.
            if (const auto at = message.find("%s"); at != std::string::npos)
                message.replace(at, 2, archive.string());
            // The reader may have said why it could not read first.
            ASSERT_FALSE(log.Errors().empty()) << expected;
            EXPECT_EQ(log.Errors().back(), message);
        }
        EXPECT_EQ(Listing(folders.User()), c.unpacked) << expected;
    }
}

// Unpacking merges into a folder that is already there: script.pwjs changes from "old" to "new",
// and mine.txt, which the archive does not contain, stays. Emptying the folder first would lose
// what the user put beside the script.
TEST(ScriptBundles, UnpackingOverAnExistingBundleReplacesItsFilesAndKeepsTheOthers)
{
    ScriptFolders folders;
    ScriptFolders::Write(folders.User() / "tool" / "script.pwjs", "old");
    ScriptFolders::Write(folders.User() / "tool" / "mine.txt", "kept");
    const fs::path archive = ScriptFolders::Zip(folders.Home() / "tool.zip", {{"tool/script.pwjs", "new"}});
    EXPECT_TRUE(add_bundle_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(archive.string()))));
    EXPECT_EQ(ScriptFolders::Read(folders.User() / "tool" / "script.pwjs"), "new");
    EXPECT_EQ(ScriptFolders::Read(folders.User() / "tool" / "mine.txt"), "kept");
}

TEST(ScriptBundles, AnEntryThatCannotBeWrittenStopsTheUnpackingAndLeavesTheEarlierOnes)
{
    ScriptFolders folders;
    // A folder where the entry's file would go: no one can write the file.
    fs::create_directories(folders.User() / "tool" / "b.txt");
    const fs::path archive = ScriptFolders::Zip(folders.Home() / "tool.zip",
                                                {{"tool/script.pwjs", "1"}, {"tool/b.txt", "2"}, {"tool/c.txt", "3"}});
    PanelTest::LogRecorder log;
    EXPECT_FALSE(add_bundle_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(archive.string()))));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Datei tool/b.txt kann nicht angelegt werden.");
    // "tool/b.txt/" is the blocking folder made above, not something unpacked.
    EXPECT_EQ(Listing(folders.User()), (std::vector<std::string>{"tool/", "tool/b.txt/", "tool/script.pwjs"}));
}

// A file that is no ZIP ends with the same message as an archive without a main script. Just the
// last error is compared, as the ZIP reader may log a reason of its own first.
TEST(ScriptBundles, ANonArchiveIsRefused)
{
    ScriptFolders folders;
    fs::create_directories(folders.User());
    const fs::path archive = ScriptFolders::Write(folders.Home() / "fake.zip", "no zip at all");
    PanelTest::LogRecorder log;
    EXPECT_FALSE(add_bundle_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(archive.string()))));
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().back(), "ZIP-Datei " + archive.string() + " enthält keine Datei 'script.pwjs'.");
    EXPECT_TRUE(Listing(folders.User()).empty());
}

TEST(ScriptBundles, UnpackedFoldersAreOpenToReadingOnly)
{
    ScriptFolders folders;
    fs::create_directories(folders.User());
    const fs::path archive = ScriptFolders::Zip(folders.Home() / "t.zip", {{"tool/script.pwjs", "1"}});
    // With nothing masked, the mode found below is the one the unpacking asked for. Under a mask
    // of 022 a request for 0777 would also end as 0755 and the test would prove nothing.
    const mode_t old = umask(0);
    EXPECT_TRUE(add_bundle_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(archive.string()))));
    // The mask is process-wide, so it is put back before any check can leave the test.
    umask(old);
    struct stat status;
    // An assertion, because the status is uninitialised when stat fails.
    ASSERT_EQ(stat((folders.User() / "tool").c_str(), &status), 0);
    // The mask 0777 keeps the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0755u);
}

TEST(ScriptFiles, ASingleFileIsCopiedUnlessItIsMissingOrItself)
{
    ScriptFolders folders;
    fs::create_directories(folders.User());
    const fs::path source = ScriptFolders::Write(folders.Home() / "in" / "a.pwjs", "Print('a')");
    {
        // The recorder ends with this block, before the loop below sets up its own.
        PanelTest::LogRecorder log;
        EXPECT_TRUE(add_single_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(source.string()))));
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(ScriptFolders::Read(folders.User() / "a.pwjs"), "Print('a')");
    }
    // A folder as the source gets the same message as a file that does not exist. The third row
    // depends on the copy made above: a.pwjs is in the user folder by then, so its refusal is
    // about source and target being one file.
    const struct {
        fs::path source;
        const char* message;
    } refusals[] = {
        {folders.Home() / "in" / "missing.pwjs", "Quelldatei existiert nicht"},
        {folders.Home() / "in", "Quelldatei existiert nicht"},
        {folders.User() / "a.pwjs", "Quell- und Zielpfade sind identisch"},
    };
    for (const auto& r : refusals) {
        PanelTest::LogRecorder log;
        EXPECT_FALSE(add_single_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(r.source.string()))));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0], r.message);
    }
}

// The question comes once with either answer. The result tells whether the file was copied, so No
// gives false and leaves "old" in place.
TEST(ScriptFiles, AnExistingScriptIsReplacedOnlyAfterYes)
{
    for (const int answer : {wxID_NO, wxID_YES}) {
        // Starts each answer from the "old" file again; the Yes round would otherwise depend on
        // what the No round left.
        ScriptFolders folders;
        ScriptFolders::Write(folders.User() / "a.pwjs", "old");
        const fs::path source = ScriptFolders::Write(folders.Home() / "in" / "a.pwjs", "new");
        // Has to exist before the call, since the question is modal and would wait for a user.
        TestSupport::DialogAnswer boxes(answer);
        EXPECT_EQ(add_single_file(PanelTest::TestSettings(), wxFileName(wxString::FromUTF8(source.string()))),
                  answer == wxID_YES);
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].utf8_string(), "a.pwjs überschreiben?");
        EXPECT_EQ(ScriptFolders::Read(folders.User() / "a.pwjs"), answer == wxID_YES ? "new" : "old");
    }
}

// The form of the path chooses the mode: with a trailing separator rm_rf removes a tree, without
// one a single file.
TEST(ScriptFiles, RemovingAFolderTakesNestedAndHiddenFilesAndAFileOnlyItself)
{
    ScriptFolders folders;
    // Names with a leading dot, here a file and further down a folder, have to go too, or the
    // parent folder would not be empty and could not be removed.
    ScriptFolders::Write(folders.User() / "tool" / ".hidden", "h");
    ScriptFolders::Write(folders.User() / "tool" / "lib" / ".deep" / "x.js", "x");
    ScriptFolders::Write(folders.User() / "tool" / "script.pwjs", "s");
    fs::create_directories(folders.Home() / "target");
    ScriptFolders::Write(folders.Home() / "target" / "keep.txt", "k");
    // The link leads out of the tree. It has to be unlinked as an entry; entering it would delete
    // keep.txt in a folder that was not named.
    fs::create_directory_symlink(folders.Home() / "target", folders.User() / "tool" / "link");
    const std::string tool = (folders.User() / "tool").string();
    // Comes first, while the folder still exists, so that the false result is due to the path's
    // form and not to an absent folder.
    EXPECT_FALSE(rm_rf(wxString::FromUTF8(tool))) << "a folder without separator is no file";
    EXPECT_TRUE(rm_rf(wxString::FromUTF8(tool + "/")));
    EXPECT_FALSE(fs::exists(folders.User() / "tool"));
    EXPECT_TRUE(fs::exists(folders.Home() / "target" / "keep.txt")) << "a link's target is not entered";

    ScriptFolders::Write(folders.User() / "a.pwjs", "a");
    EXPECT_TRUE(rm_rf(wxString::FromUTF8((folders.User() / "a.pwjs").string())));
    EXPECT_FALSE(fs::exists(folders.User() / "a.pwjs"));

    // Set up after the refused call above, so that the count of one error covers just the call
    // below.
    PanelTest::LogRecorder log;
    // The separator selects the folder mode, and the message repeats the path with it.
    const std::string missing = (folders.User() / "none").string() + "/";
    EXPECT_FALSE(rm_rf(wxString::FromUTF8(missing)));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Kann Verzeichnis " + missing + " nicht öffnen.");
}

// The rule looks at the path alone: the scripts named in the rows are not created. The path with
// "2" appended to the folder's name begins with the same characters as the application folder, so
// the comparison has to include the separator.
TEST(ScriptFiles, OnlyTheApplicationFolderAndWhatLiesBelowItIsTheInstallation)
{
    ScriptFolders folders;
    const std::string app = folders.App().string();
    const struct {
        std::string path;
        bool installation;
    } cases[] = {
        {app + "/Demo/demo.pwjs", true},
        {app + "/x.pwjs", true},
        {app + "/Demo/tool/", true},
        {app + "2/Demo/demo.pwjs", false},
        {folders.User().string() + "/a.pwjs", false},
        {folders.App().parent_path().string() + "/a.pwjs", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInstallationScript(PanelTest::TestSettings(), wxString::FromUTF8(c.path)), c.installation)
            << c.path;
}

// Language 0 takes the #de# lines, 1 the #en# lines and 2 the #fr# lines; 3 has no mark of its own
// and gets the English text.
TEST(ScriptFiles, TheDescriptionComesFromTheMarkedLinesOfTheLanguage)
{
    const std::string head = "// #de#: Eine Platte mit Bohrungen\n"
                             "// #en#:   A panel with holes  \n"
                             "// #fr#: Une face avant\n";
    const struct {
        std::string text;
        std::int32_t language;
        const char* description;
    } cases[] = {
        {head, 0, "Eine Platte mit Bohrungen\n"},
        {head, 1, "A panel with holes  \n"},
        {head, 2, "Une face avant\n"},
        {head, 3, "A panel with holes  \n"},
        {"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n// #de#: elf\n", 0, ""},
        {"// #de#: eins\r\nx\r\n// #de#: zwei\r\n", 0, "eins\nzwei\n"},
        {"// Hinweis: #de# ohne\n", 0, ""},
        {"// #de# ende:", 0, ""},
        {"// nichts\n", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptDescription(wxString::FromUTF8(c.text), c.language).utf8_string(), c.description) << c.text;
}

TEST(ScriptFiles, EntriesAreOrderedByNameWithoutCase)
{
    const wxFileName a("/s/A.pwjs");
    const wxFileName b("/s/b.PWJS");
    // A wxFileName made by DirName has an empty file name, so the comparison has to take the last
    // folder's name, here "c".
    const wxFileName c = wxFileName::DirName("/s/c");
    EXPECT_TRUE(CompareScriptEntries(a, b));
    EXPECT_TRUE(CompareScriptEntries(b, c));
    EXPECT_FALSE(CompareScriptEntries(c, a));
    // The folders /s and /t do not count: by full path the first would sort before the second. By
    // name and without case "x.pwjs" is longer than "x", so it is not less.
    EXPECT_FALSE(CompareScriptEntries(wxFileName("/s/x.pwjs"), wxFileName::DirName("/t/X")));
}

// Previous stops at the oldest input and repeats it instead of running out, while Next ends with
// an empty text, for a blank line after the newest, and then with no value.
TEST(ConsoleHistoryRing, StepsBackAndForthOverTheInputs)
{
    ConsoleHistory history;
    EXPECT_FALSE(history.Previous().has_value());
    for (const char* input : {"one", "two", "three"})
        history.Add(input);
    std::vector<std::string> shown;
    // Four steps over three inputs: the fourth finds nothing older and gives "one" again.
    for (int i = 0; i < 4; ++i)
        shown.push_back(history.Previous().value().utf8_string());
    EXPECT_EQ(shown, (std::vector<std::string>{"three", "two", "one", "one"}));
    shown.clear();
    // Starts from "one", where the walk back ended, so the first text is "two".
    for (std::optional<wxString> next = history.Next(); next; next = history.Next())
        shown.push_back(next->utf8_string());
    EXPECT_EQ(shown, (std::vector<std::string>{"two", "three", ""}));

    ConsoleHistory full;
    // One input more than a hundred, so that the ring wraps and its oldest entries are
    // overwritten.
    for (int i = 1; i <= 101; ++i)
        full.Add(wxString::Format("%d", i));
    int steps = 0;
    wxString last;
    // Ends when a text repeats, which is how the oldest input shows itself. This works because the
    // numbers differ from each other.
    for (std::optional<wxString> text = full.Previous(); text && *text != last; text = full.Previous()) {
        last = *text;
        ++steps;
    }
    // From 101 down to 3 are 99 inputs; 1 and 2 are no longer reached.
    EXPECT_EQ(steps, 99);
    EXPECT_EQ(last, "3");
}

} // namespace
