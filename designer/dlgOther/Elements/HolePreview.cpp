// The drill hole's cross-section: its layout for a window and the hole
// dialog's preview drawing of it.
#include "dlgOther/Elements/HolePreview.h"

#include "dlgOther/Elements/EditHoleDlg.h"

#include "Display/PreviewPainter.h"
#include "Other/LengthUnits.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementFlags.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/settings.h>

using Halvorn::PWCore::Hole;

namespace {

// The run-out of a blind thread above the bottom: 0.5 mm, or 0.02 inch.
constexpr std::int32_t MetricRunOut = 500;
constexpr std::int32_t InchRunOut = 508;
// A flat sink this shallow gets no dimension.
constexpr std::int32_t SmallestDimensionedSink = 10;

// A point in micrometres, kept as doubles so that rounding to pixels happens once, in ToDevice.
struct DrawingPoint {
    double x;
    double y;
};

// The outline of material on one side of the hole (a blind hole has one
// for the left call and none for the right call).
std::vector<DrawingPoint> TraceSectionSide(const Hole& hole, const HoleSection& s, bool left)
{
    const double W = s.width;
    const double T = s.thickness;
    const bool sunk = hole.GetCountersunk() != 0;
    // A threaded bore is drawn at its core diameter; the nominal diameter appears as the dotted
    // thread lines. With a nominal diameter of 6000, a core of 5000 and a width of 12000, the
    // bore's edge lies at x = 3500 and the thread line at 3000, inside the material.
    const std::int32_t bore = hole.GetThread() != 0 ? hole.GetCoreDiameter() : hole.GetDiameter();
    const std::int32_t sink = hole.GetSinkDepth();
    // The left x of the cone's narrow end. It has a meaning only for a countersunk hole, since the
    // diameter stays 0 otherwise, and only the sunk branches use it.
    const std::int32_t a = (s.width - s.coneBottomDiameter) / 2;
    // The left x of the cone's wide end. It equals sideMargin for a countersunk hole, because the
    // width is the cone diameter plus two margins; the through-hole branch below uses that field
    // for the same edge.
    const std::int32_t cone = (s.width - hole.GetConeDia()) / 2;
    std::vector<DrawingPoint> points;
    // A blind hole leaves the material in one piece, so a single outline runs along the closed
    // face, up the right side, down into the bore, across its bottom and back up on the left.
    if (s.blind) {
        if (!left)
            return points;
        const double bottom = T - hole.GetBlindDepth();
        points = {{0, 0}, {W, 0}, {W, T}};
        if (sunk) {
            const double top = T - sink - s.coneHeightShown;
            points.push_back({W - cone, T});
            points.push_back({W - cone, T - sink});
            points.push_back({W - a, top});
            points.push_back({W - a, bottom});
            points.push_back({static_cast<double>(a), bottom});
            points.push_back({static_cast<double>(a), top});
            points.push_back({static_cast<double>(cone), T - sink});
            points.push_back({static_cast<double>(cone), T});
        } else {
            const double edge = (s.width - bore) / 2;
            points.push_back({W - edge, T});
            points.push_back({W - edge, bottom});
            points.push_back({edge, bottom});
            points.push_back({edge, T});
        }
        points.push_back({0, T});
        return points;
    }
    // The left strip of a through hole. With a countersink it narrows from the bottom edge at a to
    // the margin at the cone's top, then runs straight up through the sink depth to the entry
    // face.
    if (sunk) {
        points = {{0, 0},
                  {static_cast<double>(a), 0},
                  {static_cast<double>(a), T - s.coneHeightShown - sink},
                  {static_cast<double>(s.sideMargin), T - sink},
                  {static_cast<double>(s.sideMargin), T},
                  {0, T}};
    } else {
        const double edge = (s.width - bore) / 2;
        points = {{0, 0}, {edge, 0}, {edge, T}, {0, T}};
    }
    // The right strip is the left one mirrored about the middle of the drawing. This works because
    // the hole is centred in the width. The points then run the other way round, which does not
    // matter for a closed polygon.
    if (!left)
        for (DrawingPoint& p : points)
            p.x = W - p.x;
    return points;
}

wxString Label(const Hole& hole, std::int32_t micrometres)
{
    return FormatLength(hole.GetUnitSystem(), micrometres, false);
}

} // namespace

// Two pixels stay free on the left. Device rows grow downwards, so y is subtracted for a
// front-side hole; side = -1 turns the sign, and the entry face moves to the bottom. Scale, side,
// offsetY and deviceHeight must be set before the first call.
wxPoint HoleSection::ToDevice(double x, double y) const
{
    return wxPoint(static_cast<int>(std::lround(x / scale + 2)),
                   static_cast<int>(std::lround(deviceHeight - side * y / scale - offsetY)));
}

// Goes through ToDevice so that the dimensions start on exactly the same rounded pixels as the
// outlines.
HoleSection::PixelPoint HoleSection::ToPixel(double x, double y) const
{
    const wxPoint p = ToDevice(x, y);
    return PixelPoint(p.x, p.y);
}

// Settles the measures, then the scale and the vertical offset, and only then converts points,
// since both conversions read those fields from the section. The dimensions come last and use the
// final width.
std::optional<HoleSection> LayOutHoleSection(const Hole& hole, std::int32_t thickness, const wxSize& client)
{
    const int w = client.x;
    const int h = client.y;
    // Two pixels stay free at each edge, so w - 4 and h - 4 are the drawable sizes and the
    // divisors below; a size of 4 would divide by zero.
    if (w <= 4 || h <= 4)
        return std::nullopt;
    HoleSection s;
    s.side = (hole.GetFlags() & Halvorn::PWCore::ElementFlags::ReverseSide) != 0 ? -1 : 1;
    s.thickness = thickness;
    const std::int32_t T = thickness;
    // A blind hole as deep as the panel or deeper is drawn as a through hole.
    s.blind = hole.IsBlindHole() && hole.GetBlindDepth() < T;
    const bool sunk = hole.GetCountersunk() != 0;
    const bool threaded = hole.GetThread() != 0;
    s.sideMargin = 1500;
    s.outerDiameter = hole.GetDiameter();
    // Without a countersink the cone fields keep their 0, and the nominal diameter sets the width.
    if (sunk) {
        s.outerDiameter = hole.GetConeDia();
        s.coneBottomDiameter = hole.CountersinkDiameterAtDepth(T);
        s.coneHeightShown = hole.DepthBelowCountersink(T);
    }
    // The margin is half the outer diameter but at least 1500. A diameter of 8000 gives a margin
    // of 4000 and a width of 16000; at 3000 both rules give 1500, so the picture does not jump.
    if (s.outerDiameter > 3000)
        s.sideMargin = s.outerDiameter / 2;
    s.width = s.outerDiameter + 2 * s.sideMargin;
    s.height = static_cast<std::int32_t>(static_cast<float>(T) * 1.5f);
    const double sx = static_cast<double>(s.width) / (w - 4);
    const double sy = static_cast<double>(s.height) / (h - 4);
    // The larger number of micrometres per pixel wins, so that both the width and the height
    // budget fit the window.
    if (sx > sy) {
        s.scale = sx;
    } else {
        s.scale = sy;
        // When the height decides, the strip is widened evenly to fill the window. For a 204 by
        // 104 window, thickness 2000 and width 4000, the scale is 30 and extra is (200 * 30 -
        // 4000) / 2 = 1000, so the width becomes 6000, exactly 200 pixels. Margin and width must
        // grow together, or the hole would leave the centre.
        const long extra = std::lround(((w - 4) * sy - s.width) / 2);
        s.sideMargin += static_cast<std::int32_t>(extra);
        s.width += static_cast<std::int32_t>(2 * extra);
    }
    // ToDevice divides by the scale, so zero must not remain.
    if (s.scale == 0)
        s.scale = 1.0;
    const long thicknessPixels = std::lround(s.height / 1.5 / s.scale);
    // Centres the band of material for either side. With h = 104, thickness 2000 and scale 30, the
    // band is 67 pixels. A front-side hole gets offset 18 and has its entry face at row 19 and the
    // opposite face at row 86; a reverse-side hole gets offset 85 and the same two rows exchanged.
    s.offsetY = ((h - 4) - s.side * thicknessPixels) / 2 + 2;
    s.deviceHeight = h;

    s.material.emplace_back();
    for (const DrawingPoint& p : TraceSectionSide(hole, s, true))
        s.material.back().push_back(s.ToDevice(p.x, p.y));
    if (!s.blind) {
        s.material.emplace_back();
        for (const DrawingPoint& p : TraceSectionSide(hole, s, false))
            s.material.back().push_back(s.ToDevice(p.x, p.y));
    }

    const double W = s.width;
    const std::int32_t depth = hole.GetBlindDepth();
    // The depth of the full thread below the entry face. A through hole is threaded over the whole
    // thickness; a blind metric hole 5000 deep has 4500 of thread, followed by the run-out.
    std::int32_t threadEnd = T;
    if (threaded && s.blind)
        threadEnd = depth - (hole.GetUnitSystem() == 0 ? MetricRunOut : InchRunOut);
    if (threaded) {
        const double l = (s.width - hole.GetDiameter()) / 2;
        const double r = (s.width + hole.GetDiameter()) / 2;
        // Two passes, the second moved one pixel towards the hole's axis and one pixel down at the
        // thread's end, draw every thread line doubled.
        for (int inset = 0; inset < 2; ++inset) {
            const wxPoint topLeft = s.ToDevice(l, T) + wxPoint(inset, 0);
            const wxPoint bottomLeft = s.ToDevice(l, T - threadEnd) + wxPoint(inset, inset);
            const wxPoint topRight = s.ToDevice(r, T) - wxPoint(inset, 0);
            const wxPoint bottomRight = s.ToDevice(r, T - threadEnd) + wxPoint(-inset, inset);
            s.threadLines.emplace_back(topLeft, bottomLeft);
            // Only a blind thread ends inside the material, so only it gets a line across its end.
            if (s.blind)
                s.threadLines.emplace_back(bottomLeft, bottomRight);
            s.threadLines.emplace_back(bottomRight, topRight);
        }
    }

    const std::int32_t Dv = sunk ? s.coneBottomDiameter : hole.GetDiameter();
    // The level at which the main diameter is measured: the entry face for a plain hole, otherwise
    // the end away from the countersink, which is the bottom of a blind hole or the opposite face.
    const double yDv = !sunk ? T : (s.blind ? T - depth : 0);
    // The row of the main diameter goes to the window edge nearest the level it is measured at. A
    // plain front-side hole is measured at its entry face, which is at the top, so it gets row 16;
    // a countersink or the reverse side swaps the rows, and both together swap them back. The
    // second row takes the other edge.
    const bool widthOnTop = (!sunk && s.side == 1) || (sunk && s.side == -1);
    const long firstRow = widthOnTop ? 16 : h - 20;
    const long secondRow = widthOnTop ? h - 20 : 16;
    // The end points are converted to pixels here, while the line is passed on as it stands: it is
    // already a pixel row or column, or an angle.
    const auto add = [&s](HoleSection::DimensionKind kind, DrawingPoint a, DrawingPoint b, long line,
                          const wxString& text) {
        s.dimensions.push_back({kind, s.ToPixel(a.x, a.y), s.ToPixel(b.x, b.y), line, text});
    };
    add(HoleSection::Horizontal, {(W - Dv) / 2, yDv}, {(W + Dv) / 2, yDv}, firstRow, Label(hole, Dv));
    add(HoleSection::Vertical, {W, 0}, {W, static_cast<double>(T)}, w - 20, Label(hole, T));
    if (s.blind) {
        // A countersunk blind hole gets no overall depth dimension here, only the remaining
        // thickness under it. A plain hole 7000 deep in a panel of 10000 shows both 7000 and 3000,
        // in one column through the middle of the window.
        if (!sunk)
            add(HoleSection::Vertical, {W / 2, static_cast<double>(T - depth)}, {(W - Dv) / 2, static_cast<double>(T)},
                w / 2, Label(hole, depth));
        add(HoleSection::Vertical, {W / 2, static_cast<double>(T - depth)}, {(W - Dv) / 2, 0}, w / 2,
            Label(hole, T - depth));
    }
    if (threaded) {
        const std::int32_t core = hole.GetCoreDiameter();
        add(HoleSection::Horizontal, {(W - core) / 2, static_cast<double>(T)}, {(W + core) / 2, static_cast<double>(T)},
            secondRow, Label(hole, core));
        // The thread length and the run-out share column 16 and together make up the blind depth,
        // such as 4500 and 500 for 5000.
        if (s.blind) {
            add(HoleSection::Vertical, {(W - Dv) / 2, static_cast<double>(T - threadEnd)},
                {(W - Dv) / 2, static_cast<double>(T)}, 16, Label(hole, threadEnd));
            add(HoleSection::Vertical, {(W - Dv) / 2, static_cast<double>(T - threadEnd)},
                {(W - core) / 2, static_cast<double>(T - depth)}, 16,
                Label(hole, hole.GetUnitSystem() == 0 ? MetricRunOut : InchRunOut));
        }
    }
    if (sunk) {
        const std::int32_t cone = hole.GetConeDia();
        const std::int32_t sink = hole.GetSinkDepth();
        const DrawingPoint left{(W - cone) / 2, static_cast<double>(T - sink)};
        const DrawingPoint right{(W + cone) / 2, static_cast<double>(T - sink)};
        add(HoleSection::Horizontal, left, right, secondRow, Label(hole, cone));
        // The line field carries half the opening angle, with its sign turned on the reverse side,
        // while the text shows the full angle: 90000 is passed as 45000 or -45000 and labelled
        // 90.0°. A cone angle of 0 gets no dimension.
        if (hole.GetConeAngle() != 0)
            add(HoleSection::Angle, left, right, s.side * (hole.GetConeAngle() / 2),
                wxString::Format(L"%.1f\u00b0", hole.GetConeAngle() / 1000.0));
        const double a = (s.width - s.coneBottomDiameter) / 2;
        add(HoleSection::Vertical, {a, static_cast<double>(T - sink - s.coneHeightShown)}, left, 20,
            Label(hole, s.coneHeightShown));
        if (sink > SmallestDimensionedSink)
            add(HoleSection::Vertical, left, {(W - cone) / 2, static_cast<double>(T)}, 20, Label(hole, sink));
    }
    return s;
}

// Lays the section out afresh on every call from the work element, the panel thickness and the
// window size, so no cached layout has to be kept up to date after an edit.
void hvnEditHoleDlg::DrawPreview(wxDC& dc)
{
    const auto* hole = dynamic_cast<const Halvorn::PWCore::Hole*>(workElement);
    wxWindow* preview = FindWindow(ElementDialogId::Preview);
    if (hole == nullptr || preview == nullptr)
        return;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const std::optional<HoleSection> section =
        LayOutHoleSection(*hole, EditedPanelThickness(), preview->GetClientSize());
    if (!section)
        return;

    // All areas are filled without a border first and outlined in a second pass, so that no fill
    // covers part of an outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0xEE, 0xEE, 0xEE)));
    for (const std::vector<wxPoint>& outline : section->material)
        if (!outline.empty())
            dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const std::vector<wxPoint>& outline : section->material)
        if (!outline.empty())
            dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());

    // Drawn after the fills, because the thread lines lie on the grey material and would vanish
    // beneath it.
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    for (const auto& [from, to] : section->threadLines)
        dc.DrawLine(from, to);

    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetTextForeground(*wxBLACK);
    // Each dimension is copied, which gives the painter calls modifiable points while the layout
    // itself stays const.
    for (HoleSection::Dimension dimension : section->dimensions) {
        switch (dimension.kind) {
        case HoleSection::Horizontal:
            PreviewPainter::DrawHorizontalDimension(dc, dimension.first, dimension.second, dimension.line,
                                                    dimension.text);
            break;
        case HoleSection::Vertical:
            PreviewPainter::DrawVerticalDimension(dc, dimension.first, dimension.second, dimension.line,
                                                  dimension.text);
            break;
        case HoleSection::Angle:
            PreviewPainter::DrawAngleDimension(dc, dimension.first, dimension.second, dimension.line, dimension.text);
            break;
        }
    }
}
