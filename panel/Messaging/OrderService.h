// The design program's way to the ordering program: a text handed to the
// ordering program's service, or the program started when it does not run.
#pragma once

#include <vector>

#include <wx/string.h>

// Hands the text to the ordering program's service (its socket in the user's
// data folder, UserDataPath of the program's settings) in one conversation:
// executed as UTF-8 with its zero byte, then the conversation ended.
// Logging is off while it connects. True when the service took the
// conversation; false when it does not run or has another conversation
// open.
bool ExecuteOnOrderService(const wxString& userDataFolder, const wxString& text);

// The ordering program's executable: the setting OrderProgram given without
// the double quotes it is kept in; empty when there is none.
wxString OrderProgramPath(const wxString& orderProgram);

// Starts the ordering program (the setting OrderProgram given, as
// OrderProgramPath reads it) with the arguments and returns at once: an
// argument vector, no shell, so no argument is split or read as a
// command. Nothing without a program; logging off.
void StartOrderProgram(const wxString& orderProgram, const std::vector<wxString>& arguments);
