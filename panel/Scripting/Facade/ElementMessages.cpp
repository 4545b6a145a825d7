/*
 * Reports every message to the running session before it decides on refusal, so the exception for
 * a blocking message comes after the complete list, harmless messages included.
 */
#include "Scripting/Facade/ElementMessages.h"

#include "Panel/Model/ElementMessage.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptError.h"

namespace Scripting {

void CheckElementMessages(const Halvorn::PWCore::MessageList& messages, const wxString& errorText,
                          const wxString& heading)
{
    EngineSession* session = RunningSession();
    if (session != nullptr && !messages.empty() && !heading.empty())
        session->Output().AppendErrorOutput(heading + "\n");
    wxString combined = errorText;
    for (const Halvorn::PWCore::ElementMessage& message : messages) {
        if (session != nullptr) {
            session->Output().AppendErrorOutput(message.text + "\n");
            session->Output().AppendCheckedMessage(message.text);
        }
        // Error text "Bad" with messages "A" and "B" gives "Bad | A | B"; an empty message adds no
        // separator.
        if (!combined.empty() && !message.text.empty())
            combined += " | ";
        combined += message.text;
    }
    if (Halvorn::PWCore::HasBlockingMessages(messages))
        throw ScriptError(combined);
}

} // namespace Scripting
