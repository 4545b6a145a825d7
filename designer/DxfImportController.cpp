#include "DxfImportController.h"

#include "dlgOther/ReportStillToCome.h"

#include <wx/filedlg.h>
#include <wx/intl.h>

DxfImportController::DxfImportController(wxWindow* window, int targetKind, const Halvorn::Point<long, 3u>& point)
    : window_(window), targetKind_(targetKind), point_(point)
{
}

wxString DxfImportController::AskFileName()
{
    wxFileDialog dialog(window_, wxGetTranslation("DXF-Datei importieren"), wxString(), wxString(),
                        wxGetTranslation("DXF-Dateien (*.dxf)|*.dxf"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

bool DxfImportController::Run(const wxString& path)
{
    const wxString file = path.empty() ? AskFileName() : path;
    if (file.empty())
        return false;
    ReportStillToCome("DXF-Import");
    return false;
}
