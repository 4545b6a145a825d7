// The dialog host of the program, on the current canvas and the main window.
#include "MainWin/ProgramDialogHost.h"

#include "Canvas/CanvasPlatte.h"
#include "DxfImport/DxfImportController.h"
#include "MainWin/MainWin.h"

#include "Macro/MacroPlacementCanvas.h"
#include "Macro/MacroSideBar.h"

#include "dlgOther/Common/DialogHost.h"

#include <wx/weakref.h>

namespace {

class ProgramDialogHost : public DialogHost {
public:
    explicit ProgramDialogHost(const wxWeakRef<MainFrame>& frame) : frame_(frame) {}

    std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const override
    {
        return CurrentCanvas != nullptr ? CurrentCanvas->GetPanel() : nullptr;
    }
    bool CanvasHasFocus() const override { return CurrentCanvas != nullptr && CurrentCanvas->HasFocus(); }
    void FocusCanvas() override
    {
        if (CurrentCanvas != nullptr)
            CurrentCanvas->RequestDeferredFocus();
    }
    void RefreshOrderDataPane() override
    {
        if (CurrentCanvas != nullptr)
            CurrentCanvas->UpdateOrderDataPane();
    }
    void RefreshErrorPane() override
    {
        if (CurrentCanvas != nullptr && frame_)
            frame_->UpdateErrorPane(CurrentCanvas);
    }
    void SetAcceleratorsWanted(bool wanted) override
    {
        if (frame_)
            frame_->SetAcceleratorsWanted(wanted);
    }
    void ImportDxfOutline(hvnEditElementDlg& dialog) override
    {
        DxfImportController import(frame_.get(), {DxfImportController::OutlineOfDialog, &dialog}, {0, 0});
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
        if (CurrentCanvas != nullptr)
            CurrentCanvas->SelectOrderDataRow(value, row);
    }
    void SetOrderDataCaption(const wxString& caption) override
    {
        if (frame_)
            frame_->SetOrderDataCaption(caption);
    }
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
    const wxWeakRef<MainFrame>& frame_;
};

} // namespace

std::unique_ptr<DialogHost> MakeProgramDialogHost(const wxWeakRef<MainFrame>& frame)
{
    return std::make_unique<ProgramDialogHost>(frame);
}

DialogHost* InstallProgramDialogHost(DialogHost& host)
{
    DialogHost* previous = InstallDialogHost(&host);
    // The macro side bar drags onto the current canvas.
    InstallPlacementCanvasFinder([]() -> MacroPlacementCanvas* { return CurrentCanvas; });
    return previous;
}
