/*
 * Checks what the model writes, first as bytes in memory and then as files on disk. The memory
 * tests compare a parsed and rewritten text with the expected bytes, or read it back. The save
 * tests work in a scratch folder that vanishes with its scope. They check that a failed save
 * leaves the previous file as it was, and they count the files in the folder to show that nothing
 * else is left behind.
 */
#include "IniTestSupport.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "Support/Goof.h"

using Halvorn::IniFile;
using IniTest::Parse;
using IniTest::Written;

namespace {

TEST(IniFileWrite, FileWithoutMergesOrQuotesIsReproduced)
{
    const std::string text = IniTest::ReadBytes(IniTest::DataDir() / "layout.ini");
    // The comparison is of raw bytes, so every blank, comment and line end has to come back.
    EXPECT_EQ(Written(Parse(text)), text);
}

struct WriteCase {
    const char* name;
    std::string text;
    std::string written;
};

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, WritesTheModel)
{
    EXPECT_EQ(Written(Parse(GetParam().text)), GetParam().written);
}

// Quotes are written only where reading would otherwise change the value: "v" loses them, a value
// with outer blanks keeps them. A value that is a single quote is written as three, since a lone
// one would read back as empty. A quote at one end only is not a pair and needs no protection. An
// escaped quote in a translatable value is written without its backslash. A comment after an empty
// line at the end of the file has no following entry to belong to and is dropped.
INSTANTIATE_TEST_SUITE_P(Lines, IniWriteTest,
                         ::testing::Values(WriteCase{"QuotesKeptForBlanks", "[S]\nk=\"  v  \"\n", "[S]\nk=\"  v  \"\n"},
                                           WriteCase{"QuotesKeptForTab", "[S]\nk=\"v\t\"\n", "[S]\nk=\"v\t\"\n"},
                                           WriteCase{"QuotesKeptForQuotedText", "[S]\nk=\"\"x\"\"\n",
                                                     "[S]\nk=\"\"x\"\"\n"},
                                           WriteCase{"QuotesKeptForSingleQuote", "[S]\nk=\"\"\"\n", "[S]\nk=\"\"\"\n"},
                                           WriteCase{"NeedlessQuotesDropped", "[S]\nk=\"v\"\n", "[S]\nk=v\n"},
                                           WriteCase{"QuoteAtOneEndOnly", "[S]\nk=\"v\n", "[S]\nk=\"v\n"},
                                           WriteCase{"TranslatableForms", "[_(\"Allgemein\")]\nk = _(\"a\\\"b\") \n",
                                                     "[_(\"Allgemein\")]\nk = _(\"a\"b\") \n"},
                                           WriteCase{"HeaderSpacingAndComment", "[ S ]  ; note\n", "[ S ]  ; note\n"},
                                           WriteCase{"RepeatedSectionsAndKeysMerged", "[A]\nx=1\n[B]\n[a]\nX=2\ny=3\n",
                                                     "[A]\nx=2\ny=3\n[B]\n"},
                                           WriteCase{"TrailingCommentsAfterBlankDropped",
                                                     "[A]\nx=1\n; kept\n\n; dropped\n", "[A]\nx=1\n; kept\n"},
                                           WriteCase{"CrLfBecomesLf", "[A]\r\nx=1\r\n; c\r\n", "[A]\nx=1\n; c\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileWrite, ProgrammaticValuesSurviveWriteAndReread)
{
    const std::vector<wxString> values = {"  lead", "trail ", "\tboth\t", "\"q\"", "\"", "plain", ""};
    IniFile ini;
    IniFile::Section& s = ini.CreateSection("S");
    // The value is assigned through the returned reference because the Entry constructor taking a
    // text would strip it: "  lead" would be stored as "lead" and the test would lose its point.
    for (size_t i = 0; i < values.size(); ++i)
        s.SetEntry(wxString::Format("k%zu", i), IniFile::Entry()).value = values[i];
    const IniFile reread = Parse(Written(ini));
    // The default "?" is not among the values, so a lost key cannot pass for a correct one.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(reread.GetString("S", wxString::Format("k%zu", i), "?"), values[i]) << i;
}

TEST(IniFileWrite, UnusableStreamThrows)
{
    IniFile ini = Parse("[A]\n");
    wxMemoryOutputStream out;
    // Puts the stream into an error state before anything is written; Write has to notice this by
    // itself.
    out.Reset(wxSTREAM_WRITE_ERROR);
    try {
        ini.Write(out);
        FAIL() << "no error";
    } catch (const Halvorn::Error& e) {
        EXPECT_EQ(e.Message(), ": OutputStream ist nicht OK");
    }
}

TEST(IniFileSave, SavedReloadedAndSavedAgainIsByteIdentical)
{
    IniTest::ScratchFolder folder;
    const auto first = folder.path() / "first.ini";
    const auto second = folder.path() / "second.ini";
    // The first save may change the source, so only the first and second results are compared, not
    // the data file.
    IniFile(IniTest::Path(IniTest::DataDir() / "messy.ini")).Save(IniTest::Path(first));
    IniFile(IniTest::Path(first)).Save(IniTest::Path(second));
    EXPECT_EQ(IniTest::ReadBytes(first), IniTest::ReadBytes(second));
    // Guards against both saves losing the same thing: equal files alone would not show that the
    // outer blanks are gone.
    EXPECT_EQ(IniFile(IniTest::Path(first)).GetString("Werte", "Abstand", "?"), "  4  ");
}

TEST(IniFileSave, EmptyPathSavesToTheLoadedFileAndKeepsItsPermissions)
{
    IniTest::ScratchFolder folder;
    const auto path = folder.path() / "Werkzeug.ini";
    IniTest::WriteBytes(path, "[A]\nx=1\n");
    // Differs from the 0644 that a new file gets under the common umask 022, so a replacement that
    // does not take over the old mode would be noticed.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    IniFile ini(IniTest::Path(path));
    ini.GetSection("A").SetEntry("y", IniFile::Entry("2"));
    ini.Save();
    EXPECT_EQ(IniTest::ReadBytes(path), "[A]\nx=1\ny=2\n");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // st_mode also holds the file type; the mask leaves the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.FileCount(), 1u);
}

TEST(IniFileSave, TargetInMissingFolderThrows)
{
    IniTest::ScratchFolder folder;
    const wxString target = IniTest::Path(folder.path() / "missing" / "x.ini");
    try {
        Parse("[A]\n").Save(target);
        FAIL() << "no error";
    } catch (const Halvorn::Error& e) {
        EXPECT_EQ(e.Message(), target + ": OutputStream ist nicht OK");
    }
}

TEST(IniFileSave, FailedWriteLeavesTheOldFile)
{
    IniTest::ScratchFolder folder;
    const auto path = folder.path() / "Farben.ini";
    const std::string old = "[Alt]\nname=bleibt\n";
    IniTest::WriteBytes(path, old);
    // ISO 8859-1 has no euro sign: the second section cannot be written.
    const IniFile ini = Parse("[A]\nx=1\n[B]\nprice=5 \xE2\x82\xAC\n");
    // Section A can be encoded, so writing straight to the target would already have destroyed the
    // old contents when B fails.
    EXPECT_THROW(ini.Save(IniTest::Path(path), wxConvISO8859_1), Halvorn::Error);
    EXPECT_EQ(IniTest::ReadBytes(path), old);
    EXPECT_EQ(folder.FileCount(), 1u);
}

// Lowers the limit of the size of written files for the scope, so that a
// write beyond it fails as on a full disk (independent of permissions).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process. When it is ignored, a write beyond the limit fails
        // with an error that the stream can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous_;
        // Only the soft limit is lowered. The hard limit stays, as an unprivileged process could
        // not raise it again in the destructor.
        lowered.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // The limit goes back before the signal handler, so no write can meet the low limit with the
    // default action in force.
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST(IniFileSave, StreamFailureLeavesTheOldFile)
{
    IniTest::ScratchFolder folder;
    const auto path = folder.path() / "Werkzeug.ini";
    const std::string old = "[Alt]\nx=1\n";
    IniTest::WriteBytes(path, old);
    const IniFile ini = Parse("[Neu]\nkey=" + std::string(200, 'v') + "\n");
    try {
        // The text has 211 bytes (6 for the header line, 205 for the entry), well beyond 64. The
        // limit applies to the whole process, so it lives only inside the try block and is lifted
        // before the checks below run.
        ScopedFileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        ini.Save(IniTest::Path(path));
        FAIL() << "no error";
    } catch (const Halvorn::Error& e) {
        EXPECT_EQ(e.Message(), IniTest::Path(path) + ": OutputStream ist nicht OK");
    }
    EXPECT_EQ(IniTest::ReadBytes(path), old);
    EXPECT_EQ(folder.FileCount(), 1u);
}

} // namespace
