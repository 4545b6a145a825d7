// The weighing benchmarks' panel: an aluminium blank of 200 x 100 mm, 2 mm
// thick (2700 kg/m³), over a configuration of its own of one 3 mm cutter
// and the one material.
#pragma once

#include "BenchSettings.h"
#include "ConfigurationFolder.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <filesystem>
#include <memory>
#include <string>

#include <wx/init.h>

namespace Bench {

struct AluminiumBlank {
    // The configuration folder named "<prefix>" and six random characters,
    // and the panel with its outline.
    explicit AluminiumBlank(const std::string& prefix)
    {
        wxInitialize();
        folder = UseConfigurationFolder(
            prefix,
            {{"Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"},
             {"Material.ini", "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2\n"}});
        auto* outline = static_cast<Halvorn::PWCore::Border*>(
            panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
        outline->SetSize(200000, 100000);
        outline->SetThickness(2000);
        outline->Update();
        outline->SetStoffValue(2700);
    }
    ~AluminiumBlank() { std::filesystem::remove_all(folder); }
    AluminiumBlank(const AluminiumBlank&) = delete;
    AluminiumBlank& operator=(const AluminiumBlank&) = delete;

    std::filesystem::path folder;
    std::shared_ptr<Halvorn::PWCore::Platte> panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
};

} // namespace Bench
