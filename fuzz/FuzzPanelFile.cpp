// A panel file opened as a user opens one: written to a file of this process
// (in /dev/shm when there is one) and read into a new panel by
// Platte::LoadFromFile: the header, the panel information, the record
// stream (compressed and scrambled or not), every element record and the
// imported files', and for version 64 on the archive appended to the
// stream. The PDFs of the panel's graphics files are then rendered as their
// elements' previews. The reader's own errors (Halvorn::Goof: load errors
// above all) are answers, not findings.
#include "FuzzSettings.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include "FuzzGraphRendering.h"
#include "FuzzInputFile.h"
#include "FuzzPanelSetup.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUpPanelLibrary();
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_panel_", ".plw", data, size);
    if (path.empty())
        return 0;
    const wxLogNull quiet;
    try {
        const auto panel = std::make_shared<Halvorn::PWCore::Platte>(FuzzSupport::FuzzSettings());
        Halvorn::PWCore::PanelInfoBlock block{};
        panel->LoadFromFile(wxString::FromUTF8(path), block);
        const hvnGraphFiles& graphics = panel->GetGraphFiles();
        for (std::int32_t i = 0; i < graphics.GetCount(); ++i)
            if (const auto* file = dynamic_cast<const hvnGraphFile*>(graphics.GetFile(i)))
                FuzzSupport::RenderGraphic(file->Document);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
