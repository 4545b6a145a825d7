/*
 * Holds a session's current panel, hooks and name counter, and provides the default way of making
 * a panel current. DefaultAddFrontpanel decides whether the current handle is kept, replaced or
 * cleared, and SetCurrentFrontpanel does the replacing. Native functions get from their context to
 * the session through ScriptSessionOf.
 */
#include "Scripting/Facade/ScriptSession.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Support/Goof.h"

namespace Scripting {

ScriptSession::ScriptSession(const GlobalSettingsRecord& programSettings)
    : EngineSession(programSettings), hooks_(std::make_unique<ScriptHooks>()), thread_(std::this_thread::get_id())
{
}

ScriptSession::~ScriptSession()
{
    // Members are destroyed after this body, so the hooks and the current panel still exist while
    // the engine shuts down.
    ShutdownScriptEngine(*this);
}

wxString ScriptSession::MakeDefaultElementName()
{
    return wxString::Format("Element%ld", defaultNames_++);
}

void ScriptSession::SetCurrentFrontpanel(const std::shared_ptr<Frontpanel>& handle)
{
    if (!handle) {
        ClearCurrentFrontpanel();
        return;
    }
    current_ = std::make_shared<Frontpanel>(handle->panel, wxString());
    current_->name = handle->name;
}

ScriptSession& ScriptSessionOf(JSContext* cx)
{
    // The pointer form of the cast gives null for another session type, which allows an error of
    // our own.
    auto* session = dynamic_cast<ScriptSession*>(&SessionOf(cx));
    if (session == nullptr)
        throw Halvorn::Bug("The script context has no script session.");
    return *session;
}

bool DefaultAddFrontpanel(ScriptSession& session, const std::shared_ptr<Frontpanel>& handle)
{
    if (!handle || !handle->panel) {
        session.ClearCurrentFrontpanel();
        return true;
    }
    const std::shared_ptr<Frontpanel>& current = session.CurrentFrontpanel();
    // Replacing a busy handle would take the frontpanel away from the run that uses it.
    if (current && current->busy) {
        if (current != handle)
            current->name = handle->name;
        return true;
    }
    session.SetCurrentFrontpanel(handle);
    return true;
}

} // namespace Scripting
