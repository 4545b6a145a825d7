#include "Scripting/Engine/ScriptFileText.h"

#include <wx/convauto.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

namespace Scripting {

std::optional<wxString> ReadScriptFileText(const wxString& path)
{
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return std::nullopt;
    // Text that is no UTF-8 is read as ISO 8859-1, whatever the toolkit's
    // default.
    wxConvAuto conversion(wxFONTENCODING_ISO8859_1);
    wxTextInputStream lines(stream, " \t", conversion);
    wxString text;
    while (!stream.Eof()) {
        const wxString line = lines.ReadLine();
        if (stream.GetLastError() == wxSTREAM_READ_ERROR)
            return std::nullopt;
        text << line << "\n";
    }
    return text;
}

} // namespace Scripting
