// The global script functions of a panel's undo history, each on a
// Frontpanel object ("o"; NestUndosSince "oi" with the undo count recorded
// before a series of changes): PanelUndo and PanelRedo (whether a step was
// there), GetPanelUndoCount and GetPanelRedoCount, NestUndosSince (true). An argument that is not a Frontpanel object is the usual type
// error; one without a panel is "Invalid frontpanel object" for the three
// that change the history and gives 0 for the counts.
#pragma once

#include <js/TypeDecls.h>

namespace Scripting::Global {

bool PanelUndo(JSContext* cx, unsigned argc, JS::Value* vp);
bool PanelRedo(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetPanelUndoCount(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetPanelRedoCount(JSContext* cx, unsigned argc, JS::Value* vp);
bool NestUndosSince(JSContext* cx, unsigned argc, JS::Value* vp);

} // namespace Scripting::Global
