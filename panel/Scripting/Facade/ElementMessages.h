// The validation messages of a change that a script made to a panel or an
// element: each goes to the error buffer, and a blocking one refuses the
// change.
#pragma once

#include <wx/string.h>

namespace Halvorn::PWCore {
class MessageList;
}

namespace Scripting {

// Appends the heading (when the list and the heading are not empty) and each
// message's text, each with a line feed, to the error buffer of the session
// whose script runs (RunningSession; none outside a run), and keeps each
// message's text among its checked messages. When the list
// holds a blocking message, throws ScriptError with the error text followed
// by the messages' texts, joined with " | " (the first without it when the
// error text is empty). Nothing for an empty list.
void CheckElementMessages(const Halvorn::PWCore::MessageList& messages, const wxString& errorText,
                          const wxString& heading);

} // namespace Scripting
