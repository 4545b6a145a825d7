// Setting aside a start-time file that cannot be read: the names it gets,
// and the message that names them.
#include "Articles/UnreadableFile.h"

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks how a broken start-time file is moved out of the way and how the user is told of it. The
// first test fills a temporary folder with names already in use, sets the file aside and reads the
// results back through the binary reader below. The second compares the finished German messages,
// one that names where the file went and one that does not.
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(UnreadableFileTest, AFileIsSetAsideUnderTheFirstFreeName)
{
    const TestSupport::TempFolder folder;
    const struct {
        std::vector<std::string> taken; // the names beside it already there
        std::string aside;
    } cases[] = {
        {{}, "searches.unreadable"},
        {{"searches.unreadable"}, "searches.unreadable-2"},
        {{"searches.unreadable", "searches.unreadable-2"}, "searches.unreadable-3"},
    };
    for (const auto& c : cases) {
        // The cases share one folder, so it is emptied first: nothing but the names in taken is
        // then in the way of the new name.
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        for (const std::string& name : c.taken)
            folder.Write(name, "earlier");
        const std::string path = folder.Write("searches", "(broken");
        EXPECT_EQ(SetUnreadableFileAside(wxString::FromUTF8(path)).utf8_string(), folder.File(c.aside));
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(Read(folder.File(c.aside)), "(broken");
        // Earlier copies keep their contents: the new one gets the next number and overwrites none
        // of them.
        for (const std::string& name : c.taken)
            EXPECT_EQ(Read(folder.File(name)), "earlier") << name;
    }
    // Where there is no file to move, no new name comes back.
    EXPECT_EQ(SetUnreadableFileAside(wxString::FromUTF8(folder.File("missing"))), "");
}

TEST(UnreadableFileTest, TheMessageNamesTheFileAndWhereItWent)
{
    EXPECT_EQ(UnreadableFileMessage("/h/searches", "/h/searches.unreadable").utf8_string(),
              "Die Datei \"/h/searches\" konnte nicht gelesen werden: sie ist beschädigt oder unvollständig. Sie "
              "wurde als \"/h/searches.unreadable\" beiseitegelegt, und das Programm arbeitet ohne sie weiter.");
    EXPECT_EQ(UnreadableFileMessage("/p/articles-db", "").utf8_string(),
              "Die Datei \"/p/articles-db\" konnte nicht gelesen werden: sie ist beschädigt oder unvollständig. Das "
              "Programm arbeitet ohne sie weiter.");
}

} // namespace
