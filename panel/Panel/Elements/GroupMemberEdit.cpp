#include "Panel/Elements/GroupMemberEdit.h"

#include "Panel/Model/ElementPanel.h"

#include <algorithm>
#include <utility>

namespace Halvorn::PWCore {

GroupMemberEdit::GroupMemberEdit(const std::vector<Element*>& parents, const ElementPanel& panel)
{
    // Each group with the number of groups around it.
    std::vector<std::pair<std::size_t, Group*>> found;
    const auto known = [&](const Group* group) {
        return std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.second == group; });
    };
    for (Element* parent : parents) {
        std::vector<Group*> chain;
        for (Element* e = parent; e; e = panel.FindParentGroup(e))
            if (auto* group = dynamic_cast<Group*>(e))
                chain.push_back(group);
        for (std::size_t i = 0; i < chain.size(); ++i)
            if (!known(chain[i]))
                found.emplace_back(chain.size() - 1 - i, chain[i]);
        if (!chain.empty() && std::find(outermost_.begin(), outermost_.end(), chain.back()) == outermost_.end())
            outermost_.push_back(chain.back());
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, group] : found)
        groups_.push_back(group);
    for (const Group* group : outermost_)
        before_.push_back(group->GetPose());
}

void GroupMemberEdit::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    // An outermost group's own measuring gives its pose after the edit, so
    // that its members are not gone over once more for it.
    after_.resize(outermost_.size());
    for (Group* group : groups_) {
        const auto outermost = std::find(outermost_.begin(), outermost_.end(), group);
        if (outermost == outermost_.end())
            group->TakeMembersAsTheyStand();
        else
            group->TakeMembersAsTheyStand(&after_[static_cast<std::size_t>(outermost - outermost_.begin())]);
    }
}

void GroupMemberEdit::Restore(const std::vector<GroupPose>& poses) const
{
    bool restored = true;
    for (std::size_t i = 0; i < outermost_.size() && i < poses.size(); ++i)
        restored = outermost_[i]->SetPose(poses[i]) && restored;
    // Members that are no longer those of the pose: the groups then take
    // their members as they stand.
    if (!restored)
        for (Group* group : groups_)
            group->TakeMembersAsTheyStand();
}

void GroupMemberEdit::RestoreBefore() const
{
    Restore(before_);
}

void GroupMemberEdit::RestoreAfter() const
{
    if (finished_)
        Restore(after_);
}

} // namespace Halvorn::PWCore
