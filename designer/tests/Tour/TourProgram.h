// The design program as the tour runs it: started in the test process by its
// own application object and start-up, with a fresh home folder; where its
// tool server names its port; and its end, with every document closed
// without a question.
#pragma once

#include "Tour.h"

#include <filesystem>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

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

// The settings record of the running program, which its start filled.
GlobalSettingsRecord& ProgramSettings();

// The file in which the program's tool server names the port it listens
// on: in the user's data folder.
std::filesystem::path ToolServerPortFile();

} // namespace Tour
