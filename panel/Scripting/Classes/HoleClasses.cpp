/*
 * Provides the constructors and method tables of five script classes for holes and cavities. A
 * constructor converts the script's arguments over preset defaults and then gives
 * ConstructElementObject a class id and a lambda that makes the matching C++ wrapper for the
 * current script session. The methods need no code of their own here: each table entry
 * instantiates FacadeMethod with a reported name, an argument format and a member function of the
 * wrapper. So the class id and wrapper type of a constructor, and the name, format and member of
 * an entry, have to be kept in step by hand.
 */
#include "Scripting/Classes/HoleClasses.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/CavityWrapper.h"
#include "Scripting/Facade/HoleWrappers.h"
#include "Scripting/Facade/ScriptSession.h"

namespace Scripting {

// The name is required and the diameter optional. An omitted diameter stays at -1 and is passed to
// the wrapper as such.
bool DrillHoleConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    double diameter = -1;
    if (!ConvertArgumentsOr(cx, args, "DrillHole", "S/d", {&name, &diameter}))
        return false;
    // The wrapper is made inside the lambda, so it comes into being only when
    // ConstructElementObject asks for it, after the arguments have been converted. The class id
    // must name the same class as the make_unique, since the id picks the script side and the
    // lambda the C++ side.
    return ConstructElementObject(cx, args, ScriptClassId::DrillHole,
                                  [&] { return std::make_unique<DrillHole>(ScriptSessionOf(cx), name, diameter); });
}

// Optional numbers are filled from left to right, so a corner radius can only be given together
// with width and height.
bool RectHoleConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    // The corner radius has a real default where the sizes have -1: a script that passes a name,
    // 20 and 10 gets width 20, height 10 and radius 1.5.
    double width = -1, height = -1, cornerRadius = 1.5;
    if (!ConvertArgumentsOr(cx, args, "RectHole", "S/ddd", {&name, &width, &height, &cornerRadius}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::RectHole, [&] {
        return std::make_unique<RectHole>(ScriptSessionOf(cx), name, width, height, cornerRadius);
    });
}

// The shape is an integer and comes before the measures, so a script that wants to give a diameter
// has to give the shape first.
bool DHoleConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    std::int32_t shape = -1;
    double diameter = -1, width = -1, height = -1;
    // The letter i needs a std::int32_t as its output and each d a double; the list of outputs
    // must keep the order of the format. With a name and shape 2 alone, the three measures stay
    // -1.
    if (!ConvertArgumentsOr(cx, args, "DHole", "S/iddd", {&name, &shape, &diameter, &width, &height}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::DHole, [&] {
        return std::make_unique<DHole>(ScriptSessionOf(cx), name, shape, diameter, width, height);
    });
}

// Up to four measures may follow the name. Unlike in RectHole, an omitted corner radius is -1
// here, not 1.5.
bool CurvedSlotConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    double innerRadius = -1, width = -1, arcLength = -1, cornerRadius = -1;
    if (!ConvertArgumentsOr(cx, args, "CurvedSlot", "S/dddd", {&name, &innerRadius, &width, &arcLength, &cornerRadius}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::CurvedSlot, [&] {
        return std::make_unique<CurvedSlot>(ScriptSessionOf(cx), name, innerRadius, width, arcLength, cornerRadius);
    });
}

// Takes nothing but the name. The form and its measures are set afterwards with one of the Make
// methods of CavityMethods.
bool CavityConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    if (!ConvertArgumentsOr(cx, args, "Cavity", "S", {&name}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::Cavity,
                                  [&] { return std::make_unique<Cavity>(ScriptSessionOf(cx), name); });
}

// The parentheses around each FacadeMethod keep its commas from splitting the JS_FN macro's
// arguments. The empty format marks methods without arguments, d a number and S a string; the
// count after it is the length a script sees and here equals the number of format letters, for
// example 4 for "dddd" in SetCountersinkWithParameters.
const JSFunctionSpec DrillHoleMethods[] = {
    JS_FN("Diameter", (FacadeMethod<"DrillHole.Diameter", "", &DrillHole::Diameter>), 0, 0),
    JS_FN("SetDiameter", (FacadeMethod<"DrillHole.SetDiameter", "d", &DrillHole::SetDiameter>), 1, 0),
    JS_FN("SetBlindHole", (FacadeMethod<"DrillHole.SetBlindHole", "d", &DrillHole::SetBlindHole>), 1, 0),
    JS_FN("Depth", (FacadeMethod<"DrillHole.Depth", "", &DrillHole::Depth>), 0, 0),
    JS_FN("SetDepth", (FacadeMethod<"DrillHole.SetDepth", "d", &DrillHole::SetDepth>), 1, 0),
    JS_FN("IsBlindHole", (FacadeMethod<"DrillHole.IsBlindHole", "", &DrillHole::IsBlindHole>), 0, 0),
    JS_FN("SetCountersink", (FacadeMethod<"DrillHole.SetCountersink", "S", &DrillHole::SetCountersink>), 1, 0),
    JS_FN("SetCountersinkWithParameters",
          (FacadeMethod<"DrillHole.SetCountersinkWithParameters", "dddd", &DrillHole::SetCountersinkWithParameters>), 4,
          0),
    JS_FN("HasCountersink", (FacadeMethod<"DrillHole.HasCountersink", "", &DrillHole::HasCountersink>), 0, 0),
    JS_FN("ConeDiameter", (FacadeMethod<"DrillHole.ConeDiameter", "", &DrillHole::ConeDiameter>), 0, 0),
    JS_FN("DrillHoleDiameter", (FacadeMethod<"DrillHole.DrillHoleDiameter", "", &DrillHole::DrillHoleDiameter>), 0, 0),
    JS_FN("SinkDepth", (FacadeMethod<"DrillHole.SinkDepth", "", &DrillHole::SinkDepth>), 0, 0),
    JS_FN("ConeAngle", (FacadeMethod<"DrillHole.ConeAngle", "", &DrillHole::ConeAngle>), 0, 0),
    JS_FN("SetConeDiameter", (FacadeMethod<"DrillHole.SetConeDiameter", "d", &DrillHole::SetConeDiameter>), 1, 0),
    JS_FN("SetDrillHoleDiameter",
          (FacadeMethod<"DrillHole.SetDrillHoleDiameter", "d", &DrillHole::SetDrillHoleDiameter>), 1, 0),
    JS_FN("SetSinkDepth", (FacadeMethod<"DrillHole.SetSinkDepth", "d", &DrillHole::SetSinkDepth>), 1, 0),
    JS_FN("SetConeAngle", (FacadeMethod<"DrillHole.SetConeAngle", "d", &DrillHole::SetConeAngle>), 1, 0),
    JS_FN("SetThreading", (FacadeMethod<"DrillHole.SetThreading", "S", &DrillHole::SetThreading>), 1, 0),
    JS_FN("Pitch", (FacadeMethod<"DrillHole.Pitch", "", &DrillHole::Pitch>), 0, 0),
    JS_FN("SetPitch", (FacadeMethod<"DrillHole.SetPitch", "d", &DrillHole::SetPitch>), 1, 0),
    JS_FN("HasThreading", (FacadeMethod<"DrillHole.HasThreading", "", &DrillHole::HasThreading>), 0, 0),
    JS_FS_END,
};

// The corner radius can be read and changed after construction, while width and height, which the
// constructor also takes, have no entry in this table. SetTrapezoid takes two numbers in one call;
// the two angles are read separately and have no setters of their own.
const JSFunctionSpec RectHoleMethods[] = {
    JS_FN("CornerRadius", (FacadeMethod<"RectHole.CornerRadius", "", &RectHole::CornerRadius>), 0, 0),
    JS_FN("SetCornerRadius", (FacadeMethod<"RectHole.SetCornerRadius", "d", &RectHole::SetCornerRadius>), 1, 0),
    JS_FN("SetTrapezoid", (FacadeMethod<"RectHole.SetTrapezoid", "dd", &RectHole::SetTrapezoid>), 2, 0),
    JS_FN("AngleLeft", (FacadeMethod<"RectHole.AngleLeft", "", &RectHole::AngleLeft>), 0, 0),
    JS_FN("AngleRight", (FacadeMethod<"RectHole.AngleRight", "", &RectHole::AngleRight>), 0, 0),
    JS_FS_END,
};

// SetShape uses the format i to match the integer shape of the constructor, whereas the diameter
// is a d. A changed parameter type in the wrapper needs the format letter changed with it.
const JSFunctionSpec DHoleMethods[] = {
    JS_FN("Shape", (FacadeMethod<"DHole.Shape", "", &DHole::Shape>), 0, 0),
    JS_FN("SetShape", (FacadeMethod<"DHole.SetShape", "i", &DHole::SetShape>), 1, 0),
    JS_FN("Diameter", (FacadeMethod<"DHole.Diameter", "", &DHole::Diameter>), 0, 0),
    JS_FN("SetDiameter", (FacadeMethod<"DHole.SetDiameter", "d", &DHole::SetDiameter>), 1, 0),
    JS_FS_END,
};

// Three of the four measures the constructor accepts have a getter and a setter here; the width
// has none in this table.
const JSFunctionSpec CurvedSlotMethods[] = {
    JS_FN("InnerRadius", (FacadeMethod<"CurvedSlot.InnerRadius", "", &CurvedSlot::InnerRadius>), 0, 0),
    JS_FN("ArcLength", (FacadeMethod<"CurvedSlot.ArcLength", "", &CurvedSlot::ArcLength>), 0, 0),
    JS_FN("CornerRadius", (FacadeMethod<"CurvedSlot.CornerRadius", "", &CurvedSlot::CornerRadius>), 0, 0),
    JS_FN("SetInnerRadius", (FacadeMethod<"CurvedSlot.SetInnerRadius", "d", &CurvedSlot::SetInnerRadius>), 1, 0),
    JS_FN("SetArcLength", (FacadeMethod<"CurvedSlot.SetArcLength", "d", &CurvedSlot::SetArcLength>), 1, 0),
    JS_FN("SetCornerRadius", (FacadeMethod<"CurvedSlot.SetCornerRadius", "d", &CurvedSlot::SetCornerRadius>), 1, 0),
    JS_FS_END,
};

// In the formats with a slash the letters behind it are optional, but the length counts them too:
// "ddddddd/dd" is 7 required and 2 optional numbers, hence 9, and "ddd/dd" is 3 and 2, hence 5.
// MakeCircleInRect and MakeRectInCircle have no optional part and need all 7. Type has no setter
// here; the Make methods are the entries that choose a form, while the setters below change single
// measures.
const JSFunctionSpec CavityMethods[] = {
    JS_FN("MakeCircular", (FacadeMethod<"Cavity.MakeCircular", "dd", &Cavity::MakeCircular>), 2, 0),
    JS_FN("MakeRectangular", (FacadeMethod<"Cavity.MakeRectangular", "dddd", &Cavity::MakeRectangular>), 4, 0),
    JS_FN("MakeRectInRect", (FacadeMethod<"Cavity.MakeRectInRect", "ddddddd/dd", &Cavity::MakeRectInRect>), 9, 0),
    JS_FN("MakeCircleInCircle", (FacadeMethod<"Cavity.MakeCircleInCircle", "ddd/dd", &Cavity::MakeCircleInCircle>), 5,
          0),
    JS_FN("MakeCircleInRect", (FacadeMethod<"Cavity.MakeCircleInRect", "ddddddd", &Cavity::MakeCircleInRect>), 7, 0),
    JS_FN("MakeRectInCircle", (FacadeMethod<"Cavity.MakeRectInCircle", "ddddddd", &Cavity::MakeRectInCircle>), 7, 0),
    JS_FN("Type", (FacadeMethod<"Cavity.Type", "", &Cavity::Type>), 0, 0),
    JS_FN("Depth", (FacadeMethod<"Cavity.Depth", "", &Cavity::Depth>), 0, 0),
    JS_FN("Diameter", (FacadeMethod<"Cavity.Diameter", "", &Cavity::Diameter>), 0, 0),
    JS_FN("CornerRadius", (FacadeMethod<"Cavity.CornerRadius", "", &Cavity::CornerRadius>), 0, 0),
    JS_FN("WidthInner", (FacadeMethod<"Cavity.WidthInner", "", &Cavity::WidthInner>), 0, 0),
    JS_FN("HeightInner", (FacadeMethod<"Cavity.HeightInner", "", &Cavity::HeightInner>), 0, 0),
    JS_FN("OffsetX", (FacadeMethod<"Cavity.OffsetX", "", &Cavity::OffsetX>), 0, 0),
    JS_FN("OffsetY", (FacadeMethod<"Cavity.OffsetY", "", &Cavity::OffsetY>), 0, 0),
    JS_FN("DiameterInner", (FacadeMethod<"Cavity.DiameterInner", "", &Cavity::DiameterInner>), 0, 0),
    JS_FN("RadiusInner", (FacadeMethod<"Cavity.RadiusInner", "", &Cavity::RadiusInner>), 0, 0),
    JS_FN("SetDepth", (FacadeMethod<"Cavity.SetDepth", "d", &Cavity::SetDepth>), 1, 0),
    JS_FN("SetDiameter", (FacadeMethod<"Cavity.SetDiameter", "d", &Cavity::SetDiameter>), 1, 0),
    JS_FN("SetCornerRadius", (FacadeMethod<"Cavity.SetCornerRadius", "d", &Cavity::SetCornerRadius>), 1, 0),
    JS_FN("SetWidthInner", (FacadeMethod<"Cavity.SetWidthInner", "d", &Cavity::SetWidthInner>), 1, 0),
    JS_FN("SetHeightInner", (FacadeMethod<"Cavity.SetHeightInner", "d", &Cavity::SetHeightInner>), 1, 0),
    JS_FN("SetOffsetX", (FacadeMethod<"Cavity.SetOffsetX", "d", &Cavity::SetOffsetX>), 1, 0),
    JS_FN("SetOffsetY", (FacadeMethod<"Cavity.SetOffsetY", "d", &Cavity::SetOffsetY>), 1, 0),
    JS_FN("SetDiameterInner", (FacadeMethod<"Cavity.SetDiameterInner", "d", &Cavity::SetDiameterInner>), 1, 0),
    JS_FN("SetRadiusInner", (FacadeMethod<"Cavity.SetRadiusInner", "d", &Cavity::SetRadiusInner>), 1, 0),
    JS_FS_END,
};

} // namespace Scripting
