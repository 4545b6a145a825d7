// The parameter objects of script-built dialogs: any script object with a
// method get (no arguments, the current value) and a method set (one
// argument, the new value).
#pragma once

#include <js/RootingAPI.h>
#include <js/Value.h>

namespace Scripting {

// The value that the object's get gives. When get cannot be read or the
// call fails (a missing get included), logs the error and gives false,
// which the value controls refuse; the engine's exception is cleared.
JS::Value getparamval(JSContext* cx, JS::HandleObject parameter);

// Calls the object's set with the value; whether the call succeeded. When
// set cannot be read or the call fails, logs the error and gives false; the
// engine's exception (set's own, say) stays pending.
bool setparamval(JSContext* cx, JS::HandleObject parameter, JS::HandleValue value);

} // namespace Scripting
