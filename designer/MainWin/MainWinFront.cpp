// The operations of the main window's parts under the frame's name, and
// those that join two parts.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/CommandStateRefresh.h"
#include "MainWin/DocumentOpening.h"
#include "MainWin/DocumentPages.h"
#include "MainWin/ErrorPane.h"
#include "MainWin/FileDialogFolders.h"
#include "MainWin/MainScriptHost.h"
#include "MainWin/MainToolbars.h"
#include "MainWin/MeasurePane.h"
#include "MainWin/PanelConversions.h"
#include "MainWin/RecentFilesMenu.h"
#include "MainWin/SidePanes.h"
#include "MainWin/TiledView.h"
#include "MainWin/UpdateCheck.h"
#include "MainWin/WebshopQuestion.h"
#include "Scripting/DesignerScriptSession.h"

#include "dlgOther/Common/ProgramVersion.h"

#include "Other/GlobalSettings.h"
#include "Panel/Platte.h"

#include <wx/intl.h>
#include <wx/weakref.h>

// --- Menus and their keys ------------------------------------------------------

void MainFrame::SetupAdminMenuItems()
{
    menus_->SetupAdminItems();
    const bool admin = IsAdminMode(settings_.AdminFlags);
    // Shown in administrator mode, and so checked by the refresh.
    ShowOrderDataPane(admin);
    if (admin)
        sidePanes_->SplitOrderDataInThirds();
}

void MainFrame::CollectPlainKeyShortcuts()
{
    menuKeys_->Collect();
}

const std::vector<PlainKeyShortcut>& MainFrame::GetPlainKeyShortcuts() const
{
    return menuKeys_->Shortcuts();
}

void MainFrame::UpdateOrderCommandLabel()
{
    menus_->UpdateOrderCommandLabel();
}

void MainFrame::SetAcceleratorLabels(bool withKeys, bool refresh)
{
    if (menuKeys_->SetLabels(withKeys) && refresh)
        UpdateSnapAccelerators(withKeys);
}

void MainFrame::UpdateSnapAccelerators(bool withKeys)
{
    if (!hostsCanvases_ || IsBeingDeleted())
        return;
    toolbars_->UpdateSnapTools(ActiveCanvas(), withKeys && menuKeys_->LabelsWithKeys());
}

void MainFrame::SetAcceleratorsWanted(bool wanted)
{
    menuKeys_->SetWanted(wanted);
    SetAcceleratorLabels(wanted, true);
}

bool MainFrame::RunPlainKeyShortcut(int keyCode, int flags)
{
    return menuKeys_->Run(keyCode, flags);
}

std::function<void(bool)> ScriptEditorFocusOn(MainFrame& frame)
{
    return [window = wxWeakRef<MainFrame>(&frame)](bool acceleratorsWanted) {
        if (window)
            window->SetAcceleratorsWanted(acceleratorsWanted);
    };
}

// --- Toolbars ------------------------------------------------------------------

int MainFrame::GetEngravingShape() const
{
    return toolbars_->EngravingShape();
}

wxAuiToolBar* MainFrame::GetMainToolbar() const
{
    return toolbars_->Main();
}

wxAuiToolBar* MainFrame::GetScriptToolbar() const
{
    return toolbars_->Script();
}

wxAuiToolBar* MainFrame::GetSnapToolbar() const
{
    return toolbars_->Snap();
}

wxMenu* MainFrame::GetEngravingShapeMenu() const
{
    return toolbars_->EngravingShapeMenu();
}

// --- Panes and title -------------------------------------------------------------

void MainFrame::ShowOrderDataPane(bool show)
{
    sidePanes_->ShowOrderData(aui_, show, IsAdminMode(settings_.AdminFlags));
}

void MainFrame::SetOrderDataCaption(const wxString& caption)
{
    sidePanes_->SetOrderDataCaption(aui_, caption);
}

hvnAuftragsdaten* MainFrame::GetOrderDataPane() const
{
    return sidePanes_->OrderData();
}

hvnSdbMacros* MainFrame::GetMacroSideBar() const
{
    return sidePanes_->Macros();
}

hvnPanelProperty* MainFrame::GetPropertyPane() const
{
    return sidePanes_->Properties();
}

void MainFrame::UpdateErrorPane(hvnCanvasPlatte* canvas)
{
    errorPane_->Update(canvas, aui_);
    // "Meldungsliste" shows the pane as it is now.
    commandStates_->SetPaneItemStates(canvas != nullptr);
}

ErrorListCtrl* MainFrame::GetErrorList() const
{
    return errorPane_->List();
}

void MainFrame::UpdateMeasureValues(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                                    std::int32_t units)
{
    measurePane_->Show(first, second, units);
}

void MainFrame::SetFrameTitle(const wxString& documentName)
{
    wxString title = _("Platewright");
    if (IsAdminMode(settings_.AdminFlags))
        title << " " << AppendAdminInfo(settings_, ShortProgramVersion, "b");
    if (!documentName.empty())
        title << " [" << documentName << "]";
    SetTitle(title);
}

// --- Command states ------------------------------------------------------------

void MainFrame::UpdateCommandStates()
{
    commandStates_->Refresh();
}

bool MainFrame::IsRefreshingCommandStates() const
{
    return commandStates_->IsRefreshing();
}

PageState MainFrame::CommandState()
{
    return commandStates_->State();
}

ShownPanes MainFrame::GetShownPanes()
{
    return commandStates_->Panes();
}

// --- Remembered folders ----------------------------------------------------------

void MainFrame::LoadRememberedFolders()
{
    folders_->Load(settingsStore_);
}

void MainFrame::SaveRememberedFolders()
{
    folders_->Save(settingsStore_);
}

std::map<int, wxString>& MainFrame::RememberedFolders()
{
    return folders_->BySlot();
}

// --- Conversions -------------------------------------------------------------------

void MainFrame::ConvertCutoutsToPockets(std::int32_t depth)
{
    if (ActiveCanvas() != nullptr)
        TurnCutoutsIntoPockets(*ActiveCanvas(), depth);
}

void MainFrame::ConvertPocketsToCutouts()
{
    if (ActiveCanvas() != nullptr)
        TurnPocketsIntoCutouts(*ActiveCanvas());
}

// --- Document pages ----------------------------------------------------------------

hvnCanvasPlatte* MainFrame::AddCanvasPage(const wxString& name, bool untitled,
                                          const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    return pages_->AddCanvasPage(name, untitled, panel);
}

std::shared_ptr<Halvorn::PWCore::Platte> MainFrame::CreateNewPanel()
{
    return pages_->CreateNewPanel();
}

hvnCanvasPlatte* MainFrame::AddEmptyPage(const wxString& tabText)
{
    return pages_->AddEmptyPage(tabText);
}

hvnCanvasPlatte* MainFrame::OpenDocument(const wxString& text, bool untitled)
{
    return pages_->Open(text, untitled);
}

bool MainFrame::CloseAllDocuments(hvnCanvasPlatte* keep)
{
    return pages_->CloseAll(keep);
}

void MainFrame::UpdatePageTitle(wxWindow* page)
{
    pages_->UpdatePageTitle(page);
}

int MainFrame::UntitledCount() const
{
    return pages_->UntitledCount();
}

wxString MainFrame::NextUntitledName()
{
    return pages_->NextUntitledName();
}

Halvorn::PWCore::PanelSettings& MainFrame::NewPanelPresets()
{
    return pages_->NewPanelPresets();
}

bool MainFrame::HidesLoadProgressBar() const
{
    return pages_->HidesLoadProgressBar();
}

void MainFrame::SelectPanelPage(const Halvorn::PWCore::Platte* panel)
{
    pages_->SelectPanelPage(panel);
}

void MainFrame::SelectNextPage()
{
    pages_->SelectNextPage();
}

void MainFrame::SelectPreviousPage()
{
    pages_->SelectPreviousPage();
}

int MainFrame::FindFreeRevision(int orderNumber, int position, int revision) const
{
    return pages_->FindFreeRevision(orderNumber, position, revision);
}

// --- Document area -----------------------------------------------------------------

void MainFrame::ShowTiledView()
{
    tiledView_->Show();
}

void MainFrame::ApplyViewMode()
{
    tiledView_->Leave();
}

bool MainFrame::IsTiledViewShown() const
{
    return tiledView_->IsShown();
}

hvnTiledPanel* MainFrame::GetTiledPanel() const
{
    return tiledView_->Panel();
}

void MainFrame::BeginBusyCursor()
{
    tiledView_->BeginBusyCursor();
}

void MainFrame::EndBusyCursor()
{
    tiledView_->EndBusyCursor();
}

// --- Opening ---------------------------------------------------------------------

void MainFrame::CmdOpenFile(const wxString& text)
{
    opening_->Open(text);
}

void MainFrame::OpenOrderPosition(int line, int testLevel, int revision)
{
    opening_->OpenOrderPosition(line, testLevel, revision);
}

bool MainFrame::IsOpenFileModified(const wxString& path) const
{
    const hvnCanvasPlatte* canvas = FindCanvasOfFile(path);
    return canvas != nullptr && canvas->GetPanel()->IsModified();
}

hvnCanvasPlatte* MainFrame::FindCanvasOfFile(const wxString& path) const
{
    return opening_->FindCanvasOfFile(path);
}

const std::deque<wxString>& MainFrame::GetPendingOpens() const
{
    return opening_->PendingOpens();
}

void MainFrame::OpenSelectedPaths(const wxArrayString& paths)
{
    opening_->OpenSelectedPaths(paths);
}

void MainFrame::OpenOrderNumber(const wxString& text)
{
    opening_->OpenOrderNumber(text);
}

void MainFrame::OpenPositionByKey(int n)
{
    opening_->OpenPositionByKey(n);
}

const std::vector<wxString>& MainFrame::GetPendingScripts() const
{
    return opening_->PendingScripts();
}

void MainFrame::RunPendingScripts()
{
    opening_->RunPendingScripts();
}

void MainFrame::EvalScriptFile(const wxString& path)
{
    opening_->EvalScriptFile(path);
}

// --- Recent files ----------------------------------------------------------------

void MainFrame::AddRecentFile(const wxString& path)
{
    recentFiles_->Add(path);
}

const RecentFiles& MainFrame::GetRecentFiles() const
{
    return recentFiles_->Files();
}

void MainFrame::LoadRecentFiles()
{
    recentFiles_->Load();
}

void MainFrame::OpenRecentFile(int id)
{
    recentFiles_->Open(id);
}

// --- Start-up --------------------------------------------------------------------

void MainFrame::StartUpdateCheck()
{
    updateCheck_->Start();
}

hvnUpdaterThread* MainFrame::GetUpdateThread() const
{
    return updateCheck_->Thread();
}

void MainFrame::OfferWebshopMode()
{
    AskForWebshopMode(*this);
}

void MainFrame::UseExportDialogs(std::shared_ptr<ExportDialogList> list)
{
    if (list != nullptr)
        exportDialogs_ = std::move(list);
}

void MainFrame::UseScriptSession(std::shared_ptr<DesignerScriptSession> session)
{
    if (session == nullptr)
        return;
    // A session handed before keeps no part of this window.
    if (scriptSession_ != nullptr && scriptSession_ != session && scriptSession_->HostWindow().Window &&
        scriptSession_->HostWindow().Window() == this)
        scriptSession_->SetHostWindow({});
    scriptSession_ = std::move(session);
    // The session's scripts, and the tool server's calls run in it, reach
    // this window's documents.
    scriptSession_->SetHostWindow(MainScriptHost(*this));
}

void MainFrame::UseDisplayOptions3D(std::shared_ptr<Halvorn::PWCore::Win3DOptions> options)
{
    if (options != nullptr)
        displayOptions3D_ = std::move(options);
}

void MainFrame::UseOpenViews3D(std::shared_ptr<Halvorn::PWCore::OpenViewList> views)
{
    if (views != nullptr)
        openViews3D_ = std::move(views);
}
