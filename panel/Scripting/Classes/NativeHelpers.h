// What every native of the script interface does alike. A native has a
// report name: "Class.Method" for a method, the class name for a
// constructor, the function's name for a global function. It converts its
// arguments with ConvertArguments and reports a failure under that name; it
// checks its this object before its arguments; it calls the program inside
// CallFacade, so that a ScriptError becomes a script exception and no C++
// exception unwinds through the engine; it returns its this object when it
// has no result of its own.
#pragma once

#include "Scripting/Classes/ConvertArguments.h"
#include "Scripting/Engine/JsErrors.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/Frontpanel.h"

#include <js/CallArgs.h>
#include <js/Class.h>
#include <js/RootingAPI.h>

#include <exception>
#include <memory>
#include <utility>

#include <wx/string.h>

namespace Scripting {

// Reports "<name>: called with wrong arguments" to the script and writes
// "<name> called with wrong arguments " and a line end to the standard
// error stream.
void ReportWrongArguments(JSContext* cx, const char* reportName);

// Converts the arguments (ConvertArguments); on failure reports the wrong
// arguments under the name and returns false.
bool ConvertArgumentsOr(JSContext* cx, const JS::CallArgs& args, const char* reportName, const char* format,
                        std::initializer_list<ArgumentOutput> outputs);

// The handle that the this object of a Frontpanel method wraps; null, with
// "No frontpanel." reported, when this is not a Frontpanel object or wraps
// no panel.
std::shared_ptr<Frontpanel> FrontpanelThis(JSContext* cx, const JS::CallArgs& args);

// The program object in reserved slot 0 of the this object when that is an
// object of the class; null, with the wrong arguments reported under the
// name, otherwise (another object, a prototype, a primitive).
void* PrivateOfThis(JSContext* cx, const JS::CallArgs& args, const JSClass* jsClass, const char* reportName);

// Whether the object is one of the element classes (its own class, not its
// prototype chain); false for null.
bool IsElementObject(JSContext* cx, JSObject* object);

// "In <name>: parameter <n> is not an Element.", for an argument that must
// be an element (n counted from 1).
ScriptError NotAnElement(const char* reportName, int parameter);

// The handle of an argument that must be a panel. Not a Frontpanel object:
// "In <name>: parameter <n> is not of type Frontpanel." becomes the script
// exception. A Frontpanel object without a panel document: "Invalid
// frontpanel object" is reported. Both give null.
std::shared_ptr<Frontpanel> FrontpanelArgument(JSContext* cx, JS::HandleObject object, const char* reportName,
                                               int parameter);

// Runs the work, which returns whether the native succeeds. A ScriptError
// becomes the script exception; any other exception becomes a script
// exception of its text. Both give false.
template <class Work>
bool CallFacade(JSContext* cx, Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const ScriptError& error) {
        ThrowIntoScript(cx, error);
    } catch (const Halvorn::Goof& failure) {
        ThrowIntoScript(cx, ScriptError(Halvorn::JoinTexts(failure, "\n")));
    } catch (const std::exception& failure) {
        ThrowIntoScript(cx, ScriptError(wxString::FromUTF8(failure.what())));
    } catch (...) {
        ThrowIntoScript(cx, ScriptError("Unknown program error."));
    }
    return false;
}

// Results: this object (null when it is not an object), a number, an
// integer, a boolean, a string. Each returns whether it succeeded (false
// only when a string cannot be made, the engine's exception then pending).
bool ReturnThis(const JS::CallArgs& args);
bool ReturnNumber(const JS::CallArgs& args, double value);
bool ReturnInteger(const JS::CallArgs& args, std::int32_t value);
bool ReturnBoolean(const JS::CallArgs& args, bool value);
bool ReturnString(JSContext* cx, const JS::CallArgs& args, const wxString& text);

} // namespace Scripting
