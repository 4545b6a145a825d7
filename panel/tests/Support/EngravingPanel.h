// The configuration of the engraving tests, named by the test program's
// record once per process (its colour template, tool table and material list
// are read once for its folder):
// - "Gravur.ini": -1 grey "none", 0 black "black", 5 light grey "light" and
//   the pure white 9 "pure";
// - "Werkzeug.ini": a 0.3 mm milling cutter and a 0.8 mm engraver, both
//   reaching 1 mm;
// - "Material.ini": material 1 printable, its colour 1 asking for a white
//   underlay, and material 2 coated.
#pragma once

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementDecoration.h"
#include "Panel/Platte.h"
#include "ProcessFolder.h"
#include "TestSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <wx/app.h>

namespace PanelTest {

inline constexpr std::uint32_t GreyNone = 0xFF808080u;
inline constexpr std::uint32_t Black = 0xFF000000u;
inline constexpr std::uint32_t Light = 0xFFEEEEEEu;

inline void UseEngravingConfiguration()
{
    static const bool done = [] {
        wxInitialize();
        static const PanelTest::ProcessFolder made("pw-engraving-");
        if (made.path().empty())
            return false;
        const std::filesystem::path folder = made.path();
        std::filesystem::create_directories(folder / "Config");
        std::filesystem::create_directories(folder / "home");
        std::ofstream(folder / "Config" / "Gravur.ini") << "[Keine]\nNummer=-1\nFarbe=0x808080\nID=none\n"
                                                           "[Schwarz]\nNummer=0\nFarbe=0\nID=black\n"
                                                           "[Hell]\nNummer=5\nFarbe=0xEEEEEE\nID=light\n"
                                                           "[Reinweiss]\nNummer=9\nFarbe=0xFFFFFF\nID=pure\n";
        std::ofstream(folder / "Config" / "Werkzeug.ini") << "[Global]\n"
                                                             "[F03]\nDurchmesser=300\nArt=1\nMaxTiefe=1000\n"
                                                             "[G08]\nDurchmesser=800\nArt=2\nMaxTiefe=1000\n";
        std::ofstream(folder / "Config" / "Material.ini") << "[M1]\nNummer=1\nName=Alu\nDruckenFlags=1\n"
                                                             "[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\n"
                                                             "Dicken=2.5\nDruckenFarbFlags=1\n"
                                                             "[M2]\nNummer=2\nName=Pulver\nBeschichtet=1\n"
                                                             "[M2.c1]\nRefMat=M2\nNummer=1\nName=rot\nDicken=2.5\n";
        setenv("HOME", (folder / "home").c_str(), 1);
        SetupPaths(TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(folder.string() + "/")});
        return true;
    }();
    if (!done)
        std::abort();
}

// A panel with an outline of the material and engraving setting.
inline std::shared_ptr<Halvorn::PWCore::Platte> EngravingPanel(std::int32_t material, std::int32_t engraving)
{
    UseEngravingConfiguration();
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(TestSettings());
    auto* outline =
        static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
    outline->SetMaterial(material);
    outline->SetMatColor(1);
    outline->SetEngraving(engraving);
    outline->Update();
    return panel;
}

// The colour list of a decoration; empty for any other kind.
inline std::vector<std::uint64_t> ColourList(const Halvorn::PWCore::ElementDecoration& decoration)
{
    const auto* list = std::get_if<std::vector<std::uint64_t>>(&decoration);
    return list ? *list : std::vector<std::uint64_t>{};
}

} // namespace PanelTest
