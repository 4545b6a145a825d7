// Macro container files ("PM20") of older versions, which a user chooses
// for import: the index read from a file of this fuzzing process, every
// entry looked up by its name and loaded as an element into a new panel.
// The readers' own errors (Halvorn::Goof) are answers, not findings.
#include "FuzzSettings.h"
#include "Macro/MacroContainer.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include "FuzzInputFile.h"
#include "FuzzPanelSetup.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUpPanelLibrary();
    const wxLogNull quiet;
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_macros_", ".pwm", data, size);
    if (path.empty())
        return 0;
    const MacroContainer container(wxString::FromUTF8(path));
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(FuzzSupport::FuzzSettings());
    for (const MacroContainer::Entry& entry : container.GetEntries()) {
        try {
            container.LoadEntry(entry.name, *panel);
        } catch (const Halvorn::Goof&) {
        }
    }
    return 0;
}
