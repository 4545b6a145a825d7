// The drawing back end: an artist receives drawings with their attribute
// maps and sends every item to the drawer of its kind. Each concrete artist
// writes one output (a DXF or SVG file, a PDF page, a window).
//
// A point of an item is mapped, innermost first, by the item's own
// placement, the drawing's placement, the artist deformation and last the
// page transformation (drawing millimetres to the output's coordinates).
#pragma once

#include "Drawing/Drawing.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"

#include <map>

#include <wx/string.h>

namespace Halvorn {

// The named texts that travel with a drawing, ordered by name.
using DrawingAttributes = std::map<wxString, wxString>;

// The value stored under the name, or an empty text.
wxString AttributeValue(const DrawingAttributes& attributes, const wxString& name);

class Artist {
public:
    Artist(const Artist&) = delete;
    Artist& operator=(const Artist&) = delete;

    // Draws the items in list order, each through its drawer with the
    // drawing's placement and the attributes: a styled path without paths is
    // skipped; an item that holds no value writes "Undefined drawing type in
    // Artist::Draw" to the standard error stream and the next one is drawn.
    // Errors of a drawer pass on; the items after it are not drawn.
    virtual void Draw(const Drawing& drawing, const DrawingAttributes& attributes);
    virtual ~Artist() = default;
    // Takes a copy of the placement as the artist deformation, applied to
    // everything drawn afterwards (the DXF artist: to everything it writes).
    virtual void SetDeformation(const Placement& placement);
    virtual void DrawImage(const Printable<PdfImage>& image, const Placement& drawingDeformation,
                           const DrawingAttributes& attributes) = 0;
    virtual void DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                          const DrawingAttributes& attributes) = 0;
    // A copy of the path with, while the print appearance is on, both
    // colours composed over the colour under the print (white when printed
    // against white) with alpha round(opacity x 255) and the
    // white-transparent flag; then DrawPath, also for a path without paths.
    virtual void DrawPrintablePath(const Printable<FancyPath>& path, const Placement& drawingDeformation,
                                   const DrawingAttributes& attributes);
    virtual void DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement& drawingDeformation,
                                const DrawingAttributes& attributes) = 0;
    virtual void DrawLabel(const GraphicalLabel& label, const Placement& drawingDeformation,
                           const DrawingAttributes& attributes) = 0;

    // The page rectangle (0, 0) to the page size, millimetres.
    Rect<double, 0u> GetPageSize() const;
    const Placement& GetPageTransformation() const { return pageTransformation_; }
    // Always the exact inverse of the page transformation.
    const Placement& GetInversePageTransformation() const { return inversePageTransformation_; }
    const Placement& GetArtistDeformation() const { return artistDeformation_; }
    bool GetPrintAppearance() const { return printAppearance_; }

protected:
    // Identity placements, the page size in millimetres, print appearance on.
    explicit Artist(const Point<double, 0u>& pageSize);

    // Sets the page transformation and its inverse. Throws
    // Halvorn::NotAvailableError "Tried to invert singular matrix!" for a
    // singular placement (nothing changed).
    void SetBasePlacement(const Placement& placement);

    Placement pageTransformation_;
    Placement inversePageTransformation_;
    Placement artistDeformation_;
    Point<double, 0u> pageSize_;
    bool printAppearance_ = true;
};

} // namespace Halvorn
