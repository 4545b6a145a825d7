/*
 * Loads INI files from the test data folder and compares the model, flattened to one line by Dump,
 * with the expected text. Construction from a folder and a file name reads the main file and then
 * the files of its drop-in folder, with later values replacing earlier ones. The remaining tests
 * call Load and Clear on an existing model to see what is added, replaced or kept.
 */
#include "IniTestSupport.h"

#include "Support/Goof.h"

using Halvorn::IniFile;
using IniTest::DataDir;
using IniTest::Dump;
using IniTest::Path;

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct FolderCase {
    const char* name;
    const char* folder; // below the test data
    const char* file;
    std::string dump;
};

class IniFolderLoadTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(IniFolderLoadTest, ReadsMainFileThenDropInFolder)
{
    const IniFile ini(Path(DataDir() / GetParam().folder), GetParam().file);
    EXPECT_EQ(Dump(ini), GetParam().dump);
}

INSTANTIATE_TEST_SUITE_P(Folders, IniFolderLoadTest,
                         ::testing::Values(
                             // Hidden files count, other extensions and sub-folders do not; the
                             // files are read in ascending order of their paths.
                             FolderCase{"NameWithoutExtension", "dropin", "Werkzeug",
                                        "[Tool]|A=9|B=2|[Hidden]|H=1|[Extra]|C=3"},
                             FolderCase{"NameWithExtension", "dropin", "Werkzeug.ini", "[Tool]|A=1|B=1|[Ext]|E=1"},
                             FolderCase{"OnlyDropInFolder", "dropin-only", "Nur", "[Only]|O=1"},
                             FolderCase{"NothingThere", "dropin", "Fehlt", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileLoad, FileNameIsTheLastFileLoaded)
{
    const IniFile ini(Path(DataDir() / "dropin"), "Werkzeug.ini");
    // Reading the drop-in file moves the name on from the main file.
    EXPECT_EQ(ini.FileName(), Path(DataDir() / "dropin" / "Werkzeug.ini.d" / "x.ini"));
}

TEST(IniFileLoad, BadDropInFileEndsTheConstruction)
{
    const wxString file = Path(DataDir() / "bad-dropin" / "Bad.d" / "a.ini");
    try {
        IniFile ini(Path(DataDir() / "bad-dropin"), "Bad");
        FAIL() << "no error";
    } catch (const Halvorn::FormatError& e) {
        EXPECT_EQ(Halvorn::JoinTexts(e, "|"), "Invalid line: broken|" + file + ":3");
    }
}

TEST(IniFileLoad, MissingPathThrowsAndKeepsTheModel)
{
    const wxString missing = Path(DataDir() / "no-such.ini");
    EXPECT_THROW(IniFile{missing}, Halvorn::IOError);

    IniFile ini(Path(DataDir() / "dropin" / "Werkzeug.ini"));
    try {
        // The last argument asks for the old contents to be replaced, but a file that cannot be
        // opened must not cost the model its data.
        ini.Load(missing, wxConvUTF8, true);
        FAIL() << "no error";
    } catch (const Halvorn::IOError& e) {
        EXPECT_EQ(e.Message(), "Could not open " + missing);
    }
    EXPECT_EQ(Dump(ini), "[Tool]|A=1|B=1");
    EXPECT_EQ(ini.FileName(), Path(DataDir() / "dropin" / "Werkzeug.ini"));
}

TEST(IniFileLoad, LoadAddsOrReplaces)
{
    IniFile ini(Path(DataDir() / "dropin" / "Werkzeug.ini"));
    // With false the file is merged: B changes from 1 to 2, A stays and the new section goes to
    // the end.
    ini.Load(Path(DataDir() / "dropin" / "Werkzeug.d" / "10-a.ini"), wxConvUTF8, false);
    EXPECT_EQ(Dump(ini), "[Tool]|A=1|B=2|[Extra]|C=3");
    ini.Load(Path(DataDir() / "dropin" / "Werkzeug.ini.d" / "x.ini"), wxConvUTF8, true);
    EXPECT_EQ(Dump(ini), "[Ext]|E=1");
    // An empty path is neither an error nor a reason to clear, even when replacing is asked for.
    ini.Load(wxString(), wxConvUTF8, true);
    EXPECT_EQ(Dump(ini), "[Ext]|E=1");
}

TEST(IniFileLoad, ClearEmptiesEverything)
{
    IniFile ini(Path(DataDir() / "dropin" / "Werkzeug.ini"));
    ini.Clear();
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_TRUE(ini.SectionOrder().empty());
    EXPECT_TRUE(ini.FileName().empty());
}

} // namespace
