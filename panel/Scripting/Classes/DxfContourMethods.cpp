/*
 * Lists the natives behind the script methods of DxfContour, for reading and setting its values
 * and for drawing its outline. Each row passes FacadeMethod a report name, an argument format and
 * a wrapper member as template arguments, since a JSNative is a plain function pointer with no
 * data of its own.
 */
#include "Scripting/Classes/DxfContourMethods.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/DxfContourWrapper.h"

namespace Scripting {

// The number after each native is the function's length in script and equals the count of format
// letters, as in "ddddi" with 5. No format has a "/", so no argument is marked optional.
const JSFunctionSpec DxfContourMethods[] = {
    JS_FN("RefPoint", (FacadeMethod<"DxfContour.RefPoint", "", &DxfContour::RefPoint>), 0, 0),
    JS_FN("Scale", (FacadeMethod<"DxfContour.Scale", "", &DxfContour::Scale>), 0, 0),
    JS_FN("AsCavity", (FacadeMethod<"DxfContour.AsCavity", "", &DxfContour::AsCavity>), 0, 0),
    JS_FN("Depth", (FacadeMethod<"DxfContour.Depth", "", &DxfContour::Depth>), 0, 0),
    JS_FN("SetRefPoint", (FacadeMethod<"DxfContour.SetRefPoint", "i", &DxfContour::SetRefPoint>), 1, 0),
    JS_FN("SetScale", (FacadeMethod<"DxfContour.SetScale", "d", &DxfContour::SetScale>), 1, 0),
    JS_FN("SetAsCavity", (FacadeMethod<"DxfContour.SetAsCavity", "b", &DxfContour::SetAsCavity>), 1, 0),
    JS_FN("SetDepth", (FacadeMethod<"DxfContour.SetDepth", "d", &DxfContour::SetDepth>), 1, 0),
    JS_FN("Start", (FacadeMethod<"DxfContour.Start", "dd", &DxfContour::Start>), 2, 0),
    JS_FN("LineTo", (FacadeMethod<"DxfContour.LineTo", "dd", &DxfContour::LineTo>), 2, 0),
    JS_FN("ArcToMP", (FacadeMethod<"DxfContour.ArcToMP", "ddddi", &DxfContour::ArcToMP>), 5, 0),
    JS_FN("Bezier2To", (FacadeMethod<"DxfContour.Bezier2To", "dddd", &DxfContour::Bezier2To>), 4, 0),
    JS_FN("Bezier3To", (FacadeMethod<"DxfContour.Bezier3To", "dddddd", &DxfContour::Bezier3To>), 6, 0),
    JS_FN("Finish", (FacadeMethod<"DxfContour.Finish", "", &DxfContour::Finish>), 0, 0),
    JS_FS_END,
};

} // namespace Scripting
