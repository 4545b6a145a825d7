// What scripts leave for the person who runs them: the print buffer (what
// they print and the results of runs), the error buffer (the engine's
// reports, one after the other) and the line of the last report. They keep
// their contents from run to run; the runners clear them before a run. Used
// on the user-interface thread only.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Scripting {

// Appends the text to the print buffer.
void AppendPrintOutput(const wxString& text);
// Appends a line feed unless the print buffer is empty or ends with one.
void EndPrintLine();
// A copy of the print buffer.
wxString GetPrintOutput();
// Empties the print buffer.
void ClearPrintOutput();

// Appends the text to the error buffer unchanged.
void AppendErrorOutput(const wxString& text);
// A copy of the error buffer.
wxString GetErrorOutput();
// Empties the error buffer.
void ClearErrorOutput();

// The line of the last error report; each run starts with 0.
extern std::int32_t ErrorLine;

} // namespace Scripting
