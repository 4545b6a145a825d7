/*
 * Connects scripts with the session's current panel, its hooks and the file functions. Functions
 * that create or load something do the work inside CallFacade and build the script object
 * afterwards, so the handle or wrapper is declared outside the lambda. A missing panel is an
 * ordinary result when creating or loading, but an error when adding or saving.
 */
#include "Scripting/Globals/PanelGlobals.h"

#include "Scripting/Classes/ElementObjects.h"
#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/PanelFiles.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"

#include <js/CallArgs.h>
#include <js/Object.h>
#include <jsapi.h>

namespace Scripting::Global {

namespace {

// The handle's new Frontpanel object as the result; false without handle.
bool ReturnFrontpanel(JSContext* cx, const JS::CallArgs& args, const std::shared_ptr<Frontpanel>& handle)
{
    // A missing panel is a value a script can test, not an exception.
    if (!handle)
        return ReturnBoolean(args, false);
    JSObject* object = NewFrontpanelObject(cx, handle);
    if (object == nullptr)
        return false;
    args.rval().setObject(*object);
    return true;
}

} // namespace

bool HasFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ReturnBoolean(args, ScriptSessionOf(cx).CurrentFrontpanel() != nullptr);
}

bool NewFrontpanelEx(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    double thickness = 0, width = 0, height = 0;
    // Used when the script leaves them out, since both follow the "/" in the format.
    std::int32_t material = 1, colour = 1;
    if (!ConvertArgumentsOr(cx, args, "NewFrontpanelEx", "Sddd/ii",
                            {&name, &thickness, &width, &height, &material, &colour}))
        return false;
    std::shared_ptr<Frontpanel> handle;
    if (!CallFacade(cx, [&] {
            handle = ScriptSessionOf(cx).Hooks().NewFrontpanelEx(name, thickness, width, height, material, colour);
            return true;
        }))
        return false;
    // Done before the script object is made, so the panel stays current even if that fails.
    // Without a handle the former current panel is not replaced here.
    if (handle)
        ScriptSessionOf(cx).SetCurrentFrontpanel(handle);
    return ReturnFrontpanel(cx, args, handle);
}

bool AddFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    if (!ConvertArgumentsOr(cx, args, "AddFrontpanel", "o", {&object}))
        return false;
    // The class must be checked before FrontpanelOf reads the object. FrontpanelArgument is called
    // here for its error report only; its result is dropped.
    if (!object || JS::GetClass(object) != &FrontpanelClass) {
        FrontpanelArgument(cx, object, "AddFrontpanel", 1);
        return false;
    }
    // A handle without panel goes to the hook, which releases the current
    // panel with it.
    const std::shared_ptr<Frontpanel> handle = FrontpanelOf(object);
    if (!handle) {
        JS_ReportErrorUTF8(cx, "Invalid frontpanel object");
        return false;
    }
    bool shown = false;
    if (!CallFacade(cx, [&] {
            shown = ScriptSessionOf(cx).Hooks().AddFrontpanel(handle);
            return true;
        }))
        return false;
    // This is false with no exception pending: the engine ends the script, and a catch block in it
    // does not run.
    if (!shown)
        return false;
    // True, so that a script can test the call (the tool scripts do).
    args.rval().setBoolean(true);
    return true;
}

bool LoadFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString file, name;
    if (!ConvertArgumentsOr(cx, args, "LoadFrontpanel", "SS", {&file, &name}))
        return false;
    std::shared_ptr<Frontpanel> handle;
    if (!CallFacade(cx, [&] {
            // The qualifier is needed: inside this namespace the plain name would find this
            // function instead of the facade's.
            handle = Scripting::LoadFrontpanel(ScriptSessionOf(cx), file, name);
            return true;
        }))
        return false;
    return ReturnFrontpanel(cx, args, handle);
}

bool SaveFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    wxString file;
    bool overwrite = false;
    if (!ConvertArgumentsOr(cx, args, "SaveFrontpanel", "oSb", {&object, &file, &overwrite}))
        return false;
    if (!object || JS::GetClass(object) != &FrontpanelClass) {
        FrontpanelArgument(cx, object, "SaveFrontpanel", 1);
        return false;
    }
    const std::shared_ptr<Frontpanel> handle = FrontpanelOf(object);
    return CallFacade(cx, [&] {
        // Thrown inside CallFacade, which turns it into the script exception; past this test the
        // handle can be dereferenced.
        if (!handle)
            throw ScriptError("SaveFrontpanel(): no frontpanel");
        handle->SaveFrontpanel(file, overwrite);
        args.rval().setBoolean(true);
        return true;
    });
}

bool LoadMacro(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString path;
    if (!ConvertArgumentsOr(cx, args, "LoadMacro", "S", {&path}))
        return false;
    std::unique_ptr<Element> wrapper;
    if (!CallFacade(cx, [&] {
            wrapper = Scripting::LoadMacro(ScriptSessionOf(cx), path);
            return true;
        }))
        return false;
    ScriptEnv_JS* environment = &EnvironmentOf(cx);
    if (!wrapper || environment == nullptr) {
        // Null, where LoadFrontpanel gives false, tells the script that no element was made.
        args.rval().setNull();
        return true;
    }
    // Ownership of the wrapper moves into the call, so the null test has to stay above and the
    // wrapper must not be used below.
    JSObject* made = make_jsobject_from_element(*environment, std::move(wrapper));
    if (made == nullptr)
        return false;
    args.rval().setObject(*made);
    return true;
}

} // namespace Scripting::Global
