// The pictures of large elements that a window's drawing area keeps: the
// strokes of round pens that an element draws in one pass are taken instead
// of drawn (Take), and their picture, rasterised once (StrokeRaster.h), is
// kept by what they draw: the pens and the points relative to the first
// one, to a 64th of a pixel. A later pass whose element draws the same
// strokes (a repaint, the element moved, a copy of it) gets the kept
// picture, moved by whole pixels to where the strokes lie now, instead of
// drawing them again. A picture covers the strokes no further than half the
// shown region beyond it on each side; the pictures hold at most
// MaxPictureBytes, and a pass drops those it has not used.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

namespace Halvorn {

class ElementPictures {
public:
    // The most bytes the kept pictures hold (four a pixel).
    static constexpr std::size_t MaxPictureBytes = 256u << 20;

    // A picture to draw: its bitmap (with alpha) and the pixel of its
    // top-left corner.
    struct Placed {
        const wxBitmap* bitmap = nullptr;
        wxPoint at;
    };

    // Starts taking the strokes of one element (what was taken before and
    // not ended is dropped).
    void Begin();
    bool Taking() const { return taking_; }
    // Takes one stroke: the polylines in pixels, the pen's width in pixels
    // and its colour.
    void Take(std::vector<std::vector<wxPoint2DDouble>> polylines, double width, const wxColour& colour);
    // Ends the taking: the picture of the strokes taken, kept or made, for a
    // window that shows the region (pixels); none when nothing was taken or
    // the strokes lie outside the region.
    std::optional<Placed> End(const wxRect& region);
    // Ends a pass: the pictures it did not use are dropped.
    void EndPass();

    // How many pictures were made (not taken from the kept ones) so far.
    std::int64_t MadeCount() const { return made_; }
    // How many pictures are kept.
    std::size_t KeptCount() const { return kept_.size(); }

private:
    struct Stroke {
        std::vector<std::vector<wxPoint2DDouble>> polylines;
        double width = 1.0;
        wxColour colour;
    };
    struct Kept {
        std::uint64_t key = 0;
        std::size_t points = 0;
        // Where the first point, the strokes and the picture lay when it
        // was made.
        wxPoint2DDouble anchor;
        wxRect bounds;
        wxRect area;
        wxBitmap bitmap;
        bool used = true;
    };

    bool taking_ = false;
    std::vector<Stroke> strokes_;
    std::uint64_t key_ = 0;
    std::size_t points_ = 0;
    bool anchored_ = false;
    wxPoint2DDouble anchor_;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 0.0;
    double bottom_ = 0.0;
    // Most recently used first.
    std::list<Kept> kept_;
    std::size_t bytes_ = 0;
    std::int64_t made_ = 0;
};

} // namespace Halvorn
