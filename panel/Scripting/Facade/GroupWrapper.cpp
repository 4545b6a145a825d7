#include "Scripting/Facade/GroupWrapper.h"

#include "Panel/Elements/Group.h"
#include "Panel/Elements/GroupMemberEdit.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"

#include <vector>

namespace Scripting {

namespace {

Halvorn::PWCore::Group& GroupOf(Halvorn::PWCore::Element* element)
{
    return dynamic_cast<Halvorn::PWCore::Group&>(*element);
}

// Whether the element is the group or holds it at any depth.
bool Contains(const Halvorn::PWCore::Element& element, const Halvorn::PWCore::Element& group)
{
    if (&element == &group)
        return true;
    const auto* holder = dynamic_cast<const Halvorn::PWCore::Group*>(&element);
    if (holder == nullptr)
        return false;
    for (const Halvorn::PWCore::Element* member : holder->GetAllMembers(true))
        if (member == &group)
            return true;
    return false;
}

} // namespace

Group::Group(ScriptSession& session, const wxString& name_) : Element(session, ScriptElementType::Group, name_)
{
    TakeNewElement(std::make_unique<Halvorn::PWCore::Group>(PanelForNewElement(session)));
    ApplyName();
}

void Group::AddTo(Frontpanel& source, Frontpanel& target)
{
    Element::AddTo(source, target);
    std::vector<Halvorn::PWCore::Element*> members;
    GroupOf(element).ForEachDirectMember([&members](Halvorn::PWCore::Element& member) { members.push_back(&member); });
    for (Halvorn::PWCore::Element* member : members)
        if (std::unique_ptr<Element> wrapper = MakeElementFromElement(session, member))
            wrapper->AddTo(source, target);
}

std::int32_t Group::Count() const
{
    return GroupOf(element).GetMemberCount();
}

std::vector<std::unique_ptr<Element>> Group::Elements() const
{
    std::vector<std::unique_ptr<Element>> wrappers;
    GroupOf(element).ForEachDirectMember([this, &wrappers](Halvorn::PWCore::Element& member) {
        if (std::unique_ptr<Element> wrapper = MakeElementFromElement(session, &member))
            wrappers.push_back(std::move(wrapper));
    });
    return wrappers;
}

std::unique_ptr<Element> Group::FindElement(const wxString& memberName) const
{
    Halvorn::PWCore::Element* found = nullptr;
    GroupOf(element).ForEachDirectMember([&](Halvorn::PWCore::Element& member) {
        if (found == nullptr && member.GetName() == memberName)
            found = &member;
    });
    return found ? MakeElementFromElement(session, found) : nullptr;
}

void Group::AddElement(Element& wrapper)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> groupPanel = Halvorn::PWCore::PanelOf(*element);
    if (!groupPanel)
        throw ScriptError("No frontpanel");
    if (wrapper.element == nullptr)
        return;
    if (Contains(*wrapper.element, *element))
        throw ScriptError("Group.AddElement: element contains the group");
    wrapper.AdoptCopyWhenRemoved(groupPanel);
    Frontpanel source(Halvorn::PWCore::PanelOf(*wrapper.element), wxString());
    Frontpanel target(groupPanel, wxString());
    if (source.panel != target.panel)
        wrapper.AddTo(source, target);
    // The group (and every group around it) measures itself again once the
    // element is in it, as one the file gives does, so that its next turn
    // keeps the element where it stands; its undo gives back the element
    // at its place and the groups as they stood.
    Halvorn::PWCore::Group& group = GroupOf(element);
    if (BelongsToPanel(group)) {
        std::unique_ptr<Halvorn::PWCore::UndoStep> step;
        if (BelongsToPanel(*wrapper.element)) {
            // From the panel's list or another group of it.
            step = std::make_unique<Halvorn::PWCore::UndoStep>(wrapper.element, groupPanel);
            step->JoinGroup(&group);
        } else {
            // New to the panel: it goes in as an insertion into the group,
            // which its undo takes out again.
            wrapper.element->SetPanel(groupPanel);
            step = std::make_unique<Halvorn::PWCore::UndoStep>(
                std::vector<Halvorn::PWCore::UndoStep::Entry>{{wrapper.element, &group}}, groupPanel);
            step->InsertElements(false);
        }
        wrapper.added = true;
        groupPanel->AddUndo(std::move(step));
        return;
    }
    // A group the panel does not hold yet owns what joins it without a
    // step, for a step would name an element that goes with the group when
    // the group is discarded; the group's insertion into the panel records
    // it with its members.
    Halvorn::PWCore::GroupMemberEdit joining(std::vector<Halvorn::PWCore::Element*>{element}, *groupPanel);
    std::unique_ptr<Halvorn::PWCore::Element> taken = groupPanel->UnlinkElement(wrapper.element);
    if (!taken) {
        // Never in a list: the wrapper owned it until now.
        taken.reset(wrapper.element);
    }
    wrapper.element->SetPanel(groupPanel);
    group.AddMember(std::move(taken));
    wrapper.added = true;
    joining.Finish();
    groupPanel->SetModified();
}

std::int32_t Group::RefPoint() const
{
    return GetIntProperty(*element, "RefPoint");
}

void Group::SetRefPoint(std::int32_t value)
{
    if (!SetRefPointProperty(*element, value))
        throw ScriptError(wxString::Format("Group: %i is not a valid RefPoint!", value));
    element->Update();
}

bool Group::SetRefElement(const Element& wrapper)
{
    std::int32_t position = -1;
    std::int32_t index = 0;
    GroupOf(element).ForEachDirectMember([&](const Halvorn::PWCore::Element& member) {
        if (&member == wrapper.element && position == -1)
            position = index;
        ++index;
    });
    if (position == -1)
        return false;
    SetIntProperty(*element, "RefObjNo", position);
    SetIntProperty(*element, "RefPoint", 20);
    return true;
}

} // namespace Scripting
