// The script class Frontpanel: a script object that holds its own share of
// a panel's handle in reserved slot 0, released when the engine finalizes
// the object. So the global frontpanel of a run stays valid when the script
// makes another panel current, and every object keeps its panel for as long
// as a script can reach it.
#pragma once

#include "Scripting/Facade/Frontpanel.h"

#include <js/Class.h>
#include <js/TypeDecls.h>

#include <memory>

namespace Scripting {

extern const JSClass FrontpanelClass;

// The constructor "Frontpanel" (name, thickness, width, height in
// millimetres, optional material and colour, both 1 by default): a handle
// from the NewFrontpanelEx hook (the environment installs the default), which
// becomes the current script panel (cleared when the hook gives none); the
// object holds it. A ScriptError of the hook fails the constructor.
bool FrontpanelConstructor(JSContext* cx, unsigned argc, JS::Value* vp);

// A new Frontpanel object of the environment's prototype holding a share of
// the handle (none when the handle is empty); null, with the engine's
// exception pending, when it cannot be made.
JSObject* NewFrontpanelObject(JSContext* cx, const std::shared_ptr<Frontpanel>& handle);

// The handle that the object holds; empty for an object of another class or
// one without a handle.
std::shared_ptr<Frontpanel> FrontpanelOf(JSObject* object);

} // namespace Scripting
