// Printing objects into new STRINGs. The printer itself is Stream::Print
// (ExprStream.h): the readable form (WRITE, %S) writes strings in quotes with
// escapes, characters as #\c and floats so that they read back as the same
// double; the plain form (PRINT, %s) writes strings and characters as they
// are and floats in "%g" notation of the process's locale.
#pragma once

namespace Expr {

struct Object;
struct StringObject;

// A new writable STRING with the readable form of the object appended to the
// target's text (or to an empty text when no target is given).
StringObject* WriteToString(Object* object, StringObject* target = nullptr);
// The same with the plain form.
StringObject* PrintToString(Object* object, StringObject* target = nullptr);

} // namespace Expr
