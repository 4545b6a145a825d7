// The script classes of elements: Element (whose prototype the others
// inherit), the fifteen element classes and Dummy. An object of an element
// class holds its wrapper in reserved slot 0 and owns it: the finalizer
// deletes the wrapper, which deletes its element only while it still owns
// it. Objects made by the Element constructor and the prototypes hold none.
#pragma once

#include "Scripting/Engine/ScriptClasses.h"

#include <js/CallArgs.h>
#include <js/Class.h>
#include <js/TypeDecls.h>

#include <cstdint>

namespace Scripting {

class Element;

extern const JSClass ElementClass;
extern const JSClass DummyClass;
// The classes DrillHole to PrintGraphic, in the order of the script element
// types 1 to 15.
extern const JSClass ElementTypeClasses[15];

// The constructor of Element: an object without wrapper.
bool ElementConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// The constructor of Dummy: always fails with "Cannot create a dummy element
// by script.".
bool DummyConstructor(JSContext* cx, unsigned argc, JS::Value* vp);

// The class of the script element type (1 to 15).
ScriptClassId ElementClassOfType(std::int32_t typeCode);
// The JSClass of a class of the table.
const JSClass* JSClassOf(ScriptClassId id);

// Whether the object is not null and of the class itself (not through its
// prototype).
bool IsObjectOfClass(JSObject* object, ScriptClassId id);

// The wrapper the object holds when it is an object of an element class or
// Dummy; null otherwise and for an object without wrapper.
Element* ElementOf(JSObject* object);

// The wrapper of the this object when it wraps an element; null, with
// "<name>: called with wrong arguments" reported, otherwise.
Element* ElementOfThis(JSContext* cx, const JS::CallArgs& args, const char* reportName);

// The wrapper of an argument that must be an element object (one of the
// fifteen classes): false, with "In <name>: parameter <n> is not an
// Element." thrown into the script, for anything else; true otherwise, the
// wrapper null for an object without one (a prototype).
bool ElementArgument(JSContext* cx, JSObject* object, const char* reportName, int parameter, Element*& wrapper);

} // namespace Scripting
