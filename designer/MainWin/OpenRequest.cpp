#include "MainWin/OpenRequest.h"

#include <wx/intl.h>

wxString StripOrderAddress(const wxString& text)
{
    const wxString prefix = "plw://";
    if (text.length() < prefix.length() || text.Left(prefix.length()).Lower() != prefix)
        return text;
    wxString rest = text.Mid(prefix.length());
    if (rest.EndsWith("/"))
        rest.RemoveLast();
    return rest;
}

wxString OrderPositionReference(int testLevel, int orderNumber, int line, int revision)
{
    const wxString marker = testLevel > 0 ? wxString::Format("T[%d]", testLevel) : wxString();
    if (revision > 0)
        return wxString::Format("PLW:%s%d/%d#%d", marker, orderNumber, line, revision);
    return wxString::Format("PLW:%s%d/%d", marker, orderNumber, line);
}

wxString FolderNotPanelFileText(const wxString& path)
{
    return wxString::Format(_("'%s' ist ein Ordner, keine Frontplattendatei."), path);
}
