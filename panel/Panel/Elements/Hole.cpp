// The drill hole's data: construction, copying, its record, the derived
// values and the simple questions every element answers.
#include "Panel/Elements/Hole.h"

#include "Geometry/Point.h"
#include "Other/LengthUnits.h"
#include "Panel/Elements/HoleSizeTables.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

// Holds a drill hole as a diameter in micrometres with optional countersink, thread and blind
// depth, a countersink or thread code of 0 meaning that there is none. Update derives the cone
// depth, core diameter, size, reference offset and outline length from these fields and looks up a
// missing hole diameter or pitch in the size tables, so it has to follow a change of the fields.
// The record consists of two fixed blocks whose offsets are written out in both DoSave and DoLoad,
// so a field can only move in both together. Hit testing relies on the size that Update left
// behind.
constexpr std::size_t FirstBlockSize = 27;
constexpr std::size_t SecondBlockSize = 30;
static_assert(FirstBlockSize + SecondBlockSize == Hole::SaveSize);

// The second block exists from this file version on.
constexpr std::int32_t SecondBlockVersion = 26;
// Files of this version could hold countersinks of cone angle 0.
constexpr std::int32_t ZeroConeAngleVersion = 41;
// The cone angle of a flat counterbore.
constexpr std::int32_t FlatConeAngle = 180000;

// tan 30 degrees; 0.625 / tan 30 degrees is the basic-profile depth of an
// ISO metric internal thread per unit of pitch.
constexpr double Tan30 = 0.5773502691896257;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

} // namespace

Hole::Hole(std::weak_ptr<ElementPanel> panel, const Element* source)
    : Element(ElementTypeNumber::Hole, std::move(panel))
{
    if (source)
        CopyFrom(*source);
    else
        Update();
}

Hole::Hole(std::weak_ptr<ElementPanel> panel, TCodeRead& reader) : Element(ElementTypeNumber::Hole, std::move(panel))
{
    Load(reader, 0);
}

namespace {

// The pocket's shape, checked before the element is built.
const Plane& RoundPocket(const Plane& pocket)
{
    if (!PlaneShape::HasRoundOuter(pocket.GetPocketShape()))
        throw Halvorn::RuntimeError("Need to check if this is correct!");
    return pocket;
}

} // namespace

// Update comes last so that the derived size fits the diameter and bevel just taken over from the
// pocket.
Hole::Hole(const Plane& pocket) : Element(ElementTypeNumber::Hole, RoundPocket(pocket).GetPanel())
{
    unitSystem_ = pocket.GetUnitSystem();
    diameter_ = pocket.GetHeight();
    position_ = pocket.GetPosition();
    depth_ = 1000;
    if (pocket.HasActiveBevel())
        CreateBevel(pocket.GetBevel());
    Update();
}

// Only stores the values; cone depth and size stay as they were until Update runs. On a
// countersunk hole a hole diameter of 0 makes Update replace all four values when the table has a
// match.
void Hole::SetCountersinkValues(bool free, const CountersinkValues& values)
{
    freeSunk_ = free;
    holeDia_ = values.holeDia;
    coneDia_ = values.coneDia;
    sinkDepth_ = values.sinkDepth;
    coneAngle_ = values.coneAngle;
}

// The cone depth and core diameter are not copied, since Update derives them. A source that is
// refused leaves this hole unchanged.
bool Hole::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const Hole*>(&source);
    if (!other)
        return false;
    diameter_ = other->diameter_;
    pitch_ = other->pitch_;
    holeDia_ = other->holeDia_;
    coneDia_ = other->coneDia_;
    sinkDepth_ = other->sinkDepth_;
    coneAngle_ = other->coneAngle_;
    countersunk_ = other->countersunk_;
    thread_ = other->thread_;
    freeSunk_ = other->freeSunk_;
    freeThread_ = other->freeThread_;
    blindHole_ = other->blindHole_;
    depth_ = other->depth_;
    return true;
}

void Hole::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    // Zeroed because no field fills bytes 23 to 26; the same goes for bytes 22 to 29 of the second
    // block.
    std::uint8_t first[FirstBlockSize] = {};
    PutLittleEndian<std::int32_t>(first, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(first + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(first + 8, flags_);
    PutLittleEndian<std::int8_t>(first + 12, static_cast<std::int8_t>(unitSystem_));
    PutLittleEndian<std::int32_t>(first + 13, diameter_);
    first[17] = static_cast<std::uint8_t>(countersunk_ & 0xFFu);
    first[18] = static_cast<std::uint8_t>(thread_ & 0xFFu);
    first[19] = blindHole_ ? 1 : 0;
    // The depth keeps its low 24 bits: a signed byte over a 16-bit word.
    const std::uint32_t depth = static_cast<std::uint32_t>(depth_);
    // A depth of 70000 is stored as 1 and 4464. Depths from -8388608 to 8388607 survive the 24
    // bits.
    first[20] = static_cast<std::uint8_t>((depth >> 16) & 0xFFu);
    PutLittleEndian<std::uint16_t>(first + 21, static_cast<std::uint16_t>(depth & 0xFFFFu));
    writer.Write(first, sizeof first);

    std::uint8_t second[SecondBlockSize] = {};
    second[0] = freeSunk_ ? 1 : 0;
    second[1] = freeThread_ ? 1 : 0;
    PutLittleEndian<std::int32_t>(second + 2, pitch_);
    PutLittleEndian<std::int32_t>(second + 6, holeDia_);
    PutLittleEndian<std::int32_t>(second + 10, coneDia_);
    PutLittleEndian<std::int32_t>(second + 14, sinkDepth_);
    PutLittleEndian<std::int32_t>(second + 18, coneAngle_);
    writer.Write(second, sizeof second);
}

void Hole::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
    std::uint8_t first[FirstBlockSize];
    ReadExactly(reader, first, sizeof first);
    position_ = Position(GetLittleEndian<std::int32_t>(first), GetLittleEndian<std::int32_t>(first + 4));
    flags_ = GetLittleEndian<std::int32_t>(first + 8);
    unitSystem_ = GetLittleEndian<std::int8_t>(first + 12);
    diameter_ = GetLittleEndian<std::int32_t>(first + 13);
    // The signed byte is widened to 16 bits: 0xFF becomes 65535, whose low byte DoSave writes as
    // 0xFF again.
    countersunk_ = static_cast<std::uint16_t>(GetLittleEndian<std::int8_t>(first + 17));
    thread_ = static_cast<std::uint16_t>(GetLittleEndian<std::int8_t>(first + 18));
    blindHole_ = first[19] != 0;
    // The signed high byte brings negative depths back: 0xFF and 0xFFFF give -65536 + 65535 = -1.
    depth_ = GetLittleEndian<std::int8_t>(first + 20) * 65536 + GetLittleEndian<std::uint16_t>(first + 21);

    const std::int32_t version = reader.GetVersion();
    // Older records end here, so the second block must not be read. The zero pitch and hole
    // diameter make the next Update look the sizes up; the flat angle remains if the countersink
    // table has no match.
    if (version < SecondBlockVersion) {
        freeSunk_ = false;
        freeThread_ = false;
        pitch_ = 0;
        holeDia_ = 0;
        coneDia_ = 0;
        sinkDepth_ = 0;
        coneAngle_ = countersunk_ != 0 ? FlatConeAngle : 0;
        return;
    }
    std::uint8_t second[SecondBlockSize];
    ReadExactly(reader, second, sizeof second);
    freeSunk_ = second[0] != 0;
    freeThread_ = second[1] != 0;
    pitch_ = GetLittleEndian<std::int32_t>(second + 2);
    holeDia_ = GetLittleEndian<std::int32_t>(second + 6);
    coneDia_ = GetLittleEndian<std::int32_t>(second + 10);
    sinkDepth_ = GetLittleEndian<std::int32_t>(second + 14);
    coneAngle_ = GetLittleEndian<std::int32_t>(second + 18);

    // The angle is replaced in files of any version that has the second block, but the warning is
    // limited to one version and administrator mode.
    if (countersunk_ != 0 && coneAngle_ == 0) {
        coneAngle_ = FlatConeAngle;
        if (version == ZeroConeAngleVersion && InAdminMode()) {
            const std::int32_t unit = LengthUnitOf();
            wxLogWarning(wxGetTranslation(L"Achtung: Auf der Platte befand sich an eine Senkung mit einem Kegelwinkel "
                                          L"von 0°. Dieser ist nicht gültig und wurde durch 180° ersetzt und ergibt "
                                          L"nun eine einfache Flachsenkung. Bitte überprüfen Sie diese Bohrung.\n"
                                          L"Position der Bohrung: %s / %s"),
                         FormatLength(unit, static_cast<std::int32_t>(position_.x), false),
                         FormatLength(unit, static_cast<std::int32_t>(position_.y), true));
        }
    }
}

// Overwrites all four countersink values with the table's and returns the matched row. Without a
// countersink or a match it returns -1 and changes nothing.
std::int32_t Hole::ApplyCountersinkTable()
{
    if (countersunk_ == 0)
        return -1;
    const std::optional<CountersinkDimensions> sink = CountersinkForDiameter(countersunk_, diameter_);
    if (!sink)
        return -1;
    holeDia_ = sink->holeDiameter;
    coneDia_ = sink->coneDiameter;
    sinkDepth_ = sink->sinkDepth;
    coneAngle_ = sink->coneAngle;
    return sink->matchedRow;
}

void Hole::Update()
{
    std::int32_t s = diameter_;
    if (countersunk_ != 0) {
        // A hole diameter of 0 means not set yet; values already present are kept, even if the
        // diameter has changed since.
        if (holeDia_ == 0)
            ApplyCountersinkTable();
        // The cone is the widest part of a countersunk hole, so it sets the size.
        s = coneDia_;
        // An angle of 0 would take the tangent of 90 degrees below and give a huge depth.
        if (coneAngle_ == 0) {
            coneDepth_ = 0;
        } else {
            // Subtracts in 64 bits to avoid overflow; the integer halving drops an odd micrometre.
            const double h = static_cast<double>((static_cast<std::int64_t>(coneDia_) - holeDia_) / 2);
            // Thousandths of a degree over 2000 give half the angle in degrees. With cone 10400,
            // hole 5300 and angle 90000, h is 2550 and the half angle 45, so the cone depth is
            // 2550; at 180000 it is 0.
            const double halfAngle = coneAngle_ / 2000.0 * std::numbers::pi / 180.0;
            coneDepth_ = Round(h * std::tan(std::numbers::pi / 2.0 - halfAngle));
        }
    }
    if (thread_ != 0) {
        if (pitch_ == 0)
            if (const ThreadSizeRow* row = MatchThreadRow(thread_, diameter_))
                pitch_ = row->pitch;
        // Diameter 6000 with pitch 1000 loses 1083 and leaves 4917. If no row matched, the pitch
        // is still 0 and the core equals the diameter.
        coreDiameter_ = Round(diameter_ - std::round(pitch_ * 0.625 / Tan30));
    }
    Element::Update();
    // Set after the base's Update so that the hole's own square and its centre are what remains.
    size_ = Position(s, s);
    refOffset_ = Position(s / 2, s / 2);
    // The outline follows the drilled diameter, not the cone.
    outlineLength_ = Round(diameter_ * std::numbers::pi);
}

// A plain through hole is the same from both sides; a countersink, thread or blind bottom ties it
// to one.
bool Hole::CanReverseSide() const
{
    return countersunk_ == 0 && thread_ == 0 && !blindHole_;
}

bool Hole::HitTest(const Position& point) const
{
    const double dx = (static_cast<double>(point.x) - position_.x) / 1000.0;
    const double dy = (static_cast<double>(point.y) - position_.y) / 1000.0;
    // The position is the centre, and the radius comes from the size, so a click on the
    // countersink hits too. The rim itself counts as a hit.
    return std::sqrt(dx * dx + dy * dy) * 1000.0 <= static_cast<double>(size_.x / 2);
}

void Hole::SetDefaultSize()
{
    // The inch defaults are round inch values: 1270 is 0.05 inch and 3810 is 0.15 inch.
    if (unitSystem_ == UnitInch) {
        depth_ = 1270;
        diameter_ = 3810;
    } else {
        depth_ = 1000;
        diameter_ = 3000;
    }
}

bool Hole::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* hole = dynamic_cast<const Hole*>(&other);
    if (!hole)
        return false;
    const auto within = [tolerance](std::int32_t a, std::int32_t b) {
        // Widened before subtracting, so diameters far apart cannot overflow.
        return std::llabs(static_cast<long long>(a) - b) <= tolerance;
    };
    if (!within(diameter_, hole->diameter_) || thread_ != hole->thread_ || countersunk_ != hole->countersunk_)
        return false;
    // Countersink values count only on a countersunk hole, as leftovers in a plain one have no
    // effect; the pitch is treated likewise.
    if (countersunk_ != 0 && !(within(holeDia_, hole->holeDia_) && within(sinkDepth_, hole->sinkDepth_) &&
                               within(coneDia_, hole->coneDia_) && within(coneAngle_, hole->coneAngle_)))
        return false;
    if (thread_ != 0 && !within(pitch_, hole->pitch_))
        return false;
    return true;
}

bool Hole::IsScalable() const
{
    return countersunk_ == 0 && thread_ == 0;
}

void Hole::Scale(double xFactor, double yFactor)
{
    // The mean of both factors keeps the hole round: 3000 scaled by 2 and 1 becomes 4500. The size
    // follows with the next Update.
    diameter_ = Round(diameter_ * (xFactor + yFactor) / 2.0);
}

std::int32_t Hole::GetDepth() const
{
    const std::optional<std::int32_t> thickness = Thickness();
    // Only a blind hole that ends inside the panel has a depth of its own. At thickness 2000 a
    // depth of 1999 is returned, while 2000 gives -1, as does a hole without a panel.
    if (thickness && blindHole_ && depth_ < *thickness)
        return depth_;
    return -1;
}

bool Hole::CanEdgeMachining() const
{
    return countersunk_ == 0 && thread_ == 0;
}

const MessageDefs& Hole::GetMessageDefs() const
{
    return HoleMessageDefs();
}

std::int32_t Hole::LengthUnitOf() const
{
    return GetLengthUnit(*this);
}

std::optional<std::int32_t> Hole::Thickness() const
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel)
        return std::nullopt;
    return panel->GetThickness();
}

} // namespace Halvorn::PWCore
