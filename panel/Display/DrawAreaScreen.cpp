#include "Display/DrawAreaScreen.h"

#include "Geometry/Deformation.h"
#include "Geometry/Polyline.h"
#include "Geometry/Transformation.h"
#include "Paths/Path.h"
#include "Paths/PathTransformation.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>

namespace {

using Point = TDrawArea::Point;
using Halvorn::Detail::RoundToInt32;

wxColour ToColour(const TDrawArea::Color& c)
{
    return wxColour(c[0], c[1], c[2], c[3]);
}

} // namespace

TDrawAreaScreen::TDrawAreaScreen()
    : defaultPen_(*wxBLACK, 1, wxPENSTYLE_SOLID), defaultBrush_(*wxWHITE, wxBRUSHSTYLE_SOLID)
{
    deviceScale_ = 1000.0;
}

TDrawAreaScreen::~TDrawAreaScreen()
{
    if (GetPathOpen() && !GetOutputSuspended())
        ScreenFlush();
}

void TDrawAreaScreen::AttachDC(wxDC* dc)
{
    dc_ = dc;
    Reset();
}

void TDrawAreaScreen::Reset()
{
    TDrawArea::Reset();
    if (!Styling())
        return;
    dc_->SetPen(defaultPen_);
    const wxBrush& brush = dc_->GetBrush();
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

wxPoint2DDouble TDrawAreaScreen::ToDeviceDouble(double x, double y) const
{
    return wxPoint2DDouble((x - origin_.x) / deviceScale_ + pixelOffset_.x,
                           viewHeight_ - (y - origin_.y) / deviceScale_ - pixelOffset_.y);
}

wxPoint TDrawAreaScreen::ToDevice(const Point& p) const
{
    const wxPoint2DDouble d = ToDeviceDouble(static_cast<double>(p.x), static_cast<double>(p.y));
    return wxPoint(RoundToInt32(d.m_x), RoundToInt32(d.m_y));
}

void TDrawAreaScreen::SetLineWidth(std::int32_t width)
{
    TDrawArea::SetLineWidth(width);
    if (!Styling())
        return;
    wxPen pen = dc_->GetPen();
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
        dashes_.assign(dashes.begin(), dashes.begin() + 2);
        pen.SetDashes(2, dashes_.data());
    }
    dc_->SetPen(pen);
}

void TDrawAreaScreen::SetDefaultLineStyle(std::int32_t style)
{
    defaultPen_.SetStyle(static_cast<wxPenStyle>(style));
}

void TDrawAreaScreen::SetDefaultDashPattern(const DashPattern& dashes)
{
    TDrawArea::SetDefaultDashPattern(dashes);
    if (!dashes.empty()) {
        defaultDashes_.assign(dashes.begin(), dashes.end());
        defaultPen_.SetDashes(static_cast<int>(defaultDashes_.size()), defaultDashes_.data());
    }
}

void TDrawAreaScreen::SetDefaultFillColor(const Color& colour)
{
    defaultBrush_.SetColour(wxColour(colour[0], colour[1], colour[2], 255));
}

void TDrawAreaScreen::MoveTo(const Point& point)
{
    if (GetPathOpen() && !GetFillMode())
        FlushPath();
    if (!GetPathOpen())
        BeginPath(false);
    TDrawArea::MoveTo(point);
}

void TDrawAreaScreen::LineTo(const Point& point)
{
    const std::int32_t width = GetLineWidth();
    const std::int32_t outline = GetOutlineWidth();
    if (outline >= 0 && outline < width - 10 && !GetPathOpen()) {
        const Color fill = GetFillColor();
        const Point start = GetCurrentPoint();
        SetFillColor(GetLineColor());
        SetLineWidth(outline);
        const double dx = static_cast<double>(point.x - start.x);
        const double dy = static_cast<double>(point.y - start.y);
        const double length = std::hypot(dx, dy);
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
    const Point from = GetDeviceCurrentPoint();
    TDrawArea::LineTo(point);
    if (!GetPathOpen() && dc_)
        dc_->DrawLine(ToDevice(from), ToDevice(GetDeviceCurrentPoint()));
}

void TDrawAreaScreen::Rectangle(const Point& a, const Point& b, std::int32_t radius)
{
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
    std::int32_t e = 0;
    if (w / 2 > radius) {
        e = (w - std::max(2 * radius, o)) / 2;
        SetLineWidth(std::max(2 * radius, o));
    }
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
    FlushPath();
    SetLineWidth(w);
    SetOutlineWidth(o);
}

void TDrawAreaScreen::FillPolygons(int count, const int* counts, const wxPoint* points)
{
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

void TDrawAreaScreen::ScreenFlush()
{
    PrepareFlush();
    std::vector<wxPoint> points;
    std::vector<int> counts;
    for (const Halvorn::PenStroke& path : GetPaths()) {
        points.push_back(ToDevice(path.start));
        for (const Halvorn::PenPart& part : path.parts)
            points.push_back(ToDevice(part.point));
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
            pixels.push_back(ToDevice(Point(RoundToInt32(q.x * 1000.0), RoundToInt32(q.y * 1000.0))));
        };
        add(line.Start());
        for (const Halvorn::Point<double, 0u>& p : line.Points())
            add(p);
        polylines.push_back(std::move(pixels));
    }
    if (!dc_)
        return;
    if (fill) {
        std::vector<wxPoint> all;
        std::vector<int> counts;
        for (const auto& line : polylines) {
            all.insert(all.end(), line.begin(), line.end());
            counts.push_back(static_cast<int>(line.size()));
        }
        FillPolygons(static_cast<int>(counts.size()), counts.data(), all.data());
    } else {
        for (const auto& line : polylines)
            if (line.size() >= 2)
                dc_->DrawLines(static_cast<int>(line.size()), line.data());
    }
}

void TDrawAreaScreen::FillGradient(const Halvorn::Rect<double, 0u>& rect, const Halvorn::Point<double, 0u>& offset,
                                   double intensity)
{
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
    const double radius =
        std::hypot(static_cast<double>(corner.x - centre.x), static_cast<double>(corner.y - centre.y));
    const int inner = static_cast<int>(std::floor(120.0 * intensity)) % 256;
    const int outer = static_cast<int>(std::floor(30.0 * intensity)) % 256;
    const wxGraphicsBrush brush = gc->CreateRadialGradientBrush(
        centre.x, centre.y, centre.x, centre.y, radius, wxColour(255, 255, 255, inner), wxColour(255, 255, 255, outer));
    const wxBrush savedBrush = dc_->GetBrush();
    const wxPen savedPen = dc_->GetPen();
    gc->SetBrush(brush);
    gc->SetPen(*wxTRANSPARENT_PEN);
    const wxPoint at = pixel(rect.Left() + offset.x, rect.Top() + offset.y);
    gc->DrawRectangle(at.x, at.y, std::floor(rect.Width() * 1000.0 / deviceScale_),
                      std::floor(rect.Height() * 1000.0 / deviceScale_));
    dc_->SetBrush(savedBrush);
    dc_->SetPen(savedPen);
}

TDrawAreaCTX::TDrawAreaCTX(wxDC* dc)
{
    nativeCurves_ = true;
    nativeSplines_ = false;
    TDrawAreaCTX::AttachDC(dc);
}

TDrawAreaCTX::~TDrawAreaCTX()
{
    if (GetPathOpen() && !GetOutputSuspended())
        ScreenFlush();
}

void TDrawAreaCTX::AttachDC(wxDC* dc)
{
    dc_ = dc;
    gc_ = dc ? dc->GetGraphicsContext() : nullptr;
}

void TDrawAreaCTX::FlushPath()
{
    if (!GetPathOpen() || GetOutputSuspended())
        return;
    if (!gc_) {
        ScreenFlush();
        return;
    }
    PrepareFlush();
    wxGraphicsPath path = gc_->CreatePath();
    const bool stroking = !GetFillMode();
    for (const Halvorn::PenStroke& sub : GetPaths()) {
        const wxPoint2DDouble start = ToDeviceDouble(sub.start.x, sub.start.y);
        path.MoveToPoint(start);
        wxPoint2DDouble last = start;
        wxPoint2DDouble before = start;
        int lines = 0;
        for (const Halvorn::PenPart& part : sub.parts) {
            const wxPoint2DDouble q = ToDeviceDouble(part.point.x, part.point.y);
            switch (part.type) {
            case Halvorn::PenArcCentre: {
                const wxPoint2DDouble c = ToDeviceDouble(part.params[0], part.params[1]);
                const wxPoint2DDouble now = path.GetCurrentPoint();
                const double radius = std::hypot(now.m_x - c.m_x, now.m_y - c.m_y);
                if (std::fabs(q.m_x - now.m_x) <= 1.0 && std::fabs(q.m_y - now.m_y) <= 1.0 && part.params[2] == 0)
                    path.AddCircle(c.m_x, c.m_y, radius);
                else
                    path.AddArc(c.m_x, c.m_y, radius, std::atan2(now.m_y - c.m_y, now.m_x - c.m_x),
                                std::atan2(q.m_y - c.m_y, q.m_x - c.m_x), part.params[2] == -1);
                lines = 0;
                break;
            }
            case Halvorn::PenBezier2: {
                const wxPoint2DDouble k = ToDeviceDouble(part.params[0], part.params[1]);
                path.AddQuadCurveToPoint(k.m_x, k.m_y, q.m_x, q.m_y);
                lines = 0;
                break;
            }
            case Halvorn::PenBezier3: {
                const wxPoint2DDouble k1 = ToDeviceDouble(part.params[0], part.params[1]);
                const wxPoint2DDouble k2 = ToDeviceDouble(part.params[2], part.params[3]);
                path.AddCurveToPoint(k1, k2, q);
                lines = 0;
                break;
            }
            default: {
                // A line doubling back over the previous one gets no join.
                const auto onSegment = [](const wxPoint2DDouble& p, const wxPoint2DDouble& a,
                                          const wxPoint2DDouble& b) {
                    const double cross = (b.m_x - a.m_x) * (p.m_y - a.m_y) - (b.m_y - a.m_y) * (p.m_x - a.m_x);
                    const double length = std::hypot(b.m_x - a.m_x, b.m_y - a.m_y);
                    if (length == 0.0)
                        return std::hypot(p.m_x - a.m_x, p.m_y - a.m_y) <= 0.001;
                    if (std::fabs(cross) / length > 0.001)
                        return false;
                    const double dot = (p.m_x - a.m_x) * (b.m_x - a.m_x) + (p.m_y - a.m_y) * (b.m_y - a.m_y);
                    return dot >= -0.001 && dot <= length * length + 0.001;
                };
                if (stroking && lines > 0 && (onSegment(q, last, before) || onSegment(before, last, q)))
                    path.MoveToPoint(before);
                path.AddLineToPoint(q);
                ++lines;
                break;
            }
            }
            before = last;
            last = q;
        }
    }
    if (GetFillMode()) {
        gc_->FillPath(path, wxODDEVEN_RULE);
        gc_->StrokePath(path);
    } else {
        gc_->StrokePath(path);
    }
    BaseFlush();
}
