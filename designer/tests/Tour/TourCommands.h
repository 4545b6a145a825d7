// Driving the design program's windows as a person does, for every step of
// the tour: a menu command chosen from the opened menus, the canvas clicked,
// a combo box's entry picked, a button pressed, a document's page turned
// to, the modal dialogs a command shows stepped through and a file dialog
// answered in its file chooser; and waiting while the program works in its
// own event loop.
#pragma once

#include "Tour.h"

#include "Geometry/Point.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/string.h>

class wxWindow;

namespace Tour {

// Lets the program do its pending work (events, drawing, timers, idle time)
// until done gives true or the time is up; whether done gave true.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

// Lets the program do its pending work for about the time (once at least).
void Pause(std::chrono::milliseconds time);

// The command of the menu item with the id, as a person picks it: the menu
// opened and closed, a check item toggled, then the item's event sent by
// its menu. Fails the test (and sends nothing) when the menu bar has no such
// item or the item is disabled (a person cannot pick it then).
void MenuCommand(MainFrame& frame, int id);

// A click of the left mouse button on the canvas at the panel point
// (micrometres): the mouse moved there, pressed and released, each as the
// mouse event the toolkit gives the canvas.
void ClickCanvas(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point);

// Picks the first entry of the window's combo box of the id whose text
// begins with the text, as a person does in its list; whether there was
// one (when not, the test fails with the entries the box has).
bool ChooseEntry(wxWindow& window, int id, const wxString& start);

// Presses the window's button of the id as a click does; fails the test
// (and presses nothing) when there is no such button or it is disabled.
void PressButton(wxWindow& window, int id);

// Turns the main window to the document page that is or holds the window,
// as a click on its tab does; whether a page holds it (nothing is turned
// when none does).
bool ShowPage(MainFrame& frame, wxWindow& page);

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
    // The other dialogs stepped, in order.
    std::vector<wxDialog*> dialogs;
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
