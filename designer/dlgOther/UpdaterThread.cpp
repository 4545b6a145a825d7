#include "dlgOther/UpdaterThread.h"

wxDEFINE_EVENT(EVT_UPDATE_CHECK_RESULT, wxCommandEvent);

hvnUpdaterThread::hvnUpdaterThread(wxEvtHandler* receiver) : wxThread(wxTHREAD_JOINABLE), receiver_(receiver)
{
}

void hvnUpdaterThread::StopAndDelete(hvnUpdaterThread* thread)
{
    if (thread == nullptr)
        return;
    // A joinable thread: Delete asks it to stop and waits for its end;
    // the object stays ours to delete.
    if (thread->IsAlive())
        thread->Delete(nullptr, wxTHREAD_WAIT_BLOCK);
    else
        thread->Wait(wxTHREAD_WAIT_BLOCK);
    delete thread;
}

wxThread::ExitCode hvnUpdaterThread::Entry()
{
    return nullptr;
}
