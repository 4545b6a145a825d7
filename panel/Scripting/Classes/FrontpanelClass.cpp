/*
 * Gives scripts a Frontpanel object that shares ownership of a panel. Reserved slot 0 points to a
 * shared_ptr on the heap, which HoldHandle puts there, FrontpanelOf copies out and the finalizer
 * deletes.
 */
#include "Scripting/Classes/FrontpanelClass.h"

#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"

#include <js/Object.h>
#include <jsapi.h>

namespace Scripting {

namespace {

using HandleBox = std::shared_ptr<Frontpanel>;

// Drops only this object's share; the panel lives on while others hold it. An unset slot reads as
// null, which delete accepts.
void FinalizeFrontpanel(JS::GCContext*, JSObject* object)
{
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

// Foreground finalizing keeps the release of the handle, and perhaps of the panel, off the
// engine's background threads.
const JSClass FrontpanelClass = {
    "Frontpanel", JSCLASS_HAS_RESERVED_SLOTS(1) | JSCLASS_FOREGROUND_FINALIZE, &frontpanelOps, nullptr, nullptr,
    nullptr,
};

bool FrontpanelConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    double thickness = 0, width = 0, height = 0;
    // Material and colour stay at 1 when the script leaves them out.
    std::int32_t material = 1, colour = 1;
    if (!ConvertArgumentsOr(cx, args, "Frontpanel", "Sddd/ii",
                            {&name, &thickness, &width, &height, &material, &colour}))
        return false;
    std::shared_ptr<Frontpanel> handle;
    const bool made = CallFacade(cx, [&] {
        handle = ScriptSessionOf(cx).Hooks().NewFrontpanelEx(name, thickness, width, height, material, colour);
        return true;
    });
    if (!made)
        return false;
    // Reached only after the hook succeeded, so a failed call leaves the current panel unchanged.
    ScriptSessionOf(cx).SetCurrentFrontpanel(handle);
    JSObject* object = JS_NewObjectForConstructor(cx, &FrontpanelClass, args);
    if (object == nullptr)
        return false;
    HoldHandle(object, handle);
    args.rval().setObject(*object);
    return true;
}

// Wraps an existing panel without making it current. Two calls give two distinct objects sharing
// one panel.
JSObject* NewFrontpanelObject(JSContext* cx, const std::shared_ptr<Frontpanel>& handle)
{
    ScriptEnv_JS* environment = &EnvironmentOf(cx);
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
    // The class check must precede the slot access, because slot 0 of an element object holds a
    // different type.
    if (object == nullptr || JS::GetClass(object) != &FrontpanelClass)
        return nullptr;
    const HandleBox* box = JS::GetMaybePtrFromReservedSlot<HandleBox>(object, 0);
    return box != nullptr ? *box : nullptr;
}

} // namespace Scripting
