// Fixtures of the colour, material and tool tests: a folder of the test's own
// with the configuration folder Config/ and a home folder whose user data
// folder holds the user's colour databases; the folders set through
// SetupPaths as the design program sets them (-c override, HOME); available
// colour databases written as real SQLite files; and a log target that keeps
// what was logged.
#pragma once

#include "ChildProcess.h"
#include "RecordedNotices.h"
#include "TestSettings.h"

#include "IO/SpecialColors.h"
#include "Other/ConfigurationFailure.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <wx/init.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

namespace IoTest {

// The toolkit set up around all tests, as a program sets it up.
class ToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override { wxInitialize(); }
    void TearDown() override { wxUninitialize(); }
};
inline const bool ToolkitEnvironmentAdded = (::testing::AddGlobalTestEnvironment(new ToolkitEnvironment), true);

// One row of an available colour database.
struct Row {
    int id = 0;
    std::string name; // UTF-8
    int rgb = 0;
    int avail[4] = {0, 0, 0, 0};
    int colid[4] = {0, 0, 0, 0};
};

// Writes an available colour database with the columns the program reads.
inline void WriteAvailableDatabase(const std::filesystem::path& path, const std::vector<Row>& rows)
{
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path.string()));
    db.ExecuteUpdate("CREATE TABLE colors (id INTEGER, name TEXT, avail_coat1 INTEGER, avail_coat2 INTEGER, "
                     "avail_coat3 INTEGER, avail_coat4 INTEGER, colid_coat1 INTEGER, colid_coat2 INTEGER, "
                     "colid_coat3 INTEGER, colid_coat4 INTEGER, rgb0color INTEGER)");
    wxSQLite3Statement insert = db.PrepareStatement("INSERT INTO colors VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Row& row : rows) {
        insert.Reset();
        insert.Bind(1, row.id);
        insert.Bind(2, wxString::FromUTF8(row.name));
        for (int i = 0; i < 4; ++i) {
            insert.Bind(3 + i, row.avail[i]);
            insert.Bind(7 + i, row.colid[i]);
        }
        insert.Bind(11, row.rgb);
        insert.ExecuteUpdate();
    }
    insert.Finalize();
    db.Close();
}

inline const char* const AvailableNames[] = {"AvailableColors_RAL_POWDER.db", "AvailableColors_RAL_INFILL.db",
                                             "AvailableColors_NCS_INFILL.db"};
inline const char* const UserNames[] = {"UserColors_RAL_POWDER.db", "UserColors_RAL_INFILL.db",
                                        "UserColors_NCS_INFILL.db"};

// A fixture folder: <folder>/Config/ is the configuration folder and
// <folder>/home the home, whose .Platewright/ is the user data folder.
class ConfigFolder {
public:
    ConfigFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-io-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            folder_ = pattern;
    }
    ~ConfigFolder()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    std::filesystem::path Config() const { return folder_ / "Config"; }
    std::filesystem::path Home() const { return folder_ / "home"; }
    std::filesystem::path UserData() const { return Home() / ".Platewright"; }
    std::filesystem::path Available(int system) const { return Config() / "Colors.d" / AvailableNames[system]; }
    std::filesystem::path User(int system) const { return UserData() / UserNames[system]; }

    // Writes a file below the configuration folder.
    void Write(const std::string& relative, const std::string& text) const
    {
        TestSupport::ProgramFolder::WriteFile(Config() / relative, text);
    }
    void WriteAvailable(int system, const std::vector<Row>& rows) const
    {
        WriteAvailableDatabase(Available(system), rows);
    }

    // The environment of a child that sets these folders with UseChildFolders.
    std::vector<std::string> Environment() const
    {
        std::filesystem::create_directories(Home());
        return {"HOME=" + Home().string(), "PW_CONFIG_FOLDER=" + folder_.string() + "/"};
    }

    // Sets the folders of this process: HOME and the -c override, then
    // SetupPaths.
    void Use() const
    {
        std::filesystem::create_directories(Home());
        setenv("HOME", Home().c_str(), 1);
        SetupPaths(PanelTest::TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(folder_.string() + "/")});
    }

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// In a child: the folders given by ConfigFolder::Environment.
inline void UseChildFolders()
{
    SetupPaths(PanelTest::TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
               {.ConfigFolder = wxString::FromUTF8(std::getenv("PW_CONFIG_FOLDER"))});
}

// Keeps the messages logged while it is the active log target, and the texts
// handed to the configuration failure handler; restores both at its end.
class LogRecorder : public wxLog {
public:
    struct Entry {
        wxLogLevel level;
        wxString text;
        wxString function;
    };

    LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }

    // The texts logged at the level, in order.
    std::vector<wxString> At(wxLogLevel level) const
    {
        std::vector<wxString> texts;
        for (const Entry& entry : entries) {
            if (entry.level == level)
                texts.push_back(entry.text);
        }
        return texts;
    }

    std::vector<Entry> entries;
    // The test program's notices while the recorder lives, and the
    // configuration failures handed to them.
    PanelTest::RecordedNotices notices;
    std::vector<wxString>& failures = notices.configurationFailures;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        entries.push_back({level, message, wxString::FromUTF8(info.func ? info.func : "")});
    }

private:
    wxLog* previous_;
};

} // namespace IoTest
