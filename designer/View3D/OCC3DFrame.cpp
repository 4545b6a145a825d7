/*
 * Builds and runs the window of one 3D view: tool bar, model canvas, progress pane and status bar,
 * laid out by a wxAuiManager. Construction makes the controls, and SetViewContext then starts the
 * viewer and shows the window; if that fails the control pointers become null, which is why the
 * handlers test them. Commands act on canvas_ or go through context_ to the panel view and
 * Display3DWin. While a model is awaited, a timer and the progress reports drive one pane through
 * ticks_ and total_. Destroying the frame also closes its view.
 */
#include "View3D/OCC3DFrame.h"

#include "View3D/Display3DWin.h"
#include "View3D/View3DTools.h"

#include "Panel/PanelDisplayManager.h"
#include "Support/Goof.h"
#include "UI/HelpController.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/ContextMenus.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/HintDialog.h"
#include "dlgOther/Common/MessageDlg.h"
#include "dlgOther/Common/MessageSuppression.h"
#include "dlgOther/Common/ResourceBitmaps.h"
#include "dlgOther/View3D/DisplayOptions3DPanel.h"

#include <Graphic3d_Camera.hxx>

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

namespace Halvorn::PWCore {

namespace {

namespace Tool = View3DTool;

// The progress pane's gauge and cancel button, as in the export dialog.
constexpr int GaugeId = 10401;
constexpr int CancelBuildId = 10402;
// The key under which the pane is registered and looked up again; GetPane answers an unknown name
// with a pane whose IsOk is false.
const char* const ProgressPaneName = "Pane3";

// The number under which the hint is both created and enabled again.
constexpr int QuickInfoHint = 10011;
const char* const HelpTopic = "plw_Tools_Assistance_3Dview";

// The standard view of a tool: 1 right, 2 left, 3 top, 4 bottom end, 5
// front, 6 rear.
int StandardViewOf(int tool)
{
    switch (tool) {
    case Tool::Right:
        return 1;
    case Tool::Left:
        return 2;
    case Tool::Upper:
        return 3;
    case Tool::Lower:
        return 4;
    case Tool::Front:
        return 5;
    // Rear, and also whatever other id comes in, so the menu range that leads here should hold
    // only the six view tools.
    default:
        return 6;
    }
}

} // namespace

wxIMPLEMENT_CLASS(OCC3DFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(OCC3DFrame, wxFrame)
    EVT_MENU(Tool::Refresh, OCC3DFrame::OnRefresh)
    EVT_BUTTON(CancelBuildId, OCC3DFrame::OnCancelBuild)
    EVT_TIMER(wxID_ANY, OCC3DFrame::OnProgressTimer)
    EVT_MENU_RANGE(Tool::Right, Tool::Rear, OCC3DFrame::OnStandardView)
    EVT_MENU(Tool::Initial, OCC3DFrame::OnInitialView)
    EVT_MENU(Tool::Parallel, OCC3DFrame::OnProjection)
    EVT_MENU(Tool::Perspective, OCC3DFrame::OnProjection)
    EVT_MENU(Cmd::HelpMenu3D, OCC3DFrame::OnHelpMenu)
    EVT_MENU(Cmd::Help3D, OCC3DFrame::OnHelp)
    EVT_MENU(Cmd::ShortInfo3D, OCC3DFrame::OnQuickInfo)
    EVT_MENU(Cmd::Faq, OCC3DFrame::OnFaq)
    EVT_MENU(Tool::Settings, OCC3DFrame::OnSettings)
    EVT_KEY_DOWN(OCC3DFrame::OnKeyDown)
    EVT_MOUSE_EVENTS(OCC3DFrame::OnMouse)
    EVT_CLOSE(OCC3DFrame::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

OCC3DFrame::OCC3DFrame() : manager_(new wxAuiManager(nullptr, wxAUI_MGR_DEFAULT)), progressTimer_(this)
{
}

// Delegates first, so that the manager and the timer exist, and sets dialogs_ before Create,
// because CreateControls already uses it for the tools, the settings and the help menu.
OCC3DFrame::OCC3DFrame(DialogHost& dialogs, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : OCC3DFrame()
{
    dialogs_ = &dialogs;
    Create(parent, id, title, pos, size, style);
}

// The timer stops first so that no tick reaches a half-destroyed frame, and the manager lets go of
// the window with UnInit while the window still exists, as wxAUI demands.
OCC3DFrame::~OCC3DFrame()
{
    progressTimer_.Stop();
    manager_->UnInit();
    if (context_ != nullptr) {
        // The copy holds its own references to the panel view and the options, so the argument
        // stays whole whatever closing does to the shared record. The false tells CloseView that
        // this window is already on its way out.
        const ViewContext context = *context_;
        Display3DWin::CloseView(context, false);
    }
    // PopupMenu leaves the menu with its caller, so the frame has to delete it.
    delete helpMenu_;
    delete manager_;
    context_.reset();
    if (hint_ != nullptr)
        hint_->Destroy();
}

bool OCC3DFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style)
{
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    SetIcon(GetAppIcon("Platewright"));
    CreateControls();
    // Centring overrides the position passed in; a placement to be restored must therefore be
    // applied after Create.
    Centre(wxBOTH);
    return true;
}

void OCC3DFrame::CreateControls()
{
    // The manager needs its window before panes are added. AddPane only registers a pane; the
    // single Update near the end lays them all out.
    manager_->SetManagedWindow(this);
    toolbar_ = new wxAuiToolBar(this, Tool::Bar, wxDefaultPosition, wxDefaultSize, 0);
    toolbar_->SetMargins(0, 0, -1, -1);
    // The tools are actions of the action table (View3DTools.h).
    dialogs_->AddView3DTools(*toolbar_);
    // Realize computes the layout of the tools, so it has to follow their being added.
    toolbar_->Realize();
    // A higher layer lies further from the centre: at layer 10 the tool bar stays outside the
    // progress pane, which is at layer 0.
    manager_->AddPane(toolbar_, wxAuiPaneInfo()
                                    .Name("Pane1")
                                    .ToolbarPane()
                                    .Layer(10)
                                    .Top()
                                    .TopDockable(true)
                                    .BottomDockable(false)
                                    .LeftDockable(false)
                                    .RightDockable(false)
                                    .CaptionVisible(false)
                                    .CloseButton(false)
                                    .DestroyOnClose(false)
                                    .Resizable(false)
                                    .Floatable(false)
                                    .Movable(false)
                                    .Gripper(true));

    canvas_ = new OciCanvas(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel");
    canvas_->SetProgramSettings(dialogs_->ProgramSettings());
    manager_->AddPane(canvas_, wxAuiPaneInfo()
                                   .Name("Pane2")
                                   .CentrePane()
                                   .BestSize(520, 400)
                                   .MinSize(400, 300)
                                   .CaptionVisible(false)
                                   .CloseButton(false)
                                   .DestroyOnClose(false)
                                   .Resizable(true)
                                   .Floatable(false)
                                   .Movable(false));

    progressPane_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "progress");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The range of 100 lasts only until ShowProgress gets a known total and sets that as the
    // range.
    gauge_ = new wxGauge(progressPane_, GaugeId, 100, wxDefaultPosition, wxSize(150, 10), wxGA_HORIZONTAL,
                         wxDefaultValidator, "gauge");
    row->Add(gauge_, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    cancel_ = new wxButton(progressPane_, CancelBuildId, wxGetTranslation("Abbrechen"), wxDefaultPosition,
                           wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(cancel_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    progressPane_->SetSizerAndFit(row);
    // Starts hidden; ShowProgress and HideProgress switch it later by its name.
    manager_->AddPane(progressPane_, wxAuiPaneInfo()
                                         .Name(ProgressPaneName)
                                         .Bottom()
                                         .Layer(0)
                                         .CaptionVisible(false)
                                         .CloseButton(false)
                                         .DestroyOnClose(false)
                                         .DockFixed(true)
                                         .Floatable(false)
                                         .Movable(false)
                                         .PaneBorder(false)
                                         .Hide());

    statusBar_ = new wxStatusBar(this, 10004, wxSTB_SIZEGRIP, "statusBar");
    // Two fields, because Display3DWin::SetPanelTitle writes the panel's name into field 1, the
    // second one.
    statusBar_->SetFieldsCount(2);
    SetStatusBar(statusBar_);
    manager_->Update();
    helpMenu_ = dialogs_->CreatePopupMenu(PopupMenuKind::Help3D);
}

// Second stage of the setup, to be called once the controls exist. The context is stored before
// anything can throw, so the destructor still closes the view after a failure. Without an options
// record the canvas starts from DefaultWin3DOptions.
void OCC3DFrame::SetViewContext(std::shared_ptr<ViewContext> context)
{
    context_ = std::move(context);
    try {
        canvas_->InitViewer();
        canvas_->ApplyOptions(context_->options != nullptr ? *context_->options : DefaultWin3DOptions, -1);
        Show();
        UpdateProjectionTools();
    } catch (...) {
        // The children are gone after this, so each pointer to them is cleared; handlers that
        // still run then find null and do nothing. Whatever was thrown is replaced by one
        // Halvorn::Error for the caller.
        DestroyChildren();
        canvas_ = nullptr;
        toolbar_ = nullptr;
        statusBar_ = nullptr;
        progressPane_ = nullptr;
        gauge_ = nullptr;
        cancel_ = nullptr;
        throw Halvorn::Error("Model3dWindow: Error in initialization");
    }
}

void OCC3DFrame::RemoveShapes()
{
    if (canvas_ != nullptr)
        canvas_->RemoveShapes();
}

void OCC3DFrame::UpdateViewer()
{
    if (canvas_ != nullptr)
        canvas_->UpdateViewer();
}

// Sets the two toggles from the canvas's options rather than from the last click, so they also
// follow changes made by the settings dialog or a key. Mode 0 presses Parallel and 1 presses
// Perspective; another value would press neither.
void OCC3DFrame::UpdateProjectionTools()
{
    if (canvas_ == nullptr || toolbar_ == nullptr)
        return;
    const std::int32_t projection = canvas_->GetOptions().projectionMode;
    toolbar_->ToggleTool(Tool::Parallel, projection == 0);
    toolbar_->ToggleTool(Tool::Perspective, projection == 1);
    toolbar_->Refresh();
}

void OCC3DFrame::RefreshModel()
{
    if (canvas_ != nullptr)
        canvas_->SetCursorMode(1);
    // Comes before Redraw because it zeroes the tick count and the total, which would wipe out
    // progress already reported for the new build.
    ExpectModel();
    if (context_ != nullptr && context_->registry != nullptr && context_->builder != nullptr)
        context_->registry->Redraw(*context_->builder);
}

// Starts the wait for a model without showing anything yet. The pane appears on the fifth tick of
// 100 ms, about half a second later, so a model that arrives sooner, with HideProgress called,
// causes no flicker.
void OCC3DFrame::ExpectModel()
{
    if (progressPane_ == nullptr)
        return;
    ticks_ = 0;
    total_ = 0;
    progressTimer_.Start(100);
}

void OCC3DFrame::OnProgressTimer(wxTimerEvent&)
{
    if (gauge_ == nullptr)
        return;
    // Ticks 1 to 4 end here; tick 5 is the first to go on.
    if (++ticks_ < 5)
        return;
    // Shows the pane with nothing done yet. Once it is visible, ticks only pulse the gauge, and
    // only while the total is unknown (0); with a known total the reports alone move it.
    if (!ProgressShown())
        ShowProgress(0, total_);
    else if (total_ == 0)
        gauge_->Pulse();
}

// Takes a progress report, or the timer's call when the delay is over, and makes the pane visible
// if it is not. A total of 0 means unknown and gives a pulsing gauge.
void OCC3DFrame::ShowProgress(std::uint32_t done, std::uint32_t total)
{
    if (gauge_ == nullptr)
        return;
    // The timer goes on pulsing while the total is unknown.
    total_ = total;
    // Ends the delay at once: the next tick counts to 6 and passes the check for 5 in
    // OnProgressTimer.
    ticks_ = 5;
    if (total == 0) {
        gauge_->Pulse();
    } else {
        gauge_->SetRange(static_cast<int>(total));
        // Capped so that the value never exceeds the range: 12 done of 10 sets 10.
        gauge_->SetValue(static_cast<int>(std::min(done, total)));
    }
    wxAuiPaneInfo& pane = manager_->GetPane(ProgressPaneName);
    // The layout is recomputed only when the visibility changes, not on each report.
    if (pane.IsOk() && !pane.IsShown()) {
        pane.Show();
        manager_->Update();
    }
}

void OCC3DFrame::HideProgress()
{
    // The timer must stop before the pane hides, or its next tick would find the pane hidden and
    // show it again.
    progressTimer_.Stop();
    if (progressPane_ == nullptr)
        return;
    wxAuiPaneInfo& pane = manager_->GetPane(ProgressPaneName);
    if (pane.IsOk() && pane.IsShown()) {
        pane.Hide();
        manager_->Update();
    }
}

bool OCC3DFrame::ProgressShown() const
{
    if (progressPane_ == nullptr)
        return false;
    const wxAuiPaneInfo& pane = manager_->GetPane(ProgressPaneName);
    return pane.IsOk() && pane.IsShown();
}

// Replaces a hint still open with a new one. CreateHintDialog may give null, which is taken to
// mean that the hint is switched off; then nothing appears unless force is set, as it is for the
// menu command.
void OCC3DFrame::ShowQuickInfo(bool force)
{
    auto replace = [this](hvnMessageDlg* hint) {
        if (hint_ != nullptr)
            hint_->Destroy();
        hint_ = hint;
    };
    replace(CreateHintDialog(*dialogs_, QuickInfoHint, false, HelpTopic, this));
    if (hint_ == nullptr && force) {
        // Enabling changes the stored setting, so the second attempt can succeed; the box is then
        // ticked in the new dialog.
        EnableHint(dialogs_->ProgramSettingsStore(), QuickInfoHint);
        replace(CreateHintDialog(*dialogs_, QuickInfoHint, false, HelpTopic, this));
        if (hint_ != nullptr && hint_->GetCheckBox() != nullptr)
            hint_->GetCheckBox()->SetValue(true);
    }
    if (hint_ != nullptr) {
        // Placed relative to the frame: with the frame at (200, 150) the hint goes to (300, 250).
        hint_->Move(GetPosition() + wxPoint(100, 100));
        hint_->Show();
    }
}

void OCC3DFrame::OnRefresh(wxCommandEvent&)
{
    RefreshModel();
}

void OCC3DFrame::OnCancelBuild(wxCommandEvent&)
{
    // The context identifies the view to cancel. CancelBuild puts a fresh builder in place of the
    // old one, so a later refresh works through the same context.
    if (context_ != nullptr)
        Display3DWin::CancelBuild(*context_);
}

void OCC3DFrame::OnStandardView(wxCommandEvent& event)
{
    // The view handle is null until the viewer has been started, and SetStandardView needs a real
    // view.
    if (canvas_ != nullptr && !canvas_->View().IsNull())
        Halvorn::ViewNavigator::SetStandardView(canvas_->View(), StandardViewOf(event.GetId()));
}

void OCC3DFrame::OnInitialView(wxCommandEvent&)
{
    if (canvas_ != nullptr)
        canvas_->InitialView();
}

void OCC3DFrame::OnProjection(wxCommandEvent& event)
{
    if (canvas_ != nullptr)
        canvas_->SetProjection(event.GetId() == Tool::Parallel ? Graphic3d_Camera::Projection_Orthographic
                                                               : Graphic3d_Camera::Projection_Perspective);
    // Read back from the canvas, so the pressed tool shows the projection in force even if the
    // click changed nothing.
    UpdateProjectionTools();
}

void OCC3DFrame::OnHelpMenu(wxCommandEvent&)
{
    if (helpMenu_ != nullptr)
        PopupMenu(helpMenu_);
}

void OCC3DFrame::OnHelp(wxCommandEvent&)
{
    // Without a help controller the command does nothing.
    if (const HelpController* help = dialogs_->Help())
        help->OpenContext(HelpTopic);
}

void OCC3DFrame::OnFaq(wxCommandEvent& event)
{
    // The main window answers it: command events stop at a top-level
    // window, so the frame hands it over.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}

void OCC3DFrame::OnQuickInfo(wxCommandEvent&)
{
    ShowQuickInfo(true);
}

void OCC3DFrame::OnSettings(wxCommandEvent&)
{
    if (canvas_ == nullptr)
        return;
    // Declared outside the try so that the dialog is destroyed on every path, including an
    // exception after its creation.
    DisplayOptions3DPanel* dialog = nullptr;
    try {
        dialog = new DisplayOptions3DPanel(*dialogs_, this, 18500, wxGetTranslation("Einstellungen 3D-Ansicht"),
                                           wxDefaultPosition, wxSize(400, 500),
                                           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        dialog->Options()->SetValues(canvas_->GetOptions());
        if (dialog->ShowModal() == wxID_OK) {
            const Win3DOptions values = dialog->Options()->GetValues();
            if (dialog->Options()->GetCheck(Options3DId::AsDefault)) {
                // As default, the values go into the record shared with the main window, into the
                // settings store and to the open views. The list is held weakly, so it is locked
                // first and skipped when its owner has let it go.
                if (context_ != nullptr && context_->options != nullptr) {
                    *context_->options = values;
                    SaveDisplayOptions3D(dialogs_->ProgramSettingsStore(), *context_->options);
                }
                if (const std::shared_ptr<OpenViewList> views = context_ != nullptr ? context_->views.lock() : nullptr)
                    Display3DWin::ApplyOptionsToAll(*views, values);
            }
            // Applied here in any case, since the choice may be for this view alone or the list
            // may be gone.
            canvas_->ApplyOptions(values, -1);
            UpdateProjectionTools();
        }
    } catch (...) {
        // The command ends here, without a message.
    }
    if (dialog != nullptr)
        dialog->Destroy();
}

// F5 rebuilds the model and is not passed to the navigator, which gets the other keys. The toggles
// are refreshed after each key in case it changed the projection, and Skip lets the event go on to
// further handlers.
void OCC3DFrame::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F5)
        RefreshModel();
    else if (canvas_ != nullptr && canvas_->Navigator() != nullptr)
        canvas_->Navigator()->OnKey(event);
    UpdateProjectionTools();
    event.Skip();
}

void OCC3DFrame::OnMouse(wxMouseEvent& event)
{
    if (canvas_ != nullptr && canvas_->Navigator() != nullptr)
        canvas_->Navigator()->OnMouse(event);
    event.Skip();
}

// Closing cannot be vetoed. Destroy defers the deletion of a top-level window until pending events
// are handled, and the destructor then takes the view out of the list.
void OCC3DFrame::OnClose(wxCloseEvent&)
{
    Destroy();
}

} // namespace Halvorn::PWCore
