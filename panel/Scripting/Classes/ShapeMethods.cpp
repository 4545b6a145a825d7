/*
 * Keeps one constant method table for each of three shape classes, every row a FacadeMethod
 * instance that joins a script name, a report name, argument letters and a wrapper operation.
 * Getters have an empty format and length 0; setters take one number, with "d" and length 1.
 */
#include "Scripting/Classes/ShapeMethods.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/ShapeWrappers.h"

namespace Scripting {

// Each table needs its own JS_FS_END, because the engine reads rows until it meets that mark.
const JSFunctionSpec LineMethods[] = {
    JS_FN("Length", (FacadeMethod<"Line.Length", "", &Line::Length>), 0, 0),
    JS_FN("SetLength", (FacadeMethod<"Line.SetLength", "d", &Line::SetLength>), 1, 0),
    JS_FN("Width", (FacadeMethod<"Line.Width", "", &Line::Width>), 0, 0),
    JS_FN("SetWidth", (FacadeMethod<"Line.SetWidth", "d", &Line::SetWidth>), 1, 0),
    JS_FS_END,
};

const JSFunctionSpec RectangleMethods[] = {
    JS_FN("LineWidth", (FacadeMethod<"Rectangle.LineWidth", "", &Rectangle::LineWidth>), 0, 0),
    JS_FN("CornerRadius", (FacadeMethod<"Rectangle.CornerRadius", "", &Rectangle::CornerRadius>), 0, 0),
    JS_FN("SetLineWidth", (FacadeMethod<"Rectangle.SetLineWidth", "d", &Rectangle::SetLineWidth>), 1, 0),
    JS_FN("SetCornerRadius", (FacadeMethod<"Rectangle.SetCornerRadius", "d", &Rectangle::SetCornerRadius>), 1, 0),
    JS_FS_END,
};

const JSFunctionSpec EllipseMethods[] = {
    JS_FN("LineWidth", (FacadeMethod<"Ellipse.LineWidth", "", &Ellipse::LineWidth>), 0, 0),
    JS_FN("SetLineWidth", (FacadeMethod<"Ellipse.SetLineWidth", "d", &Ellipse::SetLineWidth>), 1, 0),
    JS_FS_END,
};

} // namespace Scripting
