// Where a group and everything in it stands: the place and angle of every
// member at every depth, and for the group and each group inside it its
// reference point, angle, member records, unturned box and reference kind,
// so that all of it can be put back exactly (Group::GetPose, SetPose).
#pragma once

#include "Panel/Elements/Group.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

struct GroupPose {
    struct Member {
        const Element* element = nullptr;
        Element::Position position;
        std::int32_t angle = 0;
        // Set for a member that is a group by class (macro objects too).
        std::unique_ptr<GroupPose> inner;
    };

    const Group* group = nullptr;
    Element::Position position;
    std::int32_t angle = 0;
    std::vector<MemberRecord> records;
    Element::Position cornerA;
    Element::Position cornerB;
    std::int32_t referenceKind = 0;
    std::int32_t referenceNumber = 0;
    std::vector<Member> members;
};

} // namespace Halvorn::PWCore
