// The commands of the macro side bar's and the 3D window's popup menus and
// of the 3D window's toolbar, which those windows carry out themselves (the
// 3D window's "FAQ" is the main window's, in "&Hilfe"). The 3D window
// presses its projection tools by its camera.
#include "MainWin/Actions/ActionGroups.h"

#include "View3D/View3DTools.h"

namespace {

// A tool of the 3D window: its picture of "Images/Toolbar/3D/", no
// disabled one.
Action View3DToolbarTool(int id, const char* icon, const char* help, wxItemKind kind = wxITEM_NORMAL)
{
    return {.id = id, .kind = kind, .icon = icon, .help = help};
}

} // namespace

std::vector<Action> OtherWindowActions()
{
    return {
        {.id = Cmd::EditCategory, .label = "Kategorie bearbeiten..."},
        {.id = Cmd::AddCategory, .label = "Kategorie hinzufügen..."},
        {.id = Cmd::DeleteCategory, .label = "Kategorie löschen"},
        {.id = Cmd::ImportOldMacroFile, .label = "Alte Makrodatei importieren..."},
        {.id = Cmd::EditMacroElement, .label = "Makroelement bearbeiten..."},
        {.id = Cmd::DeleteMacroElement, .label = "Makroelement löschen"},
        {.id = Cmd::Help3D, .label = "Hilfe"},
        {.id = Cmd::ShortInfo3D, .label = "3D Kurzinfo"},
        View3DToolbarTool(View3DTool::Refresh, "3D/Refresh.png", "Ansicht aktualisieren"),
        View3DToolbarTool(View3DTool::Front, "3D/Frontside.png", "Vorderseite"),
        View3DToolbarTool(View3DTool::Rear, "3D/Rearside.png", "Rückseite"),
        View3DToolbarTool(View3DTool::Left, "3D/Leftside.png", "Stirnseite links"),
        View3DToolbarTool(View3DTool::Right, "3D/Rightside.png", "Stirnseite rechts"),
        View3DToolbarTool(View3DTool::Upper, "3D/Upperside.png", "Stirnseite oben"),
        View3DToolbarTool(View3DTool::Lower, "3D/Lowerside.png", "Stirnseite unten"),
        View3DToolbarTool(View3DTool::Initial, "3D/InitialView.png", "Initialansicht erzwingen"),
        View3DToolbarTool(View3DTool::Parallel, "3D/ParallelView.png", "Parallelperspektive", wxITEM_CHECK),
        View3DToolbarTool(View3DTool::Perspective, "3D/CentralView.png", "Fluchtpunktperspektive", wxITEM_CHECK),
        // Pops up the help menu above.
        View3DToolbarTool(Cmd::HelpMenu3D, "3D/Help.png", "Hilfe"),
        View3DToolbarTool(View3DTool::Settings, "3D/BGColor.png", "Anzeigeoptionen"),
    };
}
