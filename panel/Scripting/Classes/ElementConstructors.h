// The constructors of the script classes DxfContour, TextEngraving,
// HpglEngraving, Line, Rectangle, Ellipse, Group, Bolt, PressNut and
// PrintGraphic: each converts its arguments under the class name (-1 for
// an optional number left out) and makes its wrapper.
#pragma once

#include <js/TypeDecls.h>

namespace Scripting {

// "SS/idb": name, file, reference point, scale, as cavity.
bool DxfContourConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "SS": name, text.
bool TextEngravingConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "SS/idib": name, file, reference point, scale, reference pen, engrave the
// reference cross.
bool HpglEngravingConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S/dd": name, length, angle; the line width 1.
bool LineConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S/ddbdd": name, width, height, fill, line width, corner radius.
bool RectangleConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S/ddbd": name, width, height, fill, line width.
bool EllipseConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "S": name.
bool GroupConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "SSd": name, bolt identifier, length.
bool BoltConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "SS": name, bolt identifier.
bool PressNutConstructor(JSContext* cx, unsigned argc, JS::Value* vp);
// "SS/iddi": name, file, reference point, scales in percent (100 each),
// passed on times 10, the page of a file of several (0, the page question,
// when left out).
bool PrintGraphicConstructor(JSContext* cx, unsigned argc, JS::Value* vp);

} // namespace Scripting
