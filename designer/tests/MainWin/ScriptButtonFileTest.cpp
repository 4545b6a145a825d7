// The script file of a script button: the user's folder first, and nothing
// above 1 MiB.
#include "Support/Documents.h"

#include "MainWin/ScriptButtonFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using TestSupport::TemporaryFolder;

namespace {

// Writes small script files into temporary folders and checks which path the lookup returns and
// what the reader accepts. The lookup is given the user's folder before the application's and
// answers with an empty string when neither has the script. Folder appends the closing slash, so
// the lookup gets both folders in that form.
wxString Folder(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string() + "/");
}

TEST(ScriptButtonFile, TheUserFolderWinsAndAMissingScriptIsFoundNowhere)
{
    const TemporaryFolder user;
    const TemporaryFolder application;
    // "a.pwjs" lies in both folders and "b.pwjs" only in the application's, so the two lookups
    // show the preference and the fallback.
    std::ofstream(application.path() / "a.pwjs") << "1";
    std::ofstream(application.path() / "b.pwjs") << "2";
    std::ofstream(user.path() / "a.pwjs") << "3";
    EXPECT_EQ(FindScriptButtonFile("a.pwjs", Folder(user.path()), Folder(application.path())).utf8_string(),
              (user.path() / "a.pwjs").string());
    EXPECT_EQ(FindScriptButtonFile("b.pwjs", Folder(user.path()), Folder(application.path())).utf8_string(),
              (application.path() / "b.pwjs").string());
    EXPECT_EQ(FindScriptButtonFile("c.pwjs", Folder(user.path()), Folder(application.path())), "");
    // An empty name must not give back the folder itself, which does exist.
    EXPECT_EQ(FindScriptButtonFile("", Folder(user.path()), Folder(application.path())), "");
}

TEST(ScriptButtonFile, AScriptOfOneMebibyteIsReadAndOneByteMoreIsNot)
{
    const TemporaryFolder folder;
    // Takes both sides of the limit: 1048576 bytes are read, 1048577 are refused.
    for (const auto& [size, read] : {std::pair{MaxScriptButtonBytes, true}, {MaxScriptButtonBytes + 1, false}}) {
        const std::filesystem::path path = folder.path() / "s.pwjs";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read. The second round overwrites the first file.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        wxString text;
        EXPECT_EQ(ReadScriptButtonFile(wxString::FromUTF8(path.string()), text), read) << size;
        if (read) {
            EXPECT_EQ(text.length(), size);
        }
    }
    wxString text;
    EXPECT_FALSE(ReadScriptButtonFile(wxString::FromUTF8((folder.path() / "none.pwjs").string()), text));
}

TEST(ScriptButtonFile, TheTextIsReadAsUtf8)
{
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "u.pwjs";
    std::ofstream(path, std::ios::binary) << "print('Größe');";
    wxString text;
    ASSERT_TRUE(ReadScriptButtonFile(wxString::FromUTF8(path.string()), text));
    // "ö" and "ß" take two bytes each in UTF-8. Read one byte per character, the text would come
    // out two characters longer and differ.
    EXPECT_EQ(text, wxString::FromUTF8("print('Größe');"));
}

} // namespace
