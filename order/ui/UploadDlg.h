// The progress dialog of an order upload: shows the bytes sent of the
// upload's progress pair and lets the user abort the transfer.
#pragma once

#include <wx/progdlg.h>

class UploadDlg : public wxProgressDialog {
public:
    // The dialog of an order or of a request for quotation, range 0 to 1000,
    // with an abort button, application-modal, hiding itself at the end,
    // showing the remaining time.
    UploadDlg(wxWindow* parent, bool isOrder);

    // The value for the progress pair: sent / total * 1000, 0 without a
    // total.
    static int ProgressValue(double sent, double total);

private:
    // The upload's progress event: moves the bar; an abort by the user sets
    // the upload's abort flag.
    void OnProgress(wxCommandEvent& event);

    wxDECLARE_CLASS(UploadDlg);
    wxDECLARE_EVENT_TABLE();
};
