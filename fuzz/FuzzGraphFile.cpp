// A file put on a panel as a printed graphic, read as the graphic's dialog
// reads the file picked: written to a file of this process (in /dev/shm
// when there is one) and taken in by hvnGraphFile::Load, an image made the
// one page of a new PDF, a PDF of several pages reduced to the page picked,
// then rendered as the element's preview. The first byte chooses: even
// names the file ".png" (the image readers), odd ".pdf"; (byte >> 1) mod
// (pages + 1) answers the page question, 0 cancelling it. The reader's own
// errors (Halvorn::Goof: load errors above all) are answers, not findings.
#include "FuzzSettings.h"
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
    if (size == 0)
        return 0;
    FuzzSupport::SetUpPanelLibrary();
    const bool image = (data[0] & 1) == 0;
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_graph_", image ? ".png" : ".pdf", data + 1, size - 1);
    if (path.empty())
        return 0;
    const long answer = data[0] >> 1;
    PageChooserHook = [answer](const wxString&, const wxString&, const wxString&, long, long minimum,
                               long maximum) -> long {
        const long choice = answer % (maximum - minimum + 2);
        return choice == 0 ? -1 : minimum + choice - 1;
    };
    const wxLogNull quiet;
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(FuzzSupport::FuzzSettings());
    hvnGraphFile file(panel.get());
    try {
        file.Load(wxString::FromUTF8(path));
    } catch (const Halvorn::Goof&) {
        return 0;
    }
    FuzzSupport::RenderGraphic(file.Document);
    return 0;
}
