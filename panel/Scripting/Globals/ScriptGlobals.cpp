/*
 * Native functions with which scripts run other files, print, log, raise errors, stop and
 * translate. Those that take text convert it first and then work on the session found from the
 * context. A native that returns false has failed: a pending exception is then the error a script
 * can catch, and with none pending the script ends uncatchably. Error can only construct after
 * AdoptStandardError has stored the engine's constructor in the function's reserved slot.
 */
#include "Scripting/Globals/ScriptGlobals.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Engine/ScriptFileText.h"
#include "Scripting/Globals/LanguageParts.h"

#include <js/CallArgs.h>
#include <js/CompilationAndEvaluation.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>
#include <jsapi.h>
#include <jsfriendapi.h>

#include <string>

#include <wx/ffile.h>
#include <wx/intl.h>

namespace Scripting::Global {

namespace {

// The error replaces whatever exception is pending; false.
bool Fail(JSContext* cx, const char* text)
{
    JS_ClearPendingException(cx);
    ThrowIntoScript(cx, ScriptError(text));
    return false;
}

} // namespace

bool EvalFile(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString file;
    if (!ConvertArgumentsOr(cx, args, "EvalFile", "S", {&file}))
        return false;
    // The name comes off the stack on every return path. A file that calls EvalFile itself puts
    // its own name above this one, so Current below is the innermost file.
    const PushedName pushed(SessionOf(cx).Names(), file);
    if (file.empty())
        return Fail(cx, "EvalFile: Missing filename.");
    const std::optional<wxString> text = ReadScriptFileText(file);
    if (!text) {
        args.rval().setUndefined();
        return true;
    }
    const std::u16string units = WxStringToUtf16(*text);
    const std::string name = SessionOf(cx).Names().Current().utf8_string();
    JS::CompileOptions options(cx);
    options.setFileAndLine(name.c_str(), 1);
    JS::SourceText<char16_t> source;
    JS::RootedScript script(cx);
    // Borrowed means that the source only points into units, which must therefore stay alive and
    // unchanged until Compile returns. A failed init leaves script null and ends in the same error
    // as a failed compilation.
    if (source.init(cx, units.data(), units.size(), JS::SourceOwnership::Borrowed))
        script = JS::Compile(cx, options, source);
    if (!script)
        return Fail(cx, "EvalFile: Couldn't compile script.");
    JS::RootedValue result(cx);
    if (!JS_ExecuteScript(cx, script, &result))
        return Fail(cx, "EvalFile: Script failed.");
    args.rval().set(result);
    return true;
}

bool AppScriptPath(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ReturnString(cx, args, SessionOf(cx).GetProgramSettings().AppScriptPath);
}

bool Print(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString text;
    if (!ConvertArgumentsOr(cx, args, "Print", "S", {&text}))
        return false;
    SessionOf(cx).Output().AppendPrintOutput(text);
    args.rval().setUndefined();
    return true;
}

bool WriteLog(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString file, text;
    if (!ConvertArgumentsOr(cx, args, "WriteLog", "SS", {&file, &text}))
        return false;
    // Mode "a" creates a missing file and writes after the existing text. No line feed is added,
    // so a script that wants lines must pass them.
    wxFFile log(file, "a");
    if (log.IsOpened()) {
        log.Write(text, wxConvUTF8);
        log.Close();
    }
    args.rval().setUndefined();
    return true;
}

bool Error(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.isConstructing()) {
        // Slot 0 holds the engine's own constructor. The arguments go to it as the script gave
        // them, without the conversion to a string that the plain call below makes.
        JS::RootedValue standard(cx, js::GetFunctionNativeReserved(&args.callee(), 0));
        JS::RootedObject made(cx);
        if (!standard.isObject() ||
            !JS::Construct(cx, standard, JS::HandleValueArray::fromMarkedLocation(args.length(), args.array()), &made))
            return false;
        args.rval().setObject(*made);
        return true;
    }
    wxString text;
    if (!ConvertArgumentsOr(cx, args, "Error", "S", {&text}))
        return false;
    // The text is an argument of "%s" and not the format itself, so percent signs in it are kept:
    // Error("50%") raises "50%" and a line feed.
    JS_ReportErrorUTF8(cx, "%s", (text + "\n").utf8_str().data());
    return false;
}

bool AdoptStandardError(JSContext* cx, JS::HandleObject global, JS::HandleValue standard)
{
    JS::RootedValue own(cx);
    if (!standard.isObject() || !JS_GetProperty(cx, global, "Error", &own) || !own.isObject())
        return false;
    JS::RootedObject function(cx, &own.toObject());
    // Error reads this same slot when it is called with new.
    js::SetFunctionNativeReserved(function, 0, standard);
    JS::RootedObject standardObject(cx, &standard.toObject());
    JS::RootedValue prototype(cx);
    if (!JS_GetProperty(cx, standardObject, "prototype", &prototype))
        return false;
    // With the shared prototype, instanceof Error holds for errors made through this function and
    // for those the engine throws itself. Permanent and read-only match the prototype property of
    // built-in constructors.
    return JS_DefineProperty(cx, function, "prototype", prototype, JSPROP_PERMANENT | JSPROP_READONLY);
}

bool Halt(JSContext* cx, unsigned, JS::Value*)
{
    // Returning false with no exception pending is what makes the end uncatchable. The flag must
    // be set here, as it is the only sign that tells a halt from other uncatchable ends.
    SessionOf(cx).SetHalted(true);
    return false;
}

bool Translate(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString text;
    if (!ConvertArgumentsOr(cx, args, "_", "S", {&text}))
        return false;
    return ReturnString(cx, args, wxGetLocale() != nullptr ? wxGetTranslation(text) : text);
}

bool LanguagePart(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString text;
    if (!ConvertArgumentsOr(cx, args, "__", "S", {&text}))
        return false;
    // The separators stay in as well: without a locale "Ja|Yes|Oui" comes back whole.
    if (wxGetLocale() == nullptr)
        return ReturnString(cx, args, text);
    return ReturnString(cx, args, ChooseLanguagePart(text, SessionOf(cx).GetProgramSettings().Language));
}

} // namespace Scripting::Global
