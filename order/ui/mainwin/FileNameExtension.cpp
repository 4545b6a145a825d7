#include "ui/mainwin/FileNameExtension.h"

#include <wx/filename.h>

wxString FileNameExtension(const wxString& path)
{
    // The toolkit sees no extension in a name such as ".plw"; the file kind
    // is the text after the last dot all the same.
    const wxString name = wxFileName(path).GetFullName();
    const int dot = name.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : name.Mid(static_cast<std::size_t>(dot) + 1);
}
