// The dialog host of the program, on the main window and its active canvas.
#include "MainWin/ProgramDialogHost.h"

#include "Canvas/CanvasPlatte.h"
#include "DxfImport/DxfImportController.h"
#include "MainWin/Actions/ActionMenus.h"
#include "MainWin/MainWin.h"

#include "Macro/MacroSideBar.h"

#include "dlgOther/Common/DialogHost.h"

#include "Other/GlobalSettings.h"
#include "UI/HelpController.h"

#include <wx/weakref.h>

namespace {

class ProgramDialogHost : public DialogHost {
public:
    ProgramDialogHost(const wxWeakRef<MainFrame>& frame, const GlobalSettingsRecord& settings,
                      const std::unique_ptr<HelpController>& help)
        : frame_(frame), settings_(settings), help_(help)
    {
    }

    std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const override
    {
        return Canvas() != nullptr ? Canvas()->GetPanel() : nullptr;
    }
    const GlobalSettingsRecord& ProgramSettings() const override { return settings_; }
    // The main window's store; null before it exists.
    wxConfigBase* ProgramSettingsStore() const override { return frame_ ? frame_->GetSettingsStore() : nullptr; }
    // The main window's list; null before it exists.
    MacroFileList* MacroFiles() const override { return frame_ ? frame_->MacroFiles().get() : nullptr; }
    // The program's help; null before the start makes it and after the exit.
    const HelpController* Help() const override { return help_.get(); }
    bool CanvasHasFocus() const override { return Canvas() != nullptr && Canvas()->HasFocus(); }
    void FocusCanvas() override
    {
        if (Canvas() != nullptr)
            Canvas()->RequestDeferredFocus();
    }
    void RefreshOrderDataPane() override
    {
        if (Canvas() != nullptr)
            Canvas()->UpdateOrderDataPane();
    }
    void RefreshErrorPane() override
    {
        if (Canvas() != nullptr)
            frame_->UpdateErrorPane(Canvas());
    }
    void SetAcceleratorsWanted(bool wanted) override
    {
        if (frame_)
            frame_->SetAcceleratorsWanted(wanted);
    }
    void ImportDxfOutline(hvnEditElementDlg& dialog) override
    {
        DxfImportController import(*this, frame_.get(), {DxfImportController::OutlineOfDialog, &dialog}, {0, 0});
        import.Run();
    }
    wxWindow* MainWindow() const override { return frame_.get(); }
    void OpenOrderPosition(int position, int testLevel, int revision) override
    {
        if (frame_)
            frame_->OpenOrderPosition(position, testLevel, revision);
    }
    void SelectOrderDataRow(const wxString& value, int row) override
    {
        if (Canvas() != nullptr)
            Canvas()->SelectOrderDataRow(value, row);
    }
    void SetOrderDataCaption(const wxString& caption) override
    {
        if (frame_)
            frame_->SetOrderDataCaption(caption);
    }
    // Made of the action table, with or without the main window.
    wxMenu* CreatePopupMenu(PopupMenuKind kind) const override { return BuildPopupMenu(kind); }
    void AddView3DTools(wxAuiToolBar& toolbar) const override { ::AddView3DTools(settings_, toolbar); }
    wxTreeCtrl* MacroTree() const override
    {
        return frame_ && frame_->GetMacroSideBar() != nullptr ? frame_->GetMacroSideBar()->GetTree() : nullptr;
    }
    wxString RememberedFolder(int slot) const override
    {
        if (!frame_)
            return wxString();
        // Looked up without adding the slot, which would be saved empty.
        const auto& folders = frame_->RememberedFolders();
        const auto found = folders.find(slot);
        return found != folders.end() ? found->second : wxString();
    }
    void RememberFolder(int slot, const wxString& folder) override
    {
        if (frame_)
            frame_->RememberedFolders()[slot] = folder;
    }

private:
    // The main window's active canvas; null without one or without the
    // window.
    hvnCanvasPlatte* Canvas() const { return frame_ ? frame_->ActiveCanvas() : nullptr; }

    const wxWeakRef<MainFrame>& frame_;
    const GlobalSettingsRecord& settings_;
    const std::unique_ptr<HelpController>& help_;
};

} // namespace

std::unique_ptr<DialogHost> MakeProgramDialogHost(const wxWeakRef<MainFrame>& frame,
                                                  const GlobalSettingsRecord& settings,
                                                  const std::unique_ptr<HelpController>& help)
{
    return std::make_unique<ProgramDialogHost>(frame, settings, help);
}
