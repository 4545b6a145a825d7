#include "Panel/Platte.h"

#include "Panel/Element.h"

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
    for (Element* element = first_; element; element = element->GetNext())
        callable(*element);
}

bool Platte::ContainsElement(const Element* element) const
{
    for (const Element* e = first_; e; e = e->GetNext())
        if (e == element)
            return true;
    return false;
}

Element* Platte::FindParentGroup(const Element* element) const
{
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
