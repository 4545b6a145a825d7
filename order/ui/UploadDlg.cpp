#include "ui/UploadDlg.h"

#include "Archive/Upload.h"

#include "ui/DialogPrompts.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/intl.h>

wxIMPLEMENT_CLASS(UploadDlg, wxProgressDialog);

wxBEGIN_EVENT_TABLE(UploadDlg, wxProgressDialog) EVT_MENU(kUploadProgress, UploadDlg::OnProgress)
    EVT_TIMER(wxID_ANY, UploadDlg::OnTick) wxEND_EVENT_TABLE()

UploadDlg::UploadDlg(wxWindow* parent, bool isOrder)
    : wxProgressDialog(isOrder ? _("Bestellung hochladen") : _("Angebotsanforderung hochladen"),
                       isOrder ? wxGetTranslation(wxString::FromUTF8("Ihre Bestelldatei wird übertragen."))
                               : wxGetTranslation(wxString::FromUTF8("Ihre Angebotsanforderung wird übertragen.")),
                       1000, parent, wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME),
      isOrder_(isOrder), ticker_(this)
{
    if (wxWindow* cancel = FindWindow(wxID_CANCEL))
        cancel->SetLabel(_("Abbrechen"));
    ticker_.Start(500);
}

int UploadDlg::ProgressValue(double sent, double total)
{
    if (total <= 0.0)
        return 0;
    return std::clamp(static_cast<int>(sent / total * 1000.0), 0, 1000);
}

bool UploadDlg::ShowTransfer(double sent, double total)
{
    // The bar never reaches its end, where the dialog would wait for the
    // user: once every byte is out it moves to and fro until the answer.
    if (!awaiting_ && total > 0.0 && sent >= total) {
        awaiting_ = true;
        return Pulse(isOrder_ ? TranslatedText("Ihre Bestelldatei ist übertragen. Die Antwort des Servers wird "
                                               "erwartet...")
                              : TranslatedText("Ihre Angebotsanforderung ist übertragen. Die Antwort des Servers "
                                               "wird erwartet..."));
    }
    if (awaiting_)
        return Pulse();
    value_ = ProgressValue(sent, total);
    return Update(value_);
}

void UploadDlg::OnProgress(wxCommandEvent&)
{
    // The pair as the worker last wrote it, read under the upload lock.
    if (ended_)
        return;
    const UploadProgressPair progress = CurrentUploadProgress();
    if (!ShowTransfer(progress.sent, progress.total))
        AbortUpload();
}

void UploadDlg::EndTransfer()
{
    ticker_.Stop();
    ended_ = true;
}

void UploadDlg::OnTick(wxTimerEvent&)
{
    if (ended_)
        return;
    if (!(awaiting_ ? Pulse() : Update(value_)))
        AbortUpload();
}
