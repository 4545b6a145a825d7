// The script class Dialog: a dialog that a script describes control by
// control and then shows through the application's dialog hook. Each
// object owns its dialog description (reserved slot 0), traces the
// parameter objects of its records and frees the description when the
// engine finalizes it. Registered only when the dialog hook is set.
#pragma once

#include "Scripting/Facade/DialogData.h"

#include <js/CallArgs.h>
#include <js/Class.h>
#include <js/PropertySpec.h>
#include <js/TypeDecls.h>

namespace Scripting {

extern const JSClass DialogClass;

// The methods, in the order of the class's method table.
extern const JSFunctionSpec DialogMethods[];

// The constructor "Dialog" (title, optional width and height: "S/dd"): a
// new description with the title, and a size record when width and height
// are both greater than 0.
bool DialogConstructor(JSContext* cx, unsigned argc, JS::Value* vp);

// The description of a Dialog object; null for an object of another class
// or a prototype.
DialogData* DialogDataOf(JSObject* object);

// The description of the call's this object for a method of the class;
// null after the report (under the name) when this is no Dialog.
DialogData* DialogOfThis(JSContext* cx, const JS::CallArgs& args, const char* reportName);

} // namespace Scripting
