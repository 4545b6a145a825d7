#include "StatusBar.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

StatusBar* TheStatusBar = nullptr;

StatusBar::StatusBar(wxFrame* parent, wxWindowID id) : wxStatusBar(parent, id, wxSTB_DEFAULT_STYLE, "statusBar")
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const auto width = [&dc](const char* text) { return dc.GetTextExtent(text).GetWidth(); };
    const int widths[5] = {
        width("X(9999,99), Y(9999,99)") + 10,
        width("mm") + 10,
        width("DX(9999,99), DY(9999,99)") + 10,
        width("Gitter: Benutzer...") + 10,
        -1,
    };
    SetFieldsCount(5, widths);
}
