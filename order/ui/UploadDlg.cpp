#include "ui/UploadDlg.h"

#include "Archive/Upload.h"

#include <algorithm>

#include <wx/intl.h>

wxIMPLEMENT_CLASS(UploadDlg, wxProgressDialog);

wxBEGIN_EVENT_TABLE(UploadDlg, wxProgressDialog) EVT_MENU(kUploadProgress, UploadDlg::OnProgress) wxEND_EVENT_TABLE()

    UploadDlg::UploadDlg(wxWindow* parent, bool isOrder)
    : wxProgressDialog(isOrder ? _("Bestellung hochladen") : _("Angebotsanforderung hochladen"),
                       isOrder ? wxGetTranslation(wxString::FromUTF8("Ihre Bestelldatei wird übertragen."))
                               : wxGetTranslation(wxString::FromUTF8("Ihre Angebotsanforderung wird übertragen.")),
                       1000, parent, wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_REMAINING_TIME)
{
}

int UploadDlg::ProgressValue(double sent, double total)
{
    if (total <= 0.0)
        return 0;
    return std::clamp(static_cast<int>(sent / total * 1000.0), 0, 1000);
}

void UploadDlg::OnProgress(wxCommandEvent&)
{
    // The pair as the worker last wrote it, read under the upload lock.
    const UploadProgressPair progress = CurrentUploadProgress();
    if (!Update(ProgressValue(progress.sent, progress.total), wxString()))
        AbortUpload();
}
