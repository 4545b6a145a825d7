// The selection of one panel: the selected elements in selection order
// (each at most once), the selection box, the group-context box (the parent
// groups of nested selected elements taken in), the turned box and whether
// the selection can be scaled; the hits of the last hit test; and the last
// insertion, move or rotation that the panel repeats. It reads the panel's
// element list, groups, outline and help-element settings through the
// document it is made for.
#pragma once

#include "Geometry/Point.h"
#include "Panel/LastAction.h"

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class ElementPanel;

class ElementSelection {
public:
    explicit ElementSelection(ElementPanel& document) : document_(document) {}
    ElementSelection(const ElementSelection&) = delete;
    ElementSelection& operator=(const ElementSelection&) = delete;

    // The selected elements, in selection order.
    const std::vector<Element*>& GetSelected() const { return selected_; }
    bool IsSelected(const Element* element) const;
    // With skipOutline an outline is ignored. A selected element is removed
    // with toggle and else left; another is appended. With update the boxes
    // are recomputed afterwards.
    void Select(Element* element, bool toggle, bool update, bool skipOutline);
    // Appends the element unless it is selected (the outline refused with
    // refuseOutline); with update the boxes are recomputed.
    void Add(Element* element, bool update, bool refuseOutline);
    // Appends each element that is not selected yet and not an outline, in
    // order, then recomputes the boxes once.
    void Add(const std::vector<Element*>& elements);
    // Appends every top-level element not yet selected, the outline only
    // with includeOutline, and recomputes the boxes.
    void SelectAll(bool includeOutline);
    // 0 empties the selection, the boxes left as they are; 1 removes the
    // help elements, 2 keeps only them, both keeping the order and
    // recomputing the boxes; any other mode only recomputes them.
    void Clear(std::int32_t mode);
    // Selects exactly the listed elements that are neither the panel's
    // first element nor an outline, each once, and recomputes the boxes.
    void Set(const std::vector<Element*>& elements);
    // Removes the element from the selection; the boxes stay.
    void Deselect(const Element* element);
    // Removes each of the elements from the selection in one pass; the boxes
    // stay.
    void Deselect(const std::vector<Element*>& elements);
    // Removes every group holding the element at any depth; the boxes stay.
    void DeselectAncestors(const Element* element);
    // Removes every member of the group at any depth; the boxes stay.
    void DeselectMembers(const Element* group);
    // Recomputes the selection box, the group-context box, the turned box
    // and the two scalable flags. Without selection the group-context box
    // becomes the selection box, which keeps its last value.
    void Update();

    // (0, 0) without selection; the position of a single selected element
    // unless boxCentre; else the centre of the selection box (half the
    // size, rounded toward zero).
    Halvorn::Point<long, 3u> GetRefPoint(bool boxCentre) const;
    // The corners of the selection box or of the group-context box.
    void GetBounds(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second, bool groupContext) const;
    // The corners of the union of the selected elements' turned bounds.
    void GetRotatedBounds(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second) const;
    // Whether the point lies in the selection box, edges included; false
    // without selection.
    bool IsInBox(const Halvorn::Point<long, 3u>& point) const;
    // Whether a selected element is not a top-level element.
    bool HasNestedElements() const;
    // The AND of the flags words of the selected elements (of the outline
    // alone without selection; 0 without outline, priority untouched); the
    // common priority (0-3) or -1 when they differ goes to priority.
    std::int32_t GetPriority(std::int32_t* priority = nullptr) const;
    // SetFlags (mask, value) on every selected element, or on the outline
    // alone without selection.
    void SetFlags(std::int32_t mask, std::int32_t value);
    // Whether every selected element can be mirrored; false without
    // selection.
    bool CanMirror() const;
    // The type of the first selected element; 0 without selection.
    std::uint32_t GetFirstType() const;
    // Whether every selected element is scalable, and freely scalable, as
    // the last Update found.
    bool IsScalable() const { return scalable_; }
    bool IsFreelyScalable() const { return freelyScalable_; }

    // Fills the hit list with the elements of the chain from first (an
    // outline first in the chain is skipped) that may be hit under the
    // help-element settings and contain the point; with expandGroups a hit
    // group gives way to the groups nested in it and then its leaf members
    // that are hit; with single only the hit of the smallest box (the first
    // of equal ones) is kept. Gives the number of hits.
    std::int32_t HitTest(Element* first, const Halvorn::Point<long, 3u>& point, bool single, bool expandGroups);
    // The hits of the last hit test.
    const std::vector<Element*>& GetHitList() const { return hitList_; }

    // The last insertion, move or rotation.
    LastAction& GetLastAction() { return lastAction_; }
    const LastAction& GetLastAction() const { return lastAction_; }

private:
    // The box of the elements: from the first one's position over each
    // one's box, and the union of their turned bounds.
    static void ComputeBox(const std::vector<Element*>& elements, Halvorn::Point<long, 3u>& min,
                           Halvorn::Point<long, 3u>& max, Halvorn::Point<long, 3u>* turnedMin,
                           Halvorn::Point<long, 3u>* turnedMax);
    // Whether the help-element settings let the element be hit.
    bool MayBeHit(const Element& element) const;

    ElementPanel& document_;
    std::vector<Element*> selected_;
    std::vector<Element*> hitList_;
    Halvorn::Point<long, 3u> selectionSize_;
    Halvorn::Point<long, 3u> selectionOrigin_;
    Halvorn::Point<long, 3u> groupBoxSize_;
    Halvorn::Point<long, 3u> groupBoxOrigin_;
    Halvorn::Point<long, 3u> turnedSelectionMin_;
    Halvorn::Point<long, 3u> turnedSelectionMax_;
    bool scalable_ = false;
    bool freelyScalable_ = false;
    LastAction lastAction_;
};

} // namespace Halvorn::PWCore
