// The FORMAT engine: a format text and a sequence of objects become text on a
// stream. Directives: %S readable form, %s plain form, %d INTEGER, %f and %F
// FLOAT (plain and readable), %N FIXPOINT, %c CHAR, %C money with the
// currency symbol that the variable CURRENCY of the formatting interpreter
// chooses (%*C with "&nbsp;" for blanks; no symbol without an interpreter),
// %_ skips an argument; % before any other character writes that character.
// Stream::Format and Stream::Printf are declared in ExprStream.h.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Expr {

class Context;
struct Object;
struct StringObject;

// A new writable STRING of the formatted text. Throws "Number of arguments
// to FORMAT / PRINTF doesn't match format string." when a directive finds no
// argument left, and the conversion errors of the number directives. %C takes
// its currency symbol from the context's CURRENCY.
StringObject* FormatToString(Context& context, std::u16string_view format, std::initializer_list<Object*> arguments);
// The same without an interpreter: %C writes its amount without a symbol.
StringObject* FormatToString(std::u16string_view format, std::initializer_list<Object*> arguments);

} // namespace Expr
