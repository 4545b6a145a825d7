#include "Scripting/Classes/GroupMethods.h"

#include "Scripting/Classes/ElementObjects.h"
#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/GroupWrapper.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>

namespace Scripting {

namespace {

// "o": an element object, else "Group.SetRefElement: parameter 1 is not an
// Element."; one without wrapper changes nothing; one that is no member
// "Group.SetRefElement: Element not member of group.".
bool SetRefElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    return OnWrapper<Group>(cx, argc, vp, "Group.SetRefElement", "o", {&object},
                            [&](Group& group, const JS::CallArgs& args) {
                                if (!IsElementObject(cx, object))
                                    throw ScriptError("Group.SetRefElement: parameter 1 is not an Element.");
                                const Element* member = ElementOf(object);
                                if (member != nullptr && member->element != nullptr && !group.SetRefElement(*member))
                                    throw ScriptError("Group.SetRefElement: Element not member of group.");
                                return ReturnThis(args);
                            });
}

// "o": an element object, else "In Group.AddElement: parameter 1 is not an
// Element."; one without wrapper changes nothing.
bool AddElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    return OnWrapper<Group>(cx, argc, vp, "Group.AddElement", "o", {&object},
                            [&](Group& group, const JS::CallArgs& args) {
                                Element* member = nullptr;
                                if (!ElementArgument(cx, object, "Group.AddElement", 1, member))
                                    return false;
                                if (member != nullptr)
                                    group.AddElement(*member);
                                return ReturnThis(args);
                            });
}

// An array of one new object per member that has a script class, null
// where the object cannot be made.
bool Elements(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnWrapper<Group>(cx, argc, vp, "Group.Elements", "", {}, [&](Group& group, const JS::CallArgs& args) {
        std::vector<std::unique_ptr<Element>> members = group.Elements();
        ScriptEnv_JS* environment = &EnvironmentOf(cx);
        JS::RootedObject array(cx, JS::NewArrayObject(cx, members.size()));
        if (!array || environment == nullptr) {
            args.rval().setNull();
            return !JS_IsExceptionPending(cx);
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            JS::RootedValue cell(cx, JS::NullValue());
            if (JSObject* object = make_jsobject_from_element(*environment, std::move(members[i])))
                cell.setObject(*object);
            else
                JS_ClearPendingException(cx);
            if (!JS_SetElement(cx, array, static_cast<std::uint32_t>(i), cell))
                return false;
        }
        args.rval().setObject(*array);
        return true;
    });
}

// "S": a new object of the first member of exactly that name; false when
// no member has it, null when its object cannot be made.
bool FindElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString name;
    return OnWrapper<Group>(cx, argc, vp, "Group.FindElement", "S", {&name},
                            [&](Group& group, const JS::CallArgs& args) {
                                std::unique_ptr<Element> member = group.FindElement(name);
                                ScriptEnv_JS* environment = &EnvironmentOf(cx);
                                if (!member || environment == nullptr)
                                    return ReturnBoolean(args, false);
                                JSObject* object = make_jsobject_from_element(*environment, std::move(member));
                                if (object == nullptr) {
                                    JS_ClearPendingException(cx);
                                    args.rval().setNull();
                                } else {
                                    args.rval().setObject(*object);
                                }
                                return true;
                            });
}

} // namespace

const JSFunctionSpec GroupMethods[] = {
    JS_FN("RefPoint", (FacadeMethod<"Group.RefPoint", "", &Group::RefPoint>), 0, 0),
    JS_FN("SetRefElement", SetRefElement, 1, 0),
    JS_FN("SetRefPoint", (FacadeMethod<"Group.SetRefPoint", "i", &Group::SetRefPoint>), 1, 0),
    JS_FN("AddElement", AddElement, 1, 0),
    JS_FN("Elements", Elements, 0, 0),
    JS_FN("Count", (FacadeMethod<"Group.Count", "", &Group::Count>), 0, 0),
    JS_FN("FindElement", FindElement, 1, 0),
    JS_FS_END,
};

} // namespace Scripting
