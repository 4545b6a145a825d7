// What scripts leave for the person who runs them: the print buffer (what
// they print and the results of runs), the error buffer (the engine's
// reports, one after the other, with the messages of the checks kept apart
// as well) and the line of the last report. They keep
// their contents from run to run; the runners clear them before a run. Used
// on the user-interface thread only.
#pragma once

#include <cstdint>
#include <vector>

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
// Empties the error buffer and the checks' messages.
void ClearErrorOutput();

// Keeps the text of a message that the checks of an element or a panel gave
// for a change (each also goes to the error buffer), so that a reader can
// tell them apart where the buffer runs them together.
void AppendCheckedMessage(const wxString& text);
// The checks' messages since the error buffer was last emptied, in their
// order.
std::vector<wxString> GetCheckedMessages();

// The line of the last error report; each run starts with 0.
extern std::int32_t ErrorLine;

} // namespace Scripting
