/*
 * Keeps at most one update thread and applies what it reports. Start stores the thread once it
 * runs, TakeResult uses the record in the event and then ends the thread through Stop, and the
 * destructor calls Stop as well.
 */
#include "MainWin/UpdateCheck.h"

#include "dlgOther/Orders/PLWUpdaterDlg.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/GlobalSettings.h"

#include <chrono>
#include <memory>

#include <wx/intl.h>

UpdateCheck::~UpdateCheck()
{
    Stop();
}

void UpdateCheck::Start()
{
    if (!settings_.CheckUpdates || IsAdminMode(settings_.AdminFlags) || thread_ != nullptr)
        return;
    // It asks a second after the start, which it does not hold up.
    auto* thread = new hvnUpdaterThread(&frame_, settings_, std::chrono::seconds(1));
    // A thread that did not start is deleted here and not stored, so a later Start can try again.
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        return;
    }
    thread_ = thread;
}

void UpdateCheck::TakeResult(wxCommandEvent& event)
{
    // The record is the event's; it goes with this handler.
    std::unique_ptr<hvnUpdaterData> result(static_cast<hvnUpdaterData*>(event.GetClientObject()));
    // The unique pointer now deletes the record, so the event must not keep pointing to it.
    event.SetClientObject(nullptr);
    if (result)
        ApplyUpdatePriceDate(settings_, settingsStore_, result->priceDate);
    if (result && result->newerVersion) {
        auto* notice = new hvnPLWUpdaterDlg(dialogs_, settings_, nullptr, 10252, _("Platewright Update"),
                                            wxDefaultPosition, wxSize(266, 184),
                                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
        notice->ShowUpdate(result->version, result->downloadAddress, result->infoAddress);
    }
    Stop();
}

void UpdateCheck::Stop()
{
    hvnUpdaterThread::StopAndDelete(thread_);
    // Null again, which lets Start run another check.
    thread_ = nullptr;
}
