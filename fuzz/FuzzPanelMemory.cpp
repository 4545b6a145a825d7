// The memory form of a panel file, as copies and the clipboard hand it
// over: read by a reader over the buffer into a new panel (Platte::
// ReadElements, as for the first copy of an order, serial numbers counted
// on), then pasted into that same panel as the clipboard pastes (the
// elements moved away from their equals). The reader's own errors
// (Halvorn::Goof) are answers, not findings.
#include "FuzzSettings.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include "FuzzPanelSetup.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUpPanelLibrary();
    const wxLogNull quiet;
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(FuzzSupport::FuzzSettings());
    try {
        Halvorn::PWCore::TCodeRead reader(data, size);
        Halvorn::PWCore::PanelInfoBlock block{};
        panel->ReadElements(reader, block, 1);
    } catch (const Halvorn::Goof&) {
    }
    try {
        bool helpPasted = false;
        bool graphicsSkipped = false;
        panel->PasteClipboard(data, size, nullptr, helpPasted, graphicsSkipped);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
