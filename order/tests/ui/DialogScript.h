// Answers for the main window's dialog sequences in the tests: each modal
// run of a dialog is handed to the next step of a script (which fills the
// real dialog's controls and gives the id it ends with), and every message
// box and question is recorded and answered.
#pragma once

#include "ui/DialogPrompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

namespace TestSupport {

class DialogScript {
public:
    using Step = std::function<int(wxDialog&)>;

    DialogScript()
    {
        prompts.showModal = [this](wxDialog& dialog) {
            dialogs.push_back(&dialog);
            if (steps.empty()) {
                ADD_FAILURE() << "a dialog more than the script expects: " << dialog.GetTitle();
                return int(wxID_CANCEL);
            }
            Step step = std::move(steps.front());
            steps.pop_front();
            return step(dialog);
        };
        prompts.messageBox = [this](const wxString& message, const wxString& caption, long) {
            messages.push_back((caption + ": " + message).utf8_string());
            return answer;
        };
        prompts.askChoice = [this](const wxString& message, const wxString& caption, const wxString& yes,
                                   const wxString& no, const wxString& cancel, bool noByDefault) {
            messages.push_back(
                (caption + ": " + message + " [" + yes + "|" + no + (noByDefault ? "*" : "") + "|" + cancel + "]")
                    .utf8_string());
            return answer;
        };
    }
    ~DialogScript() { EXPECT_TRUE(steps.empty()) << steps.size() << " dialog runs did not come"; }

    // Adds a run of a dialog of that class.
    template <class Dialog>
    DialogScript& Then(std::function<int(Dialog&)> step)
    {
        steps.push_back([step](wxDialog& dialog) {
            auto* typed = dynamic_cast<Dialog*>(&dialog);
            if (typed == nullptr) {
                ADD_FAILURE() << "another dialog than expected: " << dialog.GetTitle();
                return int(wxID_CANCEL);
            }
            return step(*typed);
        });
        return *this;
    }

    DialogPrompts prompts;
    std::deque<Step> steps;
    std::vector<wxDialog*> dialogs; // the dialogs run, valid only while their sequence runs
    // "caption: message" of each box ("[yes|no|cancel]" after a question, the
    // default no marked "no*"), UTF-8
    std::vector<std::string> messages;
    int answer = wxOK; // what each message box and question gives
};

} // namespace TestSupport
