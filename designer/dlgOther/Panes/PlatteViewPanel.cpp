/*
 * Paints a document into a bitmap kept for the window's size and lays a pulsing frame over it.
 * Setting a document discards that bitmap, and marking elements computes their box and starts the
 * timer. A timer tick only moves the pulse and invalidates the area the frame leaves and enters.
 * The paint handler then copies the bitmap, which wipes the old frame, and draws the new one, so
 * the document itself is not drawn again at each tick.
 */
#include "dlgOther/Panes/PlatteViewPanel.h"

#include "Geometry/Rect.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <utility>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

using Halvorn::PWCore::Element;

namespace {

// The step of the pulse, +1 or -1, shared by every view and never reset:
// a new marker goes on where the last one was.
int PulseStep = 1;

// The farthest the frame goes out.
constexpr int WidestPulse = 10;
constexpr int PulsePeriodMs = 50;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnPlatteViewPanel, wxPanel);

// The view owns its timer, so the ticks arrive at the EVT_TIMER entry below.
hvnPlatteViewPanel::hvnPlatteViewPanel() : timer_(this)
{
}

hvnPlatteViewPanel::hvnPlatteViewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : timer_(this)
{
    Create(parent, id, pos, size, style);
}

bool hvnPlatteViewPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    SetBackgroundColour(wxColour(255, 255, 255));
    return true;
}

hvnPlatteViewPanel::~hvnPlatteViewPanel()
{
    timer_.Stop();
}

void hvnPlatteViewPanel::SetPlatte(Halvorn::PWCore::Platte* panel)
{
    panel_ = panel;
    // An invalid bitmap makes the next paint draw the document even though the window size is
    // unchanged.
    picture_ = wxBitmap();
    Refresh();
}

void hvnPlatteViewPanel::SetMarkedElements(std::vector<Element*> elements)
{
    timer_.Stop();
    // ComputeMarker reads these pointers again at every paint, so the elements must live as long
    // as they are marked.
    marked_ = std::move(elements);
    ComputeMarker();
    active_ = true;
    // The whole picture again: no frame of the elements marked before stays.
    Refresh();
    timer_.Start(PulsePeriodMs);
}

void hvnPlatteViewPanel::ComputeMarker()
{
    if (panel_ == nullptr)
        return;
    const wxSize client = GetClientSize();
    // The view is fitted before ToScreen is used below, because the pixel positions depend on the
    // window's size.
    panel_->SetViewSize({client.x, client.y}, {0, 0});
    panel_->UpdateExtents(false, false, Halvorn::Box());

    Element::Position lowerLeft(0, 0);
    Element::Position upperRight(0, 0);
    bool first = true;
    for (const Element* element : marked_) {
        const Element::Position position = element->GetPosition();
        const Element::Position offset = element->GetRefOffset();
        // The position is that of the reference point, so the offset leads back to the corner:
        // position (500, 300), offset (100, 50) and size (200, 80) give the box (400, 250) to
        // (600, 330).
        const Element::Position corner(position.x - offset.x, position.y - offset.y);
        const Element::Position size = element->GetSize();
        const Element::Position opposite(corner.x + size.x, corner.y + size.y);
        // The first element replaces the starting (0, 0), which would otherwise stretch every box
        // to the origin.
        if (first) {
            lowerLeft = corner;
            upperRight = opposite;
            first = false;
            continue;
        }
        lowerLeft = Element::Position(std::min(lowerLeft.x, corner.x), std::min(lowerLeft.y, corner.y));
        upperRight = Element::Position(std::max(upperRight.x, opposite.x), std::max(upperRight.y, opposite.y));
    }
    // Window pixels grow downwards: the upper right corner has the smaller y.
    const Element::Position bottomLeft = panel_->ToScreen(lowerLeft);
    const Element::Position topRight = panel_->ToScreen(upperRight);
    const int left = static_cast<int>(bottomLeft.x);
    const int bottom = static_cast<int>(bottomLeft.y);
    const int right = static_cast<int>(topRight.x);
    const int top = static_cast<int>(topRight.y);
    // One pixel is added on each side: left 20, right 50, top 10 and bottom 30 give x 19, y 9,
    // width 33 and height 23, which covers the pixels 19 to 51 and 9 to 31.
    marker_ = wxRect(left - 1, top - 1, right - left + 3, bottom - top + 3);
}

wxRect hvnPlatteViewPanel::FrameRect() const
{
    return wxRect(marker_.x - pulse_, marker_.y - pulse_, marker_.width + 2 * pulse_, marker_.height + 2 * pulse_);
}

void hvnPlatteViewPanel::OnPaint(wxPaintEvent&)
{
    // A paint handler must create its wxPaintDC even when nothing is drawn, or the area stays
    // invalid on Windows and is painted over and over.
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(255, 255, 255)));
    dc.Clear();
    if (panel_ == nullptr)
        return;

    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    if (!picture_.IsOk() || picture_.GetSize() != client) {
        picture_ = wxBitmap(client, 24);
        wxMemoryDC memory(picture_);
        memory.SetBackground(wxBrush(wxColour(255, 255, 255)));
        memory.Clear();
        panel_->SetViewSize({client.x, client.y}, {0, 0});
        panel_->UpdateExtents(false, false, Halvorn::Box());
        panel_->DrawOnDC(memory, false, 0, true, nullptr);
        // The bitmap is released from the memory DC before DrawBitmap uses it.
        memory.SelectObject(wxNullBitmap);
    }
    dc.DrawBitmap(picture_, 0, 0);

    // The marker is computed anew because a resize moves the elements' pixels.
    ComputeMarker();
    if (active_) {
        dc.SetPen(wxPen(wxColour(0, 255, 255), 1, wxPENSTYLE_SOLID));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(FrameRect());
    }
}

void hvnPlatteViewPanel::OnTimer(wxTimerEvent&)
{
    if (!active_) {
        timer_.Stop();
        return;
    }
    const wxRect before = FrameRect();
    // The step turns to -1 at 10 and to +1 at 0, so the way out and back takes 20 ticks, about a
    // second.
    pulse_ += PulseStep;
    if (pulse_ > WidestPulse - 1)
        PulseStep = -1;
    else if (pulse_ <= 0)
        PulseStep = 1;
    // Both places are needed: the old one to restore the picture, the new one for the frame.
    // Without erasing the background the view does not flicker.
    RefreshRect(before.Union(FrameRect()).Inflate(1), false);
}

// clang-format off
wxBEGIN_EVENT_TABLE(hvnPlatteViewPanel, wxPanel)
    EVT_PAINT(hvnPlatteViewPanel::OnPaint)
    EVT_TIMER(wxID_ANY, hvnPlatteViewPanel::OnTimer)
wxEND_EVENT_TABLE()
