// The edits that change which elements a panel holds or how they are
// grouped, the property edits of the selection, and choosing the selection
// by box, type or id.
#include "Panel/Platte.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementSnapshot.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/UndoStep.h"
#include "Support/Goof.h"

#include <algorithm>

#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

// The properties of both lists with the same key and kind, values that
// differ cleared.
PropertyList Intersect(const PropertyList& first, const PropertyList& other)
{
    PropertyList common;
    for (const PropertyInfo& property : first)
        if (const PropertyInfo* counterpart = other.Find(property.key);
            counterpart && counterpart->kind == property.kind)
            common.push_back(property);
    // Comes after the selection by key and kind, so each property left has its counterpart in the
    // other list.
    common.MergeCommon(other);
    return common;
}

PropertyList CommonProperties(const std::vector<Element*>& elements)
{
    // The list of elements must not be empty. The first element sets the order, and each further
    // one can only remove properties or clear values.
    PropertyList common = elements.front()->GetProperties(false);
    for (std::size_t i = 1; i < elements.size(); ++i)
        common = Intersect(common, elements[i]->GetProperties(false));
    return common;
}

// Switches the program's log off for its lifetime.
class LogSilencer {
public:
    // EnableLogging returns the previous state, and the destructor restores just that, so a log
    // already switched off stays off.
    LogSilencer() : previous_(wxLog::EnableLogging(false)) {}
    LogSilencer(const LogSilencer&) = delete;
    LogSilencer& operator=(const LogSilencer&) = delete;
    ~LogSilencer() { wxLog::EnableLogging(previous_); }

private:
    bool previous_;
};

// Reads the element back from its image however the scope is left.
class ElementRestorer {
public:
    // The image is taken on construction, so the object must be created before the element is
    // changed.
    ElementRestorer(Element& element, Platte& panel)
        : element_(element), image_(SaveElementsToMemory(&one_, panel, false, false))
    {
    }
    ElementRestorer(const ElementRestorer&) = delete;
    ElementRestorer& operator=(const ElementRestorer&) = delete;
    ~ElementRestorer()
    {
        try {
            TCodeRead reader(image_.data(), image_.size());
            // The reading repeats the order of SaveElementsToMemory: information block, record
            // header, element. No file records lie between them because the image was made without
            // files.
            reader.ReadPanelInfo(nullptr);
            reader.ReadRecordHeader(nullptr);
            // The 1 matches the mode in which the image was written with recordFlagClear false.
            element_.LoadInPlace(reader, 1);
        } catch (const Halvorn::Goof& error) {
            // A destructor must not throw: the failure is reported instead.
            wxLogError("%s", error.Message());
        }
    }

private:
    Element& element_;
    // Must stay declared before image_: members are initialised in the order of declaration, and
    // the image is made from this list.
    std::vector<Element*> one_{&element_};
    std::vector<std::uint8_t> image_;
};

} // namespace

Element* Platte::InsertElementAt(std::unique_ptr<Element> element, std::size_t place, Element* after)
{
    // The element it is to follow: none for the front, the last one at or
    // beyond the end.
    Element* previous = nullptr;
    // An element that is in the list overrules place. Otherwise place counts from the front: among
    // three elements 0 means the front, 1 after the first, and 9 ends at the last.
    if (after && IsListed(after))
        previous = after;
    else
        for (Element* e = GetFirstElement(); e && place > 0; e = e->GetNext(), --place)
            previous = e;
    Element* inserted = nullptr;
    // Also true for an empty list, where both are null.
    if (previous == elements_.GetLast()) {
        inserted = AppendElement(std::move(element));
    } else {
        // This path does not go through AppendElement, so the element is tied to the panel here.
        // shared_from_this requires that the panel is held by a shared pointer.
        element->SetPanel(std::weak_ptr<Platte>(shared_from_this()));
        // From here on the list holds the element, and the unique pointer is empty.
        inserted = element.release();
        elements_.InsertAfter(inserted, previous);
    }
    UpdateExtentsAfterInsertion();
    MakeIdsUnique(*inserted);
    if (dynamic_cast<const EngravedElement*>(inserted))
        RevalidateOutline();
    return inserted;
}

void Platte::DeleteSelection()
{
    if (GetSelection().empty())
        return;
    // The step has to take the selected elements before ClearSelection empties the list it is
    // built from.
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    ClearSelection(0);
    step->RemoveElements();
    AddUndo(std::move(step));
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::GroupSelection(bool append)
{
    // A group needs at least two elements; with fewer, no undo step is made either.
    if (GetSelection().size() < 2)
        return;
    auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
    step->Group(append, false);
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::UngroupSelection()
{
    if (GetSelection().size() != 1)
        return;
    auto* group = dynamic_cast<Group*>(GetSelection().front());
    // The cast also accepts classes derived from Group, so the type number is checked too: only a
    // plain group is dissolved.
    if (!group || group->GetType() != ElementTypeNumber::Group)
        return;
    std::vector<Element*> members;
    // The members are collected while the group still holds them, since the undo step is built
    // from them before Ungroup runs.
    group->ForEachDirectMember([&members](Element& member) { members.push_back(&member); });
    auto step = std::make_unique<UndoStep>(members, weak_from_this());
    ClearSelection(0);
    step->Ungroup(group);
    AddUndo(std::move(step));
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

// Works level by level: each pass dissolves the selected groups and selects what they held. For A
// holding B holding x, the first pass leaves B, the second x, and the third finds no group and
// returns.
void Platte::UngroupAll(bool keepFlagged)
{
    const auto counts = [keepFlagged](const Element* element) {
        const auto* group = dynamic_cast<const Group*>(element);
        // Only plain groups count, and with keepFlagged those marked KeepGroup are left whole.
        return group && group->GetType() == ElementTypeNumber::Group &&
               !(keepFlagged && (group->GetFlags() & ElementFlags::KeepGroup));
    };
    while (!GetSelection().empty()) {
        if (std::none_of(GetSelection().begin(), GetSelection().end(), counts))
            return;
        // A copy is needed because ClearSelection empties the selection while this loop is still
        // running.
        const std::vector<Element*> selected = GetSelection();
        std::vector<Element*> members;
        std::vector<Element*> others;
        for (Element* element : selected) {
            if (!counts(element)) {
                others.push_back(element);
                continue;
            }
            auto* group = static_cast<Group*>(element);
            std::vector<Element*> direct;
            group->ForEachDirectMember([&direct](Element& member) { direct.push_back(&member); });
            // Each dissolved group gets an undo step of its own, unlike the conversions below,
            // which combine theirs.
            auto step = std::make_unique<UndoStep>(direct, weak_from_this());
            ClearSelection(0);
            step->Ungroup(group);
            AddUndo(std::move(step));
            members.insert(members.end(), direct.begin(), direct.end());
        }
        members.insert(members.end(), others.begin(), others.end());
        // Elements that were not dissolved return to the selection behind the released members, so
        // nothing selected by the user drops out for that reason.
        SetSelection(members);
    }
    UpdateExtents(false, false, Halvorn::Box());
}

// The undo step is handed back and not recorded, so that callers can join several replacements.
// Without withUndo the result is null.
std::unique_ptr<UndoStep> Platte::ReplaceElement(Element* old, Element* replacement, bool withUndo)
{
    selection_.Deselect(old);
    std::unique_ptr<UndoStep> step;
    if (withUndo) {
        step = std::make_unique<UndoStep>(old, weak_from_this());
        step->RemoveElements();
        auto inserted = std::make_unique<UndoStep>(replacement, weak_from_this());
        inserted->MarkInserted();
        // Removal and insertion form one step: the insertion of the replacement hangs on the
        // removal of the old element, so the two are undone together.
        step->AddTrailingStep(std::move(inserted));
    } else {
        // The caller takes the old element over.
        UnlinkElement(old).release();
    }
    InsertElement(replacement, false, false, false, true);
    UpdateExtents(false, false, Halvorn::Box());
    return step;
}

std::vector<Element*> Platte::ConvertPocketsToHoles(const std::vector<Element*>& elements)
{
    std::vector<Element*> made;
    std::unique_ptr<UndoStep> combined;
    for (Element* element : elements) {
        const auto* pocket = dynamic_cast<const Plane*>(element);
        if (!pocket)
            continue;
        std::unique_ptr<Element> conversion;
        // The shape decides the new class: 0, 16 and 18 become a Hole, 1, 17 and 19 a RectHole.
        // Pockets of any other shape are left as they are.
        switch (pocket->GetPocketShape()) {
        case 0:
        case 16:
        case 18:
            conversion = std::make_unique<Hole>(*pocket);
            break;
        case 1:
        case 17:
        case 19:
            conversion = std::make_unique<RectHole>(*pocket);
            break;
        default:
            continue;
        }
        // ReplaceElement takes a plain pointer and puts it into the panel, so the unique pointer
        // must give the element up first.
        Element* replacement = conversion.release();
        std::unique_ptr<UndoStep> step = ReplaceElement(element, replacement, true);
        // The first step becomes the head and the later ones trail behind it, so three conversions
        // are undone in one go.
        combined ? combined->AddTrailingStep(std::move(step)) : void(combined = std::move(step));
        made.push_back(replacement);
    }
    AddUndo(std::move(combined));
    return made;
}

std::vector<Element*> Platte::ConvertHolesToPockets(const std::vector<Element*>& elements, std::int32_t depth,
                                                    std::vector<ErrorReference>& failures)
{
    std::vector<Element*> made;
    std::unique_ptr<UndoStep> combined;
    for (Element* element : elements) {
        std::unique_ptr<Plane> pocket;
        try {
            if (const auto* hole = dynamic_cast<const Hole*>(element))
                pocket = std::make_unique<Plane>(*hole);
            else if (const auto* cutOut = dynamic_cast<const RectHole*>(element))
                pocket = std::make_unique<Plane>(*cutOut);
            else
                continue;
        } catch (ErrorReference& error) {
            // The element's id and the panel are added here so that the caller can tell which
            // element the error belongs to.
            error.AddElementId(element->GetId());
            error.SetPanel(weak_from_this());
            failures.push_back(error);
            continue;
        }
        // The depth is set before Update and before the pocket enters the panel, so the finished
        // pocket is what gets inserted.
        pocket->SetPocketDepth(depth);
        pocket->Update();
        Element* replacement = pocket.release();
        std::unique_ptr<UndoStep> step = ReplaceElement(element, replacement, true);
        combined ? combined->AddTrailingStep(std::move(step)) : void(combined = std::move(step));
        made.push_back(replacement);
    }
    AddUndo(std::move(combined));
    return made;
}

std::vector<ErrorReference> Platte::ConvertSelectionToPockets(std::int32_t depth)
{
    std::vector<ErrorReference> failures;
    // A copy, because each replacement takes the old element out of the selection while the
    // conversion is still going through the list.
    const std::vector<Element*> selected = GetSelection();
    const std::vector<Element*> pockets = ConvertHolesToPockets(selected, depth, failures);
    UpdateSelection();
    return failures;
}

void Platte::EditElement(Element* element, bool withHook)
{
    if (!element)
        return;
    auto step = std::make_unique<UndoStep>(element, weak_from_this());
    // Must come before the hook, which may change the element; afterwards the old state would be
    // lost.
    step->Snapshot();
    if (withHook) {
        // Without a hook there is no dialog: nothing was changed.
        const std::int32_t answer = EditHook ? EditHook(*element) : 0;
        // Only the answer 1 keeps the edit. With any other the step is dropped and nothing is
        // marked as changed.
        if (answer != 1)
            return;
    }
    AddUndo(std::move(step));
    element->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
    // A change of the outline concerns the whole panel and has its own follow-up; a change of an
    // engraved element only calls for checking the outline again.
    if (element == GetBorder())
        AfterOutlineChange();
    else if (dynamic_cast<const EngravedElement*>(element))
        RevalidateOutline();
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
}

void Platte::EditSelectedElement()
{
    // Without a selection the outline is edited, and EditElement copes with a missing one. With
    // several elements selected nothing happens.
    if (GetSelection().empty())
        EditElement(GetBorder(), true);
    else if (GetSelection().size() == 1)
        EditElement(GetSelection().front(), true);
}

bool Platte::SetSelectionProperty(const PropertyInfo& property)
{
    bool answer = true;
    if (!GetSelection().empty()) {
        auto step = std::make_unique<UndoStep>(GetSelection(), weak_from_this());
        step->Snapshot();
        for (Element* element : GetSelection()) {
            // The result is not looked at: for a selection the answer is true even if some
            // elements do not take the property. For the outline below the result decides.
            element->SetProperty(property);
            element->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
            element->CommitMessages();
            element->Update();
        }
        // Once after the loop is enough, when all elements have their new values.
        RevalidateOutline();
        AddUndo(std::move(step));
    } else if (Border* outline = GetBorder()) {
        auto step = std::make_unique<UndoStep>(outline, weak_from_this());
        step->Snapshot();
        if (outline->SetProperty(property)) {
            // The step is recorded only when the outline took the property; otherwise it is
            // discarded with its snapshot.
            AddUndo(std::move(step));
            outline->Update();
            outline->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
            AfterOutlineChange();
        } else {
            answer = false;
        }
    } else {
        answer = false;
    }
    UpdateSelection();
    UpdateExtents(false, false, Halvorn::Box());
    return answer;
}

MessageList Platte::TrySelectionProperty(const PropertyInfo& property)
{
    std::vector<Element*> elements = GetSelection();
    if (elements.empty())
        if (Element* outline = GetBorder())
            elements.push_back(outline);
    const LogSilencer silence;
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    MessageList messages;
    for (Element* element : elements) {
        // Lives for one pass of the loop: the element is back in its old state before the next one
        // is tried, so the messages never come from two trial changes at once.
        const ElementRestorer restorer(*element, *this);
        // An element that refuses the property adds no messages.
        if (element->SetProperty(property)) {
            element->Update();
            messages.Append(element->Validate(tools, false, false));
        }
    }
    return messages;
}

std::optional<PropertyList> Platte::GetSelectionProperties() const
{
    if (!GetFirstElement())
        return std::nullopt;
    // Without a selection the outline's properties are offered. No result at all means that the
    // panel has no elements or that neither a selection nor an outline exists.
    if (GetSelection().empty()) {
        if (const Border* outline = GetBorder())
            return outline->GetProperties(false);
        return std::nullopt;
    }
    const auto* group = dynamic_cast<const Group*>(GetSelection().front());
    // Several elements, or one that is no group, show what they have in common; for a single
    // element that is its own list.
    if (GetSelection().size() > 1 || !group)
        return CommonProperties(GetSelection());
    PropertyList list = group->GetProperties(false);
    list.AddKeyPrefix(L"Group", true);
    std::vector<Element*> members;
    group->ForEachDirectMember([&members](Element& member) { members.push_back(&member); });
    // CommonProperties needs at least one element, so an empty group shows only its own
    // properties. The prefixes keep the group's and the members' properties apart where their keys
    // are the same.
    if (!members.empty()) {
        PropertyList common = CommonProperties(members);
        common.AddKeyPrefix(L"Elements", true);
        list.Append(common);
    }
    list.KeepGroups({wxString(), L"Group", L"Elements", L"Bevel", L"Flags"});
    return list;
}

bool Platte::SelectInRect(const Position& first, const Position& second, bool withHelpElements)
{
    // The direction of the drag chooses the rule: from right to left an overlap is enough,
    // otherwise the element must lie wholly inside.
    const bool crossing = first.x > second.x;
    const long left = std::min(first.x, second.x);
    const long right = std::max(first.x, second.x);
    const long bottom = std::min(first.y, second.y);
    const long top = std::max(first.y, second.y);
    const Element* outline = GetBorder();
    bool added = false;
    for (Element* e = GetFirstElement(); e; e = e->GetNext()) {
        // The first element of the list is left out even when the outline comes from another
        // panel.
        if (e == outline || e == GetFirstElement())
            continue;
        const bool help = (e->GetFlags() & ElementFlags::HelpElement) != 0;
        // Help elements need both the caller's consent and ShowHelpElements; the others are
        // skipped while only help elements are shown.
        if (help ? !(withHelpElements && settings_.ShowHelpElements) : settings_.HelpElementsOnly)
            continue;
        const Position position = e->GetPosition();
        const Position offset = e->GetRefOffset();
        const Position size = e->GetSize();
        const long x0 = position.x - offset.x;
        const long y0 = position.y - offset.y;
        const long x1 = x0 + size.x;
        const long y1 = y0 + size.y;
        // With a rectangle from 0 to 100, an element from 90 to 120 matches when crossing but not
        // otherwise. Merely touching an edge from outside is no overlap, while an element ending
        // exactly on the edge is inside.
        const bool matches = crossing ? (x0 < right && x1 > left && y0 < top && y1 > bottom)
                                      : (x0 >= left && x1 <= right && y0 >= bottom && y1 <= top);
        // The rectangle adds to the selection. The result tells whether anything new came in, so
        // elements already selected do not count.
        if (matches && !IsSelected(e)) {
            AddToSelection(e, false, true);
            added = true;
        }
    }
    if (added)
        UpdateSelection();
    return added;
}

void Platte::SelectByTypes(const std::set<std::uint32_t>& types, bool atEveryDepth)
{
    ClearSelection(0);
    if (atEveryDepth) {
        // Here elements inside groups can be selected directly; the other branch looks at the
        // panel's own list only and takes a group as one element.
        for (Element* element : CollectElements(this, true, false))
            if (types.count(element->GetType()))
                SelectElement(element, false, false, true);
    } else {
        for (Element* e = GetFirstElement(); e; e = e->GetNext())
            if (types.count(e->GetType()))
                AddToSelection(e, false, true);
    }
    UpdateSelection();
}

void Platte::SelectByIds(const std::vector<std::uint32_t>& ids, bool update)
{
    ClearSelection(0);
    // There is no closing UpdateSelection here, so a caller passing update as false has to call it
    // before using the selection's boxes.
    for (Element* element : FindElementsByIds(this, ids))
        AddToSelection(element, update, true);
}

} // namespace Halvorn::PWCore
