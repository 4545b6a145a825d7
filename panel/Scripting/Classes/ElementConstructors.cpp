/*
 * Holds the native constructors that scripts reach through new for ten of the element classes.
 * They share one course: preset the locals, convert the arguments into them, then hand
 * ConstructElementObject the class id and a function that makes the wrapper. A failed conversion
 * returns false before any wrapper is made. The presets are what the wrapper receives for
 * arguments the script leaves out.
 */
#include "Scripting/Classes/ElementConstructors.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/ElementWrappers.h"
#include "Scripting/Facade/ScriptSession.h"

namespace Scripting {

bool DxfContourConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name, file;
    std::int32_t refPoint = -1;
    double scale = -1;
    bool asCavity = false;
    // The outputs must follow the order of the letters. Swapping two of different types makes the
    // conversion fail, but swapping name and file would go unnoticed, as both are strings.
    if (!ConvertArgumentsOr(cx, args, "DxfContour", "SS/idb", {&name, &file, &refPoint, &scale, &asCavity}))
        return false;
    // The function captures the locals by reference, so it may run only while this constructor is
    // active.
    return ConstructElementObject(cx, args, ScriptClassId::DxfContour, [&] {
        return std::make_unique<DxfContour>(ScriptSessionOf(cx), name, file, refPoint, scale, asCavity);
    });
}

bool TextEngravingConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name, text;
    // Both strings are required, and the usual conversion applies: 42 given as the text engraves
    // as "42".
    if (!ConvertArgumentsOr(cx, args, "TextEngraving", "SS", {&name, &text}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::TextEngraving,
                                  [&] { return std::make_unique<TextEngraving>(ScriptSessionOf(cx), name, text); });
}

bool HpglEngravingConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name, file;
    std::int32_t refPoint = -1, refPen = -1;
    double scale = -1;
    bool engraveRefCross = false;
    // The fifth argument is the integer refPen here, where DxfContour has its boolean asCavity. A
    // script that passes true in that place sets refPen to 1 and leaves engraveRefCross false.
    if (!ConvertArgumentsOr(cx, args, "HpglEngraving", "SS/idib",
                            {&name, &file, &refPoint, &scale, &refPen, &engraveRefCross}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::HpglEngraving, [&] {
        return std::make_unique<HpglEngraving>(ScriptSessionOf(cx), name, file, refPoint, scale, refPen,
                                               engraveRefCross);
    });
}

bool LineConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    double length = -1, angle = -1;
    if (!ConvertArgumentsOr(cx, args, "Line", "S/dd", {&name, &length, &angle}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::Line, [&] {
        // The last value is fixed at 1.0, as the format has no letter for it. A call with a name
        // and 30 passes length 30, angle -1 and 1.0.
        return std::make_unique<Line>(ScriptSessionOf(cx), name, length, angle, 1.0);
    });
}

bool RectangleConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    // The declarations group the numbers by type, but in the script's order fill stands between
    // height and lineWidth. A call with a name, 50 and 20 leaves fill false and both lineWidth and
    // cornerRadius at -1.
    double width = -1, height = -1, lineWidth = -1, cornerRadius = -1;
    bool fill = false;
    if (!ConvertArgumentsOr(cx, args, "Rectangle", "S/ddbdd",
                            {&name, &width, &height, &fill, &lineWidth, &cornerRadius}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::Rectangle, [&] {
        return std::make_unique<Rectangle>(ScriptSessionOf(cx), name, width, height, fill, lineWidth, cornerRadius);
    });
}

bool EllipseConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    double width = -1, height = -1, lineWidth = -1;
    bool fill = false;
    // The format is Rectangle's without the last "d", so a corner radius given after the line
    // width is ignored as an extra argument.
    if (!ConvertArgumentsOr(cx, args, "Ellipse", "S/ddbd", {&name, &width, &height, &fill, &lineWidth}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::Ellipse, [&] {
        return std::make_unique<Ellipse>(ScriptSessionOf(cx), name, width, height, fill, lineWidth);
    });
}

bool GroupConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name;
    if (!ConvertArgumentsOr(cx, args, "Group", "S", {&name}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::Group,
                                  [&] { return std::make_unique<Group>(ScriptSessionOf(cx), name); });
}

bool BoltConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name, boltId;
    // The length is required, so this 0 only initialises the variable and is not a default for
    // scripts.
    double length = 0;
    if (!ConvertArgumentsOr(cx, args, "Bolt", "SSd", {&name, &boltId, &length}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::Bolt,
                                  [&] { return std::make_unique<Bolt>(ScriptSessionOf(cx), name, boltId, length); });
}

bool PressNutConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name, boltId;
    // Unlike Bolt, the format takes no length; the wrapper gets just the name and the identifier.
    if (!ConvertArgumentsOr(cx, args, "PressNut", "SS", {&name, &boltId}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::PressNut,
                                  [&] { return std::make_unique<PressNut>(ScriptSessionOf(cx), name, boltId); });
}

bool PrintGraphicConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString name, file;
    std::int32_t refPoint = -1, page = 0;
    // Both scales are preset in the script's unit, before the factor 10 below, so an omitted scale
    // and an explicit 100 give the same result.
    double scaleX = 100, scaleY = 100;
    if (!ConvertArgumentsOr(cx, args, "PrintGraphic", "SS/iddi", {&name, &file, &refPoint, &scaleX, &scaleY, &page}))
        return false;
    return ConstructElementObject(cx, args, ScriptClassId::PrintGraphic, [&] {
        // The wrapper takes ten times the script's scales. If the script gives 50 for scaleX and
        // nothing after it, the wrapper receives 500, 1000 and page 0.
        return std::make_unique<PrintGraphic>(ScriptSessionOf(cx), name, file, refPoint, scaleX * 10, scaleY * 10,
                                              page);
    });
}

} // namespace Scripting
