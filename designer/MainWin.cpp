/*
 * Builds the main window and takes it down again. Construction sets the members first, then
 * creates the frame, its controls and the stored layout, and starts the tool server last. The
 * destructor releases what the window's child destruction would not, such as the pushed notebook
 * handler, the update thread and the context menus. The global pointers are cleared there only if
 * they still name this window or its status bar.
 */
#include "MainWin.h"

#include "NotebookEvtHandler.h"
#include "StatusBar.h"
#include "ToolCursors.h"

#include "Scripting/McpServer.h"
#include "Scripting/ScriptingFrame.h"
#include "dlgOther/CommandIds.h"
#include "dlgOther/ResourceBitmaps.h"
#include "dlgOther/UpdaterThread.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"

#include <wx/aui/auibook.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/splitter.h>

MainFrame* TheMainFrame = nullptr;
wxMenu* ElementContextMenu = nullptr;

namespace {

// The web-shop client's news; its handling comes with the web-shop hand-off.
void WebshopNotification(std::int32_t, boost::any, boost::any)
{
}

void SetSash(wxWindow* frame, int id, int position)
{
    // An id that is missing or belongs to another kind of window is passed over silently.
    if (auto* splitter = dynamic_cast<wxSplitterWindow*>(frame->FindWindow(id)))
        splitter->SetSashPosition(position, true);
}

} // namespace

// The client is handed this window as the argument for its callback while the frame window itself
// does not exist yet.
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
    // Bound before anything can start the update check, so its result finds a handler.
    Bind(EVT_UPDATE_CHECK_RESULT, &MainFrame::OnUpdateCheckResult, this);

    CreateControls();
    SetIcon(GetAppIcon("Platewright"));

    // The splitters exist only after CreateControls. These positions are defaults, set before the
    // stored state is restored.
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
        // Realize works out the toolbar's size from its tools; that size then replaces whatever
        // the restored layout held for the pane.
        toolbar->Realize();
        aui_.GetPane(name).BestSize(toolbar->GetSize());
    }
    aui_.GetPane("ToolbarScript").Show();
    // Pane changes take effect only with an Update, so the new sizes and the shown script toolbar
    // need this second one.
    aui_.Update();

    // The restored layout may have shown the order data, so it is hidden again outside
    // administrator mode.
    if (!IsAdminMode())
        ShowOrderDataPane(false);
    UpdateOrderCommandLabel();
    return true;
}

MainFrame::~MainFrame()
{
    // The manager has to let go of the frame while the frame still exists.
    aui_.UnInit();
    orderData_ = nullptr;
    if (notebook_ != nullptr && notebookHandler_ != nullptr) {
        // RemoveEventHandler only unlinks the handler, so it is deleted here. It must be off the
        // notebook before the notebook is destroyed with the other child windows.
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
    // Looked up by id, since this window holds no pointer to it. Close(false) is a request that
    // the manager may refuse.
    if (auto* manager = dynamic_cast<ScriptingFrame*>(wxWindow::FindWindowById(WinId::ScriptManager)))
        manager->Close(false);
    if (TheMainFrame == this)
        TheMainFrame = nullptr;
}

void MainFrame::OnQuickOpen(wxCommandEvent&)
{
}

void MainFrame::OnToggleTiledView(wxCommandEvent&)
{
}

void MainFrame::OnUpdateCheckResult(wxCommandEvent&)
{
    // The reported check is finished with its thread; clearing the pointer keeps the destructor
    // from deleting it a second time.
    hvnUpdaterThread::StopAndDelete(updateThread_);
    updateThread_ = nullptr;
}

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_CLOSE(MainFrame::OnClose)
wxEND_EVENT_TABLE()
