/*
 * Tells which element type, and for the engraving shapes which parameter, belongs to a command.
 * The lookup is a plain search from the first row on.
 */
#include "MainWin/Actions/ElementToolTable.h"

#include "dlgOther/Common/CommandIds.h"

// Rows of one element must carry the same type and parameter. The array size is fixed at 27 here
// and in the header, so a new row changes both.
const std::array<ElementToolRow, 27> ElementToolTable = {{
    {Cmd::SelectionMode, 0, 0, 0},
    {Cmd::ToolSelect, 0, 0, 0},
    {Cmd::InsertHole, 0, 3, 0},
    {Cmd::ToolHole, 0, 3, 0},
    {Cmd::InsertRectHole, 0, 4, 0},
    {Cmd::ToolRectHole, 0, 4, 0},
    {Cmd::InsertDHole, 0, 9, 0},
    {Cmd::ToolDHole, 0, 9, 0},
    {Cmd::InsertCurvedSlot, 0, 11, 0},
    {Cmd::ToolCurvedSlot, 0, 11, 0},
    {Cmd::InsertPocket, 0, 5, 0},
    {Cmd::ToolPocket, 0, 5, 0},
    {Cmd::InsertFreeContour, 0, 13, 0},
    {Cmd::ToolFreeContour, 0, 13, 0},
    {Cmd::InsertTextEngraving, 0, 6, 0},
    {Cmd::ToolTextEngraving, 0, 6, 0},
    {Cmd::InsertHpglEngraving, 0, 8, 0},
    {Cmd::ToolHpglEngraving, 0, 8, 0},
    {Cmd::InsertBolt, 0, 14, 0},
    {Cmd::ToolBolt, 0, 14, 0},
    {Cmd::InsertEngravedLine, 0, 10, 3},
    {Cmd::InsertEngravedRect, 0, 10, 4},
    {Cmd::InsertEngravedEllipse, 0, 10, 5},
    {Cmd::InsertPrintedGraphic, 0, 15, 0},
    {Cmd::ToolPrintedGraphic, 0, 15, 0},
    {Cmd::InsertMacroElement, 0, 12, 0},
    {Cmd::ToolMacro, 0, 12, 0},
}};

// Cmd::InsertEngravedRect, for example, gives type 10 with parameter 4. The id must be a real
// command: 0 equals the secondId of the first row.
const ElementToolRow* FindElementTool(int id)
{
    for (const ElementToolRow& row : ElementToolTable) {
        if (row.commandId == id || row.secondId == id)
            return &row;
    }
    return nullptr;
}
