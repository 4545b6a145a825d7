#include "Scripting/Globals/ScriptJS.h"

#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Engine/JsErrors.h"
#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Engine/ScriptExecution.h"
#include "Scripting/Facade/ScriptSession.h"

#include <js/CallAndConstruct.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/GCAPI.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>
#include <jsapi.h>

#include <optional>
#include <string>

namespace Scripting {

namespace {

// Marks the session's current panel busy for the run; clears the busy flag
// of whichever panel is current when the run ends.
class BusyScope {
public:
    explicit BusyScope(ScriptSession* session) : session_(session)
    {
        if (session_ != nullptr && session_->CurrentFrontpanel())
            session_->CurrentFrontpanel()->busy = true;
    }
    ~BusyScope()
    {
        if (session_ != nullptr && session_->CurrentFrontpanel())
            session_->CurrentFrontpanel()->busy = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ScriptSession* session_;
};

// Makes the global frontpanel the current panel's object; undefined without
// a current panel, null when the object cannot be made.
void DefineFrontpanel(JSContext* cx, JS::HandleObject global, const ScriptSession* session)
{
    // A script's own var frontpanel cannot be deleted: it becomes undefined.
    JS::ObjectOpResult deleted;
    if (!JS_DeleteProperty(cx, global, "frontpanel", deleted) || !deleted.ok()) {
        JS_ClearPendingException(cx);
        JS::RootedValue none(cx);
        JS_SetProperty(cx, global, "frontpanel", none);
    }
    JS_ClearPendingException(cx);
    if (session == nullptr || !session->CurrentFrontpanel())
        return;
    JS::RootedObject object(cx, NewFrontpanelObject(cx, session->CurrentFrontpanel()));
    JS_ClearPendingException(cx);
    JS::RootedValue value(cx, object ? JS::ObjectValue(*object) : JS::NullValue());
    JS_SetProperty(cx, global, "frontpanel", value);
    JS_ClearPendingException(cx);
}

// The script's result as text; none for a symbol, which has none, and, with
// Telling, for undefined, a function (whose text is its source) and an
// object whose text is the default "[object Name]", which tell a person
// nothing.
std::optional<wxString> ResultText(JSContext* cx, JS::HandleValue result, ResultShown shown)
{
    const bool telling = shown == ResultShown::Telling;
    if (result.isSymbol() ||
        (telling && (result.isUndefined() || (result.isObject() && JS::IsCallable(&result.toObject())))))
        return std::nullopt;
    JS::RootedString string(cx, JS::ToString(cx, result));
    if (!string) {
        JS_ClearPendingException(cx);
        return std::nullopt;
    }
    const wxString text = JsStringToWxString(cx, string);
    if (telling && result.isObject() && text.StartsWith("[object ") && text.EndsWith("]"))
        return std::nullopt;
    return text;
}

} // namespace

Script_JS::Script_JS(ScriptEnv_JS& environment, const wxString& text) : environment_(environment)
{
    JSContext* cx = environment_.Context();
    const std::u16string units = WxStringToUtf16(text);
    const std::string file = environment_.Session().Names().Current().utf8_string();
    JS::CompileOptions options(cx);
    options.setFileAndLine(file.c_str(), 1);
    JS::SourceText<char16_t> source;
    JSScript* compiled = nullptr;
    if (source.init(cx, units.data(), units.size(), JS::SourceOwnership::Borrowed))
        compiled = JS::Compile(cx, options, source);
    if (compiled == nullptr) {
        ReportJsError(cx);
        throw ScriptError("Error compiling JS script:");
    }
    script_ = std::make_unique<JS::PersistentRootedScript>(cx, compiled);
}

Script_JS::~Script_JS()
{
    script_.reset();
    JS_MaybeGC(environment_.Context());
}

bool Script_JS::run(const wxString& format, wxWindow* runWindow, ResultShown shown)
{
    environment_.Session().SetErrorLine(0);
    if (!script_)
        return false;
    JSContext* cx = environment_.Context();
    auto* session = dynamic_cast<ScriptSession*>(&environment_.Session());
    DefineFrontpanel(cx, environment_.Global(), session);
    JS::RootedScript script(cx, *script_);
    JS::RootedValue result(cx);
    bool ran = false;
    {
        const BusyScope busy(session);
        ran = ExecuteScript(environment_, script, &result, runWindow);
        if (!ran)
            ReportJsError(cx);
    }
    if (ran && !format.empty()) {
        if (const std::optional<wxString> text = ResultText(cx, result, shown)) {
            environment_.Session().Output().EndPrintLine();
            environment_.Session().Output().AppendPrintOutput(wxString::Format(format, *text));
        }
    }
    return ran;
}

} // namespace Scripting
