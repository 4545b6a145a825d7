// The window artist: draws drawings onto a toolkit graphics context (a
// window, a memory bitmap or an image). Styled paths become graphics paths
// filled and stroked with pens and brushes of their style, PDF page images
// are rendered into rasters and drawn as bitmaps, labels are drawn as turned
// text.
//
// The artist works in device units: its page transformation only turns the
// y axis over (y grows downwards on the device). Scaling drawing millimetres
// to pixels is the artist deformation's job (SetDeformation), set by the
// user before drawing.
#pragma once

#include "Drawing/Artist.h"
#include "Drawing/ImageRenderer.h"

#include <cstdint>

#include <wx/font.h>
#include <wx/graphics.h>

namespace Halvorn {

class ArtistWx : public Artist, public ImageRenderer {
public:
    // An artist on the graphics context (not owned: it must outlive the
    // artist) with the page size in device units: (x, y) is drawn at
    // (x, page height - y); print appearance on; image mode 1 when the
    // context draws anti-aliased, else 0.
    ArtistWx(wxGraphicsContext& context, const Point<double, 0u>& pageSize);
    ~ArtistWx() override = default;

    // Nothing without document bytes or when the renderer gives no raster;
    // else the raster drawn as a bitmap over the rectangle it covers. Throws
    // the image renderer's errors.
    void DrawImage(const Printable<PdfImage>& image, const Placement& drawingDeformation,
                   const DrawingAttributes& attributes) override;
    // The paths of the styled path as one graphics path: stroked only for
    // fill style 1, else filled with the even-odd rule and then stroked.
    // Throws Halvorn::Error "Unsupported Unipath-Type" for an empty segment,
    // Arc's error for a sweep of 2 pi or more, and for a positive line width
    // under an artist deformation without a DeformationInfo form the
    // Halvorn::NotAvailableError "No Retranslation possible".
    void DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                  const DrawingAttributes& attributes) override;
    // All images of the group rendered into one raster, drawn as DrawImage
    // draws one.
    void DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement& drawingDeformation,
                        const DrawingAttributes& attributes) override;
    // The text in the label's font and colour (opaque), turned by its angle
    // and aligned by its box (LabelBox) at its position under the artist
    // deformation; the drawing deformation is not applied to labels.
    void DrawLabel(const GraphicalLabel& label, const Placement& drawingDeformation,
                   const DrawingAttributes& attributes) override;

    // The context's anti-alias mode (0 none, 1 default), kept as the image
    // mode too.
    virtual void SetRenderMode(std::uint8_t mode);
    // Keeps the low byte as the image mode and the render mode.
    void SetImageMode(std::int32_t mode) override
    {
        ImageRenderer::SetImageMode(mode);
        SetRenderMode(GetImageMode());
    }
    // The identity: every point handed to a graphics path passes here.
    virtual Point<double, 0u> MapPoint(const Point<double, 0u>& point) const { return point; }
    // 1.0.
    virtual double UnitScale() const { return 1.0; }
    // 1000.0: radii are multiplied by 1000 and divided by it.
    virtual double PrecisionFactor() const { return 1000.0; }

    // The graphics path of one path under the placement, the artist
    // deformation and the page transformation: empty when the box of the
    // path's bounding box under the placement and the artist deformation
    // does not overlap the page (touching counts); NURBS replaced by lines
    // and arcs; a path shorter than 0.001 gets a line of 0.001 to the right
    // of its start so that it shows as a dot; points of straight runs within
    // 0.001 of the current point in both coordinates skipped; flat arcs
    // (1e-4) as lines; positive sweeps clockwise on the device; elliptical
    // arcs as lines through their fine linearisation. Throws as DrawPath.
    wxGraphicsPath PathToGraphicsPath(const Path& path, const Placement& placement) const;

    // The pen of the style on the context: width |line width| for a width
    // of 0 or below, else max(1, line width x |x scale of the artist
    // deformation|), truncated to whole pixels; line style 0 solid, 1
    // dashes {3, 3}, 2 transparent, 4 cross-diagonal hatch, any other solid.
    void ApplyPen(const FancyPath::Style& style);
    // The brush of the fill colour on the context: fill style 0 solid, 1
    // transparent, 2 cross-diagonal hatch, any other solid.
    void ApplyBrush(const FancyPath::Style& style);
    // The box of the label's text measured on a screen device context with
    // the font (width w, height h in pixels): the bounding box of (0, 0),
    // (0, -h), (w, -h) and (w, 0) turned counter-clockwise by the angle.
    Rect<double, 0u> LabelBox(const GraphicalLabel& label, const wxFont& font, double angle) const;

    // The label's font; 10-point Helvetica when it has none set.
    static wxFont ToWxFont(const wxFont& font);

private:
    // Draws a rendered raster at the rectangle it covers.
    void DrawRaster(const RenderedImage& raster);

    wxGraphicsContext* context_;
};

} // namespace Halvorn
