// The canvas's part in ordering: the panel is saved first, then its file
// goes into the web shop's upload queue or to the ordering program.
#include "Canvas/CanvasPlatte.h"

#include "IO/Orders/Webshop.h"
#include "Messaging/OrderService.h"
#include "Other/GlobalSettings.h"
#include "Panel/Platte.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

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
    if (ProgramSettings().UseWebshop) {
        webshop.AddFile(file);
        return true;
    }
    const wxString path = file.GetFullPath();
    // Not running: started with the file as its one argument.
    const GlobalSettingsRecord& settings = GetPanel()->GetProgramSettings();
    if (!ExecuteOnOrderService(settings.UserDataPath, path))
        StartOrderProgram(settings.OrderProgram, {path});
    return true;
}
