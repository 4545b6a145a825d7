/*
 * Carries failures both ways across the engine boundary. ReportJsError takes the pending exception
 * off the context and writes one entry to the session's output, while ThrowIntoScript turns a
 * program error into a pending exception. The two meet in the plain object with a "message": when
 * no script catches what ThrowIntoScript threw, PlainObjectMessage reads the bare text back for
 * the entry.
 */
#include "Scripting/Engine/JsErrors.h"

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/JsStrings.h"

#include <js/ErrorReport.h>
#include <js/Exception.h>
#include <js/Object.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

namespace Scripting {

namespace {

// The string "message" of a thrown object that is not an Error; none for any
// other value.
bool PlainObjectMessage(JSContext* cx, JS::HandleValue thrown, wxString& message)
{
    if (!thrown.isObject())
        return false;
    JS::RootedObject object(cx, &thrown.toObject());
    js::ESClass kind;
    // Error objects are left to the report builder, whose text also carries the error's name.
    if (!JS::GetBuiltinClass(cx, object, &kind) || kind == js::ESClass::Error) {
        JS_ClearPendingException(cx);
        return false;
    }
    JS::RootedValue text(cx);
    // Reading the property can run a script's getter; an exception from it is dropped, and the
    // caller falls back to the builder's text.
    if (!JS_GetProperty(cx, object, "message", &text) || !text.isString()) {
        JS_ClearPendingException(cx);
        return false;
    }
    message = JsStringToWxString(cx, text.toString());
    JS_ClearPendingException(cx);
    return true;
}

} // namespace

wxString ErrorReportEntry(const wxString& file, std::int32_t line, const wxString& message)
{
    return file + ", l." + wxString::Format("%d", line) + ": " + message;
}

void ReportJsError(JSContext* cx)
{
    if (!JS_IsExceptionPending(cx))
        return;
    JS::ExceptionStack thrown(cx);
    // Stealing clears the pending exception, so the engine calls below start without one while
    // `thrown` keeps the value and its stack.
    if (!JS::StealPendingExceptionStack(cx, &thrown))
        return;
    JS::ErrorReportBuilder builder(cx);
    if (!builder.init(cx, thrown, JS::ErrorReportBuilder::WithSideEffects)) {
        JS_ClearPendingException(cx);
        return;
    }
    const JSErrorReport* report = builder.report();
    wxString message;
    if (!PlainObjectMessage(cx, thrown.exception(), message) && builder.toStringResult())
        message = wxString::FromUTF8(builder.toStringResult().c_str());
    const wxString file =
        report != nullptr && report->filename != nullptr ? wxString::FromUTF8(report->filename) : wxString();
    const auto line = static_cast<std::int32_t>(report != nullptr ? report->lineno : 0);
    EngineSession& session = SessionOf(cx);
    session.Output().AppendErrorOutput(ErrorReportEntry(file, line, message));
    session.SetErrorLine(line);
}

void ThrowIntoScript(JSContext* cx, const ScriptError& error)
{
    const wxString text = error.Message();
    JS::RootedString string(cx, NewScriptString(cx, text));
    // No object is tried after a failed string, whose exception is still pending; both failures
    // end in the fallback below.
    JS::RootedObject object(cx, string ? JS_NewPlainObject(cx) : nullptr);
    if (string && object) {
        JS::RootedValue value(cx, JS::StringValue(string));
        if (JS_SetProperty(cx, object, "message", value)) {
            JS::RootedValue thrown(cx, JS::ObjectValue(*object));
            JS_SetPendingException(cx, thrown);
            return;
        }
    }
    JS_ClearPendingException(cx);
    JS_ReportErrorUTF8(cx, "%s", text.utf8_str().data());
}

} // namespace Scripting
