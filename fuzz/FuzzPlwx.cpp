// An XML exchange file opened as a user imports one: written to a file of
// this process (in /dev/shm when there is one) and read by ReadPlwxFile,
// then every panel's elements walked with their exported properties. A
// refused file is an answer, not a finding.
#include "FuzzSettings.h"

#include "Exchange/PlwxFile.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include "FuzzInputFile.h"
#include "FuzzPanelSetup.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUpPanelLibrary();
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_plwx_", ".plwx", data, size);
    if (path.empty())
        return 0;
    const wxLogNull quiet;
    try {
        wxString error;
        wxString warning;
        PlwxPanels panels;
        if (!ReadPlwxFile(FuzzSupport::FuzzSettings(), wxString::FromUTF8(path), error, warning, &panels))
            return 0;
        for (const auto& panel : panels)
            panel->ForEachElement(
                [](Halvorn::PWCore::Element& element) {
                    if (const std::vector<wxString>* keys = element.GetPropertyNames(true)) {
                        const std::vector<wxString> names = *keys;
                        for (const wxString& key : names)
                            if (const auto property = element.GetProperty(key, true))
                                (void)property->GetDisplayText();
                    }
                },
                true);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
