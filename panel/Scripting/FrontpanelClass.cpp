/*
 * Ties a script object to a shared panel handle by keeping a heap-allocated shared_ptr in reserved
 * slot 0. NewFrontpanelObject fills the slot, FrontpanelOf copies the pointer out, and the
 * finalizer deletes the box, which gives up one share and leaves other owners untouched. An object
 * made by the script constructor has an empty slot and so yields no handle.
 */
#include "Scripting/FrontpanelClass.h"

#include "Scripting/ScriptEnv.h"

#include <js/Object.h>
#include <jsapi.h>

namespace Scripting {

namespace {

using HandleBox = std::shared_ptr<Frontpanel>;

void FinalizeFrontpanel(JS::GCContext*, JSObject* object)
{
    // An unset slot gives null here, and deleting null does nothing, so objects without a handle
    // need no special case.
    delete JS::GetMaybePtrFromReservedSlot<HandleBox>(object, 0);
}

const JSClassOps frontpanelOps = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FinalizeFrontpanel, nullptr, nullptr, nullptr,
};

// Gives the object its share of the handle.
void HoldHandle(JSObject* object, const std::shared_ptr<Frontpanel>& handle)
{
    if (handle)
        JS::SetReservedSlot(object, 0, JS::PrivateValue(new HandleBox(handle)));
}

} // namespace

const JSClass FrontpanelClass = {
    "Frontpanel", JSCLASS_HAS_RESERVED_SLOTS(1) | JSCLASS_FOREGROUND_FINALIZE, &frontpanelOps, nullptr, nullptr,
    nullptr,
};

const JSFunctionSpec FrontpanelMethods[] = {
    JS_FS_END,
};

bool FrontpanelConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JSObject* object = JS_NewObjectForConstructor(cx, &FrontpanelClass, args);
    if (object == nullptr)
        return false;
    args.rval().setObject(*object);
    return true;
}

JSObject* NewFrontpanelObject(JSContext* cx, const std::shared_ptr<Frontpanel>& handle)
{
    ScriptEnv_JS* environment = ScriptEnvironment();
    // No engine exception is set on this path; the caller just gets null.
    if (environment == nullptr)
        return nullptr;
    JS::RootedObject prototype(cx, environment->Prototype(ScriptClassId::Frontpanel));
    JSObject* object = JS_NewObjectWithGivenProto(cx, &FrontpanelClass, prototype);
    if (object != nullptr)
        HoldHandle(object, handle);
    return object;
}

std::shared_ptr<Frontpanel> FrontpanelOf(JSObject* object)
{
    // The class check must precede the slot read, since slot 0 of another class could hold
    // something unrelated.
    if (object == nullptr || JS::GetClass(object) != &FrontpanelClass)
        return nullptr;
    const HandleBox* box = JS::GetMaybePtrFromReservedSlot<HandleBox>(object, 0);
    return box != nullptr ? *box : nullptr;
}

} // namespace Scripting
