// Script files as the design program reads them, compiled and never run: a
// start-up script ("init.pwjs", "user.pwjs") read from a file of this
// process (in /dev/shm when there is one) within its size limit and compiled
// from its UTF-8 bytes, and the same text compiled as a script window hands
// it over (UTF-16); and the file read as the script windows load a script
// file (ReadScriptFileText: its character set, line by line) and compiled
// as they hand it over. A text that does not compile is an answer: its report
// goes to the error buffer, emptied after each input.
#include "FuzzSettings.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Engine/ScriptFileText.h"
#include "Scripting/Engine/StartupScripts.h"
#include "Scripting/Globals/ScriptJS.h"

#include "FuzzInputFile.h"
#include "Scripting/Facade/ScriptSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <js/GCAPI.h>
#include <jsapi.h>

#include <wx/strconv.h>

namespace {

// The script session of the program, whose engine it starts once.
Scripting::ScriptSession& Session()
{
    static Scripting::ScriptSession session(FuzzSupport::FuzzSettings());
    return session;
}

// The environment of the process, made at the first input and ended at exit
// with the engine library, before the library's own statics go.
Scripting::ScriptEnv_JS& Environment()
{
    static Scripting::ScriptEnv_JS* const environment = [] {
        Session().SetEnvironment(std::make_unique<Scripting::ScriptEnv_JS>(Session()));
        Scripting::ScriptEnv_JS* made = Session().Environment();
        std::atexit([] {
            Scripting::ShutdownScriptEngine(Session());
            Scripting::ShutdownEngineLibrary();
        });
        return made;
    }();
    return *environment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Scripting::ScriptEnv_JS& environment = Environment();
    JSContext* cx = environment.Context();
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_scripts_", ".pwjs", data, size);
    if (path.empty())
        return 0;
    if (const std::optional<std::string> text = Scripting::ReadStartupScript(wxString::FromUTF8(path))) {
        JS::RootedScript compiled(cx, Scripting::CompileStartupScript(cx, *text));
        wxString wide = wxString::FromUTF8(text->data(), text->size());
        if (wide.empty() && !text->empty())
            wide = wxString(text->data(), wxConvISO8859_1, text->size());
        try {
            const Scripting::Script_JS script(environment, wide);
        } catch (const Scripting::ScriptError&) {
        }
    }
    if (const std::optional<wxString> loaded = Scripting::ReadScriptFileText(wxString::FromUTF8(path))) {
        try {
            const Scripting::Script_JS script(environment, *loaded);
        } catch (const Scripting::ScriptError&) {
        }
    }
    Session().Output().ClearErrorOutput();
    JS_MaybeGC(cx);
    return 0;
}
