// A drawing taken in through the import wizard's model as the wizard takes
// it: loaded from a file of this process (in /dev/shm when there is one),
// its shapes recognised, the elements derived into the preview panel (free
// contours and pockets milled for their preview) and the selection applied.
// The first byte chooses: byte mod 3 the import mode, bit 2 the open
// contours left out, bit 3 the grouping of the selection, bit 4 the drawing
// also read as a DXF contour element's file and its record written. The
// import's own errors (Halvorn::Goof, load errors among them) are answers,
// not findings.
#include "Import/ContourDrawingReading.h"
#include "Import/DxfImportModel.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Objects/Contour.h"
#include "Support/Goof.h"

#include "FuzzInputFile.h"
#include "FuzzPanelSetup.h"
#include "FuzzSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <wx/log.h>

namespace {

void TakeIn(const wxString& path, std::uint8_t selector)
{
    Halvorn::ImportOptions options = Halvorn::DefaultImportOptions();
    options.ImportMode = selector % 3;
    options.OpenContours = (selector & 0x04) != 0 ? 1 : 0;
    Halvorn::DxfImportModel model(FuzzSupport::FuzzSettings(), options, Halvorn::ImportPanelOptions{}, false);
    model.LoadFile(path);
    model.Run();
    model.ApplySelection((selector & 0x08) != 0);
}

void ReadAsContourFile(const wxString& path)
{
    hvnContour file(std::make_shared<const Halvorn::DxfContourDrawingReader>());
    file.Load(path);
    Halvorn::PWCore::TCodeWrite writer(0);
    writer.WritePanelInfo(nullptr);
    file.Save(writer, false, false);
    writer.Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzSupport::SetUpPanelLibrary();
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_dxf_import_", ".dxf", data + 1, size - 1);
    if (path.empty())
        return 0;
    const wxLogNull quiet;
    const wxString name = wxString::FromUTF8(path);
    try {
        TakeIn(name, data[0]);
    } catch (const Halvorn::Goof&) {
    }
    if ((data[0] & 0x10) != 0) {
        try {
            ReadAsContourFile(name);
        } catch (const Halvorn::Goof&) {
        }
    }
    return 0;
}
