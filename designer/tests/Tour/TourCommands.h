// Driving the design program as a person does, for the export, import and
// scripting steps of the tour: a menu command chosen from the menu bar, a
// file dialog answered in its file chooser, and waiting while the program
// works in its own event loop.
#pragma once

#include "Tour.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace Tour {

// Chooses the menu bar's item of the id as a click on it does: the command
// states refreshed as when the menu opens, then the item's event sent
// through its menu. Fails the test (and sends nothing) when the menu bar has
// no such item or it is disabled.
void ChooseMenuItem(Road& road, int id);

// Runs the toolkit's pending work, its timers among it, until the condition
// holds or the time is up; whether it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// Presses the window's button of the id as a click does; fails the test
// (and presses nothing) when there is no such button or it is disabled.
void PressButton(wxWindow& window, int id);

// Picks the entry of the window's combo box of the id whose text starts
// with the text, as a person does in its list; fails the test when there is
// no such entry.
void ChooseEntry(wxWindow& window, int id, const wxString& start);

// Lets the toolkit lay out and draw what the last changes asked for (GTK
// does that on its frame clock), before a picture.
void LetDraw();

// Answers the modal dialogs a command shows while it lives: a message box
// at once with the answer (wxID_OK unless told), its text kept; any other
// dialog runs its real modal loop, in which the step runs once the dialog
// is on the screen. A dialog the step leaves open fails the test and is
// cancelled. A file dialog, which enters the modal hook twice (its own run
// and the dialog's beneath it), is stepped once.
class DialogSteps : public wxModalDialogHook {
public:
    using Step = std::function<void(wxDialog&)>;
    explicit DialogSteps(Step step);
    ~DialogSteps() override;
    DialogSteps(const DialogSteps&) = delete;
    DialogSteps& operator=(const DialogSteps&) = delete;

    // The message boxes' texts, in order.
    std::vector<wxString> boxes;
    // What a message box answers.
    int boxAnswer = wxID_OK;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    Step step_;
    // The dialogs in their modal run, with the depth of their hook entries.
    std::map<wxDialog*, int> running_;
};

// Answers the file dialog (a wxFileDialog shown in its modal run) as a
// person does in the toolkit's file chooser: picks the file type of the
// filter index (-1 leaves the dialog's own), enters the path (a file name
// in its folder when saving) and accepts; what is to happen before the
// acceptance (a picture) runs once the chooser shows the path. Whether the
// dialog accepted it (false for another dialog, or when the chooser never
// took the path within ten seconds).
bool AnswerFileDialog(wxDialog& dialog, const std::filesystem::path& path, int filterIndex = -1,
                      const std::function<void()>& beforeAccepting = {});

} // namespace Tour
