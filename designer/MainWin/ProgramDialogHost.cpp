// The dialog host of the program, on the current canvas and the main window.
#include "MainWin/ProgramDialogHost.h"

#include "Canvas/CanvasPlatte.h"
#include "DxfImport/DxfImportController.h"
#include "MainWin/MainWin.h"

#include "Macro/MacroPlacementCanvas.h"
#include "Macro/MacroSideBar.h"

#include "dlgOther/Common/DialogHost.h"

namespace {

class ProgramDialogHost : public DialogHost {
public:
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
        if (CurrentCanvas != nullptr && TheMainFrame != nullptr)
            TheMainFrame->UpdateErrorPane(CurrentCanvas);
    }
    void SetAcceleratorsWanted(bool wanted) override
    {
        if (TheMainFrame != nullptr)
            TheMainFrame->SetAcceleratorsWanted(wanted);
    }
    void ImportDxfOutline(hvnEditElementDlg& dialog) override
    {
        DxfImportController import(TheMainFrame, {DxfImportController::OutlineOfDialog, &dialog}, {0, 0});
        import.Run();
    }
    wxWindow* MainWindow() const override { return TheMainFrame; }
    void OpenOrderPosition(int position, int testLevel, int revision) override
    {
        if (TheMainFrame != nullptr)
            TheMainFrame->OpenOrderPosition(position, testLevel, revision);
    }
    void SelectOrderDataRow(const wxString& value, int row) override
    {
        if (CurrentCanvas != nullptr)
            CurrentCanvas->SelectOrderDataRow(value, row);
    }
    void SetOrderDataCaption(const wxString& caption) override
    {
        if (TheMainFrame != nullptr)
            TheMainFrame->SetOrderDataCaption(caption);
    }
    wxTreeCtrl* MacroTree() const override
    {
        return TheMainFrame != nullptr && TheMainFrame->GetMacroSideBar() != nullptr
                   ? TheMainFrame->GetMacroSideBar()->GetTree()
                   : nullptr;
    }
    wxString RememberedFolder(int slot) const override
    {
        if (TheMainFrame == nullptr)
            return wxString();
        // Looked up without adding the slot, which would be saved empty.
        const auto& folders = TheMainFrame->RememberedFolders();
        const auto found = folders.find(slot);
        return found != folders.end() ? found->second : wxString();
    }
    void RememberFolder(int slot, const wxString& folder) override
    {
        if (TheMainFrame != nullptr)
            TheMainFrame->RememberedFolders()[slot] = folder;
    }
};

} // namespace

void InstallProgramDialogHost()
{
    static ProgramDialogHost host;
    InstallDialogHost(&host);
    // The macro side bar drags onto the current canvas.
    InstallPlacementCanvasFinder([]() -> MacroPlacementCanvas* { return CurrentCanvas; });
}
