// The constructors and method tables of the script classes DrillHole,
// RectHole, DHole, CurvedSlot and Cavity. Each method calls the wrapper's
// operation of its name under the report name "<Class>.<Method>"; each
// constructor converts its arguments (-1 for an optional number left out;
// RectHole's corner radius 1.5) and makes its wrapper, under the class name.
#pragma once

#include <js/PropertySpec.h>
#include <js/TypeDecls.h>

namespace Scripting {

// "S/d": name, diameter.
bool DrillHoleConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S/ddd": name, width, height, corner radius.
bool RectHoleConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S/iddd": name, shape, diameter, width, height.
bool DHoleConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S/dddd": name, inner radius, width, arc length, corner radius.
bool CurvedSlotConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S": name.
bool CavityConstructor(JSContext* cx, unsigned argc, JS::Value* vp);

extern const JSFunctionSpec DrillHoleMethods[];
extern const JSFunctionSpec RectHoleMethods[];
extern const JSFunctionSpec DHoleMethods[];
extern const JSFunctionSpec CurvedSlotMethods[];
extern const JSFunctionSpec CavityMethods[];

} // namespace Scripting
