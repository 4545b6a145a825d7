// The global script functions around a run: EvalFile ("S": runs a script
// file in the global object, its completion value the result), AppScriptPath
// (the application script folder), Print ("S": to the print buffer),
// WriteLog ("SS": the text appended to the file as UTF-8), Error ("S": fails
// with the text and a line feed as a catchable error), Halt (sets the halt
// flag and ends the script uncatchably), _ ("S": the text through the
// message catalogues) and __ ("S": the part of "German|English|French" for
// the program's language).
#pragma once

#include <js/RootingAPI.h>
#include <js/TypeDecls.h>

namespace Scripting::Global {

// Empty name: "EvalFile: Missing filename.". A file that cannot be opened
// or read: no error, no result. A file that does not compile: "EvalFile:
// Couldn't compile script."; one that fails while running (its own
// exception, Error, Halt, a stop): "EvalFile: Script failed.". The file's
// name is on the script-name stack while it compiles and runs, and only
// then.
bool EvalFile(JSContext* cx, unsigned argc, JS::Value* vp);
bool AppScriptPath(JSContext* cx, unsigned argc, JS::Value* vp);
bool Print(JSContext* cx, unsigned argc, JS::Value* vp);
// A file that cannot be opened gets nothing; the call succeeds in every
// case and holds no file open afterwards.
bool WriteLog(JSContext* cx, unsigned argc, JS::Value* vp);
// Called with new (new Error(text)), it is the engine's own Error
// constructor, so that scripts still make and test errors.
bool Error(JSContext* cx, unsigned argc, JS::Value* vp);
// Lets the global Error, once defined over the engine's own, construct as
// that one (kept with it) and share its prototype; false, with the engine's
// exception pending, when it cannot.
bool AdoptStandardError(JSContext* cx, JS::HandleObject global, JS::HandleValue standard);
bool Halt(JSContext* cx, unsigned argc, JS::Value* vp);
// Without a toolkit locale both return the text unchanged.
bool Translate(JSContext* cx, unsigned argc, JS::Value* vp);
bool LanguagePart(JSContext* cx, unsigned argc, JS::Value* vp);

} // namespace Scripting::Global
