/*
 * Keeps copies of drawings in ordered layers and paints them through an artist made anew for each
 * painting. Each entry's flags decide whether the view placement applies to it and whether its
 * paths and labels keep their size. A window paint also stores the device-to-window map, which the
 * mouse handler inverts to report positions; changing layers alone repaints nothing.
 */
#include "dlgOther/Import/PathCanvas.h"

#include "Drawing/ArtistWx.h"

#include <memory>
#include <type_traits>
#include <variant>

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>

namespace Halvorn::UI {

// clang-format off
wxBEGIN_EVENT_TABLE(PathCanvas, wxPanel) EVT_PAINT(PathCanvas::OnPaint) EVT_MOUSE_EVENTS(PathCanvas::OnMouse)
    EVT_MAGNIFY(PathCanvas::OnMouse) EVT_SIZE(PathCanvas::OnSize)
wxEND_EVENT_TABLE()
// clang-format on

PathCanvas::PathCanvas(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
{
    SetBackgroundColour(*wxWHITE);
    // The buffered paint context in OnPaint requires this style; it also stops the system from
    // erasing the background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

PathCanvas::~PathCanvas() = default;

void PathCanvas::SetTransformation(const Transformation& transformation, bool refresh)
{
    view_ = transformation;
    if (refresh)
        Refresh(true);
}

void PathCanvas::AddDrawing(const Drawing& drawing, std::uint32_t layer, int flags)
{
    layers_[layer].push_back(Entry{drawing, flags});
}

void PathCanvas::ClearLayer(std::uint32_t layer)
{
    layers_.erase(layer);
}

wxSize PathCanvas::GetCanvasSize() const
{
    return GetSize();
}

Drawing FixedSizeDrawing(const Drawing& drawing, const Transformation& view)
{
    Drawing result;
    for (const DrawingItem& item : drawing.items) {
        if (const auto* path = std::get_if<FancyPath>(&item)) {
            // The path's placement is first combined with the drawing's own, so the position below
            // is in the coordinates the view expects.
            const Transformation placed = Transformation::Compose(drawing.transformation, path->transformation);
            // Only the position goes through the view: one that doubles and then shifts by (10,
            // 20) moves a path at (5, 5) to (20, 30), but its size stays. The visit below keeps
            // the kind of deformation the path had.
            const Point<double, 0u> position = view.Apply(placed.Translation());
            FancyPath fixed = *path;
            std::visit([&](const auto& deformation) { fixed.transformation = Transformation(deformation, position); },
                       placed.Alternatives());
            result.Append(std::move(fixed));
        } else if (const auto* label = std::get_if<GraphicalLabel>(&item)) {
            GraphicalLabel fixed = *label;
            fixed.position = view.Apply(label->position);
            result.Append(std::move(fixed));
        }
    }
    return result;
}

Transformation PathCanvas::PaintOn(wxDC& dc, const wxSize& clientSize) const
{
    dc.SetBackground(wxBrush(wxColour(255, 255, 255, 255)));
    dc.Clear();
    wxGraphicsContext* context = nullptr;
    if (auto* gcdc = dynamic_cast<wxGCDC*>(&dc))
        context = gcdc->GetGraphicsContext();
    // A context that is not a wxGCDC is only cleared to white, and the previous map is returned
    // unchanged.
    if (context == nullptr)
        return device_;
    ArtistWx artist(*context, Point<double, 0u>(clientSize.x, clientSize.y));
    for (const auto& [layer, entries] : layers_) {
        for (const Entry& entry : entries) {
            // The flags combine: with both set (1 + 4 = 5) the positions are taken as device
            // pixels and the sizes are kept as well.
            const bool screen = (entry.flags & ScreenCoordinates) != 0;
            const Transformation& current = screen ? Transformation::Identity() : view_;
            if ((entry.flags & FixedSize) != 0) {
                // The positions have already been through the placement in FixedSizeDrawing; any
                // other deformation here would apply it twice.
                artist.SetDeformation(Transformation::Identity());
                artist.Draw(FixedSizeDrawing(entry.drawing, current), {});
                // What the fixed-size form leaves out is drawn as usual.
                Drawing rest(entry.drawing.transformation);
                // These items are drawn after the entry's paths and labels, so they lie on top of
                // them whatever their order in the drawing.
                for (const DrawingItem& item : entry.drawing.items)
                    if (!std::holds_alternative<FancyPath>(item) && !std::holds_alternative<GraphicalLabel>(item))
                        rest.Append(item);
                artist.SetDeformation(current);
                artist.Draw(rest, {});
            } else {
                artist.SetDeformation(current);
                artist.Draw(entry.drawing, {});
            }
        }
    }
    return artist.GetPageTransformation();
}

void PathCanvas::OnPaint(wxPaintEvent&)
{
    // PaintOn finds its graphics context only through a wxGCDC, hence the wrapper. It is declared
    // second so that it is destroyed first, before the buffer is copied to the window.
    wxAutoBufferedPaintDC paintDc(this);
    wxGCDC dc(paintDc);
    device_ = PaintOn(dc, GetClientSize());
}

void PathCanvas::OnMouse(wxMouseEvent& event)
{
    const Point<double, 0u> window(event.GetX(), event.GetY());
    // With a client height of 600, window position (100, 50) becomes device position (100, 550).
    // Before the first paint the map is the identity, so y still runs downwards.
    const Point<double, 0u> device = Transformation::Inverse(device_).Apply(window);
    MouseSignal(device, event);
    event.Skip();
}

void PathCanvas::OnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    // This leaves the device map alone; it keeps the old height until the next paint.
    SizeSignal(Rect<double, 0u>(Point<double, 0u>(size.x, size.y), Point<double, 0u>(0.0, 0.0)));
    event.Skip();
}

} // namespace Halvorn::UI
