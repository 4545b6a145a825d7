/*
 * Gives scripts the undo history of a panel: the native functions convert their arguments, resolve
 * the Frontpanel object to its panel through PanelArgument and hand the panel to the function of
 * the same name in the enclosing Scripting namespace. Undo, redo and nesting report an object
 * without a panel and do their work inside CallFacade; the two counts answer 0 for such an object
 * and call their function directly. Nothing is kept here between calls.
 */
#include "Scripting/UndoGlobals.h"

#include "Scripting/FrontpanelClass.h"
#include "Scripting/NativeHelpers.h"
#include "Scripting/PanelUndo.h"

#include <js/CallArgs.h>
#include <js/Object.h>
#include <jsapi.h>

namespace Scripting::Global {

namespace {

// The panel of the Frontpanel argument; null after the type error (the
// argument is not a Frontpanel object) or, with invalidReported, after
// "Invalid frontpanel object" (it has no panel); null without report
// otherwise. failed tells a reported null.
Halvorn::PWCore::Platte* PanelArgument(JSContext* cx, JS::HandleObject object, const char* reportName,
                                       bool invalidReported, bool& failed)
{
    failed = false;
    // The null test has to come first, since JS::GetClass needs an object. A real Frontpanel
    // object skips FrontpanelArgument unless invalidReported is set, so a counting call on one
    // without a panel raises nothing.
    if (!object || JS::GetClass(object) != &FrontpanelClass || invalidReported) {
        failed = FrontpanelArgument(cx, object, reportName, 1) == nullptr;
        if (failed)
            return nullptr;
    }
    const std::shared_ptr<Frontpanel> handle = FrontpanelOf(object);
    return handle ? handle->panel.get() : nullptr;
}

template <class Step>
bool ChangeHistory(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, Step&& step)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // Rooted, so that a garbage collection during the call neither frees the object nor leaves a
    // stale pointer here.
    JS::RootedObject object(cx);
    if (!ConvertArgumentsOr(cx, args, reportName, "o", {&object}))
        return false;
    bool failed = false;
    Halvorn::PWCore::Platte* panel = PanelArgument(cx, object, reportName, true, failed);
    if (panel == nullptr)
        return false;
    return CallFacade(cx, [&] { return ReturnBoolean(args, step(*panel)); });
}

template <class Count>
bool CountSteps(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, Count&& count)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    if (!ConvertArgumentsOr(cx, args, reportName, "o", {&object}))
        return false;
    bool failed = false;
    const Halvorn::PWCore::Platte* panel = PanelArgument(cx, object, reportName, false, failed);
    // A null panel alone does not end the call: without failed it goes on to the count 0.
    // Returning false for it would signal an error to the engine with no exception reported.
    if (failed)
        return false;
    return ReturnInteger(args, panel != nullptr ? count(*panel) : 0);
}

} // namespace

bool PanelUndo(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // The Scripting:: qualifier is needed: inside this namespace the plain name finds the native
    // function itself, which hides the one that takes a panel.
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
    bool failed = false;
    Halvorn::PWCore::Platte* panel = PanelArgument(cx, object, "NestUndosSince", true, failed);
    if (panel == nullptr)
        return false;
    return CallFacade(cx, [&] {
        Scripting::NestUndosSince(*panel, since);
        // Set after the nesting has returned, so a script gets undefined as the result of a
        // completed call.
        args.rval().setUndefined();
        return true;
    });
}

} // namespace Scripting::Global
