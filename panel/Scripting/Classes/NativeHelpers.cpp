/*
 * Supplies the steps that natives share around a program call: finding the program object behind
 * this, converting and checking arguments, and storing the result. Apart from IsElementObject,
 * which merely answers, a check that fails leaves a script exception pending and gives null or
 * false, and the native then has to return false at once. The result functions return true on
 * success, so a native can end with one of them.
 */
#include "Scripting/Classes/NativeHelpers.h"

#include "Panel/Platte.h"
#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Engine/ScriptClasses.h"

#include <js/Object.h>
#include <jsapi.h>

#include <cstdio>

namespace Scripting {

void ReportWrongArguments(JSContext* cx, const char* reportName)
{
    JS_ReportErrorUTF8(cx, "%s: called with wrong arguments", reportName);
    std::fprintf(stderr, "%s called with wrong arguments \n", reportName);
}

bool ConvertArgumentsOr(JSContext* cx, const JS::CallArgs& args, const char* reportName, const char* format,
                        std::initializer_list<ArgumentOutput> outputs)
{
    if (ConvertArguments(cx, args, format, outputs))
        return true;
    ReportWrongArguments(cx, reportName);
    return false;
}

std::shared_ptr<Frontpanel> FrontpanelThis(JSContext* cx, const JS::CallArgs& args)
{
    std::shared_ptr<Frontpanel> handle;
    // toObject may only be called on a value that holds an object, so a primitive this leaves the
    // handle empty and ends in the report below.
    if (args.thisv().isObject())
        handle = FrontpanelOf(&args.thisv().toObject());
    if (!handle || !handle->panel) {
        JS_ReportErrorUTF8(cx, "No frontpanel.");
        return nullptr;
    }
    return handle;
}

void* PrivateOfThis(JSContext* cx, const JS::CallArgs& args, const JSClass* jsClass, const char* reportName)
{
    void* data = nullptr;
    if (args.thisv().isObject()) {
        JSObject* object = &args.thisv().toObject();
        // The class is compared before slot 0 is read, because the slot of an object of another
        // class may hold something else and the untyped pointer carries no sign of it. An unset
        // slot reads as null and is reported too.
        if (JS::GetClass(object) == jsClass)
            data = JS::GetMaybePtrFromReservedSlot<void>(object, 0);
    }
    if (data == nullptr)
        ReportWrongArguments(cx, reportName);
    return data;
}

bool IsElementObject(JSContext* cx, JSObject* object)
{
    if (object == nullptr)
        return false;
    for (const ScriptClassRow& row : ScriptClassTable())
        if (row.elementClass && JS::GetClass(object) == row.jsClass)
            return true;
    return false;
}

ScriptError NotAnElement(const char* reportName, int parameter)
{
    // The error is only built here and nothing is raised; the caller has to throw it inside
    // CallFacade or pass it to ThrowIntoScript.
    return ScriptError(
        wxString::Format("In %s: parameter %d is not an Element.", wxString::FromUTF8(reportName), parameter));
}

std::shared_ptr<Frontpanel> FrontpanelArgument(JSContext* cx, JS::HandleObject object, const char* reportName,
                                               int parameter)
{
    if (!object || JS::GetClass(object) != &FrontpanelClass) {
        ThrowIntoScript(cx, ScriptError(wxString::Format("In %s: parameter %d is not of type %s.",
                                                         wxString::FromUTF8(reportName), parameter, "Frontpanel")));
        return nullptr;
    }
    std::shared_ptr<Frontpanel> handle = FrontpanelOf(object);
    if (!handle || !handle->panel) {
        JS_ReportErrorUTF8(cx, "Invalid frontpanel object");
        return nullptr;
    }
    return handle;
}

bool ReturnThis(const JS::CallArgs& args)
{
    if (args.thisv().isObject())
        args.rval().set(args.thisv());
    else
        args.rval().setNull();
    return true;
}

bool ReturnNumber(const JS::CallArgs& args, double value)
{
    args.rval().setNumber(value);
    return true;
}

bool ReturnInteger(const JS::CallArgs& args, std::int32_t value)
{
    args.rval().setInt32(value);
    return true;
}

bool ReturnBoolean(const JS::CallArgs& args, bool value)
{
    args.rval().setBoolean(value);
    return true;
}

bool ReturnString(JSContext* cx, const JS::CallArgs& args, const wxString& text)
{
    // The new string is a bare pointer that the collector does not track, so nothing that may
    // allocate can come between making it and storing it in rval.
    JSString* string = NewScriptString(cx, text);
    if (string == nullptr)
        return false;
    args.rval().setString(string);
    return true;
}

} // namespace Scripting
