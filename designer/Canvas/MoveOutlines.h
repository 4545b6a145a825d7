// The outlines of the elements a move drag moves, where they lay at its
// start: drawn once, white on black over an area of virtual pixels, for
// the elements at their places and the zoom, and flipped at the offset of
// each mouse move.
#pragma once

#include "Geometry/Point.h"

#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

namespace Halvorn::PWCore {
class Element;
}

class MoveOutlines {
public:
    using Elements = std::vector<const Halvorn::PWCore::Element*>;
    using Places = std::vector<Halvorn::Point<long, 3u>>;

    // Whether the kept mask shows the elements at the places at the zoom:
    // false without a mask.
    bool Shows(const Elements& elements, const Places& places, double zoom) const;
    // Starts the outlines of the elements at the places and the zoom over
    // the area, without a mask yet.
    void Begin(const Elements& elements, const Places& places, double zoom, const wxRect& area);
    // The mask drawn over the area.
    void KeepMask(const wxImage& mask) { mask_ = mask; }
    const wxRect& GetArea() const { return area_; }
    // The mask; not IsOk() before KeepMask.
    const wxImage& GetMask() const { return mask_; }

private:
    Elements elements_;
    Places places_;
    double zoom_ = 0.0;
    wxRect area_;
    wxImage mask_;
};
