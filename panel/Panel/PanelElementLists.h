// A panel's elements as lists: the document an element lies on, the
// elements in list order with group members expanded, the elements of ids,
// and what a list of elements holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class Platte;

// The document the element lies on; null when it has none or its panel no
// longer exists.
std::shared_ptr<Platte> PanelOf(const Element& element);

// The panel's elements in list order, group members expanded at every depth;
// a group precedes its members only with includeGroups; the outline comes
// first, and only with includeOutline. Empty without panel.
std::vector<Element*> CollectElements(const Platte* panel, bool includeOutline, bool includeGroups);
// The same list.
std::vector<Element*> GetElementList(const Platte* panel, bool includeOutline, bool includeGroups);

// For each id in order, the first element of the panel with that id (the
// outline, groups and group members included); unknown ids are skipped.
// Empty without panel.
std::vector<Element*> FindElementsByIds(const Platte* panel, const std::vector<std::uint32_t>& ids);

// The elements with each group replaced by its leaf members.
std::vector<Element*> CollectSelectedElements(const std::vector<Element*>& elements);
// Whether an element of the list has one of the types; with skipHelp help
// elements do not count.
bool ListHasElementType(const std::vector<Element*>& elements, const std::vector<std::uint32_t>& types, bool skipHelp);

} // namespace Halvorn::PWCore
