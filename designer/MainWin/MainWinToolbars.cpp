// The main window's three toolbars: the main toolbar with the file, mode and
// element tools and the coordinate-input toolbar, both from the actions,
// and the script toolbar with the buttons of the scripts file.
#include "MainWin/MainWin.h"

#include "MainWin/Actions.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Other/GlobalSettings.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <wx/arrstr.h>
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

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
    AddActionTools(mainToolbar_, MainToolbarLayout());
    AddToolbarPane(mainToolbar_, "Toolbar", 0);

    scriptToolbar_ = NewToolbar(this, WinId::MainToolbar);
    scriptToolbar_->AddSeparator();
    AddToolbarPane(scriptToolbar_, "ToolbarScript", 1);

    snapToolbar_ = NewToolbar(this, WinId::SnapToolbar);
    AddActionTools(snapToolbar_, SnapToolbarLayout());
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
            // Both pictures may be left out: no icon shows the toolkit's
            // missing image, no disabled one a greyed normal one; neither
            // is an error.
            const wxBitmap image =
                icon.empty() ? wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR) : LoadResourceBitmap(icon);
            const wxString disabledIcon = scripts.GetString(section, "Icon_D", wxString());
            const wxBitmap disabled = disabledIcon.empty() ? wxNullBitmap : LoadResourceBitmap(disabledIcon);
            scriptButtons_.insert_or_assign(id, ScriptButton(script, requirements));
            scriptToolbar_->AddTool(id, wxString(), image, disabled, wxITEM_NORMAL, tooltip, wxString(), nullptr);
            Bind(wxEVT_MENU, &MainFrame::OnToolScriptClick, this, id);
            ++id;
        }
    } catch (const Halvorn::Error& error) {
        wxMessageBox(Halvorn::JoinTexts(error, "\n"), "Error", wxOK | wxICON_ERROR);
    }
}
