// INI text from memory: loaded as UTF-8, then written back. The reader's own
// errors (Halvorn::Goof) are answers, not findings.
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <cstddef>
#include <cstdint>

#include <wx/mstream.h>
#include <wx/strconv.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Halvorn::IniFile ini;
        wxMemoryInputStream in(data, size);
        ini.Load(&in, wxConvUTF8, true);
        wxMemoryOutputStream out;
        ini.Write(out, wxConvUTF8);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
