/*
 * Walks a format string, the call's arguments and the list of outputs in step, converting one
 * argument for each letter. Matches first checks that the output's type suits the letter, then
 * Convert runs the engine's conversion and writes through the output. The first failure stops the
 * walk, and outputs written before it keep their new values.
 */
#include "Scripting/Classes/ConvertArguments.h"

#include "Scripting/Engine/JsStrings.h"

#include <js/Conversions.h>
#include <jsapi.h>

namespace Scripting {

namespace {

// Whether the output has the type of the letter.
bool Matches(char letter, const ArgumentOutput& output)
{
    switch (letter) {
    case 'S':
        return std::holds_alternative<wxString*>(output);
    case 'd':
        return std::holds_alternative<double*>(output);
    case 'i':
        return std::holds_alternative<std::int32_t*>(output);
    case 'b':
        return std::holds_alternative<bool*>(output);
    case 'o':
        return std::holds_alternative<JS::MutableHandleObject>(output);
    default:
        return false;
    }
}

bool Convert(JSContext* cx, char letter, JS::HandleValue value, const ArgumentOutput& output)
{
    switch (letter) {
    case 'S': {
        auto* const text = std::get_if<wxString*>(&output);
        if (text == nullptr)
            return false;
        // The string is rooted because the garbage collector may run while it is being copied.
        JS::RootedString string(cx, JS::ToString(cx, value));
        if (!string)
            return false;
        **text = JsStringToWxString(cx, string);
        // The copy returns no status of its own, so a failure in it is recognised by the pending
        // exception.
        return !JS_IsExceptionPending(cx);
    }
    case 'd': {
        auto* const number = std::get_if<double*>(&output);
        return number != nullptr && JS::ToNumber(cx, value, *number);
    }
    case 'i': {
        auto* const integer = std::get_if<std::int32_t*>(&output);
        return integer != nullptr && JS::ToInt32(cx, value, *integer);
    }
    case 'b': {
        auto* const flag = std::get_if<bool*>(&output);
        if (flag == nullptr)
            return false;
        **flag = JS::ToBoolean(value);
        return true;
    }
    case 'o': {
        const auto* const handle = std::get_if<JS::MutableHandleObject>(&output);
        if (handle == nullptr)
            return false;
        // The copied handle refers to the same root, so setting it changes the caller's object.
        JS::MutableHandleObject object = *handle;
        if (value.isNullOrUndefined()) {
            object.set(nullptr);
            return true;
        }
        JSObject* converted = value.isObject() ? &value.toObject() : JS::ToObject(cx, value);
        object.set(converted);
        return converted != nullptr;
    }
    default:
        return false;
    }
}

} // namespace

bool ConvertArguments(JSContext* cx, const JS::CallArgs& args, const char* format,
                      std::initializer_list<ArgumentOutput> outputs)
{
    auto output = outputs.begin();
    bool optional = false;
    unsigned index = 0;
    for (const char* letter = format; *letter != '\0'; ++letter) {
        if (*letter == '/') {
            optional = true;
            continue;
        }
        // The type check comes before the test for absence, so a wrong output list fails even when
        // the script leaves the optional argument out.
        if (output == outputs.end() || !Matches(*letter, *output))
            return false;
        // Only a missing argument keeps its preset: an explicit undefined is converted, to NaN for
        // "d" and 0 for "i". With "SS/idb" and three arguments, the last two outputs stay as they
        // were.
        if (index >= args.length()) {
            if (!optional)
                return false;
        } else if (!Convert(cx, *letter, args[index], *output)) {
            return false;
        }
        // The output advances for absent arguments too, otherwise the final check would take them
        // for surplus outputs.
        ++output;
        ++index;
    }
    return output == outputs.end();
}

} // namespace Scripting
