// The drill hole's checks against tools and material, its surfaces, the
// countersink edge and the depth-dependent diameters of the price
// calculation.
#include "Panel/Elements/Hole.h"

#include "Curves/Circle.h"
#include "Geometry/Point.h"
#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

// The hole's own messages.
constexpr unsigned ThreadTooDeepMessage = 5;
constexpr unsigned ThreadToolTooShortMessage = 6;
constexpr unsigned NoDrillMessage = 7;
constexpr unsigned DrillTooShortMessage = 8;
constexpr unsigned ConeAngleMessage = 9;
constexpr unsigned NegativeSinkMessage = 10;
constexpr unsigned ConeTooNarrowMessage = 11;
constexpr unsigned BlindThroughMessage = 12;

// A drill may differ this much from the drilled diameter.
constexpr std::int32_t DrillTolerance = 50;
// A thread mill may be this much larger than the mean of core and thread.
constexpr std::int32_t ThreadToolAllowance = 70;
// The angle at which the cone is flat, a counterbore. It is the largest angle DoValidate accepts
// and the value from which WallAngle measures.
constexpr std::int32_t FlatConeAngle = 180000;

// The 64-bit value cut to the 32 bits a length of the model has: a hole of
// the largest diameter asks for the largest tool, not for a negative one.
std::int32_t ClampedLength(std::int64_t value)
{
    // The clamp must come before the cast: the largest 32-bit diameter plus the drill tolerance
    // would otherwise wrap to a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The bounded circle of the radius (micrometres, halved before) around the
// origin, starting at (-r, 0) counter-clockwise.
std::vector<Halvorn::SurfaceUnion> CircleSurface(std::int32_t radius)
{
    const double r = radius / 1000.0;
    const Halvorn::Circle circle({0.0, 0.0}, {-r, 0.0}, Halvorn::Direction::Positive);
    return {Halvorn::BoundedSurface(Halvorn::Path(circle))};
}

} // namespace

MessageList Hole::DoValidate(const ToolTable& tools, bool commit)
{
    const std::int32_t depth = GetEffectiveDepth(*this);
    // The bore the drill has to make, not the nominal size. The core diameter comes from Update,
    // so Update has to run before validation. A thread takes precedence if a record sets both
    // kinds.
    const std::int32_t drilled = thread_ != 0 ? coreDiameter_ : countersunk_ != 0 ? holeDia_ : diameter_;
    // A negative index means no tool was found; that has its own message, so the length check
    // passes over it.
    const auto toolTooShort = [&](std::int32_t tool, unsigned message) {
        if (tool >= 0 && tools.GetTool(tool).MaxTiefe < depth)
            RaiseMessage(message, FormatLength(LengthUnitOf(), tools.GetTool(tool).MaxTiefe, true));
    };

    if (tools.GetCount() > 0) {
        if (thread_ != 0) {
            // Core 5000 and nominal 6000 give 5500 + 70 = 5570. The sum is formed in 64 bits
            // before it is halved.
            const std::int32_t largest =
                ClampedLength((std::int64_t{coreDiameter_} + diameter_) / 2 + ThreadToolAllowance);
            std::int32_t tool = tools.FindThreadTool(largest, pitch_, depth);
            // The second search passes -1 in place of the depth, so a mill of the right size that
            // is too short can still be found. The user then reads its reach instead of being told
            // that there is no tool.
            if (tool < 0)
                tool = tools.FindThreadTool(largest, pitch_, -1);
            if (tool < 0)
                RaiseMessage(ThreadTooDeepMessage);
            toolTooShort(tool, ThreadToolTooShortMessage);
        }
        // A drilled diameter of 5000 accepts drills from 4950 to 5050. The depth is left out here,
        // so a matching drill that is too short is reported as such and no cutter is tried in its
        // place.
        std::int32_t drill = tools.FindTool(ClampedLength(std::int64_t{drilled} - DrillTolerance),
                                            ClampedLength(std::int64_t{drilled} + DrillTolerance), ToolKind::Drill, -1);
        // A cutter mills the hole to size, so it may be smaller by any amount but has no tolerance
        // upwards.
        if (drill < 0)
            drill = tools.FindTool(0, drilled, ToolKind::Cutter, depth);
        if (drill < 0)
            drill = tools.FindTool(0, drilled, ToolKind::Cutter, -1);
        if (drill < 0)
            RaiseMessage(NoDrillMessage);
        toolTooShort(drill, DrillTooShortMessage);
    }
    if (countersunk_ != 0) {
        if (coneAngle_ < 1 || coneAngle_ > FlatConeAngle)
            RaiseMessage(ConeAngleMessage);
        if (sinkDepth_ < 0)
            RaiseMessage(NegativeSinkMessage);
        // Equal diameters pass: the cone then has no width.
        if (coneDia_ < holeDia_)
            RaiseMessage(ConeTooNarrowMessage);
    }
    const std::optional<std::int32_t> thickness = Thickness();
    // Skipped without a panel. This is the same limit at which the drawing treats a blind hole as
    // going through.
    if (thickness && blindHole_ && depth_ >= *thickness)
        RaiseMessage(BlindThroughMessage);
    return EndValidation(commit);
}

double Hole::WallAngle() const
{
    // Half of what the cone angle lacks to 180 degrees, in radians: 90000 gives 90000 / 360000 x
    // pi, which is 45 degrees, and 180000 gives 0.
    return coneAngle_ != 0 ? (static_cast<double>(FlatConeAngle) - coneAngle_) / 360000.0 * std::numbers::pi : 0.0;
}

// With panel 3000, flat sink 1000 and a 90 degree cone, h is 2000 and so is the width; a 60 degree
// cone has a wall angle of 60 degrees and gives floor(1154.7) = 1154.
std::optional<std::int32_t> Hole::FittingConeWidth(std::int32_t thickness) const
{
    const double beta = WallAngle();
    // Keeps the division below away from a tangent of 0, which cone angles 0 and 180 degrees would
    // produce. Callers must treat an empty result as no limit, not as width 0.
    if (!(beta > 0.0 && beta < std::numbers::pi / 2.0))
        return std::nullopt;
    // A blind hole that ends inside its flat sink leaves no cone.
    const std::int64_t h = std::max<std::int64_t>(0, static_cast<std::int64_t>(blindHole_ ? depth_ : thickness) -
                                                         static_cast<std::int64_t>(sinkDepth_));
    // The tolerance keeps a width that is whole in exact arithmetic (h / tan
    // 45 degrees) from dropping a micrometre in floating point.
    return Halvorn::Detail::TruncateToInt32(std::floor(static_cast<double>(h) / std::tan(beta) + 1e-9));
}

std::int32_t Hole::CountersinkInset() const
{
    // Half the difference of two 32-bit values always fits 32 bits.
    const auto w = static_cast<std::int32_t>((std::int64_t{coneDia_} - holeDia_) / 2);
    const std::optional<std::int32_t> thickness = Thickness();
    if (!thickness)
        return w;
    if (static_cast<std::int64_t>(*thickness) - sinkDepth_ < 1)
        return 0;
    // Without a cone angle no width is left, but a negative w, from a cone narrower than the bore,
    // is passed on unchanged.
    if (coneAngle_ == 0)
        return w < 1 ? w : 0;
    // Cone 10000 over bore 5000 gives w = 2500; if only 2000 fits into the panel, the inset is
    // 2000.
    if (const std::optional<std::int32_t> fitting = FittingConeWidth(*thickness))
        return std::min(*fitting, w);
    return w;
}

std::int32_t Hole::CountersinkDiameterAtDepth(std::int32_t z) const
{
    if (blindHole_)
        z = std::min(z, depth_);
    // Above the face and from the cone's end downwards only the bore counts. The 64-bit sum cannot
    // overflow. The cone depth is derived, so Update must have run after a change of the
    // countersink values.
    if (z < 0 || static_cast<std::int64_t>(z) >= static_cast<std::int64_t>(sinkDepth_) + coneDepth_)
        return holeDia_;
    if (z <= sinkDepth_ || coneAngle_ == 0)
        return coneDia_;
    // Dividing by 2000 both halves the angle and turns 1/1000 degrees into degrees. Cone 10000,
    // flat sink 1000 and 90 degrees at z = 2000 give 10000 - 2 x 1000 = 8000.
    const double halfAngle = coneAngle_ / 2000.0 * std::numbers::pi / 180.0;
    return Halvorn::Detail::RoundToInt32(coneDia_ - std::round(2.0 * (static_cast<double>(z) - sinkDepth_) /
                                                               std::tan(std::numbers::pi / 2.0 - halfAngle)));
}

std::int32_t Hole::DiameterAtDepth(std::int32_t z) const
{
    if (thread_ != 0)
        return coreDiameter_;
    if (countersunk_ != 0)
        return CountersinkDiameterAtDepth(z);
    return diameter_;
}

std::int32_t Hole::DepthBelowCountersink(std::int32_t z) const
{
    if (blindHole_)
        z = std::min(z, depth_);
    // Within the flat sink the result is negative: z = 500 with a sink of 1000 gives -500. A
    // negative z falls through to the full cone depth.
    if (z >= 0 && static_cast<std::int64_t>(z) < static_cast<std::int64_t>(sinkDepth_) + coneDepth_)
        return Halvorn::Detail::RoundToInt32(static_cast<double>(z) - sinkDepth_);
    return coneDepth_;
}

std::vector<Halvorn::SurfaceUnion> Hole::GetSurfaces() const
{
    // The nominal diameter decides whether there is a surface, even for a threaded hole whose
    // circle uses the core diameter.
    if (diameter_ <= 0)
        return {};
    return CircleSurface((thread_ != 0 ? coreDiameter_ : diameter_) / 2);
}

std::vector<Halvorn::SurfaceUnion> Hole::GetOutline() const
{
    if (countersunk_ == 0)
        return GetSurfaces();
    std::int32_t radius = holeDia_ / 2;
    // Cone 10000, bore 5000 and a fitting width of 2000 leave a radius of 5000 - 2000 = 3000, more
    // than the bore's 2500. AdjustEdge arrives at the same circle for the cut cone, so the two
    // should be changed together.
    if (Thickness())
        radius = std::max(radius, coneDia_ / 2 - CountersinkInset());
    return CircleSurface(radius);
}

std::int32_t Hole::GetBevelDepth(bool back) const
{
    if (countersunk_ != 0)
        return CountersinkInset();
    return Element::GetBevelDepth(back);
}

void Hole::AdjustEdge(ElementShape& shape) const
{
    const std::optional<std::int32_t> thickness = Thickness();
    if (countersunk_ == 0 || !thickness)
        return;
    const auto w = static_cast<std::int32_t>((std::int64_t{coneDia_} - holeDia_) / 2);
    // The flat sink passes right through the panel, so only a straight wall of the cone diameter
    // remains and no edge is needed.
    if (static_cast<std::int64_t>(*thickness) - sinkDepth_ < 1) {
        shape.surfaces = CircleSurface(coneDia_ / 2);
        shape.front = NoEdge();
        return;
    }
    const auto countersinkEdge = [this](std::int32_t width) {
        return CounterSinkEdge(0, EdgeContours::All, static_cast<double>(width), static_cast<double>(sinkDepth_),
                               WallAngle());
    };
    // Cone angle 0 counts as a fitting width of 0, whereas 180 degrees gives an empty value and so
    // keeps the full width below, with wall angle 0.
    const std::optional<std::int32_t> fitting =
        coneAngle_ == 0 ? std::optional<std::int32_t>(0) : FittingConeWidth(*thickness);
    // The panel ends before the cone does: the surface is the opening left at the back, and the
    // edge has only the width that fits.
    if (fitting && *fitting < w) {
        shape.surfaces = CircleSurface(coneDia_ / 2 - *fitting);
        shape.front = countersinkEdge(*fitting);
        return;
    }
    shape.surfaces = CircleSurface(holeDia_ / 2);
    shape.front = countersinkEdge(w);
}

} // namespace Halvorn::PWCore
