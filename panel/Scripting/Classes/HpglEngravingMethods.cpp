/*
 * Builds the table that binds each script method name to a native made from the FacadeMethod
 * template. A row ties together the name the script calls, the report name for wrong arguments,
 * the format letters of the arguments and the wrapper operation that does the work. The table is
 * constant and holds no state.
 */
#include "Scripting/Classes/HpglEngravingMethods.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/HpglEngravingWrapper.h"

namespace Scripting {

// The count after each native is the function's declared length and equals the number of format
// letters: ArcToMP has "ddddi" and 5. A new row has to stay above JS_FS_END, where the engine
// stops reading. The parentheses round each FacadeMethod instance keep its commas from splitting
// the arguments of JS_FN.
const JSFunctionSpec HpglEngravingMethods[] = {
    JS_FN("RefPoint", (FacadeMethod<"HpglEngraving.RefPoint", "", &HpglEngraving::RefPoint>), 0, 0),
    JS_FN("Scale", (FacadeMethod<"HpglEngraving.Scale", "", &HpglEngraving::Scale>), 0, 0),
    JS_FN("SetRefPoint", (FacadeMethod<"HpglEngraving.SetRefPoint", "i", &HpglEngraving::SetRefPoint>), 1, 0),
    JS_FN("SetScale", (FacadeMethod<"HpglEngraving.SetScale", "d", &HpglEngraving::SetScale>), 1, 0),
    JS_FN("NumberOfPens", (FacadeMethod<"HpglEngraving.NumberOfPens", "", &HpglEngraving::NumberOfPens>), 0, 0),
    JS_FN("PenColor", (FacadeMethod<"HpglEngraving.PenColor", "i", &HpglEngraving::PenColor>), 1, 0),
    JS_FN("PenTool", (FacadeMethod<"HpglEngraving.PenTool", "i", &HpglEngraving::PenTool>), 1, 0),
    JS_FN("DefinePen", (FacadeMethod<"HpglEngraving.DefinePen", "ii", &HpglEngraving::DefinePen>), 2, 0),
    JS_FN("SetPenColor", (FacadeMethod<"HpglEngraving.SetPenColor", "ii", &HpglEngraving::SetPenColor>), 2, 0),
    JS_FN("ChangePen", (FacadeMethod<"HpglEngraving.ChangePen", "i", &HpglEngraving::ChangePen>), 1, 0),
    JS_FN("Start", (FacadeMethod<"HpglEngraving.Start", "dd", &HpglEngraving::Start>), 2, 0),
    JS_FN("PenMoveTo", (FacadeMethod<"HpglEngraving.PenMoveTo", "dd", &HpglEngraving::PenMoveTo>), 2, 0),
    JS_FN("LineTo", (FacadeMethod<"HpglEngraving.LineTo", "dd", &HpglEngraving::LineTo>), 2, 0),
    JS_FN("ArcToMP", (FacadeMethod<"HpglEngraving.ArcToMP", "ddddi", &HpglEngraving::ArcToMP>), 5, 0),
    JS_FN("Bezier2To", (FacadeMethod<"HpglEngraving.Bezier2To", "dddd", &HpglEngraving::Bezier2To>), 4, 0),
    JS_FN("Bezier3To", (FacadeMethod<"HpglEngraving.Bezier3To", "dddddd", &HpglEngraving::Bezier3To>), 6, 0),
    JS_FN("Finish", (FacadeMethod<"HpglEngraving.Finish", "", &HpglEngraving::Finish>), 0, 0),
    JS_FS_END,
};

} // namespace Scripting
