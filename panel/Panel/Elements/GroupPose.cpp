// Taking down and putting back where a group and everything in it stands.
#include "Panel/Elements/GroupPose.h"

namespace Halvorn::PWCore {

// Takes down and restores the standing of a group, going down into nested groups by recursion.
// GetPose lists the direct members in their order, and SetPose applies a pose only after
// MatchesPose has found the same members in the same order. The pose points to the elements
// without owning them; the pointers serve to recognise them.
GroupPose Group::GetPose() const
{
    GroupPose pose;
    pose.group = this;
    TakeOwnPose(pose);
    ForEachDirectMember([&](const Element& member) {
        GroupPose::Member& taken = pose.members.emplace_back();
        taken.element = &member;
        taken.position = member.GetPosition();
        taken.angle = member.GetAngle();
        if (const auto* inner = dynamic_cast<const Group*>(&member))
            taken.inner = std::make_unique<GroupPose>(inner->GetPose());
    });
    return pose;
}

void Group::TakeOwnPose(GroupPose& pose) const
{
    pose.position = position_;
    pose.angle = angle_;
    pose.records = records_;
    pose.cornerA = cornerA_;
    pose.cornerB = cornerB_;
    pose.referenceKind = refKind_;
    pose.referenceNumber = refNumber_;
}

// Compares identity, order and nesting, not places or angles, since those are what a pose is there
// to change back. The last test catches a pose with more members than the group now has.
bool Group::MatchesPose(const GroupPose& pose) const
{
    if (pose.group != this)
        return false;
    std::size_t number = 0;
    bool same = true;
    ForEachDirectMember([&](const Element& member) {
        if (!same || number >= pose.members.size() || pose.members[number].element != &member) {
            same = false;
            return;
        }
        const GroupPose::Member& taken = pose.members[number++];
        const auto* inner = dynamic_cast<const Group*>(&member);
        same = (inner != nullptr) == (taken.inner != nullptr) && (!inner || inner->MatchesPose(*taken.inner));
    });
    return same && number == pose.members.size();
}

// Needs a pose that MatchesPose would accept, as members are indexed and cast without a test. The
// group's own values are set after the members, directly rather than through SetPosition or
// SetAngle, so they return without new rounding.
void Group::ApplyPose(const GroupPose& pose)
{
    // The members are put back without this group updating after each of
    // them; it updates once at the end.
    const bool suspended = updateSuspended_;
    updateSuspended_ = true;
    std::size_t number = 0;
    ForEachDirectMember([&](Element& member) {
        const GroupPose::Member& taken = pose.members[number++];
        if (taken.inner) {
            static_cast<Group&>(member).ApplyPose(*taken.inner);
        } else if (!(member.GetPosition() == taken.position) || member.GetAngle() != taken.angle) {
            // A member that stands where the pose says is left alone.
            member.SetPosition(taken.position);
            member.SetAngle(taken.angle);
            member.Update();
        }
    });
    position_ = pose.position;
    angle_ = pose.angle;
    records_ = pose.records;
    cornerA_ = pose.cornerA;
    cornerB_ = pose.cornerB;
    refKind_ = pose.referenceKind;
    refNumber_ = pose.referenceNumber;
    referenceValid_ = true;
    updateSuspended_ = suspended;
    Update();
}

bool Group::SetPose(const GroupPose& pose)
{
    if (!MatchesPose(pose))
        return false;
    ApplyPose(pose);
    return true;
}

} // namespace Halvorn::PWCore
