// Entry points to call by hand from a debugger attached to the running
// program. Nothing in the program calls them. Each writes narrow text to the
// process's standard output; those that need a context are handed it.
#pragma once

#include <string>

class wxDateTime;

namespace Expr {

class Context;
struct Function;
struct Object;

// The readable form of the object and "\n", in the local character set;
// "Object is null.\n" for null.
void DebugDumpObject(Object* object);
// "Vector length " and the count, then every element as DebugDumpObject
// writes it; "Not a vector.\n" for anything else.
void DebugDumpVector(Object* object);
// The same header, then "index: address, tyid = type number" per element.
void DebugDumpVectorAddresses(Object* object);
// The allocation statistics text, no line break.
void DebugPrintAllocStatistics();
// The text in double quotes and a line feed.
void DebugDumpText(const std::u16string& text);
// The date and time in local time in the "%c" notation, no line break.
void DebugDumpDateTime(const wxDateTime& time);
// The dumps of ExprDiagnostics.h for the context, then "\n".
void DebugPrintVariableBindings(Context& context);
void DebugPrintFunctionBindings(Context& context);
void DebugPrintCallTrace(Context& context);
// The global function or the value in force of the name (in the local
// character set) in the context; null when there is none.
Function* DebugFindFunction(Context& context, const char* name);
Object* DebugFindValue(Context& context, const char* name);

} // namespace Expr
