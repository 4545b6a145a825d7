/*
 * Serves the method calls that scripts make on element objects. A call enters through a native
 * listed in the ElementMethods table; OnElement or OnElementWith finds the wrapper behind this,
 * converts the arguments where there are some, and runs a small lambda inside CallFacade. The
 * lambda either reads the panel element directly, turning stored thousandths into script units, or
 * hands the change to the wrapper. Getters return a value, while setters return this so that a
 * script can chain calls. The type tests take a shorter way without a wrapper, so they answer
 * false where the others would report an error.
 */
#include "Scripting/Classes/ElementMethods.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PropertyInfo.h"
#include "Scripting/Classes/ElementClasses.h"
#include "Scripting/Classes/ElementObjects.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Facade/DrawingPoints.h"
#include "Scripting/Facade/ScriptElement.h"
#include "Scripting/Facade/ScriptProperties.h"

#include <js/Array.h>
#include <js/Object.h>
#include <jsapi.h>

#include <optional>
#include <vector>

namespace Scripting {

namespace {

using Halvorn::PWCore::ElementFlags::HelpElement;
using Halvorn::PWCore::ElementFlags::ReverseSide;

// A method of the wrapper: checks this, runs the work inside CallFacade.
template <class Work>
bool OnElement(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, Work&& work)
{
    // For natives that take no arguments: surplus ones passed by the script are not looked at
    // here, though the work can still reach them through args.
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Element* wrapper = ElementOfThis(cx, args, reportName);
    // ElementOfThis has already reported the wrong this under the method's name, so false merely
    // passes the failure on to the engine.
    if (wrapper == nullptr)
        return false;
    // A ScriptError thrown by the work must not leave the native as a C++ exception, because the
    // engine's frames lie above it; CallFacade turns it into a script exception.
    return CallFacade(cx, [&] { return work(*wrapper, args); });
}

// A method with the arguments of the format, converted into the outputs
// before the work runs.
template <class Work>
bool OnElementWith(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName, const char* format,
                   std::initializer_list<ArgumentOutput> outputs, Work&& work)
{
    // The outputs point at local variables of the calling native, which the work then reads by
    // reference. This holds because conversion and work both finish before that native returns.
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Element* wrapper = ElementOfThis(cx, args, reportName);
    // The order matters: with a wrong this the conversion is skipped, so one error is reported and
    // no argument is touched.
    if (wrapper == nullptr || !ConvertArgumentsOr(cx, args, reportName, format, outputs))
        return false;
    return CallFacade(cx, [&] { return work(*wrapper, args); });
}

// Builds a new script array with the numbers in the order of the vector; an empty vector gives an
// empty array. False means that the engine failed to make or fill it.
bool ReturnNumbers(JSContext* cx, const JS::CallArgs& args, const std::vector<double>& numbers)
{
    // Rooted because setting the elements can allocate and so start a garbage collection, which
    // could otherwise free or move the array.
    JS::RootedObject array(cx, JS::NewArrayObject(cx, numbers.size()));
    if (!array)
        return false;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (!JS_SetElement(cx, array, static_cast<std::uint32_t>(i), numbers[i]))
            return false;
    // The return value is set only once the array is complete, so a failure halfway never hands
    // out a partly filled one.
    args.rval().setObject(*array);
    return true;
}

// The type tests: whether this is an object of the class; no wrapper
// needed.
template <ScriptClassId Id>
bool IsOfClass(JSContext*, unsigned argc, JS::Value* vp)
{
    // The class is a template argument, so each table entry gets its own plain function pointer,
    // as JS_FN requires.
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // The isObject test must come first, since toObject may be called only on an object value. A
    // this of undefined or 5 therefore gives false and no exception.
    return ReturnBoolean(args, args.thisv().isObject() && IsObjectOfClass(&args.thisv().toObject(), Id));
}

// Unlike IsOfClass this is not tied to one class identifier; the same guard keeps toObject away
// from primitive values.
bool IsElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ReturnBoolean(args, args.thisv().isObject() && IsElementObject(cx, &args.thisv().toObject()));
}

// The result is an array of width and height: a stored size of 12500 by 8000 comes back as [12.5,
// 8].
bool Size(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Size", [cx](Element& e, const JS::CallArgs& args) {
        // Read once, so both numbers come from the same state of the element.
        const auto size = e.element->GetSize();
        return ReturnNumbers(cx, args, {size.x / 1000.0, size.y / 1000.0});
    });
}

// The floating divisor keeps the fraction: a stored 1250 gives 1.25.
bool Width(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Width", [](Element& e, const JS::CallArgs& args) {
        return ReturnNumber(args, e.element->GetSize().x / 1000.0);
    });
}

// Gives the same number as the second entry of Size.
bool Height(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Height", [](Element& e, const JS::CallArgs& args) {
        return ReturnNumber(args, e.element->GetSize().y / 1000.0);
    });
}

// Position is stored in thousandths like the size, so a stored -500 gives -0.5.
bool X(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.X", [](Element& e, const JS::CallArgs& args) {
        return ReturnNumber(args, e.element->GetPosition().x / 1000.0);
    });
}

// Reads the position afresh on each call, so a MoveTo made in between shows up here.
bool Y(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Y", [](Element& e, const JS::CallArgs& args) {
        return ReturnNumber(args, e.element->GetPosition().y / 1000.0);
    });
}

// The count is computed by DrawingPointsOf from the panel element, not stored in the wrapper. It
// is returned as a double, which holds whole numbers exactly up to 2 to the power of 53.
bool DrawingPoints(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.DrawingPoints", [](Element& e, const JS::CallArgs& args) {
        return ReturnNumber(args, static_cast<double>(DrawingPointsOf(*e.element)));
    });
}

// Both numbers are required. They go to the wrapper in script units, without the factor of 1000
// that the getters divide by, so do not scale them here.
bool Resize(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // Declared outside the lambda because the conversion fills them through their addresses before
    // the lambda reads them.
    double width = 0, height = 0;
    return OnElementWith(cx, argc, vp, "Element.Resize", "dd", {&width, &height},
                         [&](Element& e, const JS::CallArgs& args) {
                             e.Resize(width, height);
                             // Returning this allows chains such as e.Resize(20, 10).MoveTo(5, 5).
                             return ReturnThis(args);
                         });
}

// Goes through the wrapper's own SetWidth, not through Resize with the current height; what
// happens to the height is decided there.
bool SetWidth(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double width = 0;
    return OnElementWith(cx, argc, vp, "Element.SetWidth", "d", {&width}, [&](Element& e, const JS::CallArgs& args) {
        e.SetWidth(width);
        return ReturnThis(args);
    });
}

// The counterpart of SetWidth, again with the value in the script's units.
bool SetHeight(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double height = 0;
    return OnElementWith(cx, argc, vp, "Element.SetHeight", "d", {&height}, [&](Element& e, const JS::CallArgs& args) {
        e.SetHeight(height);
        return ReturnThis(args);
    });
}

// The factor is passed on unchecked by this native; a ScriptError that the wrapper throws for it
// reaches the script as an exception.
bool Rescale(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double factor = 0;
    return OnElementWith(cx, argc, vp, "Element.Rescale", "d", {&factor}, [&](Element& e, const JS::CallArgs& args) {
        e.Rescale(factor);
        return ReturnThis(args);
    });
}

// Takes an absolute place in the units that X and Y return.
bool MoveTo(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double x = 0, y = 0;
    return OnElementWith(cx, argc, vp, "Element.MoveTo", "dd", {&x, &y}, [&](Element& e, const JS::CallArgs& args) {
        e.MoveTo(x, y);
        return ReturnThis(args);
    });
}

// The wrapper supplies the numbers ready for the script, so there is no division by 1000 here,
// unlike in Size. Length and order of the array are those of its vector.
bool BoundingBox(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.BoundingBox",
                     [cx](Element& e, const JS::CallArgs& args) { return ReturnNumbers(cx, args, e.BoundingBox()); });
}

// Asks the element itself and changes nothing, so a script can test before it calls MirrorX or
// MirrorY.
bool CanMirror(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.CanMirror",
                     [](Element& e, const JS::CallArgs& args) { return ReturnBoolean(args, e.element->CanMirror()); });
}

// CanMirror is not consulted here; the wrapper alone decides what becomes of an element that
// cannot be mirrored.
bool MirrorX(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.MirrorX", [](Element& e, const JS::CallArgs& args) {
        e.MirrorX();
        return ReturnThis(args);
    });
}

// Like MirrorX, changes the element in place and returns the same script object, not a copy.
bool MirrorY(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.MirrorY", [](Element& e, const JS::CallArgs& args) {
        e.MirrorY();
        return ReturnThis(args);
    });
}

// A query only; it tells whether a change of side is possible, while IsReverseSide tells the
// present side.
bool CanReverseSide(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.CanReverseSide", [](Element& e, const JS::CallArgs& args) {
        return ReturnBoolean(args, e.element->CanReverseSide());
    });
}

// The side is one bit among the element's flags, so it is masked out; comparing the whole flag
// word would fail as soon as another flag is set.
bool IsReverseSide(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.IsReverseSide", [](Element& e, const JS::CallArgs& args) {
        return ReturnBoolean(args, (e.element->GetFlags() & ReverseSide) != 0);
    });
}

// Names the target side instead of toggling, and leaves the check of whether the element allows it
// to the wrapper.
bool PutOnReverseSide(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.PutOnReverseSide", [](Element& e, const JS::CallArgs& args) {
        e.PutOnReverseSide();
        return ReturnThis(args);
    });
}

// The way back from PutOnReverseSide; IsReverseSide reads the resulting flag.
bool PutOnFrontSide(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.PutOnFrontSide", [](Element& e, const JS::CallArgs& args) {
        e.PutOnFrontSide();
        return ReturnThis(args);
    });
}

// Returns the integer property as stored, without scaling, so the value can be given back to
// SetColor unchanged.
bool Color(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Color", [](Element& e, const JS::CallArgs& args) {
        return ReturnInteger(args, GetIntProperty(*e.element, "Color"));
    });
}

// Writes the property directly, whereas SetTool and SetAngle go through a wrapper method. The
// argument is a 32-bit integer.
bool SetColor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    std::int32_t colour = 0;
    return OnElementWith(cx, argc, vp, "Element.SetColor", "i", {&colour}, [&](Element& e, const JS::CallArgs& args) {
        SetIntProperty(*e.element, "Color", colour);
        return ReturnThis(args);
    });
}

// The property holds thousandths of a degree as an integer: 22500 gives 22.5.
bool Angle(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Angle", [](Element& e, const JS::CallArgs& args) {
        return ReturnNumber(args, GetIntProperty(*e.element, "Angle") / 1000.0);
    });
}

// Expects degrees, the unit that Angle returns; the conversion to the stored form is left to the
// wrapper.
bool SetAngle(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double degrees = 0;
    return OnElementWith(cx, argc, vp, "Element.SetAngle", "d", {&degrees}, [&](Element& e, const JS::CallArgs& args) {
        e.SetAngle(degrees);
        return ReturnThis(args);
    });
}

// Takes degrees as SetAngle does, but is a separate wrapper operation that turns the element by
// the amount instead of naming the final angle.
bool Rotate(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double degrees = 0;
    return OnElementWith(cx, argc, vp, "Element.Rotate", "d", {&degrees}, [&](Element& e, const JS::CallArgs& args) {
        e.Rotate(degrees);
        return ReturnThis(args);
    });
}

// Reads the stored number whatever IsAutoTool says, so a script that cares about automatic choice
// has to ask both.
bool Tool(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Tool", [](Element& e, const JS::CallArgs& args) {
        return ReturnInteger(args, GetIntProperty(*e.element, "Tool"));
    });
}

// Uses the wrapper's method instead of writing the "Tool" property here, so keep tool changes on
// that path.
bool SetTool(JSContext* cx, unsigned argc, JS::Value* vp)
{
    std::int32_t tool = 0;
    return OnElementWith(cx, argc, vp, "Element.SetTool", "i", {&tool}, [&](Element& e, const JS::CallArgs& args) {
        e.SetTool(tool);
        return ReturnThis(args);
    });
}

// The property is an integer used as a truth value: 0 is false, other numbers are true.
bool IsAutoTool(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.IsAutoTool", [](Element& e, const JS::CallArgs& args) {
        return ReturnBoolean(args, GetIntProperty(*e.element, "AutoTool") != 0);
    });
}

// Read from the panel element at the time of the call, so a rename made elsewhere is seen.
bool Name(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Name", [cx](Element& e, const JS::CallArgs& args) {
        return ReturnString(cx, args, e.element->GetName());
    });
}

// The new name goes through the wrapper; a ScriptError raised there leaves this native as a script
// exception instead of a result.
bool SetName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString name;
    return OnElementWith(cx, argc, vp, "Element.SetName", "S", {&name}, [&](Element& e, const JS::CallArgs& args) {
        e.SetName(name);
        return ReturnThis(args);
    });
}

// The identifier is returned as decimal text, formatted as unsigned, so 3000000000 stays positive.
// Scripts must compare it as a string.
bool IdString(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.IdString", [cx](Element& e, const JS::CallArgs& args) {
        return ReturnString(cx, args, wxString::Format("%u", e.element->GetId()));
    });
}

// Comes from the wrapper, the same place that SetExtInfo writes to, not from a property read here.
bool ExtInfo(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.ExtInfo",
                     [cx](Element& e, const JS::CallArgs& args) { return ReturnString(cx, args, e.ExtInfo()); });
}

// The text argument is required; clearing the information takes an explicit empty string.
bool SetExtInfo(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString text;
    return OnElementWith(cx, argc, vp, "Element.SetExtInfo", "S", {&text}, [&](Element& e, const JS::CallArgs& args) {
        e.SetExtInfo(text);
        return ReturnThis(args);
    });
}

// One method for both directions: true marks the element as a help element, false takes the mark
// away.
bool SetHelpElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    bool on = false;
    return OnElementWith(cx, argc, vp, "Element.SetHelpElement", "b", {&on}, [&](Element& e, const JS::CallArgs& args) {
        e.SetHelpElement(on);
        return ReturnThis(args);
    });
}

// Tests a single bit of the flag word, as IsReverseSide does with its own bit.
bool IsHelpElement(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.IsHelpElement", [](Element& e, const JS::CallArgs& args) {
        return ReturnBoolean(args, (e.element->GetFlags() & HelpElement) != 0);
    });
}

// Returns a new script object with a wrapper of its own, not this, so calls chained after
// Duplicate act on the copy.
bool Duplicate(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.Duplicate", [cx](Element& e, const JS::CallArgs& args) {
        // The wrapper of the copy moves into make_jsobject_from_element, which hands it to the
        // script object; nothing is left to free here on either outcome.
        JSObject* object = make_jsobject_from_element(EnvironmentOf(cx), e.Duplicate());
        if (object == nullptr)
            return false;
        // Stored in the return value at once, with no engine call in between, because the raw
        // pointer is not protected from garbage collection.
        args.rval().setObject(*object);
        return true;
    });
}

// Lets a script ask beforehand whether SetEdgeMachining applies to this element.
bool CanEdgeMachining(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return OnElement(cx, argc, vp, "Element.CanEdgeMachining", [](Element& e, const JS::CallArgs& args) {
        return ReturnBoolean(args, e.element->CanEdgeMachining());
    });
}

// The four numbers come in pairs, shape then depth, front before rear. Their order must match the
// output list and the wrapper's parameters, as swapped doubles would still compile.
bool SetEdgeMachining(JSContext* cx, unsigned argc, JS::Value* vp)
{
    double frontShape = 0, frontDepth = 0, rearShape = 0, rearDepth = 0;
    // The letter after the slash is optional, so a call with four numbers leaves this at false.
    bool outerOnly = false;
    return OnElementWith(cx, argc, vp, "Element.SetEdgeMachining", "dddd/b",
                         {&frontShape, &frontDepth, &rearShape, &rearDepth, &outerOnly},
                         [&](Element& e, const JS::CallArgs& args) {
                             e.SetEdgeMachining(frontShape, frontDepth, rearShape, rearDepth, outerOnly);
                             return ReturnThis(args);
                         });
}

// Only tells whether the element knows the key; a property whose text is empty still counts as
// present.
bool HasProperty(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString key;
    return OnElementWith(cx, argc, vp, "Element.HasProperty", "S", {&key}, [&](Element& e, const JS::CallArgs& args) {
        return ReturnBoolean(args, e.element->GetProperty(key, true).has_value());
    });
}

// An unknown key gives an empty string, not an error, which looks the same as a property with
// empty text; HasProperty tells the two apart.
bool Property(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString key;
    return OnElementWith(cx, argc, vp, "Element.Property", "S", {&key}, [&](Element& e, const JS::CallArgs& args) {
        const std::optional<Halvorn::PWCore::PropertyInfo> descriptor = e.element->GetProperty(key, true);
        // The descriptor must be tested before use, because an empty optional has no text to ask
        // for.
        return ReturnString(cx, args, descriptor ? descriptor->GetText(false) : wxString());
    });
}

// Hands the text to the element as the user's text, without validation,
// undo step or update.
bool SetProperty(JSContext* cx, unsigned argc, JS::Value* vp)
{
    wxString key, value;
    return OnElementWith(
        cx, argc, vp, "Element.SetProperty", "SS", {&key, &value}, [&](Element& e, const JS::CallArgs& args) {
            std::optional<Halvorn::PWCore::PropertyInfo> descriptor = e.element->GetProperty(key, true);
            // An unknown key changes nothing and raises no error; the script still gets this back.
            if (descriptor) {
                // The text is set on the local descriptor first and then handed over; without the
                // SetProperty call the element would not receive it.
                descriptor->SetText(value);
                e.element->SetProperty(*descriptor);
            }
            return ReturnThis(args);
        });
}

bool PropertyNames(JSContext* cx, unsigned, JS::Value*)
{
    ThrowIntoScript(cx, ScriptError("Not implemented."));
    return false;
}

} // namespace

// The number in each entry is the length that scripts see on the function, not a check: the format
// strings enforce the arguments. SetEdgeMachining therefore shows 5 although its last argument is
// optional. JS_FS_END must stay last, since the engine reads the table up to it.
const JSFunctionSpec ElementMethods[] = {
    JS_FN("IsDrillHole", IsOfClass<ScriptClassId::DrillHole>, 0, 0),
    JS_FN("IsRectHole", IsOfClass<ScriptClassId::RectHole>, 0, 0),
    JS_FN("IsDHole", IsOfClass<ScriptClassId::DHole>, 0, 0),
    JS_FN("IsCurvedSlot", IsOfClass<ScriptClassId::CurvedSlot>, 0, 0),
    JS_FN("IsCavity", IsOfClass<ScriptClassId::Cavity>, 0, 0),
    JS_FN("IsDxfContour", IsOfClass<ScriptClassId::DxfContour>, 0, 0),
    JS_FN("IsTextEngraving", IsOfClass<ScriptClassId::TextEngraving>, 0, 0),
    JS_FN("IsHpglEngraving", IsOfClass<ScriptClassId::HpglEngraving>, 0, 0),
    JS_FN("IsLine", IsOfClass<ScriptClassId::Line>, 0, 0),
    JS_FN("IsRectangle", IsOfClass<ScriptClassId::Rectangle>, 0, 0),
    JS_FN("IsEllipse", IsOfClass<ScriptClassId::Ellipse>, 0, 0),
    JS_FN("IsGroup", IsOfClass<ScriptClassId::Group>, 0, 0),
    JS_FN("IsBolt", IsOfClass<ScriptClassId::Bolt>, 0, 0),
    JS_FN("IsPressNut", IsOfClass<ScriptClassId::PressNut>, 0, 0),
    JS_FN("IsPrintGraphic", IsOfClass<ScriptClassId::PrintGraphic>, 0, 0),
    JS_FN("IsElement", IsElement, 0, 0),
    JS_FN("Size", Size, 0, 0),
    JS_FN("Width", Width, 0, 0),
    JS_FN("Height", Height, 0, 0),
    JS_FN("X", X, 0, 0),
    JS_FN("Y", Y, 0, 0),
    JS_FN("DrawingPoints", DrawingPoints, 0, 0),
    JS_FN("Resize", Resize, 2, 0),
    JS_FN("SetWidth", SetWidth, 1, 0),
    JS_FN("SetHeight", SetHeight, 1, 0),
    JS_FN("Rescale", Rescale, 1, 0),
    JS_FN("MoveTo", MoveTo, 2, 0),
    JS_FN("BoundingBox", BoundingBox, 0, 0),
    JS_FN("CanMirror", CanMirror, 0, 0),
    JS_FN("MirrorX", MirrorX, 0, 0),
    JS_FN("MirrorY", MirrorY, 0, 0),
    JS_FN("CanReverseSide", CanReverseSide, 0, 0),
    JS_FN("IsReverseSide", IsReverseSide, 0, 0),
    JS_FN("PutOnReverseSide", PutOnReverseSide, 0, 0),
    JS_FN("PutOnFrontSide", PutOnFrontSide, 0, 0),
    JS_FN("Color", Color, 0, 0),
    JS_FN("SetColor", SetColor, 1, 0),
    JS_FN("Angle", Angle, 0, 0),
    JS_FN("SetAngle", SetAngle, 1, 0),
    JS_FN("Rotate", Rotate, 1, 0),
    JS_FN("Tool", Tool, 0, 0),
    JS_FN("SetTool", SetTool, 1, 0),
    JS_FN("IsAutoTool", IsAutoTool, 0, 0),
    JS_FN("Name", Name, 0, 0),
    JS_FN("SetName", SetName, 1, 0),
    JS_FN("IdString", IdString, 0, 0),
    JS_FN("ExtInfo", ExtInfo, 0, 0),
    JS_FN("SetExtInfo", SetExtInfo, 1, 0),
    JS_FN("SetHelpElement", SetHelpElement, 1, 0),
    JS_FN("IsHelpElement", IsHelpElement, 0, 0),
    JS_FN("Duplicate", Duplicate, 0, 0),
    JS_FN("CanEdgeMachining", CanEdgeMachining, 0, 0),
    JS_FN("SetEdgeMachining", SetEdgeMachining, 5, 0),
    JS_FN("HasProperty", HasProperty, 1, 0),
    JS_FN("Property", Property, 1, 0),
    JS_FN("SetProperty", SetProperty, 2, 0),
    JS_FN("PropertyNames", PropertyNames, 0, 0),
    JS_FS_END,
};

} // namespace Scripting
