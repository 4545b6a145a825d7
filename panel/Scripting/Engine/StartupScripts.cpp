/*
 * Loads start-up scripts as raw bytes, compiles them as UTF-8 and executes them on the
 * environment. RunStartupText folds compiling and executing into one outcome, and
 * RunStartupScripts decides what that outcome means: an exception for the first script, a log
 * entry for the second. The engine's report in that log entry is cut out of the session's error
 * buffer.
 */
#include "Scripting/Engine/StartupScripts.h"

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/JsErrors.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Engine/ScriptExecution.h"

#include <js/CompilationAndEvaluation.h>
#include <js/SourceText.h>
#include <jsapi.h>

#include <fstream>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace Scripting {

namespace {

enum class StartupOutcome {
    Ran,
    NotCompiled,
    Failed
};

// Reports only a failed execution, because CompileStartupScript has already reported a failed
// compile.
StartupOutcome RunStartupText(ScriptEnv_JS& environment, const std::string& text)
{
    JSContext* cx = environment.Context();
    // Rooted at once: the compile hands back a bare pointer, which a garbage collection could
    // otherwise leave dangling.
    JS::RootedScript script(cx, CompileStartupScript(cx, text));
    if (!script)
        return StartupOutcome::NotCompiled;
    JS::RootedValue result(cx);
    if (!ExecuteScript(environment, script, &result, nullptr)) {
        ReportJsError(cx);
        return StartupOutcome::Failed;
    }
    return StartupOutcome::Ran;
}

// Logs the error as the environment's own, with the engine's report of it.
void LogStartupError(const wxString& text, const wxString& report)
{
    wxLogger logger(wxLOG_Error, __FILE__, __LINE__, "ScriptEnv_JS", wxLOG_COMPONENT);
    logger.Log("%s", text);
    if (!report.empty())
        logger.Log("%s", report);
}

} // namespace

std::optional<std::string> ReadStartupScript(const wxString& path)
{
    std::ifstream file(path.fn_str(), std::ios::binary);
    if (!file || !file.seekg(0, std::ios::end))
        return std::nullopt;
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, so the sign is tested before the unsigned cast. A file of 1048576
    // bytes passes, one of 1048577 does not.
    if (size < 0 || static_cast<unsigned long long>(size) > StartupScriptLimit || !file.seekg(0, std::ios::beg))
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    // An empty file skips the read and yields an empty string, which callers can tell from
    // nullopt.
    if (size > 0 && !file.read(text.data(), size))
        return std::nullopt;
    return text;
}

JSScript* CompileStartupScript(JSContext* cx, const std::string& text)
{
    JS::CompileOptions options(cx);
    options.setFileAndLine("n/a", 0);
    JS::SourceText<mozilla::Utf8Unit> source;
    JSScript* script = nullptr;
    // Borrowed leaves the bytes with the caller, so text must outlive the compile.
    if (source.init(cx, text.data(), text.size(), JS::SourceOwnership::Borrowed))
        script = JS::Compile(cx, options, source);
    if (script == nullptr)
        ReportJsError(cx);
    return script;
}

wxString FileInFolder(const wxString& folder, const wxString& name)
{
    // DirName takes the whole text as a folder; otherwise the last part of a path without a
    // trailing separator would count as the file name and be replaced.
    wxFileName file = wxFileName::DirName(folder);
    file.SetFullName(name);
    return file.GetFullPath();
}

void RunStartupScripts(ScriptEnv_JS& environment, const wxString& applicationFolder, const wxString& userFolder)
{
    const wxString initPath = FileInFolder(applicationFolder, "init.pwjs");
    const std::optional<std::string> init = ReadStartupScript(initPath);
    if (!init)
        throw ScriptError(wxString::Format(_("Konnte %s nicht lesen"), initPath));
    switch (RunStartupText(environment, *init)) {
    case StartupOutcome::NotCompiled:
        throw ScriptError(_(wxString::FromUTF8("Konnte init.pwjs nicht ausführen [JS_CompileScript]")));
    case StartupOutcome::Failed:
        throw ScriptError(_(wxString::FromUTF8("Konnte init.pwjs nicht ausführen [JS_ExecuteScript]")));
    case StartupOutcome::Ran:
        break;
    }

    if (userFolder.empty() || !wxFileName::DirExists(userFolder))
        return;
    const wxString userPath = FileInFolder(userFolder, "user.pwjs");
    if (!wxFileName::FileExists(userPath))
        return;
    const std::optional<std::string> user = ReadStartupScript(userPath);
    if (!user)
        return;
    // The buffer may already hold earlier reports. With 40 characters in it before the run,
    // Mid(40) picks out only what this run added.
    const wxString before = environment.Session().Output().GetErrorOutput();
    switch (RunStartupText(environment, *user)) {
    case StartupOutcome::NotCompiled:
        LogStartupError(_(wxString::FromUTF8("Konnte user.pwjs nicht ausführen [JS_CompileScript]")),
                        environment.Session().Output().GetErrorOutput().Mid(before.length()));
        break;
    case StartupOutcome::Failed:
        LogStartupError(_(wxString::FromUTF8("Konnte user.pwjs nicht ausführen [JS_ExecuteScript]")),
                        environment.Session().Output().GetErrorOutput().Mid(before.length()));
        break;
    case StartupOutcome::Ran:
        break;
    }
}

} // namespace Scripting
