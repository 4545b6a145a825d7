// The weighing artist: paints the filled paths of the weighing drafter into
// an RGB image whose channels are depth gauges (blue the panel material, red
// and green the depth machining removes from the front and the back). Every
// channel of a covered pixel keeps the larger of its value and the path's
// level, so overlapping machining keeps the deepest cut.
#pragma once

#include "Drawing/Artist.h"

#include <wx/image.h>

namespace Halvorn {

class ArtistWeight : public Artist {
public:
    // An artist on the image (not owned; the caller keeps it alive while the
    // artist exists): the page is the image size in pixels, a drawing point
    // (x, y) lands on column x and row height - y. An image without pixels
    // takes no paint.
    explicit ArtistWeight(wxImage& image);
    ~ArtistWeight() override = default;

    // Fills the paths of a solidly filled styled path (fill style 0; other
    // fill styles are ignored) into the image: each path linearised in
    // pixels, its points rounded half away from zero (repeats dropped), all
    // paths filled together by the scanline rule of Display/ScanlineFill.h
    // and clipped to the image, each channel of a covered pixel raised to
    // the fill colour's red, green and blue byte.
    void DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                  const DrawingAttributes& attributes) override;
    // Images, image groups and labels carry no material: nothing is drawn.
    void DrawImage(const Printable<PdfImage>&, const Placement&, const DrawingAttributes&) override {}
    void DrawImageGroup(const PrintableGroup<PdfImage>&, const Placement&, const DrawingAttributes&) override {}
    void DrawLabel(const GraphicalLabel&, const Placement&, const DrawingAttributes&) override {}

private:
    wxImage* image_;
};

} // namespace Halvorn
