// An edit of elements that lie in groups, made on each element on its own
// (moved, turned, mirrored, scaled, changed by its properties or taken out
// of its group): once the edit is made, every group around the elements
// takes its members as they stand, innermost first, so that the groups'
// next turn keeps them where the edit put them. The outermost groups' poses
// from before and after the edit let an undo and a redo put back exactly
// either state.
#pragma once

#include "Panel/Elements/GroupPose.h"

#include <vector>

namespace Halvorn::PWCore {

class ElementPanel;

class GroupMemberEdit {
public:
    // The groups around the elements whose direct groups are given (null
    // for one at the top level) as the panel names them, with the
    // outermost ones' poses as they stand before the edit.
    GroupMemberEdit(const std::vector<Element*>& parents, const ElementPanel& panel);

    // Whether there is no group around any of the elements.
    bool IsEmpty() const { return groups_.empty(); }
    // After the edit: each group takes its members as they stand, every
    // group before the groups around it; then the outermost ones' poses are
    // kept. Only the first call does anything.
    void Finish();
    // The outermost groups put back as they stood before the edit, and (once
    // finished) as they stood after it; when their members are no longer
    // those of the pose, the groups take their members as they stand
    // instead.
    void RestoreBefore() const;
    void RestoreAfter() const;

private:
    void Restore(const std::vector<GroupPose>& poses) const;

    // Innermost first.
    std::vector<Group*> groups_;
    std::vector<Group*> outermost_;
    std::vector<GroupPose> before_;
    std::vector<GroupPose> after_;
    bool finished_ = false;
};

} // namespace Halvorn::PWCore
