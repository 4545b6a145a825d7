// The toolkit and the program's one script environment for the tests of the
// scripting windows, as the design program starts them: the application's
// hooks first (the dialog hook among them), then the engine with the
// shipped start-up script.
#include "Support/DesignerTestApp.h"

#include "Scripting/CurrentFrontpanel.h"
#include "Scripting/InstallScriptHooks.h"
#include "Scripting/JsStrings.h"
#include "Scripting/ScriptClasses.h"
#include "Scripting/ScriptEngine.h"
#include "Scripting/ScriptEnv.h"
#include "Scripting/ScriptHooks.h"
#include "Scripting/ScriptOutput.h"
#include "Scripting/ScriptStop.h"

#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <string>
#include <string_view>

namespace {

// Print(text) and Halt() for the tests, where the program has none yet:
// the text appended to the print buffer; the halt flag set and the script
// ended.
bool TestPrint(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedString text(cx, JS::ToString(cx, args.get(0)));
    if (!text)
        return false;
    Scripting::AppendPrintOutput(Scripting::JsStringToWxString(cx, text));
    args.rval().setUndefined();
    return true;
}

bool TestHalt(JSContext*, unsigned, JS::Value*)
{
    Scripting::HaltFlag = true;
    return false;
}

// HasFrontpanel() and Error(text) as the tool scripts use them, where the
// program has none yet: whether there is a current panel; an error thrown
// at once with the text and a line feed as its message, also when called
// with new.
bool TestHasFrontpanel(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgsFromVp(argc, vp).rval().setBoolean(static_cast<bool>(Scripting::CurrentFrontpanel));
    return true;
}

bool TestError(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedString text(cx, JS::ToString(cx, args.get(0)));
    if (!text)
        return false;
    const std::string message = Scripting::JsStringToWxString(cx, text).utf8_string();
    JS_ReportErrorUTF8(cx, "%s\n", message.c_str());
    return false;
}

void DefineWhenMissing(const char* name, JSNative native, unsigned arguments)
{
    Scripting::ScriptEnv_JS* environment = Scripting::ScriptEnvironment();
    JSContext* cx = environment->Context();
    JS::RootedObject global(cx, environment->Global());
    bool found = false;
    if (JS_HasProperty(cx, global, name, &found) && !found)
        JS_DefineFunction(cx, global, name, native, arguments, 0);
}

// The program's own global function of the name, when it has one, else the
// test's.
void DefineUnlessOffered(const char* name, JSNative native, unsigned arguments, unsigned flags = 0)
{
    for (const Scripting::GlobalFunctionRow& row : Scripting::GlobalFunctionTable())
        if (std::string_view(row.name) == name)
            return;
    Scripting::ScriptEnv_JS* environment = Scripting::ScriptEnvironment();
    JS::RootedObject global(environment->Context(), environment->Global());
    JS_DefineFunction(environment->Context(), global, name, native, arguments, flags);
}

class ScriptEngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        GlobalSettings.IniPath = PW_SOURCE_DIR "/data/Config/";
        // The built engraving fonts, which the demo scripts engrave with.
        GlobalSettings.FontPath = PW_BUILT_FONT_DIR "/";
        GlobalSettings.AppScriptPath = PW_SOURCE_DIR "/data/Scripts/";
        GlobalSettings.UserScriptPath = wxString();
        InstallScriptHooks();
        Scripting::InitScriptEngine();
        DefineWhenMissing("Print", TestPrint, 1);
        DefineWhenMissing("Halt", TestHalt, 0);
        DefineUnlessOffered("HasFrontpanel", TestHasFrontpanel, 0);
        DefineUnlessOffered("Error", TestError, 1, JSFUN_CONSTRUCTOR);
    }
    void TearDown() override
    {
        Scripting::ShutdownScriptEngine();
        Scripting::ShutdownEngineLibrary();
        Scripting::Hooks = Scripting::ScriptHooks();
    }
};

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestSupport::DesignerEnvironment("designer_scripting_tests"));
const auto* const engine = ::testing::AddGlobalTestEnvironment(new ScriptEngineEnvironment);

} // namespace
