// The FORMAT engine: a format text and a sequence of objects become text on a
// stream. Directives: %S readable form, %s plain form, %d INTEGER, %f and %F
// FLOAT (plain and readable), %N FIXPOINT, %c CHAR, %C money with the
// currency symbol of the variable CURRENCY (%*C with "&nbsp;" for blanks),
// %_ skips an argument; % before any other character writes that character.
// Stream::Format and Stream::Printf are declared in ExprStream.h.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Expr {

struct Object;
struct StringObject;

// A new writable STRING of the formatted text. Throws "Number of arguments
// to FORMAT / PRINTF doesn't match format string." when a directive finds no
// argument left, and the conversion errors of the number directives.
StringObject* FormatToString(std::u16string_view format, std::initializer_list<Object*> arguments);

} // namespace Expr
