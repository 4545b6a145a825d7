// The conversion of a native's arguments by a format of letters: "S" a
// string, "d" a number, "i" a 32-bit integer, "b" a boolean, "o" an object
// (null and undefined give none, another value its wrapper object); the
// letters after "/" are optional. The engine's usual conversions apply (a
// number given for "S" becomes its text).
#pragma once

#include <js/CallArgs.h>
#include <js/RootingAPI.h>

#include <cstdint>
#include <initializer_list>
#include <variant>

#include <wx/string.h>

namespace Scripting {

// Where one argument goes, by the type of its letter.
using ArgumentOutput = std::variant<wxString*, double*, std::int32_t*, bool*, JS::MutableHandleObject>;

// Converts the call's arguments into the outputs, one for each letter, in
// order. An optional output whose argument is absent keeps its value, so
// the caller presets it with the default; arguments beyond the format are
// ignored. False when a required argument is missing, when a conversion
// fails (the engine's exception then pending) or when the outputs do not
// match the letters; nothing is reported.
bool ConvertArguments(JSContext* cx, const JS::CallArgs& args, const char* format,
                      std::initializer_list<ArgumentOutput> outputs);

} // namespace Scripting
