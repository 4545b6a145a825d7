// The edge profile of the edge-machining dialog: its layout and drawing.
#include "dlgOther/Elements/BevelPreview.h"

#include "Display/DrawAreaScreen.h"
#include "Display/PreviewPainter.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/pen.h>

using Halvorn::PWCore::Bevel;
using Halvorn::PWCore::Element;

namespace {

// The shape codes above this are roundings.
constexpr std::int32_t LastChamferCode = 99;

// The length with two decimals, without unit.
wxString Label(std::int32_t unit, std::int32_t micrometres)
{
    // Any other unit is shown in millimetres.
    if (unit != UnitMillimeter && unit != UnitInch)
        unit = UnitMillimeter;
    // The value goes in as millimetres, 1500 micrometres as 1.5. The last argument expresses a
    // hundredth in multiples of the unit's resolution.
    return FormatValue(unit, micrometres / 1000.0, UnitSuffixNone, 0.01 / GetUnitInfo(unit).resolution);
}

// Shapes with other codes get a depth dimension but none for their width.
bool IsDimensionedChamfer(std::int32_t shape)
{
    return shape == 30 || shape == 60;
}

} // namespace

// Turns y over, since device rows count downwards. With a height of 104, an offset of 27 and a
// scale of 60, y = 0 falls on row 77 and y = 3000 on row 27. The margin of 2 and the offset must
// match the view transform in DrawBevelProfile, or the dimensions drift off the outline.
wxPoint BevelProfile::ToDevice(double x, double y) const
{
    return wxPoint(static_cast<int>(std::lround(x / scale + 2)),
                   static_cast<int>(std::lround(deviceHeight - y / scale - offsetY)));
}

BevelProfile::PixelPoint BevelProfile::ToPixel(double x, double y) const
{
    const wxPoint p = ToDevice(x, y);
    return PixelPoint(p.x, p.y);
}

std::optional<BevelProfile> LayOutBevelProfile(const Bevel& work, const Element* owner, std::int32_t thickness,
                                               std::int32_t panelUnit, const wxSize& client)
{
    const int pw = client.x;
    const int ph = client.y;
    // This also keeps the divisors pw - 4 and ph - 4 above zero.
    if (pw <= 4 || ph <= 4)
        return std::nullopt;
    BevelProfile p;
    p.thickness = thickness;
    p.frontShape = work.GetFrontShape();
    p.frontDepth = work.GetFrontDepth();
    p.rearShape = work.GetBackShape();
    p.rearDepth = work.GetBackDepth();
    p.frontWidth = Halvorn::PWCore::BevelWidthFromDepth(p.frontShape, p.frontDepth);
    p.rearWidth = Halvorn::PWCore::BevelWidthFromDepth(p.rearShape, p.rearDepth);
    const bool outline = owner != nullptr && owner->GetType() == Halvorn::PWCore::ElementTypeNumber::Border;
    // An outline counts like no owner here: -1 makes TraceBevelProfile cut through the whole
    // panel, while another value draws a floor at that depth.
    p.ownerDepth = owner == nullptr || outline ? -1 : owner->GetDepth();
    p.surfaceLines = !outline;
    p.deviceHeight = ph;

    const std::int32_t T = thickness;
    // With W = 2T the material takes 4T/3 and the opening 2T/3. An edge wider than T widens the
    // drawing so that T/3 of untouched surface remains: T = 3000 and a width of 5000 give W =
    // 8000, the cut face at 6000 and the edge starting at 1000.
    std::int32_t W = 2 * T;
    const std::int32_t widest = std::max(p.frontWidth, p.rearWidth);
    if (widest > T)
        W = T + widest;
    const double sx = static_cast<double>(W) / (pw - 4);
    const double sy = static_cast<double>(T) / (ph - 4);
    // The larger ratio wins, so that both directions fit. Where the height decides, W is stretched
    // to fill the window's width: T = 3000 in 204 x 54 pixels gives a scale of 60 and W = 12000
    // instead of 6000.
    double s = 0;
    if (sx > sy) {
        s = sx;
    } else {
        s = sy;
        W = W + static_cast<std::int32_t>(std::lround((pw - 4) * s - W));
    }
    // A thickness of zero without any edge width ends here; the scale is a divisor from now on.
    if (s == 0)
        s = 1;
    const long hp = std::lround(T / s);
    p.scale = s;
    p.width = W;
    // Half of the spare height goes below the profile, plus the margin of 2: for T = 3000 in 104 x
    // 104 pixels the scale is 60, the profile 50 pixels high and the offset 27.
    p.offsetY = (ph - 4 - hp) / 2 + 2;
    p.cutFace = W - (2 * T) / 3;

    const std::int32_t K = p.cutFace;
    const std::int32_t unit = work.GetUnitSystem();
    // The end points are converted to pixels at once, so scale, offsetY and deviceHeight must be
    // set before the first call.
    const auto vertical = [&](double x1, double y1, double x2, double y2, long column, const wxString& text) {
        p.dimensions.push_back({true, p.ToPixel(x1, y1), p.ToPixel(x2, y2), column, text});
    };
    const auto horizontal = [&](double x1, double y1, double x2, double y2, long row, const wxString& text) {
        p.dimensions.push_back({false, p.ToPixel(x1, y1), p.ToPixel(x2, y2), row, text});
    };
    // The thickness is labelled in the panel's unit, the edge dimensions below in the edge
    // machining's own.
    vertical(0, 0, 0, T, 50, Label(panelUnit, T));
    if (p.frontShape != 0)
        vertical(0, T, K, T - p.frontDepth, pw - 40, Label(unit, p.frontDepth));
    if (p.rearShape != 0)
        vertical(0, 0, K, p.rearDepth, pw - 40, Label(unit, p.rearDepth));
    // The row lies 20 pixels above the front surface; the rear edge's lies 20 pixels below the
    // rear surface.
    if (IsDimensionedChamfer(p.frontShape))
        horizontal(K - p.frontWidth, T, K, T - p.frontDepth, p.ToDevice(K - p.frontWidth, T).y - 20,
                   Label(unit, p.frontWidth));
    if (IsDimensionedChamfer(p.rearShape))
        horizontal(K - p.rearWidth, 0, K, p.rearDepth, p.ToDevice(K - p.rearWidth, 0).y + 20, Label(unit, p.rearWidth));
    return p;
}

// Runs from the left end of the front surface round to the left end of the rear one and leaves the
// left side open, so that no line is stroked where the panel goes on.
void TraceBevelProfile(TDrawArea& area, const BevelProfile& p)
{
    using Point = TDrawArea::Point;
    const long T = p.thickness;
    const long K = p.cutFace;
    area.MoveTo(Point(0, T));
    area.LineTo(Point(K - p.frontWidth, T));
    // A rounding uses its width in both directions and ends as far below the surface as it is
    // wide; the depth does not enter.
    if (p.frontShape > LastChamferCode)
        area.ArcTo(Point(K, T - p.frontWidth), -p.frontWidth);
    else
        area.LineTo(Point(K, T - p.frontDepth));
    // The rear edge's shape appears only in a cut through the panel.
    if (p.ownerDepth == -1) {
        area.LineTo(Point(K, p.rearDepth));
        if (p.rearShape > LastChamferCode)
            area.ArcTo(Point(K - p.rearWidth, 0), -p.rearWidth);
        else
            area.LineTo(Point(K - p.rearWidth, 0));
        area.LineTo(Point(0, 0));
    } else {
        // The pen is lifted at the right border, so the floor is not closed by a stroked line
        // there.
        area.LineTo(Point(K, T - p.ownerDepth));
        area.LineTo(Point(p.width, T - p.ownerDepth));
        area.MoveTo(Point(p.width, 0));
        area.LineTo(Point(0, 0));
    }
}

void DrawBevelProfile(wxDC& dc, const BevelProfile& p)
{
    using Point = TDrawArea::Point;
    TDrawAreaScreen area;
    area.AttachDC(&dc);
    area.Reset();
    area.SetViewTransform(Point(2, p.offsetY), Point(0, 0), p.deviceHeight, p.scale);
    // Line widths are in drawing units: twice the scale makes two pixels.
    area.SetLineWidth(static_cast<std::int32_t>(std::lround(2 * p.scale)));
    area.SetFillColor({0xEE, 0xEE, 0xEE, 0xFF});
    // The fill is flushed before the style changes, and the second trace then strokes the outline
    // on top of it.
    area.SetLineStyle(TDrawArea::StyleTransparent);
    area.BeginPath(true);
    TraceBevelProfile(area, p);
    area.FlushPath();
    area.SetLineStyle(TDrawArea::StyleSolid);
    TraceBevelProfile(area, p);
    area.FlushPath();
    if (p.surfaceLines) {
        area.MoveTo(Point(0, 0));
        area.LineTo(Point(p.width, 0));
        area.MoveTo(Point(0, p.thickness));
        area.LineTo(Point(p.width, p.thickness));
        area.FlushPath();
    }
    area.SetLineWidth(static_cast<std::int32_t>(std::lround(p.scale)));

    // The dimensions are already in pixels and go straight to the context, past the area's
    // transform.
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetTextForeground(*wxBLACK);
    for (const BevelProfile::Dimension& dimension : p.dimensions) {
        if (dimension.vertical)
            PreviewPainter::DrawVerticalDimension(dc, dimension.first, dimension.second, dimension.line,
                                                  dimension.text);
        else
            PreviewPainter::DrawHorizontalDimension(dc, dimension.first, dimension.second, dimension.line,
                                                    dimension.text);
    }
}
