// Where an element sits and how big it is: its angle, box, reference offset,
// moving, turning, mirroring, transforming, hit testing, the attachment to a
// panel and the panel-dependent settings.
#include "Panel/Model/Element.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/RotatedBounds.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceTransformation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

// Angles are counted in thousandths of a degree, so 90000 is a quarter turn.
constexpr std::int32_t FullTurn = 360000;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

// The turn of the element about its reference point.
Halvorn::DeformationInfo Turn(std::int32_t angle)
{
    return Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance, angle * std::numbers::pi / 180000.0, 1.0, 1.0,
                                    0.0);
}

// An edge's width in whole micrometres; 0 for NoEdge.
double EdgeWidth(const EdgeKind& edge)
{
    return edge.IsNoEdge() ? 0.0 : std::trunc(edge.GetEdge().width);
}

// The turned bounds widened on every side by the wider of the two edge
// treatments; the zero rectangle without surfaces.
Halvorn::Box GetEdgeBounds(const ElementShape& shape, const Halvorn::Box& turned)
{
    if (shape.surfaces.empty())
        return Halvorn::Box();
    // Edge widths are in micrometres and the box is in millimetres: a width of 1500.7 is cut to
    // 1500 and widens each side by 1.5.
    const double margin = std::max(EdgeWidth(shape.front), EdgeWidth(shape.back)) / 1000.0;
    return Halvorn::Box({turned.Left() - margin, turned.Bottom() - margin},
                        {turned.Right() + margin, turned.Top() + margin});
}

// A scale factor that counts as 1.
bool IsUnitScale(double s)
{
    // Both branches give 2e-6 at s = 1; above that the tolerance grows with the scale.
    const double tolerance = s < 1.0 ? 2e-6 : (s + 1.0) * 1e-6;
    return std::fabs(s - 1.0) < tolerance;
}

// The new angle of a turn by a radians: truncated toward zero; a sum beyond
// the 32-bit range is first reduced by whole turns. Nothing for a sum that
// is not finite.
bool TurnedAngle(double a, std::int32_t current, std::int32_t& result)
{
    // For example, 0.5 radians is 28647.89 thousandths of a degree; added to a current angle of
    // 1000 it gives 29647.
    double value = a * 180.0 / std::numbers::pi * 1000.0 + current;
    if (!std::isfinite(value))
        return false;
    // Converting a double outside the 32-bit range is undefined in C++, so the value is reduced
    // before the cast. The remainder keeps the sign of the sum and stays below one full turn in
    // size.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        value = std::fmod(value, static_cast<double>(FullTurn));
    result = static_cast<std::int32_t>(std::trunc(value));
    return true;
}

} // namespace

Halvorn::Box GetRotatedBounds(const ElementShape& shape, std::int32_t angle)
{
    // The translation is zero, so the bounds are relative to the reference point and do not depend
    // on the element's position.
    return Halvorn::TransformedSurfacesBoundingBox(shape.surfaces, Halvorn::Transformation(Turn(angle), {0.0, 0.0}));
}

// Keeps the angle from -360000 up to, but not including, 360000: 450000 becomes 90000, 360000
// becomes 0, and -720000 becomes -360000. Only the angle is stored here; the box and offsets stay
// as they were until Update runs.
std::int32_t Element::SetAngle(std::int32_t angle)
{
    if (angle >= FullTurn) {
        angle %= FullTurn;
    } else if (angle < -FullTurn) {
        angle %= FullTurn;
        if (angle == 0)
            angle = -FullTurn;
    }
    angle_ = angle;
    return angle_;
}

// Has the group that holds this element recompute itself. Element::Update notifies in turn, so a
// change climbs through nested groups until no parent is found. Without a panel nothing happens.
void Element::NotifyChanged()
{
    if (const std::shared_ptr<ElementPanel> panel = GetPanel())
        if (Element* group = panel->FindParentGroup(this))
            group->Update();
}

// The size and reference offset are relative to the reference point, so a move needs no
// recalculation of them. An active bevel is moved to the same point to stay with its element.
void Element::SetPosition(const Position& point)
{
    position_ = point;
    NotifyChanged();
    if (HasActiveBevel())
        bevel_->SetPosition(point);
}

// Tests the upright box around the turned element, edges included, not its exact outline. With x
// position 10000, offset 2000 and width 5000, x from 8000 to 13000 hits. The 64-bit sums keep
// positions near the 32-bit limits from overflowing.
bool Element::HitTest(const Position& point) const
{
    const std::int64_t left = static_cast<std::int64_t>(position_.x) - refOffset_.x;
    const std::int64_t bottom = static_cast<std::int64_t>(position_.y) - refOffset_.y;
    return left <= point.x && point.x <= left + size_.x && bottom <= point.y && point.y <= bottom + size_.y;
}

void Element::MirrorY()
{
    if (!CanMirror())
        return;
    // Mirroring in the other direction equals this mirroring followed by a half turn; SetAngle
    // brings a sum such as 450000 back into range.
    MirrorX();
    SetAngle(GetAngle() + 180000);
}

// Recomputes everything derived from shape, angle and edges, and must run after any of these
// change. The outer box, edge treatments included, gives the size and reference offset; the bare
// turned shape gives turnedMin_ and turnedMax_. An outer box from -5 to 15 mm yields a width of
// 20000 and an offset of 5000.
void Element::Update()
{
    if (HasActiveBevel())
        bevel_->Update();
    const ElementShape shape = GetShape();
    const Halvorn::Box turned = GetRotatedBounds(shape, angle_);
    Halvorn::Box outer = GetEdgeBounds(shape, turned);
    // Taking in both corners of the turned box ensures that the outer box always covers the bare
    // shape.
    outer.Extend(turned.first);
    outer.Extend(turned.second);
    size_ = Position(Round(std::fabs(outer.Right() - outer.Left()) * 1000.0),
                     Round(std::fabs(outer.Top() - outer.Bottom()) * 1000.0));
    turnedMin_ = Position(Round(turned.Left() * 1000.0), Round(turned.Bottom() * 1000.0));
    turnedMax_ = Position(Round(turned.Right() * 1000.0), Round(turned.Top() * 1000.0));
    refOffset_ = Position(Round(-outer.Left() * 1000.0), Round(-outer.Bottom() * 1000.0));
    // The parent group is told only now, when the new size and offsets are in place for it to
    // read.
    NotifyChanged();
    RebuildSurfaceCache();
}

Halvorn::Placement Element::GetDeformation() const
{
    return Halvorn::Placement(Turn(angle_), {position_.x / 1000.0, position_.y / 1000.0});
}

// Applies scale, turn and translation in that order and tells whether anything changed. Scale and
// turn act on the element itself; its position changes only by the translation and is not turned
// about the origin.
bool Element::Transform(const Halvorn::Placement& placement)
{
    const Halvorn::DeformationInfo linear = placement.GetDeformation().ToDeformationInfo();
    const double a = linear.Angle();
    const double sx = std::fabs(linear.ScaleX());
    const double sy = std::fabs(linear.ScaleY());

    bool scaled = false;
    if (!(IsUnitScale(sx) && IsUnitScale(sy)) && IsScalable()) {
        if (IsFreelyScalable()) {
            Scale(sx, sy);
        } else {
            // An element that must keep its proportions takes the larger factor for both
            // directions: 1.5 and 2 become 2 and 2.
            const double m = std::max(sx, sy);
            Scale(m, m);
        }
        scaled = true;
    }

    bool turned = false;
    // The negated comparison also lets a NaN angle through to TurnedAngle, which refuses it and
    // leaves the angle alone.
    if (!(std::fabs(a) < (std::fabs(a) + 1.0) * 1e-6)) {
        std::int32_t angle = 0;
        if (TurnedAngle(a, GetAngle(), angle)) {
            SetAngle(angle);
            turned = true;
        }
    }

    const std::int32_t dx = Round(placement.Translation().x * 1000.0);
    const std::int32_t dy = Round(placement.Translation().y * 1000.0);
    // A shift that rounds to zero micrometres on both axes counts as none, so the position is left
    // untouched.
    if (dx == 0 && dy == 0) {
        if (!turned && !scaled)
            return false;
        Update();
        return true;
    }
    SetPosition(Position(Round((position_.x / 1000.0 + dx / 1000.0) * 1000.0),
                         Round((position_.y / 1000.0 + dy / 1000.0) * 1000.0)));
    // SetPosition does not recompute the box, so a new angle or scale takes effect in it only
    // here.
    Update();
    return true;
}

std::int32_t Element::GetOutlineLength() const
{
    double length = 0.0;
    for (const Halvorn::SurfaceUnion& surface : GetSurfaces())
        for (const Halvorn::Path& path : Halvorn::SurfaceToPaths(surface))
            length += path.Length();
    // Rounding once after summing avoids adding up the rounding errors of single paths.
    return Round(length);
}

void Element::SetPanel(std::weak_ptr<ElementPanel> panel)
{
    // An expired panel and an empty reference both lock to null and count as the same, so
    // exchanging one for the other does nothing.
    if (panel_.lock() == panel.lock())
        return;
    AttachToPanel(std::move(panel));
    Update();
}

void Element::SyncUnits()
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    // This is a copy: a later change of the panel's unit reaches the element only at the next
    // call.
    unitSystem_ = panel ? panel->GetUnitSystem() : 0;
}

void Element::SetEngraveType(EngraveMode mode, bool force)
{
    // Without force only an automatic setting is replaced, so a mode already chosen for the
    // element stays.
    if (force || engraveMode_ == EngraveAutomatic)
        engraveMode_ = mode;
}

bool Element::IsPrinted() const
{
    if (type_ == ElementTypeNumber::Group || type_ == ElementTypeNumber::MacroObject ||
        type_ == ElementTypeNumber::Border)
        return false;
    if (type_ == ElementTypeNumber::GraphItem)
        return true;
    if (!IsEngravingType(type_))
        return false;
    // The element's own choice beats the panel's setting, which decides only for the remaining
    // modes; without a panel the answer is then false.
    if (engraveMode_ == EngraveEngrave || engraveMode_ == EngravePrint)
        return engraveMode_ == EngravePrint;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    return panel && panel->GetEngravingColor() == EngravePrint;
}

DisplayFlags Element::GetDisplayFlags() const
{
    DisplayFlags display;
    if (flags_ & ElementFlags::HelpElement)
        display.bits |= DisplayFlagBits::HelpElement;
    if (IsPrinted())
        display.bits |= DisplayFlagBits::Printed;
    if (flags_ & ElementFlags::MillAfterwards)
        display.bits |= DisplayFlagBits::MilledAfterwards;
    display.side = (flags_ & ElementFlags::ReverseSide) ? 1 : 0;
    return display;
}

void Element::UpdateForMaterial(bool force)
{
    if (!IsFineEngravingOnCoated())
        return;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    // In administrator mode the engraving is counted instead of flagged, unless forced. Each call
    // adds one, so repeated calls count the same element again.
    if (InAdminMode() && !force)
        panel->SetFineEngravingCount(panel->GetFineEngravingCount() + 1);
    else
        flags_ |= ElementFlags::MillAfterwards;
}

void Element::UpdateBevel()
{
    if (HasActiveBevel())
        bevel_->Update();
}

void Element::TouchBevel()
{
    if (HasActiveBevel())
        bevel_->Touch();
}

// Returns the width that BevelWidthFromDepth derives from the chosen side's shape and depth, not
// the stored depth; 0 without an active bevel.
std::int32_t Element::GetBevelDepth(bool back) const
{
    if (!HasActiveBevel())
        return 0;
    return back ? BevelWidthFromDepth(bevel_->GetBackShape(), bevel_->GetBackDepth())
                : BevelWidthFromDepth(bevel_->GetFrontShape(), bevel_->GetFrontDepth());
}

EdgeKind Element::GetFrontEdge() const
{
    return HasActiveBevel() ? bevel_->GetFrontEdge() : EdgeKind();
}

EdgeKind Element::GetBackEdge() const
{
    return HasActiveBevel() ? bevel_->GetBackEdge() : EdgeKind();
}

} // namespace Halvorn::PWCore
