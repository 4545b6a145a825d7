// The tool file of the panels of a test program, written into a folder of
// its own before the first test and named as the configuration folder: a 3
// mm and a 2 mm cutter reaching 30 mm and a 1 mm cutter reaching 1 mm, in
// that order; and a material list of material 1 (aluminium, colour 1, 2.5 mm
// thick) for panel outlines. Register it once per program with
// testing::AddGlobalTestEnvironment(new PanelTest::ToolFolder).
#pragma once

#include "Other/GlobalSettings.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace PanelTest {

class ToolFolder : public testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-tools-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::ofstream(folder_ / "Werkzeug.ini") << "[Global]\n"
                                                   "[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"
                                                   "[F2]\nDurchmesser=2000\nArt=1\nMaxTiefe=30000\n"
                                                   "[F1]\nDurchmesser=1000\nArt=1\nMaxTiefe=1000\n";
        std::ofstream(folder_ / "Material.ini") << "[M1]\nNummer=1\nName=Alu\n"
                                                   "[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2.5\n";
        TestSettings().IniPath = wxString::FromUTF8(folder_.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

} // namespace PanelTest
