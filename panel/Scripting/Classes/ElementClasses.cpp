/*
 * Defines the JSClass objects of the script elements and the ways to get from a script object to
 * its C++ wrapper. Classes are told apart by the address of their JSClass, so each must exist
 * once. ElementOf does the basic lookup in reserved slot 0; ElementOfThis and ElementArgument add
 * the check that the wrapper still has an element, and the report to the script.
 */
#include "Scripting/Classes/ElementClasses.h"

#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/JsErrors.h"
#include "Scripting/Facade/ScriptElement.h"

#include <js/Object.h>
#include <jsapi.h>

namespace Scripting {

namespace {

// An object that never received a wrapper has an empty slot, which reads as null, and deleting
// null does nothing.
void FinalizeElementObject(JS::GCContext*, JSObject* object)
{
    delete JS::GetMaybePtrFromReservedSlot<Element>(object, 0);
}

// Finalize is the seventh hook. There is no trace hook, so the collector learns nothing from here
// about script objects a wrapper may refer to.
const JSClassOps elementOps = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FinalizeElementObject, nullptr, nullptr, nullptr,
};

// Foreground finalization keeps the deletion of wrappers off the engine's background thread.
constexpr std::uint32_t ElementClassFlags = JSCLASS_HAS_RESERVED_SLOTS(1) | JSCLASS_FOREGROUND_FINALIZE;

constexpr JSClass ElementObjectClass(const char* name)
{
    return JSClass{name, ElementClassFlags, &elementOps, nullptr, nullptr, nullptr};
}

} // namespace

const JSClass ElementClass = ElementObjectClass("Element");
const JSClass DummyClass = ElementObjectClass("Dummy");
const JSClass ElementTypeClasses[15] = {
    ElementObjectClass("DrillHole"),     ElementObjectClass("RectHole"),      ElementObjectClass("DHole"),
    ElementObjectClass("CurvedSlot"),    ElementObjectClass("Cavity"),        ElementObjectClass("DxfContour"),
    ElementObjectClass("TextEngraving"), ElementObjectClass("HpglEngraving"), ElementObjectClass("Line"),
    ElementObjectClass("Rectangle"),     ElementObjectClass("Ellipse"),       ElementObjectClass("Group"),
    ElementObjectClass("Bolt"),          ElementObjectClass("PressNut"),      ElementObjectClass("PrintGraphic"),
};

bool ElementConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JSObject* object = JS_NewObjectForConstructor(cx, &ElementClass, args);
    if (object == nullptr)
        return false;
    args.rval().setObject(*object);
    return true;
}

bool DummyConstructor(JSContext* cx, unsigned, JS::Value*)
{
    ThrowIntoScript(cx, ScriptError("Cannot create a dummy element by script."));
    return false;
}

// Plain addition without a range check: type 6 gives DxfContour only while ScriptClassId lists the
// classes directly after Element in the order of the types.
ScriptClassId ElementClassOfType(std::int32_t typeCode)
{
    return static_cast<ScriptClassId>(static_cast<std::int32_t>(ScriptClassId::Element) + typeCode);
}

const JSClass* JSClassOf(ScriptClassId id)
{
    for (const ScriptClassRow& row : ScriptClassTable())
        if (row.id == id)
            return row.jsClass;
    return nullptr;
}

// An id missing from the table yields a null class, which equals no object's class, so the answer
// is false.
bool IsObjectOfClass(JSObject* object, ScriptClassId id)
{
    return object != nullptr && JS::GetClass(object) == JSClassOf(id);
}

Element* ElementOf(JSObject* object)
{
    if (object == nullptr)
        return nullptr;
    const JSClass* jsClass = JS::GetClass(object);
    // ElementClass is left out of the comparison, so an object made by the Element constructor
    // gives null.
    bool elementClass = jsClass == &DummyClass;
    for (const JSClass& candidate : ElementTypeClasses)
        elementClass = elementClass || jsClass == &candidate;
    return elementClass ? JS::GetMaybePtrFromReservedSlot<Element>(object, 0) : nullptr;
}

Element* ElementOfThis(JSContext* cx, const JS::CallArgs& args, const char* reportName)
{
    Element* wrapper = args.thisv().isObject() ? ElementOf(&args.thisv().toObject()) : nullptr;
    if (wrapper == nullptr || wrapper->element == nullptr) {
        ReportWrongArguments(cx, reportName);
        return nullptr;
    }
    return wrapper;
}

bool ElementArgument(JSContext* cx, JSObject* object, const char* reportName, int parameter, Element*& wrapper)
{
    wrapper = nullptr;
    if (!IsElementObject(cx, object)) {
        ThrowIntoScript(cx, NotAnElement(reportName, parameter));
        return false;
    }
    wrapper = ElementOf(object);
    // A wrapper that has lost its element is treated like none at all. The result is still true,
    // so callers have to test the wrapper as well.
    if (wrapper != nullptr && wrapper->element == nullptr)
        wrapper = nullptr;
    return true;
}

} // namespace Scripting
