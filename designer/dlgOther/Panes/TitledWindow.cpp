/*
 * Builds one tile as nested windows and keeps its look in step with the active and focused flags.
 * The flags are held here for the dotted frame and copied to the title bar for its colours. Clicks
 * on the tile arrive directly or posted from its children, and end in MakeActive, which moves the
 * active state over from the tile that had it.
 */
#include "dlgOther/Panes/TitledWindow.h"

#include "dlgOther/Panes/ClientWindow.h"
#include "dlgOther/Panes/TiledPanel.h"
#include "dlgOther/Panes/TitleWindow.h"

#include "Panel/Platte.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(hvnTitledWindow, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnTitledWindow, wxPanel)
    EVT_PAINT(hvnTitledWindow::OnPaint)
    EVT_SIZE(hvnTitledWindow::OnSize)
    EVT_LEFT_DOWN(hvnTitledWindow::OnLeftDown)
    EVT_LEFT_DCLICK(hvnTitledWindow::OnLeftDClick)
wxEND_EVENT_TABLE()
// clang-format on

hvnTitledWindow::hvnTitledWindow(const wxString& title, std::shared_ptr<Halvorn::PWCore::Platte> panel)
    : title_(title), panel_(std::move(panel))
{
}

bool hvnTitledWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    inner_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    inner_->SetSizer(column);
    titleBar_ = new TitleWindow(inner_, title_);
    client_ = new ClientWindow(inner_, panel_);
    // The bar keeps its own height; the picture takes the rest.
    column->Add(titleBar_, 0, wxEXPAND | wxALL, 1);
    column->Add(client_, 1, wxEXPAND | wxALL, 1);
    column->Layout();
    inner_->Show();
    titleBar_->Show();
    client_->Show();
    return true;
}

void hvnTitledWindow::RefreshLook()
{
    titleBar_->Refresh(false);
    Refresh(false);
}

void hvnTitledWindow::Activate(bool focused)
{
    active_ = true;
    focused_ = focused;
    titleBar_->SetActive(true);
    titleBar_->SetFocused(focused);
    RefreshLook();
}

void hvnTitledWindow::ShowActive()
{
    // Keeps the focused look that was last set.
    Activate(focused_);
}

void hvnTitledWindow::Deactivate()
{
    // The focused flag stays as it was, so a later ShowActive brings the same look back.
    active_ = false;
    titleBar_->SetActive(false);
    RefreshLook();
}

void hvnTitledWindow::OnPaint(wxPaintEvent& event)
{
    wxPaintDC dc(this);
    dc.SetPen(active_ && focused_ ? wxPen(*wxBLACK, 1, wxPENSTYLE_DOT) : *wxWHITE_PEN);
    const wxSize size = GetClientSize();
    // Five points for four sides: the last repeats the first to close the frame.
    const wxPoint frame[] = {{0, 0},
                             {size.GetWidth() - 1, 0},
                             {size.GetWidth() - 1, size.GetHeight() - 1},
                             {0, size.GetHeight() - 1},
                             {0, 0}};
    dc.DrawLines(5, frame);
    event.Skip();
}

void hvnTitledWindow::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    // A size event can come before Create has made the inner panel. One pixel is left free on each
    // side for the frame: a 200 x 150 tile gets a 198 x 148 panel.
    if (inner_ != nullptr)
        inner_->SetSize(1, 1, size.GetWidth() - 2, size.GetHeight() - 2);
    event.Skip();
}

void hvnTitledWindow::MakeActive()
{
    auto* tiles = dynamic_cast<hvnTiledPanel*>(GetParent());
    // This must come before Activate, since the index found is that of the first active tile. With
    // no active tile it is -1, which UnmarkTile ignores.
    if (tiles != nullptr)
        tiles->UnmarkTile(tiles->GetActiveIndex());
    Activate(true);
    if (tiles != nullptr)
        tiles->SetFocus();
}

void hvnTitledWindow::OnLeftDown(wxMouseEvent&)
{
    MakeActive();
}

void hvnTitledWindow::OnLeftDClick(wxMouseEvent&)
{
    // Opening works on the active tile, so this one must be it first. Opening comes last, as it
    // leaves the tiled view.
    MakeActive();
    if (auto* tiles = dynamic_cast<hvnTiledPanel*>(GetParent()))
        tiles->OpenActiveTile();
}
