/*
 * Turns styled paths, page images and labels into calls on a wxGraphicsContext. Geometry passes
 * through up to four placements, innermost first: the path's own, the drawing's, the artist
 * deformation and last the page transformation that turns y over. Pen, brush and font are state of
 * the context, so each drawing method sets what it needs before it draws and leaves it set
 * afterwards. Images are rendered in the space before the page transformation, and only their
 * corner is turned over when the bitmap is placed.
 */
#include "Drawing/ArtistWx.h"

#include "Curves/Arc.h"
#include "Curves/EllipticalArc.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"
#include "Paths/NurbsReplacement.h"
#include "Paths/PathTransformation.h"
#include "Support/BitmapToWxImage.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcscreen.h>
#include <wx/pen.h>

namespace Halvorn {

namespace {

// Points of a straight run this close to the current point are skipped.
constexpr double pointTolerance = 0.001;
// A path shorter than this is drawn as a short line to show as a dot.
constexpr double minimumLength = 0.001;
// The dashes of line style 1; the toolkit keeps a pointer to them.
const wxDash userDashes[] = {3, 3};

// The lowest byte is red, then green, blue and alpha: 0xFF0000FF is opaque red, and a value with a
// top byte of 0 is fully transparent.
wxColour ToColour(std::uint32_t colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, (colour >> 24) & 0xFF);
}

// Whether the boxes overlap; boxes that touch count as overlapping.
bool Overlaps(const Rect<double, 0u>& a, const Rect<double, 0u>& b)
{
    // The comparisons are not strict so that a horizontal line lying exactly on the page edge,
    // whose box has no height, is still drawn.
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Bottom() <= b.Top() && b.Bottom() <= a.Top();
}

} // namespace

ArtistWx::ArtistWx(wxGraphicsContext& context, const Point<double, 0u>& pageSize)
    : Artist(pageSize), ImageRenderer(-1, 1), context_(&context)
{
    imageMode_ = context.GetAntialiasMode() == wxANTIALIAS_NONE ? 0 : 1;
    // With a page height of 800, the point (10, 30) lands at (10, 770).
    SetBasePlacement(Placement(DeformationInfo(DefaultDeformationTolerance, 0.0, 1.0, -1.0, 0.0),
                               Point<double, 0u>(0.0, pageSize.y)));
    artistDeformation_ = Placement();
}

void ArtistWx::SetRenderMode(std::uint8_t mode)
{
    context_->SetAntialiasMode(mode == 0 ? wxANTIALIAS_NONE : wxANTIALIAS_DEFAULT);
    // The field is set directly because SetImageMode is overridden to call this method; calling it
    // here would recurse without end.
    imageMode_ = mode;
}

void ArtistWx::ApplyPen(const FancyPath::Style& style)
{
    // The sign chooses the unit: a negative width is taken as pixels and ignores the scale, so
    // -2.7 gives a pen of 2 at any zoom. A positive width follows the x scale: 0.9 at scale 4 is
    // 3.6 and becomes 3, while 0.3 at scale 2 is 0.6 and is raised to 1.
    double width = std::fabs(style.lineWidth);
    if (style.lineWidth > 0.0) {
        const double scale = std::fabs(artistDeformation_.GetDeformation().ToDeformationInfo().ScaleX());
        width = std::max(1.0, style.lineWidth * scale);
    }
    wxPen pen(ToColour(style.LineColor), static_cast<int>(width));
    switch (style.LineStyle) {
    case 1:
        pen.SetStyle(wxPENSTYLE_USER_DASH);
        pen.SetDashes(2, userDashes);
        break;
    case 2:
        pen.SetStyle(wxPENSTYLE_TRANSPARENT);
        break;
    case 4:
        pen.SetStyle(wxPENSTYLE_CROSSDIAG_HATCH);
        break;
    default:
        pen.SetStyle(wxPENSTYLE_SOLID);
        break;
    }
    context_->SetPen(pen);
}

void ArtistWx::ApplyBrush(const FancyPath::Style& style)
{
    wxBrushStyle kind = wxBRUSHSTYLE_SOLID;
    if (style.FillStyle == 1)
        kind = wxBRUSHSTYLE_TRANSPARENT;
    else if (style.FillStyle == 2)
        kind = wxBRUSHSTYLE_CROSSDIAG_HATCH;
    context_->SetBrush(wxBrush(ToColour(style.FillColor), kind));
}

void ArtistWx::DrawPath(const FancyPath& path, const Placement& drawingDeformation, const DrawingAttributes&)
{
    ApplyBrush(path.style);
    ApplyPen(path.style);
    wxGraphicsPath graphicsPath = context_->CreatePath();
    // Compose applies its second argument first, so the path's own transformation acts before the
    // drawing's.
    const Placement placement = Transformation::Compose(drawingDeformation, path.transformation);
    // All paths go into one graphics path because the even-odd rule must see them together: a
    // circle inside another then leaves a hole.
    for (const Path& p : path.paths)
        graphicsPath.AddPath(PathToGraphicsPath(p, placement));
    if (path.style.FillStyle != 1)
        context_->FillPath(graphicsPath, wxODDEVEN_RULE);
    // Stroking comes after filling, or the fill would cover the inner half of the outline.
    context_->StrokePath(graphicsPath);
}

wxGraphicsPath ArtistWx::PathToGraphicsPath(const Path& path, const Placement& placement) const
{
    wxGraphicsPath result = context_->CreatePath();
    // This check runs before the page test, so a path with an empty segment throws even when it
    // lies off the page.
    for (const Path::Segment& segment : path.Segments())
        if (Path::KindOf(segment) == Path::Kind::Empty)
            throw Error("Unsupported Unipath-Type");

    const Placement toArtist = Transformation::Compose(artistDeformation_, placement);
    // The test is made before the page transformation, where both the box and the page still have
    // y pointing up.
    if (!Overlaps(TransformedRectBoundingBox(path.BoundingBox(), toArtist), GetPageSize()))
        return result;

    // The path is moved to device units first, so the tolerances below are measured in pixels
    // whatever the zoom.
    const Placement toDevice = Transformation::Compose(pageTransformation_, toArtist);
    Path device = ReplaceNurbs(TransformPath(toDevice, path), StandardLinearizeOptions, EqualAngleMethod);
    // The short line that lets a path of no length show as a dot would be
    // skipped as a point at the current point; such a path keeps all its
    // points.
    const bool dot = device.LengthWithOptions(minimumLength) < minimumLength;
    if (dot)
        device.LineTo(device.Start() + Point<double, 0u>(minimumLength, 0.0));

    // Radii do not pass through MapPoint, so an override that scales points needs a matching
    // PrecisionFactor: points times 10 go with a factor of 100, which makes this 10.
    const double radiusFactor = 1000.0 / PrecisionFactor();
    auto lineTo = [&](const Point<double, 0u>& p) {
        const Point<double, 0u> q = MapPoint(p);
        result.AddLineToPoint(q.x, q.y);
    };
    // Kept without MapPoint, since arcs and circles below are built from it in the same
    // coordinates as their segments.
    Point<double, 0u> current = device.Start();
    const Point<double, 0u> start = MapPoint(current);
    result.MoveToPoint(start.x, start.y);
    for (const Path::Segment& segment : device.Segments()) {
        switch (Path::KindOf(segment)) {
        case Path::Kind::Polyline:
            for (const Point<double, 0u>& p : std::get<Path::SeqPolyline>(segment).points) {
                // The distance is taken from the last point kept, not the last one seen, so tiny
                // steps add up: from x = 0, a point at 0.0006 is skipped but the next at 0.0012 is
                // drawn.
                if (!dot && std::fabs(p.x - current.x) <= pointTolerance &&
                    std::fabs(p.y - current.y) <= pointTolerance)
                    continue;
                lineTo(p);
                current = p;
            }
            break;
        case Path::Kind::Arc: {
            const auto& seg = std::get<Path::SeqArc>(segment);
            const Arc arc(seg.sweep, current, seg.end);
            // A nearly straight arc would need a huge radius and a far centre, so its chord is
            // drawn instead.
            if (arc.IsFlat(1e-4)) {
                lineTo(seg.end);
            } else {
                const Point<double, 0u> centre = MapPoint(arc.Center());
                const double s = arc.StartParameter();
                // Angles grow clockwise on a device whose y points down: a start of 0 with a sweep
                // of pi/2 runs from the rightmost point to the lowest.
                result.AddArc(centre.x, centre.y, arc.Radius() * radiusFactor, s, s + seg.sweep, seg.sweep > 0.0);
            }
            current = seg.end;
            break;
        }
        case Path::Kind::Circle: {
            const auto& circle = std::get<Path::SeqCircle>(segment);
            const Point<double, 0u> centre = MapPoint(circle.centre);
            // The circle passes through the current point, which gives its radius: centre (0, 0)
            // and current point (3, 4) make 5.
            result.AddCircle(centre.x, centre.y, circle.centre.DistanceTo(current) * radiusFactor);
            const Point<double, 0u> back = MapPoint(current);
            // AddCircle adds a figure of its own, so the pen is put back for the next segment to
            // continue from the unchanged current point.
            result.MoveToPoint(back.x, back.y);
            break;
        }
        case Path::Kind::Bezier2: {
            const auto& bezier = std::get<Path::SeqBezier2>(segment);
            const Point<double, 0u> c = MapPoint(bezier.control), e = MapPoint(bezier.end);
            result.AddQuadCurveToPoint(c.x, c.y, e.x, e.y);
            current = bezier.end;
            break;
        }
        case Path::Kind::Bezier3: {
            const auto& bezier = std::get<Path::SeqBezier3>(segment);
            const Point<double, 0u> c1 = MapPoint(bezier.control1), c2 = MapPoint(bezier.control2),
                                    e = MapPoint(bezier.end);
            result.AddCurveToPoint(c1.x, c1.y, c2.x, c2.y, e.x, e.y);
            current = bezier.end;
            break;
        }
        case Path::Kind::Ellipse: {
            const auto& seg = std::get<Path::SeqEllipse>(segment);
            const EllipticalArc arc(seg.rotation, seg.startAngle, seg.endAngle, seg.radius1, seg.radius2, seg.centre);
            const Polyline points = arc.Linearize(FineLinearizeOptions, EqualAngleMethod);
            lineTo(points.Start());
            for (const Point<double, 0u>& p : points.Points())
                lineTo(p);
            // Taken from the arc rather than from the last line point, so the next segment starts
            // at the exact end.
            current = arc.EndPoint();
            break;
        }
        default:
            throw Error("Unsupported Unipath-Type");
        }
    }
    return result;
}

void ArtistWx::DrawRaster(const RenderedImage& raster)
{
    const Rect<double, 0u>& area = raster.area;
    // After the turn the top edge has the smaller y. On a page 800 high, an area from 100 to 300
    // starts at 500 and, being 200 high, ends at 700.
    const Point<double, 0u> topLeft = pageTransformation_.Apply(Point<double, 0u>(area.Left(), area.Top()));
    const wxBitmap bitmap(BitmapToWxImage(raster.width, raster.height, raster.pixels));
    context_->DrawBitmap(bitmap, std::round(topLeft.x), std::round(topLeft.y), std::round(area.Width()),
                         std::round(area.Height()));
}

void ArtistWx::DrawImage(const Printable<PdfImage>& image, const Placement& drawingDeformation,
                         const DrawingAttributes&)
{
    if (!image.item.document.data || image.item.document.size == 0)
        return;
    // The page transformation is left out here because DrawRaster applies it to the returned area.
    const std::optional<RenderedImage> raster = RenderImage(
        image, Transformation::Compose(artistDeformation_, drawingDeformation), GetPageSize(), printAppearance_);
    if (raster)
        DrawRaster(*raster);
}

void ArtistWx::DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement& drawingDeformation,
                              const DrawingAttributes&)
{
    const std::optional<RenderedImage> raster = RenderImageGroup(
        group, Transformation::Compose(artistDeformation_, drawingDeformation), GetPageSize(), printAppearance_);
    if (raster)
        DrawRaster(*raster);
}

wxFont ArtistWx::ToWxFont(const wxFont& font)
{
    if (font.IsOk())
        return font;
    return wxFont(wxFontInfo(10).FaceName("Helvetica"));
}

Rect<double, 0u> ArtistWx::LabelBox(const GraphicalLabel& label, const wxFont& font, double angle) const
{
    wxScreenDC screen;
    screen.SetFont(font);
    wxCoord w = 0, h = 0;
    screen.GetTextExtent(label.text, &w, &h);
    const double c = std::cos(angle), s = std::sin(angle);
    Rect<double, 0u> box;
    bool first = true;
    // The text hangs below its origin with y up. For w = 40, h = 10 and a quarter turn the corners
    // become (0, 0), (10, 0), (10, 40) and (0, 40), a box 10 wide and 40 high.
    for (const Point<double, 0u>& p :
         {Point<double, 0u>(0, 0), Point<double, 0u>(0, -h), Point<double, 0u>(w, -h), Point<double, 0u>(w, 0)}) {
        const Point<double, 0u> turned(p.x * c - p.y * s, p.x * s + p.y * c);
        // The first corner starts the box, so a default rectangle never enters the union.
        if (first)
            box = Rect<double, 0u>(turned, turned);
        else
            box.Extend(turned);
        first = false;
    }
    return box;
}

void ArtistWx::DrawLabel(const GraphicalLabel& label, const Placement&, const DrawingAttributes&)
{
    const wxFont font = ToWxFont(label.font);
    context_->SetFont(font, wxColour(label.color & 0xFF, (label.color >> 8) & 0xFF, (label.color >> 16) & 0xFF, 255));
    const Rect<double, 0u> box = LabelBox(label, font, label.angle);
    // The shift is added after the artist deformation because the box is in pixels: zooming moves
    // the label's position but changes neither the text size nor its alignment offset. It comes
    // before the page transformation because the box has y up.
    const Point<double, 0u> anchor =
        pageTransformation_.Apply(artistDeformation_.Apply(label.position) + LabelAlignmentShift(label, box));
    context_->DrawText(label.text, std::round(anchor.x), std::round(anchor.y), label.angle);
}

} // namespace Halvorn
