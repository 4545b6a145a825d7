/*
 * Describes the edge machining along the contours of an owner element, separately for front and
 * back. A shape code selects the kind: 0 is none, a value below 100 is a chamfer angle in degrees,
 * and above 100 a rounding whose radius is the excess times 100. Loading, copying and Touch end in
 * Update, which settles the depths and takes position, angle and contour length from the owner.
 * The owner is held by raw pointer and must outlive its use here.
 */
#include "Panel/Elements/Bevel.h"

#include "Panel/ElementMessageTables.h"
#include "Panel/PanelFileReader.h"
#include "Panel/PanelFileWriter.h"
#include "Panel/RecordFields.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <boost/variant2/variant.hpp>

#include <cmath>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

double Radians(std::int32_t degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The depth of one side after an update: 0 without machining, the radius of
// a rounding, the set depth of a chamfer.
std::int32_t SideDepth(std::int32_t shape, std::int32_t depth)
{
    if (shape == 0)
        return 0;
    // Shape 103 gives (103 - 100) * 100 = 300, whatever depth was set before.
    if (shape > 100)
        return Halvorn::Detail::RoundToInt32((shape - 100.0) * 100.0);
    return depth;
}

// A shape code 105 of old files is a 45-degree chamfer of 0.3 mm.
void MendOldRounding(std::int32_t& shape, std::int32_t& depth)
{
    if (shape == 105) {
        shape = 45;
        depth = 300;
    }
}

} // namespace

std::int32_t BevelWidthFromDepth(std::int32_t shape, std::int32_t depth)
{
    if (shape == 0)
        return 0;
    // A rounding is as wide as it is deep, and so is a 45-degree chamfer. Other angles need the
    // tangent: shape 30 with depth 300 gives 300 / 0.577, rounded to 520.
    if (shape > 100 || shape == 45)
        return depth;
    return Halvorn::Detail::RoundToInt32(depth / std::tan(Radians(shape)));
}

Bevel::Bevel(std::weak_ptr<Platte> panel, Element* owner, const Bevel* source)
    : Element(ElementTypeNumber::Bevel, std::move(panel)), owner_(owner)
{
    if (source) {
        CopyFrom(*source);
    } else {
        Update();
    }
}

Bevel::~Bevel() = default;

bool Bevel::CopyData(const Element& source)
{
    const auto* other = dynamic_cast<const Bevel*>(&source);
    if (!other)
        return false;
    // An owner given at construction wins; the source's owner is only borrowed when there is none.
    if (!owner_)
        owner_ = other->owner_;
    frontShape_ = other->frontShape_;
    backShape_ = other->backShape_;
    frontDepth_ = other->frontDepth_;
    backDepth_ = other->backDepth_;
    outerContourOnly_ = other->outerContourOnly_;
    Update();
    return true;
}

void Bevel::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    // The fields are packed without padding into bytes 0 to 17, and DoLoad reads the same offsets,
    // so both have to change together. The shape codes are narrowed to 16 bits and the unit system
    // to 8.
    std::uint8_t part[SaveSize] = {};
    PutLittleEndian<std::int32_t>(part, flags_);
    PutLittleEndian<std::int8_t>(part + 4, static_cast<std::int8_t>(unitSystem_));
    PutLittleEndian<std::int16_t>(part + 5, static_cast<std::int16_t>(frontShape_));
    PutLittleEndian<std::int16_t>(part + 7, static_cast<std::int16_t>(backShape_));
    PutLittleEndian<std::int32_t>(part + 9, frontDepth_);
    PutLittleEndian<std::int32_t>(part + 13, backDepth_);
    part[17] = outerContourOnly_ ? 1 : 0;
    writer.Write(part, sizeof part);
}

void Bevel::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
    std::uint8_t part[SaveSize];
    ReadExactly(reader, part, sizeof part);
    flags_ = GetLittleEndian<std::int32_t>(part);
    unitSystem_ = GetLittleEndian<std::int8_t>(part + 4);
    frontShape_ = GetLittleEndian<std::int16_t>(part + 5);
    backShape_ = GetLittleEndian<std::int16_t>(part + 7);
    frontDepth_ = GetLittleEndian<std::int32_t>(part + 9);
    backDepth_ = GetLittleEndian<std::int32_t>(part + 13);
    outerContourOnly_ = part[17] != 0;
    // Has to come before Update, which would treat 105 as a rounding and overwrite the depth with
    // 500.
    MendOldRounding(frontShape_, frontDepth_);
    MendOldRounding(backShape_, backDepth_);
    Update();
}

void Bevel::Update()
{
    // The steps below read the owner, and a bevel with neither side machined has no contour to
    // measure.
    if (!owner_ || (frontShape_ == 0 && backShape_ == 0))
        return;
    if (unitSystem_ == -1)
        unitSystem_ = owner_->GetUnitSystem();
    frontDepth_ = SideDepth(frontShape_, frontDepth_);
    backDepth_ = SideDepth(backShape_, backDepth_);
    position_ = owner_->GetPosition();
    SetAngle(owner_->GetAngle());

    double length = 0.0;
    for (const Halvorn::SurfaceUnion& surface : owner_->GetShape().surfaces) {
        if (boost::variant2::holds_alternative<Halvorn::TrackSurface>(surface))
            throw Halvorn::Error("Length should currently not be calculated from TrackSurface");
        // With outerContourOnly_ just the outline of each surface counts; otherwise all its paths
        // are added up, inner ones included.
        if (outerContourOnly_) {
            length += Halvorn::Outline(surface).Length();
        } else {
            for (const Halvorn::Path& path : Halvorn::SurfaceToPaths(surface))
                length += path.Length();
        }
    }
    machinedLength_ = length * 1000.0;
}

std::int32_t Bevel::GetDepth() const
{
    return (frontDepth_ + backDepth_) / 4;
}

EdgeKind Bevel::EdgeOf(std::int32_t shape, std::int32_t depth) const
{
    if (shape == 0)
        return EdgeKind();
    const std::int32_t contours = outerContourOnly_ ? EdgeContours::Outer : EdgeContours::All;
    // A chamfer is described by width and angle, with the same width rule as BevelWidthFromDepth.
    // A rounding ignores the depth passed in and takes its radius from the shape code.
    if (shape < 100) {
        double width = depth;
        if (shape != 45)
            width = Halvorn::Detail::RoundToInt32(depth / std::tan(Radians(shape)));
        return LinearEdge(0, contours, width, 0.0, Radians(shape));
    }
    const double radius = (shape - 100.0) * 100.0;
    return CircularEdge(0, contours, radius, 0.0, radius);
}

EdgeKind Bevel::GetFrontEdge() const
{
    return EdgeOf(frontShape_, frontDepth_);
}

EdgeKind Bevel::GetBackEdge() const
{
    return EdgeOf(backShape_, backDepth_);
}

const MessageDefs& Bevel::GetMessageDefs() const
{
    return BevelMessageDefs();
}

void Bevel::Touch()
{
    ++changeCounters_[0];
    ++changeCounters_[1];
    Update();
}

} // namespace Halvorn::PWCore
