/*
 * Measures four fields in the bar's own font and lays a label over the fifth, which OnSize has to
 * fit to the field again whenever the bar changes its size.
 */
#include "StatusBar.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/stattext.h>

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
    // Without this style the label would shrink or grow with each text set and lose the size that
    // OnSize gave it.
    hint_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    Bind(wxEVT_SIZE, &StatusBar::OnSize, this);
}

void StatusBar::OnSize(wxSizeEvent& event)
{
    wxRect field;
    if (GetFieldRect(HintField, field))
        hint_->SetSize(field.Deflate(2, 1));
    event.Skip();
}

void StatusBar::UpdateGridAndUnit(const Halvorn::PWCore::PanelSettings*)
{
}
