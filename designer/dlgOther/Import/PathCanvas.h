// The preview window of the DXF import: drawings in numbered layers, painted
// in ascending layer number under a view placement from millimetres to
// device pixels (y up, origin at the bottom left), with every mouse event
// (at its device position) and every size change reported through signals.
#pragma once

#include "Drawing/Drawing.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"

#include <cstdint>
#include <map>
#include <vector>

#include <wx/panel.h>
#include <boost/signals2/signal.hpp>

namespace Halvorn::UI {

class PathCanvas : public wxPanel {
public:
    // Entry flags: the drawing is in device pixels (drawn without the view
    // placement); the items keep their own size and orientation and only
    // their positions go through the view placement.
    static constexpr int ScreenCoordinates = 1;
    static constexpr int FixedSize = 4;

    // One added drawing and its flags.
    struct Entry {
        Drawing drawing;
        int flags = 0;
    };

    // A white panel with no layers; the view and device placements are the
    // identity.
    explicit PathCanvas(wxWindow* parent);
    ~PathCanvas() override;

    // The view placement becomes a copy of the transformation (keeping its
    // kind of deformation); with refresh the whole window is repainted.
    void SetTransformation(const Transformation& transformation, bool refresh);
    // Appends a copy of the drawing with the flags to the layer (made when
    // missing). Does not repaint.
    void AddDrawing(const Drawing& drawing, std::uint32_t layer, int flags);
    // Removes the layer with its entries; nothing when there is none. Does
    // not repaint.
    void ClearLayer(std::uint32_t layer);
    // The window's outer size in pixels.
    wxSize GetCanvasSize() const;

    const Transformation& GetTransformation() const { return view_; }
    // The device-to-window map: the identity before the first paint, then
    // (x, y) -> (x, h - y) of the last paint's client height h.
    const Transformation& GetDeviceTransformation() const { return device_; }
    const std::map<std::uint32_t, std::vector<Entry>>& Layers() const { return layers_; }

    // Paints every layer onto the device context of the client size (w, h):
    // white, then the entries as the window shows them. Gives the
    // device-to-window map of that painting.
    Transformation PaintOn(wxDC& dc, const wxSize& clientSize) const;

    // Every mouse event with its device position (the window position
    // through the inverse device map).
    boost::signals2::signal<void(const Point<double, 0u>&, const wxMouseEvent&)> MouseSignal;
    // Every size change: ((width, height), (0, 0)).
    boost::signals2::signal<void(const Rect<double, 0u>&)> SizeSignal;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    std::map<std::uint32_t, std::vector<Entry>> layers_;
    Transformation view_;
    Transformation device_;

    wxDECLARE_EVENT_TABLE();
};

// The drawing as the fixed-size option paints it under the view placement
// with an identity artist placement: each styled path keeps the linear part
// of its placement within the drawing and its position goes through the
// view; each label's anchor goes through the view. Other items are left out.
Drawing FixedSizeDrawing(const Drawing& drawing, const Transformation& view);

} // namespace Halvorn::UI
