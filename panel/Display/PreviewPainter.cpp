/*
 * Computes the lines, arcs and text positions of preview dimensions and draws them at once on the
 * device context. The functions share no state; they measure the text first wherever its size
 * decides the layout.
 */
#include "Display/PreviewPainter.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace PreviewPainter {

namespace {

// Halves truncate toward zero, as the integer division does.
constexpr long Half(long value)
{
    return value / 2;
}

} // namespace

void DrawHorizontalDimension(wxDC& dc, const PixelPoint& p1, const PixelPoint& p2, long y, const wxString& text)
{
    // With p1.y 50 and y 20 the text stands above and both extension lines end at 17; p1 alone
    // decides the side, for p2 as well.
    const bool above = p1.y > y;
    const long end = above ? y - 3 : y + 3;
    dc.DrawLine(p1.x, p1.y, p1.x, end);
    dc.DrawLine(p2.x, p2.y, p2.x, end);
    dc.DrawLine(p1.x, y, p2.x, y);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    const long middle = Half(p1.x + p2.x);
    dc.DrawText(text, middle - Half(w), above ? y - h - 2 : y + 2);
}

void DrawVerticalDimension(wxDC& dc, const PixelPoint& p1, const PixelPoint& p2, long x, const wxString& text)
{
    dc.DrawLine(p1.x, p1.y, p1.x > x ? x - 3 : x + 3, p1.y);
    dc.DrawLine(p2.x, p2.y, p2.x > x ? x - 3 : x + 3, p2.y);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    // The sign points from the middle toward p1, so each half of the line stops at the text edge
    // facing its own point.
    const long s = p1.y > p2.y ? 1 : -1;
    if (h <= std::labs(p1.y - p2.y)) {
        const long m = Half(p1.y + p2.y);
        dc.DrawLine(x, p1.y, x, m + Half(s * h));
        dc.DrawLine(x, p2.y, x, m - Half(s * h));
        dc.DrawText(text, x - Half(w), m - Half(h));
        return;
    }
    dc.DrawLine(x, p1.y, x, p2.y);
    dc.DrawText(text, x - Half(w), p1.y > p2.y ? p2.y - 2 * (Half(h) + 1) : p2.y);
}

void DrawAngleDimension(wxDC& dc, PixelPoint& p1, PixelPoint& p2, long angle, const wxString& text)
{
    if (angle == 0)
        return;
    // The angle lies between the vertical axis and the line to p1. For p1 (0, 0), p2 (100, 0) and
    // 45000, t is 1, the centre (50, 50) and the radius about 70.7.
    const double t = std::tan(angle / 1000.0 * std::numbers::pi / 180.0);
    // At a straight or full angle no point of the axis sees both ends.
    if (!(std::fabs(t) > 1e-9))
        return;
    const long xm = Half(p1.x + p2.x);
    const long yc = std::lround((xm - p1.x) / t + p1.y);
    const double r = std::hypot(static_cast<double>(p1.x - xm), static_cast<double>(p1.y - yc));
    if (angle < 0)
        std::swap(p1, p2);
    // DrawArc runs counter-clockwise, so exchanging the points moves the arc to the other side of
    // the centre.
    dc.DrawArc(p2.x, p2.y, p1.x, p1.y, xm, yc);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    const long s = p2.x >= p1.x ? 1 : -1;
    const double textY = yc - (r + 2.0) * s - (s > 0 ? h : 0);
    dc.DrawText(text, xm - Half(w), static_cast<long>(textY));
}

} // namespace PreviewPainter
