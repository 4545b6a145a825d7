// The tool file of the panels of this test program, written into a folder
// of its own before the first test and named as the configuration folder.
#include "MilledPanel.h"

#include "Other/GlobalSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ToolFolder : public testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-milled-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::ofstream(folder_ / "Werkzeug.ini") << "[Global]\n"
                                                   "[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"
                                                   "[F2]\nDurchmesser=2000\nArt=1\nMaxTiefe=30000\n"
                                                   "[F1]\nDurchmesser=1000\nArt=1\nMaxTiefe=1000\n";
        GlobalSettings.IniPath = wxString::FromUTF8(folder_.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new ToolFolder);

} // namespace
