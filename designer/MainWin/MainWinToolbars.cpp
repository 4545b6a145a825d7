// The main window's three toolbars: the main toolbar with the file, mode and
// element tools and the coordinate-input toolbar, both from the actions,
// and the script toolbar, which the script commands fill with the buttons
// of the scripts file.
#include "MainWin/MainWin.h"

#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"

#include "dlgOther/Common/CommandIds.h"

#include <wx/aui/auibar.h>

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
