/*
 * Paints a tile's title line in colours chosen from two flags, active and focused, which the tile
 * sets. Mouse presses on the line are passed up to the tile, so the line itself never decides what
 * becomes active.
 */
#include "dlgOther/Panes/TitleWindow.h"

#include "dlgOther/Panes/TitledWindow.h"

#include <climits>

#include <wx/dcclient.h>

// clang-format off
wxBEGIN_EVENT_TABLE(TitleWindow, wxWindow)
    EVT_PAINT(TitleWindow::OnPaint)
    EVT_LEFT_DOWN(TitleWindow::OnMouse)
    EVT_LEFT_DCLICK(TitleWindow::OnMouse)
wxEND_EVENT_TABLE()
// clang-format on

void ForwardToTitledWindow(wxWindow& window, wxMouseEvent& event)
{
    // The tile's own layout is assumed here: window, inner panel, tile. A further level of nesting
    // would make the cast fail and the click would be dropped.
    wxWindow* inner = window.GetParent();
    wxWindow* tile = inner != nullptr ? inner->GetParent() : nullptr;
    if (auto* titled = dynamic_cast<hvnTitledWindow*>(tile))
        wxPostEvent(titled, event);
}

TitleWindow::TitleWindow(wxWindow* parent, const wxString& title)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "TitleWindow"), title_(title),
      inactiveBackground_(255, 255, 255), inactiveText_(0, 0, 0), focusedBackground_(0, 0, 255),
      focusedText_(255, 255, 255), activeBackground_(192, 192, 192), activeText_(0, 0, 0)
{
    // OnPaint fills the whole window, so the system need not erase it first, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void TitleWindow::SetActive(bool active)
{
    active_ = active;
    Refresh(false);
}

void TitleWindow::SetFocused(bool focused)
{
    focused_ = focused;
    Refresh(false);
}

wxColour TitleWindow::GetBackgroundFor() const
{
    // The focus flag has no effect while the tile is inactive.
    if (!active_)
        return inactiveBackground_;
    return focused_ ? focusedBackground_ : activeBackground_;
}

wxColour TitleWindow::GetTextColourFor() const
{
    if (!active_)
        return inactiveText_;
    return focused_ ? focusedText_ : activeText_;
}

int TitleWindow::LineHeight() const
{
    wxClientDC dc(const_cast<TitleWindow*>(this));
    dc.SetFont(GetFont());
    // An empty title would measure no height, so a sample text stands in.
    return dc.GetTextExtent(title_.empty() ? wxString("Ag") : title_).GetHeight();
}

wxSize TitleWindow::GetMinSize() const
{
    return wxSize(1, LineHeight());
}

wxSize TitleWindow::GetMaxSize() const
{
    // Minimum and maximum share one height; only the width may grow.
    return wxSize(INT_MAX, LineHeight());
}

void TitleWindow::OnPaint(wxPaintEvent& event)
{
    wxPaintDC dc(this);
    const wxColour background = GetBackgroundFor();
    dc.SetBackground(wxBrush(background));
    dc.SetTextBackground(background);
    dc.SetTextForeground(GetTextColourFor());
    dc.SetFont(GetFont());
    dc.Clear();
    dc.DrawText(title_, 0, 0);
    event.Skip();
}
