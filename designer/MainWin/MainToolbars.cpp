/*
 * Makes the three toolbars as panes of the frame's AUI manager and keeps them in step with the
 * current page. Create comes first, since the preparing and fitting steps use the toolbar pointers
 * without a test, whereas the two update methods skip a toolbar that is still null. Script buttons
 * are added from outside between Create and EndScriptButtons. After that, UpdateStates and
 * UpdateSnapTools copy the page's state into the tools, and the engraving shape shown last is
 * remembered to avoid needless picture changes.
 */
#include "MainWin/MainToolbars.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionLayouts.h"
#include "MainWin/Actions/ActionMenus.h"
#include "MainWin/Actions/ActionStates.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"

#include "Panel/Model/ElementFlags.h"

#include <vector>

#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

wxAuiToolBar* NewToolbar(wxWindow* parent, int id)
{
    auto* toolbar = new wxAuiToolBar(parent, id, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    // A margin of -1 leaves the toolbar's own value as it is, so just the left and right ones
    // become 0.
    toolbar->SetMargins(0, 0, -1, -1);
    return toolbar;
}

} // namespace

MainToolbars::~MainToolbars()
{
    // The menu is attached to no menu bar or window that would delete it; the toolbars, in
    // contrast, are children of the frame and go with it.
    delete engravingShapeMenu_;
}

void MainToolbars::AddPane(wxAuiToolBar* toolbar, const wxString& name, int position)
{
    // Realize lays out the tools and sizes the toolbar, so it has to come before GetSize is read
    // for the pane's best size.
    toolbar->Realize();
    // The name is the key by which FitPanes and UpdateSnapTools find the pane again, so a change
    // here must be made there too.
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

void MainToolbars::Create()
{
    main_ = NewToolbar(&frame_, WinId::MainToolbar);
    AddActionTools(settings_, main_, MainToolbarLayout());
    AddPane(main_, "Toolbar", 0);

    script_ = NewToolbar(&frame_, WinId::MainToolbar);
    script_->AddSeparator();
    AddPane(script_, "ToolbarScript", 1);

    snap_ = NewToolbar(&frame_, WinId::SnapToolbar);
    AddActionTools(settings_, snap_, SnapToolbarLayout());
    AddPane(snap_, "ToolbarSnap", 1);
}

void MainToolbars::PrepareEngravingTool()
{
    // The toolkit gives a drop-down arrow to normal tools only: the
    // engraving tool is one while it gets its arrow, then a check tool again.
    if (wxAuiToolBarItem* tool = main_->FindTool(Cmd::ToolEngravingElement)) {
        tool->SetKind(wxITEM_NORMAL);
        tool->SetHasDropDown(true);
        tool->SetKind(wxITEM_CHECK);
    }
    // Lays the toolbar out again, now with room for the arrow.
    main_->Realize();
    const char* const names[6] = {
        "Images/Toolbar/ToolEngLine.png",   "Images/Toolbar/ToolEngRect.png",   "Images/Toolbar/ToolEngCircle.png",
        "Images/Toolbar/ToolEngLine_D.png", "Images/Toolbar/ToolEngRect_D.png", "Images/Toolbar/ToolEngCircle_D.png",
    };
    // A shape s has its picture at s - 3 and its disabled form at s: the rectangle, 4, uses
    // entries 1 and 4.
    for (int i = 0; i < 6; ++i)
        engravingBitmaps_[i] = LoadResourceBitmap(settings_, names[i]);
    engravingShape_ = 3;
}

void MainToolbars::MakeEngravingShapeMenu()
{
    delete engravingShapeMenu_;
    engravingShapeMenu_ = BuildIconMenu(settings_, EngravingShapeLayout());
}

void MainToolbars::EndScriptButtons()
{
    script_->AddSeparator();
    script_->Realize();
}

void MainToolbars::FitPanes()
{
    // A restored layout brings the pane sizes of an earlier run, which may not suit the present
    // tools. The new sizes take effect at the manager's next Update, which is left to the caller.
    for (auto [toolbar, name] :
         {std::pair{main_, "Toolbar"}, std::pair{snap_, "ToolbarSnap"}, std::pair{script_, "ToolbarScript"}}) {
        toolbar->Realize();
        aui_.GetPane(name).BestSize(toolbar->GetSize());
    }
    aui_.GetPane("ToolbarScript").Show();
}

void MainToolbars::UpdateStates(const PageState& state, const std::map<int, ScriptButton>& scriptButtons)
{
    if (main_ != nullptr) {
        SetToolStates(*main_, state);
        main_->Refresh(false);
        // The shape of the canvas's engraving tool on tool 10152.
        const int shape = state.canvas != nullptr ? state.canvas->GetEngravingShape() : engravingShape_;
        // The picture follows the canvas while it inserts engravings; with another tool the last
        // shape stays. Without a canvas the shape equals engravingShape_, so nothing changes.
        if (state.Inserts(Halvorn::PWCore::ElementTypeNumber::GravurItem) && shape != engravingShape_) {
            // The range keeps both indexes inside the six pictures: 5 uses entries 2 and 5, while
            // 6 would read past the end.
            if (shape >= 3 && shape <= 5) {
                main_->SetToolBitmap(Cmd::ToolEngravingElement, engravingBitmaps_[shape - 3]);
                if (wxAuiToolBarItem* tool = main_->FindTool(Cmd::ToolEngravingElement))
                    tool->SetDisabledBitmap(engravingBitmaps_[shape]);
                main_->Realize();
            }
            engravingShape_ = shape;
        }
    }
    if (script_ != nullptr) {
        for (const auto& [id, button] : scriptButtons)
            script_->EnableTool(id, !button.needsPanel || state.document);
        script_->Refresh(false);
    }
}

void MainToolbars::UpdateSnapTools(hvnCanvasPlatte* canvas, bool withKeys)
{
    if (snap_ == nullptr)
        return;
    const PageState tools = ReadToolState(canvas);
    // One condition decides both the pane and the keys, so the accelerators cannot reach tools
    // that are hidden.
    const bool wanted = tools.WantsPoint();
    if (wanted) {
        SetToolStates(*snap_, tools);
        snap_->Refresh(false);
    }
    wxAuiPaneInfo& pane = aui_.GetPane("ToolbarSnap");
    // Update lays out the whole frame, so it runs just when the visibility changes. IsOk guards
    // against the manager's null pane, which GetPane returns for an unknown name.
    if (pane.IsOk() && pane.IsShown() != wanted) {
        pane.Show(wanted);
        aui_.Update();
    }
    if (withKeys && wanted) {
        // The keys of the tools' labels, the text after the tab.
        std::vector<wxAcceleratorEntry> entries;
        for (size_t i = 0; i < snap_->GetToolCount(); ++i) {
            const wxAuiToolBarItem* item = snap_->FindToolByIndex(static_cast<int>(i));
            if (item == nullptr || item->GetKind() == wxITEM_SEPARATOR)
                continue;
            wxAcceleratorEntry entry;
            // FromString fails for a label without a tab or without a readable key, and such a
            // tool gets no accelerator. A label ending in a tab and "1" maps the key 1 to the
            // tool's id.
            if (entry.FromString(item->GetShortHelp()))
                entries.emplace_back(entry.GetFlags(), entry.GetKeyCode(), item->GetId());
        }
        frame_.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    } else {
        // Clearing the table gives the plain keys back to the focused window; otherwise typing a
        // digit there could still trigger a snap tool.
        frame_.SetAcceleratorTable(wxNullAcceleratorTable);
    }
}
