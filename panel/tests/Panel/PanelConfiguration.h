// The configuration folder of the panel document tests: a material file
// with an uncoated, a coated and an otherwise coated material, a catalogue
// of special processings, a tool file and the engraving colours, set up once per process before either
// is first loaded.
#pragma once

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "ProcessFolder.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace PanelTest {

// Material 1 uncoated, 2 coated (1), 3 with another coating (2); one colour
// each.
inline const char* const MaterialFile = "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2\n"
                                        "[M2]\nNummer=2\nName=Eloxiert\nBeschichtet=1\n"
                                        "[M2.c1]\nRefMat=M2\nNummer=1\nName=schwarz\nDicken=2\n"
                                        "[M3]\nNummer=3\nName=Pulver\nBeschichtet=2\n"
                                        "[M3.c1]\nRefMat=M3\nNummer=1\nName=weiss\nDicken=2\n";

// The special processings: a priced "EDGR", one without name and price,
// one whose name is too long for a code.
inline const char* const SpecialProcessingFile = "[EDGR]\nName=Kanten schleifen\nPrice=PW * 2 + PH * 2\n"
                                                 "[NONM]\nIsSetup=1\n[LONGER]\nPrice=1\n";

// The milling cutters of 3, 2 and 1 mm, reaching 30 mm, and a 0.3 mm
// engraver.
inline const char* const ToolFile = "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"
                                    "[F2]\nDurchmesser=2000\nArt=1\nMaxTiefe=30000\n"
                                    "[F1]\nDurchmesser=1000\nArt=1\nMaxTiefe=30000\n"
                                    "[G03]\nDurchmesser=300\nArt=2\nMaxTiefe=1000\n";

// The engraving colours: none and black.
inline const char* const EngravingColourFile = "[Keine]\nNummer=-1\nFarbe=0x808080\nID=none\n"
                                               "[Schwarz]\nNummer=0\nFarbe=0\nID=black\n";

// The process's configuration folder with the material file, set before the
// material list is first loaded.
inline void UseConfiguration()
{
    static const bool done = [] {
        wxInitialize();
        static const PanelTest::ProcessFolder made("pw-panel-");
        if (made.path().empty())
            return false;
        const std::filesystem::path folder = made.path();
        std::filesystem::create_directories(folder / "Config");
        std::filesystem::create_directories(folder / "home");
        std::ofstream(folder / "Config" / "Material.ini", std::ios::binary) << MaterialFile;
        std::ofstream(folder / "Config" / "SpecialProcessing.ini", std::ios::binary) << SpecialProcessingFile;
        std::ofstream(folder / "Config" / "Werkzeug.ini", std::ios::binary) << ToolFile;
        std::ofstream(folder / "Config" / "Gravur.ini", std::ios::binary) << EngravingColourFile;
        setenv("HOME", (folder / "home").c_str(), 1);
        SetupPaths(PanelTest::TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(folder.string() + "/")});
        return true;
    }();
    ASSERT_TRUE(done);
}

} // namespace PanelTest
