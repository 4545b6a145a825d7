/*
 * Gives scripts access to a panel's undo history. Each function takes a Frontpanel object as its
 * first argument, finds the panel behind it and calls the facade function of the same name; the
 * shared pointer keeps the handle alive meanwhile. Functions that change the history run inside
 * CallFacade, the counting ones call the facade directly.
 */
#include "Scripting/Globals/UndoGlobals.h"

#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Facade/PanelUndo.h"

#include <memory>

#include <js/CallArgs.h>
#include <js/Object.h>
#include <jsapi.h>

namespace Scripting::Global {

namespace {

// The common body of PanelUndo and PanelRedo. What step returns becomes the script's boolean
// result, so a step that answers false is an ordinary result and raises nothing.
template <class Step>
bool ChangeHistory(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, Step&& step)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    if (!ConvertArgumentsOr(cx, args, reportName, "o", {&object}))
        return false;
    const std::shared_ptr<Frontpanel> handle = FrontpanelArgument(cx, object, reportName, 1);
    if (!handle)
        return false;
    return CallFacade(cx, [&] { return ReturnBoolean(args, step(*handle->panel)); });
}

template <class Count>
bool CountSteps(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, Count&& count)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    if (!ConvertArgumentsOr(cx, args, reportName, "o", {&object}))
        return false;
    // A Frontpanel object without a panel counts no steps.
    if (!object || JS::GetClass(object) != &FrontpanelClass) {
        // Called for its report on the unsuitable argument; its result is not needed, as the class
        // test has already decided.
        FrontpanelArgument(cx, object, reportName, 1);
        return false;
    }
    const std::shared_ptr<Frontpanel> handle = FrontpanelOf(object);
    // Both the handle and its panel are tested before count gets a reference, and either one
    // missing gives 0.
    return ReturnInteger(args, handle && handle->panel ? count(*handle->panel) : 0);
}

} // namespace

bool PanelUndo(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // The qualified name is needed: a plain PanelUndo would find this native, which hides the
    // facade function of the same name.
    return ChangeHistory(cx, argc, vp, "PanelUndo",
                         [](Halvorn::PWCore::Platte& panel) { return Scripting::PanelUndo(panel); });
}

bool PanelRedo(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return ChangeHistory(cx, argc, vp, "PanelRedo",
                         [](Halvorn::PWCore::Platte& panel) { return Scripting::PanelRedo(panel); });
}

bool GetPanelUndoCount(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return CountSteps(cx, argc, vp, "GetPanelUndoCount",
                      [](const Halvorn::PWCore::Platte& panel) { return Scripting::GetPanelUndoCount(panel); });
}

bool GetPanelRedoCount(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return CountSteps(cx, argc, vp, "GetPanelRedoCount",
                      [](const Halvorn::PWCore::Platte& panel) { return Scripting::GetPanelRedoCount(panel); });
}

bool NestUndosSince(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    std::int32_t since = 0;
    if (!ConvertArgumentsOr(cx, args, "NestUndosSince", "oi", {&object, &since}))
        return false;
    const std::shared_ptr<Frontpanel> handle = FrontpanelArgument(cx, object, "NestUndosSince", 1);
    if (!handle)
        return false;
    // The script gets true once the facade call has returned normally.
    return CallFacade(cx, [&] {
        Scripting::NestUndosSince(*handle->panel, since);
        args.rval().setBoolean(true);
        return true;
    });
}

} // namespace Scripting::Global
