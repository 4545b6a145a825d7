// The one way the program's windows and the tool bridge run a script text:
// the buffers cleared, the text compiled and run, and what it left read
// back.
#pragma once

#include "Scripting/Globals/Script.h"

#include <cstdint>

#include <wx/string.h>

class wxWindow;

namespace Scripting {

class EngineSession;

// The format with which the script windows print a run's result.
inline const wxString ResultFormat = wxString::FromUTF8("\n[Rückgabewert: %s]");

struct ScriptRunResult {
    bool compiled = false;
    bool ran = false;    // ran to its end
    bool halted = false; // the script called Halt
    wxString compileError;
    wxString printed;
    wxString errors;
    std::int32_t errorLine = 0;
};

// In the session: clears the print and error buffers; with a name also
// clears the halt flag and compiles under the name (pushed for the run,
// popped after it), without one under the name on top of the stack. Compiles the text, runs it with
// the format (empty: no result printed) and the run window, and gives what
// it left. A text that does not compile gives compiled false and the
// compile error's text; without the session's environment, compiled false and
// "The script engine is not running.". Shown says which results the format
// prints (the script windows: only those that tell a person something).
ScriptRunResult RunScriptText(EngineSession& session, const wxString& text, const wxString& format,
                              const wxString* name, wxWindow* runWindow, ResultShown shown = ResultShown::Always);

} // namespace Scripting
