// A DXF drawing imported as a user opens one: written to a file of this
// process (in /dev/shm when there is one) and read by CadFile, through the
// reader, the creation of the paths and the resolving of block inserts, whose
// layers must be one per path. The
// import's own errors (Halvorn::Goof) are answers, not findings.
#include "Dxf/CadFile.h"
#include "Support/Goof.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_dxf_", ".dxf", data, size);
    if (path.empty())
        return 0;
    try {
        Halvorn::CadFile drawing(wxString::FromUTF8(path));
        if (drawing.GetShapeLayers().size() != drawing.GetShapes().size())
            __builtin_trap();
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
