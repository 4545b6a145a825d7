// The progress dialog of an order upload: shows the bytes sent of the
// upload's progress pair, then, once the request is out, that the program
// waits for the server's answer, with the time elapsed all along; its
// "Abbrechen" button aborts the transfer. It stays open and keeps the other
// windows disabled until the application destroys it after the outcome.
#pragma once

#include <wx/progdlg.h>
#include <wx/timer.h>

class UploadDlg : public wxProgressDialog {
public:
    // The dialog of an order or of a request for quotation, range 0 to 1000,
    // with an abort button, application-modal, showing the elapsed and the
    // remaining time.
    UploadDlg(wxWindow* parent, bool isOrder);

    // The value for the progress pair: sent / total * 1000, 0 without a
    // total.
    static int ProgressValue(double sent, double total);

    // Whether the whole request is out and the answer is awaited.
    bool IsAwaitingAnswer() const { return awaiting_; }
    // The upload ended: the dialog shows nothing more and sets no abort
    // flag, until it is destroyed; progress events still queued do nothing.
    void EndTransfer();

private:
    // The upload's progress event: moves the bar; an abort by the user sets
    // the upload's abort flag.
    void OnProgress(wxCommandEvent& event);
    // Keeps the elapsed time going while nothing moves.
    void OnTick(wxTimerEvent& event);
    // Shows the state of the progress pair; false once the user aborted.
    bool ShowTransfer(double sent, double total);

    bool isOrder_;
    bool awaiting_ = false;
    bool ended_ = false;
    int value_ = 0;
    wxTimer ticker_;

    wxDECLARE_CLASS(UploadDlg);
    wxDECLARE_EVENT_TABLE();
};
