// The update check of the main window: a thread that asks the program's
// server for the price date and a newer version, whose result comes back to
// the frame as an event.
#pragma once

class hvnUpdaterThread;
class wxCommandEvent;
class wxConfigBase;
class wxEvtHandler;
class DialogHost;
struct GlobalSettingsRecord;

class UpdateCheck {
public:
    // The check reports to the frame; it is switched on and off in the
    // program's settings record (which must outlive it), whose price date
    // its result sets, and the price date it takes goes into the program's
    // settings store too (not owned; null for none). Its notice is shown on
    // the dialogs' host (which must outlive it).
    UpdateCheck(wxEvtHandler& frame, GlobalSettingsRecord& settings, wxConfigBase* settingsStore, DialogHost& dialogs)
        : frame_(frame), settings_(settings), settingsStore_(settingsStore), dialogs_(dialogs)
    {
    }
    // Stops the check and waits for it.
    ~UpdateCheck();
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    // Starts the check when it is switched on, administrator mode is off and
    // none runs; nothing when its thread cannot start.
    void Start();
    // The check's result: the price date taken, a notice of a newer version
    // shown; the check's thread is done with.
    void TakeResult(wxCommandEvent& event);
    // Asks the check to stop and waits for it: killing it would leave a
    // transfer's locks and the transfer library's state behind.
    void Stop();
    // The running check's thread, or null.
    hvnUpdaterThread* Thread() const { return thread_; }

private:
    wxEvtHandler& frame_;
    GlobalSettingsRecord& settings_;
    wxConfigBase* settingsStore_;
    DialogHost& dialogs_;
    hvnUpdaterThread* thread_ = nullptr;
};
