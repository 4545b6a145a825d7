// How element wrappers reach scripts: the script object made for a wrapper
// or for an element that exists in a panel, and a script value read as a
// number.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

#include <js/TypeDecls.h>

#include <memory>

namespace Scripting {

class ScriptEnv_JS;

// A new script object of the class of the wrapper's type, on that class's
// prototype, holding the wrapper, which it then owns (the object's
// finalizer deletes it). A type of 0 or above 15 gives a Dummy object after
// the warning "make_jsobject_from_element(): unsupported type, making
// dummy". Null, with the wrapper deleted and the engine's exception
// pending, when the object cannot be made.
JSObject* make_jsobject_from_element(ScriptEnv_JS& environment, std::unique_ptr<Element> wrapper);

// The script object of a wrapper of the element, or null when the element
// has no script class (also for a null element).
JSObject* WrapElementForScript(ScriptEnv_JS& environment, Halvorn::PWCore::Element* element);

// The value as a number (the engine's conversion); 0, with the error
// "jsval to double: conversion failed" logged, when it does not convert.
double jsv2d(JSContext* cx, JS::HandleValue value);

} // namespace Scripting
