// One script session of a program: the engine's part (EngineSession: the
// environment, the halt flag, the buffers, the error line, the stop) with
// what the panel side keeps per session: the current panel, which scripts
// see as the global frontpanel, and the hooks the program installs. The
// program (the design program's script host, a test, a benchmark) makes one
// and hands it to what needs it; the native functions reach it through
// their context (ScriptSessionOf). Used on the thread that made it only.
#pragma once

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Facade/Frontpanel.h"

#include <memory>
#include <thread>

#include <wx/string.h>

struct JSContext;

namespace Scripting {

struct ScriptHooks;

class ScriptSession : public EngineSession {
public:
    // A session without environment, current panel or hooks, of the
    // program whose settings record is handed in (which must outlive the
    // session).
    explicit ScriptSession(const GlobalSettingsRecord& programSettings);
    // Ends the environment before the current panel and the hooks go.
    ~ScriptSession() override;

    // The current panel's handle; empty when there is none.
    const std::shared_ptr<Frontpanel>& CurrentFrontpanel() const { return current_; }
    // Makes the handle itself the current panel (null: none).
    void SetCurrentHandle(std::shared_ptr<Frontpanel> handle) { current_ = std::move(handle); }

    // Empties the current panel, releasing its handle (and the panel, when
    // this was its last holder); nothing when there is none.
    void ClearCurrentFrontpanel() { current_.reset(); }

    // With a handle: a new plain handle that shares the handle's panel, under
    // its name and not busy, becomes the current panel (never the caller's
    // handle itself). With null: ClearCurrentFrontpanel.
    void SetCurrentFrontpanel(const std::shared_ptr<Frontpanel>& handle);

    // The next default element name: "Element<n>" with the session's count,
    // which starts at 0 and counts every call. Names need to differ only
    // among the elements a session's scripts make and meet: those of its
    // own panels, which no other session's scripts work on.
    wxString MakeDefaultElementName();

    // The session's hooks; all empty until the program assigns them, which
    // it does before the engine starts (ScriptHooks.h).
    ScriptHooks& Hooks() { return *hooks_; }
    const ScriptHooks& Hooks() const { return *hooks_; }

    // The thread the session was made on.
    std::thread::id Thread() const { return thread_; }

private:
    std::shared_ptr<Frontpanel> current_;
    std::unique_ptr<ScriptHooks> hooks_;
    std::thread::id thread_;
    long defaultNames_ = 0;
};

// The session whose environment owns the context. Throws Halvorn::Bug when
// the context's session is an engine session alone.
ScriptSession& ScriptSessionOf(JSContext* cx);

// The default AddFrontpanel hook of the session. A handle with a panel: when
// the current panel is busy (a run uses it as its frontpanel) it stays and
// only takes the handle's name (unless it is that very handle), else
// SetCurrentFrontpanel. A handle without panel releases the current panel.
// Always true.
bool DefaultAddFrontpanel(ScriptSession& session, const std::shared_ptr<Frontpanel>& handle);

} // namespace Scripting
