/*
 * Passes order commands from scripts to the session's hooks. Each function names its typed locals,
 * if it has some, as outputs for OrderCall and gives it a lambda; OrderCall fills the locals from
 * the script arguments and then runs the lambda, which calls one hook with them. The locals
 * outlive the lambda because OrderCall runs it before returning.
 */
#include "Scripting/Globals/OrderGlobals.h"

#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"

#include <js/CallArgs.h>

namespace Scripting {

namespace {

// Converts the arguments under the report name, then runs the call inside
// CallFacade; no result.
template <class Call>
bool OrderCall(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, const char* format,
               std::initializer_list<ArgumentOutput> outputs, Call&& call)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // Outputs must match the format in order and type. Conversion comes first, so no hook runs on
    // wrong arguments.
    if (!ConvertArgumentsOr(cx, args, reportName, format, outputs))
        return false;
    return CallFacade(cx, [&] {
        // False from the lambda skips the result and is passed on as failure.
        if (!call(args))
            return false;
        args.rval().setUndefined();
        return true;
    });
}

} // namespace

bool OrderAddFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    // The "/" makes the count optional, so this start value is what the hook gets without it.
    std::int32_t count = 1;
    return OrderCall(cx, argc, vp, "OrderAddFrontpanel", "o/i", {&object, &count}, [&](const JS::CallArgs&) {
        // Resolved inside the lambda, after conversion has filled object; a null handle stops
        // before the hook.
        const std::shared_ptr<Frontpanel> handle = FrontpanelArgument(cx, object, "OrderAddFrontpanel", 1);
        if (!handle)
            return false;
        ScriptSessionOf(cx).Hooks().OrderAddFrontpanel(handle, count);
        return true;
    });
}

bool OrderAddFrontpanelFile(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString file;
    std::int32_t count = 1;
    return OrderCall(cx, argc, vp, "OrderAddFrontpanel", "S/i", {&file, &count}, [&](const JS::CallArgs&) {
        ScriptSessionOf(cx).Hooks().OrderAddFrontpanelFile(file, count);
        return true;
    });
}

bool OrderAddItem(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString article;
    // Without "/" in the format the count is required, so 0 is never ordered by default.
    std::int32_t count = 0;
    return OrderCall(cx, argc, vp, "OrderAddItem", "Si", {&article, &count}, [&](const JS::CallArgs&) {
        ScriptSessionOf(cx).Hooks().OrderAddItem(article, count);
        return true;
    });
}

bool OrderAddItemWithLength(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString article;
    std::int32_t count = 0;
    double length = 0;
    return OrderCall(cx, argc, vp, "OrderAddItem", "Sid", {&article, &count, &length}, [&](const JS::CallArgs&) {
        ScriptSessionOf(cx).Hooks().OrderAddItemWithLength(article, count, length);
        return true;
    });
}

bool OrderSetRemark(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString remark;
    return OrderCall(cx, argc, vp, "OrderSetRemark", "S", {&remark}, [&](const JS::CallArgs&) {
        ScriptSessionOf(cx).Hooks().OrderSetRemark(remark);
        return true;
    });
}

bool OrderProcessQueue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OrderCall(cx, argc, vp, "OrderProcessQueue", "", {}, [&](const JS::CallArgs&) {
        ScriptSessionOf(cx).Hooks().OrderProcessQueue();
        return true;
    });
}

} // namespace Scripting
