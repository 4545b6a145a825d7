// The design program as the tour runs it: started in the test process by its
// own application object and start-up, with a fresh home folder; its menu
// commands given as its menus give them; waiting for what it does in the
// background; and its end, with every document closed without a question.
#pragma once

#include "Tour.h"

#include "Geometry/Point.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class wxWindow;

namespace Tour {

// Makes the fresh home folder (road.home, with the user's folder for files,
// road.files) and points HOME, the XDG folders and the tool server's port
// (PLATEWRIGHT_MCP_PORT=0, a port the system picks) there; then starts the
// program as its entry point does: its application object, the toolkit and
// its start-up, whose first-start questions are closed unanswered (their
// titles in FirstStartQuestions). Sets road.frame to the shown main window.
// From then on a message box that no step expected is answered and fails
// the test with its text. Fails the test when the program does not start.
void StartProgram(Road& road);

// The titles of the questions the start-up asked, in order.
const std::vector<wxString>& FirstStartQuestions();

// Ends the program, when it runs: every document page closed without asking,
// "&Beenden" of the File menu, the toolkit's exit; then the home folder is
// removed. Fails the test when the main window refuses to close.
void EndProgram(Road& road);

// Lets the program do its pending work (events, drawing, idle time) until
// done gives true or the milliseconds are over; whether done gave true.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 30000);

// Lets the program do its pending work for about the milliseconds.
void Pause(int milliseconds);

// The command of the menu item with the id, as a person picks it: the menu
// opened and closed, a check item toggled, then the item's event sent by
// its menu. Fails the test when the menu bar has no such item or the item
// is disabled (a person cannot pick it then).
void MenuCommand(MainFrame& frame, int id);

// The index of the first entry of the dialog's combo box with the id that
// begins with the text; -1, failing the test with the entries it has, when
// none does.
int EntryBeginningWith(wxWindow& dialog, int id, const wxString& text);

// A click of the left mouse button on the canvas at the panel point
// (micrometres): the mouse moved there, pressed and released, each as the
// mouse event the toolkit gives the canvas.
void ClickCanvas(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point);

} // namespace Tour
