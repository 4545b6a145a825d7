/*
 * Draws a panel into an off-screen bitmap and answers repaints from it. OnPaint has Render make
 * the bitmap when there is none or its size differs from the client area, and otherwise only
 * copies it. Rendering changes the view mapping kept in the shared panel, so BorrowedView saves
 * the mapping first and restores it afterwards.
 */
#include "dlgOther/Panes/ClientWindow.h"

#include "dlgOther/Panes/TitleWindow.h"

#include "Panel/Platte.h"

#include <cstdint>

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

namespace {

// Draws the panel at a size of its own and gives the panel's view mapping
// back as it was: the canvas that shows the same panel keeps its view.
class BorrowedView {
public:
    explicit BorrowedView(Halvorn::PWCore::Platte& panel)
        : panel_(panel), size_(panel.GetView().GetWindowSize()), offsetX_(panel.GetView().GetViewOffsetX()),
          offsetY_(panel.GetView().GetViewOffsetY()), scale_(panel.GetView().GetViewScale()),
          fixed_(panel.GetView().IsScaleFixed())
    {
    }
    ~BorrowedView()
    {
        // With a fixed scale the saved offsets and scale go back too; otherwise only the window
        // size does.
        if (fixed_)
            panel_.SetViewScale(size_, offsetX_, offsetY_, scale_);
        else
            panel_.SetViewSize(size_, Halvorn::Point<long, 3u>());
    }
    BorrowedView(const BorrowedView&) = delete;
    BorrowedView& operator=(const BorrowedView&) = delete;

private:
    Halvorn::PWCore::Platte& panel_;
    Halvorn::Point<long, 3u> size_;
    std::int32_t offsetX_;
    std::int32_t offsetY_;
    double scale_;
    bool fixed_;
};

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ClientWindow, wxWindow)
    EVT_PAINT(ClientWindow::OnPaint)
    EVT_SIZE(ClientWindow::OnSize)
    EVT_LEFT_DOWN(ClientWindow::OnMouse)
    EVT_LEFT_DCLICK(ClientWindow::OnMouse)
wxEND_EVENT_TABLE()
// clang-format on

ClientWindow::ClientWindow(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ClientWindow"), panel_(std::move(panel))
{
    // Leaves the background to OnPaint: nothing is erased beforehand, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void ClientWindow::OnMouse(wxMouseEvent& event)
{
    ForwardToTitledWindow(*this, event);
}

void ClientWindow::OnSize(wxSizeEvent&)
{
    if (GetClientSize() != cachedSize_)
        Refresh(false);
}

void ClientWindow::Render(const wxSize& size)
{
    picture_ = wxBitmap(size);
    wxMemoryDC memory(picture_);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    if (panel_) {
        // Must come before SetViewSize, which replaces the mapping recorded here.
        const BorrowedView borrowed(*panel_);
        panel_->SetViewSize({size.GetWidth(), size.GetHeight()}, {0, 0});
        wxGCDC smooth(memory);
        panel_->DrawOnDC(smooth, false, 0, true, nullptr);
    }
    // Releases the bitmap so that OnPaint can draw it; the wxGCDC on this memory DC has already
    // ended with its block.
    memory.SelectObject(wxNullBitmap);
    cachedSize_ = size;
    ++renders_;
}

void ClientWindow::OnPaint(wxPaintEvent& event)
{
    // A paint handler has to create its wxPaintDC even when the window is empty and nothing gets
    // drawn.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.GetWidth() > 0 && size.GetHeight() > 0) {
        if (!picture_.IsOk() || size != cachedSize_)
            Render(size);
        dc.DrawBitmap(picture_, 0, 0, false);
    }
    event.Skip();
}
