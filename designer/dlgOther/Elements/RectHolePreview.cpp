// The cut-out dialog's preview: the layout of the dimensions and the
// drawing of the three draftings, the cross and the dimensions.
#include "dlgOther/Elements/RectHolePreview.h"

#include "dlgOther/Elements/EditRectHoleDlg.h"

#include "Display/Drafter2dPreview.h"
#include "Drawing/ArtistWx.h"
#include "Other/LengthUnits.h"
#include "Panel/Elements/RectHole.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/settings.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::RectHole;
using MmPoint = Halvorn::Point<double, 0u>;

namespace {

// The corners of the outline in its own micrometres: the full edge from tl
// to tr, the opposite edge from bl to br (br is bl for a triangle).
struct OutlineCorners {
    // The point type is named for millimetres, but these corners hold micrometres relative to the
    // element's position. They must be divided by 1000 before RectHoleDimensions::ToDevice gets
    // them.
    MmPoint tl, tr, bl, br;
    bool slanted = false;
};

// Without a slant the corners follow from the reference offset, taken as half the size: an offset
// of (10000, 5000) gives tl = (-10000, 5000) and br = (10000, -5000). A slanted outline brings its
// own corner points.
OutlineCorners CornersOf(const RectHole& nominal)
{
    OutlineCorners c;
    c.slanted = nominal.IsSlanted();
    if (!c.slanted) {
        const Element::Position r = nominal.GetRefOffset();
        const double rx = static_cast<double>(r.x);
        const double ry = static_cast<double>(r.y);
        c.tl = {-rx, ry};
        c.tr = {rx, ry};
        c.bl = {-rx, -ry};
        c.br = {rx, -ry};
        return c;
    }
    const auto point = [](const Element::Position& p) {
        return MmPoint{static_cast<double>(p.x), static_cast<double>(p.y)};
    };
    c.tl = point(nominal.GetTopLeft());
    c.tr = point(nominal.GetTopRight());
    c.bl = point(nominal.GetBottomLeft());
    // A triangle has its two lower corners in one point, so the opposite edge has length 0 and the
    // formulas for four corners still hold.
    c.br = nominal.IsTriangle() ? c.bl : point(nominal.GetBottomRight());
    return c;
}

// Enlarges the box in place, in millimetres, until it contains the element. The lower corner is
// the position less the reference offset: position 50000, offset 10000 and size 20000 cover 40 to
// 60.
void Widen(double& x0, double& y0, double& x1, double& y1, const Element& element)
{
    const Element::Position p = element.GetPosition();
    const Element::Position r = element.GetRefOffset();
    const Element::Position s = element.GetSize();
    const double ax = static_cast<double>(p.x - r.x) / 1000.0;
    const double ay = static_cast<double>(p.y - r.y) / 1000.0;
    x0 = std::min(x0, ax);
    y0 = std::min(y0, ay);
    x1 = std::max(x1, ax + static_cast<double>(s.x) / 1000.0);
    y1 = std::max(y1, ay + static_cast<double>(s.y) / 1000.0);
}

} // namespace

// The y axis is not flipped, so larger y values lie lower in the window. The edge from tl to tr
// therefore appears at the bottom, where its dimension is placed.
wxPoint RectHoleDimensions::ToDevice(const MmPoint& millimetres) const
{
    return wxPoint(static_cast<int>(std::lround(scale * millimetres.x + offset.x)),
                   static_cast<int>(std::lround(scale * millimetres.y + offset.y)));
}

// Kept apart from the layout because DrawPreview has to measure the height text before it can lay
// anything out.
void FormatRectHoleTexts(const RectHole& nominal, RectHoleDimensions& dimensions)
{
    const std::int32_t unit = nominal.GetUnitSystem();
    dimensions.heightText = FormatLength(unit, nominal.GetHeight(), false);
    dimensions.widthText = FormatLength(unit, nominal.GetWidth(), false);
    // Cleared first, so a rectangle never carries a length left from an earlier outline. A
    // triangle gets a text of length 0, but the layout gives it no place.
    dimensions.oppositeText.clear();
    if (nominal.IsSlanted()) {
        const OutlineCorners c = CornersOf(nominal);
        dimensions.oppositeText = FormatLength(unit, static_cast<std::int32_t>(std::lround(c.br.x - c.bl.x)), false);
    }
}

std::optional<RectHoleDimensions> LayOutRectHolePreview(const RectHole& nominal, const Element& work,
                                                        const wxSize& window, const wxSize& textSize)
{
    const Element::Position p = nominal.GetPosition();
    const Element::Position r = nominal.GetRefOffset();
    const Element::Position size = nominal.GetSize();
    double x0 = static_cast<double>(p.x - r.x) / 1000.0;
    double y0 = static_cast<double>(p.y - r.y) / 1000.0;
    double x1 = x0 + static_cast<double>(size.x) / 1000.0;
    double y1 = y0 + static_cast<double>(size.y) / 1000.0;
    // The box covers the nominal outline and the work element together, so neither is cut off when
    // they differ in size.
    Widen(x0, y0, x1, y1, work);
    const double bw = x1 - x0;
    const double bh = y1 - y0;
    // Both extents are divisors of the scale, so an empty box gives no layout.
    if (bw <= 0 || bh <= 0)
        return std::nullopt;
    const int W = window.x;
    const int H = window.y;
    if (W <= 4 || H <= 4)
        return std::nullopt;

    RectHoleDimensions d;
    FormatRectHoleTexts(nominal, d);
    const int tw = textSize.x;
    const int th = textSize.y;
    // Dimensions are shown only if the height text fits across the window and two text rows plus
    // 10 pixels fit into its height. A text 13 pixels high needs a window of at least 37.
    d.dimensioned = tw < W && 2 * th + 10 < H;
    // Room for the texts is taken off before scaling. A 200 by 200 window, a text of 40 by 13 and
    // a box of 50 by 40 mm give the smaller of 168 / 40 = 4.2 and 158 / 50 = 3.16. Without
    // dimensions only a pixel at each edge stays free.
    if (d.dimensioned)
        d.scale = std::min((H - 2.0 * th - 6.0) / bh, (W - tw - 2.0) / bw);
    else
        d.scale = std::min((H - 2.0) / bh, (W - 2.0) / bw);
    // Puts the centre of the box on the centre of the window. A box from 40 to 60 at scale 3 in a
    // width of 200 gets the offset 100 - 150 = -50, and 50 lands on pixel 100.
    d.offset = {W / 2.0 - d.scale * (x0 + x1) / 2.0, H / 2.0 - d.scale * (y0 + y1) / 2.0};

    const Element::Position reference = work.GetPosition();
    const MmPoint ref{static_cast<double>(reference.x) / 1000.0, static_cast<double>(reference.y) / 1000.0};
    // The cross marks the work element's reference point. Its arms are 5 mm long, not a fixed
    // number of pixels, so they scale with the picture.
    d.cross.push_back({d.ToDevice({ref.x - 5, ref.y}), d.ToDevice({ref.x + 5, ref.y})});
    d.cross.push_back({d.ToDevice({ref.x, ref.y - 5}), d.ToDevice({ref.x, ref.y + 5})});
    if (!d.dimensioned)
        return d;

    // Own micrometres of the nominal outline to the device.
    const MmPoint place{static_cast<double>(p.x), static_cast<double>(p.y)};
    const auto device = [&](double x, double y) {
        return d.ToDevice({(place.x + x) / 1000.0, (place.y + y) / 1000.0});
    };
    const OutlineCorners c = CornersOf(nominal);
    const double top = c.tl.y;
    const double bottom = c.bl.y;

    double xh = 0;
    if (c.slanted) {
        // The height line stands in the middle of the stretch that both edges share, so that it
        // touches both of them.
        xh = std::trunc((std::max(c.tl.x, c.bl.x) + std::min(c.tr.x, c.br.x)) / 2.0);
        // If the edges share no stretch, the middle lies beside the top edge. With tl.x = 10000,
        // tr.x = 20000, bl.x = -20000 and br.x = 0 it is 5000, so a helper line extends the top
        // level from 10000 to -20000 and the height line moves to -20000, the far end of the
        // bottom edge.
        if (xh < c.tl.x) {
            d.lines.push_back({device(c.tl.x, top), device(c.bl.x, top)});
            xh = c.bl.x;
        } else if (xh > c.tr.x) {
            d.lines.push_back({device(c.tr.x, top), device(c.br.x, top)});
            xh = c.br.x;
        }
    }
    d.heightLineX = xh;
    // Half the space left for the height text, converted back to micrometres. A text height of 13
    // at scale 3.5 gives 14000 / 7 = 2000, which is 7 pixels on either side of the reference
    // level.
    const double gap = (th + 1) * 1000.0 / (2.0 * d.scale);
    // If either edge lies within the gap, both line pieces are left out, since they would run
    // through the text; the text itself is still placed.
    if (top > gap && bottom < -gap) {
        d.lines.push_back({device(xh, top), device(xh, gap)});
        d.lines.push_back({device(xh, bottom), device(xh, -gap)});
    }
    d.heightTextCentre = d.ToDevice({(place.x + xh) / 1000.0, place.y / 1000.0});

    const int xl = device(c.tl.x, top).x;
    const int xr = device(c.tr.x, top).x;
    const int ye = device(c.tl.x, top).y;
    // The dimension row leaves the text height plus 2 pixels below it, and the text hangs from
    // that row. The path runs from one corner to the row, along it and back to the other corner.
    const int yd = H - th - 2;
    d.lines.push_back({{xr, ye}, {xr, yd}, {xl, yd}, {xl, ye}});
    d.widthTextTop = {(xl + xr) / 2, yd};

    // A rectangle's opposite edge has the same length as the dimensioned one, and a triangle has
    // none, so only a slanted outline with four corners gets this second width.
    if (c.slanted && !nominal.IsTriangle()) {
        const int xbl = device(c.bl.x, bottom).x;
        const int xbr = device(c.br.x, bottom).x;
        const int yb = device(c.bl.x, bottom).y;
        // The row lies below its text, which starts at pixel 2 and ends where the row begins.
        const int yt = th + 2;
        d.lines.push_back({{xbl, yb}, {xbl, yt}, {xbr, yt}, {xbr, yb}});
        d.oppositeTextTop = wxPoint((xbl + xbr) / 2, 2);
    }
    return d;
}

// Needs the work element, both outlines and a graphics context, and draws nothing if one is
// missing. The drawings are made before the layout, because the layout only supplies the placement
// they are finally drawn with.
void hvnEditRectHoleDlg::DrawPreview(wxDC& dc)
{
    if (workElement == nullptr || nominalOutline_ == nullptr || milledOutline_ == nullptr)
        return;
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context == nullptr)
        return;

    // The three draftings, later ones over earlier ones.
    Halvorn::DraftOptions options;
    options.fullEdgeSurfaces = true;
    options.referenceCrosses = false;
    Halvorn::Drafter2dPreview natural(options);
    Halvorn::Drafter2dNatural milled(options);
    milled.SetStyleOverride(Halvorn::StyleType::Area, {0, 1, 0xFF000000u, 0xFFFFFFFFu, -2.0});
    Halvorn::Drafter2dNatural nominal(options);
    nominal.SetStyleOverride(Halvorn::StyleType::Area, {0, 1, 0xFF000000u, 0xFFFFFFFFu, -1.0});
    Halvorn::DraftedDrawings drawings;
    const std::pair<Halvorn::Drafter2dBase*, const Element*> draftings[] = {
        {&natural, workElement}, {&milled, milledOutline_}, {&nominal, nominalOutline_}};
    for (const auto& [drafter, drafted] : draftings) {
        drafter->Put(drafted->GetDrawInfo(0, 2), Halvorn::PWCore::Attributes());
        // The result is held in a named variable so that the cast can refer to it and the drawings
        // can be moved out rather than copied. The cast throws if the drafter returns another
        // type.
        std::any result = drafter->GetResult();
        for (auto& entry : std::any_cast<Halvorn::DraftedDrawings&>(result))
            drawings.push_back(std::move(entry));
    }

    // The font must be set before measuring, as the layout depends on the text size and the labels
    // are later drawn in the same font.
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    RectHoleDimensions texts;
    FormatRectHoleTexts(*nominalOutline_, texts);
    wxCoord tw = 0;
    wxCoord th = 0;
    dc.GetTextExtent(texts.heightText, &tw, &th);
    const wxSize window = dc.GetSize();
    const std::optional<RectHoleDimensions> layout =
        LayOutRectHolePreview(*nominalOutline_, *workElement, window, wxSize(tw, th));
    if (!layout)
        return;

    // The artist draws (x, y) at (x, H - y): the deformation undoes that
    // flip, so that the picture has none.
    Halvorn::ArtistWx artist(*context, {static_cast<double>(window.x), static_cast<double>(window.y)});
    // The artist's row is H - (-scale * y + H - offset.y) = scale * y + offset.y, the same as in
    // ToDevice, so the outlines and the dimension lines meet.
    artist.SetDeformation(Halvorn::Placement(Halvorn::DeformationInfo(1e-10, 0.0, layout->scale, -layout->scale, 0.0),
                                             {layout->offset.x, window.y - layout->offset.y}));
    for (const auto& [drawing, attributes] : drawings)
        artist.Draw(drawing, attributes.values);

    // The cross comes after the outlines so that they do not cover it, and it is drawn even when
    // there is no room for dimensions.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxRED, 1));
    for (const RectHoleDimensions::Path& line : layout->cross)
        dc.DrawLines(static_cast<int>(line.size()), line.data());
    if (!layout->dimensioned)
        return;
    dc.SetPen(wxPen(*wxBLACK, 1));
    for (const RectHoleDimensions::Path& line : layout->lines)
        dc.DrawLines(static_cast<int>(line.size()), line.data());
    dc.SetTextForeground(*wxBLACK);
    // Measures each label itself, since the layout knows only the size of the height text. The
    // anchor is the middle of the text horizontally; vertically it is the middle for the height
    // and the upper edge for the widths.
    const auto text = [&dc](const wxString& label, const wxPoint& anchor, bool centredVertically) {
        wxCoord w = 0;
        wxCoord h = 0;
        dc.GetTextExtent(label, &w, &h);
        dc.DrawText(label, anchor.x - w / 2, centredVertically ? anchor.y - h / 2 : anchor.y);
    };
    text(layout->heightText, layout->heightTextCentre, true);
    text(layout->widthText, layout->widthTextTop, false);
    // The anchor is set only for a slanted outline with four corners, so it also decides whether
    // the opposite text is drawn.
    if (layout->oppositeTextTop)
        text(layout->oppositeText, *layout->oppositeTextTop, false);
}
