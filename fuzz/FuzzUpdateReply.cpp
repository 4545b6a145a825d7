// The update server's reply as the update check reads it: the body in any
// encoding (read as the worker does) and the lines of the site.
#include "dlgOther/Orders/UpdaterThread.h"

#include <cstddef>
#include <cstdint>

#include <wx/convauto.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString body(reinterpret_cast<const char*>(data), wxConvAuto(wxFONTENCODING_ISO8859_1), size);
    const hvnUpdaterData record = ReadUpdateLines(body, "DE01");
    if (record.newerVersion && record.version <= 662)
        __builtin_trap();
    return 0;
}
