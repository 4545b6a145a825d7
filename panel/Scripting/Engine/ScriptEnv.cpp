/*
 * Builds and tears down the engine side of a session. The constructor works in stages: library,
 * context, global object and realm, then the classes and functions of the installed interface, and
 * the watchdog last. A constructor that throws gets no destructor call, so each failure after the
 * context exists goes through Release, which undoes whatever stages were reached. Prototypes, the
 * global and the recorded Print are held in persistent roots, which keep them alive between runs
 * and must be gone before the context is.
 */
#include "Scripting/Engine/ScriptEnv.h"

#include "Scripting/Engine/EngineLibrary.h"
#include "Scripting/Engine/OperationCallback.h"
#include "Scripting/Engine/ScriptError.h"

#include <js/Context.h>
#include <js/GlobalObject.h>
#include <js/Initialization.h>
#include <js/Interrupt.h>
#include <js/PropertyAndElement.h>
#include <js/Realm.h>
#include <js/Stack.h>
#include <jsapi.h>
#include <jsfriendapi.h>

namespace Scripting {

namespace {

const JSClass globalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

} // namespace

ScriptEnv_JS::ScriptEnv_JS(EngineSession& session) : session_(session)
{
    if (!StartEngineLibrary())
        throw ScriptError("Cannot initialize JS runtime.");
    cx_ = JS_NewContext(ScriptHeapBytes);
    if (cx_ == nullptr)
        throw ScriptError("Cannot initialize JS runtime.");
    // Paired with ContextDestroyed in Release, hence called only once a context really exists.
    ContextMade();
    JS_SetContextPrivate(cx_, &session_);
    // Before any code runs: a deep recursion then fails as a script error.
    JS_SetNativeStackQuota(cx_, ScriptStackQuotaBytes);
    // The engine needs its self-hosted code before the first global object is made.
    if (!JS::InitSelfHostedCode(cx_)) {
        Release();
        throw ScriptError("Can't setup JS context.");
    }
    JS::RealmOptions options;
    JSObject* global = JS_NewGlobalObject(cx_, &globalClass, nullptr, JS::FireOnNewGlobalHook, options);
    if (global == nullptr) {
        Release();
        throw ScriptError("Can't setup JS global class.");
    }
    // Rooted at once, because the engine calls that follow may collect garbage. The realm entered
    // next stays entered until Release, so later calls on this context work in this global.
    global_ = std::make_unique<JS::PersistentRootedObject>(cx_, global);
    previousRealm_ = JS::EnterRealm(cx_, *global_);
    if (!JS::InitRealmStandardClasses(cx_)) {
        Release();
        throw ScriptError("Can't init JS standard classes.");
    }
    version_ = wxString::FromUTF8(JS_GetImplementationVersion()) + "/default";
    JS_AddInterruptCallback(cx_, OperationCallback);
    try {
        RegisterClasses();
        DefineGlobalFunctions();
        // Runs after the rows' `offered` tests, so defaults given here no longer change what is
        // registered.
        if (InstalledScriptInterface().installDefaultHooks != nullptr)
            InstalledScriptInterface().installDefaultHooks(session_);
        // The first call only records the Print just defined; later calls write it back.
        RestoreGlobalPrint();
        watchdog_ = std::make_unique<ScriptWatchdog>(cx_);
    } catch (...) {
        Release();
        throw;
    }
}

ScriptEnv_JS::~ScriptEnv_JS()
{
    Release();
}

// The order matters: the watchdog works on the context and goes first, the persistent roots must
// end before JS_DestroyContext, and the realm is left while its global is still rooted. Each step
// tests or resets its member, so a partly built environment and a second call both work.
void ScriptEnv_JS::Release()
{
    watchdog_.reset();
    enginePrint_.reset();
    for (auto& prototype : prototypes_)
        prototype.reset();
    if (global_) {
        JS::LeaveRealm(cx_, previousRealm_);
        global_.reset();
    }
    if (cx_ != nullptr) {
        JS_DestroyContext(cx_);
        ContextDestroyed();
    }
    cx_ = nullptr;
}

void ScriptEnv_JS::RegisterClasses()
{
    for (const ScriptClassRow& row : ScriptClassTable()) {
        if (row.offered != nullptr && !row.offered(session_))
            continue;
        // The parent's prototype is looked up among those already made, so a parent's row has to
        // stand before its children's; one not registered reads as null.
        JS::RootedObject parent(cx_, row.parent ? Prototype(*row.parent) : nullptr);
        JS::RootedObject prototype(cx_);
        if (row.constructor != nullptr) {
            prototype = JS_InitClass(cx_, *global_, parent, row.jsClass, row.constructor, row.constructorArguments,
                                     nullptr, row.methods, nullptr, nullptr);
        } else {
            // Without a constructor the prototype is made by hand, and no global name appears for
            // scripts.
            prototype = JS_NewObjectWithGivenProto(cx_, row.jsClass, parent);
            if (prototype && !JS_DefineFunctions(cx_, prototype, row.methods))
                prototype = nullptr;
        }
        if (prototype == nullptr)
            throw ScriptError(wxString::Format("Can't register the script class %s.", row.jsClass->name));
        prototypes_[static_cast<std::size_t>(row.id)] = std::make_unique<JS::PersistentRootedObject>(cx_, prototype);
    }
}

void ScriptEnv_JS::DefineGlobalFunctions()
{
    const ScriptInterface& installed = InstalledScriptInterface();
    // The global Error replaces the engine's constructor, which it keeps to
    // construct with it.
    JS::RootedValue standardError(cx_);
    // Read before the loop, as a row named Error overwrites the property.
    if (!JS_GetProperty(cx_, *global_, "Error", &standardError))
        throw ScriptError("Can't define the script function Error.");
    for (const GlobalFunctionRow& row : installed.globals) {
        if (row.offered != nullptr && !row.offered(session_))
            continue;
        // Only the native installed as `error` can be called with `new`; it is recognised by its
        // function pointer.
        const unsigned flags = row.native == installed.error ? JSFUN_CONSTRUCTOR : 0;
        if (js::DefineFunctionWithReserved(cx_, *global_, row.name, row.native, row.arguments, flags) == nullptr)
            throw ScriptError(wxString::Format("Can't define the script function %s.", row.name));
    }
    if (installed.adoptStandardError != nullptr && !installed.adoptStandardError(cx_, *global_, standardError))
        throw ScriptError("Can't define the script function Error.");
}

void ScriptEnv_JS::RestoreGlobalPrint()
{
    if (enginePrint_) {
        if (!JS_SetProperty(cx_, *global_, "Print", *enginePrint_))
            JS_ClearPendingException(cx_);
        return;
    }
    JS::RootedValue print(cx_);
    // When no callable Print is found nothing is recorded, so the next call looks again.
    if (!JS_GetProperty(cx_, *global_, "Print", &print) || !print.isObject() || !JS::IsCallable(&print.toObject())) {
        JS_ClearPendingException(cx_);
        return;
    }
    enginePrint_ = std::make_unique<JS::PersistentRootedValue>(cx_, print);
}

JSObject* ScriptEnv_JS::Prototype(ScriptClassId id) const
{
    // The id is the array index, and the array's size comes from Dummy, which therefore must stay
    // the last enumerator.
    const auto& prototype = prototypes_[static_cast<std::size_t>(id)];
    return prototype ? prototype->get() : nullptr;
}

ScriptEnv_JS& EnvironmentOf(JSContext* cx)
{
    // Needs a session that has its environment. InitScriptEngine hands it over only after the
    // constructor has returned, and ShutdownScriptEngine takes it away before destruction, so this
    // must not be used during either.
    return *SessionOf(cx).Environment();
}

wxString GetEngineVersion(const EngineSession& session)
{
    return session.Environment() != nullptr ? session.Environment()->EngineVersion() : wxString();
}

} // namespace Scripting
