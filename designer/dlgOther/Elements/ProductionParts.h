// The production check boxes that the element dialogs share, as parts of
// their rows, each with its text and tool tip.
#pragma once

#include "dlgOther/Common/ControlRows.h"

// "Nach der Oberflächenveredelung fräsen" with its tool tip.
RowPart MillAfterwardsPart(int id);
// "Element nicht fertigen" with its tool tip.
RowPart NotMadePart(int id);
// "Auf der Rückseite &platzieren", without tool tip.
RowPart ReverseSidePart(int id);
// "Automatisch au&swählen" of the tool (ElementDialogId::AutoTool).
RowPart AutoToolPart();
