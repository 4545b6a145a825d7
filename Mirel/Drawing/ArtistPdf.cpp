/*
 * Draws styled paths, PDF page images and labels onto one page held in memory and copies the
 * finished file into the owner's buffer. A draw call sets style and opacity on the page writer,
 * then a matrix inside a saved graphic state, adds its geometry and restores the state. The page
 * pointer doubles as the open state: Finish takes it away, after which drawing a path, image or
 * label throws. The exporter adds a stream on top and writes the buffer's bytes to it once the
 * document is finished.
 */
#include "Drawing/ArtistPdf.h"

#include "Curves/Arc.h"
#include "Curves/EllipticalArc.h"
#include "Drawing/PdfPageWriter.h"
#include "Geometry/LinearizeOptions.h"
#include "Paths/NurbsReplacement.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <wx/log.h>
#include <wx/stream.h>

namespace Halvorn {

namespace {

Placement Scale(double factor)
{
    return Placement(DeformationInfo(DefaultDeformationTolerance, 0, factor, factor, 0), {});
}

// Multiplies the placements from left to right, so the last of the list acts first on a point and
// the first acts last.
Placement Chain(std::initializer_list<Placement> outerFirst)
{
    Placement result;
    for (const Placement& p : outerFirst)
        result = Transformation::Compose(result, p);
    return result;
}

// The top byte is the opacity: 0x80 in it gives 128 / 255, about 0.502.
double AlphaOf(std::uint32_t colour)
{
    return (colour >> 24) / 255.0;
}

} // namespace

// The drawing keeps working in millimetres; the base placement and the page size use the same
// factor, so a 210 mm wide page becomes about 595.28 points wide.
ArtistPdf::ArtistPdf(PdfBuffer& output, const Point<double, 0u>& pageSize, bool rasteriseImages,
                     std::int32_t resolution)
    : Artist(pageSize), ImageRenderer(resolution, 2), output_(&output), rasterise_(rasteriseImages)
{
    SetBasePlacement(Scale(PdfPageScale));
    page_ = std::make_unique<PdfPageWriter>(pageSize.x * PdfPageScale, pageSize.y * PdfPageScale);
}

// Errors are caught here because an exception that leaves a destructor ends the program.
ArtistPdf::~ArtistPdf()
{
    if (!page_)
        return;
    try {
        Finish();
    } catch (const Goof& error) {
        wxLogError("ArtistPdf: the PDF document could not be finished: %s", error.Message());
    } catch (const std::exception& error) {
        wxLogError("ArtistPdf: the PDF document could not be finished: %s", error.what());
    }
}

// The page is moved out first, so the artist counts as finished even when the writer throws, and
// the destructor does not try again. The output is touched only after the bytes are complete and
// copied.
void ArtistPdf::Finish()
{
    if (!page_)
        return;
    const std::unique_ptr<PdfPageWriter> page = std::move(page_);
    const std::vector<std::uint8_t> bytes = page->Finish();
    // At least one byte is allocated, so the data pointer is not null even for an empty result.
    std::shared_ptr<std::uint8_t[]> data(new std::uint8_t[std::max<std::size_t>(bytes.size(), 1)]);
    std::memcpy(data.get(), bytes.data(), bytes.size());
    output_->data = std::move(data);
    output_->size = bytes.size();
    output_->crc = PdfBuffers::Crc64Of(output_->data.get(), output_->size);
}

void ArtistPdf::Require() const
{
    if (!page_)
        throw Bug("ArtistPdf: the document is already finished.");
}

// Whole points of line width, tripled, with 3 as the least: 1 mm at 2.8346472 gives floor 2 and a
// dash of 6, while 0.3 mm gives floor 0 and so 3.
float ArtistPdf::DashLength(double width, double k)
{
    return static_cast<float>(std::max(3.0 * std::floor(width * k), 3.0));
}

// The drawing's deformation and the path's own placement are left out, so they move and scale the
// outline but not its line width.
double ArtistPdf::StrokeScale() const
{
    return Transformation::Compose(pageTransformation_, artistDeformation_)
        .GetDeformation()
        .ToDeformationInfo()
        .ScaleX();
}

// Styles 2 and 5 leave the stroke opacity at 1 and set nothing else. The remaining styles set the
// line width, also those without a case, which keep the stroke colour in force.
bool ArtistPdf::SetStroke(const FancyPath::Style& style)
{
    strokeAlpha_ = 1.0;
    if (style.LineStyle == 2 || style.LineStyle == 5)
        return false;
    strokeAlpha_ = AlphaOf(style.LineColor);
    const double k = StrokeScale();
    switch (style.LineStyle) {
    case 0:
        page_->SetStrokeColour(style.LineColor);
        break;
    case 1:
        page_->SetStrokeColour(style.LineColor);
        page_->SetDash(DashLength(style.lineWidth, k));
        break;
    case 3:
        page_->SetStrokeHatch(3, style.LineColor);
        break;
    case 4:
        page_->SetStrokeHatch(5, style.LineColor);
        break;
    default:
        break;
    }
    // The width is in points and at least 0.1, so a width of 0 still draws a thin line.
    page_->SetLineWidth(std::max(std::fabs(k) * style.lineWidth, 0.1));
    return true;
}

// Fill styles 1 and 3 mean no fill. The opacities are kept in members because the ext-state takes
// stroke and fill together, and DrawImage later passes the stroke opacity on.
int ArtistPdf::SetStyle(const FancyPath::Style& style, std::int32_t blend)
{
    const bool stroked = SetStroke(style);
    fillAlpha_ = 1.0;
    bool filled = false;
    if (style.FillStyle != 1 && style.FillStyle != 3) {
        fillAlpha_ = AlphaOf(style.FillColor);
        if (style.FillStyle == 0)
            page_->SetFillColour(style.FillColor);
        else if (style.FillStyle == 2)
            page_->SetFillHatch(5, style.FillColor);
        filled = true;
    }
    multiply_ = blend == 1;
    page_->SetExtGState(strokeAlpha_, fillAlpha_, multiply_);
    return (stroked ? 1 : 0) | (filled ? 2 : 0);
}

// The style is set before the matrix, and the matrix holds only while the outline is added. It is
// restored before painting so that line width and dash, already in points, are not scaled a second
// time.
void ArtistPdf::DrawPath(const FancyPath& path, const Placement& drawingDeformation, const DrawingAttributes&)
{
    Require();
    const int flags = SetStyle(path.style, path.blendFlag);
    page_->SaveGraphicState();
    page_->SetMatrix(Transformation::ToAffine(
        Chain({pageTransformation_, artistDeformation_, drawingDeformation, path.transformation})));
    try {
        for (const Path& p : path.paths)
            AddPath(p);
    } catch (...) {
        // A segment that cannot be drawn must not leave the page with an open graphic state, a
        // half-built outline or a dash; these are undone before the error goes on.
        page_->RestoreGraphicState();
        page_->EndPath();
        page_->ResetDash();
        throw;
    }
    page_->RestoreGraphicState();
    if (flags & 2)
        page_->FillPath((flags & 1) != 0);
    else if (flags & 1)
        page_->StrokePath();
    else
        page_->EndPath();
    // SetStroke sets a dash for style 1 but does not clear one for the others, so a dash left here
    // would carry over to the next solid line.
    page_->ResetDash();
}

// Empty segments are refused before the first point is added. NURBS are then replaced by simpler
// curves, as the switch has no case for them.
void ArtistPdf::AddPath(const Path& path)
{
    for (const Path::Segment& segment : path.Segments())
        if (Path::KindOf(segment) == Path::Kind::Empty)
            throw Error("ArtistPdf: Unsupported curve type");
    const Path p = ReplaceNurbs(path, FineLinearizeOptions, 2);
    page_->MoveTo(p.Start());
    // Segments store their end but not their start, so the running end point is kept here; an arc
    // needs it to be built.
    Point<double, 0u> current = p.Start();
    for (const Path::Segment& segment : p.Segments()) {
        switch (Path::KindOf(segment)) {
        case Path::Kind::Polyline:
            for (const Point<double, 0u>& q : std::get<Path::SeqPolyline>(segment).points) {
                page_->LineTo(q);
                current = q;
            }
            break;
        case Path::Kind::Arc: {
            const auto& seg = std::get<Path::SeqArc>(segment);
            const Arc arc(seg.sweep, current, seg.end);
            // An almost straight arc has a huge radius and a far centre, so a line to its end
            // takes its place.
            if (arc.IsFlat(1e-4)) {
                page_->LineTo(seg.end);
            } else {
                const double s = arc.StartParameter();
                page_->Arc(arc.Center(), arc.Radius(), s, s + seg.sweep, seg.sweep <= 0.0);
            }
            current = seg.end;
            break;
        }
        case Path::Kind::Circle: {
            const auto& circle = std::get<Path::SeqCircle>(segment);
            page_->Circle(circle.centre, circle.centre.DistanceTo(circle.point));
            break;
        }
        case Path::Kind::Bezier2: {
            const auto& bezier = std::get<Path::SeqBezier2>(segment);
            page_->Bezier2(bezier.control, bezier.end);
            current = bezier.end;
            break;
        }
        case Path::Kind::Bezier3: {
            const auto& bezier = std::get<Path::SeqBezier3>(segment);
            page_->Bezier3(bezier.control1, bezier.control2, bezier.end);
            current = bezier.end;
            break;
        }
        case Path::Kind::Ellipse: {
            const auto& seg = std::get<Path::SeqEllipse>(segment);
            page_->LineTo(current);
            const EllipticalArc arc(seg.rotation, seg.startAngle, seg.endAngle, seg.radius1, seg.radius2, seg.centre);
            const double a0 = arc.StartParameter(), a1 = arc.EndParameter();
            const Point<double, 0u> end = arc.PointAt(a1);
            // The arc is drawn on the unit circle around the origin, and the matrix of the ellipse
            // stretches, turns and moves it into place. The end point is computed beforehand in
            // path coordinates, for the line that follows the restore.
            page_->SaveGraphicState();
            page_->SetMatrix(Transformation::ToAffine(Placement(arc.Map(), arc.Centre())));
            page_->Arc(Point<double, 0u>(0, 0), 1.0, a0, a1, a1 - a0 <= 0.0);
            page_->RestoreGraphicState();
            page_->LineTo(end);
            current = end;
            break;
        }
        default:
            throw Error("ArtistPdf: Unsupported curve type");
        }
    }
}

// Two ways: rasterised, the picture is rendered here and inserted as pixels; otherwise its page is
// imported and placed as a template, which keeps it as vectors.
void ArtistPdf::DrawImage(const Printable<PdfImage>& image, const Placement& drawingDeformation,
                          const DrawingAttributes&)
{
    Require();
    const PdfImage& item = image.item;
    if (!item.document.data || item.document.size == 0)
        return;
    multiply_ = false;
    fillAlpha_ = rasterise_ ? 1.0 : static_cast<float>(image.opacity);
    page_->SetExtGState(strokeAlpha_, fillAlpha_, false);
    if (rasterise_) {
        const std::optional<RenderedImage> raster = RenderImage(
            image, Transformation::Compose(artistDeformation_, drawingDeformation), GetPageSize(), printAppearance_);
        if (!raster)
            return;
        // The raster's area already includes the artist and drawing deformations, so only the page
        // transformation remains. Minimum and absolute difference give a proper box even when that
        // transformation swaps the corners.
        const Point<double, 0u> p1 = pageTransformation_.Apply(raster->area.first);
        const Point<double, 0u> p2 = pageTransformation_.Apply(raster->area.second);
        // The writer gets a bare pointer, so the length is checked first at four bytes a pixel:
        // 100 by 50 pixels need 20000 bytes.
        if (raster->pixels.size() != 4u * static_cast<std::size_t>(std::max(raster->width, 0)) *
                                         static_cast<std::size_t>(std::max(raster->height, 0)))
            throw Error("ArtistPdf: the rendered raster does not match its size.");
        page_->InsertRawImage(raster->pixels.data(), std::max(raster->width, 0), std::max(raster->height, 0),
                              std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::fabs(p1.x - p2.x),
                              std::fabs(p1.y - p2.y));
        return;
    }
    const std::int32_t handle = page_->ImportPage(item.document, item.page);
    const Rect<double, 0u>& crop = item.placement;
    page_->SaveGraphicState();
    // The template is measured in points while the other placements expect millimetres, hence the
    // inverse scale innermost. A crop 10 mm wide is passed as 28.35 points, shrinks to 10 and is
    // brought back to 28.35 by the page scale.
    page_->SetMatrix(Transformation::ToAffine(Chain({pageTransformation_, artistDeformation_, drawingDeformation,
                                                     item.transformation, Scale(1.0 / PdfPageScale)})));
    page_->PlaceTemplate(handle, Point<double, 0u>(crop.first.x * PdfPageScale, crop.first.y * PdfPageScale),
                         Point<double, 0u>(crop.second.x * PdfPageScale, crop.second.y * PdfPageScale));
    page_->RestoreGraphicState();
}

void ArtistPdf::DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement& drawingDeformation,
                               const DrawingAttributes&)
{
    for (const PdfImage& image : group.items)
        DrawImage(Printable<PdfImage>(group, image), drawingDeformation, DrawingAttributes());
}

void ArtistPdf::DrawLabel(const GraphicalLabel& label, const Placement& drawingDeformation, const DrawingAttributes&)
{
    Require();
    const bool fontSet = label.font.IsOk();
    const int w = fontSet ? label.font.GetNumericWeight() : 400;
    // Weights outside this list, such as 500, 600 or 900, fall back to the normal 400.
    const int weight = w == 200 || w == 300 || w == 700 || w == 800 || w == 1000 ? w : 400;
    const bool italic = fontSet && label.font.GetStyle() != wxFONTSTYLE_NORMAL;
    const double size = fontSet ? label.font.GetFractionalPointSize() : 10.0;
    const wxString face = fontSet ? label.font.GetFaceName() : wxString();
    page_->SetFont(face.empty() ? wxString("Helvetica") : face, weight, italic, size);
    SetStyle(FancyPath::Style{2, 0, label.color, label.color, 0.0}, 0);
    const double tw = page_->TextWidth(label.text);
    const double d = page_->Descent();
    const double a = label.angle;
    // Finds the upright box around the turned text by rotating its four corners about the origin.
    // With width 30, size 10, descent 2 and a quarter turn it reaches from (-10, 0) to (2, 30).
    // The alignment shift is taken from this box.
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    for (const Point<double, 0u>& c : {Point<double, 0u>(0, size), Point<double, 0u>(0, -d), Point<double, 0u>(tw, -d),
                                       Point<double, 0u>(tw, size)}) {
        const double x = c.x * std::cos(a) - c.y * std::sin(a);
        const double y = c.x * std::sin(a) + c.y * std::cos(a);
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const Point<double, 0u> shift =
        LabelAlignmentShift(label, Rect<double, 0u>(Point<double, 0u>(left, bottom), Point<double, 0u>(right, top)));
    page_->SaveGraphicState();
    page_->SetMatrix(Transformation::ToAffine(Chain({pageTransformation_, artistDeformation_, drawingDeformation})));
    // The label's angle is in radians, but the writer is given degrees.
    page_->WriteAngleText(label.text, 180.0 * a / std::numbers::pi, label.position.x + shift.x,
                          label.position.y + shift.y);
    page_->RestoreGraphicState();
    page_->ResetDash();
}

ArtistPdfExporter::ArtistPdfExporter(const Point<double, 0u>& pageSize)
    : ExporterBuffer(), ArtistPdf(exportBuffer_, pageSize, true, 72)
{
}

// The output_ set here is the exporter's own stream pointer, not the private buffer pointer of the
// same name in ArtistPdf.
ArtistPdfExporter::ArtistPdfExporter(wxOutputStream& output, const wxString& name, const Point<double, 0u>& pageSize)
    : ArtistPdfExporter(pageSize)
{
    output_ = &output;
    name_ = name;
}

// Runs before the base destructor, while the page can still be finished. An artist without a
// stream is left to the base, which finishes into the buffer.
ArtistPdfExporter::~ArtistPdfExporter()
{
    if (!output_ || written_)
        return;
    try {
        Complete();
    } catch (const Goof& error) {
        wxLogError("%s", error.Message());
    } catch (const std::exception& error) {
        wxLogError("ArtistPdfExporter: the PDF file could not be finished: %s", error.what());
    }
}

// Finish does nothing the second time, so the same bytes can go to several streams. Comparing the
// count of the last write also catches a stream that took only part of them.
bool ArtistPdfExporter::FinishInto(wxOutputStream& out)
{
    Finish();
    out.Write(exportBuffer_.data.get(), exportBuffer_.size);
    return out.GetLastError() == wxSTREAM_NO_ERROR && out.LastWrite() == exportBuffer_.size;
}

void ArtistPdfExporter::WriteTo(wxOutputStream& out)
{
    // Written to the artist's own output, the file is not completed there a
    // second time.
    if (&out == output_)
        written_ = true;
    if (!FinishInto(out))
        throw IOError("ArtistPdfExporter: the PDF file could not be written completely.");
}

void ArtistPdfExporter::Complete()
{
    if (!output_ || written_)
        return;
    // Once, also when the stream fails: a second try would append a second
    // copy behind the part already written.
    written_ = true;
    if (!FinishInto(*output_))
        throw IOError("The PDF file \"" + name_ + "\" could not be written completely.");
}

} // namespace Halvorn
