// The design program's one main window: a docking frame with the menu bar,
// three toolbars, the panes (macro side bar, order data, element
// properties, measure values, messages), the notebook of document pages (or
// the tiled view of them) and the status bar. Every command is an action
// (Actions/Actions.h), which one of the window's command objects binds to
// its operation (CommandObjects.h) and carries out on the current canvas,
// on the window or in a window of its own; everything that asks to open
// something ends in CmdOpenFile. It owns the web-shop client, the update
// check, the remembered folders of the file dialogs and the queued start-up
// scripts, and it keeps its layout in the settings store between runs.
//
// The window is made of parts, each a class that owns its windows and
// fields (README.md lists them). The frame owns them, keeps them private and
// gives their operations under its own name: it is the one front its callers
// and its parts use. What the parts share is the frame itself: the wxFrame
// with its menu bar and status bar, its AUI manager and the open documents
// (the notebook's pages and the selected canvas).
#pragma once

#include "DxfImport/DxfImportHost.h"

#include "MainWin/Actions/PageState.h"
#include "MainWin/MainMenus.h"
#include "MainWin/MenuKeys.h"
#include "MainWin/RecentFiles.h"
#include "MainWin/ScriptButton.h"

#include "View3D/OpenViewList.h"
#include "dlgOther/Panes/TiledPanel.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include "Geometry/Point.h"
#include "IO/Orders/OrderInfo.h"
#include "IO/Orders/Webshop.h"
#include "Panel/Model/PanelSettings.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <wx/arrstr.h>
#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/weakref.h>

class ActionBindings;
struct CommandObjects;
class CommandStateRefresh;
class DocumentNotebook;
class DialogHost;
class DocumentOpening;
class DocumentPages;
class ErrorListCtrl;
class ErrorPane;
class ExportDialogList;
class FileDialogFolders;
class HelpController;
class hvnAuftragsdaten;
class hvnCanvasPlatte;
class hvnPanelProperty;
class hvnSdbMacros;
class hvnUpdaterThread;
class MacroFileList;
class MainToolbars;
class MeasurePane;
class OpenCanvasList;
class RecentFilesMenu;
class SidePanes;
class StatusBar;
class TiledView;
class ToolCursors;
class UpdateCheck;
class wxAuiNotebook;
class wxAuiToolBar;
class wxConfigBase;
class wxListEvent;
class wxMenu;
struct GlobalSettingsRecord;

namespace Halvorn::PWCore {
class Platte;
}

class DesignerScriptSession;

class MainFrame : public wxFrame, public TiledPanelOwner, public DxfImportHost {
public:
    // The whole window on the program's settings record (which it keeps and
    // which must outlive it): the frame, its controls, the stored layout;
    // then the tool server (once per process). The start-up uses no parent,
    // id 10096, an empty title, size 900 x 600 and the default frame style
    // with wxWANTS_CHARS. The settings store (not owned, it must outlive the
    // window; null for none) keeps the options, the layout, the remembered
    // folders and the recent files between runs. The dialogs' host (not
    // owned, it must outlive the window; null: one of the window's own) is
    // the one the window hands its dialogs, panes and canvases.
    MainFrame(GlobalSettingsRecord& settings, wxConfigBase* settingsStore, wxWindow* parent, wxWindowID id,
              const wxString& title, const wxPoint& pos, const wxSize& size, long style,
              DialogHost* dialogHost = nullptr);
    ~MainFrame() override;

    // Creates the frame window named "frame", its controls and icon, and
    // restores the stored window state of "Main" (maximized and visible
    // when nothing is stored); the pane captions and toolbar sizes are set
    // again after the restore.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    // Builds the menus, toolbars, panes, status bar and notebook in their
    // fixed order.
    void CreateControls();

    // Makes this the program's main window; only then do the snap tools
    // follow the plain-key labels. Its canvases report to it either way.
    void BecomeTheMainFrame();

    // --- Canvas host ------------------------------------------------------------
    wxWindow* HostWindow() override { return this; }
    // The list of open 3D exports: the one handed over (the program's
    // context hands its own, which outlives the window), until then one of
    // the window's own.
    ExportDialogList& ExportDialogs() override { return *exportDialogs_; }
    void UseExportDialogs(std::shared_ptr<ExportDialogList> list);
    // The status bar's field, when it has one of that number.
    void ShowStatusText(const wxString& text, int field) override;
    // The status bar's hint field (see SetStatusHint).
    void ShowStatusHint(const wxString& text, const wxColour& colour) override;
    wxMenu* GetElementContextMenu() const override;
    // The DXF import wizard for a free contour at the point of the current
    // panel.
    void ImportFreeContour(const Halvorn::Point<long, 3u>& point) override;
    // The remembered folder of slot 2.
    wxString& DxfImportFolder() override;
    // The canvas of the notebook's selected page; null without one.
    hvnCanvasPlatte* SelectedDocument() const override;

    // --- Menus ---------------------------------------------------------------
    // Adds the administrator items (administrator mode) or removes the
    // administrator-only ones, then removes the XML items without the
    // exchange bit 0x02.
    void SetupAdminMenuItems();
    // Fills the plain-key list from the actions of the menu bar's layout,
    // depth first, then of the administrator items; an item the menu bar
    // does not hold is left out.
    void CollectPlainKeyShortcuts();
    const std::vector<PlainKeyShortcut>& GetPlainKeyShortcuts() const;
    // Labels the ordering command by web-shop mode.
    void UpdateOrderCommandLabel();

    // --- Panes and state -------------------------------------------------------
    // Shows the order-data pane when asked and in administrator mode, hides
    // it otherwise.
    void ShowOrderDataPane(bool show);
    // Refreshes the message pane for the canvas; without one it empties the
    // list, hides the pane and disables "Meldungsliste".
    void UpdateErrorPane(hvnCanvasPlatte* canvas) override;
    // Shows the measured pair of points in the measure-values pane in the
    // display unit.
    void UpdateMeasureValues(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                             std::int32_t units) override;
    // "Platewright" (translated), in administrator mode " 6.6.2 b", then
    // " [name]" for a document name.
    void SetFrameTitle(const wxString& documentName) override;
    // Gives the page of the window (a canvas) its display name as tab text;
    // nothing for null or a window that is no page.
    void UpdatePageTitle(wxWindow* page) override;

    // --- Command states --------------------------------------------------------
    // Sets every menu item, element context-menu item, toolbar tool and the
    // status bar's unit and grid fields from the notebook's selected page,
    // which it makes the active canvas (none without a selected page).
    // Does nothing while it runs already or while the window is being
    // destroyed.
    void UpdateCommandStates() override;
    // Whether a refresh of the command states runs.
    bool IsRefreshingCommandStates() const;
    // What the actions' conditions read: the current page's state with the
    // window's panes.
    PageState CommandState();
    // Which of the panes that the pane commands show and hide are shown.
    ShownPanes GetShownPanes();
    // The actions bound to the operations of the command objects; empty
    // before Create.
    const std::set<int>& GetBoundActions() const;
    // The labels of the plain-key items with (true) or without their
    // accelerators; with refresh also the snap keys.
    void SetAcceleratorLabels(bool withKeys, bool refresh) override;
    // Shows the coordinate-input toolbar and maps the keys 1 to 4 to it
    // while the current document places an element or sets its origin.
    void UpdateSnapAccelerators(bool withKeys);
    // Called with true by a canvas that receives the keyboard focus, with
    // false while a script editor has it.
    void SetAcceleratorsWanted(bool wanted) override;
    bool RunPlainKeyShortcut(int keyCode, int flags) override;
    // The engraving shape tool 10152 shows (3 line, 4 rectangle, 5 ellipse).
    int GetEngravingShape() const;
    // The script buttons of the scripts file by tool id (11400, 11401, ...).
    const std::map<int, ScriptButton>& GetScriptButtons() const;

    // --- Remembered folders ---------------------------------------------------
    // Reads every entry of the settings group "/Paths" into the map (slot:
    // the number of the entry's name, 0 for a name without one).
    void LoadRememberedFolders();
    // Writes every remembered folder as "/Paths/<slot>".
    void SaveRememberedFolders();
    // The folders of the file dialogs by slot: 2 DXF drawings, 3 HPGL files,
    // 4 graphics files; other slots are kept as they were read.
    std::map<int, wxString>& RememberedFolders();

    // --- Conversions --------------------------------------------------------------
    // Turns the drill holes and rectangular cut-outs of the current panel's
    // selection (the members of selected groups included) into pockets of
    // the depth in micrometres, as one undo step, and selects the pockets;
    // the elements that cannot become pockets stay and are listed in the
    // element error dialog. Nothing without a current canvas. Throws
    // Halvorn::Bug "Still need to check if this is correct!" when the
    // pockets cannot be selected.
    void ConvertCutoutsToPockets(std::int32_t depth);
    // Turns the pockets of the current panel's selection (the members of
    // selected groups included) into through holes or cut-outs by their
    // shape, as one undo step, and selects them. Nothing without a current
    // canvas.
    void ConvertPocketsToCutouts();

    // --- Document pages ---------------------------------------------------------
    // A new page for the panel under the name, selected and focused, zoomed
    // to the whole panel; the canvas. Throws Halvorn::Bug "Panel is not
    // supposed to be null." for an empty panel.
    hvnCanvasPlatte* AddCanvasPage(const wxString& name, bool untitled,
                                   const std::shared_ptr<Halvorn::PWCore::Platte>& panel) override;
    // A new panel from the presets with its outline, after the outline's
    // dialog; empty when the dialog was cancelled.
    std::shared_ptr<Halvorn::PWCore::Platte> CreateNewPanel();
    // A new selected page whose canvas has a panel view without a panel yet,
    // under the tab text, for a document to be read into; the canvas.
    hvnCanvasPlatte* AddEmptyPage(const wxString& tabText);
    // A new page that loads the panel file or order reference; the canvas,
    // or null when the load failed (it has told the user why) and the page
    // is gone again.
    virtual hvnCanvasPlatte* OpenDocument(const wxString& text, bool untitled);
    // Closes the page without asking; the closed-page handling follows.
    void ClosePage(wxWindow* page) override;
    // Returns to the notebook, then offers every page but the one to keep
    // for closing (each modified one asks whether to save) and closes those
    // that agree; whether every page asked agreed.
    bool CloseAllDocuments(hvnCanvasPlatte* keep);
    // The canvas of the page the notebook shows, or null.
    hvnCanvasPlatte* GetShownCanvas() const override;
    // The canvas of the notebook's selected page, or null.
    hvnCanvasPlatte* GetSelectedCanvas() const override;
    void SetSelectedCanvas(hvnCanvasPlatte* canvas) override;
    // The canvas the commands, the keys, the status bar, the dialogs and the
    // scripts act on: the one made or focused last, or the shown page's after
    // each command state refresh; null without one (no document open, or the
    // one closed last). And its setting, by the canvases and the refresh.
    hvnCanvasPlatte* ActiveCanvas() const override;
    void SetActiveCanvas(hvnCanvasPlatte* canvas) override;
    // The window's open canvases, in the order of their creation (its
    // document pages keep the list).
    OpenCanvasList& OpenCanvases() override;
    // The canvas whose panel the property pane shows, or null (its side
    // panes keep it).
    hvnCanvasPlatte* PropertyPaneCanvas() const override;
    void SetPropertyPaneCanvas(hvnCanvasPlatte* canvas) override;
    // The tools' cursors, which the window loads while it builds its
    // controls; null before.
    const ToolCursors* Cursors() const override { return cursors_.get(); }
    // The number the window's next "Unbenannt%d.plw" is made from, less one.
    int UntitledCount() const;
    // The name of the window's next new document, "Unbenannt%d.plw"
    // (translated), each call with the next number.
    wxString NextUntitledName();

    // The view options every new panel starts from: those of a new panel
    // until the options dialog changes them.
    Halvorn::PWCore::PanelSettings& NewPanelPresets() override;
    // The program's settings record, handed over when the window was made:
    // its parts, its documents and its scripts read it, the view toggles,
    // the web-shop question and the options dialog write it.
    GlobalSettingsRecord& Settings() const { return settings_; }
    // The record the 3D windows start from, which the options dialogs change:
    // the one handed over (the program's context hands its own), until then
    // one of the defaults; never null.
    const std::shared_ptr<Halvorn::PWCore::Win3DOptions>& DisplayOptions3D() const { return displayOptions3D_; }
    void UseDisplayOptions3D(std::shared_ptr<Halvorn::PWCore::Win3DOptions> options);
    // The list the 3D views open into, which names their window states:
    // the one handed over (the program's context hands its own, which
    // outlives the window and its views), until then one of the window's
    // own; never null.
    const std::shared_ptr<Halvorn::PWCore::OpenViewList>& OpenViews3D() const { return openViews3D_; }
    void UseOpenViews3D(std::shared_ptr<Halvorn::PWCore::OpenViewList> views);
    // The program's script session, which the script windows, the tool
    // server and the canvases are handed: the one handed over (the
    // program's context hands its own, null leaves the one before), on
    // which the window sets its part of the scripts' host (MainScriptHost)
    // and starts the tool server with it; null until then.
    std::shared_ptr<DesignerScriptSession> GetScriptSession() const override { return scriptSession_; }
    void UseScriptSession(std::shared_ptr<DesignerScriptSession> session);

    // --- Document area ------------------------------------------------------------
    // Shows every open document as a tile, newest first, with the active
    // page's tile marked; nothing without documents or when it is shown.
    void ShowTiledView();
    // Back from the tiled view to the notebook; nothing in the notebook view.
    void ApplyViewMode() override;
    bool IsTiledViewShown() const;
    hvnTiledPanel* GetTiledPanel() const;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;
    // Selects the page of the last canvas that shows the panel; nothing when
    // none does.
    void SelectPanelPage(const Halvorn::PWCore::Platte* panel) override;
    // The next page (the first after the last), the previous page (the last
    // before the first); nothing without pages.
    void SelectNextPage() override;
    void SelectPreviousPage() override;
    // The revision, lowered while an open document shows that revision of
    // the order position; may be 0 or below.
    int FindFreeRevision(int orderNumber, int position, int revision) const override;

    // --- Opening ---------------------------------------------------------------------
    // Everything that asks to open something ends here, one argument at a
    // time: the window commands "--tile-windows", "--close-open-files" and
    // "--lower-window"; "--eval-file=<script>" (run in the paste pad, or
    // before the event loop runs queued for RunPendingScripts); a whole
    // order (every position of it), an order position or a panel file, each
    // focused when a page shows it and otherwise opened through the queue of
    // pending opens. A failed order retrieval is logged as an error and
    // opens nothing; so is a folder, named as one ("'x.plw' ist ein Ordner,
    // keine Frontplattendatei."). An empty text does nothing.
    void CmdOpenFile(const wxString& text);
    // Opens the line of the held order ("PLW:" with "T[<level>]" for a test
    // order, the order number, "/" and the line, "#" and the revision when
    // it is above 0).
    void OpenOrderPosition(int line, int testLevel, int revision) override;
    // Whether an open document shows the file (the same file, however it is
    // spelled; a relative name counts from the working folder) and has
    // unsaved changes.
    bool IsOpenFileModified(const wxString& path) const;
    // The open canvas that shows the file, or null.
    hvnCanvasPlatte* FindCanvasOfFile(const wxString& path) const;
    const std::deque<wxString>& GetPendingOpens() const;
    // Each path of an open dialog, in order: a script (ending ".pwjs" in any
    // case) runs in the paste pad, a DXF drawing (".dxf") goes to the DXF
    // import, anything else to CmdOpenFile.
    void OpenSelectedPaths(const wxArrayString& paths);
    // Opens "PLW:" followed by the text with the order-data pane busy;
    // nothing for an empty text.
    void OpenOrderNumber(const wxString& text);
    // The position keys (1 to 9, 10 for the keypad 0): position n x 10 of
    // the held order, or the same position plus 100 when the current
    // document shows position n x 10 (+ k x 100) and the order has the next
    // one; nothing without held lines or without the position.
    void OpenPositionByKey(int n) override;
    // The lines of the window's current order (none until one is fetched),
    // which its canvases, its order-data pane and its opening of positions
    // share.
    OrderInfo* OrderLines() override { return &orderLines_; }
    // --- Recent files -------------------------------------------------------------
    // Puts the path at the front of the recent files, stores them in
    // "/RecentFiles/" and fills "&Erneut öffnen" again.
    void AddRecentFile(const wxString& path) override;
    const RecentFiles& GetRecentFiles() const;
    // Reads the recent files from the settings store and fills the submenu
    // with those that are there: an entry that names no file (gone, or a
    // folder now) is left out; order references stay.
    void LoadRecentFiles();
    // Opens the recent file of the command id. An entry that names no file
    // any more is not opened: it leaves the list (stored and shown), and
    // one error says why (gone, or a folder).
    void OpenRecentFile(int id);
    const std::vector<wxString>& GetPendingScripts() const;

    // --- Start-up ---------------------------------------------------------------
    // Starts the update check when it is switched on and administrator mode
    // is off.
    void StartUpdateCheck();
    // Runs the queued scripts in the paste pad, in order, and empties the
    // queue.
    void RunPendingScripts();
    // The one-time question whether to order through the web shop from now
    // on (never in administrator mode), shown beside the main window without
    // stopping it; its choices are taken when it is closed. With web-shop
    // mode already on it is only marked as answered.
    void OfferWebshopMode();
    // Opens the paste pad (once; an open one is raised) and runs the script
    // file in it; nothing for an empty path.
    void EvalScriptFile(const wxString& path);

    // --- Closing ------------------------------------------------------------------
    // Closes only when no script runs, every page agreed to close, the script
    // manager agreed and no STEP/GLB export runs; only then stores the
    // layout and the remembered folders.
    void OnClose(wxCloseEvent& event);

    // --- The event table's window events ------------------------------------------
    void OnDropFiles(wxDropFilesEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // Refreshes the command states, the current page's tab and the title.
    void OnActivate(wxActivateEvent& event);
    // Takes the check mark off "Meldungsliste" when the error pane closes.
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnErrorListSelect(wxListEvent& event);
    // The update check's result: the price date, a notice of a newer
    // version; the check's thread is done with.
    void OnUpdateCheckResult(wxCommandEvent& event);

    // --- Accessors ------------------------------------------------------------------
    Halvorn::WebshopAccess& GetWebshop() { return webshop_; }
    wxAuiManager& GetAuiManager() override { return aui_; }
    wxAuiNotebook* GetNotebook() const;
    hvnAuftragsdaten* GetOrderDataPane() const override;
    // The caption of the order-data pane, the layout updated.
    void SetOrderDataCaption(const wxString& caption);
    hvnSdbMacros* GetMacroSideBar() const;
    hvnPanelProperty* GetPropertyPane() const;
    ErrorListCtrl* GetErrorList() const override;
    StatusBar* GetStatusBarOfFrame() const { return statusBar_; }
    wxAuiToolBar* GetMainToolbar() const;
    wxAuiToolBar* GetScriptToolbar() const;
    wxAuiToolBar* GetSnapToolbar() const;
    wxMenu* GetEngravingShapeMenu() const;
    hvnUpdaterThread* GetUpdateThread() const;
    bool HidesLoadProgressBar() const;
    // The settings store the window was made with; null for none.
    wxConfigBase* GetSettingsStore() const { return settingsStore_; }
    // The window's list of open macro databases, made on its settings record
    // and store at the first call; the macro side bar shares it, the dialogs
    // and scripts reach it through the window.
    const std::shared_ptr<MacroFileList>& MacroFiles();
    // The dialogs' host the window hands the dialogs it opens, its panes
    // and its canvases: the one it was made with (the program's context's),
    // else one of the window's own on the window and its settings record,
    // without help.
    DialogHost& Dialogs() const { return *dialogHost_; }

protected:
    // Two steps, for windows that derive from the main window: the members
    // on the program's settings record and store first, then Build with the
    // constructor's other arguments.
    MainFrame(GlobalSettingsRecord& settings, wxConfigBase* settingsStore, DialogHost* dialogHost = nullptr);
    void Build(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
               long style);

private:
    // The settings store the window was made with (not owned); null for none.
    wxConfigBase* settingsStore_;
    // Makes the command objects and binds their actions.
    void BindActions();

    // What the parts share: the AUI manager, the open documents (the
    // notebook's pages and the canvas of the selected page) and the status
    // bar.
    GlobalSettingsRecord& settings_;
    wxAuiManager aui_;
    std::unique_ptr<DocumentNotebook> documents_;
    StatusBar* statusBar_ = nullptr;
    // Whether BecomeTheMainFrame made this the program's main window.
    bool hostsCanvases_ = false;
    std::shared_ptr<Halvorn::PWCore::Win3DOptions> displayOptions3D_ =
        std::make_shared<Halvorn::PWCore::Win3DOptions>(Halvorn::PWCore::DefaultWin3DOptions);
    std::shared_ptr<Halvorn::PWCore::OpenViewList> openViews3D_ = std::make_shared<Halvorn::PWCore::OpenViewList>();
    std::shared_ptr<ExportDialogList> exportDialogs_;
    std::shared_ptr<DesignerScriptSession> scriptSession_;
    // Made by the first MacroFiles.
    std::shared_ptr<MacroFileList> macroFiles_;
    // The window itself and no help, which the window's own dialog host is
    // made on, then that host and the host the window hands out.
    wxWeakRef<MainFrame> self_;
    std::unique_ptr<HelpController> noHelp_;
    std::unique_ptr<DialogHost> ownDialogHost_;
    DialogHost* dialogHost_ = nullptr;
    OrderInfo orderLines_;

    // The parts, each with what it owns.
    Halvorn::WebshopAccess webshop_;
    std::unique_ptr<ActionBindings> bindings_;
    std::unique_ptr<CommandObjects> commands_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<MenuKeys> menuKeys_;
    std::unique_ptr<MainToolbars> toolbars_;
    std::unique_ptr<SidePanes> sidePanes_;
    std::unique_ptr<MeasurePane> measurePane_;
    std::unique_ptr<ErrorPane> errorPane_;
    std::unique_ptr<CommandStateRefresh> commandStates_;
    std::unique_ptr<TiledView> tiledView_;
    std::unique_ptr<DocumentPages> pages_;
    std::unique_ptr<DocumentOpening> opening_;
    std::unique_ptr<RecentFilesMenu> recentFiles_;
    std::unique_ptr<FileDialogFolders> folders_;
    std::unique_ptr<UpdateCheck> updateCheck_;
    std::unique_ptr<ToolCursors> cursors_;

    wxDECLARE_EVENT_TABLE();
};

// The script editors' focus handler on the window: a script editor got
// (false) or lost (true) the keyboard focus, and the window's plain-key
// labels and snap keys follow; nothing once the window is destroyed. The
// main window installs it at its start.
std::function<void(bool acceleratorsWanted)> ScriptEditorFocusOn(MainFrame& frame);
