#include "Panel/Platte.h"

#include "Panel/Element.h"
#include "Panel/Elements/Group.h"
#include "Panel/PanelVisitors.h"

namespace Halvorn::PWCore {

Platte::~Platte()
{
    Element* element = first_;
    while (element) {
        Element* next = element->GetNext();
        element->SetNext(nullptr);
        delete element;
        element = next;
    }
}

Element* Platte::AppendElement(std::unique_ptr<Element> element)
{
    element->SetPanel(std::weak_ptr<Platte>(shared_from_this()));
    Element* added = element.release();
    added->SetNext(nullptr);
    if (last_)
        last_->SetNext(added);
    else
        first_ = added;
    last_ = added;
    return added;
}

void Platte::ForEachElement(const std::function<void(Element&)>& callable, bool reportGroups) const
{
    for (Element* element = first_; element; element = element->GetNext()) {
        if (const auto* group = dynamic_cast<const Group*>(element)) {
            if (reportGroups)
                callable(*element);
            group->ForEachMember(callable, reportGroups);
        } else {
            callable(*element);
        }
    }
}

bool Platte::ContainsElement(const Element* element) const
{
    ContainsElementVisitor visitor{element};
    ForEachElement([&visitor](Element& e) { visitor(e); }, false);
    return visitor.found;
}

Element* Platte::FindParentGroup(const Element* element) const
{
    for (Element* e = first_; e && e != element; e = e->GetNext())
        if (auto* group = dynamic_cast<Group*>(e))
            if (Group* parent = group->FindParentOf(element))
                return parent;
    return nullptr;
}

SnapSearch Platte::FindSnapPoint(const Halvorn::Point<long, 3u>& target, std::int32_t catchDistance) const
{
    SnapSearch search;
    search.Init(target, catchDistance);
    ForEachElement([&search](Element& element) { VisitSnapPoints(search, element); }, true);
    return search;
}

std::unique_ptr<Element> Platte::UnlinkElement(const Element* element)
{
    Element* previous = nullptr;
    for (Element* e = first_; e; previous = e, e = e->GetNext()) {
        if (e != element)
            continue;
        (previous ? previous->SetNext(e->GetNext()) : void(first_ = e->GetNext()));
        if (last_ == e)
            last_ = previous;
        e->SetNext(nullptr);
        return std::unique_ptr<Element>(e);
    }
    if (auto* group = dynamic_cast<Group*>(FindParentGroup(element)))
        return group->RemoveMember(element);
    return nullptr;
}

std::vector<Element*> FindElementsByIds(const Platte* panel, const std::vector<std::uint32_t>& ids)
{
    std::vector<Element*> found;
    if (!panel)
        return found;
    for (std::uint32_t id : ids)
        for (Element* e = panel->GetFirstElement(); e; e = e->GetNext())
            if (e->GetId() == id) {
                found.push_back(e);
                break;
            }
    return found;
}

} // namespace Halvorn::PWCore
