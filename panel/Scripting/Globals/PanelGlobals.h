// The global script functions of panels: HasFrontpanel (whether a current
// script panel exists), NewFrontpanelEx ("Sddd/ii": name, thickness, width,
// height, material and colour 1 by default; the NewFrontpanelEx hook's
// panel made current, its Frontpanel object, false without one),
// AddFrontpanel ("o": the handle to the AddFrontpanel hook; true when
// shown, its false ends the script without a report), LoadFrontpanel ("SS":
// file and panel name; the loaded panel's object, made current, or false),
// SaveFrontpanel ("oSb": panel, file name, overwrite; true when written) and LoadMacro ("S": the
// inserted macro's element object). A ScriptError of the facade or a hook
// becomes the script exception.
#pragma once

#include <js/TypeDecls.h>

namespace Scripting::Global {

bool HasFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp);
bool NewFrontpanelEx(JSContext* cx, unsigned argc, JS::Value* vp);
bool AddFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp);
bool LoadFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp);
bool SaveFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp);
bool LoadMacro(JSContext* cx, unsigned argc, JS::Value* vp);

} // namespace Scripting::Global
