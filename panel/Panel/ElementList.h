// The element list of one panel: the top-level elements in their order
// (linked through their next pointers, the list owning them), each with the
// one before it, the groups among them and the first outline, all kept by
// every change of the list so that taking an element out, telling whether
// the list holds one, finding a group that holds one and asking for the
// outline need no walk of the list.
#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace Halvorn::PWCore {

class Element;

class ElementList {
public:
    ElementList() = default;
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;

    // The first element; the others follow through their links. Null for an
    // empty list.
    Element* GetFirst() const { return first_; }
    // The last element; null for an empty list.
    Element* GetLast() const { return last_; }
    // The first element of type 2; null when there is none.
    Element* GetOutline() const { return outline_; }

    // Links the element, which the list owns from now on, at the end.
    void Append(Element* element);
    // Links the element, which the list owns from now on, right after the
    // listed element previous, or at the front for a null previous.
    void InsertAfter(Element* element, Element* previous);
    // Unlinks the listed element and hands it back, no longer owned; null
    // when the list does not hold it (an element in a group among them).
    Element* Unlink(const Element* element);
    // Destroys every element of the list.
    void DestroyAll();

    // Whether the element is one of the list's (not one inside a group).
    bool IsListed(const Element* element) const { return previous_.contains(element); }
    // The element before it; null for the first one and for one the list
    // does not hold.
    Element* GetPrevious(const Element* element) const;

    // Calls the callable for every element in list order, descending into
    // groups; the groups of the list (and those directly in them) are passed
    // too with reportGroups.
    void ForEach(const std::function<void(Element&)>& callable, bool reportGroups) const;
    // The group that directly holds the element when it lies, through groups
    // of type 1, in a group of the list; null for an element at the top
    // level or in a group off the list.
    Element* FindParentGroup(const Element* element) const;

private:
    // outline_ found again by a walk of the list.
    void FindOutline();

    Element* first_ = nullptr;
    Element* last_ = nullptr;
    // The groups (by class) in the list.
    std::unordered_set<const Element*> topLevelGroups_;
    // Every element of the list with the one before it (null for the first).
    std::unordered_map<const Element*, Element*> previous_;
    Element* outline_ = nullptr;
};

} // namespace Halvorn::PWCore
