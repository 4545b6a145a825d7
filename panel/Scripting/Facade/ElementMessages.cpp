#include "Scripting/Facade/ElementMessages.h"

#include "Panel/Model/ElementMessage.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Engine/ScriptOutput.h"

namespace Scripting {

void CheckElementMessages(const Halvorn::PWCore::MessageList& messages, const wxString& errorText,
                          const wxString& heading)
{
    if (!messages.empty() && !heading.empty())
        AppendErrorOutput(heading + "\n");
    wxString combined = errorText;
    for (const Halvorn::PWCore::ElementMessage& message : messages) {
        AppendErrorOutput(message.text + "\n");
        AppendCheckedMessage(message.text);
        if (!combined.empty() && !message.text.empty())
            combined += " | ";
        combined += message.text;
    }
    if (Halvorn::PWCore::HasBlockingMessages(messages))
        throw ScriptError(combined);
}

} // namespace Scripting
