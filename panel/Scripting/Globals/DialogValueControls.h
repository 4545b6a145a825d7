// The value controls of script-built dialogs: the Dialog methods TextEntry,
// Slider, Selection, SpinValue, CheckBox, RadioBox and Grid. Each reads the
// parameter object's value once through its get (Grid reads none), checks
// it, appends one record and returns its Dialog object, so that calls
// chain. A value of the wrong type becomes the script exception with the
// method's message; nothing is appended then.
#pragma once

#include "Scripting/Facade/DialogData.h"

#include <js/TypeDecls.h>

#include <vector>

namespace Scripting {

// TextEntry (lines, param: "io"): kind 7 with the line count and the
// parameter's text; "Dialog.TextEntry(): Parameter 2 muss ein String sein"
// for a value that is no string.
bool TextEntryMethod(JSContext* cx, unsigned argc, JS::Value* vp);
// Slider (param, min, max, format: "oddS"): kind 8 with value, minimum,
// maximum and the label format as given; "Dialog.Slider(): Parameter value,
// min, max müssen Zahlen sein" for a value that is no number.
bool SliderMethod(JSContext* cx, unsigned argc, JS::Value* vp);
// Selection (choices, param: "So"): kind 9 with the choices (one a line)
// and the chosen index; "Dialog.Selection(): Parameter 'value' muss eine
// Zahl sein." for a value that is no number.
bool SelectionMethod(JSContext* cx, unsigned argc, JS::Value* vp);
// SpinValue (param, min, max, step: "oddd"): kind 10; "Dialog.SpinValue():
// Parameter müssen Zahlen sein." for a value that is no number.
bool SpinValueMethod(JSContext* cx, unsigned argc, JS::Value* vp);
// CheckBox (param, label: "oS"): kind 12 with the value (booleans are no
// numbers) and the label; "Dialog.CheckBox(): Parameter 'value' muss eine
// Zahl sein." otherwise.
bool CheckBoxMethod(JSContext* cx, unsigned argc, JS::Value* vp);
// RadioBox (param, text, numCols: "oS/d", numCols 0): kind 13 with the
// chosen index, the column count and the label and choices; the value
// message for a value that is no number, the numCols message for a negative
// column count.
bool RadioBoxMethod(JSContext* cx, unsigned argc, JS::Value* vp);
// Grid (param, layout: "oo"): kind 17 with the rows of the layout
// (ReadGridLayout); the layout's message otherwise.
bool GridMethod(JSContext* cx, unsigned argc, JS::Value* vp);

// The cells of a grid layout: an array of rows [label, [kind, data...],
// unit], kind 0 a text entry (a string), 1 a slider (value, minimum,
// maximum), 2 a spin value (value, minimum, maximum, step); rows of other
// kinds are skipped. Throws ScriptError with "Dialog.Grid(): broken layout"
// for a layout, row or description of the wrong shape, and with the kind's
// own message for missing data; the first failing row decides. An engine
// exception while reading is cleared and counts as a broken layout.
std::vector<GridCell> ReadGridLayout(JSContext* cx, JS::HandleObject layout);

} // namespace Scripting
