// The design program's way to the ordering program: a text handed to the
// ordering program's service, or the program started when it does not run.
#pragma once

#include <vector>

#include <wx/string.h>

// Hands the text to the ordering program's service in one conversation:
// executed as UTF-8 with its zero byte, then the conversation ended.
// Logging is off while it connects. True when the service took the
// conversation; false when it does not run or has another conversation
// open.
bool ExecuteOnOrderService(const wxString& text);

// The ordering program's executable: GlobalSettings.OrderProgram without
// the double quotes it is kept in; empty when there is none.
wxString OrderProgramPath();

// Starts the ordering program with the arguments and returns at once: an
// argument vector, no shell, so no argument is split or read as a
// command. Nothing without a program; logging off.
void StartOrderProgram(const std::vector<wxString>& arguments);
