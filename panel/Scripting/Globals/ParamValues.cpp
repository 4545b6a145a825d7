/*
 * Reads and writes the value of a script object by looking up its get or set property and calling
 * it with the object as this. Failures of both go to the log, but the read clears the engine's
 * exception while the write leaves it for the caller to deal with.
 */
#include "Scripting/Globals/ParamValues.h"

#include <js/CallAndConstruct.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <wx/log.h>

namespace Scripting {

JS::Value getparamval(JSContext* cx, JS::HandleObject parameter)
{
    JS::RootedValue method(cx);
    // A missing get passes this test: the lookup succeeds with undefined, and it is the call below
    // that fails.
    if (!parameter || !JS_GetProperty(cx, parameter, "get", &method)) {
        JS_ClearPendingException(cx);
        wxLogError("Scripting::getparamval: couldn't get 'get' method property");
        return JS::BooleanValue(false);
    }
    JS::RootedValue value(cx);
    if (!JS_CallFunctionValue(cx, parameter, method, JS::HandleValueArray::empty(), &value)) {
        JS_ClearPendingException(cx);
        wxLogError("Scripting::getparamval: couldn't call 'get' method");
        return JS::BooleanValue(false);
    }
    return value;
}

bool setparamval(JSContext* cx, JS::HandleObject parameter, JS::HandleValue value)
{
    JS::RootedValue method(cx);
    if (!parameter || !JS_GetProperty(cx, parameter, "set", &method)) {
        wxLogError("Scripting::setparamval: couldn't get 'set' method property");
        return false;
    }
    JS::RootedValue ignored(cx);
    if (!JS_CallFunctionValue(cx, parameter, method, JS::HandleValueArray(value), &ignored)) {
        wxLogError("Scripting::setparamval: couldn't call 'set' method");
        return false;
    }
    return true;
}

} // namespace Scripting
