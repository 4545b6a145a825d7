/*
 * Serves the user interface before taking the stop request, so a Stop pressed during this call
 * already counts.
 */
#include "Scripting/Engine/OperationCallback.h"

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptExecution.h"

namespace Scripting {

bool OperationCallback(JSContext* cx)
{
    EngineSession& session = SessionOf(cx);
    session.CountOperationCall();
    ServeUserInterface(session);
    return !session.TakeStopRequest();
}

} // namespace Scripting
