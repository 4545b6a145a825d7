// The design program's one main window: a docking frame with the menu bar,
// three toolbars, the panes (macro side bar, order data, element
// properties, measure values, messages), the notebook of document pages and
// the status bar. It owns the web-shop client, the update check, the
// remembered folders of the file dialogs and the queued start-up scripts,
// and it keeps its layout in the settings store between runs.
#pragma once

#include "IO/Orders/Webshop.h"
#include "Panel/Model/PanelSettings.h"

#include <map>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/bitmap.h>
#include <wx/frame.h>

class ErrorListCtrl;
class hvnAuftragsdaten;
class hvnCanvasPlatte;
class hvnPanelProperty;
class hvnSdbMacros;
class hvnUpdaterThread;
class NotebookEvtHandler;
class StatusBar;
class wxAuiNotebook;
class wxAuiToolBar;
class wxFlexGridSizer;
class wxMenu;
class wxMenuItem;
class wxSplitterWindow;
class wxStaticText;
class wxTextCtrl;

// A menu item whose accelerator has neither Ctrl nor Alt: a plain key that a
// script editor needs for itself while it has the keyboard focus.
struct PlainKeyShortcut {
    int id = 0;
    wxString label;      // as in the menu, with mnemonic and accelerator
    wxString plainLabel; // mnemonic and accelerator stripped
    int flags = 0;       // the accelerator's modifiers (wxACCEL_SHIFT at most)
    int keyCode = 0;
    int kind = 0; // the item's wxItemKind
};

class MainFrame : public wxFrame {
public:
    // The whole window: the frame, its controls, the stored layout; then
    // the tool server (once per process). The start-up uses no parent, id
    // 10096, an empty title, size 900 x 600 and the default frame style with
    // wxWANTS_CHARS.
    MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);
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

    // --- Menus ---------------------------------------------------------------
    // Adds the administrator items (administrator mode) or removes the
    // administrator-only ones, then removes the XML items without the
    // exchange bit 0x02.
    void SetupAdminMenuItems();
    // Fills the plain-key list from the menu bar, depth first.
    void CollectPlainKeyShortcuts();
    void CollectSubmenuShortcuts(wxMenu* menu);
    const std::vector<PlainKeyShortcut>& GetPlainKeyShortcuts() const { return plainKeys_; }
    // Labels the ordering command by web-shop mode.
    void UpdateOrderCommandLabel();

    // --- Panes and state -------------------------------------------------------
    // Shows the order-data pane when asked and in administrator mode, hides
    // it otherwise.
    void ShowOrderDataPane(bool show);
    // Refreshes the message pane for the canvas; without one it empties the
    // list, hides the pane and disables "Meldungsliste".
    void UpdateErrorPane(hvnCanvasPlatte* canvas);
    // Sets every menu item, tool and status-bar field from the current
    // document; the rules come with the commands.
    void UpdateCommandStates();
    // "Platewright" (translated), in administrator mode " 6.6.2 b", then
    // " [name]" for a document name.
    void SetFrameTitle(const wxString& documentName);

    // --- Remembered folders ---------------------------------------------------
    // Reads every entry of the settings group "/Paths" into the map (slot:
    // the number of the entry's name, 0 for a name without one).
    void LoadRememberedFolders();
    // Writes every remembered folder as "/Paths/<slot>".
    void SaveRememberedFolders();
    // The folders of the file dialogs by slot: 2 DXF drawings, 3 HPGL files,
    // 4 graphics files; other slots are kept as they were read.
    std::map<int, wxString>& RememberedFolders() { return folders_; }

    // --- Documents ------------------------------------------------------------
    // Offers every page but the one to keep for closing (each modified one
    // asks whether to save) and closes those that agree; whether every page
    // asked agreed.
    bool CloseAllDocuments(hvnCanvasPlatte* keep);
    // Closes the page without asking.
    void ClosePage(wxWindow* page);
    // Everything that asks to open something ends here, one argument at a
    // time. So far: an empty text does nothing; "--eval-file=<script>" runs
    // the script in the paste pad, or, before the event loop runs, queues it
    // for RunPendingScripts.
    void CmdOpenFile(const wxString& text);
    const std::vector<wxString>& GetPendingScripts() const { return pendingScripts_; }
    // The canvas of the notebook's selected page, or null.
    hvnCanvasPlatte* GetSelectedCanvas() const { return selectedCanvas_; }
    void SetSelectedCanvas(hvnCanvasPlatte* canvas) { selectedCanvas_ = canvas; }

    // The view options every new panel starts from: those of a new panel
    // until the options dialog changes them.
    Halvorn::PWCore::PanelSettings& NewPanelPresets() { return presets_; }

    // --- Start-up ---------------------------------------------------------------
    // Starts the update check when it is switched on and administrator mode
    // is off.
    void StartUpdateCheck();
    // Runs the queued scripts in the paste pad, in order, and empties the
    // queue.
    void RunPendingScripts();
    // The one-time question whether to order through the web shop from now
    // on (never in administrator mode); with web-shop mode already on it is
    // only marked as answered.
    void OfferWebshopMode();
    // Opens the paste pad (once; an open one is raised) and loads the script
    // into it.
    void EvalFileInPastePad(const wxString& path);

    // --- Commands the key filter reaches -------------------------------------------
    void OnQuickOpen(wxCommandEvent& event);
    void OnToggleTiledView(wxCommandEvent& event);

    // --- Closing ------------------------------------------------------------------
    // Closes only when no script runs, every page agreed to close, the script
    // manager agreed and no STEP/GLB export runs; only then stores the
    // layout and the remembered folders.
    void OnClose(wxCloseEvent& event);

    // --- Accessors ------------------------------------------------------------------
    Halvorn::WebshopAccess& GetWebshop() { return webshop_; }
    wxAuiManager& GetAuiManager() { return aui_; }
    wxAuiNotebook* GetNotebook() const { return notebook_; }
    hvnAuftragsdaten* GetOrderDataPane() const { return orderData_; }
    hvnSdbMacros* GetMacroSideBar() const { return macros_; }
    hvnPanelProperty* GetPropertyPane() const { return properties_; }
    ErrorListCtrl* GetErrorList() const { return errorList_; }
    StatusBar* GetStatusBarOfFrame() const { return statusBar_; }
    wxAuiToolBar* GetMainToolbar() const { return mainToolbar_; }
    wxAuiToolBar* GetScriptToolbar() const { return scriptToolbar_; }
    wxAuiToolBar* GetSnapToolbar() const { return snapToolbar_; }
    wxMenu* GetEngravingShapeMenu() const { return engravingShapeMenu_; }
    hvnUpdaterThread* GetUpdateThread() const { return updateThread_; }
    bool HidesLoadProgressBar() const { return hideLoadProgressBar_; }

protected:
    // Two steps, for windows that derive from the main window: the members
    // first, then Build with the constructor's arguments.
    MainFrame();
    void Build(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
               long style);

private:
    void CreateMenuBar();
    void CreateToolbars();
    void CreatePanes();
    void CreateMeasurePane();
    void LoadEngravingBitmaps();
    void AddToolbarPane(wxAuiToolBar* toolbar, const wxString& name, int position);
    void SetPaneCaptions(const wxString& measureCaption);
    void CheckPdfLibrary();
    // Destroys the direct item of the menu with the id (with its submenu);
    // nothing when the menu has none.
    static void RemoveMenuItem(wxMenu* menu, int id);
    void OnUpdateCheckResult(wxCommandEvent& event);

    wxAuiManager aui_;

    wxMenu* fileMenu_ = nullptr;
    wxMenu* editMenu_ = nullptr;
    wxMenu* selectionMenu_ = nullptr;
    wxMenu* viewMenu_ = nullptr;
    wxMenu* insertMenu_ = nullptr;
    wxMenu* helpMenu_ = nullptr;
    wxMenuItem* orderDataItem_ = nullptr;
    wxAuiToolBar* mainToolbar_ = nullptr;
    wxAuiToolBar* scriptToolbar_ = nullptr;
    wxAuiToolBar* snapToolbar_ = nullptr;

    hvnSdbMacros* macros_ = nullptr;
    hvnAuftragsdaten* orderData_ = nullptr;
    hvnPanelProperty* properties_ = nullptr;
    wxSplitterWindow* measureSplitter_ = nullptr;
    wxPanel* measurePanel_ = nullptr;
    wxFlexGridSizer* measureGrid_ = nullptr;
    // Distance, angle, DX and DY: label, value and unit of each.
    wxStaticText* measureLabels_[4] = {};
    wxTextCtrl* measureValues_[4] = {};
    wxStaticText* measureUnits_[4] = {};
    ErrorListCtrl* errorList_ = nullptr;
    StatusBar* statusBar_ = nullptr;

    hvnCanvasPlatte* selectedCanvas_ = nullptr;
    bool acceleratorLabels_ = true;
    std::vector<PlainKeyShortcut> plainKeys_;

    wxMenu* engravingShapeMenu_ = nullptr;
    wxBitmap engravingBitmaps_[6]; // line, rectangle, ellipse; then their disabled forms
    int engravingShape_ = 3;       // 3 line, 4 rectangle, 5 ellipse

    Halvorn::PWCore::PanelSettings presets_{};
    std::map<int, wxString> folders_;
    wxAuiNotebook* notebook_ = nullptr;
    NotebookEvtHandler* notebookHandler_ = nullptr;
    bool tiledView_ = false;
    hvnUpdaterThread* updateThread_ = nullptr;
    int printOptions_ = 0;
    bool refreshing_ = false;
    bool acceleratorsWanted_ = false;
    bool hideLoadProgressBar_ = false;
    std::vector<wxString> pendingScripts_;
    Halvorn::WebshopAccess webshop_;

    wxDECLARE_EVENT_TABLE();
};

// The program's main window; null until the start-up has shown it, and again
// once it is destroyed.
extern MainFrame* TheMainFrame;

// The element context menu of the document canvases, made by the main
// window and deleted with it; null without a main window.
extern wxMenu* ElementContextMenu;
