// The pictures of large elements that a window's drawing area keeps: the
// strokes of round pens that an element draws in one pass are taken instead
// of drawn (Take), and their picture, rasterised once (StrokeRaster.h), is
// kept by what they draw: the pens and the points relative to the first
// one, to a 64th of a pixel. A later pass whose element draws the same
// strokes (a repaint, the element moved, a copy of it) gets the kept
// picture, moved by whole pixels to where the strokes lie now, instead of
// drawing them again. A picture whose rasterising costs more than
// MaxWaitedWork is made on a thread of its own, at most MaxMaking at once:
// until it is there the element is left out, and the window is told
// (hvnEVT_CACHE_REFRESH) when it is, so that no pass waits for it. A
// picture covers the strokes no further than a quarter of the shown region
// beyond it on each side; the kept pictures hold at most MaxPictureBytes;
// a pass drops those it has not used and stops the making of those it has
// not asked for.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/image.h>

namespace Halvorn {

class WindowToken;

class ElementPictures {
public:
    // The most bytes the kept pictures hold (four a pixel).
    static constexpr std::size_t MaxPictureBytes = 256u << 20;
    // The most pixel visits (pixels near a line, for every line) that a
    // pass rasterises itself, some tens of milliseconds.
    static constexpr double MaxWaitedWork = 4e6;
    // The most pictures made on threads at once.
    static constexpr std::size_t MaxMaking = 2;

    // A picture to draw: its bitmap (with alpha) and the pixel of its
    // top-left corner.
    struct Placed {
        const wxBitmap* bitmap = nullptr;
        wxPoint at;
    };

    ElementPictures() = default;
    // Stops the pictures being made and waits for their threads.
    ~ElementPictures();
    ElementPictures(const ElementPictures&) = delete;
    ElementPictures& operator=(const ElementPictures&) = delete;

    // Starts taking the strokes of one element (what was taken before and
    // not ended is dropped).
    void Begin();
    bool Taking() const { return taking_; }
    // Takes one stroke: the polylines in pixels, the pen's width in pixels
    // and its colour.
    void Take(std::vector<std::vector<wxPoint2DDouble>> polylines, double width, const wxColour& colour);
    // Ends the taking: the picture of the strokes taken, kept or made now,
    // for a window that shows the region (pixels). None when nothing was
    // taken, the strokes lie outside the region, or their picture is being
    // made on a thread (the token's window is told when it is there).
    std::optional<Placed> End(const wxRect& region, const std::shared_ptr<WindowToken>& token);
    // Ends a pass: the pictures it did not use are dropped, the making of
    // those it did not ask for is stopped.
    void EndPass();

    // How many pictures were made (not taken from the kept ones) so far, on
    // threads among them.
    std::int64_t MadeCount() const { return made_; }
    // How many pictures are kept.
    std::size_t KeptCount() const { return kept_.size(); }
    // How many pictures are being made on threads.
    std::size_t MakingCount() const { return making_.size(); }

private:
    struct Stroke {
        std::vector<std::vector<wxPoint2DDouble>> polylines;
        double width = 1.0;
        wxColour colour;
    };
    // What the picture is of and where it lay when it was made: the first
    // point, the strokes and the picture.
    struct Identity {
        std::uint64_t key = 0;
        std::size_t points = 0;
        wxPoint2DDouble anchor;
        wxRect bounds;
        wxRect area;
    };
    struct Kept {
        Identity identity;
        wxBitmap bitmap;
        bool used = true;
    };
    struct Making {
        Identity identity;
        std::atomic<bool> stop{false};
        // The picture is there; the thread has ended (made or stopped).
        std::atomic<bool> done{false};
        std::atomic<bool> ended{false};
        wxImage image;
        std::thread thread;
        bool asked = true;
    };

    // Where the identity's picture lies for the strokes taken now, when it
    // covers what the region shows of them.
    std::optional<wxRect> Covering(const Identity& identity, const wxRect& shown) const;
    // Keeps the picture, dropping the least recently used ones beyond
    // MaxPictureBytes; the kept one.
    Kept& Keep(const Identity& identity, const wxImage& image);

    bool taking_ = false;
    std::vector<Stroke> strokes_;
    std::uint64_t key_ = 0;
    std::size_t points_ = 0;
    double work_ = 0.0;
    bool anchored_ = false;
    wxPoint2DDouble anchor_;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 0.0;
    double bottom_ = 0.0;
    // Most recently used first.
    std::list<Kept> kept_;
    std::list<std::shared_ptr<Making>> making_;
    std::size_t bytes_ = 0;
    std::int64_t made_ = 0;
};

} // namespace Halvorn
