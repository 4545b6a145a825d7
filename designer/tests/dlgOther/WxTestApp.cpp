#include "Support/DesignerTestApp.h"

#include "ToolFolder.h"

#include "Other/GlobalSettings.h"
#include "TestSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Outside the keyring run the tests must not reach a desktop's credential
// store: the session bus cannot be reached.
const bool kNoSessionBus = [] {
    if (std::getenv("PW_SECRET_SERVICE") == nullptr)
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    return true;
}();

// What the engraving dialogs need beside the tool folder's cutters and
// material: two engraving cutters (0.2 and 0.5 mm) after the cutters, a
// powder-coated material 10 (coating 1) and an anodised-over-coating
// material 11 (coating 2), the shipped font and engraving colour
// templates and the fonts built from the shipped ones.
class EngravingConfiguration : public ::testing::Environment {
public:
    void SetUp() override
    {
        const std::filesystem::path folder(PanelTest::TestSettings().IniPath.utf8_string());
        std::ofstream(folder / "Werkzeug.ini", std::ios::app)
            << "[G02]\nName=Gravierstichel 0,2 mm\nDurchmesser=200\nArt=0x02\nMaxTiefe=600\nGravurTiefe=300\n"
               "[G05]\nName=Gravierstichel 0,5 mm\nDurchmesser=500\nArt=0x03\nMaxTiefe=1500\n";
        std::ofstream(folder / "Material.ini", std::ios::app)
            << "[M10]\nNummer=10\nName=Pulver\nBeschichtet=1\n"
               "[M10.c1]\nRefMat=M10\nNummer=1\nName=schwarz\nDicken=2.5\n"
               "[M11]\nNummer=11\nName=Chromatiert\nBeschichtet=2\n"
               "[M11.c1]\nRefMat=M11\nNummer=1\nName=weiss\nDicken=2.5\n";
        for (const char* name : {"Schrift.ini", "Gravur.ini"})
            std::filesystem::copy_file(std::filesystem::path(PW_SOURCE_DIR "/data/Config") / name, folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        PanelTest::TestSettings().FontPath = wxString::FromUTF8(PW_BUILT_FONT_DIR "/");
    }
};

const auto* const tools = ::testing::AddGlobalTestEnvironment(new PanelTest::ToolFolder);
const auto* const engraving = ::testing::AddGlobalTestEnvironment(new EngravingConfiguration);
const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_dlgother_tests"));

} // namespace
