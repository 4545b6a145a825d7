#include "Panel/UndoStep.h"

#include "Panel/Elements/Group.h"
#include "Panel/Elements/GroupMemberEdit.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementSnapshot.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

namespace Halvorn::PWCore {

namespace {

std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

bool IsInsertion(std::int32_t kind)
{
    return kind == UndoKind::Inserted || kind == UndoKind::Placed || kind == UndoKind::Pasted;
}

bool IsTransformation(std::int32_t kind)
{
    return kind == UndoKind::Moved || kind == UndoKind::Rotated || kind == UndoKind::Mirrored;
}

bool IsGrouping(std::int32_t kind)
{
    return kind == UndoKind::Grouped || kind == UndoKind::GroupedSelectionReset;
}

long RoundHalfAway(double value)
{
    return std::lround(value);
}

constexpr std::size_t NoPlace = std::numeric_limits<std::size_t>::max();

// Where the panel holds the element: the group that directly holds it (null
// for the panel's list) and its place there counted from 0; NoPlace when
// the panel does not hold it.
UndoStep::Place PlaceOf(const Platte& panel, const Element* element)
{
    std::size_t number = 0;
    if (panel.IsListed(element))
        for (const Element* e = panel.GetFirstElement(); e; e = e->GetNext(), ++number)
            if (e == element)
                return {nullptr, number, panel.GetPrevious(element)};
    auto* holder = dynamic_cast<Group*>(panel.FindParentGroup(element));
    if (!holder)
        return {};
    const std::int32_t place = holder->GetMemberNumber(element);
    if (place >= 0)
        return {holder, static_cast<std::size_t>(place)};
    return {};
}

// Whether the panel holds the element, in its list or in a group of it.
bool Holds(const Platte& panel, const Element* element)
{
    return panel.IsListed(element) || dynamic_cast<Group*>(panel.FindParentGroup(element));
}

// The count of taken places below a place of one list, over the list's
// places (a Fenwick tree).
class TakenPlaces {
public:
    explicit TakenPlaces(std::size_t size) : tree_(size + 1, 0) {}
    // How many of the places before the number are taken.
    std::size_t Before(std::size_t number) const
    {
        std::size_t count = 0;
        for (std::size_t i = std::min(number, tree_.size() - 1); i > 0; i &= i - 1)
            count += tree_[i];
        return count;
    }
    void Take(std::size_t number)
    {
        for (std::size_t i = number + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
    }

private:
    std::vector<std::size_t> tree_;
};

// The place of each element as PlaceOf finds it when they are taken out one
// after the other in their order (the element before it in the panel's
// list left for the taking out to fill in), from one walk of each list that
// holds any: a place counts the elements taken out before it from its list,
// and an element taken out already, or lying inside one, has none.
std::vector<UndoStep::Place> PlacesInTurn(const Platte& panel, const std::vector<Element*>& elements)
{
    std::vector<UndoStep::Place> places(elements.size());
    // Each element the panel holds with its list (null for the panel's) and
    // its number there before any is taken out.
    std::vector<bool> held(elements.size(), true);
    std::vector<Group*> lists(elements.size(), nullptr);
    std::unordered_map<const Element*, std::unordered_map<const Element*, std::size_t>> numbers;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!panel.IsListed(elements[i]))
            lists[i] = dynamic_cast<Group*>(panel.FindParentGroup(elements[i]));
        held[i] = panel.IsListed(elements[i]) || lists[i];
        if (held[i])
            numbers[lists[i]][elements[i]] = 0;
    }
    std::unordered_map<const Element*, TakenPlaces> taken;
    for (auto& entry : numbers) {
        const Element* list = entry.first;
        auto& wanted = entry.second;
        std::size_t number = 0;
        const auto count = [&](const Element* e) {
            if (const auto found = wanted.find(e); found != wanted.end())
                found->second = number;
            ++number;
        };
        if (list)
            static_cast<const Group*>(list)->ForEachDirectMember([&](const Element& member) { count(&member); });
        else
            for (const Element* e = panel.GetFirstElement(); e; e = e->GetNext())
                count(e);
        taken.emplace(list, TakenPlaces(number));
    }
    std::unordered_set<const Element*> out;
    const auto inside = [&](const Element* element) {
        for (const Element* group = element->GetOwningGroup(); group; group = group->GetOwningGroup())
            if (out.contains(group))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!held[i] || out.contains(elements[i]) || inside(elements[i]))
            continue;
        const std::size_t number = numbers.at(lists[i]).at(elements[i]);
        TakenPlaces& before = taken.at(lists[i]);
        places[i] = {lists[i], number - before.Before(number)};
        before.Take(number);
        out.insert(elements[i]);
    }
    return places;
}

// Puts the element back at its place: into the group when the panel holds
// that group, else into the panel's list (after the element that stood
// before it when the list holds that one); at the end when the place is
// beyond it.
void PlaceElementAt(Platte& panel, Element* element, const UndoStep::Place& place)
{
    if (Group* holder = panel.FindGroup(place.parent)) {
        holder->InsertMember(std::unique_ptr<Element>(element), place.number);
        panel.MakeIdsUnique(*element);
        holder->Update();
    } else {
        panel.InsertElementAt(std::unique_ptr<Element>(element), place.number, place.previous);
    }
}

// Puts the element into the parent group when the panel holds that group,
// else into the panel's list (appended with append).
void PlaceElement(Platte& panel, Element* element, Element* parent, bool select, bool append)
{
    if (panel.FindGroup(parent)) {
        PlaceElementAt(panel, element, {parent, NoPlace});
        if (select)
            panel.AddToSelection(element, true, true);
    } else {
        panel.InsertElement(element, select, false, false, append);
    }
}

} // namespace

UndoStep::UndoStep(Element* element, std::weak_ptr<Platte> panel) : panel_(std::move(panel)), serial_(NextSerial())
{
    const std::shared_ptr<Platte> owner = panel_.lock();
    entries_.push_back({element, owner ? owner->FindParentGroup(element) : nullptr});
}

UndoStep::UndoStep(const std::vector<Element*>& elements, std::weak_ptr<Platte> panel)
    : panel_(std::move(panel)), serial_(NextSerial())
{
    const std::shared_ptr<Platte> owner = panel_.lock();
    for (Element* element : elements)
        entries_.push_back({element, owner ? owner->FindParentGroup(element) : nullptr});
}

UndoStep::UndoStep(std::vector<Entry> entries, std::weak_ptr<Platte> panel)
    : entries_(std::move(entries)), panel_(std::move(panel)), serial_(NextSerial())
{
}

bool UndoStep::OwnsElements() const
{
    if (kind_ == UndoKind::Removed)
        return true;
    if (IsInsertion(undoneKind_))
        return true;
    return IsTransformation(undoneKind_) && ownsCopies_;
}

bool UndoStep::OwnsGroup() const
{
    return kind_ == UndoKind::Ungrouped || IsGrouping(undoneKind_);
}

UndoStep::~UndoStep()
{
    // The children first: they may refer to elements this step destroys.
    trailingSteps_.clear();
    leadSteps_.clear();
    if (OwnsElements()) {
        // An entry inside another entry's group (a group deleted together
        // with a member of it) goes with that group.
        std::unordered_set<const Element*> owned;
        for (const Entry& entry : entries_)
            owned.insert(entry.element);
        const auto inside = [&](const Element* element) {
            for (const Element* group = element->GetOwningGroup(); group; group = group->GetOwningGroup())
                if (owned.contains(group))
                    return true;
            return false;
        };
        std::vector<Element*> doomed;
        for (const Entry& entry : entries_)
            if (!inside(entry.element))
                doomed.push_back(entry.element);
        for (Element* element : doomed)
            delete element;
    }
    if (OwnsGroup())
        delete group_;
}

std::vector<UndoStep::Entry> MakeUndoEntries(const std::vector<Element*>& elements)
{
    std::vector<UndoStep::Entry> entries;
    for (Element* element : elements)
        entries.push_back({element, nullptr});
    return entries;
}

std::vector<Element*> UndoStep::GetElements() const
{
    std::vector<Element*> elements;
    for (const Entry& entry : entries_)
        elements.push_back(entry.element);
    return elements;
}

void UndoStep::InsertElements(bool select)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    if (select)
        panel->ClearSelection(0);
    // The groups that take elements in measure themselves again once they
    // hold them, as those of a member's own edit do; a redo finds them kept
    // and puts them back as they stood after the first insertion.
    KeepGroupsAround();
    {
        const Platte::ExtentsBatch batch(*panel);
        for (const Entry& entry : entries_)
            PlaceElement(*panel, entry.element, entry.parent, false, true);
    }
    if (select)
        panel->AddToSelection(GetElements());
    FinishGroupEdits();
    kind_ = UndoKind::Inserted;
}

void UndoStep::MarkInserted()
{
    kind_ = UndoKind::Inserted;
}

void UndoStep::InsertPlaced()
{
    InsertElements(true);
    kind_ = UndoKind::Placed;
}

void UndoStep::InsertPasted()
{
    InsertElements(true);
    kind_ = UndoKind::Pasted;
}

void UndoStep::TakeOut()
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    for (std::unique_ptr<Element>& taken : UnlinkEntries(*panel))
        taken.release(); // the entries name them
}

std::vector<std::unique_ptr<Element>> UndoStep::UnlinkEntries(Platte& panel)
{
    const std::vector<Element*> elements = GetElements();
    std::vector<Place> places = PlacesInTurn(panel, elements);
    places_.assign(entries_.size(), Place());
    panel.GetElementSelection().Deselect(elements);
    std::vector<std::unique_ptr<Element>> taken(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        places[i].previous = panel.GetPrevious(entries_[i].element);
        taken[i] = panel.UnlinkElement(entries_[i].element);
        if (taken[i])
            places_[i] = places[i];
    }
    return taken;
}

void UndoStep::PutBackAtPlaces(bool skipHeld)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    const Platte::ExtentsBatch batch(*panel);
    // In the reverse order of their taking out, each at the place it had
    // then: the lists come back as they were, members of an element put
    // back before them included.
    const auto taken = [&](std::size_t i) { return i < places_.size() && places_[i].number != NoPlace; };
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (taken(i))
            PlaceElementAt(*panel, entries_[i].element, places_[i]);
    // Those not taken out: one the panel holds inside an element put back
    // stays there; any other goes to its parent group's end.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!taken(i) && (!skipHeld || !Holds(*panel, entries_[i].element)))
            PlaceElement(*panel, entries_[i].element, entries_[i].parent, false, true);
}

void UndoStep::RemoveElements()
{
    KeepGroupsAround();
    TakeOut();
    kind_ = UndoKind::Removed;
}

void UndoStep::PutBack()
{
    PutBackAtPlaces(true);
    SelectEntries();
}

void UndoStep::JoinGroup(PWCore::Group* group)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel || !group)
        return;
    Snapshot(group);
    joined_ = group;
    TakeIntoGroup();
}

void UndoStep::TakeIntoGroup()
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    TakeOut();
    // The panel holds them again through the group: their ids with it.
    for (const Entry& entry : entries_) {
        joined_->AddMember(std::unique_ptr<Element>(entry.element));
        panel->MakeIdsUnique(*entry.element);
    }
}

void UndoStep::LeaveGroup()
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    // Out of the panel with their ids, so that they keep them at their
    // places.
    panel->GetElementSelection().Deselect(GetElements());
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        std::unique_ptr<Element> taken = panel->UnlinkElement(entry->element);
        if (!taken)
            taken = joined_->RemoveMember(entry->element);
        taken.release();
    }
    PutBackAtPlaces(false);
}

std::vector<std::uint8_t> UndoStep::TakeSnapshot(bool recordFlag) const
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return {};
    const std::vector<Element*> elements = GetElements();
    return SaveElementsToMemory(&elements, *panel, !recordFlag, false);
}

void UndoStep::KeepGroupsAround(Element* joined, bool entryGroups)
{
    if (memberEdit_)
        return;
    std::vector<Element*> parents;
    for (const Entry& entry : entries_) {
        if (entryGroups && dynamic_cast<const PWCore::Group*>(entry.element))
            parents.push_back(entry.element);
        else if (entry.parent)
            parents.push_back(entry.parent);
    }
    if (joined)
        parents.push_back(joined);
    KeepGroups(parents);
}

void UndoStep::KeepGroups(const std::vector<Element*>& parents)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel || memberEdit_ || parents.empty())
        return;
    auto edit = std::make_unique<GroupMemberEdit>(parents, *panel);
    if (!edit->IsEmpty())
        memberEdit_ = std::move(edit);
}

void UndoStep::FinishGroupEdits()
{
    if (memberEdit_)
        memberEdit_->Finish();
}

void UndoStep::Snapshot(Element* joined)
{
    // A group's own change may reach its members (their properties set
    // through the group's): the group is kept with the groups around it.
    KeepGroupsAround(joined, true);
    snapshotRecordFlag_ = true;
    snapshot_ = TakeSnapshot(true);
    kind_ = UndoKind::Modified;
}

void UndoStep::Rescale(const Position& oldMin, const Position& oldMax, const Position& newFirst,
                       const Position& newSecond)
{
    KeepGroupsAround();
    snapshotRecordFlag_ = false;
    snapshot_ = TakeSnapshot(false);
    // A box without extent in an axis cannot be scaled in it: that axis keeps
    // its size.
    const double sx =
        oldMax.x != oldMin.x ? static_cast<double>(newSecond.x - newFirst.x) / (oldMax.x - oldMin.x) : 1.0;
    const double sy =
        oldMax.y != oldMin.y ? static_cast<double>(newSecond.y - newFirst.y) / (oldMax.y - oldMin.y) : 1.0;
    for (const Entry& entry : entries_) {
        Element& element = *entry.element;
        const Position position = element.GetPosition();
        const Position relative(RoundHalfAway((position.x - oldMin.x) * sx),
                                RoundHalfAway((position.y - oldMin.y) * sy));
        if (sx < 0) {
            element.MirrorX();
            element.Update();
        }
        if (sy < 0) {
            element.MirrorY();
            element.Update();
        }
        element.Scale(std::fabs(sx), std::fabs(sy));
        element.MoveTo(Position(newFirst.x + relative.x, newFirst.y + relative.y));
        element.SetFlags(ElementFlags::Changed, ElementFlags::Changed);
        element.Update();
    }
    kind_ = UndoKind::Rescaled;
}

void UndoStep::SavePositions()
{
    savedPositions_.clear();
    savedFlags_.clear();
    for (const Entry& entry : entries_) {
        savedPositions_.push_back(entry.element->GetPosition());
        savedFlags_.push_back(entry.element->GetFlags());
    }
}

void UndoStep::PrepareCopies(bool copy)
{
    if (!copy)
        return;
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    DuplicateElements();
    // The copies stand at the top level beside their sources.
    for (Entry& entry : entries_)
        entry.parent = nullptr;
    InsertElements(true);
    ownsCopies_ = true;
}

void UndoStep::Move(const Position& offset, bool copy)
{
    PrepareCopies(copy);
    KeepGroupsAround();
    SavePositions();
    for (const Entry& entry : entries_) {
        const Position position = entry.element->GetPosition();
        entry.element->SetPosition(Position(position.x + offset.x, position.y + offset.y));
        if (offset.x != 0 || offset.y != 0)
            entry.element->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
        entry.element->Update();
    }
    kind_ = UndoKind::Moved;
}

void UndoStep::Rotate(const Position& centre, std::int32_t angle, bool copy)
{
    PrepareCopies(copy);
    KeepGroupsAround();
    SavePositions();
    angleDelta_ = angle;
    const double radians = angle / 1000.0 * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (const Entry& entry : entries_) {
        Element& element = *entry.element;
        const Position position = element.GetPosition();
        const double dx = static_cast<double>(position.x - centre.x);
        const double dy = static_cast<double>(position.y - centre.y);
        element.SetPosition(Position(centre.x + static_cast<long>(std::trunc(c * dx - s * dy)),
                                     centre.y + static_cast<long>(std::trunc(s * dx + c * dy))));
        element.SetAngle(element.GetAngle() + angle);
        element.Update();
        if (angle != 0)
            element.SetFlags(ElementFlags::Changed, ElementFlags::Changed);
    }
    kind_ = UndoKind::Rotated;
}

void UndoStep::Mirror(std::int32_t axis, bool vertical, bool copy)
{
    PrepareCopies(copy);
    KeepGroupsAround();
    SavePositions();
    mirrorX_ = vertical;
    mirrorY_ = !vertical;
    for (const Entry& entry : entries_) {
        Element& element = *entry.element;
        Position position = element.GetPosition();
        if (vertical) {
            position.x = 2L * axis - position.x;
            element.MirrorX();
        } else {
            position.y = 2L * axis - position.y;
            element.MirrorY();
        }
        element.SetPosition(position);
        element.Update();
        element.SetFlags(ElementFlags::Changed, ElementFlags::Changed);
    }
    kind_ = UndoKind::Mirrored;
}

void UndoStep::SnapToGrid()
{
    KeepGroupsAround();
    SavePositions();
    const std::shared_ptr<Platte> panel = panel_.lock();
    for (const Entry& entry : entries_) {
        Position position = entry.element->GetPosition();
        const Position before = position;
        if (panel)
            panel->SnapToGrid(position);
        if (position.x != before.x || position.y != before.y) {
            entry.element->SetPosition(position);
            entry.element->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
            entry.element->Update();
        }
    }
    kind_ = UndoKind::Repositioned;
}

void UndoStep::Regroup(Element* parent, bool append, std::size_t place)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel || !group_)
        return;
    std::vector<std::unique_ptr<Element>> members = UnlinkEntries(*panel);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!members[i])
            members[i].reset(entries_[i].element);
    group_->SetMembers(std::move(members));
    if (place != NoPlace)
        PlaceElementAt(*panel, group_, {parent, place});
    else
        PlaceElement(*panel, group_, parent, false, append);
    panel->ClearSelection(0);
    panel->AddToSelection(group_, true, true);
}

void UndoStep::Dissolve(bool toParents)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel || !group_)
        return;
    const Platte::ExtentsBatch batch(*panel);
    panel->ClearSelection(0);
    const Place at = PlaceOf(*panel, group_);
    if (panel->UnlinkElement(group_).release())
        groupPlace_ = at.number;
    std::vector<std::unique_ptr<Element>> members = group_->Clear();
    for (std::unique_ptr<Element>& member : members)
        member.release(); // the entries name them
    if (toParents) {
        // The grouping taken back: each element where the grouping found it.
        PutBackAtPlaces(false);
    } else {
        for (const Entry& entry : entries_)
            PlaceElement(*panel, entry.element, nullptr, false, true);
    }
    SelectEntries();
}

void UndoStep::Group(bool append, bool topLevel)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel || entries_.empty())
        return;
    KeepGroupsAround();
    group_ = std::make_unique<PWCore::Group>(panel_).release();
    Regroup(topLevel ? nullptr : entries_.front().parent, append);
    kind_ = UndoKind::Grouped;
}

void UndoStep::Ungroup(PWCore::Group* group)
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel || !group)
        return;
    group_ = group;
    groupParent_ = panel->FindParentGroup(group);
    // The group that held the dissolved one takes its remaining members as
    // they stand, as after a deletion; the group itself is kept with the
    // groups around it, so that the undo gives it back exactly as it stood.
    KeepGroups({group});
    Dissolve(false);
    kind_ = UndoKind::Ungrouped;
}

void UndoStep::PrepareToolChange()
{
    savedToolDiameters_.clear();
    for (const Entry& entry : entries_)
        savedToolDiameters_.push_back(entry.element->GetToolDiameter());
    kind_ = UndoKind::ToolChanged;
}

void UndoStep::DuplicateElements()
{
    const std::shared_ptr<Platte> panel = panel_.lock();
    if (!panel)
        return;
    const std::vector<Element*> elements = GetElements();
    // The copies carry the files of the selection they are made from.
    panel->MarkFilesInUse(true, false);
    const std::vector<std::uint8_t> image = SaveElementsToMemory(&elements, *panel, true, true);
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    panel->GetHPGLFiles().ResetLoadIndices();
    panel->GetContourFiles().ResetLoadIndices();
    panel->GetGraphFiles().ResetLoadIndices();
    std::vector<std::unique_ptr<Element>> copies;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        copies.push_back(ReadElement(*panel, reader));
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].element = copies[i].release();
}

void UndoStep::AddLeadStep(std::unique_ptr<UndoStep> step)
{
    if (step)
        leadSteps_.push_back(std::move(step));
}

void UndoStep::AddTrailingStep(std::unique_ptr<UndoStep> step)
{
    if (step)
        trailingSteps_.push_back(std::move(step));
}

void UndoStep::SelectEntries()
{
    if (const std::shared_ptr<Platte> panel = panel_.lock())
        panel->SetSelection(GetElements());
}

void UndoStep::Swap()
{
    angleDelta_ = -angleDelta_;
    for (std::size_t i = 0; i < entries_.size() && i < savedPositions_.size(); ++i) {
        Element& element = *entries_[i].element;
        const Position current = element.GetPosition();
        if (angleDelta_ != 0)
            element.SetAngle(element.GetAngle() + angleDelta_);
        if (mirrorX_)
            element.MirrorX();
        if (mirrorY_)
            element.MirrorY();
        element.SetPosition(savedPositions_[i]);
        savedPositions_[i] = current;
        const std::int32_t flags = element.GetFlags();
        element.SetFlags(-1, savedFlags_[i]);
        savedFlags_[i] = flags;
        element.Update();
    }
    SelectEntries();
}

void UndoStep::SwapToolDiameters()
{
    for (std::size_t i = 0; i < entries_.size() && i < savedToolDiameters_.size(); ++i) {
        Element& element = *entries_[i].element;
        const std::int32_t diameter = element.GetToolDiameter();
        element.SetToolDiameter(savedToolDiameters_[i]);
        savedToolDiameters_[i] = diameter;
        element.Update();
    }
    SelectEntries();
}

void UndoStep::ExchangeSnapshot()
{
    std::vector<std::uint8_t> current = TakeSnapshot(snapshotRecordFlag_);
    const std::uint8_t mode = snapshotRecordFlag_ ? 1 : 0;
    TCodeRead reader(snapshot_.data(), snapshot_.size());
    reader.ReadPanelInfo(nullptr);
    for (const Entry& entry : entries_) {
        if (!reader.ReadRecordHeader(nullptr))
            throw TLoadError(LoadErrorBadData);
        entry.element->LoadInPlace(reader, mode);
    }
    snapshot_ = std::move(current);
    SelectEntries();
}

void UndoStep::Undo()
{
    for (const std::unique_ptr<UndoStep>& step : trailingSteps_)
        step->Undo();
    const std::int32_t kind = kind_;
    switch (kind) {
    case UndoKind::Inserted:
    case UndoKind::Placed:
    case UndoKind::Pasted:
        TakeOut();
        break;
    case UndoKind::Modified:
    case UndoKind::Rescaled:
        if (joined_)
            LeaveGroup();
        ExchangeSnapshot();
        break;
    case UndoKind::Removed:
        PutBack();
        break;
    case UndoKind::Repositioned:
        Swap();
        break;
    case UndoKind::Grouped:
    case UndoKind::GroupedSelectionReset:
        Dissolve(true);
        break;
    case UndoKind::Ungrouped:
        Regroup(groupParent_, true, groupPlace_);
        break;
    case UndoKind::ToolChanged:
        SwapToolDiameters();
        break;
    case UndoKind::Moved:
    case UndoKind::Rotated:
    case UndoKind::Mirrored:
        ownsCopies_ ? TakeOut() : Swap();
        break;
    default:
        break;
    }
    if (memberEdit_)
        memberEdit_->RestoreBefore();
    undoneKind_ = kind;
    kind_ = 0;
    for (const std::unique_ptr<UndoStep>& step : leadSteps_)
        step->Undo();
    if (kind == UndoKind::GroupedSelectionReset)
        if (const std::shared_ptr<Platte> panel = panel_.lock())
            panel->ClearSelection(0);
}

void UndoStep::Redo()
{
    for (const std::unique_ptr<UndoStep>& step : leadSteps_)
        step->Redo();
    const std::int32_t kind = undoneKind_;
    switch (kind) {
    case UndoKind::Empty:
        break;
    case UndoKind::Moved:
    case UndoKind::Rotated:
    case UndoKind::Mirrored:
        if (ownsCopies_) {
            undoneKind_ = 0; // the copies go back to the panel's ownership
            InsertElements(true);
        } else {
            Swap();
        }
        break;
    case UndoKind::Modified:
    case UndoKind::Rescaled:
        ExchangeSnapshot();
        if (joined_)
            TakeIntoGroup();
        break;
    case UndoKind::Removed:
        TakeOut();
        break;
    case UndoKind::Repositioned:
        Swap();
        break;
    case UndoKind::Grouped:
    case UndoKind::GroupedSelectionReset:
        Regroup(entries_.empty() ? nullptr : entries_.front().parent);
        break;
    case UndoKind::Ungrouped:
        Dissolve(false);
        break;
    case UndoKind::ToolChanged:
        SwapToolDiameters();
        break;
    default:
        if (kind <= UndoKind::GroupedSelectionReset) {
            undoneKind_ = 0;
            InsertElements(true);
        }
        break;
    }
    if (memberEdit_)
        memberEdit_->RestoreAfter();
    kind_ = kind;
    undoneKind_ = 0;
    for (const std::unique_ptr<UndoStep>& step : trailingSteps_)
        step->Redo();
}

} // namespace Halvorn::PWCore
