// The configuration folder of the main window's tests, set up before the
// libraries first read it: a printable aluminium (material 1) and a
// material that cannot be printed (2), the milling cutters, three
// engraving colours and one threaded bolt ("GU30", M3). Tests that
// need a scripts file write "Skripte.ini" into it and remove it again.
#pragma once

#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace TestSupport {

class MainWinConfiguration : public ::testing::Environment {
public:
    // With a colour ("0xC0C0C0"), the aluminium's one colour shows in it;
    // without, it has none (drawn black).
    explicit MainWinConfiguration(std::string aluminiumColour = std::string())
        : aluminiumColour_(std::move(aluminiumColour))
    {
    }

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-mainwin-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder() = pattern;
        std::ofstream(Folder() / "Material.ini")
            << "[M1]\nNummer=1\nName=Alu\nDruckenFlags=1\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2\n"
            << (aluminiumColour_.empty() ? std::string() : "Farbe=" + aluminiumColour_ + "\n")
            << "[M2]\nNummer=2\nName=Holz\n[M2.c1]\nRefMat=M2\nNummer=1\nName=roh\nDicken=2\n";
        std::ofstream(Folder() / "Werkzeug.ini") << "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"
                                                    "[F1]\nDurchmesser=1000\nArt=1\nMaxTiefe=30000\n";
        std::ofstream(Folder() / "Gravur.ini") << "[Keine]\nNummer=-1\nFarbe=0x808080\nID=none\n"
                                                  "[Schwarz]\nNummer=0\nFarbe=0\nID=black\n"
                                                  "[Hell]\nNummer=5\nFarbe=0xEEEEEE\nID=light\n";
        std::ofstream(Folder() / "Bolt.ini")
            << "[System:PIF]\nName=Einpressbolzen\n[Type:GUPI01]\nSystem=PIF\nName=Gewindebolzen\n"
               "[Bolt:GU30]\nType=GUPI01\nName=M3\nThreadSize=3000\nPlateDiameter=3201\nLengths=10000,12000\n"
               "ThreadLengths=9000,11000\n";
        PanelTest::TestSettings().IniPath = wxString::FromUTF8(Folder().string() + "/");
    }
    void TearDown() override { std::filesystem::remove_all(Folder()); }

    // The folder, with the INI files.
    static std::filesystem::path& Folder()
    {
        static std::filesystem::path folder;
        return folder;
    }

private:
    std::string aluminiumColour_;
};

} // namespace TestSupport
