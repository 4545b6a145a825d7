// Modal runs of the dialog tests, answered by a wxModalDialogHook: a message
// box is answered at once (wxID_OK unless told) and its text and caption
// kept; any other dialog runs its real modal loop, in which the test's step
// runs once the dialog is on the screen (it may end the dialog; otherwise the
// dialog is ended with wxID_OK after it).
#pragma once

#include "UiTestSupport.h"

#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace TestSupport {

class ModalRuns : public wxModalDialogHook {
public:
    using Step = std::function<void(wxDialog&)>;

    explicit ModalRuns(Step step = {}) : step_(std::move(step)) { Register(); }
    ~ModalRuns() override { Unregister(); }
    ModalRuns(const ModalRuns&) = delete;
    ModalRuns& operator=(const ModalRuns&) = delete;

    struct Box {
        wxString message;
        wxString caption;
        long style = 0;
    };
    // The message boxes answered, in order.
    std::vector<Box> boxes;
    // The other dialogs run, in order.
    std::vector<wxDialog*> dialogs;
    // What a message box answers.
    int boxAnswer = wxID_OK;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            boxes.push_back({box->GetMessage(), box->GetCaption(), box->GetMessageDialogStyle()});
            return boxAnswer;
        }
        dialogs.push_back(dialog);
        // The step runs once the dialog is on the screen: GTK maps a window
        // later than it is shown, and the toolkit fits a dialog to its
        // contents once more when it is mapped.
        auto mapped = std::make_shared<bool>(false);
        dialog->Bind(wxEVT_SHOW, [mapped](wxShowEvent& event) {
            if (event.IsShown())
                *mapped = true;
            event.Skip();
        });
        wxTheApp->CallAfter([this, dialog, mapped] {
            for (int i = 0; i < 200 && !*mapped; ++i) {
                Settle();
                wxMilliSleep(10);
            }
            if (step_)
                step_(*dialog);
            if (dialog->IsModal())
                dialog->EndModal(wxID_OK);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    Step step_;
};

} // namespace TestSupport
