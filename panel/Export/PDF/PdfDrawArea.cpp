/*
 * Writes drawing calls as the content of one PDF page, converting micrometres to points. Open
 * creates the page writer and must come first, as most methods do nothing without it. The
 * primitives collect a path, which FlushPath paints with the colours and styles kept in the base
 * class; DrawPrintable instead emits and paints whole Path objects in one go. Placed PDF pages are
 * imported and inserted within PDFPut, so they keep their order among the drawing. TakePageBytes
 * and SaveToFile finish the page and give up the writer.
 */
#include "Export/PDF/PdfDrawArea.h"

#include "Curves/AbsCurveVar.h"
#include "Curves/Arc.h"
#include "Display/DisplayColours.h"
#include "Display/PatternFill.h"
#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "Drawing/PdfPageWriter.h"
#include "DynaPdfWrapper/PdfPlaceholder.h"
#include "DynaPdfWrapper/RefusedGraphics.h"
#include "Geometry/Deformation.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"
#include "Panel/Model/ElementDecoration.h"
#include "Paths/NurbsReplacement.h"
#include "Paths/Path.h"
#include "Paths/PathTransformation.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Support/Goof.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

using Halvorn::Path;
using PointD = Halvorn::Point<double, 0u>;
using Color = TDrawArea::Color;

// Micrometres per point and millimetres per point.
constexpr double MicrometresPerPoint = 352.77777777;
// Open converts its page corners with this, as they are in millimetres.
constexpr double MillimetresPerPoint = 0.35277777777;

// DrawPrintable leaves out the fill or the outline whose colour equals this one.
constexpr Color NoColour{255, 255, 255, 0};
// The fill colour that FlushPath treats apart in weigh mode 1 when colour output is off.
constexpr Color LightGrey{224, 224, 224, 255};
constexpr Color White{255, 255, 255, 255};
constexpr Color Black{0, 0, 0, 255};

constexpr std::int32_t StyleDash = 101;
constexpr std::int32_t DiagonalCross = 5;

// The colour's red, green and blue as a style colour word without alpha.
std::uint32_t Word(const Color& c)
{
    return Halvorn::DisplayColours::StyleWord(c) & 0x00FFFFFFu;
}

// Micrometres to points: 100000 becomes about 283.46.
PointD Pt(const TDrawArea::Point& p)
{
    return PointD(p.x / MicrometresPerPoint, p.y / MicrometresPerPoint);
}

// Path coordinates are millimetres.
PointD PathPt(const PointD& p)
{
    return PointD(p.x * 1000.0 / MicrometresPerPoint, p.y * 1000.0 / MicrometresPerPoint);
}

long RoundedMicrometres(double millimetres)
{
    return std::lround(millimetres * 1000.0);
}

// Reads back what DashText writes: "4 2" gives 4 and 2. Reading stops at the first thing that is
// not a number, and the lengths read so far are kept.
std::vector<double> DashLengths(const std::string& text)
{
    std::vector<double> lengths;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        int value = 0;
        const auto result = std::from_chars(at, end, value);
        if (result.ec != std::errc())
            break;
        lengths.push_back(value);
        at = result.ptr;
        while (at < end && *at == ' ')
            ++at;
    }
    return lengths;
}

} // namespace

std::string DashText(const TDrawArea::DashPattern& dashes)
{
    std::string text;
    for (std::int8_t d : dashes) {
        // Eight characters are enough for the longest value, -128. to_chars writes no terminating
        // zero, so the text is appended up to the end it returns.
        char buffer[8];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(d));
        if (!text.empty())
            text += ' ';
        text.append(buffer, result.ptr);
    }
    return text;
}

hvnPDFDrawArea::hvnPDFDrawArea()
{
    nativeCurves_ = true;
    deviceTransforms_ = true;
}

// Defaulted here, where PdfPageWriter is a complete type, which the unique_ptr needs to delete it.
hvnPDFDrawArea::~hvnPDFDrawArea() = default;

// The corners may come in either order, as Open uses their differences and minima. A page that is
// already open is not changed.
void hvnPDFDrawArea::SetPageRect(const Halvorn::Rect<double, 0u>& rect)
{
    pageCorner1_ = rect.first;
    pageCorner2_ = rect.second;
}

// Starts a new page and discards an unfinished one. The size comes from the last SetPageRect; the
// outline and transformation are kept for the clip and for CloseDocument.
bool hvnPDFDrawArea::Open(std::uint32_t colour, const std::vector<Halvorn::Path>& outline,
                          const Halvorn::Transformation& transformation)
{
    const double x1 = pageCorner1_.x, y1 = pageCorner1_.y, x2 = pageCorner2_.x, y2 = pageCorner2_.y;
    pageWidth_ = static_cast<std::int32_t>(RoundedMicrometres(std::fabs(x1 - x2)));
    pageHeight_ = static_cast<std::int32_t>(RoundedMicrometres(std::fabs(y1 - y2)));
    openColour_ = colour;
    // CloseDocument passes clipPaths_ itself, which need not be copied onto itself.
    if (&outline != &clipPaths_)
        clipPaths_ = outline;
    deformation_ = transformation;

    // The margin is half a millimetre on each side, so the page grows by 1000 micrometres each
    // way. With the smaller x corner at -10 and a margin, tx is 10.5 mm, about 29.76 points.
    const double shift = margin ? 0.5 : 0.0;
    pageWidthOut_ = pageWidth_ + (margin ? 1000 : 0);
    pageHeightOut_ = pageHeight_ + (margin ? 1000 : 0);
    const double tx = (shift - std::min(x1, x2)) / MillimetresPerPoint;
    const double ty = (shift - std::min(y1, y2)) / MillimetresPerPoint;

    pdf_ = std::make_unique<Halvorn::PdfPageWriter>(pageWidthOut_ / MicrometresPerPoint,
                                                    pageHeightOut_ / MicrometresPerPoint);
    // Moves the smallest corner of the page rectangle to the page's origin, or to the margin, so
    // all later calls can use drawing coordinates.
    pdf_->SetMatrix({1, 0, 0, 1, tx, ty});
    pdf_->SetLineWidth(0.2);
    lineWidthPt_ = 0.2;

    // A move left over from the previous page must not start a line on this one.
    movePending_ = false;
    if (clipToOutline)
        SendClip();
    placedPages_.clear();
    placedCount_ = 0;
    return true;
}

// The outlines go into one path and clip together. Clipping with one after the other would leave
// only the part common to them, as each PDF clip narrows the one before.
void hvnPDFDrawArea::SendClip()
{
    for (const Halvorn::Path& path : clipPaths_)
        EmitPath(path, deformation_);
    pdf_->ClipPath();
}

void hvnPDFDrawArea::DeletePDF()
{
    pdf_.reset();
}

// Finishes the page and closes the area: a second call returns nothing until Open is called again.
std::vector<std::uint8_t> hvnPDFDrawArea::TakePageBytes()
{
    if (!pdf_)
        return {};
    // Taken out of the member first, so the area is closed even if Finish throws.
    const std::unique_ptr<Halvorn::PdfPageWriter> pdf = std::move(pdf_);
    return pdf->Finish();
}

// Uses up the page as TakePageBytes does, even when the file cannot be written.
bool hvnPDFDrawArea::SaveToFile(const std::wstring& fileName)
{
    if (!pdf_)
        return false;
    const std::vector<std::uint8_t> bytes = TakePageBytes();
    std::ofstream out(wxString(fileName).fn_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the state returned below covers errors of the
    // last bytes too.
    out.close();
    return static_cast<bool>(out);
}

// Drops the current page without saving it and starts an empty one with the same colour, outline
// and transformation.
void hvnPDFDrawArea::CloseDocument()
{
    pdf_.reset();
    // A copy, since Open assigns to deformation_ while reading its argument.
    const Halvorn::Transformation deformation = deformation_;
    Open(openColour_, clipPaths_, deformation);
}

// Whether path segments are to reach the page. When this is false, LineTo, CubicBezier and
// FlushPath end the writer's path without painting it.
bool hvnPDFDrawArea::Painting() const
{
    return lineOutput != 0 || (GetWeighMode() == 3 && GetFlags() != 0);
}

// Puts the part of the transformation that TransformPoint leaves to the page into the page's
// matrix. It saves the graphics state, so each call needs its PopTransform, also on an early
// return.
void hvnPDFDrawArea::PushTransform()
{
    if (!pdf_)
        return;
    pdf_->SaveGraphicState();
    const Point post = GetPostOffset();
    // A PDF matrix is listed column by column (x' = a x + c y + e), which is why m21_ comes
    // second.
    if (GetIdentity())
        pdf_->SetMatrix({1, 0, 0, 1, post.x / MicrometresPerPoint, post.y / MicrometresPerPoint});
    else
        pdf_->SetMatrix({m11_, m21_, m12_, m22_, post.x / MicrometresPerPoint, post.y / MicrometresPerPoint});
}

void hvnPDFDrawArea::PopTransform()
{
    if (pdf_)
        pdf_->RestoreGraphicState();
}

// The current points are set even without a page, so relative lines and arcs have their start.
void hvnPDFDrawArea::MoveTo(const Point& point)
{
    const Point p = TransformPoint(point);
    // The device point too: an arc that follows starts there.
    SetCurrentPoints(point, p);
    if (!pdf_)
        return;
    const bool push = GetNonUniform();
    if (push)
        PushTransform();
    pdf_->MoveTo(Pt(p));
    if (push)
        PopTransform();
    // The move is also remembered: PrepareForLine sends it once more after it has made sure that a
    // path is open.
    movePending_ = true;
    pendingMove_ = Pt(p);
}

// Common start of lines and Beziers. It needs an open page, which its callers have checked. A path
// that is already open is kept, so a filled path begun by the caller stays filled.
void hvnPDFDrawArea::PrepareForLine()
{
    if (!GetPathOpen())
        BeginPath(false);
    // Sent after BeginPath, so that the segment starts from this point within the path just begun.
    if (movePending_) {
        pdf_->MoveTo(pendingMove_);
        movePending_ = false;
    }
    pdf_->SetStrokeColour(Word(lineColour_));
}

void hvnPDFDrawArea::LineTo(const Point& point)
{
    if (!pdf_)
        return;
    if (!Painting()) {
        pdf_->EndPath();
        return;
    }
    const Point p = TransformPoint(point);
    const bool push = GetNonUniform();
    if (push)
        PushTransform();
    PrepareForLine();
    SetCurrentPoints(point, p);
    pdf_->LineTo(Pt(p));
    if (push)
        PopTransform();
}

// Adds the offset to the untransformed current point, as LineTo applies the transformation itself.
void hvnPDFDrawArea::LineRelative(const Point& offset)
{
    const Point user = GetCurrentPoint();
    LineTo(Point(user.x + offset.x, user.y + offset.y));
}

void hvnPDFDrawArea::CubicBezier(const Point& target, const Point& control1, const Point& control2)
{
    if (!pdf_)
        return;
    if (!Painting()) {
        pdf_->EndPath();
        return;
    }
    const Point e = TransformPoint(target);
    const Point k1 = TransformPoint(control1);
    const Point k2 = TransformPoint(control2);
    const bool push = GetNonUniform();
    if (push)
        PushTransform();
    PrepareForLine();
    // The writer takes the control points first and the end last, unlike this method's own
    // parameters.
    pdf_->Bezier3(Pt(k1), Pt(k2), Pt(e));
    if (push)
        PopTransform();
    SetCurrentPoints(target, e);
}

void hvnPDFDrawArea::QuadraticBezier(const Point& target, const Point& control)
{
    // The quadratic as the cubic of the same curve.
    const Point s = GetCurrentPoint();
    // Each cubic control point lies two thirds of the way from an end to the quadratic one. From 0
    // to 600 with control 300 they come to 200 and 400, rounded to whole micrometres.
    const auto third = [](long from, long to) { return from + std::lround(2.0 / 3.0 * (to - from)); };
    CubicBezier(target, Point(third(s.x, control.x), third(s.y, control.y)),
                Point(third(target.x, control.x), third(target.y, control.y)));
}

// Draws from the current device point around the centre, with the radius taken from the target.
// Direction -1 runs clockwise, any other value counter-clockwise.
void hvnPDFDrawArea::Arc(const Point& target, const Point& centre, std::int32_t direction)
{
    if (!pdf_)
        return;
    if (!GetPathOpen())
        BeginPath(false);
    const Point user = target;
    const Point c = TransformPoint(centre);
    const Point e = TransformPoint(target);
    const bool push = GetNonUniform();
    if (push)
        PushTransform();
    movePending_ = false;
    const double radius = std::hypot(static_cast<double>(e.x - c.x), static_cast<double>(e.y - c.y));
    // With the target on the centre there is no radius and no angle, so a line is drawn instead.
    // The transform is popped before that, because LineTo pushes its own.
    if (radius < 1e-6) {
        if (push)
            PopTransform();
        LineTo(user);
        return;
    }
    // MoveTo and the segment methods keep this device point up to date; the start angle comes from
    // it, not from the writer.
    const Point from = GetDeviceCurrentPoint();
    const double start = std::atan2(static_cast<double>(from.y - c.y), static_cast<double>(from.x - c.x));
    double end = std::atan2(static_cast<double>(e.y - c.y), static_cast<double>(e.x - c.x));
    const bool clockwise = direction == -1;
    // A full turn when the arc ends where it starts.
    if (std::fabs(end - start) < 1e-12)
        end = clockwise ? start - 2.0 * std::numbers::pi : start + 2.0 * std::numbers::pi;
    pdf_->Arc(Pt(c), radius / MicrometresPerPoint, start, end, clockwise);
    if (push)
        PopTransform();
    SetCurrentPoints(user, e);
}

// The radius is only converted to points; the pushed matrix takes care of scaling when the
// transformation is not uniform.
void hvnPDFDrawArea::Circle(const Point& centre, std::int32_t radius)
{
    if (!pdf_)
        return;
    // The circle is filled only if a filled path is already open; otherwise it begins an unfilled
    // one.
    BeginPath(GetPathOpen() && GetFillMode());
    const Point c = TransformPoint(centre);
    const bool push = GetNonUniform();
    if (push)
        PushTransform();
    movePending_ = false;
    pdf_->Circle(Pt(c), radius / MicrometresPerPoint);
    if (push)
        PopTransform();
}

void hvnPDFDrawArea::Rectangle(const Point& a, const Point& b, std::int32_t radius)
{
    if (!pdf_)
        return;
    BeginPath(GetPathOpen() && GetFillMode());
    // The corners go untransformed; the whole transform goes to the page.
    SetRotation(GetRotation());
    // Unlike the other primitives, this pushes the transform in every case: the matrix carries
    // rotation, scale and the offset after them, while the offset before them is added to the
    // corner by hand below.
    PushTransform();
    movePending_ = false;
    const Point pre = GetPreOffset();
    const double x = (a.x + pre.x) / MicrometresPerPoint;
    const double y = (a.y + pre.y) / MicrometresPerPoint;
    const double w = (b.x - a.x) / MicrometresPerPoint;
    const double h = (b.y - a.y) / MicrometresPerPoint;
    // The radius is limited to half of the shorter side, so the corner arcs cannot overlap: a
    // radius of 3 mm on a 10 x 4 mm rectangle becomes 2 mm.
    const double r = std::min({std::fabs(radius / MicrometresPerPoint), std::fabs(w) / 2.0, std::fabs(h) / 2.0});
    // Sorted, so the path below runs counter-clockwise from the lower left corner whichever
    // corners were given.
    const double x0 = std::min(x, x + w), x1 = std::max(x, x + w);
    const double y0 = std::min(y, y + h), y1 = std::max(y, y + h);
    const double pi = std::numbers::pi;
    // Four sides joined by quarter turns; each arc starts at the angle where the side before it
    // ends, beginning with -90 degrees at the lower right.
    if (r > 0.0) {
        pdf_->MoveTo(PointD(x0 + r, y0));
        pdf_->LineTo(PointD(x1 - r, y0));
        pdf_->Arc(PointD(x1 - r, y0 + r), r, -pi / 2, 0.0, false);
        pdf_->LineTo(PointD(x1, y1 - r));
        pdf_->Arc(PointD(x1 - r, y1 - r), r, 0.0, pi / 2, false);
        pdf_->LineTo(PointD(x0 + r, y1));
        pdf_->Arc(PointD(x0 + r, y1 - r), r, pi / 2, pi, false);
        pdf_->LineTo(PointD(x0, y0 + r));
        pdf_->Arc(PointD(x0 + r, y0 + r), r, pi, 1.5 * pi, false);
    } else {
        pdf_->MoveTo(PointD(x0, y0));
        pdf_->LineTo(PointD(x1, y0));
        pdf_->LineTo(PointD(x1, y1));
        pdf_->LineTo(PointD(x0, y1));
    }
    pdf_->ClosePath();
    PopTransform();
}

// Changes only the width on the page; lineWidth_ keeps its value, and FlushPath returns to it in
// weigh mode 3.
void hvnPDFDrawArea::ResetLineWidth()
{
    lineWidthPt_ = 0.2;
    if (pdf_)
        pdf_->SetLineWidth(0.2);
}

// Open sets the page width back to 0.2 points, so a width meant for the page has to be set after
// it.
void hvnPDFDrawArea::SetLineWidth(std::int32_t width)
{
    TDrawArea::SetLineWidth(width);
    lineWidthPt_ = width / MicrometresPerPoint;
    if (pdf_)
        pdf_->SetLineWidth(lineWidthPt_);
}

void hvnPDFDrawArea::SetLineColor(const Color& colour)
{
    TDrawArea::SetLineColor(colour);
    if (pdf_)
        pdf_->SetStrokeColour(Word(colour));
}

// A hatch carries its colour within the pattern, so a change of either colour or style sends both
// together.
void hvnPDFDrawArea::SendFillColour()
{
    if (!pdf_)
        return;
    if (fillStyle_ == StyleCrossDiagHatch)
        pdf_->SetFillHatch(DiagonalCross, Word(fillColour_), 0.1, 2.0);
    else
        pdf_->SetFillColour(Word(fillColour_));
}

void hvnPDFDrawArea::SetFillColor(const Color& colour)
{
    TDrawArea::SetFillColor(colour);
    SendFillColour();
}

void hvnPDFDrawArea::SetFillStyle(std::int32_t style)
{
    TDrawArea::SetFillStyle(style);
    SendFillColour();
}

void hvnPDFDrawArea::SetLineStyle(std::int32_t style)
{
    TDrawArea::SetLineStyle(style);
    if (!pdf_)
        return;
    switch (style) {
    case StyleSolid:
        // Solid also sends the colour again, because a cross hatch may have taken its place for
        // strokes.
        pdf_->ResetDash();
        pdf_->SetStrokeColour(Word(lineColour_));
        break;
    case StyleDash:
        pdf_->SetDashPattern({2, 2}, 0.0);
        break;
    case StyleUserDash:
        // Without dashes the pattern on the page stays as it is.
        if (!dashes_.empty())
            pdf_->SetDashPattern(DashLengths(DashText(dashes_)), 0.0);
        break;
    case StyleCrossDiagHatch:
        pdf_->SetStrokeHatch(DiagonalCross, Word(lineColour_), 0.1, 2.0);
        break;
    default:
        break;
    }
}

void hvnPDFDrawArea::SetDashPattern(const DashPattern& dashes)
{
    TDrawArea::SetDashPattern(dashes);
    // Setting the current style again sends the new dashes at once if the user dash is in use.
    SetLineStyle(lineStyle_);
}

// Paints the collected path and closes it in the base class. Colours, dash and hatch are sent
// again for each path, because the mask colours and the dash reset below change what the page
// holds.
void hvnPDFDrawArea::FlushPath()
{
    if (GetOutputSuspended() || !GetPathOpen())
        return;
    if (!pdf_) {
        BaseFlush();
        return;
    }
    // Paths of the primitives are not painted under the outline clip.
    if (clipToOutline) {
        pdf_->EndPath();
        BaseFlush();
        return;
    }
    if (!Painting()) {
        pdf_->EndPath();
        return;
    }
    // Mode 3 paints with the width kept in the base class, whatever width was last sent to the
    // page.
    const std::int32_t mode = GetWeighMode();
    if (mode == 3)
        SetLineWidth(lineWidth_);

    Color fill = fillColour_;
    Color line = lineColour_;
    // Without colour output the page is a black and white mask. In mode 1 a light grey fill turns
    // both fill and line white, and any other fill turns both black; the remaining modes paint
    // white surfaces with black lines.
    if (!colourOutput) {
        const bool grey = fillColour_ == LightGrey;
        fill = mode == 1 && !grey ? Black : White;
        line = mode == 1 && grey ? White : Black;
    }
    if (fillStyle_ == StyleCrossDiagHatch)
        pdf_->SetFillHatch(DiagonalCross, Word(fill), 0.1, 2.0);
    else
        pdf_->SetFillColour(Word(fill));
    pdf_->SetStrokeColour(Word(line));

    // Sent for each path, as the dash is reset after painting.
    if (lineStyle_ == StyleDash)
        pdf_->SetDashPattern({2, 2}, 0.0);
    else if (lineStyle_ == StyleUserDash && !dashes_.empty())
        pdf_->SetDashPattern(DashLengths(DashText(dashes_)), 0.0);
    if (mode == 2)
        pdf_->SetLineWidth(0.2);
    // Comes after the plain stroke colour, which it replaces. The hatch grows with the line width:
    // 1000 micrometres give 0.05 and 1.
    if (lineStyle_ == StyleCrossDiagHatch)
        pdf_->SetStrokeHatch(DiagonalCross, Word(line), lineWidth_ / 20000.0, lineWidth_ / 1000.0);

    if (GetFillMode()) {
        // A transparent surface in these modes shows only its outline, closed first so that the
        // last side is drawn as well.
        if ((mode == 1 || mode == 2 || mode == 3) && fillStyle_ == StyleTransparent) {
            pdf_->ClosePath();
            pdf_->StrokePath();
        } else {
            pdf_->FillPath(colourOutput);
        }
    } else {
        pdf_->StrokePath();
    }
    pdf_->ResetDash();
    // The mask colours were for this path only: printables paint in the
    // colours kept.
    if (!colourOutput)
        ReapplyDrawingState();
    BaseFlush();
}

// Emits all the paths as one path and paints them in a single step. The points get the given
// deformation, not the area's own offsets and rotation, and the open path of the primitives is not
// consulted.
void hvnPDFDrawArea::DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                                   bool fill)
{
    if (!pdf_)
        return;
    const Halvorn::Transformation transformation(deformation, PointD());
    for (const Halvorn::Path& path : paths)
        EmitPath(path, transformation);
    // A colour equal to NoColour switches its part off. With both off the path is still ended, so
    // that it does not run into the next one.
    const bool lineWhite = lineColour_ == NoColour;
    if (fill && fillColour_ != NoColour)
        pdf_->FillPath(!lineWhite);
    else if (!lineWhite)
        pdf_->StrokePath();
    else
        pdf_->EndPath();
}

// Adds the shape to the writer's current path without painting it, so that callers can gather
// several shapes before they clip, fill or stroke.
void hvnPDFDrawArea::EmitPath(const Halvorn::Path& shape, const Halvorn::Transformation& transformation)
{
    if (!pdf_)
        return;
    // Transformed before the NURBS are replaced, so the replacement works at the size that is
    // drawn. It has to happen before the loop, which has no case for NURBS.
    const Path placed = Halvorn::TransformPath(transformation, shape);
    const Path path = Halvorn::ReplaceNurbs(placed, Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
    pdf_->MoveTo(PathPt(path.Start()));
    // Segments hold no start of their own; this follows the end of the last one, and arcs, circles
    // and ellipses are computed from it, so each case must move it on.
    PointD at = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        switch (Path::KindOf(segment)) {
        case Path::Kind::Polyline:
            for (const PointD& p : std::get<Path::SeqPolyline>(segment).points) {
                pdf_->LineTo(PathPt(p));
                at = p;
            }
            break;
        case Path::Kind::Arc: {
            const auto& seq = std::get<Path::SeqArc>(segment);
            const Halvorn::Arc arc(seq.sweep, at, seq.end);
            // An almost straight arc has a huge radius and a far centre, so it is written as a
            // line.
            if (arc.IsFlat(1e-4)) {
                pdf_->LineTo(PathPt(seq.end));
            } else {
                const double start = arc.StartParameter();
                pdf_->Arc(PathPt(arc.Center()), arc.Radius() * 1000.0 / MicrometresPerPoint, start, start + seq.sweep,
                          seq.sweep < 0.0);
            }
            at = seq.end;
            break;
        }
        case Path::Kind::Circle: {
            const auto& seq = std::get<Path::SeqCircle>(segment);
            // The radius is the distance from the running point to the centre, so it must be taken
            // before the point moves on.
            pdf_->Circle(PathPt(seq.centre), Halvorn::Length(at - seq.centre) * 1000.0 / MicrometresPerPoint);
            at = seq.point;
            break;
        }
        case Path::Kind::Bezier2: {
            const auto& seq = std::get<Path::SeqBezier2>(segment);
            pdf_->Bezier2(PathPt(seq.control), PathPt(seq.end));
            at = seq.end;
            break;
        }
        case Path::Kind::Bezier3: {
            const auto& seq = std::get<Path::SeqBezier3>(segment);
            pdf_->Bezier3(PathPt(seq.control1), PathPt(seq.control2), PathPt(seq.end));
            at = seq.end;
            break;
        }
        case Path::Kind::Ellipse: {
            // An ellipse is written as short lines; if the linearisation yields no points, the
            // running point stays where it is.
            const Halvorn::Polyline flat =
                Path::CurveOf(segment, at).Curve().Linearize(Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
            for (const PointD& p : flat.Points())
                pdf_->LineTo(PathPt(p));
            if (!flat.Points().empty())
                at = flat.Points().back();
            break;
        }
        default:
            throw Halvorn::Error("Unsupported Surface-Type");
        }
    }
}

// Makes the image stored under key 100 the fill of the page. A missing or invalid image, or an
// angle that is not a quarter turn, leaves the present fill. An image 300 pixels wide covers 72
// points, one inch. Fill colours sent later, as by FlushPath, take its place.
void hvnPDFDrawArea::SetPatternFill(const PatternImages& patterns, double angle)
{
    if (!pdf_)
        return;
    const auto found = patterns.find(100);
    if (found == patterns.end())
        return;
    const int quadrant = PatternQuadrant(angle);
    if (quadrant > 3 || !found->second.IsOk())
        return;
    const wxImage image = RotateByQuadrant(TintPattern(found->second, GetColorKey(), 1.0), quadrant);
    const int w = image.GetWidth(), h = image.GetHeight();
    // The writer is given four bytes a pixel, so each RGB triple is copied and followed by a full
    // alpha.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const unsigned char* rgb = image.GetData();
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) {
        std::memcpy(&pixels[4 * i], rgb + 3 * i, 3);
        pixels[4 * i + 3] = 255;
    }
    // At 300 dots per inch.
    pdf_->SetFillImage(pixels.data(), w, h, w * 72.0 / 300.0, h * 72.0 / 300.0);
}

// Places one page of a PDF document at once, so that what is drawn later lies above it. Only the
// translation of the placement is used here.
void hvnPDFDrawArea::PDFPut(const Halvorn::PWCore::DecorationGraphic& picture, const Halvorn::Transformation& placement,
                            std::int32_t, std::int32_t)
{
    if (!pdf_ || !picture.document)
        return;
    const PointD t = placement.Translation();
    // The offset is in micrometres and the translation in millimetres: an offset of 2500 and a
    // translation of 10 give position 12500.
    const Point position(std::lround((picture.placementOffset.x / 1000.0 + t.x) * 1000.0),
                         std::lround((picture.placementOffset.y / 1000.0 + t.y) * 1000.0));
    // Checked before anything is recorded, so a refused document does not get as far as the
    // import.
    if (placeholdersForRefused && Halvorn::RefusalOfGraphic(picture.document->GetBuffer())) {
        PutPlaceholder(picture, position);
        return;
    }
    placedDocuments_.push_back(picture.document);
    ++placedCount_;
    PlacedPage record;
    record.document = picture.document;
    record.position = position;
    record.sequence = placedCount_;
    record.page = picture.page;
    placedPages_.push_back(record);
    ImportPlacedPages();
    InsertEnhancedPages();
    // The drawing that follows expects the colours and line width kept in this area.
    ReapplyDrawingState();
}

// Draws a substitute image in the place and size of a picture whose document is refused.
void hvnPDFDrawArea::PutPlaceholder(const Halvorn::PWCore::DecorationGraphic& picture, const Point& position)
{
    Halvorn::TellRefusalOnce(picture.document->GetBuffer());
    const double width = picture.size.x / MicrometresPerPoint;
    const double height = picture.size.y / MicrometresPerPoint;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(width > 0.0) || !(height > 0.0))
        return;
    // Two pixels a point, at most 1024 each way.
    const double scale = std::min({2.0, 1024.0 / width, 1024.0 / height});
    // A picture of 1000 x 100 points gets the scale 1.024 and so 1024 x 102 pixels; a very thin
    // one still gets one pixel each way.
    const auto columns = static_cast<std::int32_t>(std::max(1.0, std::round(width * scale)));
    const auto rows = static_cast<std::int32_t>(std::max(1.0, std::round(height * scale)));
    std::vector<std::uint32_t> words(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0u);
    Halvorn::DrawPdfPlaceholder(words.data(), columns, rows);
    std::vector<std::uint8_t> pixels(words.size() * 4);
    // Takes the lowest byte of each word first by shifting, so the result does not depend on the
    // byte order of the machine: 0x11223344 becomes 44, 33, 22, 11.
    for (std::size_t i = 0; i < words.size(); ++i)
        for (int c = 0; c < 4; ++c)
            pixels[4 * i + c] = static_cast<std::uint8_t>(words[i] >> (8 * c));
    pdf_->SaveGraphicState();
    pdf_->InsertRawImage(pixels.data(), columns, rows, position.x / MicrometresPerPoint,
                         position.y / MicrometresPerPoint, width, height);
    pdf_->RestoreGraphicState();
    ReapplyDrawingState();
}

// Fetches the recorded pages into the writer and stores their handles. Each document is opened
// once for its records: the inner loop serves the other records of the same document too, and the
// outer loop then passes over them.
void hvnPDFDrawArea::ImportPlacedPages()
{
    for (std::size_t i = 0; i < placedPages_.size(); ++i) {
        if (placedPages_[i].imported)
            continue;
        const Halvorn::PdfDocument* document = placedPages_[i].document;
        Halvorn::DynaPDFInstance instance;
        Halvorn::OpenPdfDocument(instance, *document, true);
        const std::vector<char>& bytes = instance.GetBytes();
        Halvorn::PdfBuffers::PdfDocument buffer;
        if (!bytes.empty()) {
            // A copy of its own with shared ownership, because the instance and its bytes end with
            // this pass of the loop.
            buffer.data = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[bytes.size()]);
            std::memcpy(buffer.data.get(), bytes.data(), bytes.size());
            buffer.size = bytes.size();
        }
        const std::int32_t count = instance.PageCount();
        for (std::int32_t page = 2; page <= count; ++page) {
            const auto record = std::find_if(placedPages_.begin(), placedPages_.end(), [&](const PlacedPage& r) {
                return !r.imported && r.document == document && r.page == page;
            });
            if (record == placedPages_.end())
                continue;
            // Marked before the attempt, so a page that fails is not tried again. The handle -1
            // makes InsertEnhancedPages report it and leave it out.
            record->imported = true;
            try {
                record->handle = buffer.data ? pdf_->ImportPage(buffer, page) : -1;
            } catch (const Halvorn::Error&) {
                record->handle = -1;
            }
        }
    }
}

// Puts the imported pages on the page and empties the list, so each record is placed or reported
// once.
void hvnPDFDrawArea::InsertEnhancedPages()
{
    if (placedPages_.empty())
        return;
    // Sorted from last to first because the loop takes records from the back: the earliest is
    // placed first and later ones lie above it.
    std::sort(placedPages_.begin(), placedPages_.end(),
              [](const PlacedPage& a, const PlacedPage& b) { return a.sequence > b.sequence; });
    // The page stays open and keeps its origin, margin shift and clip, so
    // that a placed page lands where the drawing at its position does.
    while (!placedPages_.empty()) {
        // A copy, as pop_back destroys the element.
        const PlacedPage record = placedPages_.back();
        placedPages_.pop_back();
        if (record.handle < 0) {
            wxLogger(wxLOG_Warning, "Export/PDF", __LINE__, "insertEnhancedPages", wxLOG_COMPONENT)
                .Log("%s", wxGetTranslation(wxString::FromUTF8("PDF Export Bild: konnte nicht eingefügt werden.")));
            continue;
        }
        // Saving and restoring limits the shift to this one placed page.
        pdf_->SaveGraphicState();
        pdf_->SetMatrix({1, 0, 0, 1, record.position.x / MicrometresPerPoint, record.position.y / MicrometresPerPoint});
        pdf_->PlaceTemplate(record.handle, PointD(), PointD());
        pdf_->RestoreGraphicState();
    }
}

// Sends the kept fill, stroke colour and line width to the page again after something else has
// changed them. It needs an open page, which the callers have checked.
void hvnPDFDrawArea::ReapplyDrawingState()
{
    SendFillColour();
    pdf_->SetStrokeColour(Word(lineColour_));
    pdf_->SetLineWidth(lineWidthPt_);
}
