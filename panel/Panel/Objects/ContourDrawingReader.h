// What reads a contour drawing from disk for the contour files. The DXF
// import, above the files, implements it (Import/ContourDrawingReading.h);
// the program hands one to the contour collection of each panel whose files
// it lets the user read in (hvnContourFiles::SetDrawingReader), and the
// collection to every file it makes.
#pragma once

#include "Surfaces/SurfaceVar.h"

#include <wx/string.h>

class ContourDrawingReader {
public:
    virtual ~ContourDrawingReader() = default;

    // The outline of the drawing at the path as a contour file takes it:
    // the first top-level shape of the layer "Layer0" with its direct holes.
    // Throws TLoadError 1 when the drawing cannot be read, 101 when it holds
    // no closed contour.
    virtual Halvorn::SurfaceUnion ReadOutline(const wxString& path) const = 0;
};
