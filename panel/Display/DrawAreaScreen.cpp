/*
 * Draws pen paths, lines, rectangles, gradients, pattern fills and whole shapes on a wxDC, either
 * as pixel polygons or, in the derived class, as paths of a wxGraphicsContext that keep arcs and
 * Béziers as curves. Moves and lines gather in an open path, and a flush turns that path into
 * pixels, closes fills first and then hands over to BaseFlush. Style setters record the value in
 * the base class where it keeps one and, when Styling() allows, copy it into the pen or brush of
 * the context. The derived class can also gather plain strokes into an element picture, which has
 * to be ended before other drawing so that the painting order holds.
 */
#include "Display/DrawAreaScreen.h"

#include "Display/PatternFill.h"
#include "Other/ArcAndSegmentTests.h"

#include "Curves/AbsCurveVar.h"
#include "Curves/Arc.h"
#include "Geometry/Deformation.h"
#include "Geometry/Polyline.h"
#include "Geometry/Transformation.h"
#include "Paths/NurbsReplacement.h"
#include "Paths/Path.h"
#include "Paths/PathTransformation.h"
#include "Support/Goof.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {

using Point = TDrawArea::Point;
using Halvorn::Detail::RoundToInt32;

wxColour ToColour(const TDrawArea::Color& c)
{
    return wxColour(c[0], c[1], c[2], c[3]);
}

// Adds the lines of one graphics path. While stroking, a line that doubles
// back over the previous one (its end on that line, or that line's start on
// it) starts anew at the previous line's start, so that the turn gets no
// join spike; arcs and curves end a run of lines.
class LineRun {
public:
    LineRun(wxGraphicsPath& path, bool stroking) : path_(path), stroking_(stroking) {}

    void MoveTo(const wxPoint2DDouble& p)
    {
        path_.MoveToPoint(p);
        Ended(p);
    }
    // After an arc or a curve that ends at p.
    void CurveTo(const wxPoint2DDouble& p) { Ended(p); }
    void LineTo(const wxPoint2DDouble& q)
    {
        // At least one line must have been added since the last move or curve, as otherwise
        // before_ equals last_ and there is no line to turn back over. For example, after (0,0) to
        // (10,0), a line to (4,0) or to (-5,0) restarts at (0,0); the new line then covers the
        // stretch the turn would have covered.
        if (stroking_ && lines_ > 0 && (OnSegment(q, last_, before_) || OnSegment(before_, last_, q))) {
            path_.MoveToPoint(before_);
            last_ = before_;
        }
        path_.AddLineToPoint(q);
        // After a restart last_ already holds the old start, so before_ and last_ again describe
        // the line just added and the next call can compare against it.
        before_ = last_;
        last_ = q;
        ++lines_;
    }
    const wxPoint2DDouble& Last() const { return last_; }

private:
    static bool OnSegment(const wxPoint2DDouble& p, const wxPoint2DDouble& a, const wxPoint2DDouble& b)
    {
        return IsPointOnSegment(p.m_x, p.m_y, a.m_x, a.m_y, b.m_x, b.m_y, 0.001);
    }
    // Setting both points to p and the count to zero keeps the next line from being compared with
    // one that lies before the move or curve.
    void Ended(const wxPoint2DDouble& p)
    {
        before_ = last_ = p;
        lines_ = 0;
    }

    wxGraphicsPath& path_;
    bool stroking_;
    wxPoint2DDouble last_;
    wxPoint2DDouble before_;
    int lines_ = 0;
};

} // namespace

TDrawAreaScreen::TDrawAreaScreen()
    : defaultPen_(*wxBLACK, 1, wxPENSTYLE_SOLID), defaultBrush_(*wxWHITE, wxBRUSHSTYLE_SOLID)
{
    // One pixel stands for 1000 drawing units until SetViewTransform sets another scale. The scale
    // is used as a divisor throughout, so it must not be zero.
    deviceScale_ = 1000.0;
}

TDrawAreaScreen::~TDrawAreaScreen()
{
    // A path still open is drawn here rather than lost. Virtual calls made from this destructor
    // reach only this class's versions, so a derived class has to flush in its own destructor if
    // it wants its own overrides to take part.
    SetWindow(nullptr);
    if (GetPathOpen() && !GetOutputSuspended())
        ScreenFlush();
}

void TDrawAreaScreen::AttachDC(wxDC* dc)
{
    // The new context must be stored before Reset, which puts the default pen and brush into dc_.
    dc_ = dc;
    Reset();
}

void TDrawAreaScreen::Reset()
{
    TDrawArea::Reset();
    // Styling() guards the use of dc_ here and in the setters below, which dereference it with no
    // check of their own.
    if (!Styling())
        return;
    dc_->SetPen(defaultPen_);
    const wxBrush& brush = dc_->GetBrush();
    // A brush of this style comes from SetPatternFill. It is left in place, so a pattern chosen
    // earlier survives a reset while other brushes go back to the default.
    if (!(brush.IsOk() && brush.GetStyle() == wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE))
        dc_->SetBrush(defaultBrush_);
}

void TDrawAreaScreen::SetViewTransform(const Point& pixelOffset, const Point& origin, std::int32_t viewHeight,
                                       double deviceScale)
{
    pixelOffset_ = pixelOffset;
    origin_ = origin;
    viewHeight_ = viewHeight;
    deviceScale_ = deviceScale;
}

void TDrawAreaScreen::SetLineWidth(std::int32_t width)
{
    TDrawArea::SetLineWidth(width);
    if (!Styling())
        return;
    wxPen pen = dc_->GetPen();
    // Widths arrive in drawing units and are never thinner than one pixel on screen: at a scale of
    // 1000, a width of 2600 gives 3 and a width of 250 rounds to 0 and becomes 1. The pen is
    // copied, changed and set again because the context hands it out as read-only.
    pen.SetWidth(std::max(1, RoundToInt32(width / deviceScale_)));
    dc_->SetPen(pen);
}

void TDrawAreaScreen::SetLineColor(const Color& colour)
{
    TDrawArea::SetLineColor(colour);
    if (!Styling())
        return;
    wxPen pen = dc_->GetPen();
    pen.SetColour(ToColour(colour));
    dc_->SetPen(pen);
}

void TDrawAreaScreen::SetFillColor(const Color& colour)
{
    TDrawArea::SetFillColor(colour);
    if (!Styling())
        return;
    wxBrush brush = dc_->GetBrush();
    brush.SetColour(ToColour(colour));
    dc_->SetBrush(brush);
}

void TDrawAreaScreen::SetFillStyle(std::int32_t style)
{
    TDrawArea::SetFillStyle(style);
    if (!Styling())
        return;
    wxBrush brush = dc_->GetBrush();
    brush.SetStyle(static_cast<wxBrushStyle>(style));
    dc_->SetBrush(brush);
}

void TDrawAreaScreen::SetLineStyle(std::int32_t style)
{
    TDrawArea::SetLineStyle(style);
    if (!Styling())
        return;
    wxPen pen = dc_->GetPen();
    pen.SetStyle(static_cast<wxPenStyle>(style));
    dc_->SetPen(pen);
}

void TDrawAreaScreen::SetDashPattern(const DashPattern& dashes)
{
    if (!Styling())
        return;
    wxPen pen = dc_->GetPen();
    if (dashes.size() >= 2) {
        // Only the first two entries are used, and a shorter pattern leaves the pen's dashes as
        // they were. The values are copied to a member because wxPen keeps just the pointer to the
        // array, which therefore has to outlive the pen's use of it. The dashes show only while
        // the pen has the user-dash style.
        dashes_.assign(dashes.begin(), dashes.begin() + 2);
        pen.SetDashes(2, dashes_.data());
    }
    dc_->SetPen(pen);
}

void TDrawAreaScreen::SetDefaultLineStyle(std::int32_t style)
{
    // This changes the stored pen only; the context takes it over at the next Reset. The same goes
    // for the default dashes and the default fill colour.
    defaultPen_.SetStyle(static_cast<wxPenStyle>(style));
}

void TDrawAreaScreen::SetDefaultDashPattern(const DashPattern& dashes)
{
    TDrawArea::SetDefaultDashPattern(dashes);
    if (!dashes.empty()) {
        // The array lives in a member for the same reason as in SetDashPattern: defaultPen_ refers
        // to it and does not own it. An empty pattern keeps the earlier dashes.
        defaultDashes_.assign(dashes.begin(), dashes.end());
        defaultPen_.SetDashes(static_cast<int>(defaultDashes_.size()), defaultDashes_.data());
    }
}

void TDrawAreaScreen::SetDefaultFillColor(const Color& colour)
{
    // The fourth component of the colour is ignored, so the default fill is opaque.
    defaultBrush_.SetColour(wxColour(colour[0], colour[1], colour[2], 255));
}

void TDrawAreaScreen::MoveTo(const Point& point)
{
    EndPictureBeforeDrawing();
    // A stroke is sent off before the pen jumps, because ScreenFlush draws the points of a stroke
    // as one connected line and would join two sub-paths. A fill stays open instead, and the move
    // starts a further outline in it.
    if (GetPathOpen() && !GetFillMode())
        FlushPath();
    if (!GetPathOpen())
        BeginPath(false);
    TDrawArea::MoveTo(point);
}

void TDrawAreaScreen::LineTo(const Point& point)
{
    EndPictureBeforeDrawing();
    const std::int32_t width = GetLineWidth();
    const std::int32_t outline = GetOutlineWidth();
    // A line more than 10 units wider than its outline width is drawn as a filled band with a
    // border, provided no path is open. A negative outline width turns this off.
    if (outline >= 0 && outline < width - 10 && !GetPathOpen()) {
        const Color fill = GetFillColor();
        const Point start = GetCurrentPoint();
        SetFillColor(GetLineColor());
        SetLineWidth(outline);
        const double dx = static_cast<double>(point.x - start.x);
        const double dy = static_cast<double>(point.y - start.y);
        const double length = std::hypot(dx, dy);
        // The border pen adds half its own width outside the corners, so they sit only half the
        // difference from the axis. With width 300 and outline 100, half is 100; a line from (0,0)
        // to (1000,0) gives t = (0,100) and corners at y = 100 and -100, and the pen's 50 more
        // bring each side to 150. A line of length zero gets a zero offset, which avoids the
        // division.
        const double half = (width - outline) / 2.0;
        const Point t =
            length > 0.0 ? Point(RoundToInt32(-dy / length * half), RoundToInt32(dx / length * half)) : Point(0, 0);
        BeginPath(true);
        TDrawArea::MoveTo(Point(start.x + t.x, start.y + t.y));
        TDrawArea::LineTo(Point(start.x - t.x, start.y - t.y));
        TDrawArea::LineTo(Point(point.x - t.x, point.y - t.y));
        TDrawArea::LineTo(Point(point.x + t.x, point.y + t.y));
        TDrawArea::LineTo(Point(start.x + t.x, start.y + t.y));
        FlushPath();
        // The band leaves the current point at the line's end.
        TDrawArea::MoveTo(point);
        SetFillColor(fill);
        SetLineWidth(width);
        return;
    }
    // The start has to be read before the base call moves the current point. With a path open
    // nothing is drawn yet; the new point waits for the flush.
    const Point from = GetDeviceCurrentPoint();
    TDrawArea::LineTo(point);
    if (!GetPathOpen() && dc_)
        dc_->DrawLine(ToDevice(from), ToDevice(GetDeviceCurrentPoint()));
}

void TDrawAreaScreen::Rectangle(const Point& a, const Point& b, std::int32_t radius)
{
    EndPictureBeforeDrawing();
    const std::int32_t w = GetLineWidth();
    const std::int32_t o = GetOutlineWidth();
    const Point lo(std::min(a.x, b.x), std::min(a.y, b.y));
    const Point hi(std::max(a.x, b.x), std::max(a.y, b.y));
    if (o < 0 || o >= w - 10) {
        if (GetPathOpen() && o / 2 > radius)
            radius = (o - w) / 2;
        TDrawArea::Rectangle(a, b, radius);
        return;
    }
    // e is how far the two outlines lie outside and inside the given rectangle, and the pen is
    // narrowed to match. With w = 300, o = 100 and radius 80, the pen becomes 160 wide and e is
    // 70; half the pen then reaches 70 + 80 = 150 to either side, which is half of w. The outer
    // radius becomes 150 and the inner one 10. If the radius is at least w / 2, e stays 0 and the
    // pen keeps its full width.
    std::int32_t e = 0;
    if (w / 2 > radius) {
        e = (w - std::max(2 * radius, o)) / 2;
        SetLineWidth(std::max(2 * radius, o));
    }
    // A negative outline width keeps a LineTo made meanwhile on its plain branch.
    SetOutlineWidth(-1);
    std::int32_t outer = radius > 0 ? radius + e : 0;
    const std::int32_t inner = radius > e ? radius - e : 0;
    if (GetPathOpen()) {
        if (o / 2 > outer)
            outer = (o - GetLineWidth()) / 2;
        TDrawArea::Rectangle(Point(lo.x - e, lo.y - e), Point(hi.x + e, hi.y + e), outer);
    } else {
        SetFillColor(GetLineColor());
        BeginPath(true);
        TDrawArea::Rectangle(Point(lo.x - e, lo.y - e), Point(hi.x + e, hi.y + e), outer);
        if (hi.x - lo.x > e && hi.y - lo.y > e) {
            BeginPath(true);
            TDrawArea::Rectangle(Point(lo.x + e, lo.y + e), Point(hi.x - e, hi.y - e), inner);
        }
    }
    // The flush draws with the narrowed pen, so it must come before the widths are put back. It
    // also sends off a path that the caller had open.
    FlushPath();
    SetLineWidth(w);
    SetOutlineWidth(o);
}

// The points of the polygons lie one after another in a single array, and counts says how many
// belong to each. Under the odd-even rule an outline within another one cuts a hole, so outlines
// that belong together must come in the same call.
void TDrawAreaScreen::FillPolygons(int count, const int* counts, const wxPoint* points)
{
    EndPictureBeforeDrawing();
    if (!dc_ || count <= 0)
        return;
    if (count == 1)
        dc_->DrawPolygon(counts[0], points, 0, 0, wxODDEVEN_RULE);
    else
        dc_->DrawPolyPolygon(count, counts, points, 0, 0, wxODDEVEN_RULE);
}

void TDrawAreaScreen::PrepareFlush()
{
    if (GetFillMode())
        ClosePath();
    DropEmptyLastSubPath();
}

// Flattens the open path into pixel points and draws them as one fill or one line. Only the end
// point of each part is used, not its curve parameters.
void TDrawAreaScreen::ScreenFlush()
{
    PrepareFlush();
    std::vector<wxPoint> points;
    std::vector<int> counts;
    for (const Halvorn::PenStroke& path : GetPaths()) {
        points.push_back(ToDevice(path.start));
        for (const Halvorn::PenPart& part : path.parts)
            points.push_back(ToDevice(part.point));
        // The extra one is the start point, which is not among the parts: sub-paths of 3 and 4
        // parts give counts of 4 and 5 and nine points in all.
        counts.push_back(static_cast<int>(path.parts.size() + 1));
    }
    if (!counts.empty()) {
        if (GetFillMode())
            FillPolygons(static_cast<int>(counts.size()), counts.data(), points.data());
        else if (dc_)
            dc_->DrawLines(static_cast<int>(points.size()), points.data());
    }
    BaseFlush();
}

void TDrawAreaScreen::FlushPath()
{
    EndPictureBeforeDrawing();
    // While output is suspended the path is left open and untouched, so a later flush can still
    // draw it.
    if (GetPathOpen() && !GetOutputSuspended())
        ScreenFlush();
}

void TDrawAreaScreen::DrawPrintable(const std::vector<Halvorn::Path>& paths,
                                    const Halvorn::DeformationInfo& deformation, bool fill)
{
    const Halvorn::Transformation placement(deformation, Halvorn::Point<double, 0u>());
    std::vector<std::vector<wxPoint>> polylines;
    for (const Halvorn::Path& path : paths) {
        const Halvorn::Polyline line = path.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod);
        std::vector<wxPoint> pixels;
        const auto add = [&](const Halvorn::Point<double, 0u>& p) {
            const Halvorn::Point<double, 0u> q = placement.Apply(p);
            // Shapes use units 1000 times larger than the integer drawing units, so 0.25 becomes
            // 250 before the view transform is applied.
            pixels.push_back(ToDevice(Point(RoundToInt32(q.x * 1000.0), RoundToInt32(q.y * 1000.0))));
        };
        add(line.Start());
        for (const Halvorn::Point<double, 0u>& p : line.Points())
            add(p);
        polylines.push_back(std::move(pixels));
    }
    // Fills go to FillPolygons also without a context: an area that
    // rasterises by itself takes them there.
    if (fill) {
        std::vector<wxPoint> all;
        std::vector<int> counts;
        for (const auto& line : polylines) {
            all.insert(all.end(), line.begin(), line.end());
            counts.push_back(static_cast<int>(line.size()));
        }
        FillPolygons(static_cast<int>(counts.size()), counts.data(), all.data());
    } else if (dc_) {
        // Each polyline is drawn by itself so that no line joins separate paths, and one with a
        // single point is skipped because a line needs two.
        for (const auto& line : polylines)
            if (line.size() >= 2)
                dc_->DrawLines(static_cast<int>(line.size()), line.data());
    }
}

void TDrawAreaScreen::FillGradient(const Halvorn::Rect<double, 0u>& rect, const Halvorn::Point<double, 0u>& offset,
                                   double intensity)
{
    EndPictureBeforeDrawing();
    // The radial gradient needs a graphics context; on other contexts nothing is drawn.
    auto* gcdc = dynamic_cast<wxGCDC*>(dc_);
    if (!gcdc || !gcdc->GetGraphicsContext())
        return;
    wxGraphicsContext* gc = gcdc->GetGraphicsContext();
    const auto pixel = [this](double x, double y) {
        return ToDevice(Point(RoundToInt32(x * 1000.0), RoundToInt32(y * 1000.0)));
    };
    const wxPoint centre =
        pixel((rect.Left() + rect.Right()) / 2.0 + offset.x, (rect.Bottom() + rect.Top()) / 2.0 + offset.y);
    const wxPoint corner = pixel(rect.Left() + offset.x, rect.Bottom() + offset.y);
    // The radius runs from the centre to a corner, so the gradient reaches its outer colour just
    // at the corners of the rectangle.
    const double radius =
        std::hypot(static_cast<double>(corner.x - centre.x), static_cast<double>(corner.y - centre.y));
    // Both colours are white and differ in opacity only: an intensity of 1.0 gives 120 at the
    // centre and 30 at the corners, and 0.5 gives 60 and 15.
    const int inner = static_cast<int>(std::floor(120.0 * intensity)) % 256;
    const int outer = static_cast<int>(std::floor(30.0 * intensity)) % 256;
    const wxGraphicsBrush brush = gc->CreateRadialGradientBrush(
        centre.x, centre.y, centre.x, centre.y, radius, wxColour(255, 255, 255, inner), wxColour(255, 255, 255, outer));
    // The gradient brush and the transparent pen go straight to the graphics context, behind the
    // back of dc_. Setting the saved pair on dc_ afterwards brings the graphics context back in
    // line with it.
    const wxBrush savedBrush = dc_->GetBrush();
    const wxPen savedPen = dc_->GetPen();
    gc->SetBrush(brush);
    gc->SetPen(*wxTRANSPARENT_PEN);
    // Device y grows downwards, so the top edge of the rectangle gives the corner from which the
    // size is laid off.
    const wxPoint at = pixel(rect.Left() + offset.x, rect.Top() + offset.y);
    gc->DrawRectangle(at.x, at.y, std::floor(rect.Width() * 1000.0 / deviceScale_),
                      std::floor(rect.Height() * 1000.0 / deviceScale_));
    dc_->SetBrush(savedBrush);
    dc_->SetPen(savedPen);
}

void TDrawAreaScreen::SetPatternFill(const PatternImages& patterns, double angle)
{
    if (!Styling())
        return;
    const int quadrant = PatternQuadrant(angle);
    wxImage image;
    // The check for an empty map also protects the lookup below, which dereferences an entry. A
    // quadrant above 3 leaves the image empty and so ends in a solid fill.
    if (quadrant <= 3 && !patterns.empty()) {
        // The finest pattern coarser than a pixel of the view, else the
        // finest.
        const auto limit = static_cast<std::int32_t>(std::floor(deviceScale_));
        // lower_bound finds the first key not below the limit, and the step back gives the largest
        // key below it. With keys 100, 200 and 400 and a scale of 250, it stops at 400 and takes
        // 200, with a factor of 0.8. At a scale of 50 there is nothing before 100, so 100 is taken
        // and its factor of 2 is capped at 1.5.
        auto entry = patterns.lower_bound(limit);
        entry = entry == patterns.begin() ? patterns.begin() : std::prev(entry);
        const double factor = std::min(1.5, entry->first / deviceScale_);
        image = TintPattern(entry->second, GetColorKey(), factor);
    }
    // An empty pattern image fills solid as well.
    if (!image.IsOk()) {
        dc_->SetBrush(wxBrush(dc_->GetBrush().GetColour(), wxBRUSHSTYLE_SOLID));
        return;
    }
    image = RotateByQuadrant(image, quadrant);
    wxBrush brush = dc_->GetBrush();
    brush.SetStipple(wxBitmap(image));
    // SetStipple chooses a style by itself, so the style must be set after it. Reset recognises
    // the pattern by this very style.
    brush.SetStyle(wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE);
    dc_->SetBrush(brush);
}

// Compares an element's box with the clipping box in pixels. Without a context or a clipping box
// both flags are true and the four limits keep the caller's values; a box that truncates to zero
// pixels in either direction also leaves both flags true, with the limits at -1.
void TDrawAreaScreen::TestClip(const Point& size, const Point& position, const Point& offset, bool& fullyInside,
                               bool& intersects, std::int32_t& left, std::int32_t& right, std::int32_t& top,
                               std::int32_t& bottom) const
{
    fullyInside = true;
    intersects = true;
    if (!dc_)
        return;
    wxRect clip;
    dc_->GetClippingBox(clip);
    if (clip.width < 1 || clip.height < 1)
        return;
    left = right = top = bottom = -1;
    const double s = deviceScale_;
    const auto width = static_cast<std::int32_t>(size.x / s);
    const auto height = static_cast<std::int32_t>(size.y / s);
    if (width == 0 || height == 0)
        return;
    const wxPoint corner = ToDevice(Point(position.x + offset.x, position.y + offset.y));
    const std::int32_t t = corner.x;
    // The position is the lower corner of the box and device y grows downwards, so the top is
    // found by subtracting the height.
    const auto v = static_cast<std::int32_t>(corner.y - size.y / s);
    const std::int32_t clipRight = clip.x + clip.width;
    const std::int32_t clipBottom = clip.y + clip.height;
    fullyInside = t >= clip.x && v >= clip.y && t + width <= clipRight && v + height <= clipBottom;
    // The comparisons are strict, so a box that merely touches the clipping box counts as
    // intersecting.
    intersects = !(clipRight < t || clipBottom < v || t + width < clip.x || v + height < clip.y);
    const auto px = static_cast<std::int32_t>(position.x / s);
    const auto py = static_cast<std::int32_t>(position.y / s);
    // The limits are the clipping box relative to the position without the offset, with 2 pixels
    // to spare at the right and the top. At a scale of 1000, a clip from 10 to 110 and a position
    // of 5000 give left = 5 and right = 107.
    left = clip.x - px;
    right = clipRight + 2 - px;
    top = clip.y - 2 + py;
    bottom = clipBottom + py;
}

TDrawAreaCTX::TDrawAreaCTX(wxDC* dc)
{
    nativeCurves_ = true;
    nativeSplines_ = false;
    TDrawAreaCTX::AttachDC(dc);
}

TDrawAreaCTX::~TDrawAreaCTX()
{
    // Flushing here, while the overrides of this class still apply, lets a fill end a pending
    // element picture first. The base destructor could no longer reach them.
    if (GetPathOpen() && !GetOutputSuspended())
        ScreenFlush();
}

void TDrawAreaCTX::AttachDC(wxDC* dc)
{
    // Unlike the base version this does not reset the styles, so the pen and brush already in the
    // context stay. gc_ is null for a context without a graphics context, and drawing then falls
    // back to the base class.
    dc_ = dc;
    gc_ = dc ? dc->GetGraphicsContext() : nullptr;
}

void TDrawAreaCTX::FlushPath()
{
    EndPictureBeforeDrawing();
    if (!GetPathOpen() || GetOutputSuspended())
        return;
    if (!gc_) {
        ScreenFlush();
        return;
    }
    PrepareFlush();
    wxGraphicsPath path = gc_->CreatePath();
    LineRun run(path, !GetFillMode());
    for (const Halvorn::PenStroke& sub : GetPaths()) {
        run.MoveTo(ToDeviceDouble(sub.start.x, sub.start.y));
        for (const Halvorn::PenPart& part : sub.parts) {
            const wxPoint2DDouble q = ToDeviceDouble(part.point.x, part.point.y);
            switch (part.type) {
            case Halvorn::PenArcCentre: {
                const wxPoint2DDouble c = ToDeviceDouble(part.params[0], part.params[1]);
                // The pen part stores no start point, so the arc begins at the path's current
                // point, which also supplies the radius. LineRun has to add its moves and lines at
                // once for this to be right.
                const wxPoint2DDouble now = path.GetCurrentPoint();
                const double radius = std::hypot(now.m_x - c.m_x, now.m_y - c.m_y);
                // Start and end within a pixel of each other can mean a full turn or a tiny arc;
                // only a third parameter of 0 makes it a circle. Otherwise an arc is added,
                // clockwise when that parameter is -1.
                if (std::fabs(q.m_x - now.m_x) <= 1.0 && std::fabs(q.m_y - now.m_y) <= 1.0 && part.params[2] == 0)
                    path.AddCircle(c.m_x, c.m_y, radius);
                else
                    path.AddArc(c.m_x, c.m_y, radius, std::atan2(now.m_y - c.m_y, now.m_x - c.m_x),
                                std::atan2(q.m_y - c.m_y, q.m_x - c.m_x), part.params[2] == -1);
                run.CurveTo(q);
                break;
            }
            case Halvorn::PenBezier2: {
                const wxPoint2DDouble k = ToDeviceDouble(part.params[0], part.params[1]);
                path.AddQuadCurveToPoint(k.m_x, k.m_y, q.m_x, q.m_y);
                run.CurveTo(q);
                break;
            }
            case Halvorn::PenBezier3: {
                const wxPoint2DDouble k1 = ToDeviceDouble(part.params[0], part.params[1]);
                const wxPoint2DDouble k2 = ToDeviceDouble(part.params[2], part.params[3]);
                path.AddCurveToPoint(k1, k2, q);
                run.CurveTo(q);
                break;
            }
            default:
                run.LineTo(q);
                break;
            }
        }
    }
    if (GetFillMode()) {
        // The outline is stroked after the fill so that it lies on top.
        gc_->FillPath(path, wxODDEVEN_RULE);
        gc_->StrokePath(path);
    } else {
        gc_->StrokePath(path);
    }
    BaseFlush();
}

void TDrawAreaCTX::BeginElementPicture()
{
    EndPictureBeforeDrawing();
    if (!gc_ || !dc_ || gc_->GetAntialiasMode() != wxANTIALIAS_DEFAULT)
        return;
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0, tx = 0.0, ty = 0.0;
    gc_->GetTransform().Get(&a, &b, &c, &d, &tx, &ty);
    // A picture is put down as a bitmap, so it is begun only if the context neither scales nor
    // rotates and shifts by whole pixels: a shift of 3.0 passes, 3.5 does not. If it is not begun,
    // the element is drawn directly.
    if (a != 1.0 || b != 0.0 || c != 0.0 || d != 1.0 || tx != std::round(tx) || ty != std::round(ty))
        return;
    pictures_.Begin();
}

void TDrawAreaCTX::EndElementPicture()
{
    if (!pictures_.Taking())
        return;
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    if (gc_)
        gc_->GetClipBox(&x, &y, &w, &h);
    // The clip box is widened to whole pixels, and wxRect takes the lower right corner as
    // inclusive, hence the -1. A box from 10.4 to 30.6 gives pixels 10 to 30.
    const wxRect region(wxPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))),
                        wxPoint(static_cast<int>(std::ceil(x + w)) - 1, static_cast<int>(std::ceil(y + h)) - 1));
    const std::optional<Halvorn::ElementPictures::Placed> placed = pictures_.End(region, windowToken_);
    if (placed && gc_)
        gc_->DrawBitmap(*placed->bitmap, placed->at.x, placed->at.y, placed->bitmap->GetWidth(),
                        placed->bitmap->GetHeight());
}

void TDrawAreaCTX::EndDrawingPass()
{
    EndPictureBeforeDrawing();
    pictures_.EndPass();
}

void TDrawAreaCTX::EndPictureBeforeDrawing()
{
    // The drawing methods call this first, so strokes gathered so far reach the context before
    // whatever is drawn next and keep their place beneath it.
    EndElementPicture();
}

void TDrawAreaCTX::DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                                 bool fill)
{
    if (pictures_.Taking()) {
        const wxPen pen = dc_ ? dc_->GetPen() : wxNullPen;
        // Only solid strokes with round caps and joins in copy mode go into the picture; anything
        // else ends it and is drawn directly. Without a context the pen is the null pen, so IsOk()
        // fails before dc_ is used.
        if (!fill && pen.IsOk() && pen.GetStyle() == wxPENSTYLE_SOLID && pen.GetCap() == wxCAP_ROUND &&
            pen.GetJoin() == wxJOIN_ROUND && dc_->GetLogicalFunction() == wxCOPY) {
            const Halvorn::Transformation placement(deformation, Halvorn::Point<double, 0u>());
            // The context strokes a pen of odd width half a pixel off, onto
            // whole pixels.
            const double offset = gc_->ShouldOffset() ? 0.5 : 0.0;
            std::vector<std::vector<wxPoint2DDouble>> polylines;
            polylines.reserve(paths.size());
            for (const Halvorn::Path& path : paths) {
                const Halvorn::Polyline line =
                    path.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod);
                std::vector<wxPoint2DDouble> pixels;
                pixels.reserve(line.Points().size() + 1);
                const auto add = [&](const Halvorn::Point<double, 0u>& p) {
                    const Halvorn::Point<double, 0u> q = placement.Apply(p);
                    const wxPoint2DDouble d = ToDeviceDouble(q.x * 1000.0, q.y * 1000.0);
                    pixels.emplace_back(d.m_x + offset, d.m_y + offset);
                };
                add(line.Start());
                for (const Halvorn::Point<double, 0u>& p : line.Points())
                    add(p);
                polylines.push_back(std::move(pixels));
            }
            // A pen width of 0 counts as one pixel here.
            pictures_.Take(std::move(polylines), std::max(pen.GetWidth(), 1), pen.GetColour());
            return;
        }
        EndPictureBeforeDrawing();
    }
    if (!gc_) {
        TDrawAreaScreen::DrawPrintable(paths, deformation, fill);
        return;
    }
    wxGraphicsPath all = gc_->CreatePath();
    // GraphicsPathFromShape reads this flag to decide whether its LineRun breaks up lines that
    // double back. It can throw on a segment it does not support, so the flag is cleared on that
    // way out too.
    strokeOnly_ = !fill;
    try {
        for (const Halvorn::Path& path : paths)
            all.AddPath(GraphicsPathFromShape(path, deformation));
    } catch (...) {
        strokeOnly_ = false;
        throw;
    }
    strokeOnly_ = false;
    // The shapes share one path, so under the odd-even rule an inner shape cuts a hole in an outer
    // one.
    if (fill)
        gc_->FillPath(all, wxODDEVEN_RULE);
    gc_->StrokePath(all);
}

wxGraphicsPath TDrawAreaCTX::GraphicsPathFromShape(const Halvorn::Path& shape,
                                                   const Halvorn::DeformationInfo& deformation) const
{
    using Halvorn::Path;
    using Halvorn::Point;
    Path placed = Halvorn::TransformPath(Halvorn::Transformation(deformation, Point<double, 0u>()), shape);
    // A shape of almost no length gets a line of 0.001, one drawing unit, so that a stroke has
    // something to draw.
    if (placed.Length() < 0.001)
        placed.LineTo(Point<double, 0u>(placed.Start().x + 0.001, placed.Start().y));
    const Path path = Halvorn::ReplaceNurbs(placed, Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod);

    const auto pixel = [this](const Point<double, 0u>& p) { return ToDeviceDouble(p.x * 1000.0, p.y * 1000.0); };
    // Points go through the full view transform, but a radius needs the scale alone: at a scale of
    // 250, a radius of 2 becomes 8 pixels.
    const double radiusScale = 1000.0 / deviceScale_;
    wxGraphicsPath out = gc_ ? gc_->CreatePath() : wxGraphicsRenderer::GetDefaultRenderer()->CreatePath();
    LineRun run(out, strokeOnly_);
    run.MoveTo(pixel(path.Start()));
    // The current end in shape coordinates, which arcs and ellipses need as their start. Each kind
    // of segment must bring it up to date, or the next one starts in the wrong place.
    Point<double, 0u> at = path.Start();
    const auto lines = [&](std::span<const Point<double, 0u>> points) {
        for (const Point<double, 0u>& p : points) {
            // A repeated point is skipped because it lies on the previous line, and LineRun would
            // take it for a turn back and restart the run.
            if (std::fabs(p.x - at.x) > 1e-12 || std::fabs(p.y - at.y) > 1e-12)
                run.LineTo(pixel(p));
            at = p;
        }
    };
    for (const Path::Segment& segment : path.Segments()) {
        switch (Path::KindOf(segment)) {
        case Path::Kind::Polyline:
            lines(std::get<Path::SeqPolyline>(segment).PointSpan());
            break;
        case Path::Kind::Arc: {
            const auto& seq = std::get<Path::SeqArc>(segment);
            const Halvorn::Arc arc(seq.sweep, at, seq.end);
            // A nearly flat arc has a huge radius and a far-off centre, so it is drawn as a
            // straight line to its end.
            if (arc.IsFlat(1e-4)) {
                lines({&seq.end, 1});
                break;
            }
            const wxPoint2DDouble c = pixel(arc.Center());
            const double start = arc.StartParameter();
            // The angles change sign because device y points down. A start of 0 with a sweep of a
            // quarter turn runs from 0 to minus a quarter turn, which is still anticlockwise on
            // the screen; a negative sweep runs clockwise.
            out.AddArc(c.m_x, c.m_y, arc.Radius() * radiusScale, -start, -(start + seq.sweep), seq.sweep < 0.0);
            run.CurveTo(pixel(seq.end));
            at = seq.end;
            break;
        }
        case Path::Kind::Circle: {
            const auto& seq = std::get<Path::SeqCircle>(segment);
            const wxPoint2DDouble c = pixel(seq.centre);
            out.AddCircle(c.m_x, c.m_y, Halvorn::Length(seq.point - seq.centre) * radiusScale);
            // The circle is a closed figure of its own; what follows goes on
            // from the circle's point.
            run.MoveTo(pixel(seq.point));
            at = seq.point;
            break;
        }
        case Path::Kind::Bezier2: {
            const auto& seq = std::get<Path::SeqBezier2>(segment);
            const wxPoint2DDouble k = pixel(seq.control);
            const wxPoint2DDouble e = pixel(seq.end);
            out.AddQuadCurveToPoint(k.m_x, k.m_y, e.m_x, e.m_y);
            run.CurveTo(e);
            at = seq.end;
            break;
        }
        case Path::Kind::Bezier3: {
            const auto& seq = std::get<Path::SeqBezier3>(segment);
            const wxPoint2DDouble e = pixel(seq.end);
            out.AddCurveToPoint(pixel(seq.control1), pixel(seq.control2), e);
            run.CurveTo(e);
            at = seq.end;
            break;
        }
        case Path::Kind::Ellipse: {
            // An ellipse is flattened from the current point and its points join the run of lines
            // like those of a polyline.
            const Halvorn::Polyline flat = Path::CurveOf(segment, at)
                                               .Curve()
                                               .Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod);
            lines(flat.Points());
            break;
        }
        default:
            throw Halvorn::Error("Unsupported Unipath-Type");
        }
    }
    return out;
}
