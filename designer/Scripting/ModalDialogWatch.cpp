#include "Scripting/ModalDialogWatch.h"

#include <atomic>
#include <set>

#include <wx/modalhook.h>

namespace {

std::atomic<bool> anyOpen{false};

// The dialogs it saw open: the toolkit tells every hook of a dialog's end,
// also those that did not see it begin because another hook kept it from
// showing.
class DialogCounter : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        open_.insert(dialog);
        anyOpen = true;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        open_.erase(dialog);
        anyOpen = !open_.empty();
    }

private:
    std::set<wxDialog*> open_;
};

} // namespace

void WatchModalDialogs()
{
    // Registered for the rest of the process: the toolkit's list of hooks
    // keeps it.
    static DialogCounter* counter = [] {
        auto* hook = new DialogCounter;
        hook->Register();
        return hook;
    }();
    (void)counter;
}

bool IsModalDialogOpen()
{
    return anyOpen.load();
}
