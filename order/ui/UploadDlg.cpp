/*
 * Follows one upload through its stages: bytes going out, the whole request out and the answer
 * awaited (awaiting_), and ended (ended_); asking_ marks the abort question laid over the second
 * stage. A progress event makes OnProgress() read the pair from the shared UploadState and pass it
 * to ShowTransfer(), while a timer keeps the clock and the pulsing bar moving between events.
 * Aborting just calls state_->Abort(); the dialog stays open until its owner ends the transfer and
 * destroys it.
 */
#include "ui/UploadDlg.h"

#include "Archive/Upload.h"

#include "ui/DialogPrompts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/time.h>

wxIMPLEMENT_CLASS(UploadDlg, wxDialog);

wxBEGIN_EVENT_TABLE(UploadDlg, wxDialog) EVT_MENU(kUploadProgress, UploadDlg::OnProgress)
    EVT_TIMER(wxID_ANY, UploadDlg::OnTick) EVT_CHAR_HOOK(UploadDlg::OnCharHook) EVT_CLOSE(UploadDlg::OnCloseRequest)
        wxEND_EVENT_TABLE()

namespace {

// Seconds as "h:mm:ss".
wxString ClockText(long seconds)
{
    // A negative span, as after the system clock is set back, shows as 0:00:00; 3725 seconds give
    // 1:02:05.
    seconds = std::max(0L, seconds);
    return wxString::Format("%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

UploadDlg::UploadDlg(wxWindow* parent, bool isOrder, std::shared_ptr<UploadState> state)
    : wxDialog(parent, wxID_ANY, isOrder ? _("Bestellung hochladen") : _("Angebotsanforderung hochladen"),
               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      isOrder_(isOrder), state_(std::move(state)), ticker_(this)
{
    // Escape and Enter are this dialog's own business (OnCharHook).
    SetEscapeId(wxID_NONE);
    SetAffirmativeId(wxID_NONE);
    transferText_ = isOrder ? wxGetTranslation(wxString::FromUTF8("Ihre Bestelldatei wird übertragen."))
                            : wxGetTranslation(wxString::FromUTF8("Ihre Angebotsanforderung wird übertragen."));
    auto* column = new wxBoxSizer(wxVERTICAL);
    message_ = new wxStaticText(this, wxID_ANY, transferText_);
    column->Add(message_, wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    gauge_ =
        new wxGauge(this, wxID_ANY, 1000, wxDefaultPosition, FromDIP(wxSize(360, -1)), wxGA_HORIZONTAL | wxGA_SMOOTH);
    column->Add(gauge_, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(10)));
    auto* times = new wxFlexGridSizer(2, FromDIP(5), FromDIP(10));
    times->Add(new wxStaticText(this, wxID_ANY, TranslatedText("Verstrichene Zeit:")));
    elapsed_ = new wxStaticText(this, wxID_ANY, ClockText(0));
    times->Add(elapsed_);
    times->Add(new wxStaticText(this, wxID_ANY, TranslatedText("Verbleibende Zeit:")));
    remaining_ = new wxStaticText(this, wxID_ANY, "--");
    times->Add(remaining_);
    column->Add(times, wxSizerFlags().Border(wxALL, FromDIP(10)));
    buttonRow_ = new wxBoxSizer(wxHORIZONTAL);
    buttonRow_->AddStretchSpacer();
    abortButton_ = new wxButton(this, wxID_CANCEL, TranslatedText("Abbrechen"));
    keepWaitingButton_ = new wxButton(this, wxID_ANY, TranslatedText("Weiter warten"));
    abortAnywayButton_ = new wxButton(this, wxID_ANY, TranslatedText("Übertragung abbrechen"));
    for (wxButton* button : {abortButton_, keepWaitingButton_, abortAnywayButton_})
        buttonRow_->Add(button, wxSizerFlags().Border(wxLEFT, FromDIP(5)));
    column->Add(buttonRow_, wxSizerFlags().Expand().Border(wxALL, FromDIP(10)));
    // No key reaches the abort: the button takes no focus and is no default.
    abortButton_->SetCanFocus(false);
    abortButton_->Bind(wxEVT_BUTTON, &UploadDlg::OnAbort, this);
    keepWaitingButton_->Bind(wxEVT_BUTTON, &UploadDlg::OnKeepWaiting, this);
    abortAnywayButton_->Bind(wxEVT_BUTTON, &UploadDlg::OnAbortAnyway, this);
    // The two buttons of the question stay hidden until ShowQuestion(true) puts them in place of
    // the abort button.
    keepWaitingButton_->Hide();
    abortAnywayButton_->Hide();
    SetSizerAndFit(column);
    CentreOnParent();
    // With no control that takes the focus, the keys reach the dialog only
    // when the dialog itself has it: Escape stops the transfer.
    SetCanFocus(true);
    // CallAfter() puts the focus change off until the show event has been handled. asking_ is
    // tested at that later moment, so that a question opened meanwhile keeps the focus on its own
    // button.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter([this] {
                if (!asking_)
                    SetFocus();
            });
    });
    started_ = wxGetLocalTimeMillis();
    ticker_.Start(500);
}

// Gives thousandths, matching the gauge's range: 512 of 2048 bytes give 250. The early return
// avoids a division by zero, and the clamp keeps the value in range should more be sent than the
// total says.
int UploadDlg::ProgressValue(double sent, double total)
{
    if (total <= 0.0)
        return 0;
    return std::clamp(static_cast<int>(sent / total * 1000.0), 0, 1000);
}

wxString UploadDlg::GetMessage() const
{
    return message_->GetLabel();
}

int UploadDlg::GetRange() const
{
    return gauge_->GetRange();
}

int UploadDlg::GetValue() const
{
    return gauge_->GetValue();
}

// The estimate scales the elapsed seconds by the bytes left over the bytes sent: after 10 seconds
// with 200 of 1000 bytes out, 10 * 800 / 200 gives 0:00:40. With nothing sent yet there is no
// rate, so "--" stands instead of a division by zero.
void UploadDlg::ShowTimes()
{
    const long elapsed = ((wxGetLocalTimeMillis() - started_) / 1000).ToLong();
    elapsed_->SetLabel(ClockText(elapsed));
    // The rest of the transfer at the rate so far; nothing is known of the
    // server's answer.
    if (!awaiting_ && sent_ > 0.0 && total_ > sent_)
        remaining_->SetLabel(ClockText(std::lround(elapsed * (total_ - sent_) / sent_)));
    else
        remaining_->SetLabel("--");
}

wxString UploadDlg::AwaitingText() const
{
    return isOrder_ ? TranslatedText("Ihre Bestelldatei ist übertragen. Die Antwort des Servers wird erwartet...")
                    : TranslatedText("Ihre Angebotsanforderung ist übertragen. Die Antwort des Servers wird "
                                     "erwartet...");
}

void UploadDlg::ShowTransfer(double sent, double total)
{
    sent_ = sent;
    total_ = total;
    // Requiring a positive total keeps a pair of 0 and 0 from counting as a complete request.
    // awaiting_ is not set back afterwards, so a later pair cannot return the dialog to the
    // sending stage.
    if (!awaiting_ && total > 0.0 && sent >= total) {
        awaiting_ = true;
        if (!asking_)
            message_->SetLabel(AwaitingText());
        Layout();
        Fit();
    }
    // How long the answer takes is unknown, so the bar pulses instead of standing at a value.
    if (awaiting_)
        gauge_->Pulse();
    else
        gauge_->SetValue(ProgressValue(sent, total));
    ShowTimes();
}

void UploadDlg::OnProgress(wxCommandEvent&)
{
    // The pair as the worker last wrote it, read under the upload lock.
    if (ended_)
        return;
    const UploadProgressPair progress = state_->Progress();
    ShowTransfer(progress.sent, progress.total);
}

// A tick already queued when the timer stops still arrives; ended_ turns it away in OnTick().
void UploadDlg::EndTransfer()
{
    ticker_.Stop();
    ended_ = true;
}

void UploadDlg::OnTick(wxTimerEvent&)
{
    if (ended_)
        return;
    if (awaiting_)
        gauge_->Pulse();
    ShowTimes();
}

// Swaps the message and the buttons between the normal view and the abort question. Going back
// picks the text by awaiting_, so the dialog returns to the stage the upload is in.
void UploadDlg::ShowQuestion(bool asking)
{
    asking_ = asking;
    if (asking)
        message_->SetLabel(isOrder_ ? TranslatedText("Ihr Auftrag ist vollständig beim Server; seine Antwort steht "
                                                     "noch aus. Wenn Sie jetzt abbrechen, ist nicht bekannt, ob er "
                                                     "angekommen ist. Die Übertragung trotzdem abbrechen?")
                                    : TranslatedText("Ihre Angebotsanforderung ist vollständig beim Server; seine "
                                                     "Antwort steht noch aus. Wenn Sie jetzt abbrechen, ist nicht "
                                                     "bekannt, ob sie angekommen ist. Die Übertragung trotzdem "
                                                     "abbrechen?"));
    else
        message_->SetLabel(awaiting_ ? AwaitingText() : transferText_);
    abortButton_->Show(!asking);
    keepWaitingButton_->Show(asking);
    abortAnywayButton_->Show(asking);
    if (asking) {
        // The question was asked on purpose; a key pressed now keeps waiting.
        keepWaitingButton_->SetDefault();
        keepWaitingButton_->SetFocus();
    }
    // Wrap() puts line breaks into the label's own text, so it has to follow SetLabel(), and
    // Layout() and Fit() have to follow it to size the dialog for the wrapped lines.
    message_->Wrap(FromDIP(360));
    Layout();
    Fit();
}

void UploadDlg::OnAbort(wxCommandEvent&)
{
    if (ended_)
        return;
    if (awaiting_) {
        ShowQuestion(true);
        return;
    }
    // The dialog does not close itself here; it goes on showing the transfer until EndTransfer().
    state_->Abort();
}

void UploadDlg::OnKeepWaiting(wxCommandEvent&)
{
    ShowQuestion(false);
}

void UploadDlg::OnAbortAnyway(wxCommandEvent&)
{
    if (ended_)
        return;
    state_->Abort();
}

void UploadDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE: {
        // The handlers are called directly, not through a button, so Escape works although the
        // abort button takes no focus. The event merely fills their parameter; they do not read
        // it.
        wxCommandEvent click(wxEVT_BUTTON, asking_ ? keepWaitingButton_->GetId() : abortButton_->GetId());
        if (asking_)
            OnKeepWaiting(click);
        else
            OnAbort(click);
        return;
    }
    // A key that is not skipped ends here; a skipped one goes on to the question's button that has
    // the focus.
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        // Only the question's buttons take keys.
        if (asking_)
            event.Skip();
        return;
    default:
        event.Skip();
        return;
    }
}

void UploadDlg::OnCloseRequest(wxCloseEvent& event)
{
    // The dialog goes with the upload; closing it is closing the program,
    // which asks whether to wait.
    if (event.CanVeto())
        event.Veto();
    // CallAfter() lets this close handler return before the program's own close runs. Both
    // conditions are tested again then, because the upload may have ended in between.
    if (closeRequest_ && !ended_)
        CallAfter([this] {
            if (closeRequest_ && !ended_)
                closeRequest_();
        });
}
