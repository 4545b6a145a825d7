/*
 * Builds the stop box and turns both its button and its close event into a stop request to the
 * session. Neither handler hides or destroys the box, so it stays up until its owner removes it.
 */
#include "Scripting/Engine/ScriptRunBox.h"

#include "Scripting/Engine/EngineSession.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Scripting {

ScriptRunBox::ScriptRunBox(wxWindow* parent, EngineSession& session)
    : wxDialog(parent, wxID_ANY, _(wxString::FromUTF8("Skript läuft")), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSTAY_ON_TOP, WindowName()),
      session_(session)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, _(wxString::FromUTF8("Das Skript läuft noch."))), 0, wxALL, 12);
    auto* stop = new wxButton(this, wxID_STOP, _("&Stopp"));
    sizer->Add(stop, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(sizer);
    CentreOnParent();
    stop->Bind(wxEVT_BUTTON, &ScriptRunBox::OnStop, this);
    Bind(wxEVT_CLOSE_WINDOW, &ScriptRunBox::OnClose, this);
}

void ScriptRunBox::OnStop(wxCommandEvent&)
{
    session_.RequestStop(true);
}

void ScriptRunBox::OnClose(wxCloseEvent& event)
{
    session_.RequestStop(true);
    // Veto tells the caller of Close that the window stayed; a forced close does not allow one.
    if (event.CanVeto())
        event.Veto();
}

} // namespace Scripting
