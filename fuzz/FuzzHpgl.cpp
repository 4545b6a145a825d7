// A plotter drawing imported as a user opens one: the first byte picks the
// language by the file's extension (even: an HPGL ".plt" file, odd: a CNC
// ".cnc" program), the rest is written to a file of this process (in
// /dev/shm when there is one) and read by THPGLFile with its reader and the
// interpreter of that language, then bounded, chained and its crosses
// found. The reader's own errors (Halvorn::Goof, logged or thrown) are
// answers, not findings.
#include "Panel/Objects/HPGLFile.h"
#include "Support/Goof.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool cnc = (data[0] & 1) != 0;
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_hpgl_", cnc ? ".cnc" : ".plt", data + 1, size - 1);
    if (path.empty())
        return 0;
    const wxLogNull quiet;
    try {
        THPGLFile file;
        file.Load(wxString::FromUTF8(path));
        (void)file.PenCount();
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
