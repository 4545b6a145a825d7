// The bolt's outline, symbols and moves.
#include "Panel/Elements/Bolt.h"

#include "Curves/Circle.h"
#include "Display/PenPartReplay.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/BoltSolidSymbol.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/PenConversion.h"
#include "Surfaces/BoundedSurface.h"

#include <algorithm>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

// Colours carry their opacity in the top byte. NoFill is the one with zero there, so a circle
// drawn with it shows nothing but its outline.
constexpr std::uint32_t PressInLine = 0xFF00B680u;
constexpr std::uint32_t OtherLine = 0xFF4EAB00u;
constexpr std::uint32_t PressInPlate = 0xFF15D0ADu;
constexpr std::uint32_t OtherPlate = 0xFF99CB99u;
constexpr std::uint32_t NoFill = 0x00FFFFFFu;
constexpr std::uint32_t Body = 0xFF808080u;
constexpr std::uint32_t StandoffThread = 0xFFEBEBEBu;
constexpr std::uint32_t NutThread = 0xFFFFFFFFu;

// The full circle of the diameter around the origin, counter-clockwise from
// the positive x axis; the radius truncated to whole micrometres.
Halvorn::Path CirclePath(std::int32_t diameter)
{
    // The division by 2 is done in integers before the change to millimetres: a diameter of 3001
    // gives 1500 and so a radius of 1.5, not 1.5005.
    const double r = (diameter / 2) / 1000.0;
    return Halvorn::Path(Halvorn::Circle({0.0, 0.0}, {r, 0.0}, Halvorn::Direction::Positive));
}

constexpr std::int32_t StyleShortDash = 103;

// Each stroke filled as a polygon of its own: one filled path would join
// the strokes into one contour.
void FillStrokes(const Halvorn::PenPartList& drawing, TDrawArea& area)
{
    for (const Halvorn::PenStroke& stroke : drawing.strokes) {
        area.BeginPath(true);
        DrawPenStroke(stroke, area);
        area.FlushPath();
    }
}

void OutlineStrokes(const Halvorn::PenPartList& drawing, TDrawArea& area)
{
    // All strokes share one path here, unlike in FillStrokes, because without a fill it does not
    // matter that they are joined. An empty drawing opens no path at all.
    if (drawing.strokes.empty())
        return;
    area.BeginPath(false);
    for (const Halvorn::PenStroke& stroke : drawing.strokes)
        DrawPenStroke(stroke, area);
    area.FlushPath();
}

} // namespace

void Bolt::DrawSideView(TDrawArea& area) const
{
    const auto penWidth = static_cast<std::int32_t>(2.0 * area.GetDeviceScale());
    area.SetFillColor(TDrawArea::Color{0xEE, 0xEE, 0xEE, 0xFF});
    area.SetLineWidth(penWidth);
    // Both fills go first, without a pen, and the outlines follow. If each drawing were filled and
    // outlined in turn, the panel's fill could cover the edges of the bolt.
    area.SetLineStyle(TDrawArea::StyleTransparent);
    FillStrokes(mainDrawing_, area);
    FillStrokes(panelDrawing_, area);
    area.SetLineStyle(TDrawArea::StyleSolid);
    OutlineStrokes(mainDrawing_, area);
    OutlineStrokes(panelDrawing_, area);
    area.SetLineStyle(StyleShortDash);
    area.SetLineWidth(penWidth);
    OutlineStrokes(dottedDrawing_, area);
}

ElementDrawInfo Bolt::GetTechnicalDrawInfo(std::int32_t, std::int32_t) const
{
    ElementDrawInfo info;
    info.groupDepth = -1;
    info.displayFlags = GetDisplayFlags();

    Halvorn::Drawing drawing;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    // Tells the first stroke from the later ones. The first sets the box outright; joining it with
    // the starting zeros would stretch the box to the origin, so that a drawing from x = 2 to 5
    // would count as 5 wide instead of 3.
    bool any = false;
    const auto add = [&](const Halvorn::PenPartList& pens, std::uint32_t lineStyle) {
        const Halvorn::FancyPath::Style style{lineStyle, 1, 0xFF000000u, NoFill, -1.0};
        for (const Halvorn::PenStroke& stroke : pens.strokes) {
            Halvorn::Path path = Halvorn::ConvertPenParts(stroke);
            // The box has to be taken before the path is moved into the drawing below.
            const Halvorn::Rect<double, 0u> box = path.BoundingBox();
            left = any ? std::min(left, box.Left()) : box.Left();
            right = any ? std::max(right, box.Right()) : box.Right();
            bottom = any ? std::min(bottom, box.Bottom()) : box.Bottom();
            top = any ? std::max(top, box.Top()) : box.Top();
            any = true;
            drawing.Append(Halvorn::FancyPath({std::move(path)}, style, Halvorn::Transformation()));
        }
    };
    add(panelDrawing_, 0);
    add(mainDrawing_, 0);
    add(dottedDrawing_, 1);
    info.symbol = std::make_unique<DrawingSymbol>(std::move(drawing));

    // The box spans all three pen drawings, dotted one included, so each of them can shift the
    // symbol. Without any strokes, w and h are 0.
    const double w = right - left, h = top - bottom;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const double t = panel ? panel->GetThickness() / 1000.0 : 0.0;
    // With w = 10, h = 8 and t = 2 a rear-side bolt is placed at (5, 6), and a front-side bolt at
    // (5, 2) turned by pi.
    if ((flags_ & ElementFlags::ReverseSide) != 0)
        info.deformation = Halvorn::Placement(Halvorn::DeformationInfo(), {w / 2.0, h - t});
    else
        info.deformation = Halvorn::Placement(
            Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance, std::numbers::pi, 1.0, 1.0, 0.0),
            {w / 2.0, t});
    return info;
}

std::vector<Halvorn::SurfaceUnion> Bolt::GetSurfaces() const
{
    // Uses the plate diameter cached by Update, so a changed bolt id shows here after the next
    // Update.
    return {Halvorn::BoundedSurface(CirclePath(plateDiameter_))};
}

std::unique_ptr<ElementSymbol> Bolt::GetSymbol(std::int32_t drawingType) const
{
    // Either pointer is null for an id the catalogue does not hold. The symbol is still built
    // then: P1 counts as 0, the system as not press-in and the type as no standoff.
    const BoltType* type = Type();
    const BoltInfo* bolt = Info();
    const double p1 = bolt ? bolt->P1 : 0.0;
    if (drawingType == 0) {
        BoltSolid solid;
        solid.nut = IsNut();
        solid.length = length_ / 1000.0;
        solid.bodyRadius = p1 / 2000.0;
        solid.plateRadius = plateDiameter_ / 2000.0;
        // The core is 300 micrometres thinner than the thread, the same allowance LoadBolt uses as
        // the default for P1: a thread size of 3000 gives a radius of 1.35 mm.
        solid.coreRadius = (threadSize_ - 300) / 2000.0;
        solid.socketHeight = socketHeight_ / 1000.0;
        // For a nut the depth offset and the standoff flag keep the defaults of BoltSolid.
        if (!solid.nut) {
            solid.depthOffset = UsesDepthOffset() ? depthOffset_ / 1000.0 : 0.0;
            solid.standoff = type && type->Standoff;
        }
        return std::make_unique<BoltSolidSymbol>(solid);
    }
    if (drawingType != 1)
        return nullptr;

    const bool pressIn = type && type->System == "PIF";
    const std::uint32_t line = pressIn ? PressInLine : OtherLine;
    Halvorn::Drawing drawing;
    // A circle is either filled or outlined, never both, so an area with an edge takes two calls.
    const auto circle = [&](std::int32_t diameter, bool filled, std::uint32_t fill) {
        const Halvorn::FancyPath::Style style{0, filled ? 0u : 1u, line, fill, -1.0};
        drawing.Append(Halvorn::FancyPath({CirclePath(diameter)}, style, Halvorn::Transformation()));
    };
    const std::int32_t body = bolt ? bolt->P1 : 0;
    // The order matters, since later circles lie on top of earlier ones: the thread comes last, or
    // the body or plate would hide it.
    if (IsNut()) {
        circle(body, true, Body);
        circle(body, false, NoFill);
        circle(threadSize_, true, NutThread);
    } else {
        circle(plateDiameter_, true, pressIn ? PressInPlate : OtherPlate);
        circle(plateDiameter_, false, NoFill);
        if (type && type->Standoff) {
            circle(body, true, Body);
            circle(threadSize_, true, StandoffThread);
        } else {
            circle(threadSize_, true, Body);
        }
    }
    auto symbol = std::make_unique<BoltSymbol>(std::move(drawing));
    // The length is written in micrometres, so bolt GU30 with length 8000 gives the value "GU30
    // 8000". The text ends with a blank.
    symbol->attributeTexts.push_back("plw:bolt=\"" + boltId_ + " " + wxString::Format("%ld", long(length_)) + "\" ");
    return symbol;
}

bool Bolt::Transform(const Halvorn::Placement& placement)
{
    // Rounding comes before the test, so a shift of 0.0004 mm in both axes counts as no move and
    // returns false. A pure rotation ends the same way.
    const std::int32_t dx = Halvorn::Detail::RoundToInt32(placement.Translation().x * 1000.0);
    const std::int32_t dy = Halvorn::Detail::RoundToInt32(placement.Translation().y * 1000.0);
    if (dx == 0 && dy == 0)
        return false;
    // Position and shift are added in millimetres and rounded back, because plain truncation could
    // lose a micrometre to floating-point error.
    SetPosition(Position(Halvorn::Detail::RoundToInt32((position_.x / 1000.0 + dx / 1000.0) * 1000.0),
                         Halvorn::Detail::RoundToInt32((position_.y / 1000.0 + dy / 1000.0) * 1000.0)));
    // Must follow SetPosition, so that what Update rebuilds belongs to the new place.
    Update();
    return true;
}

} // namespace Halvorn::PWCore
