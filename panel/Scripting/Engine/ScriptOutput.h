// What scripts leave for the person who runs them: the print buffer (what
// they print and the results of runs), the error buffer (the engine's
// reports, one after the other, with the messages of the checks kept apart
// as well). They keep their contents from run to run; the runners clear
// them before a run. Each script session has its own.
#pragma once

#include <vector>

#include <wx/string.h>

namespace Scripting {

class ScriptOutput {
public:
    // Appends the text to the print buffer.
    void AppendPrintOutput(const wxString& text) { print_ += text; }
    // Appends a line feed unless the print buffer is empty or ends with one.
    void EndPrintLine();
    // A copy of the print buffer.
    wxString GetPrintOutput() const { return print_; }
    // Empties the print buffer.
    void ClearPrintOutput() { print_.clear(); }

    // Appends the text to the error buffer unchanged.
    void AppendErrorOutput(const wxString& text) { errors_ += text; }
    // A copy of the error buffer.
    wxString GetErrorOutput() const { return errors_; }
    // Empties the error buffer and the checks' messages.
    void ClearErrorOutput();

    // Keeps the text of a message that the checks of an element or a panel
    // gave for a change (each also goes to the error buffer), so that a
    // reader can tell them apart where the buffer runs them together.
    void AppendCheckedMessage(const wxString& text) { checked_.push_back(text); }
    // The checks' messages since the error buffer was last emptied, in their
    // order.
    std::vector<wxString> GetCheckedMessages() const { return checked_; }

private:
    wxString print_;
    wxString errors_;
    std::vector<wxString> checked_;
};

} // namespace Scripting
