// The canvas itself: its construction and destruction, the program-wide
// current canvas and list of canvases, the focus and the close.
#include "CanvasPlatte.h"

#include "CanvasEvents.h"
#include "MainWin.h"
#include "OpenCanvasList.h"

#include "Other/GlobalSettings.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"

#include <wx/settings.h>
#include <wx/weakref.h>

hvnCanvasPlatte* CurrentCanvas = nullptr;

// The flag passed in is ignored: title and tab are both rebuilt from the canvas's display name,
// whichever way the flag went.
void FnUpdateOnModif::Call(bool)
{
    if (TheMainFrame == nullptr)
        return;
    TheMainFrame->SetFrameTitle(canvas_->GetDisplayName());
    TheMainFrame->UpdatePageTitle(canvas_);
}

// The raw pointer owns nothing; it stays valid only while something holds the panel, as the
// canvas's view does.
const Halvorn::PWCore::Platte* PanelOfCanvas(const hvnCanvasPlatte& canvas)
{
    return canvas.GetView()->panel.get();
}

std::int32_t ShowElementDialog(Halvorn::PWCore::Element&)
{
    return 1;
}

// The view must not be null and must hold a panel. The argument is empty after the move, so the
// body goes through view_.
hvnCanvasPlatte::hvnCanvasPlatte(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                                 std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view)
    : wxScrolledWindow(parent, wxID_ANY, pos, size, wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER, "panel"),
      view_(std::move(view)), observer_(this)
{
    SetBackgroundColour(*wxWHITE);
    Halvorn::PWCore::Platte& panel = *view_->panel;
    // A free function without canvas state, so the hook stays callable if the panel outlives this
    // canvas.
    panel.EditHook = ShowElementDialog;
    // The panel gets the address of a member, which is why the destructor has to take it back.
    panel.AddObserver(&observer_);
    OpenCanvases().Add(this);
    CurrentCanvas = this;
    SetMinSize(wxSize(50, 50));
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    // Guards the division, as the metric is -1 where unknown; the aspect then stays 1.0. A 1920 by
    // 1080 screen gives about 1.78.
    if (screenHeight > 0)
        screenAspect_ = static_cast<double>(wxSystemSettings::GetMetric(wxSYS_SCREEN_X)) / screenHeight;
    SetVirtualSize(-1, -1);
    ShowScrollbars(wxSHOW_SB_ALWAYS, wxSHOW_SB_ALWAYS);
    SetScrollbars(5, 5, 0, 0, 0, 0);
    productionHelperMode_ = GlobalSettings.ProductionHelper;

    Bind(wxEVT_SET_FOCUS, &hvnCanvasPlatte::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &hvnCanvasPlatte::OnKillFocus, this);
    Bind(wxEVT_SIZE, &hvnCanvasPlatte::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &hvnCanvasPlatte::OnCloseWindow, this);
    Bind(hvnEVT_FOCUS_CANVAS, &hvnCanvasPlatte::OnDeferredFocus, this);
    UpdatePropertyPane(true);
}

hvnCanvasPlatte::~hvnCanvasPlatte()
{
    // The panel is shared (scripts, 3D views) and may outlive the canvas.
    view_->panel->RemoveObserver(&observer_);
    OpenCanvases().Remove(this);
    // Another canvas may have become current since; its entry must survive this one's destruction.
    if (CurrentCanvas == this)
        CurrentCanvas = nullptr;
    if (TheMainFrame != nullptr && TheMainFrame->GetSelectedCanvas() == this)
        TheMainFrame->SetSelectedCanvas(nullptr);
}

std::shared_ptr<Halvorn::PWCore::Platte> hvnCanvasPlatte::GetPanel() const
{
    return view_->panel;
}

wxString hvnCanvasPlatte::GetFileName() const
{
    return view_->fileName.GetFullPath();
}

void hvnCanvasPlatte::OnSetFocus(wxFocusEvent& event)
{
    hasFocus_ = true;
    CurrentCanvas = this;
    if (TheMainFrame != nullptr)
        TheMainFrame->SetAcceleratorsWanted(true);
    // Skipping lets the toolkit's own focus handling run as well.
    event.Skip();
}

void hvnCanvasPlatte::OnKillFocus(wxFocusEvent& event)
{
    hasFocus_ = false;
    event.Skip();
}

void hvnCanvasPlatte::RequestDeferredFocus()
{
    // The queue takes ownership of the event and deletes it after handling.
    wxQueueEvent(this, new wxCommandEvent(hvnEVT_FOCUS_CANVAS, -1));
}

void hvnCanvasPlatte::OnDeferredFocus(wxCommandEvent&)
{
    // The user may have changed pages between the request and its handling; an unselected canvas
    // must not pull the focus away.
    if (TheMainFrame != nullptr && TheMainFrame->GetSelectedCanvas() == this)
        SetFocus();
}

void hvnCanvasPlatte::OnCloseWindow(wxCloseEvent& event)
{
    // The page goes through the main window, never by the toolkit's own
    // close processing.
    if (event.CanVeto())
        event.Veto();
    // The question comes first, so a cancel leaves the page open; after a yes or no the veto still
    // stands and ClosePage does the closing.
    if (!AskSaveChanges(ClosingFile) || TheMainFrame == nullptr)
        return;
    // Closing the page destroys this canvas: not inside its own handler.
    wxWeakRef<hvnCanvasPlatte> self(this);
    // The weak reference turns null if the canvas is destroyed before the call runs, and the main
    // window is tested again for the same delay.
    TheMainFrame->CallAfter([self] {
        if (self && TheMainFrame != nullptr)
            TheMainFrame->ClosePage(self.get());
    });
}
