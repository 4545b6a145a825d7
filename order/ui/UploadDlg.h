// The progress dialog of an order upload: shows the bytes sent of the
// upload's progress pair, then, once the request is out, that the program
// waits for the server's answer, with the time elapsed all along. It stays
// open until the application destroys it after the outcome, beside the
// order window, which it does not disable: the window's close reaches the
// question whether to wait. Its "Abbrechen" button never has the keyboard
// focus nor is it the default, so that no key pressed for the send ends
// it; once the request is out it asks before it aborts.
#pragma once

#include <functional>
#include <memory>

#include <wx/dialog.h>
#include <wx/longlong.h>
#include <wx/string.h>
#include <wx/timer.h>

class wxButton;
class wxGauge;
class UploadState;
class wxSizer;
class wxStaticText;

class UploadDlg : public wxDialog {
public:
    // The dialog of an order or of a request for quotation, range 0 to 1000,
    // showing the elapsed and the remaining time, following the upload of
    // the state (its progress, and its abort). Not shown yet.
    UploadDlg(wxWindow* parent, bool isOrder, std::shared_ptr<UploadState> state);

    // The value for the progress pair: sent / total * 1000, 0 without a
    // total.
    static int ProgressValue(double sent, double total);

    // Whether the whole request is out and the answer is awaited.
    bool IsAwaitingAnswer() const { return awaiting_; }
    // Whether the dialog asks whether to abort a request that is out.
    bool IsAskingToAbort() const { return asking_; }
    // The message the dialog shows.
    wxString GetMessage() const;
    // The bar's range (1000) and its value.
    int GetRange() const;
    int GetValue() const;
    // The button that asks to abort ("Abbrechen"), and the two of the
    // question that follows it once the request is out: go on waiting, or
    // abort all the same.
    wxButton* GetAbortButton() const { return abortButton_; }
    wxButton* GetKeepWaitingButton() const { return keepWaitingButton_; }
    wxButton* GetAbortAnywayButton() const { return abortAnywayButton_; }
    // What a close request of the dialog (its close box, the window
    // manager's close) does instead of closing it: the program's close.
    void SetCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }
    // The upload ended: the dialog shows nothing more and sets no abort
    // flag, until it is destroyed; progress events still queued do nothing.
    void EndTransfer();

private:
    // The upload's progress event: moves the bar, or once every byte is out
    // says that the answer is awaited.
    void OnProgress(wxCommandEvent& event);
    // Keeps the elapsed time going while nothing moves.
    void OnTick(wxTimerEvent& event);
    // "Abbrechen": before the request is out the transfer is told to stop;
    // after it the question comes.
    void OnAbort(wxCommandEvent& event);
    void OnKeepWaiting(wxCommandEvent& event);
    void OnAbortAnyway(wxCommandEvent& event);
    // Escape does what "Abbrechen" does (in the question, it goes on
    // waiting); Enter and the space bar do nothing but in the question.
    void OnCharHook(wxKeyEvent& event);
    void OnCloseRequest(wxCloseEvent& event);
    void ShowTransfer(double sent, double total);
    void ShowTimes();
    void ShowQuestion(bool asking);
    // What the dialog says while the server's answer is awaited.
    wxString AwaitingText() const;

    bool isOrder_;
    std::shared_ptr<UploadState> state_;
    bool awaiting_ = false;
    bool asking_ = false;
    bool ended_ = false;
    double sent_ = 0.0;
    double total_ = 0.0;
    wxLongLong started_;
    wxStaticText* message_ = nullptr;
    wxGauge* gauge_ = nullptr;
    wxStaticText* elapsed_ = nullptr;
    wxStaticText* remaining_ = nullptr;
    wxButton* abortButton_ = nullptr;
    wxButton* keepWaitingButton_ = nullptr;
    wxButton* abortAnywayButton_ = nullptr;
    wxSizer* buttonRow_ = nullptr;
    wxString transferText_;
    std::function<void()> closeRequest_;
    wxTimer ticker_;

    wxDECLARE_CLASS(UploadDlg);
    wxDECLARE_EVENT_TABLE();
};
