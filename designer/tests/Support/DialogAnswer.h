// Answers every modal dialog with the id while it lives and keeps the
// window ids of the dialogs and the messages of the message boxes it was
// shown, so that no dialog waits for a person.
#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

namespace TestSupport {

class DialogAnswer : public wxModalDialogHook {
public:
    explicit DialogAnswer(int answer) : answer_(answer) { Register(); }
    ~DialogAnswer() override { Unregister(); }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    std::vector<wxString> messages;
    std::vector<wxWindowID> dialogIds;

protected:
    int Enter(wxDialog* dialog) override
    {
        dialogIds.push_back(dialog->GetId());
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
            messages.push_back(box->GetMessage());
        return answer_;
    }
    void Exit(wxDialog*) override {}

private:
    int answer_;
};

} // namespace TestSupport
