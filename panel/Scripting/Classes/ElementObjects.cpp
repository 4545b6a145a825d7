/*
 * Joins element wrappers to script objects by keeping the wrapper's pointer in reserved slot 0 of
 * an object whose class follows from the wrapper's type.
 */
#include "Scripting/Classes/ElementObjects.h"

#include "Scripting/Classes/ElementClasses.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/ScriptSession.h"

#include <js/Conversions.h>
#include <js/Object.h>
#include <jsapi.h>

#include <utility>

#include <wx/log.h>

namespace Scripting {

// The wrapper must not be null, as its type is read at once.
JSObject* make_jsobject_from_element(ScriptEnv_JS& environment, std::unique_ptr<Element> wrapper)
{
    JSContext* cx = environment.Context();
    ScriptClassId id = ScriptClassId::Dummy;
    if (wrapper->typeCode > ScriptElementType::None && wrapper->typeCode <= ScriptElementType::Last)
        id = ElementClassOfType(wrapper->typeCode);
    else
        wxLogWarning("make_jsobject_from_element(): unsupported type, making dummy");
    JS::RootedObject prototype(cx, environment.Prototype(id));
    JSObject* object = JS_NewObjectWithGivenProto(cx, JSClassOf(id), prototype);
    // Ownership passes only after the object exists; until then the unique_ptr still deletes the
    // wrapper on failure.
    if (object != nullptr)
        JS::SetReservedSlot(object, 0, JS::PrivateValue(wrapper.release()));
    return object;
}

JSObject* WrapElementForScript(ScriptEnv_JS& environment, Halvorn::PWCore::Element* element)
{
    std::unique_ptr<Element> wrapper = MakeElementFromElement(ScriptSessionOf(environment.Context()), element);
    return wrapper ? make_jsobject_from_element(environment, std::move(wrapper)) : nullptr;
}

double jsv2d(JSContext* cx, JS::HandleValue value)
{
    double number = 0;
    if (!JS::ToNumber(cx, value, &number)) {
        // Without this the exception would stay pending although a number is returned. Text such
        // as "abc" does not come here: it converts to NaN, which is returned as is.
        JS_ClearPendingException(cx);
        wxLogError("jsval to double: conversion failed");
        return 0;
    }
    return number;
}

} // namespace Scripting
