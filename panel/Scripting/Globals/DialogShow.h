// Dialog.Show: shows a script-built dialog through the application's dialog
// hook and hands the entered values to the parameter objects.
#pragma once

#include "Scripting/Facade/DialogData.h"

#include <js/TypeDecls.h>

#include <cstdint>

namespace Scripting {

// The native of Show (no arguments). Clears the records' control marks,
// calls the dialog hook with the title and the records (a ScriptError of
// the hook becomes the script exception), then writes the value of each
// record that has a control and a parameter object through its set: the
// text (kind 7), the number (kinds 8, 9, 10, 12, 13; whole values as
// integers), an array of the grid rows' texts and numbers (kind 17). A set
// that fails ends Show with its exception, the later records unwritten.
// The result is the hook's code, 0 for a cancelled dialog (5101).
bool DialogShow(JSContext* cx, unsigned argc, JS::Value* vp);

// The value that Show writes back for the record, into value; false when
// the record's kind writes none. False, with the engine's exception pending,
// when the value cannot be made.
bool DialogValue(JSContext* cx, const Dlgelem& record, JS::MutableHandleValue value, bool& writes);

// The script's result for the hook's code: 0 for the toolkit's cancel code
// (5101), the code itself otherwise.
std::int32_t DialogResult(std::int32_t code);

} // namespace Scripting
