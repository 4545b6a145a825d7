/*
 * Constructs, lays out and takes down the main window, and connects the parts that do its work.
 * Construction has two stages: the member initialisers make the parts while no native window
 * exists yet, then Build calls Create, which makes the window, binds the actions, builds the
 * controls and restores the stored layout. The destructor detaches whatever could still call back
 * into the window before its members go. The small accessors between them give empty results or
 * create their object on demand, so they can be called at an early stage.
 */
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "Canvas/ToolCursors.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/CommandObjects.h"
#include "MainWin/CommandStateRefresh.h"
#include "MainWin/DocumentNotebook.h"
#include "MainWin/DocumentOpening.h"
#include "MainWin/DocumentPages.h"
#include "MainWin/ErrorPane.h"
#include "MainWin/FileDialogFolders.h"
#include "MainWin/MainScriptHost.h"
#include "MainWin/MainToolbars.h"
#include "MainWin/MeasurePane.h"
#include "MainWin/ProgramDialogHost.h"
#include "MainWin/RecentFilesMenu.h"
#include "MainWin/SidePanes.h"
#include "MainWin/StatusBar.h"
#include "MainWin/TiledView.h"
#include "MainWin/UpdateCheck.h"
#include "MainWin/WebshopEvents.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptingFrame.h"
#include "View3D/ExportDialogList.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/Orders/UpdaterThread.h"

#include "Macro/MacroFileList.h"
#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"
#include "UI/HelpController.h"

#include <optional>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/splitter.h>

namespace {

// The web-shop client's news.
void WebshopNotification(std::int32_t code, boost::any user, boost::any payload)
{
    // The user value is the boost::any(this) handed over in the constructor; it holds exactly a
    // MainFrame*, the type a boost::any_cast has to name.
    WebshopEventProcess(code, user, payload);
}

void SetSash(wxWindow* frame, int id, int position)
{
    // An id that finds no window, or one that is no splitter, casts to null and is skipped.
    if (auto* splitter = dynamic_cast<wxSplitterWindow*>(frame->FindWindow(id)))
        splitter->SetSashPosition(position, true);
}

} // namespace

// Members are initialised in the order of their declaration in the class, not of this list, and
// several depend on it: self_ and noHelp_ come before ownDialogHost_, that before dialogHost_,
// toolbars_ before commandStates_, and dialogHost_ before updateCheck_. Moving a declaration can
// make one of them read an unset member. The parts may keep the reference to the frame here but
// must not use its window, which Create makes later.
MainFrame::MainFrame(GlobalSettingsRecord& settings, wxConfigBase* settingsStore, DialogHost* dialogHost)
    : settingsStore_(settingsStore), settings_(settings), documents_(std::make_unique<DocumentNotebook>()),
      exportDialogs_(std::make_shared<ExportDialogList>()), self_(this),
      ownDialogHost_(dialogHost == nullptr ? MakeProgramDialogHost(self_, settings_, noHelp_) : nullptr),
      dialogHost_(dialogHost != nullptr ? dialogHost : ownDialogHost_.get()),
      webshop_(settings, WebshopNotification, boost::any(this)), menus_(std::make_unique<MainMenus>(*this, settings)),
      menuKeys_(std::make_unique<MenuKeys>(*this)), toolbars_(std::make_unique<MainToolbars>(*this, aui_, settings)),
      sidePanes_(std::make_unique<SidePanes>()), measurePane_(std::make_unique<MeasurePane>()),
      errorPane_(std::make_unique<ErrorPane>()),
      commandStates_(std::make_unique<CommandStateRefresh>(*this, *toolbars_)),
      tiledView_(std::make_unique<TiledView>(*this)), pages_(std::make_unique<DocumentPages>(*this)),
      opening_(std::make_unique<DocumentOpening>(*this)), recentFiles_(std::make_unique<RecentFilesMenu>(*this)),
      folders_(std::make_unique<FileDialogFolders>()),
      updateCheck_(std::make_unique<UpdateCheck>(*this, settings, settingsStore, *dialogHost_))
{
}

MainFrame::MainFrame(GlobalSettingsRecord& settings, wxConfigBase* settingsStore, wxWindow* parent, wxWindowID id,
                     const wxString& title, const wxPoint& pos, const wxSize& size, long style, DialogHost* dialogHost)
    : MainFrame(settings, settingsStore, dialogHost)
{
    // Virtual calls made from here stop at MainFrame. A derived window calls Build from its own
    // constructor instead, so that its overrides are reached.
    Build(parent, id, title, pos, size, style);
}

void MainFrame::Build(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style)
{
    Create(parent, id, title, pos, size, style);
    menuKeys_->SetWanted(true);
}

bool MainFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, "frame"))
        return false;

    // Until this has run, GetBoundActions and GetScriptButtons return empty collections.
    BindActions();
    CreateControls();
    SetIcon(GetAppIcon("Platewright"));

    // Starting positions, set once the splitters exist and before the restore, so whatever the
    // stored state sets afterwards wins.
    SetSash(this, WinId::MacroSideBar, 200);
    SetSash(this, WinId::MacroSplitter, 100);
    SetSash(this, WinId::OrderData, 50);
    SetSash(this, WinId::OrderDataInner, 50);
    SetSash(this, WinId::MeasureSplitter, 50);
    SetMinSize(wxSize(350, 300));

    // A window manager that puts a new window where it likes is asked to
    // move it where it was left.
    if (const std::optional<wxPoint> place = RestoreWindowState(settingsStore_, this, "Main", &aui_, true, true))
        KeepPlaceAskedFor(this, *place);

    // The stored layout may come from another language and may have hidden
    // the script toolbar.
    sidePanes_->SetCaptions(aui_, _("Messwerte"));
    aui_.Update();
    // Has to follow the restore, which would otherwise overwrite the sizes; the second Update puts
    // them and the shown script toolbar into effect.
    toolbars_->FitPanes();
    aui_.Update();

    // Also after the restore, because a layout stored in administrator mode may bring the
    // order-data pane back.
    if (!IsAdminMode(settings_.AdminFlags))
        ShowOrderDataPane(false);
    UpdateOrderCommandLabel();
    return true;
}

const std::shared_ptr<MacroFileList>& MainFrame::MacroFiles()
{
    if (macroFiles_ == nullptr)
        macroFiles_ = std::make_shared<MacroFileList>(settings_, settingsStore_);
    return macroFiles_;
}

void MainFrame::BindActions()
{
    // The canvas is looked up when a command needs it, not now: no page is open yet and the active
    // one keeps changing.
    bindings_ = std::make_unique<ActionBindings>(*this, [this] { return ActiveCanvas(); });
    commands_ = std::make_unique<CommandObjects>(*this);
    commands_->BindActions(*bindings_);
}

const std::set<int>& MainFrame::GetBoundActions() const
{
    // A static object lets the function return a reference that stays valid even before the
    // bindings exist.
    static const std::set<int> none;
    return bindings_ != nullptr ? bindings_->BoundActions() : none;
}

const std::map<int, ScriptButton>& MainFrame::GetScriptButtons() const
{
    static const std::map<int, ScriptButton> none;
    return commands_ != nullptr ? commands_->scripts.Buttons() : none;
}

// The body runs while the members and child windows are still alive. The members go next, and the
// child windows last, in the wxFrame base; a page that called its host at that point would reach
// destroyed parts.
MainFrame::~MainFrame()
{
    // The manager has its event handler pushed onto the frame and must take it off before the
    // frame is destroyed.
    aui_.UnInit();
    sidePanes_->ForgetOrderData();
    documents_->RemoveHandler();
    // The check was given references to this window and its dialog host, so it is stopped while
    // both exist.
    updateCheck_->Stop();
    // Finds nothing when the script manager is not open, and the cast then gives null.
    // Close(false) sends a close event that the manager may veto.
    if (auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager)))
        manager->Close(false);
    // The session outlives the window: it keeps no part of it, nor a canvas
    // of its pages.
    if (scriptSession_ != nullptr && scriptSession_->HostWindow().Window &&
        scriptSession_->HostWindow().Window() == this) {
        // Reached just when the session's host is this window, so a session that has since been
        // given another window keeps it. The empty record has no closures, hence the test of
        // Window before it is called.
        scriptSession_->SetHostWindow({});
        scriptSession_->ForgetScriptCanvas(scriptSession_->ScriptFrontpanelCanvas());
    }
    // The pages go with the window's children, after this window's own
    // part: they report to it no more.
    for (hvnCanvasPlatte* canvas : OpenCanvases().Canvases())
        canvas->ForgetHost();
}

// The main window's event table, in its order: the first entry of an
// event's type and id takes it. The commands, the recent files and the web
// shop's news are bound by the command objects (BindActions), the window
// events are here.
// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_DROP_FILES(MainFrame::OnDropFiles)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_MENU_OPEN(MainFrame::OnMenuOpen)
    EVT_MENU_CLOSE(MainFrame::OnMenuClose)
    EVT_CHAR(MainFrame::OnChar)
    EVT_KEY_DOWN(MainFrame::OnKeyDown)
    EVT_KEY_UP(MainFrame::OnKeyUp)
    EVT_LIST_ITEM_SELECTED(WinId::ErrorList, MainFrame::OnErrorListSelect)
    EVT_LIST_ITEM_DESELECTED(WinId::ErrorList, MainFrame::OnErrorListSelect)
    EVT_ACTIVATE(MainFrame::OnActivate)
    wx__DECLARE_EVT0(EVT_UPDATE_CHECK_RESULT, wxCommandEventHandler(MainFrame::OnUpdateCheckResult))
    EVT_AUI_PANE_CLOSE(MainFrame::OnPaneClose)
wxEND_EVENT_TABLE()
// clang-format on
