/*
 * Builds the method table that gives a script's Frontpanel object its behaviour. A call enters a
 * native, which takes the panel handle from this, converts the script arguments by a format string
 * and then runs its work inside CallFacade; OnPanel and OnPanelElement hold that sequence, and
 * SetBorderContour spells it out for its own class check. The work changes the panel through the
 * handle, or reads and writes integer and text keys of the outline, and sets the script result
 * itself. Natives hand back this, the passed element, a plain value or wrapped elements. Whether
 * the panel is marked modified is decided in each native, so a new one has to make that choice
 * explicitly.
 */
#include "Scripting/Classes/FrontpanelMethods.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"
#include "Scripting/Classes/ElementClasses.h"
#include "Scripting/Classes/ElementObjects.h"
#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/ScriptElement.h"
#include "Scripting/Facade/ScriptProperties.h"

#include <js/Array.h>
#include <js/Object.h>
#include <jsapi.h>

#include <vector>

namespace Scripting {

namespace {

// A method of the handle: checks this, converts the arguments, runs the
// work inside CallFacade.
template <class Work>
bool OnPanel(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, const char* format,
             std::initializer_list<ArgumentOutput> outputs, Work&& work)
{
    // The local shared_ptr keeps the panel alive for the whole call, even if the work leads to the
    // script object letting go of its own share.
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    const std::shared_ptr<Frontpanel> handle = FrontpanelThis(cx, args);
    // The handle is tested first, so no argument is converted for a wrong this. The outputs are
    // filled here, before the work runs.
    if (!handle || !ConvertArgumentsOr(cx, args, reportName, format, outputs))
        return false;
    // Work may throw a ScriptError, as InteractiveCoordinates does, so it runs under CallFacade
    // and not directly in the native, which the engine calls.
    return CallFacade(cx, [&] { return work(*handle, args); });
}

// The form for methods without arguments: empty format, no outputs, so the work starts right after
// the check of this.
template <class Work>
bool OnPanel(JSContext* cx, unsigned argc, JS::Value* vp, Work&& work)
{
    return OnPanel(cx, argc, vp, "", "", {}, std::forward<Work>(work));
}

// A method whose first argument must be an element object; the wrapper is
// null for one without (a prototype).
template <class Work>
bool OnPanelElement(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, const char* format,
                    std::initializer_list<ArgumentOutput> outputs, JS::HandleObject object, Work&& work)
{
    // The object parameter is a handle to the caller's rooted variable, and the same variable must
    // stand first in outputs. The conversion fills it, so it has a value only after
    // ConvertArgumentsOr; reading it earlier would give null.
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    const std::shared_ptr<Frontpanel> handle = FrontpanelThis(cx, args);
    if (!handle || !ConvertArgumentsOr(cx, args, reportName, format, outputs))
        return false;
    Element* wrapper = nullptr;
    // The 1 is the parameter's position as a script author counts it, so the element has to be the
    // first argument of a method built on this helper.
    if (!ElementArgument(cx, object, reportName, 1, wrapper))
        return false;
    return CallFacade(cx, [&] { return work(*handle, wrapper, args); });
}

// The common ending of changing methods: it sets the flag and makes this the result, which lets
// scripts chain calls. Its parameters match what OnPanel expects of a work, so SetModified passes
// it as it is.
bool Modified(Frontpanel& handle, const JS::CallArgs& args)
{
    handle.panel->SetModified();
    return ReturnThis(args);
}

// An array of script objects of the elements that have a script class.
bool ReturnElements(JSContext* cx, const JS::CallArgs& args, const std::vector<Halvorn::PWCore::Element*>& elements)
{
    ScriptEnv_JS* environment = &EnvironmentOf(cx);
    // The array starts empty and grows with each stored object, because the number of elements
    // that can be wrapped is not known beforehand. It is rooted since wrapping and storing can
    // trigger a garbage collection.
    JS::RootedObject array(cx, JS::NewArrayObject(cx, 0));
    if (!array || environment == nullptr)
        return false;
    std::uint32_t index = 0;
    for (Halvorn::PWCore::Element* element : elements) {
        JS::RootedObject object(cx, WrapElementForScript(*environment, element));
        if (!object) {
            // A null object has two meanings. With an exception pending it is a real failure and
            // ends the call; without one the element merely has no script class and is left out.
            if (JS_IsExceptionPending(cx))
                return false;
            continue;
        }
        // The index moves on only for a stored object, so the result has no holes: of three
        // elements whose second has no script class, the first lands at 0 and the third at 1, and
        // the length is 2.
        if (!JS_SetElement(cx, array, index++, object))
            return false;
    }
    args.rval().setObject(*array);
    return true;
}

// The script object of the element; false when it has no script class.
bool ReturnElementOrFalse(JSContext* cx, const JS::CallArgs& args, Halvorn::PWCore::Element* element)
{
    ScriptEnv_JS* environment = &EnvironmentOf(cx);
    // The raw pointer needs no root because nothing that could collect garbage runs between its
    // creation and the setObject below. Code added in between that allocates would need a
    // RootedObject.
    JSObject* object =
        element != nullptr && environment != nullptr ? WrapElementForScript(*environment, element) : nullptr;
    if (object == nullptr) {
        // A null element and an element without script class both end as false in the script; only
        // a pending exception makes the native itself fail. The two kinds of false must not be
        // mixed up: the return value reports failure to the engine, rval is the script's result.
        if (JS_IsExceptionPending(cx))
            return false;
        args.rval().setBoolean(false);
        return true;
    }
    args.rval().setObject(*object);
    return true;
}

// The argument itself as the result.
bool ReturnArgument(const JS::CallArgs& args)
{
    // The script gets back the very object it passed, not a new wrapper, so identity comparisons
    // hold. CallArgs::get gives undefined for an index beyond the passed arguments.
    args.rval().set(args.get(0));
    return true;
}

// Follows the sibling chain from the panel's first element and does not descend into groups. The
// pointers are gathered before any is wrapped, so creating script objects does not run in the
// middle of the walk. An empty panel gives an empty vector.
std::vector<Halvorn::PWCore::Element*> TopLevel(const Frontpanel& handle)
{
    std::vector<Halvorn::PWCore::Element*> elements;
    for (Halvorn::PWCore::Element* e = handle.panel->GetFirstElement(); e != nullptr; e = e->GetNext())
        elements.push_back(e);
    return elements;
}

// An integer of the outline by key; 0 without outline.
std::int32_t OutlineInt(const Frontpanel& handle, const wchar_t* key)
{
    // The 0 for a missing outline cannot be told from a stored 0; a caller that cares must test
    // Outline itself, as IsEngraving does.
    const Halvorn::PWCore::Border* outline = handle.Outline();
    return outline ? GetIntProperty(*outline, key) : 0;
}

// Without an outline the value is dropped silently, and the script sees no error.
void SetOutlineInt(Frontpanel& handle, const wchar_t* key, std::int32_t value)
{
    if (Halvorn::PWCore::Border* outline = handle.Outline())
        SetIntProperty(*outline, key, value);
}

// The coordinates are required, as the format has no optional part. A null wrapper skips the
// adding, while the modified mark and the return of this happen either way.
bool AddElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    double x = 0, y = 0;
    // The lambda is built before the conversion has run, so it must capture x and y by reference;
    // a copy would hold their initial zeros. The order of the outputs has to follow the letters of
    // the format: o for the object, then d for x and d for y.
    return OnPanelElement(cx, argc, vp, "Frontpanel.AddElement", "odd", {&object, &x, &y}, object,
                          [&](Frontpanel& handle, Element* wrapper, const JS::CallArgs& args) {
                              if (wrapper != nullptr)
                                  handle.AddElement(*wrapper, x, y);
                              return Modified(handle, args);
                          });
}

// The script gets false both when the handle finds no element of that name and when the found one
// has no script class.
bool FindElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString name;
    return OnPanel(cx, argc, vp, "Frontpanel.FindElement", "S", {&name},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       return ReturnElementOrFalse(cx, args, handle.FindElement(name));
                   });
}

// The panel is marked modified only if the handle reports that it removed the element. The result
// is the argument in either case, so a script cannot read success from it.
bool RemoveElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    return OnPanelElement(cx, argc, vp, "Frontpanel.RemoveElement", "o", {&object}, object,
                          [&](Frontpanel& handle, Element* wrapper, const JS::CallArgs& args) {
                              if (wrapper != nullptr && handle.RemoveElement(*wrapper))
                                  handle.panel->SetModified();
                              return ReturnArgument(args);
                          });
}

// Same pattern as RemoveElement: the mark depends on the handle's answer, and the element comes
// back whether it moved or not.
bool MoveElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    double x = 0, y = 0;
    return OnPanelElement(cx, argc, vp, "Frontpanel.MoveElement", "odd", {&object, &x, &y}, object,
                          [&](Frontpanel& handle, Element* wrapper, const JS::CallArgs& args) {
                              if (wrapper != nullptr && handle.MoveElement(*wrapper, x, y))
                                  handle.panel->SetModified();
                              return ReturnArgument(args);
                          });
}

// Asks the handle for the number. The array of Elements is no substitute for it, since elements
// without a script class are left out there.
bool Count(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp,
                   [](Frontpanel& handle, const JS::CallArgs& args) { return ReturnInteger(args, handle.Count()); });
}

bool Elements(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [cx](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnElements(cx, args, TopLevel(handle));
    });
}

// The two corners are passed on in the order the script gave them; nothing is sorted here. As in
// Elements, hits without a script class do not appear in the array.
bool ElementsInBoundingBox(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.ElementsInBoundingBox", "dddd", {&x1, &y1, &x2, &y2},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       return ReturnElements(cx, args, handle.ElementsInBoundingBox(x1, y1, x2, y2));
                   });
}

bool Thickness(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp,
                   [](Frontpanel& handle, const JS::CallArgs& args) { return ReturnNumber(args, handle.Thickness()); });
}

// The initial 0 never reaches the panel: when the number is missing or cannot be converted, the
// native returns before the work. The value is not range checked at this level.
bool SetThickness(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double thickness = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetThickness", "d", {&thickness},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetThickness(thickness);
                       return Modified(handle, args);
                   });
}

bool Height(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp,
                   [](Frontpanel& handle, const JS::CallArgs& args) { return ReturnNumber(args, handle.Height()); });
}

bool Width(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp,
                   [](Frontpanel& handle, const JS::CallArgs& args) { return ReturnNumber(args, handle.Width()); });
}

// The new height goes to the handle and this is returned; unlike in SetThickness, the native
// itself does not call Modified. SetWidth follows the same form.
bool SetHeight(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double height = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetHeight", "d", {&height},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetHeight(height);
                       return ReturnThis(args);
                   });
}

bool SetWidth(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double width = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetWidth", "d", {&width},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetWidth(width);
                       return ReturnThis(args);
                   });
}

// Read straight from the outline's key, whereas SetMaterial goes through the handle. The result is
// also 0 when the panel has no outline.
bool Material(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnInteger(args, OutlineInt(handle, L"Material"));
    });
}

bool SetMaterial(JSContext* cx, unsigned argc, JS::Value* vp)
{
    std::int32_t material = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetMaterial", "i", {&material},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetMaterial(material);
                       return Modified(handle, args);
                   });
}

// Reads the key MatColor, whose name differs from the script method's; 0 without outline.
bool MaterialColor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnInteger(args, OutlineInt(handle, L"MatColor"));
    });
}

bool SetMaterialColor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    std::int32_t colour = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetMaterialColor", "i", {&colour},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetMaterialColor(colour);
                       return Modified(handle, args);
                   });
}

// Returns a new two-element array of x and y; the third component of the stored point is not
// passed on. Changing that array does not move the origin, which takes SetOrigin.
bool Origin(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [cx](Frontpanel& handle, const JS::CallArgs& args) {
        const Halvorn::Point<long, 3u> origin = handle.panel->GetSettings().Origin;
        JS::RootedObject array(cx, JS::NewArrayObject(cx, 2));
        // The settings hold whole thousandths of the script's unit. Dividing by 1000.0 and not by
        // 1000 keeps the fraction: 12500 becomes 12.5, while integer division would give 12.
        if (!array || !JS_SetElement(cx, array, 0, origin.x / 1000.0) ||
            !JS_SetElement(cx, array, 1, origin.y / 1000.0))
            return false;
        args.rval().setObject(*array);
        return true;
    });
}

// Takes two separate numbers, not the array that Origin returns, so a script has to pass the two
// entries one by one.
bool SetOrigin(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double x = 0, y = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetOrigin", "dd", {&x, &y},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetOrigin(x, y);
                       return Modified(handle, args);
                   });
}

bool InteractiveCoordinates(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // The result type is written out because a lambda that only throws would be deduced as void,
    // and the work must yield a bool.
    return OnPanel(cx, argc, vp,
                   [](Frontpanel&, const JS::CallArgs&) -> bool { throw ScriptError("Not implemented."); });
}

bool IsModified(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnBoolean(args, handle.panel->IsModified());
    });
}

bool SetModified(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, Modified);
}

bool UnsetModified(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        handle.panel->ClearModified(false);
        return ReturnThis(args);
    });
}

// Marks the panel only when the handle reports that the group was dissolved. In contrast to
// RemoveElement the result is the panel, not the passed object.
bool Ungroup(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    return OnPanelElement(cx, argc, vp, "Frontpanel.Ungroup", "o", {&object}, object,
                          [&](Frontpanel& handle, Element* wrapper, const JS::CallArgs& args) {
                              if (wrapper != nullptr && handle.Ungroup(*wrapper))
                                  handle.panel->SetModified();
                              return ReturnThis(args);
                          });
}

// The slash makes the name optional; when it is left out, the default-constructed string goes to
// the handle.
bool GroupSelection(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString name;
    return OnPanel(cx, argc, vp, "Frontpanel.GroupSelection", "/S", {&name},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       Halvorn::PWCore::Element* group = handle.GroupSelection(name);
                       // No group means no change, hence no mark, and the script receives false.
                       // The mark is set before wrapping, so it stands even if the script object
                       // of a new group cannot be made.
                       if (group != nullptr)
                           handle.panel->SetModified();
                       return ReturnElementOrFalse(cx, args, group);
                   });
}

// Changing the selection does not count as a change of the panel here: neither this method nor
// Select or SelectElement sets the modified flag.
bool UnselectAll(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        handle.panel->ClearSelection(0);
        return ReturnThis(args);
    });
}

// Differs from SelectElement only in the handle operation it calls. A null wrapper leaves the
// selection alone and still returns this.
bool Select(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    return OnPanelElement(cx, argc, vp, "Frontpanel.Select", "o", {&object}, object,
                          [&](Frontpanel& handle, Element* wrapper, const JS::CallArgs& args) {
                              if (wrapper != nullptr)
                                  handle.Select(*wrapper);
                              return ReturnThis(args);
                          });
}

// The name is a field of the handle itself, so it does not depend on an outline.
bool Name(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp,
                   [cx](Frontpanel& handle, const JS::CallArgs& args) { return ReturnString(cx, args, handle.name); });
}

bool SelectElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::RootedObject object(cx);
    return OnPanelElement(cx, argc, vp, "Frontpanel.SelectElement", "o", {&object}, object,
                          [&](Frontpanel& handle, Element* wrapper, const JS::CallArgs& args) {
                              if (wrapper != nullptr)
                                  handle.SelectElement(*wrapper);
                              return ReturnThis(args);
                          });
}

// The engraving state of the outline: 0 milled only, 1 filled in, 2
// printed.
template <std::int32_t State>
bool IsEngraving(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // The outline test keeps a panel without outline from matching state 0, since OutlineInt gives
    // 0 there. As one key holds the state, filled in and printed exclude each other: with 2
    // stored, IsEngraving<1> is false and IsEngraving<2> is true.
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnBoolean(args, handle.Outline() != nullptr && OutlineInt(handle, L"Engraving") == State);
    });
}

// Both Unset methods of the table use state 0, so either one clears whatever was set: after
// SetPrinted has stored 2, UnsetFilledIn stores 0 and IsPrinted turns false. MarkModified is true
// for the two Set entries and false for the Unset ones.
template <std::int32_t State, bool MarkModified>
bool SetEngraving(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        SetOutlineInt(handle, L"Engraving", State);
        return MarkModified ? Modified(handle, args) : ReturnThis(args);
    });
}

// The table uses 0 for MakeRectangular and 1 for MakeElliptical. Without an outline the call
// changes nothing, and it does not set the modified flag.
template <std::int32_t Shape>
bool SetShape(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        SetOutlineInt(handle, L"Shape", Shape);
        return ReturnThis(args);
    });
}

// Does not use OnPanelElement because an arbitrary element is not enough here: the argument must
// be an object of the class DxfContour.
bool SetBorderContour(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    const std::shared_ptr<Frontpanel> handle = FrontpanelThis(cx, args);
    JS::RootedObject object(cx);
    if (!handle || !ConvertArgumentsOr(cx, args, "Frontpanel.SetBorderContour", "o", {&object}))
        return false;
    // This check runs outside CallFacade, so the error is not thrown but handed to
    // ThrowIntoScript, followed by false. The text becomes "In Frontpanel.SetBorderContour:
    // parameter 1 is not of type DxfContour."
    if (!IsObjectOfClass(object, ScriptClassId::DxfContour)) {
        ThrowIntoScript(cx, ScriptError(wxString::Format("In %s: parameter %d is not of type %s.",
                                                         "Frontpanel.SetBorderContour", 1, "DxfContour")));
        return false;
    }
    Element* wrapper = ElementOf(object);
    return CallFacade(cx, [&] {
        // An object of the right class may still lack a wrapper, or its wrapper an element. The
        // contour then stays as it is, but the call succeeds and marks the panel.
        if (wrapper != nullptr && wrapper->element != nullptr)
            handle->SetBorderContour(*wrapper);
        return Modified(*handle, args);
    });
}

// All four radii are required and reach the handle in the order given; there is no short form for
// equal corners.
bool SetCornerRadii(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetCornerRadii", "dddd", {&r1, &r2, &r3, &r4},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetCornerRadii(r1, r2, r3, r4);
                       return Modified(handle, args);
                   });
}

// Without an outline the script gets an empty string, not null or an error.
bool Remark(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [cx](Frontpanel& handle, const JS::CallArgs& args) {
        const Halvorn::PWCore::Border* outline = handle.Outline();
        return ReturnString(cx, args, outline ? GetTextProperty(*outline, "Remark") : wxString());
    });
}

// The text is dropped when there is no outline. The modified flag is not touched here.
bool SetRemark(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString remark;
    return OnPanel(cx, argc, vp, "Frontpanel.SetRemark", "S", {&remark},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       if (Halvorn::PWCore::Border* outline = handle.Outline())
                           SetTextProperty(*outline, "Remark", remark);
                       return ReturnThis(args);
                   });
}

// The array is built anew at each call, so it does not follow later changes of the selection.
// Selected elements without a script class are left out.
bool Selection(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [cx](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnElements(cx, args, handle.panel->GetSelection());
    });
}

// Any stored value other than 0 counts as true. A missing outline reads as 0 and so gives false.
bool IsCustomerMat(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        return ReturnBoolean(args, OutlineInt(handle, L"CustomerMat") != 0);
    });
}

// One template serves both entries: SetCustomerMat stores 1 and UnsetCustomerMat stores 0.
template <std::int32_t Value>
bool SetCustomerMat(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        SetOutlineInt(handle, L"CustomerMat", Value);
        return ReturnThis(args);
    });
}

// GridOn and GridOff are the two instances of this template; neither marks the panel modified.
template <bool On>
bool Grid(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnPanel(cx, argc, vp, [](Frontpanel& handle, const JS::CallArgs& args) {
        handle.SetGrid(On);
        return ReturnThis(args);
    });
}

// The shapes are converted as doubles like the depths, so the variables have to be double to match
// the d letters. The order is shape before depth and front before rear.
bool SetEdgeMachining(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double frontShape = 0, frontDepth = 0, rearShape = 0, rearDepth = 0;
    return OnPanel(cx, argc, vp, "Frontpanel.SetEdgeMachining", "dddd",
                   {&frontShape, &frontDepth, &rearShape, &rearDepth},
                   [&](Frontpanel& handle, const JS::CallArgs& args) {
                       handle.SetEdgeMachining(frontShape, frontDepth, rearShape, rearDepth);
                       return ReturnThis(args);
                   });
}

} // namespace

// Entries with two template arguments stand in parentheses because JS_FN is a macro and would
// split them at the comma. The number is the length property a script sees and enforces nothing;
// the required arguments follow from each format, which is why GroupSelection has 1 although its
// name is optional. JS_FS_END must stay last, as the engine reads the table up to it.
const JSFunctionSpec FrontpanelMethods[] = {
    JS_FN("AddElement", AddElement, 3, 0),
    JS_FN("FindElement", FindElement, 1, 0),
    JS_FN("RemoveElement", RemoveElement, 1, 0),
    JS_FN("MoveElement", MoveElement, 3, 0),
    JS_FN("Count", Count, 0, 0),
    JS_FN("Elements", Elements, 0, 0),
    JS_FN("ElementsInBoundingBox", ElementsInBoundingBox, 4, 0),
    JS_FN("Thickness", Thickness, 0, 0),
    JS_FN("SetThickness", SetThickness, 1, 0),
    JS_FN("Height", Height, 0, 0),
    JS_FN("Width", Width, 0, 0),
    JS_FN("SetHeight", SetHeight, 1, 0),
    JS_FN("SetWidth", SetWidth, 1, 0),
    JS_FN("Material", Material, 0, 0),
    JS_FN("SetMaterial", SetMaterial, 1, 0),
    JS_FN("MaterialColor", MaterialColor, 0, 0),
    JS_FN("SetMaterialColor", SetMaterialColor, 1, 0),
    JS_FN("Origin", Origin, 0, 0),
    JS_FN("SetOrigin", SetOrigin, 2, 0),
    JS_FN("InteractiveCoordinates", InteractiveCoordinates, 0, 0),
    JS_FN("IsModified", IsModified, 0, 0),
    JS_FN("SetModified", SetModified, 0, 0),
    JS_FN("UnsetModified", UnsetModified, 0, 0),
    JS_FN("Ungroup", Ungroup, 1, 0),
    JS_FN("GroupSelection", GroupSelection, 1, 0),
    JS_FN("UnselectAll", UnselectAll, 0, 0),
    JS_FN("Select", Select, 1, 0),
    JS_FN("Name", Name, 0, 0),
    JS_FN("SelectElement", SelectElement, 1, 0),
    JS_FN("IsFilledIn", IsEngraving<1>, 0, 0),
    JS_FN("SetFilledIn", (SetEngraving<1, true>), 0, 0),
    JS_FN("UnsetFilledIn", (SetEngraving<0, false>), 0, 0),
    JS_FN("IsPrinted", IsEngraving<2>, 0, 0),
    JS_FN("SetPrinted", (SetEngraving<2, true>), 0, 0),
    JS_FN("UnsetPrinted", (SetEngraving<0, false>), 0, 0),
    JS_FN("MakeRectangular", SetShape<0>, 0, 0),
    JS_FN("MakeElliptical", SetShape<1>, 0, 0),
    JS_FN("SetBorderContour", SetBorderContour, 1, 0),
    JS_FN("SetCornerRadii", SetCornerRadii, 4, 0),
    JS_FN("Remark", Remark, 0, 0),
    JS_FN("SetRemark", SetRemark, 1, 0),
    JS_FN("Selection", Selection, 0, 0),
    JS_FN("IsCustomerMat", IsCustomerMat, 0, 0),
    JS_FN("SetCustomerMat", SetCustomerMat<1>, 0, 0),
    JS_FN("UnsetCustomerMat", SetCustomerMat<0>, 0, 0),
    JS_FN("GridOn", Grid<true>, 0, 0),
    JS_FN("GridOff", Grid<false>, 0, 0),
    JS_FN("SetEdgeMachining", SetEdgeMachining, 4, 0),
    JS_FS_END,
};

} // namespace Scripting
