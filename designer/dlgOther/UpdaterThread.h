// The update check: a worker thread that asks the makers' server whether a
// newer program version or price list is available and tells the main
// window with an EVT_UPDATE_CHECK_RESULT event. The question to the server
// comes with the update notices; so far the thread ends at once without
// asking anything and posts no result.
#pragma once

#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

// The answer of one check, carried as the event's client object (the event
// owns it).
class hvnUpdaterData : public wxClientData {
public:
    bool newerVersion = false;
    int version = 0; // hundreds.tens.units: 662 is 6.6.2
    wxString message;
    wxString secondMessage;
};

// Posted to the main window once at the end of a check.
wxDECLARE_EVENT(EVT_UPDATE_CHECK_RESULT, wxCommandEvent);

class hvnUpdaterThread : public wxThread {
public:
    // A joinable thread that reports to the handler (not owned).
    explicit hvnUpdaterThread(wxEvtHandler* receiver);

    // Asks the thread to stop, waits for it (a transfer is bounded by its
    // time-outs) and deletes it; nothing for null.
    static void StopAndDelete(hvnUpdaterThread* thread);

protected:
    ExitCode Entry() override;

private:
    wxEvtHandler* receiver_;
};
