// The order functions of scripts as global functions: OrderAddFrontpanel
// ("o/i": a Frontpanel object and a count, 1 when left out),
// OrderAddFrontpanelFile ("S/i": a panel file name and a count, 1 when left
// out), OrderAddItem ("Si": article id and count), OrderAddItemWithLength
// ("Sid": with a length), OrderSetRemark ("S") and OrderProcessQueue (no
// arguments). Each converts its arguments (wrong ones reported under
// "OrderAddFrontpanel" for both panel functions, "OrderAddItem" for both
// article functions, the own name for the others), calls its hook of the session's
// hooks and has no result; a ScriptError of the hook becomes the script
// exception. The global function table offers each only when its hook is
// set.
#pragma once

#include <js/TypeDecls.h>

namespace Scripting {

bool OrderAddFrontpanel(JSContext* cx, unsigned argc, JS::Value* vp);
bool OrderAddFrontpanelFile(JSContext* cx, unsigned argc, JS::Value* vp);
bool OrderAddItem(JSContext* cx, unsigned argc, JS::Value* vp);
bool OrderAddItemWithLength(JSContext* cx, unsigned argc, JS::Value* vp);
bool OrderSetRemark(JSContext* cx, unsigned argc, JS::Value* vp);
bool OrderProcessQueue(JSContext* cx, unsigned argc, JS::Value* vp);

} // namespace Scripting
