// The message tables of the sixteen element classes that validate
// themselves, for their GetMessageDefs. Every table begins with the same
// five entries (0 to 4: tool re-selection, tool against thickness, and three
// for combining elements); the class's own entries follow from number 5.
// The tables are constant data: built before any code runs, never changed.
#pragma once

#include "Panel/Model/MessageDef.h"

namespace Halvorn::PWCore {

const MessageDefs& BorderMessageDefs();         // panel outline, 17 entries
const MessageDefs& HoleMessageDefs();           // drill hole, 13 entries
const MessageDefs& RectHoleMessageDefs();       // rectangular cut-out, 11 entries
const MessageDefs& PlaneMessageDefs();          // pocket, 21 entries; 18 to 20 refuse a conversion
const MessageDefs& TextGravurMessageDefs();     // text engraving, 13 entries
const MessageDefs& LibElementMessageDefs();     // library element, 6 entries
const MessageDefs& HPGLGravurMessageDefs();     // HPGL engraving, 14 entries
const MessageDefs& DHoleMessageDefs();          // D-hole, 10 entries
const MessageDefs& GravurItemMessageDefs();     // engraved line, rectangle or ellipse, 16 entries
const MessageDefs& SlotCircleMessageDefs();     // curved slot, 10 entries
const MessageDefs& MacroObjectMessageDefs();    // macro, 7 entries
const MessageDefs& DXFContourMessageDefs();     // DXF contour, 9 entries
const MessageDefs& BoltMessageDefs();           // bolt, 10 entries
const MessageDefs& GraphItemMessageDefs();      // printed graphic, 14 entries
const MessageDefs& BevelMessageDefs();          // edge processing, 10 entries
const MessageDefs& CategoryObjectMessageDefs(); // macro category, 9 entries

} // namespace Halvorn::PWCore
