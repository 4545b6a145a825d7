// The update check: a worker thread that asks the makers' update server
// (one GET of "https://" and the update address, 60 s at most) which
// program version and price date are current for the installation's site,
// and tells the main window with an EVT_UPDATE_CHECK_RESULT event. The
// worker touches no setting: the record carries the price date it found,
// which the main window applies.
#pragma once

#include "Other/ServiceSettings.h"

#include <atomic>
#include <chrono>
#include <cstdint>

#include <wx/clntdata.h>
#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

class wxConfigBase;

struct GlobalSettingsRecord;

// The answer of one check, carried as the event's client object (the event
// owns it until the handler takes it).
class hvnUpdaterData : public wxClientData {
public:
    bool newerVersion = false;
    std::int32_t version = 0; // of the newer version: 663 is 6.6.3
    wxString downloadAddress;
    wxString infoAddress; // may be empty
    wxDateTime priceDate; // the price date the server reported; invalid when none
};

// The record of the server's reply for the site: lines end at LF, CR LF or
// CR; a line of at least 4 ";"-separated fields (a final empty field does
// not count) whose first is the site exactly and whose second is an
// integer counts: its valid date ("%Y-%m-%d") of field 3 becomes the price
// date, and a version above 662 the newer version with the download
// address (field 4) and the information address (field 5, empty when
// missing). A later line overrides an earlier one.
hvnUpdaterData ReadUpdateLines(const wxString& body, const wxString& site);

// Applies the server's price date to the program's record on the
// user-interface thread: with an installed price date, the prices are
// outdated exactly when it is earlier; a date other than the stored one
// becomes the record's ActualPriceDate and "/GlobalOptions/ActualPriceDate"
// of the program's settings store (none without one: null). Nothing for an
// invalid date.
void ApplyUpdatePriceDate(GlobalSettingsRecord& settings, wxConfigBase* store, const wxDateTime& date);

// "User-Agent: Platewright/6.6.2 Location/<site> [<language in lower
// case>] (Linux)".
wxString BuildUserAgent(const wxString& site, const wxString& languageCode);

// The address requested: "https://" and the update address; an address that
// already names a scheme ("...://") as it is.
wxString UpdateRequestAddress(const wxString& address);

// Posted to the main window once at the end of a check.
wxDECLARE_EVENT(EVT_UPDATE_CHECK_RESULT, wxCommandEvent);

class hvnUpdaterThread : public wxThread {
public:
    // A joinable thread that reports to the handler (not owned), with the
    // site, the update address, the language and the network settings
    // copied now from the program's record, on the user-interface thread:
    // the thread never reads the record. It waits the start delay before it
    // asks (the program's check a second).
    hvnUpdaterThread(wxEvtHandler* receiver, const GlobalSettingsRecord& settings,
                     std::chrono::milliseconds startDelay);

    // Asks the thread to stop (a running transfer is aborted), waits for it
    // and deletes it; nothing for null.
    static void StopAndDelete(hvnUpdaterThread* thread);

protected:
    ExitCode Entry() override;

private:
    // The body of the GET; empty when the transfer fails or is stopped.
    std::string Fetch();

    wxEvtHandler* receiver_;
    std::chrono::milliseconds startDelay_;
    wxString site_;
    wxString address_;
    wxString languageCode_;
    ServiceSettingsRecord services_;
    std::atomic<bool> stop_{false};
};
