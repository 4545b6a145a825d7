// Errors between the engine and the program: the engine's report of a
// script that failed goes to the error buffer; a ScriptError of the program
// becomes a script exception that the script can catch.
#pragma once

#include "Scripting/Engine/ScriptError.h"

#include <js/TypeDecls.h>

#include <wx/string.h>

namespace Scripting {

// Takes the context's pending exception, if there is one (a compile error,
// an uncaught exception or an engine error), and reports it: appends to the
// error buffer the script's file name (empty when the report has none),
// ", l.", the line number, ": " and the message, without a line break, and
// sets the error line of the context's session to the line. The message is the engine's text ("SyntaxError:
// ...", "uncaught exception: ..."), but for a thrown object that is not an
// Error and has a string "message" it is that text. Nothing without a
// pending exception (a halt or a stop).
void ReportJsError(JSContext* cx);

// The entry ReportJsError appends: "<file>, l.<line>: <message>".
wxString ErrorReportEntry(const wxString& file, std::int32_t line, const wxString& message);

// Makes the error's text the pending exception: a plain object whose
// "message" is the text. When it cannot be made, the text is reported as an
// engine error instead (as an argument, never as the format). The caller
// then returns failure to the engine.
void ThrowIntoScript(JSContext* cx, const ScriptError& error);

} // namespace Scripting
