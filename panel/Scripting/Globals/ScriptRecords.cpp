/*
 * Builds plain script objects field by field: the SetField overloads turn a C++ value into an
 * engine value, hold it in a rooted cell and let SetValue define the property. The roots keep new
 * strings and arrays alive if the engine collects garbage during a later call.
 */
#include "Scripting/Globals/ScriptRecords.h"

#include "Scripting/Engine/JsStrings.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>
#include <js/Value.h>
#include <jsapi.h>

namespace Scripting {

namespace {

bool SetValue(JSContext* cx, JS::HandleObject record, const char* name, JS::HandleValue value)
{
    // Defining, unlike assigning, runs no setter from the prototype chain. Enumerable fields show
    // up in for-in loops and JSON.stringify.
    return JS_DefineProperty(cx, record, name, value, JSPROP_ENUMERATE);
}

} // namespace

JSObject* NewRecord(JSContext* cx)
{
    return JS_NewPlainObject(cx);
}

bool SetField(JSContext* cx, JS::HandleObject record, const char* name, std::int32_t value)
{
    JS::RootedValue cell(cx, JS::Int32Value(value));
    return SetValue(cx, record, name, cell);
}

bool SetField(JSContext* cx, JS::HandleObject record, const char* name, double value)
{
    // For example, 2.0 is stored as the integer 2, while 2.5 stays a double.
    JS::RootedValue cell(cx, JS::NumberValue(value));
    return SetValue(cx, record, name, cell);
}

bool SetField(JSContext* cx, JS::HandleObject record, const char* name, const wxString& value)
{
    // The bare pointer is not rooted, so no engine call that can collect garbage may come between
    // this line and the cell.
    JSString* string = NewScriptString(cx, value);
    if (string == nullptr)
        return false;
    JS::RootedValue cell(cx, JS::StringValue(string));
    return SetValue(cx, record, name, cell);
}

bool SetField(JSContext* cx, JS::HandleObject record, const char* name, bool value)
{
    JS::RootedValue cell(cx, JS::BooleanValue(value));
    return SetValue(cx, record, name, cell);
}

bool SetField(JSContext* cx, JS::HandleObject record, const char* name, const std::vector<double>& values)
{
    JS::RootedObject array(cx, JS::NewArrayObject(cx, values.size()));
    if (!array)
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        JS::RootedValue cell(cx, JS::NumberValue(values[i]));
        if (!JS_SetElement(cx, array, static_cast<std::uint32_t>(i), cell))
            return false;
    }
    JS::RootedValue cell(cx, JS::ObjectValue(*array));
    return SetValue(cx, record, name, cell);
}

} // namespace Scripting
