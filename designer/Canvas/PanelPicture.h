// The picture of the visible part of the panel (white surroundings, the
// panel, grid marks, origin marker and order-data frames) that the
// canvas's repaints combine their overlay with, kept until the panel or
// the view changes.
#pragma once

#include <utility>

#include <wx/gdicmn.h>
#include <wx/image.h>

class PanelPicture {
public:
    // Whether the kept picture shows the visible area at the zoom: false
    // after Invalidate and before the first Keep.
    bool Shows(const wxRect& visible, double zoom) const { return valid_ && visible == area_ && zoom == zoom_; }
    // The picture no longer shows the panel; the next repaint builds it.
    void Invalidate() { valid_ = false; }
    // Keeps the picture of the visible area at the zoom.
    void Keep(wxImage picture, const wxRect& visible, double zoom)
    {
        image_ = std::move(picture);
        area_ = visible;
        zoom_ = zoom;
        valid_ = true;
    }
    // The kept picture; empty before the first Keep.
    const wxImage& GetImage() const { return image_; }

private:
    wxImage image_;
    wxRect area_;
    double zoom_ = 0.0;
    bool valid_ = false;
};
