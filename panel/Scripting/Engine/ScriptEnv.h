// The script environment of a session: the engine context with its heap
// limit, the global object with the standard classes, the prototypes of the
// script classes, the global functions and the watchdog. Every script of the
// session, the start-up scripts included, runs in its one global object, so
// what one defines stays visible to all that follow. Used on the thread that
// made it only.
#pragma once

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptClasses.h"
#include "Scripting/Engine/ScriptWatchdog.h"

#include <js/RootingAPI.h>
#include <js/TypeDecls.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/string.h>

namespace Scripting {

// The engine's heap limit. 200,000 small objects take 73 ms in it (in 16 MiB
// 1.7 s, in 8 MiB they fail).
inline constexpr std::uint32_t ScriptHeapBytes = 32u * 1024u * 1024u;

// The native stack a script may use before it fails with "too much
// recursion".
inline constexpr std::size_t ScriptStackQuotaBytes = 1024u * 1024u;

class ScriptEnv_JS {
public:
    // Starts the engine library when needed, makes the context (which
    // carries the session, SessionOf) and the
    // global object, registers the classes and defines the global functions
    // of the installed script interface (ScriptClasses.h) that the hooks
    // offer, then lets the interface give the empty hooks their defaults;
    // the start-up scripts are run separately (RunStartupScripts). Throws ScriptError "Cannot initialize JS
    // runtime.", "Can't setup JS context.", "Can't setup JS global class.",
    // "Can't init JS standard classes." or "Can't register the script class
    // <name>." / "Can't define the script function <name>.", with what was
    // made released.
    explicit ScriptEnv_JS(EngineSession& session);
    ~ScriptEnv_JS();
    ScriptEnv_JS(const ScriptEnv_JS&) = delete;
    ScriptEnv_JS& operator=(const ScriptEnv_JS&) = delete;

    JSContext* Context() const { return cx_; }
    // The session the environment belongs to.
    EngineSession& Session() const { return session_; }
    JS::HandleObject Global() const { return *global_; }

    // The prototype of the class; null when it is not registered.
    JSObject* Prototype(ScriptClassId id) const;

    // The engine's implementation version and "/default".
    const wxString& EngineVersion() const { return version_; }

    ScriptWatchdog& Watchdog() { return *watchdog_; }

    // Puts the engine's own global Print back, which a script may have
    // replaced (the global object outlives every run): the Print the global
    // held when the environment was made, or, when it had none then, the
    // one it holds at the first call. Does nothing while there is none.
    void RestoreGlobalPrint();

private:
    void Release();
    void RegisterClasses();
    void DefineGlobalFunctions();

    EngineSession& session_;
    JSContext* cx_ = nullptr;
    JS::Realm* previousRealm_ = nullptr;
    std::unique_ptr<JS::PersistentRootedObject> global_;
    std::array<std::unique_ptr<JS::PersistentRootedObject>, ScriptClassCount> prototypes_;
    wxString version_;
    std::unique_ptr<ScriptWatchdog> watchdog_;
    std::unique_ptr<JS::PersistentRootedValue> enginePrint_;
};

// The environment of the context's session: the one that made the context.
ScriptEnv_JS& EnvironmentOf(JSContext* cx);

// The engine version text of the session's environment; empty without one.
wxString GetEngineVersion(const EngineSession& session);

} // namespace Scripting
