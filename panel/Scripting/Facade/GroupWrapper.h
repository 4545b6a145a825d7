// The wrapper of the group, with the operations of its script class Group:
// its direct members, adding members with undo steps, its reference point,
// and the move of the group with every member, at every depth, into
// another panel.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

#include <memory>
#include <vector>

namespace Scripting {

class ScriptSession;

class Group : public Element {
public:
    // A new empty group for the current script panel, not inserted; then
    // ApplyName.
    Group(ScriptSession& session, const wxString& name);
    Group(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    // The group (Element::AddTo), then every direct member that has a
    // script class through a wrapper of its own (a member group again with
    // its members): each takes the target's units and panel.
    void AddTo(Frontpanel& source, Frontpanel& target) override;

    // The direct members, also those without script class.
    std::int32_t Count() const;
    // New wrappers of the direct members in order (members without script
    // class left out); the caller owns them.
    std::vector<std::unique_ptr<Element>> Elements() const;
    // A new wrapper of the first direct member of exactly that name; null
    // when none (or it has no script class).
    std::unique_ptr<Element> FindElement(const wxString& name) const;
    // Makes the wrapped element the group's last member: an element of
    // another panel is first added to the group's panel (with its own undo
    // step); then it leaves the group's panel's list (or the group that
    // held it) and joins this group, which then owns it (the wrapper no
    // longer does). When the panel holds the group, that is one undo step,
    // whose undo puts the element back at its place (an element new to the
    // panel out of it) and every group concerned back as it stood; a group
    // the panel does not hold yet takes the element without step and the
    // panel is marked modified. No validation. Throws ScriptError "No
    // frontpanel" when the group's panel is gone and "Group.AddElement:
    // element contains the group" for the group itself or a group holding
    // it at any depth; nothing changes then.
    void AddElement(Element& wrapper);
    std::int32_t RefPoint() const;
    // Straight to the group (no undo step, no validation); a value that is
    // none of 0, 1, 2, 3, 4 and 20 throws "Group: <v> is not a valid
    // RefPoint!".
    void SetRefPoint(std::int32_t value);
    // "RefObjNo" the member's position and "RefPoint" 20, each a change of
    // its own. False, and nothing changes, when the element is no direct
    // member.
    bool SetRefElement(const Element& wrapper);
};

} // namespace Scripting
