// The commands of the menu "&Einfügen": each element tool puts the current
// canvas into inserting its element type.
#include "MainWin/ActionGroups.h"

// Builds the table of insert commands. Nearly all entries share one operation, which ends in
// MainFrame::OnToolSelect; the system holes have a method of their own, and the engraving entry
// has no operation because it only heads its shapes. The entries differ in id, texts and enabling
// condition, not in what they pass to the handler.
std::vector<Action> InsertActions()
{
    // Made once and copied into each entry that uses it. It carries no element type, so
    // OnToolSelect has to tell the tools apart by the command it receives; an entry added here
    // needs its counterpart there.
    const ActionOperation selectTool = Call(&MainFrame::OnToolSelect);
    // The three shapes carry an icon and a short label besides the menu label, for their second
    // place in the drop-down. The printed graphic tests printable instead of the document, so it
    // stays off for a material that cannot be printed.
    return {
        {.id = Cmd::InsertHole, .label = "&Bohrung\tB", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertRectHole, .label = "&Rechteckiger Durchbruch\tR", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertDHole, .label = "&D-Bohrung\tD", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertCurvedSlot, .label = "&Schlitzkreis\tC", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertPocket, .label = "&Planfläche\tF", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertFreeContour, .label = "&Freikontur\tX", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertTextEngraving, .label = "&Textgravur\tT", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertHpglEngraving, .label = "&HPGL-Gravur\tH", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::EngravingElement, .label = "&Gravurelement", .enabled = WithDocument},
        // The shapes, also in the engraving tool's drop-down.
        {.id = Cmd::InsertEngravedLine,
         .label = "&Linie\tUmschalt+L",
         .icon = "ToolEngLine.png",
         .shortLabel = "Linie",
         .run = selectTool},
        {.id = Cmd::InsertEngravedRect,
         .label = "&Rechteck\tUmschalt+R",
         .icon = "ToolEngRect.png",
         .shortLabel = "Rechteck",
         .run = selectTool},
        {.id = Cmd::InsertEngravedEllipse,
         .label = "&Ellipse\tUmschalt+E",
         .icon = "ToolEngCircle.png",
         .shortLabel = "Ellipse",
         .run = selectTool},
        {.id = Cmd::InsertPrintedGraphic,
         .label = "&Druckgrafik\tP",
         .enabled = When([](const PageState& s) { return s.printable; }),
         .run = selectTool},
        {.id = Cmd::InsertBolt, .label = "&Gewindebolzen/-buchse\tI", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertMacroElement, .label = "&Makroelement\tK", .enabled = WithDocument, .run = selectTool},
        {.id = Cmd::InsertSystemHoles,
         .label = "&Systembohrungen...\tS",
         .enabled = WithDocument,
         .run = Call(&MainFrame::InsertSystemHoles)},
    };
}
