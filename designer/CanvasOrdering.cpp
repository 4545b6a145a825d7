// The canvas's part in ordering: the panel is saved first, then its file
// goes into the web shop's upload queue or to the ordering program.
#include "CanvasPlatte.h"

#include "IO/Orders/Webshop.h"
#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"
#include "Panel/Platte.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace {

// The ordering program's path without the double quotes it is kept in.
wxString OrderProgramPath()
{
    wxString path = GlobalSettings.OrderProgram;
    if (path.length() >= 2 && path.StartsWith("\"") && path.EndsWith("\""))
        path = path.Mid(1, path.length() - 2);
    return path;
}

} // namespace

bool hvnCanvasPlatte::SaveBeforeOrder()
{
    if (!GetPanel()->IsModified())
        return true;
    const wxString text =
        wxString::Format(_(wxString::FromUTF8("Die Datei '%s' wurde verändert und wird gespeichert, bevor die "
                                              "Bestellung fortgesetzt wird.")),
                         wxFileName(GetFileName()).GetFullName());
    if (wxMessageBox(text, _("Datei wird gespeichert"), wxOK | wxCANCEL | wxICON_QUESTION, nullptr) != wxOK)
        return false;
    Save(false);
    return !GetPanel()->IsModified();
}

bool hvnCanvasPlatte::PassToOrdering(Halvorn::WebshopAccess& webshop)
{
    if (!SaveBeforeOrder())
        return false;
    wxFileName file(GetFileName());
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    if (GlobalSettings.UseWebshop) {
        webshop.AddFile(file);
        return true;
    }
    const wxString path = file.GetFullPath();
    hvnPLWClient client;
    hvnPLWConnection* connection = nullptr;
    {
        const wxLogNull quiet;
        connection = static_cast<hvnPLWConnection*>(
            client.MakeConnection("localhost", GetIpcServicePath(OrderServiceName), OrderServiceName));
    }
    if (connection != nullptr) {
        // Cleared when the peer ends the conversation during the request.
        connection->SetHolder(&connection);
        const wxScopedCharBuffer bytes = path.utf8_str();
        connection->Execute(bytes.data(), bytes.length() + 1, wxIPC_UTF8TEXT);
        if (hvnPLWConnection* open = connection) {
            open->SetHolder(nullptr);
            open->Disconnect();
            delete open;
        }
        return true;
    }
    // Not running: started with the file as its one argument; no shell and
    // no splitting of a command line, whatever the path holds.
    const wxString program = OrderProgramPath();
    if (!program.empty()) {
        const wchar_t* const argv[] = {program.wc_str(), path.wc_str(), nullptr};
        const wxLogNull quiet;
        wxExecute(argv, wxEXEC_ASYNC);
    }
    return true;
}
