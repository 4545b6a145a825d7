// Helpers of the tests of the script engine: the one environment of the test
// program (started by ScriptingTestEnvironment.cpp, with the shipped
// start-up script and the test's dialog hook), runs of script texts, test
// natives on the global object, and the hook that each dialog test sets.
#pragma once

#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/DialogData.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/RunScriptText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <js/PropertyAndElement.h>
#include <jsapi.h>

namespace ScriptTest {

// The dialog hook of the test program calls this one when it is set.
inline std::function<std::int32_t(const wxString&, std::vector<Scripting::Dlgelem>&)>& DialogHook()
{
    static std::function<std::int32_t(const wxString&, std::vector<Scripting::Dlgelem>&)> hook;
    return hook;
}

// The calls of the order hooks of the test program, one text each
// ("OrderAddItem(X1, 2)"); a hook throws ScriptError with the text of
// OrderFailure when that is not empty.
inline std::vector<std::string>& OrderCalls()
{
    static std::vector<std::string> calls;
    return calls;
}
inline std::string& OrderFailure()
{
    static std::string failure;
    return failure;
}

// Sets the dialog hook for as long as it lives.
class ScopedDialogHook {
public:
    explicit ScopedDialogHook(std::function<std::int32_t(const wxString&, std::vector<Scripting::Dlgelem>&)> hook)
    {
        DialogHook() = std::move(hook);
    }
    ~ScopedDialogHook() { DialogHook() = nullptr; }
    ScopedDialogHook(const ScopedDialogHook&) = delete;
    ScopedDialogHook& operator=(const ScopedDialogHook&) = delete;
};

// The test program's one script session, whose engine its test environment
// starts and ends; each test program that uses these helpers defines it
// (the design program's tests: the program's own session).
Scripting::ScriptSession& Session();

inline Scripting::ScriptEnv_JS& Environment()
{
    Scripting::ScriptEnv_JS* environment = ScriptTest::Session().Environment();
    if (environment == nullptr)
        throw std::runtime_error("no script environment");
    return *environment;
}

inline JSContext* Context()
{
    return Environment().Context();
}

// A run of the text with the format, compiled under the name (none: under
// the stack's top, as the tool bridge runs), without a window of its own.
inline Scripting::ScriptRunResult RunText(const std::string& text, const wxString& format = wxString(),
                                          const wxString* name = nullptr, wxWindow* runWindow = nullptr)
{
    return Scripting::RunScriptText(ScriptTest::Session(), wxString::FromUTF8(text), format, name, runWindow);
}

// The result of the text printed with "%s" (the runner's last line), or
// "<failed: errors>".
inline std::string Evaluate(const std::string& text)
{
    const Scripting::ScriptRunResult result = RunText(text, "%s");
    if (!result.ran)
        return "<failed: " + result.errors.utf8_string() + result.compileError.utf8_string() + ">";
    return result.printed.utf8_string();
}

// Defines the native as a global function of the test program.
inline void DefineNative(const char* name, JSNative native, unsigned arguments = 0)
{
    JSContext* cx = Context();
    ASSERT_NE(JS_DefineFunction(cx, Environment().Global(), name, native, arguments, 0), nullptr);
}

} // namespace ScriptTest
