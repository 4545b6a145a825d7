// A panel's elements as lists, and what a list of elements holds.
#include "Panel/PanelElementLists.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <unordered_map>

namespace Halvorn::PWCore {

std::shared_ptr<Platte> PanelOf(const Element& element)
{
    // Gives null also when the element's panel is not a Platte; otherwise the caller shares
    // ownership and keeps the document alive while it holds the result.
    return std::dynamic_pointer_cast<Platte>(element.GetPanel());
}

std::vector<Element*> CollectElements(const Platte* panel, bool includeOutline, bool includeGroups)
{
    std::vector<Element*> elements;
    if (!panel)
        return elements;
    Element* outline = panel->GetBorder();
    for (Element* e = panel->GetFirstElement(); e; e = e->GetNext()) {
        // The outline is left out of the walk and put in front at the end, so it comes first
        // wherever it stands in the panel's list. For an outline O, a group G of A and B, and a
        // plain element C, both flags set give O, G, A, B, C; both unset give A, B, C.
        if (e == outline)
            continue;
        const auto* group = dynamic_cast<const Group*>(e);
        if (!group || includeGroups)
            elements.push_back(e);
        if (group) {
            const std::vector<Element*> members = group->GetAllMembers(includeGroups);
            elements.insert(elements.end(), members.begin(), members.end());
        }
    }
    if (outline && includeOutline)
        elements.insert(elements.begin(), outline);
    return elements;
}

std::vector<Element*> GetElementList(const Platte* panel, bool includeOutline, bool includeGroups)
{
    return CollectElements(panel, includeOutline, includeGroups);
}

std::vector<Element*> FindElementsByIds(const Platte* panel, const std::vector<std::uint32_t>& ids)
{
    std::vector<Element*> found;
    if (!panel)
        return found;
    const std::vector<Element*> elements = CollectElements(panel, true, true);
    // A single id is searched for directly, which spares building the index.
    if (ids.size() == 1) {
        const auto match =
            std::find_if(elements.begin(), elements.end(), [&](Element* e) { return e->GetId() == ids.front(); });
        if (match != elements.end())
            found.push_back(*match);
        return found;
    }
    // Many ids are looked up in an index of the first element of each id.
    std::unordered_map<std::uint32_t, Element*> byId;
    byId.reserve(elements.size());
    // An existing key is left alone by emplace, so for a duplicate id the first element wins, as
    // in the single search above.
    for (Element* element : elements)
        byId.emplace(element->GetId(), element);
    // An id given twice yields its element twice.
    for (std::uint32_t id : ids)
        if (const auto match = byId.find(id); match != byId.end())
            found.push_back(match->second);
    return found;
}

std::vector<Element*> CollectSelectedElements(const std::vector<Element*>& elements)
{
    std::vector<Element*> collected;
    for (Element* e : elements) {
        if (const auto* group = dynamic_cast<const Group*>(e)) {
            const std::vector<Element*> leaves = group->GetLeafMembers();
            collected.insert(collected.end(), leaves.begin(), leaves.end());
        } else {
            collected.push_back(e);
        }
    }
    return collected;
}

bool ListHasElementType(const std::vector<Element*>& elements, const std::vector<std::uint32_t>& types, bool skipHelp)
{
    // A group is tested by its own type and its members are not looked at. An empty list gives
    // false.
    return std::any_of(elements.begin(), elements.end(), [&](const Element* e) {
        return !(skipHelp && (e->GetFlags() & ElementFlags::HelpElement)) &&
               std::find(types.begin(), types.end(), e->GetType()) != types.end();
    });
}

} // namespace Halvorn::PWCore
