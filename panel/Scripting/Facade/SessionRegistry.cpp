/*
 * Keeps a process-wide list of plain pointers to sessions behind one mutex, and uses it to clear
 * the current panels of the calling thread's sessions. The registry owns no session, so each must
 * be unregistered before it is destroyed.
 */
#include "Scripting/Facade/SessionRegistry.h"

#include "Scripting/Facade/ScriptSession.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Scripting {

namespace {

struct Registry {
    std::mutex lock;
    std::vector<ScriptSession*> sessions;
};

Registry& TheRegistry()
{
    // Built on the first call, which the language makes safe when several threads arrive together.
    static Registry registry;
    return registry;
}

} // namespace

void RegisterSession(ScriptSession& session)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    registry.sessions.push_back(&session);
}

void UnregisterSession(ScriptSession& session)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    std::erase(registry.sessions, &session);
}

void ForgetCurrentPanelsOfThisThread()
{
    // The copy also keeps the loop below independent of changes to the registry, and std::mutex
    // must not be locked twice by one thread.
    std::vector<ScriptSession*> own;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard guard(registry.lock);
        std::copy_if(registry.sessions.begin(), registry.sessions.end(), std::back_inserter(own),
                     [](const ScriptSession* session) { return session->Thread() == std::this_thread::get_id(); });
    }
    // Outside the lock: a released panel may end a view, which comes back
    // here.
    for (ScriptSession* session : own)
        session->ClearCurrentFrontpanel();
}

} // namespace Scripting
