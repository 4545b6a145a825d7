#include "dlgOther/Common/ReplaceQuestion.h"

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

bool MayReplaceFiles(const std::vector<wxString>& files, const wxString& title, wxWindow* parent,
                     const wxString& replacement)
{
    wxArrayString existing;
    for (const wxString& file : files)
        if (wxFileName::Exists(file))
            existing.Add(file);
    if (existing.empty())
        return true;
    wxString message;
    if (replacement.empty())
        message = existing.size() == 1
                      ? wxString::Format(_("Die Datei '%s' existiert bereits.\nSoll sie ersetzt werden?"), existing[0])
                      : wxString::Format(_("Die Dateien '%s' und '%s' existieren bereits.\nSollen sie ersetzt werden?"),
                                         existing[0], existing[1]);
    else
        message = existing.size() == 1
                      ? wxString::Format(_("Die Datei '%s' existiert bereits.\nSoll sie durch den %s ersetzt werden?"),
                                         existing[0], replacement)
                      : wxString::Format(
                            _("Die Dateien '%s' und '%s' existieren bereits.\nSollen sie durch den %s ersetzt werden?"),
                            existing[0], existing[1], replacement);
    wxMessageDialog question(parent, message, title, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}
