// The commands of the menu "&Einfügen": each element tool puts the current
// canvas into inserting its element type.
#include "MainWin/Actions/ActionGroups.h"

// The commands that insert an element have a row in ElementToolTable, which gives their element
// type, so a new one needs a row there as well as its action here. EngravingElement and
// InsertSystemHoles have no row in it.
std::vector<Action> InsertActions()
{
    // The three shapes carry no condition, so SetItemState leaves them as they are; the condition
    // sits on EngravingElement. They alone have an icon and a shortLabel here, because the
    // drop-down shows these instead of the label with its mnemonic and key.
    return {
        {.id = Cmd::InsertHole, .label = "&Bohrung\tB", .enabled = WithDocument},
        {.id = Cmd::InsertRectHole, .label = "&Rechteckiger Durchbruch\tR", .enabled = WithDocument},
        {.id = Cmd::InsertDHole, .label = "&D-Bohrung\tD", .enabled = WithDocument},
        {.id = Cmd::InsertCurvedSlot, .label = "&Schlitzkreis\tC", .enabled = WithDocument},
        {.id = Cmd::InsertPocket, .label = "&Planfläche\tF", .enabled = WithDocument},
        {.id = Cmd::InsertFreeContour, .label = "&Freikontur\tX", .enabled = WithDocument},
        {.id = Cmd::InsertTextEngraving, .label = "&Textgravur\tT", .enabled = WithDocument},
        {.id = Cmd::InsertHpglEngraving, .label = "&HPGL-Gravur\tH", .enabled = WithDocument},
        {.id = Cmd::EngravingElement, .label = "&Gravurelement", .enabled = WithDocument},
        // The shapes, also in the engraving tool's drop-down.
        {.id = Cmd::InsertEngravedLine,
         .label = "&Linie\tUmschalt+L",
         .icon = "ToolEngLine.png",
         .shortLabel = "Linie"},
        {.id = Cmd::InsertEngravedRect,
         .label = "&Rechteck\tUmschalt+R",
         .icon = "ToolEngRect.png",
         .shortLabel = "Rechteck"},
        {.id = Cmd::InsertEngravedEllipse,
         .label = "&Ellipse\tUmschalt+E",
         .icon = "ToolEngCircle.png",
         .shortLabel = "Ellipse"},
        {.id = Cmd::InsertPrintedGraphic, .label = "&Druckgrafik\tP", .enabled = When([](const PageState& s) {
                                                                          // A document is not enough here, as a panel of
                                                                          // customer material, for one, cannot be printed.
                                                                          // Without a document printable keeps its default of
                                                                          // false, so no further test is needed.
                                                                          return s.printable;
                                                                      })},
        {.id = Cmd::InsertBolt, .label = "&Gewindebolzen/-buchse\tI", .enabled = WithDocument},
        {.id = Cmd::InsertMacroElement, .label = "&Makroelement\tK", .enabled = WithDocument},
        {.id = Cmd::InsertSystemHoles, .label = "&Systembohrungen...\tS", .enabled = WithDocument},
    };
}
