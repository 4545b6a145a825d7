// The order window's frame: its event table, its making and its place as
// the order form that start-up creates.
#include "ui/mainwin/MainWin.h"

#include "ui/OrderApp.h"

#include "Shipping/OrderContext.h"

#include "Other/GlobalSettings.h"
#include "Other/WindowState.h"

#include <algorithm>

#include <wx/config.h>
#include <wx/display.h>
#include <wx/icon.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "ui/mainwin/OrderIcon.xpm"

wxIMPLEMENT_CLASS(MainWin, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(MainWin, wxFrame)
    EVT_CLOSE(MainWin::OnClose)
    EVT_NOTEBOOK_PAGE_CHANGED(MainWin::kNotebookId, MainWin::OnPageChanged)
    EVT_BUTTON(MainWin::kForwardButtonId, MainWin::OnNextPage)
    EVT_BUTTON(MainWin::kBackButtonId, MainWin::OnPreviousPage)
    EVT_ACTIVATE(MainWin::OnActivate)
    EVT_MOVE(MainWin::OnMove)
wxEND_EVENT_TABLE()
// clang-format on

MainWin::MainWin(OrderApp& app, OrderContext& program, wxWindow* parent, wxWindowID id, const wxString& caption,
                 const wxPoint& pos, const wxSize& size, long style)
    : app_(app), program_(program), views_(*this), search_(*this), tools_(*this), basket_(*this), addresses_(*this),
      calendar_(*this), shipping_(*this), payment_(*this), overview_(*this), check_(*this), intake_(*this),
      profiles_(*this)
{
    // The profile dialogs open in front of the window.
    prompts_.parent = this;
    Create(parent, id, caption, pos, size, style);
}

MainWin::~MainWin()
{
    // Texts that arrive while the program ends, and the basket watch, must
    // not reach a window that is gone.
    if (app_.GetMainWin() == this)
        app_.SetMainWin(nullptr);
}

bool MainWin::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style)
{
    wxFrame::Create(parent, id, caption, pos, size, style, "frame");
    CreateControls();
    SetIcon(wxIcon(OrderIcon_xpm));
    formReady_ = true;
    views_.BindSummaryLabels();
    if (program_.extendedMode)
        ShowExpertTools();
    notebook_->ChangeSelection(1);
    InitForm();
    RestoreWindowState(program_.settingsStore.get(), this, "Order-Main", nullptr, false, true);
    FitToDisplay();
    // Only a place of the last run is held against a window manager.
    const wxString group = WindowStateGroup("Order-Main");
    const wxConfigBase* store = program_.settingsStore.get();
    placeSettled_ = store == nullptr || !store->HasEntry(group + "/X") || !store->HasEntry(group + "/Y");
    return true;
}

void MainWin::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    placing_ = true;
    wxFrame::DoSetSize(x, y, width, height, sizeFlags);
    placing_ = false;
    placedAt_ = GetPosition();
}

void MainWin::OnMove(wxMoveEvent& event)
{
    event.Skip();
    // A window manager may ignore where a window asks to open and put it by
    // its own rules; it follows a move asked for once the window is shown.
    if (placing_ || placeSettled_ || !IsShown() || IsMaximized())
        return;
    placeSettled_ = true;
    if (event.GetPosition() != placedAt_)
        CallAfter([this, place = placedAt_] { Move(place); });
}

void MainWin::FitToDisplay()
{
    const int index = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    if (area.IsEmpty() || IsMaximized())
        return;
    wxRect rect = GetRect();
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    rect.x = std::clamp(rect.x, area.x, area.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, area.y, area.GetBottom() + 1 - rect.height);
    if (rect != GetRect())
        SetSize(rect);
}

void MainWin::ChangePage(int page)
{
    notebook_->SetSelection(page);
}

Expr::Context& MainWin::Interpreter() const
{
    return program_.interpreter;
}

void RegisterMainWin(OrderApp& app)
{
    app.SetOrderFormFactory([&app](OrderContext& program, wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style) -> OrderForm* {
        return new MainWin(app, program, parent, id, caption, pos, size, style);
    });
}
