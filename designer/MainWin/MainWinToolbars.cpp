// The main window's three toolbars: the main toolbar with the file, mode and
// element tools, the script toolbar with the buttons of the scripts file,
// and the coordinate-input toolbar.
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/GlobalSettings.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <wx/arrstr.h>
#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

struct Tool {
    int id; // wxID_SEPARATOR for a separator
    wxItemKind kind;
    const char* image; // below "Images/Toolbar/"
    const char* disabledImage;
    const char* shortHelp;
};

constexpr wxItemKind Normal = wxITEM_NORMAL;
constexpr wxItemKind Check = wxITEM_CHECK;
constexpr Tool Separator{wxID_SEPARATOR, Normal, nullptr, nullptr, nullptr};

// The DXF tool's two file names differ in form; they are used exactly so.
const Tool MainTools[] = {
    {Cmd::ToolNew, Normal, "ToolNew.png", "ToolNew_D.png", "Neue Frontplatte erzeugen"},
    {Cmd::ToolOpen, Normal, "ToolOpen.png", "ToolOpen_D.png", "Frontplatte öffnen"},
    {Cmd::ToolDxfImport, Normal, "DXF-Import.png", "DXFImport_D.png",
     "DXF importieren (Komplette Platte oder Innenkonturen)"},
    {Cmd::ToolSave, Normal, "ToolSave.png", "ToolSave_D.png", "Frontplatte speichern"},
    {Cmd::ToolPrint, Normal, "ToolPrint.png", "ToolPrint_D.png", "Frontplatte drucken"},
    Separator,
    {Cmd::ToolSelect, Check, "ToolSelect.png", "ToolSelect_D.png", "Auswahlmodus"},
    {Cmd::ToolMeasure, Check, "ToolMeasure.png", "ToolMeasure_D.png", "Messen"},
    {Cmd::ToolZoom, Check, "ToolZoom.png", "ToolZoom_D.png", "Vergrößern/Verkleinern"},
    {Cmd::ToolOrigin, Check, "ToolOrigin.png", "ToolOrigin_D.png", "Nullpunkt festlegen"},
    Separator,
    {Cmd::ToolHole, Check, "ToolDrilling.png", "ToolDrilling_D.png", "Bohrung einfügen"},
    {Cmd::ToolRectHole, Check, "ToolRectHole.png", "ToolRectHole_D.png", "Rechteckigen Durchbruch einfügen"},
    {Cmd::ToolDHole, Check, "ToolDHole.png", "ToolDHole_D.png", "D-Bohrung einfügen"},
    {Cmd::ToolCurvedSlot, Check, "ToolCurvedSlot.png", "ToolCurvedSlot_D.png", "Schlitzkreis einfügen"},
    {Cmd::ToolPocket, Check, "ToolCavity.png", "ToolCavity_D.png", "Planfläche einfügen"},
    {Cmd::ToolFreeContour, Check, "ToolDXFCont.png", "ToolDXFCont_D.png", "Freikontur einfügen"},
    {Cmd::ToolTextEngraving, Check, "ToolTextEng.png", "ToolTextEng_D.png", "Textgravur einfügen"},
    {Cmd::ToolHpglEngraving, Check, "ToolHPGLEng.png", "ToolHPGLEng_D.png", "HPGL-Gravur einfügen"},
    {Cmd::ToolPrintedGraphic, Check, "ToolGraph.png", "ToolGraph_D.png", "Druckgrafik einfügen"},
    {Cmd::ToolEngravingElement, Check, "ToolEngLine.png", "ToolEngLine_D.png", "Gravurelement einfügen"},
    {Cmd::ToolBolt, Check, "ToolBolt.png", "ToolBolt_D.png", "Gewindebolzen/-buchsen einfügen"},
    {Cmd::ToolMacro, Check, "ToolMacro.png", "ToolMacro_D.png", "Makroelement einfügen"},
    Separator,
    {Cmd::ToolSystemHoles, Normal, "ToolSystem.png", "ToolSystem_D.png", "Systembohrungen einfügen"},
    {Cmd::Tool3D, Normal, "Tool3d.png", "Tool3d_D.png", "3D-Ansicht"},
    {Cmd::ToolPrice, Normal, "ToolPrice.png", "ToolPrice_D.png", "Preis berechnen"},
    Separator,
};

// The coordinate-input tools have no disabled image: the toolkit derives it.
const Tool SnapTools[] = {
    {Cmd::SnapMouse, Check, "SnapMouse.png", nullptr, "Koordinateneingabe mit der Maus\t1"},
    {Cmd::SnapManual, Check, "SnapManual.png", nullptr, "Manuelle Koordinateneingabe\t2"},
    {Cmd::SnapReference, Check, "SnapRef.png", nullptr, "Koordinateneingabe durch Fangpunkt\t3"},
    {Cmd::SnapReferenceDistance, Check, "SnapRefDist.png", nullptr, "Koordinateneingabe relativ zum Fangpunkt\t4"},
    Separator,
};

wxBitmap ToolbarImage(const char* name)
{
    return name == nullptr ? wxBitmap() : LoadResourceBitmap(wxString("Images/Toolbar/") + name);
}

template <std::size_t N>
void AddTools(wxAuiToolBar* toolbar, const Tool (&tools)[N])
{
    for (const Tool& tool : tools) {
        if (tool.id == wxID_SEPARATOR) {
            toolbar->AddSeparator();
            continue;
        }
        toolbar->AddTool(tool.id, wxString(), ToolbarImage(tool.image), ToolbarImage(tool.disabledImage), tool.kind,
                         wxGetTranslation(wxString::FromUTF8(tool.shortHelp)), wxString(), nullptr);
    }
}

wxAuiToolBar* NewToolbar(wxWindow* parent, int id)
{
    auto* toolbar = new wxAuiToolBar(parent, id, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    toolbar->SetMargins(0, 0, -1, -1);
    return toolbar;
}

} // namespace

void MainFrame::AddToolbarPane(wxAuiToolBar* toolbar, const wxString& name, int position)
{
    toolbar->Realize();
    aui_.AddPane(toolbar, wxAuiPaneInfo()
                              .Name(name)
                              .ToolbarPane()
                              .Top()
                              .Layer(10)
                              .Row(0)
                              .Position(position)
                              .CaptionVisible(false)
                              .CloseButton(false)
                              .DestroyOnClose(false)
                              .Resizable(false)
                              .Gripper(true)
                              .BestSize(toolbar->GetSize()));
}

void MainFrame::CreateToolbars()
{
    mainToolbar_ = NewToolbar(this, WinId::MainToolbar);
    AddTools(mainToolbar_, MainTools);
    AddToolbarPane(mainToolbar_, "Toolbar", 0);

    scriptToolbar_ = NewToolbar(this, WinId::MainToolbar);
    scriptToolbar_->AddSeparator();
    AddToolbarPane(scriptToolbar_, "ToolbarScript", 1);

    snapToolbar_ = NewToolbar(this, WinId::SnapToolbar);
    AddTools(snapToolbar_, SnapTools);
    AddToolbarPane(snapToolbar_, "ToolbarSnap", 1);
}

void MainFrame::CreateScriptButtons()
{
    int id = Cmd::ScriptButtonFirst;
    try {
        const Halvorn::IniFile scripts(GlobalSettings.IniPath, "Skripte");
        wxArrayString sections;
        scripts.GetSectionNames(sections);
        for (const wxString& section : sections) {
            const wxString icon = scripts.GetString(section, "Icon", wxString());
            const wxString tooltip = scripts.GetTranslatedString(section, "Tooltip", wxString());
            const wxString script = scripts.GetString(section, "Script", wxString());
            const wxString requirements = scripts.GetString(section, "Requirements", wxString());
            const wxBitmap image = LoadResourceBitmap(icon);
            const wxBitmap disabled = LoadResourceBitmap(scripts.GetString(section, "Icon_D", wxString()));
            scriptButtons_.insert_or_assign(id, ScriptButton(script, requirements));
            scriptToolbar_->AddTool(id, wxString(), image, disabled, wxITEM_NORMAL, tooltip, wxString(), nullptr);
            Bind(wxEVT_MENU, &MainFrame::OnToolScriptClick, this, id);
            ++id;
        }
    } catch (const Halvorn::Error& error) {
        wxMessageBox(Halvorn::JoinTexts(error, "\n"), "Error", wxOK | wxICON_ERROR);
    }
}
