// The configuration of the price tests: a price base, a tool file, a material
// file (an uncoated material priced 1 per panel and 10 per square decimetre,
// a coated one, one with a coating value that is not coated), special processings and the shipped bolt catalogue, written
// into a folder of the process's own before the first calculation. The price
// base's values are read once per folder and run, so a test of another price
// base runs in a child process (RunChild) that sets its own up first, or in a
// folder of its own (RecordWithPriceBase).
#pragma once

#include "ProcessFolder.h"
#include "SelfProcess.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"
#include "Panel/Prices/PriceBaseValues.h"
#include "Support/IniFile.h"

#include <gtest/gtest.h>

#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace PriceTest {

// Prices in thousandths at a price factor of 1: Rahmen 3 per metre,
// Planflaeche 100 (the pocket's area price), Gravur 2 per metre, the tools'
// changes 1.50 each.
inline const char* const PriceBase = "[Company]\nName=Testfirma\nWaehrung=EUR\nSteuer=19000\n"
                                     "[Price]\nPreisFaktor=1000\nMaterialFaktor=1000\nRahmen=3000\n"
                                     "Planflaeche=100000\nPlanflaecheFlaeche=8000\nPlanflaecheRundFaktor=1000\n"
                                     "WerkzeugWechsel=1500\nMehrFarb=2000\nMehrFarbBasis=500\nAuslegenBasis=1000\n"
                                     "Bohrung=10000\nBohrungBasis=100\nGewindeBasis=250\nGewinde=1000\nGravur=2000\n"
                                     "KDMat=2000\nVorNacharbeit=0\nPulvernBasis=4000\n"
                                     "[Header]\nZeile2=zwei\nZeile10=zehn\nZeile1=eins\n"
                                     "[Footer]\nZeile1=Fusszeile\n"
                                     "[Discount]\nMenge1=10\nRabatt1=5\nMenge2=50\nRabatt2=10\nMenge3=100\n"
                                     "Rabatt3=15\nAnfrage=250\nMenge=7\nMengeX=3\n"
                                     "[DiscountCustomMat]\nMenge1=5\nRabatt1=7\n";

// A 3 mm cutter cutting 2 mm per pass, then a 0.2 mm engraver.
inline const char* const ToolFile = "[Global]\n[F3]\nDurchmesser=3000\nArt=1\nMaxTiefe=30000\n"
                                    "[G02]\nDurchmesser=200\nArt=2\nMaxTiefe=1000\nPrioritaet=-1\n";

inline const char* const MaterialFile =
    "[M1]\nNummer=1\nName=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2,3\nPreisBasis=1000\n"
    "PreisFlaeche=10000\nPreisVolumen=0\n"
    "[M2]\nNummer=2\nName=Eloxiert\nBeschichtet=1\n[M2.c1]\nRefMat=M2\nNummer=1\nName=schwarz\nDicken=2\n"
    "[M3]\nNummer=3\nName=Anodisiert\nBeschichtet=2\n[M3.c1]\nRefMat=M3\nNummer=1\nName=silber\nDicken=2\n";

// A processing per panel and one per order, each 10 a piece.
inline const char* const SpecialProcessingFile = "[SOND]\nName=Sonderteil\nPrice=10\n"
                                                 "[SETP]\nName=Einrichten\nPrice=10\nPerOrder=1\n"
                                                 "[PRIN]\nName=Drucken\nPrice=0\n";

// Writes the configuration with the price base text (none for a null one,
// the raw text otherwise) once per process; later calls keep the first.
inline void UsePriceConfiguration(const char* priceBase = PriceBase)
{
    static const bool done = [priceBase] {
        wxInitialize();
        static const PanelTest::ProcessFolder made("pw-price-");
        if (made.path().empty())
            return false;
        const std::filesystem::path folder = made.path();
        if (priceBase)
            std::ofstream(folder / "Preise.ini", std::ios::binary) << priceBase;
        std::ofstream(folder / "Werkzeug.ini", std::ios::binary) << ToolFile;
        std::ofstream(folder / "Material.ini", std::ios::binary) << MaterialFile;
        std::ofstream(folder / "SpecialProcessing.ini", std::ios::binary) << SpecialProcessingFile;
        std::filesystem::copy_file(std::filesystem::path(PW_SOURCE_DIR) / "data/Config/Bolt.ini", folder / "Bolt.ini");
        std::filesystem::copy_file(std::filesystem::path(PW_SOURCE_DIR) / "data/Config/Gravur.ini",
                                   folder / "Gravur.ini");
        std::filesystem::copy_file(std::filesystem::path(PW_SOURCE_DIR) / "data/Config/Schrift.ini",
                                   folder / "Schrift.ini");
        std::filesystem::create_directories(folder / "home");
        PanelTest::TestSettings().IniPath = wxString::FromUTF8(folder.string() + "/");
        PanelTest::TestSettings().UserDataPath = wxString::FromUTF8((folder / "home").string() + "/");
        return true;
    }();
    ASSERT_TRUE(done);
}

// The values of the price base of the test program's folder, as the
// panel's price request takes them.
inline const PriceBaseValues& Values()
{
    UsePriceConfiguration();
    return PriceBaseValues::Of(PanelTest::TestSettings(), "Preise");
}

// The price base of the test program's folder read for a sheet; none
// without an HTML target.
inline std::unique_ptr<Halvorn::IniFile> SheetBase(const wxString* html)
{
    return html ? PriceBaseValues::Open(PanelTest::TestSettings(), "Preise") : nullptr;
}

// A copy of the test program's record whose configuration folder is a new
// one for the rest of the process, holding the files of the test program's
// folder but the price base, which is the text given; with an empty
// configuration folder when no folder could be made.
inline GlobalSettingsRecord RecordWithPriceBase(const char* priceBase)
{
    UsePriceConfiguration();
    static std::vector<std::unique_ptr<PanelTest::ProcessFolder>> folders;
    const auto& made = folders.emplace_back(std::make_unique<PanelTest::ProcessFolder>("pw-price-base-"));
    const std::filesystem::path folder = made->path();
    GlobalSettingsRecord record = PanelTest::TestSettings();
    record.IniPath.clear();
    if (folder.empty())
        return record;
    const std::filesystem::path shared = PanelTest::TestSettings().IniPath.utf8_string();
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(shared))
        if (entry.is_regular_file() && entry.path().filename() != "Preise.ini")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    std::ofstream(folder / "Preise.ini", std::ios::binary) << priceBase;
    record.IniPath = wxString::FromUTF8(folder.string() + "/");
    return record;
}

// A panel of the material (1 uncoated, 2 coated, 3 with a coating value) with a rectangular outline
// of width x height x thickness micrometres, lower left corner at the origin.
// The panel is on the program's settings record handed in; on the test
// program's record in the form without one.
inline std::shared_ptr<Halvorn::PWCore::Platte> OutlinedPanelOf(
    const GlobalSettingsRecord& program, std::int32_t width = 100000, std::int32_t height = 50000,
    std::int32_t thickness = 2000, std::int32_t material = 1, bool customerMaterial = false)
{
    UsePriceConfiguration();
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(program);
    auto* outline =
        static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
    outline->SetSize(width, height);
    outline->SetThickness(thickness);
    outline->SetMaterial(material);
    outline->SetMatColor(1);
    outline->SetCustomerMat(customerMaterial);
    outline->Update();
    return panel;
}

inline std::shared_ptr<Halvorn::PWCore::Platte> OutlinedPanel(std::int32_t width = 100000, std::int32_t height = 50000,
                                                              std::int32_t thickness = 2000, std::int32_t material = 1,
                                                              bool customerMaterial = false)
{
    return OutlinedPanelOf(PanelTest::TestSettings(), width, height, thickness, material, customerMaterial);
}

// The element appended to the panel, updated.
template <class T>
T* Place(Halvorn::PWCore::Platte& panel, std::unique_ptr<T> element)
{
    T* placed = static_cast<T*>(panel.AppendElement(std::move(element)));
    placed->Update();
    return placed;
}

// The value of the environment variable that names a child's case; empty in
// the test process itself.
inline std::string ChildCase()
{
    const char* value = std::getenv("PW_PRICE_CHILD");
    return value ? value : "";
}

// Runs the test in a child process with the case named, and gives what the
// child printed between the lines "<<<" and ">>>".
inline std::string RunChild(const std::string& test, const std::string& name)
{
    const TestSupport::ChildResult result = TestSupport::RunProgram(TestSupport::SelfPath(), {"--gtest_filter=" + test},
                                                                    {"PW_PRICE_CHILD=" + name, "LC_ALL=C"});
    const std::size_t begin = result.output.find("<<<\n");
    const std::size_t end = result.output.find(">>>");
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return "child failed: " + result.output;
    return result.output.substr(begin + 4, end - begin - 4);
}

} // namespace PriceTest
