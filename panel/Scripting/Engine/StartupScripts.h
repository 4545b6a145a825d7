// The start-up scripts, run once when the environment is made: "init.pwjs"
// of the program's script folder, which must run, then the user's own
// "user.pwjs", which may be missing. Both are compiled under the name "n/a"
// from line 0; what they define stays for every later script.
#pragma once

#include <js/TypeDecls.h>

#include <cstddef>
#include <optional>
#include <string>

#include <wx/string.h>

namespace Scripting {

class ScriptEnv_JS;

// The largest start-up script that is read, in bytes.
inline constexpr std::size_t StartupScriptLimit = 1048576;

// The bytes of the script file: none when it is missing, unreadable or
// larger than StartupScriptLimit.
std::optional<std::string> ReadStartupScript(const wxString& path);

// The start-up script's bytes (UTF-8) compiled under the name "n/a" from
// line 0; null, with the engine's report in the error buffer, when they do
// not compile.
JSScript* CompileStartupScript(JSContext* cx, const std::string& text);

// The path of the file in the folder, with one separator between them.
wxString FileInFolder(const wxString& folder, const wxString& name);

// Runs "init.pwjs" of the application folder, then "user.pwjs" of the user
// folder when the folder and the file exist. init.pwjs missing, too large or
// unreadable: ScriptError "Konnte <path> nicht lesen"; not compiling:
// "Konnte init.pwjs nicht ausführen [JS_CompileScript]"; failing while it
// runs: "... [JS_ExecuteScript]" (translated). user.pwjs that cannot be read
// is skipped; one that does not compile or fails is logged as an error
// ("Konnte user.pwjs nicht ausführen [...]", then the engine's report) and
// start-up goes on. The engine's reports also stand in the error buffer.
void RunStartupScripts(ScriptEnv_JS& environment, const wxString& applicationFolder, const wxString& userFolder);

} // namespace Scripting
