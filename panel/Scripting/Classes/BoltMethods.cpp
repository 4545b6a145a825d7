/*
 * Binds the script method names of Bolt and PressNut to natives, each made from a report name, an
 * argument format and a wrapper member.
 */
#include "Scripting/Classes/BoltMethods.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/BoltWrappers.h"

namespace Scripting {

// The parentheses round each FacadeMethod keep the preprocessor from splitting JS_FN's arguments
// at the template's commas.
const JSFunctionSpec BoltMethods[] = {
    JS_FN("Length", (FacadeMethod<"Bolt.Length", "", &Bolt::Length>), 0, 0),
    JS_FN("SetLength", (FacadeMethod<"Bolt.SetLength", "d", &Bolt::SetLength>), 1, 0),
    JS_FN("Type", (FacadeMethod<"Bolt.Type", "", &Bolt::Type>), 0, 0),
    JS_FN("SetType", (FacadeMethod<"Bolt.SetType", "S", &Bolt::SetType>), 1, 0),
    JS_FN("SetDepthOffset", (FacadeMethod<"Bolt.SetDepthOffset", "d", &Bolt::SetDepthOffset>), 1, 0),
    JS_FS_END,
};

// JS_FS_END must stay last, as the engine finds the table's end by it.
const JSFunctionSpec PressNutMethods[] = {
    JS_FN("Length", (FacadeMethod<"PressNut.Length", "", &PressNut::Length>), 0, 0),
    JS_FN("Type", (FacadeMethod<"PressNut.Type", "", &PressNut::Type>), 0, 0),
    JS_FN("SetType", (FacadeMethod<"PressNut.SetType", "S", &PressNut::SetType>), 1, 0),
    JS_FS_END,
};

} // namespace Scripting
