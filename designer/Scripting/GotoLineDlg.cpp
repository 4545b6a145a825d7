/*
 * Builds the dialog that asks for a line number and, separately, turns typed text into a number.
 * The dialog does not check its field: a caller reads m_line and hands the text to ReadLineNumber
 * with the value to use when no number can be read.
 */
#include "Scripting/GotoLineDlg.h"

#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptingFrameIds.h"

#include <cerrno>
#include <cstdlib>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(GotoLineDlg, wxDialog);

wxBEGIN_EVENT_TABLE(GotoLineDlg, wxDialog) wxEND_EVENT_TABLE()

GotoLineDlg::GotoLineDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    // Keeps the controls' command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 0, wxEXPAND | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, ScriptUiText("Gehe zu Zeile:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
             5);
    m_line =
        new wxTextCtrl(this, ScriptManagerIds::GotoLineText, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    row->Add(m_line, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    inner->Add(buttons, 0, wxEXPAND | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, ScriptUiText("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, ScriptUiText("&Cancel")));
    // Arranges the buttons in the platform's order, so it has to follow the last AddButton.
    buttons->Realize();
    // Needs all controls in place to work out the size; centring then uses that final size.
    outer->SetSizeHints(this);
    Centre(wxBOTH);
}

long ReadLineNumber(const wxString& text, long fallback)
{
    // Kept in a variable because start and end point into this buffer.
    const wxScopedCharBuffer bytes = text.utf8_str();
    const char* start = bytes.data();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise be taken for a new one.
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    // "12abc" gives 12; "abc" and an empty text leave end at start and give the fallback.
    if (end == start || errno == ERANGE)
        return fallback;
    return number;
}
