// A DXF drawing read as the outline of a contour file, through an import
// model of the default options, and the import as the contour files' reader
// of drawings.
#pragma once

#include "Panel/Objects/ContourDrawingReader.h"
#include "Surfaces/SurfaceVar.h"

#include <wx/string.h>

namespace Halvorn {

// The first top-level shape of the layer "Layer0" (the only one a loaded
// drawing has) with its direct holes, as a bounded surface with holes;
// islands inside holes and further shapes are left out. Throws TLoadError 1
// when the drawing cannot be read (its error logged), 101 when it holds no
// closed contour or the recognition files no shape ("Can't load closed loops
// from dxf file" logged), 10 with the problem's message (logged) when a path
// reaches beyond MaxDrawingCoordinate, and 10 with the search's message
// (logged) when the closed-contour search passes its bound of work; other
// errors of the recognition pass.
SurfaceUnion ReadContourDrawing(const wxString& path);

// The contour files' reader of drawings that reads them with
// ReadContourDrawing. It keeps no state: one may serve any number of panels
// and threads.
class DxfContourDrawingReader final : public ::ContourDrawingReader {
public:
    // ReadContourDrawing of the path.
    SurfaceUnion ReadOutline(const wxString& path) const override;
};

} // namespace Halvorn
