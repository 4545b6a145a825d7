// A system-hole file as the system holes dialog reads it: the file alone in
// the system-holes folder of this process, listed (its name and note), its
// nearest size section found for a 100 x 50 mm panel, and every size
// section expanded and placed on that panel through the placement text,
// each on a fresh panel. The readers' own errors (Halvorn::Goof) are
// answers, not findings.
#include "FuzzSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"
#include "Panel/SystemHoles.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include "FuzzFolder.h"
#include "FuzzPanelSetup.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

#include <wx/log.h>

namespace {

std::shared_ptr<Halvorn::PWCore::Platte> NewPanel()
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(FuzzSupport::FuzzSettings());
    auto* outline =
        static_cast<Halvorn::PWCore::Border*>(panel->AppendElement(std::make_unique<Halvorn::PWCore::Border>(panel)));
    outline->SetSize(100000, 50000);
    outline->Update();
    return panel;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUpPanelLibrary();
    static const FuzzSupport::ProcessFolder folder("pw_fuzz_system_holes_");
    FuzzSupport::FuzzSettings().SpecialPath = wxString::FromUTF8(folder.Path().string() + "/");
    {
        std::ofstream out(folder.Path() / "system.ini", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const wxLogNull quiet;
    try {
        Halvorn::PWCore::SystemHoles catalogue(FuzzSupport::FuzzSettings());
        if (catalogue.GetFiles().empty())
            return 0;
        catalogue.FindBestDimension(NewPanel(), 0);
    } catch (const Halvorn::Goof&) {
    }
    try {
        Halvorn::PWCore::SystemHoles catalogue(FuzzSupport::FuzzSettings());
        const Halvorn::IniFile file(FuzzSupport::FuzzSettings().SpecialPath, "system");
        wxArrayString sections;
        file.GetSectionNames(sections);
        for (const wxString& section : sections)
            if (section != "Main")
                catalogue.ReadAndInsert(NewPanel(), 0, section);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
