#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "Canvas/ToolCursors.h"
#include "MainWin/NotebookEvtHandler.h"
#include "MainWin/StatusBar.h"
#include "MainWin/WebshopEvents.h"

#include "Scripting/McpServer.h"
#include "Scripting/ScriptEditorFocus.h"
#include "Scripting/ScriptHost.h"
#include "Scripting/ScriptingFrame.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/splitter.h>

MainFrame* TheMainFrame = nullptr;
wxMenu* ElementContextMenu = nullptr;

namespace {

// What the scripting windows see of the main window: the window and its
// icon, the open canvases, the current one, the error pane, the page titles
// and new pages, the command states, the script editors' focus and the
// web-shop client; each does nothing (or gives nothing) without a main
// window.
ScriptHostWindow MainScriptHost()
{
    ScriptHostWindow host;
    host.Window = [] { return static_cast<wxWindow*>(TheMainFrame); };
    host.Canvases = [] {
        std::vector<ScriptHost*> canvases;
        for (hvnCanvasPlatte* canvas : OpenCanvases().Canvases())
            canvases.push_back(canvas);
        return canvases;
    };
    host.ActiveCanvas = [] { return static_cast<ScriptHost*>(CurrentCanvas); };
    host.UpdateErrorPane = [](ScriptHost* canvas) {
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdateErrorPane(dynamic_cast<hvnCanvasPlatte*>(canvas));
    };
    host.Icon = [] { return TheMainFrame != nullptr ? TheMainFrame->GetIcon() : wxIcon(); };
    // The tab text as the notebook shows it.
    host.PageTitle = [](ScriptHost* canvas) {
        auto* page = dynamic_cast<hvnCanvasPlatte*>(canvas);
        if (TheMainFrame == nullptr || page == nullptr)
            return wxString();
        const int index = TheMainFrame->GetNotebook()->GetPageIndex(page);
        return index == wxNOT_FOUND ? wxString()
                                    : TheMainFrame->GetNotebook()->GetPageText(static_cast<std::size_t>(index));
    };
    host.UpdatePageTitle = [](ScriptHost* canvas) {
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdatePageTitle(dynamic_cast<hvnCanvasPlatte*>(canvas));
    };
    host.AddCanvasPage = [](const wxString& name, bool untitled,
                            const std::shared_ptr<Halvorn::PWCore::Platte>& panel) -> ScriptHost* {
        return TheMainFrame != nullptr ? TheMainFrame->AddCanvasPage(name, untitled, panel) : nullptr;
    };
    host.SetFrameTitle = [](const wxString& documentName) {
        if (TheMainFrame != nullptr)
            TheMainFrame->SetFrameTitle(documentName);
    };
    host.UpdateCommandStates = [] {
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdateCommandStates();
    };
    // The same handler the script editors report their focus to.
    host.SetScriptEditorFocus = &::SetScriptEditorFocus;
    host.Webshop = [] { return TheMainFrame != nullptr ? &TheMainFrame->GetWebshop() : nullptr; };
    return host;
}

// The web-shop client's news.
void WebshopNotification(std::int32_t code, boost::any user, boost::any payload)
{
    WebshopEventProcess(code, user, payload);
}

void SetSash(wxWindow* frame, int id, int position)
{
    if (auto* splitter = dynamic_cast<wxSplitterWindow*>(frame->FindWindow(id)))
        splitter->SetSashPosition(position, true);
}

} // namespace

MainFrame::MainFrame() : webshop_(WebshopNotification, boost::any(this))
{
}

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style)
    : MainFrame()
{
    Build(parent, id, title, pos, size, style);
}

void MainFrame::Build(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style)
{
    Create(parent, id, title, pos, size, style);
    acceleratorsWanted_ = true;
    InstallScriptEditorFocusHandler(&SetScriptEditorFocus);
    InstallScriptHostWindow(MainScriptHost());
    Scripting::MCP::StartMcpServerInThread();
}

bool MainFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
{
    updateThread_ = nullptr;
    refreshing_ = false;
    printOptions_ = 0;
    if (!wxFrame::Create(parent, id, title, pos, size, style, "frame"))
        return false;

    CreateControls();
    SetIcon(GetAppIcon("Platewright"));

    SetSash(this, WinId::MacroSideBar, 200);
    SetSash(this, WinId::MacroSplitter, 100);
    SetSash(this, WinId::OrderData, 50);
    SetSash(this, WinId::OrderDataInner, 50);
    SetSash(this, WinId::MeasureSplitter, 50);
    SetMinSize(wxSize(350, 300));

    RestoreWindowState(this, "Main", &aui_, true, true);

    // The stored layout may come from another language and may have hidden
    // the script toolbar.
    SetPaneCaptions(_("Messwerte"));
    aui_.Update();
    for (auto [toolbar, name] : {std::pair{mainToolbar_, "Toolbar"}, std::pair{snapToolbar_, "ToolbarSnap"},
                                 std::pair{scriptToolbar_, "ToolbarScript"}}) {
        toolbar->Realize();
        aui_.GetPane(name).BestSize(toolbar->GetSize());
    }
    aui_.GetPane("ToolbarScript").Show();
    aui_.Update();

    if (!IsAdminMode())
        ShowOrderDataPane(false);
    UpdateOrderCommandLabel();
    return true;
}

MainFrame::~MainFrame()
{
    aui_.UnInit();
    orderData_ = nullptr;
    if (notebook_ != nullptr && notebookHandler_ != nullptr) {
        notebook_->RemoveEventHandler(notebookHandler_);
        delete notebookHandler_;
        notebookHandler_ = nullptr;
    }
    // The check is asked to stop and waited for: killing it would leave a
    // transfer's locks and the transfer library's state behind.
    hvnUpdaterThread::StopAndDelete(updateThread_);
    updateThread_ = nullptr;
    delete ElementContextMenu;
    ElementContextMenu = nullptr;
    delete engravingShapeMenu_;
    engravingShapeMenu_ = nullptr;
    FreeToolCursors();
    if (TheStatusBar == statusBar_)
        TheStatusBar = nullptr;
    if (auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager)))
        manager->Close(false);
    if (TheMainFrame == this)
        TheMainFrame = nullptr;
    if (TheCanvasHost() == this)
        InstallCanvasHost(nullptr);
}

// The main window's event table, in its order: the first entry of an
// event's type and id takes it.
// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_DROP_FILES(MainFrame::OnDropFiles)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_MENU_OPEN(MainFrame::OnMenuOpen)
    EVT_MENU_CLOSE(MainFrame::OnMenuClose)
    EVT_CHAR(MainFrame::OnChar)
    EVT_KEY_DOWN(MainFrame::OnKeyDown)
    EVT_KEY_UP(MainFrame::OnKeyUp)
    EVT_MENU(Cmd::CutoutsToPockets, MainFrame::OnCutoutToPocket)
    EVT_MENU(Cmd::PocketsToCutouts, MainFrame::OnPocketToCutout)
    EVT_MENU(Cmd::Priority0, MainFrame::OnProductionPriority)
    EVT_MENU(Cmd::Priority1, MainFrame::OnProductionPriority)
    EVT_MENU(Cmd::Priority2, MainFrame::OnProductionPriority)
    EVT_MENU(Cmd::Priority3, MainFrame::OnProductionPriority)
    EVT_MENU(Cmd::KeepGroup, MainFrame::OnProductionFlag)
    EVT_MENU(Cmd::ReverseSide, MainFrame::OnProductionFlag)
    EVT_MENU(Cmd::NotReverseSide, MainFrame::OnProductionFlag)
    EVT_MENU(Cmd::MillAfterwards, MainFrame::OnProductionFlag)
    EVT_MENU(Cmd::AdaptAllElements, MainFrame::OnApplyUnitsToAll)
    EVT_MENU(Cmd::UnitMillimetre, MainFrame::OnUnits)
    EVT_MENU(Cmd::UnitInch, MainFrame::OnUnits)
    EVT_MENU(wxID_NEW, MainFrame::OnFileNew)
    EVT_MENU(wxID_OPEN, MainFrame::OnFileOpen)
    EVT_MENU(Cmd::Import, MainFrame::OnImportDxf)
    EVT_MENU(wxID_CLOSE, MainFrame::OnCloseDocument)
    EVT_MENU(wxID_CLOSE_ALL, MainFrame::OnCloseAll)
    EVT_MENU(wxID_SAVE, MainFrame::OnSave)
    EVT_MENU(wxID_SAVEAS, MainFrame::OnSaveAs)
    EVT_MENU(Cmd::Export, MainFrame::OnExport)
    EVT_MENU(Cmd::ExportXml, MainFrame::OnExportXml)
    EVT_MENU(Cmd::OpenXml, MainFrame::OnOpenXml)
    EVT_MENU(wxID_PRINT, MainFrame::OnPrint)
    EVT_MENU(Cmd::PanelProperties, MainFrame::OnPanelProperties)
    EVT_MENU(Cmd::CalculatePrice, MainFrame::OnCalculatePrice)
    EVT_MENU(wxID_EXIT, MainFrame::OnExit)
    EVT_MENU(wxID_UNDO, MainFrame::OnUndo)
    EVT_MENU(wxID_REDO, MainFrame::OnRedo)
    EVT_MENU(Cmd::RepeatAction, MainFrame::OnRepeat)
    EVT_MENU(wxID_CUT, MainFrame::OnCut)
    EVT_MENU(wxID_COPY, MainFrame::OnCopy)
    EVT_MENU(wxID_PASTE, MainFrame::OnPaste)
    EVT_MENU(Cmd::PanelSize, MainFrame::OnResizePanel)
    EVT_MENU(Cmd::HpglFiles, MainFrame::OnFileCollection)
    EVT_MENU(Cmd::DxfFiles, MainFrame::OnFileCollection)
    EVT_MENU(Cmd::SpecialProcessings, MainFrame::OnSpecialProcessings)
    EVT_MENU(Cmd::Options, MainFrame::OnOptions)
    EVT_MENU(Cmd::Scripts, MainFrame::OnScripting)
    EVT_MENU(Cmd::SelectionMode, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::SelectByType, MainFrame::OnSelectByType)
    EVT_MENU(Cmd::MoveSelection, MainFrame::OnMoveSelection)
    EVT_MENU(Cmd::ResizeSelection, MainFrame::OnResizeSelection)
    EVT_MENU(Cmd::RotateSelection, MainFrame::OnRotateSelection)
    EVT_MENU(Cmd::MirrorSelection, MainFrame::OnMirrorSelection)
    EVT_MENU(Cmd::AlignDistribute, MainFrame::OnAlignDistribute)
    EVT_MENU(Cmd::AlignToGrid, MainFrame::OnAlignSelectionToGrid)
    EVT_MENU(Cmd::Group, MainFrame::OnGroup)
    EVT_MENU(Cmd::Ungroup, MainFrame::OnUngroup)
    EVT_MENU(Cmd::UngroupAll, MainFrame::OnUngroupAll)
    EVT_MENU(Cmd::CreateMacroElement, MainFrame::OnCreateMacroElement)
    EVT_MENU(Cmd::CombineWithOutline, MainFrame::OnCombineWithOutline)
    EVT_MENU(Cmd::CombineToNewElement, MainFrame::OnCombineToNewElement)
    EVT_MENU(Cmd::DeleteSelection, MainFrame::OnDelete)
    EVT_MENU(Cmd::EditSelection, MainFrame::OnEditSelection)
    EVT_MENU(Cmd::ZoomMode, MainFrame::OnZoomTool)
    EVT_MENU(Cmd::Overview, MainFrame::OnZoomOverview)
    EVT_MENU(Cmd::NaturalSize, MainFrame::OnZoomNaturalSize)
    EVT_MENU(Cmd::ShowReferencePoints, MainFrame::OnShowReferencePoints)
    EVT_MENU(Cmd::OutlineMode, MainFrame::OnOutlineMode)
    EVT_MENU(Cmd::ShowHelpElements, MainFrame::OnShowHelpElements)
    EVT_MENU(Cmd::ShowOnlyHelpElements, MainFrame::OnShowOnlyHelpElements)
    EVT_MENU(Cmd::AntiAlias, MainFrame::OnAntiAlias)
    EVT_MENU(Cmd::EngravingCheck, MainFrame::OnEngravingCheck)
    EVT_MENU(Cmd::ClearDxfPreviewCache, MainFrame::OnClearDxfPreviewCache)
    EVT_MENU(Cmd::RefreshWarnings, MainFrame::OnRefreshWarnings)
    EVT_MENU(Cmd::SnapToGrid, MainFrame::OnSnapToGrid)
    EVT_MENU(Cmd::ShowGrid, MainFrame::OnShowGrid)
    EVT_MENU(Cmd::HalveGrid, MainFrame::OnHalveGrid)
    EVT_MENU(Cmd::DoubleGrid, MainFrame::OnDoubleGrid)
    EVT_MENU(Cmd::SetOrigin, MainFrame::OnOriginTool)
    EVT_MENU(Cmd::TogglePropertyPane, MainFrame::OnTogglePropertyPane)
    EVT_MENU(Cmd::ToggleMacroPane, MainFrame::OnToggleMacroPane)
    EVT_MENU(Cmd::ToggleErrorList, MainFrame::OnToggleErrorList)
    EVT_MENU(Cmd::ForceStandardView, MainFrame::OnForceStandardView)
    EVT_MENU(Cmd::Measure, MainFrame::OnMeasureTool)
    EVT_MENU(Cmd::View3D, MainFrame::OnView3D)
    EVT_MENU(Cmd::InsertHole, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertRectHole, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertDHole, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertCurvedSlot, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertPocket, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertFreeContour, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertTextEngraving, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertHpglEngraving, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertEngravedLine, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertEngravedRect, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertEngravedEllipse, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertPrintedGraphic, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertBolt, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertMacroElement, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::InsertSystemHoles, MainFrame::InsertSystemHoles)
    EVT_MENU(Cmd::StartOrdering, MainFrame::OnStartOrdering)
    EVT_MENU(Cmd::OrderCurrentPanel, MainFrame::OnOrderCurrentPanel)
    EVT_MENU(Cmd::OrderAllPanels, MainFrame::OnOrderAllPanels)
    EVT_MENU(Cmd::Help, MainFrame::OnHelp)
    EVT_MENU(Cmd::Faq, MainFrame::OnFaq)
    EVT_MENU(wxID_ABOUT, MainFrame::OnAbout)
    EVT_MENU(Cmd::ToolNew, MainFrame::OnFileNew)
    EVT_MENU(Cmd::ToolOpen, MainFrame::OnFileOpen)
    EVT_MENU(Cmd::ToolDxfImport, MainFrame::OnImportDxf)
    EVT_MENU(Cmd::ToolSave, MainFrame::OnSave)
    EVT_MENU(Cmd::ToolPrint, MainFrame::OnPrint)
    EVT_MENU(Cmd::ToolSelect, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolMeasure, MainFrame::OnMeasureTool)
    EVT_MENU(Cmd::ToolZoom, MainFrame::OnZoomTool)
    EVT_MENU(Cmd::ToolOrigin, MainFrame::OnOriginTool)
    EVT_MENU(Cmd::ToolHole, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolRectHole, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolDHole, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolCurvedSlot, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolPocket, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolFreeContour, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolTextEngraving, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolHpglEngraving, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolPrintedGraphic, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolEngravingElement, MainFrame::OnEngravingTool)
    EVT_AUITOOLBAR_TOOL_DROPDOWN(Cmd::ToolEngravingElement, MainFrame::OnEngravingToolDropDown)
    EVT_MENU(Cmd::ToolBolt, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolMacro, MainFrame::OnToolSelect)
    EVT_MENU(Cmd::ToolSystemHoles, MainFrame::OnInsertSystemHoles)
    EVT_MENU(Cmd::Tool3D, MainFrame::OnView3D)
    EVT_MENU(Cmd::ToolPrice, MainFrame::OnCalculatePrice)
    EVT_MENU(Cmd::SnapMouse, MainFrame::OnCoordinateInputMode)
    EVT_MENU(Cmd::SnapManual, MainFrame::OnCoordinateInputMode)
    EVT_MENU(Cmd::SnapReference, MainFrame::OnCoordinateInputMode)
    EVT_MENU(Cmd::SnapReferenceDistance, MainFrame::OnCoordinateInputMode)
    EVT_LIST_ITEM_SELECTED(WinId::ErrorList, MainFrame::OnErrorListSelect)
    EVT_LIST_ITEM_DESELECTED(WinId::ErrorList, MainFrame::OnErrorListSelect)
    EVT_ACTIVATE(MainFrame::OnActivate)
    EVT_MENU(Cmd::ToggleOrderData, MainFrame::OnToggleOrderDataPane)
    EVT_MENU(Cmd::QuickOpen, MainFrame::OnQuickOpen)
    EVT_MENU(Cmd::TiledView, MainFrame::OnToggleTiledView)
    EVT_MENU(Cmd::ProductionHelperEngraving, MainFrame::OnProductionHelperMode)
    EVT_MENU(Cmd::ProductionHelperBolts, MainFrame::OnProductionHelperMode)
    EVT_MENU(Cmd::RecentFileFirst + 0, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 1, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 2, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 3, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 4, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 5, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 6, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 7, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 8, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::RecentFileFirst + 9, MainFrame::OnRecentFile)
    EVT_MENU(Cmd::WebshopProgress, MainFrame::OnWebshopProgress)
    EVT_MENU(Cmd::WebshopRequestEnded, MainFrame::OnWebshopCleanup)
    EVT_MENU(Cmd::WebshopReset, MainFrame::OnWebshopReset)
    wx__DECLARE_EVT0(EVT_UPDATE_CHECK_RESULT, wxCommandEventHandler(MainFrame::OnUpdateCheckResult))
    EVT_AUI_PANE_CLOSE(MainFrame::OnPaneClose)
wxEND_EVENT_TABLE()
// clang-format on
