// A temporary home of the script manager's tests: a user script folder and
// an application script folder of their own, set into the settings for the
// test and put back afterwards, with helpers that write files and ZIP
// archives into them.
#pragma once

#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace TestSupport {

class ScriptFolders {
public:
    ScriptFolders()
        : oldUser_(PanelTest::TestSettings().UserScriptPath), oldApp_(PanelTest::TestSettings().AppScriptPath),
          oldAdmin_(PanelTest::TestSettings().AdminFlags), oldLanguage_(PanelTest::TestSettings().Language)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-scripts-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no temporary folder";
        home_ = pattern;
        std::filesystem::create_directories(home_ / "app" / "Scripts");
        // The user's data folder, which the program makes at start-up.
        std::filesystem::create_directories(home_ / "user");
        PanelTest::TestSettings().UserScriptPath = wxString::FromUTF8((home_ / "user" / "Scripts").string() + "/");
        PanelTest::TestSettings().AppScriptPath = wxString::FromUTF8((home_ / "app" / "Scripts").string() + "/");
        PanelTest::TestSettings().AdminFlags = 0;
    }
    ~ScriptFolders()
    {
        PanelTest::TestSettings().UserScriptPath = oldUser_;
        PanelTest::TestSettings().AppScriptPath = oldApp_;
        PanelTest::TestSettings().AdminFlags = oldAdmin_;
        PanelTest::TestSettings().Language = oldLanguage_;
        std::error_code ignored;
        std::filesystem::permissions(home_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(home_, ignored);
    }
    ScriptFolders(const ScriptFolders&) = delete;
    ScriptFolders& operator=(const ScriptFolders&) = delete;

    const std::filesystem::path& Home() const { return home_; }
    std::filesystem::path User() const { return home_ / "user" / "Scripts"; }
    std::filesystem::path App() const { return home_ / "app" / "Scripts"; }

    // Writes the file (folders made as needed); its path.
    static std::filesystem::path Write(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // One entry of a test archive: a folder when its name ends in "/".
    struct Entry {
        std::string name;
        std::string data;
    };
    // Writes a ZIP archive of the entries; its path.
    static std::filesystem::path Zip(const std::filesystem::path& path, const std::vector<Entry>& entries)
    {
        std::filesystem::create_directories(path.parent_path());
        wxFileOutputStream file(wxString::FromUTF8(path.string()));
        wxZipOutputStream zip(file);
        for (const Entry& entry : entries) {
            const wxString name = wxString::FromUTF8(entry.name);
            if (!entry.name.empty() && entry.name.back() == '/') {
                zip.PutNextDirEntry(name);
            } else {
                zip.PutNextEntry(name);
                zip.Write(entry.data.data(), entry.data.size());
            }
        }
        zip.Close();
        return path;
    }

private:
    std::filesystem::path home_;
    wxString oldUser_;
    wxString oldApp_;
    std::int32_t oldAdmin_;
    std::int32_t oldLanguage_;
};

} // namespace TestSupport
