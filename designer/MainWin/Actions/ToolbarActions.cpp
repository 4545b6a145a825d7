// The tools of the main toolbar and the coordinate-input toolbar, which
// have ids of their own: images, short help, their enabling and pressed
// states.
#include "MainWin/Actions/ActionGroups.h"

#include "Panel/Model/ElementFlags.h"

namespace {

// An element tool: on with a document, pressed while the canvas inserts
// its element type.
Action ElementTool(int id, const char* icon, const char* disabledIcon, const char* help, std::uint32_t type)
{
    return {.id = id,
            .kind = wxITEM_CHECK,
            .icon = icon,
            .disabledIcon = disabledIcon,
            .help = help,
            .enabled = WithDocument,
            .checked = When([type](const PageState& s) { return s.Inserts(type); })};
}

// A canvas tool: on with a document, pressed while the canvas uses it.
ActionCondition UsesTool(int tool)
{
    return When([tool](const PageState& s) { return s.document && s.tool == tool; });
}

// A coordinate-input mode (1 to 4); its key follows the tab of the short
// help. Pressed while it is the mode of a canvas that wants a point; the
// tools are not shown otherwise and keep their states.
Action SnapTool(int id, const char* icon, const char* help, int mode)
{
    return {.id = id,
            .kind = wxITEM_CHECK,
            .icon = icon,
            .help = help,
            .checked = Provided([](const PageState& s) { return s.WantsPoint(); },
                                [mode](const PageState& s) { return s.coordinateInputMode == mode; })};
}

} // namespace

std::vector<Action> ToolbarActions()
{
    using namespace Halvorn::PWCore::ElementTypeNumber;
    // The DXF tool's two file names differ in form; they are used exactly so.
    return {
        {.id = Cmd::ToolNew,
         .icon = "ToolNew.png",
         .disabledIcon = "ToolNew_D.png",
         .help = "Neue Frontplatte erzeugen"},
        {.id = Cmd::ToolOpen, .icon = "ToolOpen.png", .disabledIcon = "ToolOpen_D.png", .help = "Frontplatte öffnen"},
        {.id = Cmd::ToolDxfImport,
         .icon = "DXF-Import.png",
         .disabledIcon = "DXFImport_D.png",
         .help = "DXF importieren (Komplette Platte oder Innenkonturen)"},
        {.id = Cmd::ToolSave,
         .icon = "ToolSave.png",
         .disabledIcon = "ToolSave_D.png",
         .help = "Frontplatte speichern",
         .enabled = When([](const PageState& s) { return s.document && s.canSave; })},
        {.id = Cmd::ToolPrint,
         .icon = "ToolPrint.png",
         .disabledIcon = "ToolPrint_D.png",
         .help = "Frontplatte drucken",
         .enabled = WithDocument},
        {.id = Cmd::ToolSelect,
         .kind = wxITEM_CHECK,
         .icon = "ToolSelect.png",
         .disabledIcon = "ToolSelect_D.png",
         .help = "Auswahlmodus",
         .enabled = WithDocument,
         .checked = When([](const PageState& s) { return s.document && s.tool == 0 && s.toolParameter == 0; })},
        {.id = Cmd::ToolMeasure,
         .kind = wxITEM_CHECK,
         .icon = "ToolMeasure.png",
         .disabledIcon = "ToolMeasure_D.png",
         .help = "Messen",
         .enabled = WithDocument,
         .checked = UsesTool(hvnCanvasPlatte::MeasureTool)},
        {.id = Cmd::ToolZoom,
         .kind = wxITEM_CHECK,
         .icon = "ToolZoom.png",
         .disabledIcon = "ToolZoom_D.png",
         .help = "Vergrößern/Verkleinern",
         .enabled = WithDocument,
         .checked = UsesTool(hvnCanvasPlatte::ZoomTool)},
        {.id = Cmd::ToolOrigin,
         .kind = wxITEM_CHECK,
         .icon = "ToolOrigin.png",
         .disabledIcon = "ToolOrigin_D.png",
         .help = "Nullpunkt festlegen",
         .enabled = WithDocument,
         .checked = UsesTool(hvnCanvasPlatte::OriginTool)},
        ElementTool(Cmd::ToolHole, "ToolDrilling.png", "ToolDrilling_D.png", "Bohrung einfügen", Hole),
        ElementTool(Cmd::ToolRectHole, "ToolRectHole.png", "ToolRectHole_D.png", "Rechteckigen Durchbruch einfügen",
                    RectHole),
        ElementTool(Cmd::ToolDHole, "ToolDHole.png", "ToolDHole_D.png", "D-Bohrung einfügen", DHole),
        ElementTool(Cmd::ToolCurvedSlot, "ToolCurvedSlot.png", "ToolCurvedSlot_D.png", "Schlitzkreis einfügen",
                    SlotCircle),
        ElementTool(Cmd::ToolPocket, "ToolCavity.png", "ToolCavity_D.png", "Planfläche einfügen", Plane),
        ElementTool(Cmd::ToolFreeContour, "ToolDXFCont.png", "ToolDXFCont_D.png", "Freikontur einfügen", DXFContour),
        ElementTool(Cmd::ToolTextEngraving, "ToolTextEng.png", "ToolTextEng_D.png", "Textgravur einfügen", TextGravur),
        ElementTool(Cmd::ToolHpglEngraving, "ToolHPGLEng.png", "ToolHPGLEng_D.png", "HPGL-Gravur einfügen", HPGLGravur),
        // Printed graphics need a material that can be printed.
        {.id = Cmd::ToolPrintedGraphic,
         .kind = wxITEM_CHECK,
         .icon = "ToolGraph.png",
         .disabledIcon = "ToolGraph_D.png",
         .help = "Druckgrafik einfügen",
         .enabled = When([](const PageState& s) { return s.printable; }),
         .checked = When([](const PageState& s) { return s.Inserts(GraphItem) && s.printable; })},
        // The engraving tool inserts the shape it shows; its arrow offers
        // the others.
        {.id = Cmd::ToolEngravingElement,
         .kind = wxITEM_CHECK,
         .icon = "ToolEngLine.png",
         .disabledIcon = "ToolEngLine_D.png",
         .help = "Gravurelement einfügen",
         .enabled = WithDocument,
         .checked = When([](const PageState& s) { return s.Inserts(GravurItem); })},
        ElementTool(Cmd::ToolBolt, "ToolBolt.png", "ToolBolt_D.png", "Gewindebolzen/-buchsen einfügen", Bolt),
        ElementTool(Cmd::ToolMacro, "ToolMacro.png", "ToolMacro_D.png", "Makroelement einfügen", MacroObject),
        {.id = Cmd::ToolSystemHoles,
         .icon = "ToolSystem.png",
         .disabledIcon = "ToolSystem_D.png",
         .help = "Systembohrungen einfügen",
         .enabled = WithDocument},
        {.id = Cmd::Tool3D,
         .icon = "Tool3d.png",
         .disabledIcon = "Tool3d_D.png",
         .help = "3D-Ansicht",
         .enabled = WithDocument},
        {.id = Cmd::ToolPrice,
         .icon = "ToolPrice.png",
         .disabledIcon = "ToolPrice_D.png",
         .help = "Preis berechnen",
         .enabled = WithDocument},
        // The coordinate-input tools have no disabled image: the toolkit
        // derives it.
        SnapTool(Cmd::SnapMouse, "SnapMouse.png", "Koordinateneingabe mit der Maus\t1", 1),
        SnapTool(Cmd::SnapManual, "SnapManual.png", "Manuelle Koordinateneingabe\t2", 2),
        SnapTool(Cmd::SnapReference, "SnapRef.png", "Koordinateneingabe durch Fangpunkt\t3", 3),
        SnapTool(Cmd::SnapReferenceDistance, "SnapRefDist.png", "Koordinateneingabe relativ zum Fangpunkt\t4", 4),
    };
}
