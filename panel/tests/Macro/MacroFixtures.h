// The macro tests' scratch folders: the shipped macro data copied in, the
// folders of the test program's settings pointed there, SQL through the
// sqlite3 shell, and a small macro database made from SQL.
#pragma once

#include "LogRecorder.h"
#include "ProcessFolder.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace MacroTest {

inline const std::filesystem::path ShippedData = PW_MACRO_DATA_DIR;
inline const std::filesystem::path SchemaFile = PW_SOURCE_DIR "/panel/tools/MacroSchema.sql";

// What the sqlite3 shell prints for the SQL on the database (rows as
// "a|b", one a line); "error" when the shell fails.
inline std::string Sql(const std::filesystem::path& database, const std::string& sql)
{
    const std::filesystem::path script = database.string() + ".sql";
    std::ofstream(script, std::ios::binary) << sql << "\n";
    const std::string command = "sqlite3 '" + database.string() + "' < '" + script.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        if (pclose(pipe) != 0)
            output = "error: " + output;
    }
    std::filesystem::remove(script);
    return output;
}

// A test in a folder of its own, which is DataPath, UserDataPath and
// LibPath; the language is German.
struct ScratchFolder : testing::Test {
    ScratchFolder()
    {
        GlobalSettingsRecord& settings = PanelTest::TestSettings();
        settings.DataPath = wxString::FromUTF8(folder.path().string() + "/");
        settings.UserDataPath = settings.DataPath;
        settings.LibPath = settings.DataPath;
        settings.LanguageCode = "DE";
        settings.Language = 0;
    }

    // The shipped file copied into the folder under the name.
    std::filesystem::path CopyShipped(const std::string& shipped, const std::string& name)
    {
        const std::filesystem::path target = folder.path() / name;
        std::filesystem::copy_file(ShippedData / shipped, target, std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    // A database of the shipped tables with the rows the SQL inserts.
    std::filesystem::path MakeDatabase(const std::string& name, const std::string& rows)
    {
        const std::filesystem::path target = folder.path() / name;
        std::ifstream schema(SchemaFile, std::ios::binary);
        std::stringstream sql;
        sql << schema.rdbuf() << rows;
        EXPECT_EQ(Sql(target, sql.str()), "");
        return target;
    }

    static wxString Path(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

    PanelTest::ProcessFolder folder{"pw-macro-"};
    PanelTest::LogRecorder log;
};

} // namespace MacroTest
