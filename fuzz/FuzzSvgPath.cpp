// SVG path data, as UTF-8 or else as Latin-1, read in millimetres over two
// variables. The reader's own errors (Halvorn::Goof) are answers, not
// findings.
#include "Paths/PenPartList.h"
#include "Support/Goof.h"

#include <cstddef>
#include <cstdint>
#include <map>

#include <wx/strconv.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::map<wxString, double> variables = {{"a", 3}, {"h", -12.5}};
    const char* text = reinterpret_cast<const char*>(data);
    wxString path = wxString::FromUTF8(text, size);
    if (path.empty())
        path = wxString(text, wxConvISO8859_1, size);
    try {
        Halvorn::PenPartList list;
        list.ParseSvgPathData(path, 1000, &variables);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
