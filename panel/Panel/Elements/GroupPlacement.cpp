// How a group places its members about its reference point: the member
// records, the reference point of the reference kind, Update, moving,
// turning, mirroring and scaling, and the group's own properties with the
// forwarding of member properties.
#include "Panel/Elements/Group.h"

#include "Panel/Elements/GroupPose.h"

#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

using Position = Element::Position;

// Keeps a group's members, reference point and box consistent while the group is moved, turned,
// mirrored or scaled. A record holds where a member would stand at group angle 0 and its angle
// against the group's; SetAngle places members from these records, so rounding does not pile up.
// Update measures the members, but takes box corners and reference point from them only at angle
// 0, so several methods pass through that angle. While members are half changed, updateSuspended_
// holds Update back and referenceValid_ keeps it from moving the reference point. RebuildRecords
// only appends, so outdated records must be cleared or shifted first.
constexpr std::int32_t GroupKindValues[] = {0, 1, 2, 3, 4, 20};

// The angle a minus b (1/1000 degree), within one turn either way, whatever
// 32-bit angles a file gave them.
std::int32_t AngleBetween(std::int32_t a, std::int32_t b)
{
    // Formed in 64 bits, since two 32-bit angles can lie further apart than 32 bits hold. The
    // remainder keeps the sign: 10000 minus 350000 gives -340000, not 20000.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) - b) % 360000);
}

// With the wrap-around of the points' own arithmetic.
Position Offset(const Position& a, const Position& b)
{
    return Position(Halvorn::Detail::WrapSub(a.x, b.x), Halvorn::Detail::WrapSub(a.y, b.y));
}

Position Sum(const Position& a, const Position& b)
{
    return Position(Halvorn::Detail::WrapAdd(a.x, b.x), Halvorn::Detail::WrapAdd(a.y, b.y));
}

// The offset turned by the angle (1/1000 degree), to the nearest
// micrometre: cut toward zero, a turn by a quarter (whose cosine is not
// exactly 0) would move members by a micrometre, and every turn there and
// back again would move them further.
Position TurnOffset(const Position& offset, std::int32_t angle)
{
    const double a = angle * std::numbers::pi / 180000.0;
    const double c = std::cos(a), s = std::sin(a);
    const double x = static_cast<double>(offset.x), y = static_cast<double>(offset.y);
    return Position(Halvorn::Detail::RoundToInt32(c * x - s * y), Halvorn::Detail::RoundToInt32(s * x + c * y));
}

void Extend(Position& min, Position& max, const Position& p)
{
    min = Position(std::min(min.x, p.x), std::min(min.y, p.y));
    max = Position(std::max(max.x, p.x), std::max(max.y, p.y));
}

// Whether the angles name the same direction.
bool SameAngle(std::int32_t a, std::int32_t b)
{
    // 270000 and -90000 differ by 360000, whose remainder is 0; comparing the plain numbers would
    // call them different.
    return AngleBetween(a, b) == 0;
}

bool IsBoxKind(std::int32_t kind)
{
    return kind >= GroupReferenceKind::LowerLeft && kind <= GroupReferenceKind::UpperRight;
}

// Every occurrence of the part removed.
wxString Without(wxString key, const wxString& part)
{
    key.Replace(part, wxString());
    return key;
}

} // namespace

Position Group::TurnAboutReference(const Position& point, std::int32_t angle) const
{
    return Sum(position_, TurnOffset(Offset(point, position_), angle));
}

// The corners are put in order first, so the sides come out right whichever of the two is smaller.
// They describe the group at angle 0, so for a turned group the result still has to go through
// TurnAboutReference. A kind that is not a box kind gives the default position.
Position Group::BoxPoint(std::int32_t kind) const
{
    const long left = std::min(cornerA_.x, cornerB_.x), right = std::max(cornerA_.x, cornerB_.x);
    const long bottom = std::min(cornerA_.y, cornerB_.y), top = std::max(cornerA_.y, cornerB_.y);
    switch (kind) {
    case GroupReferenceKind::LowerLeft:
        return Position(left, bottom);
    case GroupReferenceKind::UpperLeft:
        return Position(left, top);
    case GroupReferenceKind::Centre:
        return Position(Halvorn::Detail::RoundToInt32((left + right) / 2.0),
                        Halvorn::Detail::RoundToInt32((bottom + top) / 2.0));
    case GroupReferenceKind::LowerRight:
        return Position(right, bottom);
    case GroupReferenceKind::UpperRight:
        return Position(right, top);
    default:
        return Position();
    }
}

// The inverse of the placing in SetAngle, so position_ and angle_ must already fit the members as
// they stand. A member at 120000 in a group at 90000 gets the record angle 30000.
MemberRecord Group::RecordOf(const Element& member) const
{
    return {TurnAboutReference(member.GetPosition(), AngleBetween(0, angle_)), AngleBetween(member.GetAngle(), angle_)};
}

// Leaves existing records untouched: with 3 records and 5 entries, only entries 3 and 4 are added.
// A record's index is its entry's number, so an entry without a member ends the adding; a later
// record would land on the wrong index.
void Group::RebuildRecords()
{
    std::size_t number = 0;
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get(), ++number) {
        if (!entry->member || number != records_.size())
            continue;
        records_.push_back(RecordOf(*entry->member));
    }
}

// Moves the unturned picture as one. When position_ goes to the turned place t of an unturned
// point b, a shift by t minus b leaves the members standing where they are at the present angle.
void Group::ShiftRecordsAndCorners(const Position& offset)
{
    ShiftRecords(offset);
    cornerA_ = Sum(cornerA_, offset);
    cornerB_ = Sum(cornerB_, offset);
}

// Makes the member numbered refNumber_ (from 0) the reference without moving any member: the shift
// brings its record onto its actual place, which becomes position_. Without such a member it
// returns false with nothing changed and leaves the fallback to the caller.
bool Group::MoveReferenceToMember()
{
    const auto [point, entry] = GetMemberPosition(refNumber_);
    if (!entry || refNumber_ >= count_)
        return false;
    refLink_ = entry;
    if (static_cast<std::size_t>(refNumber_) < records_.size())
        ShiftRecordsAndCorners(Offset(point, records_[static_cast<std::size_t>(refNumber_)].position));
    position_ = point;
    return true;
}

void Group::FallBackToCentre()
{
    refNumber_ = 0;
    refKind_ = GroupReferenceKind::Centre;
    position_ = TurnAboutReference(BoxPoint(GroupReferenceKind::Centre), angle_);
}

// Works in two passes: the first measures the unturned box about a provisional point, the second
// takes the records again about the final one, because records hold only for the reference point
// they were taken about.
void Group::RecomputeReference()
{
    // The first member's place serves as the provisional point. With referenceValid_ off, the
    // update at angle 0 inside SetAngle stores the corners that BoxPoint reads below without
    // replacing this point.
    position_ = first_ && first_->member ? first_->member->GetPosition() : Position();
    referenceValid_ = false;
    records_.clear();
    RebuildRecords();
    SetAngle(angle_);
    if (refKind_ == GroupReferenceKind::FromMember) {
        // The member is looked up by its number, so that a group read back
        // keeps its reference member.
        const auto [point, entry] = GetMemberPosition(refNumber_);
        if (entry && refNumber_ < count_) {
            refLink_ = entry;
            position_ = point;
        } else {
            FallBackToCentre();
        }
    } else {
        position_ = TurnAboutReference(BoxPoint(refKind_), angle_);
    }
    referenceValid_ = true;
    records_.clear();
    RebuildRecords();
}

// Accepts edits made to the members directly: records, box and reference point are fitted to the
// members, which end up where they stood. If given, taken receives the resulting pose.
void Group::TakeMembersAsTheyStand(GroupPose* taken)
{
    if (records_.size() != static_cast<std::size_t>(count_))
        RebuildRecords();
    std::size_t number = 0;
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get(), ++number) {
        const Element* member = entry->member.get();
        if (!member || number >= records_.size())
            continue;
        // Only what the member's own edit changed is taken again: a record
        // turned there and back would move by the rounding of the turn.
        MemberRecord& record = records_[number];
        const Position placed = angle_ != 0 ? TurnAboutReference(record.position, angle_) : record.position;
        if (!(member->GetPosition() == placed))
            record.position = TurnAboutReference(member->GetPosition(), AngleBetween(0, angle_));
        // Compared as directions, since the member may hold the same direction a full turn away:
        // group 90000 with record 30000 expects 120000, and -240000 passes too.
        if (!SameAngle(member->GetAngle(), AngleBetween(angle_, -record.angle)))
            record.angle = AngleBetween(member->GetAngle(), angle_);
    }
    // Unturned, the update measures the box and the reference point itself.
    if (angle_ == 0) {
        Update();
        if (taken)
            *taken = GetPose();
        return;
    }
    // The box is measured with the members turned back to angle 0 by their
    // records about the present reference point; then everything goes back
    // where it stood, and the reference point moves to the turned place of
    // the box's (or the reference member's) point, the records with it.
    GroupPose pose = GetPose();
    const Position memberReference = GetMemberPosition(refNumber_).first;
    const std::int32_t angle = angle_;
    // The update inside stores the unturned box and the new reference point. It may also fall back
    // to the centre and so change refKind_ and refNumber_, which is why these are kept along with
    // the corners.
    SetAngle(0);
    const Position unturned = position_;
    const Position cornerA = cornerA_, cornerB = cornerB_;
    const std::int32_t kind = refKind_, referenceNumber = refNumber_;
    const bool onMember = kind == GroupReferenceKind::FromMember && refLink_ && refLink_->member;
    ApplyPose(pose);
    cornerA_ = cornerA;
    cornerB_ = cornerB;
    refKind_ = kind;
    refNumber_ = referenceNumber;
    // ApplyPose has brought back the old position_, about which the new point is turned. For a
    // reference member its actual place is used, as the computed one could miss it by the
    // rounding.
    const Position turned = onMember ? memberReference : TurnAboutReference(unturned, angle);
    // With the old reference at (0, 0), angle 90000 and the new unturned point at (1000, 0),
    // turned is (0, 1000) and everything shifts by (-1000, 1000).
    ShiftRecordsAndCorners(Offset(turned, unturned));
    position_ = turned;
    Update();
    if (taken) {
        // The members stand where the pose found them (those in nested
        // groups with their groups' records): only the group's own part of
        // the pose has changed.
        TakeOwnPose(pose);
        *taken = std::move(pose);
    }
}

// Gathers the box, count_, refLink_ and the most used unit in one walk. Entries without a member
// use up no number, and min and max stay untouched if there is no member at all.
void Group::ComputeBounds(Position& min, Position& max)
{
    std::int32_t count = 0;
    std::map<std::int32_t, std::int32_t> units;
    refLink_ = nullptr;
    for (GroupEntry* entry = first_.get(); entry; entry = entry->next.get()) {
        Element* member = entry->member.get();
        if (!member)
            continue;
        const Position at = member->GetPosition();
        const Position turnedMin = Sum(at, member->GetTurnedBoundsMin());
        const Position turnedMax = Sum(at, member->GetTurnedBoundsMax());
        if (count == 0) {
            min = turnedMin;
            max = turnedMax;
        }
        Extend(min, max, turnedMin);
        Extend(min, max, turnedMax);
        const Position boxMin = Offset(at, member->GetRefOffset());
        Extend(min, max, boxMin);
        Extend(min, max, Sum(boxMin, member->GetSize()));
        if (count == refNumber_)
            refLink_ = entry;
        const std::int32_t unit = member->GetUnitSystem();
        if (unit >= 0 && unit <= 9)
            ++units[unit];
        ++count;
    }
    count_ = count;
    std::int32_t most = 0;
    // The map runs in rising order and only a larger count wins, so units 3, 1, 3, 1 tie and give
    // 1. Without a unit from 0 to 9 the group keeps its own.
    for (const auto& [unit, n] : units)
        if (n > most) {
            most = n;
            unitSystem_ = unit;
        }
}

void Group::ExpandSerialNumbers(std::uint32_t copy, const SerialSpec& counters)
{
    ForEachDirectMember([&](Element& member) { member.ExpandSerialNumbers(copy, counters); });
}

void Group::Update()
{
    if (updateSuspended_)
        return;
    if (!first_) {
        size_ = position_ = refOffset_ = Position();
        turnedMin_ = turnedMax_ = outerMin_ = outerMax_ = Position();
        count_ = 0;
    } else {
        Position min, max;
        ComputeBounds(min, max);
        if (angle_ == 0) {
            cornerA_ = min;
            cornerB_ = max;
        } else {
            Extend(min, max, position_);
        }
        // Off while a caller is still moving or measuring members; following the box then would
        // overwrite the point the caller works with.
        if (angle_ == 0 && referenceValid_) {
            if (refKind_ == GroupReferenceKind::FromMember) {
                if (refLink_ && refLink_->member)
                    position_ = refLink_->member->GetPosition();
                else
                    FallBackToCentre();
            } else {
                position_ = BoxPoint(refKind_);
            }
        }
        // Stored relative to position_, so it has to be final by now: min 200, max 900 and
        // position 500 give bounds -300 and 400, an offset of 300 and a size of 700.
        turnedMin_ = outerMin_ = Offset(min, position_);
        turnedMax_ = outerMax_ = Offset(max, position_);
        refOffset_ = Offset(position_, min);
        size_ = Offset(max, min);
    }
    NotifyChanged();
    RebuildRecords();
    RebuildSurfaceCache();
}

bool Group::RecordsComplete() const
{
    std::size_t entries = 0;
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get())
        ++entries;
    return records_.size() == entries && records_.size() == static_cast<std::size_t>(count_);
}

// Looks at the surrounding groups too, since a member's move can update them as well. Without a
// panel they cannot be found, and the group's own state decides.
bool Group::RecordsCompleteOutward() const
{
    if (!RecordsComplete())
        return false;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel)
        return true;
    for (const Element* outer = panel->FindParentGroup(this); outer; outer = panel->FindParentGroup(outer)) {
        const auto* group = dynamic_cast<const Group*>(outer);
        if (!group || !group->RecordsComplete())
            return false;
    }
    return true;
}

// Moves the members by the difference between new and old reference point. Records and corners
// shift by the same amount, so nothing has to be turned again.
void Group::SetPosition(const Position& point)
{
    const Position d = Offset(point, position_);
    referenceValid_ = false;
    // Each member's move would update this group (and the groups around it)
    // again; when no update in between has records to add, the update at
    // the end gives the same group, so the members move without them.
    const bool batched = RecordsCompleteOutward();
    const bool suspended = updateSuspended_;
    updateSuspended_ = suspended || batched;
    ForEachDirectMember([&](Element& member) { member.SetPosition(Sum(member.GetPosition(), d)); });
    updateSuspended_ = suspended;
    position_ = point;
    referenceValid_ = true;
    if (records_.size() != static_cast<std::size_t>(count_))
        RebuildRecords();
    else
        ShiftRecords(d);
    NotifyChanged();
    cornerA_ = Sum(cornerA_, d);
    cornerB_ = Sum(cornerB_, d);
    Update();
}

// Places the members from their records about position_. A nonzero angle goes through 0 first,
// because only there does Update renew corners and reference point, and the turn then uses that
// fresh point. With angle 90000, a record angle of 30000 puts the member at 120000.
std::int32_t Group::SetAngle(std::int32_t angle)
{
    if (angle != 0)
        SetAngle(0);
    if (records_.size() != static_cast<std::size_t>(count_))
        RebuildRecords();
    updateSuspended_ = true;
    std::size_t number = 0;
    for (GroupEntry* entry = first_.get(); entry; entry = entry->next.get(), ++number) {
        Element* member = entry->member.get();
        if (!member || number >= records_.size())
            continue;
        const MemberRecord& record = records_[number];
        member->SetPosition(angle != 0 ? TurnAboutReference(record.position, angle) : record.position);
        member->SetAngle(AngleBetween(angle, -record.angle));
        member->Update();
    }
    Element::SetAngle(angle);
    updateSuspended_ = false;
    Update();
    return angle_;
}

// Mirrors left to right about the vertical line through position_: with the reference at x = 100,
// a member at 130 goes to 70. The group's angle changes sign, because a mirrored turn runs the
// other way.
void Group::MirrorX()
{
    updateSuspended_ = true;
    ForEachDirectMember([this](Element& member) {
        const Position p = member.GetPosition();
        member.MirrorX();
        member.SetPosition(Position(2 * position_.x - p.x, p.y));
        member.Update();
    });
    // Left and right kinds change places (0 with 3, 1 with 4) and the centre stays, so the
    // reference remains on the same corner of the mirrored content.
    static constexpr std::int32_t Mirrored[] = {3, 4, 2, 0, 1};
    if (IsBoxKind(refKind_))
        refKind_ = Mirrored[refKind_];
    const std::int32_t angle = Element::SetAngle(-angle_);
    records_.clear();
    RecomputeReference();
    updateSuspended_ = false;
    Update();
    SetAngle(angle);
}

// Top to bottom is a turn by -90000, a left-right mirroring and a turn by 90000. The middle step
// negates the angle, so angle_ is read again for the last: apart from full turns, 30000 goes to
// -60000, 60000 and 150000.
void Group::MirrorY()
{
    SetAngle(angle_ - 90000);
    MirrorX();
    SetAngle(angle_ + 90000);
}

// Scales the distances from position_, which itself stays: with the reference at 1000 and factor
// 1.5, a member at 1400 goes to 1600.
void Group::Scale(double xFactor, double yFactor)
{
    updateSuspended_ = true;
    ForEachDirectMember([&](Element& member) {
        const Position p = member.GetPosition();
        const Position scaled(position_.x + Halvorn::Detail::RoundToInt32((p.x - position_.x) * xFactor),
                              position_.y + Halvorn::Detail::RoundToInt32((p.y - position_.y) * yFactor));
        member.Scale(xFactor, yFactor);
        member.SetPosition(scaled);
        member.Update();
    });
    updateSuspended_ = false;
    Update();
    // The old records hold unscaled places, and SetAngle would put the members back there. Setting
    // the present angle again also has the unturned box measured.
    records_.clear();
    RebuildRecords();
    SetAngle(angle_);
}

std::optional<PropertyInfo> Group::GetProperty(const wxString& key, bool includeReadOnly) const
{
    if (std::optional<PropertyInfo> base = Element::GetProperty(key, includeReadOnly))
        return base;
    if (key.CmpNoCase(L"RefPoint") == 0)
        return AdjustProperty(key,
                              MakeChoiceProperty(L"RefPoint", refKind_, GroupKindValues,
                                                 GetPropertyDisplayName(L"RefGroupList"), wxString()),
                              includeReadOnly, false);
    if (key.CmpNoCase(L"RefObjNo") == 0) {
        // The choices shown start at 1 while refNumber_ counts from 0: with three members they are
        // 1, 2 and 3, and refNumber_ 0 selects 1.
        wxString numbers;
        for (std::int32_t i = 1; i <= count_; ++i)
            numbers += (i > 1 ? L"\n" : L"") + wxString::Format(L"%d", i);
        return AdjustProperty(key,
                              PropertyInfo(L"RefObjNo", PropertyKind::IndexChoice, refNumber_, numbers, wxString()),
                              includeReadOnly, refKind_ != GroupReferenceKind::FromMember);
    }
    return std::nullopt;
}

// A key with Elements/ goes to the members without that part, one with Bevel/ alone goes to them
// unchanged, and the rest is the group's own. Elements/Group/RefPoint thus reaches a nested group
// as Group/RefPoint. Forwarding returns true whatever the members answered.
bool Group::SetProperty(const PropertyInfo& descriptor)
{
    PropertyInfo copy = descriptor;
    const bool toMembers = copy.key.Contains(L"Elements/");
    if (toMembers || copy.key.Contains(L"Bevel/")) {
        if (toMembers)
            copy.key = Without(copy.key, L"Elements/");
        ForEachDirectMember([&](Element& member) {
            member.SetProperty(copy);
            member.SetFlags(ElementFlags::Changed, ElementFlags::Changed);
            member.Update();
        });
        return true;
    }
    if (copy.key.Contains(L"Group/"))
        copy.key = Without(copy.key, L"Group/");
    if (records_.empty()) {
        RebuildRecords();
        SetAngle(angle_);
    }
    Element::SetProperty(copy);
    const wxString name = GetPropertyBaseName(copy.key);
    if (name.CmpNoCase(L"RefPoint") == 0) {
        const std::int32_t kind = copy.GetInt();
        if (kind == refKind_)
            return true;
        refKind_ = kind;
        if (IsBoxKind(kind)) {
            const Position box = BoxPoint(kind);
            const Position turned = TurnAboutReference(box, angle_);
            ShiftRecordsAndCorners(Offset(turned, box));
            position_ = turned;
        } else if (kind == GroupReferenceKind::FromMember) {
            if (!MoveReferenceToMember())
                FallBackToCentre();
        } else {
            position_ = Position();
        }
    } else if (name.CmpNoCase(L"RefObjNo") == 0) {
        if (records_.empty())
            RebuildRecords();
        // Kept even while no member is the reference, for a later choice of that kind. With a
        // member as reference, a number past the last one moves nothing here; the next update at
        // angle 0 falls back to the centre.
        refNumber_ = copy.GetInt();
        if (refKind_ == GroupReferenceKind::FromMember && refNumber_ < count_)
            MoveReferenceToMember();
    }
    return true;
}

} // namespace Halvorn::PWCore
