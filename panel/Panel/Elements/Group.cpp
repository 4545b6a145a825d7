// The group's members, its record, its messages and the operations that pass
// on to every member.
#include "Panel/Elements/Group.h"

#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

namespace Halvorn::PWCore {

namespace {

// Keeps the members in a singly linked list whose entries own both their element and the next
// entry; last_ and refLink_ only point into it. records_ runs parallel to the list by index, so
// code that changes the order or number of members has to keep the two in step. Adding, inserting
// and removing do not derive the box or reference again: callers follow a batch of changes with
// RecomputeReference and Update. Most other operations walk the direct members, and nested groups
// pass the call on in turn.
constexpr std::size_t HeadBlockSize = 17;
constexpr std::size_t BoxBlockSize = 56;
// Files of versions above this carry the box block.
constexpr std::int32_t BoxBlockVersion = 44;

constexpr const wchar_t* GroupKeys[] = {L"$X", L"$Y", L"$RefPoint", L"$RefObjNo", L"$Angle", L"$ObjectID", L"*"};

bool IsGroupType(const Element& element)
{
    return element.GetType() == ElementTypeNumber::Group;
}

// The element as a group when its type number says it is one.
Group* AsGroup(const Element& element)
{
    // Goes by the type number first, so an object of a class derived from Group but with another
    // number yields null and counts as a leaf in the walks built on this. ExpandGroups goes by the
    // class alone and opens such an object too.
    return IsGroupType(element) ? dynamic_cast<Group*>(const_cast<Element*>(&element)) : nullptr;
}

// Depth first in list order: a group's leaves take its place in the result, and an empty group
// leaves nothing.
void CollectLeaves(const Group& group, std::vector<Element*>& out)
{
    group.ForEachDirectMember([&](Element& member) {
        if (const Group* inner = AsGroup(member))
            CollectLeaves(*inner, out);
        else
            out.push_back(&member);
    });
}

} // namespace

// Clears the back pointer only when it names this group. A member lent to a passing group still
// belongs to another one and must keep that link.
void Group::ReleaseOwnership(Element& member) const
{
    if (member.GetOwningGroup() == this)
        member.SetOwningGroup(nullptr);
}

Group::Group(std::weak_ptr<ElementPanel> panel) : Element(ElementTypeNumber::Group, std::move(panel))
{
}

Group::Group(TCodeRead& reader, std::weak_ptr<ElementPanel> panel) : Group(std::move(panel))
{
    Load(reader, 0);
}

Group::Group(const Group& source, std::weak_ptr<ElementPanel> panel) : Group(std::move(panel))
{
    refNumber_ = source.refNumber_;
    refKind_ = source.refKind_;
    CopyFrom(source);
}

Group::~Group()
{
    // Iteratively, so that a long member list does not recurse.
    std::unique_ptr<GroupEntry> entry = std::move(first_);
    // The move takes next out of the old entry before that entry is deleted, so each deletion
    // finds no chain behind it.
    while (entry)
        entry = std::move(entry->next);
    last_ = refLink_ = nullptr;
    count_ = 0;
    records_.clear();
}

// Hands the elements to the caller and leaves the list, its pointers, the count and the records
// empty together. Entries without an element are dropped, so the result holds no null. Box and
// reference stay as they were; Clear adds the Update.
std::vector<std::unique_ptr<Element>> Group::ReleaseAll()
{
    std::vector<std::unique_ptr<Element>> members;
    std::unique_ptr<GroupEntry> entry = std::move(first_);
    while (entry) {
        if (entry->member) {
            ReleaseOwnership(*entry->member);
            members.push_back(std::move(entry->member));
        }
        entry = std::move(entry->next);
    }
    last_ = refLink_ = nullptr;
    count_ = 0;
    records_.clear();
    return members;
}

// Appends to the members already present, while the group's flags are taken from the passed
// elements alone.
void Group::SetMembers(std::vector<std::unique_ptr<Element>> elements)
{
    // All bits set, so that the AND below leaves the bits shared by every element: 0x110 and 0x100
    // give 0x100.
    std::int32_t flags = -1;
    for (std::unique_ptr<Element>& element : elements) {
        if (!element)
            continue;
        flags &= element->GetFlags();
        // The group owns it now, not the panel's list.
        if (const std::shared_ptr<ElementPanel> panel = GetPanel())
            if (std::unique_ptr<Element> unlinked = panel->UnlinkElement(element.get()))
                unlinked.release();
        // What UnlinkElement returned points to this same element. It was released, not deleted,
        // so that this pointer stays the only owner.
        AddMember(std::move(element));
    }
    // The value is still -1 when every entry was null, and then counts as no flags.
    flags_ = elements.empty() || flags < 0 ? 0 : flags;
    RecomputeReference();
    Update();
}

// Appends in constant time through last_. It adds nothing to records_, which CopyData relies on:
// it copies the records first and then adds the members. A null element still makes an entry and
// is counted.
Element* Group::AddMember(std::unique_ptr<Element> element)
{
    // A member the panel still lists, lent to a passing group, keeps the
    // group it lies in.
    if (element && !element->GetOwningGroup())
        element->SetOwningGroup(this);
    auto entry = std::make_unique<GroupEntry>();
    entry->member = std::move(element);
    // Taken before the move below, which leaves entry empty.
    GroupEntry* added = entry.get();
    if (last_)
        last_->next = std::move(entry);
    else
        first_ = std::move(entry);
    last_ = added;
    ++count_;
    return added->member.get();
}

// A place at or past the end becomes an append, and then no record is added here.
Element* Group::InsertMember(std::unique_ptr<Element> element, std::size_t place)
{
    if (place >= static_cast<std::size_t>(count_))
        return AddMember(std::move(element));
    if (element && !element->GetOwningGroup())
        element->SetOwningGroup(this);
    // Points at the owning pointer itself, first_ or some entry's next, so inserting at the front
    // needs no case of its own.
    std::unique_ptr<GroupEntry>* link = &first_;
    for (std::size_t number = 0; number < place && *link; ++number)
        link = &(*link)->next;
    auto entry = std::make_unique<GroupEntry>();
    entry->member = std::move(element);
    entry->next = std::move(*link);
    GroupEntry* inserted = entry.get();
    *link = std::move(entry);
    if (!inserted->next)
        last_ = inserted;
    ++count_;
    // Shifts the later records along with their members: X put at place 1 of A, B, C gives A, X,
    // B, C in both. Skipped when the records do not reach that far.
    if (place <= records_.size() && inserted->member)
        records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(place), RecordOf(*inserted->member));
    return inserted->member.get();
}

// Looks at direct members only and gives the element back to the caller, or null when it is not
// found. The walk ends at the first entry without an element. Box and reference are left to the
// caller.
std::unique_ptr<Element> Group::RemoveMember(const Element* element)
{
    std::unique_ptr<GroupEntry>* link = &first_;
    GroupEntry* previous = nullptr;
    for (std::size_t number = 0; *link && (*link)->member; ++number) {
        if ((*link)->member.get() == element) {
            // The entry is taken out first and its tail then hung in its place; assigning the tail
            // directly would delete the entry while it is still needed below.
            std::unique_ptr<GroupEntry> removed = std::move(*link);
            *link = std::move(removed->next);
            // When the tail goes, the entry before it becomes the last, or null if the list is now
            // empty.
            if (last_ == removed.get())
                last_ = previous;
            // Otherwise the pointer would be left on an entry that is deleted on return.
            if (refLink_ == removed.get())
                refLink_ = nullptr;
            --count_;
            // The later members keep their own records.
            if (number < records_.size())
                records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(number));
            ReleaseOwnership(*removed->member);
            return std::move(removed->member);
        }
        previous = link->get();
        link = &(*link)->next;
    }
    return nullptr;
}

std::vector<std::unique_ptr<Element>> Group::Clear()
{
    std::vector<std::unique_ptr<Element>> members = ReleaseAll();
    Update();
    return members;
}

// Returns the innermost group that directly holds the element, searching nested groups in list
// order; null when it is nowhere below this group.
Group* Group::FindParentOf(const Element* element)
{
    for (GroupEntry* entry = first_.get(); entry; entry = entry->next.get()) {
        if (entry->member.get() == element)
            return this;
        if (entry->member)
            if (Group* inner = AsGroup(*entry->member))
                if (Group* found = inner->FindParentOf(element))
                    return found;
    }
    return nullptr;
}

std::vector<Element*> Group::GetLeafMembers() const
{
    std::vector<Element*> leaves;
    CollectLeaves(*this, leaves);
    return leaves;
}

// Each group comes directly before its own members, at every depth when includeGroups is set.
std::vector<Element*> Group::GetAllMembers(bool includeGroups) const
{
    std::vector<Element*> all;
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get()) {
        if (!entry->member)
            continue;
        if (const Group* inner = AsGroup(*entry->member)) {
            if (includeGroups)
                all.push_back(entry->member.get());
            const std::vector<Element*> nested = inner->GetAllMembers(includeGroups);
            all.insert(all.end(), nested.begin(), nested.end());
        } else {
            all.push_back(entry->member.get());
        }
    }
    return all;
}

std::vector<Group*> Group::GetMemberGroups() const
{
    std::vector<Group*> groups;
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get())
        if (entry->member)
            if (Group* inner = AsGroup(*entry->member)) {
                groups.push_back(inner);
                const std::vector<Group*> nested = inner->GetMemberGroups();
                groups.insert(groups.end(), nested.begin(), nested.end());
            }
    return groups;
}

void Group::ForEachMember(const std::function<void(Element&)>& function, bool includeGroups) const
{
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get()) {
        if (!entry->member)
            continue;
        if (const Group* inner = AsGroup(*entry->member)) {
            if (includeGroups)
                function(*entry->member);
            // Passes false, so only groups that are direct members of the starting group reach the
            // function; deeper groups are opened but not reported. GetAllMembers(true) lists those
            // as well.
            inner->ForEachMember(function, false);
        } else {
            function(*entry->member);
        }
    }
}

// Prices leaves only: a nested group adds its members' prices and nothing of its own.
void Group::AddToPrice(GroupPriceSink& prices) const
{
    for (Element* leaf : GetLeafMembers())
        prices.AddElement(*leaf);
}

Element* Group::GetMember(std::int32_t number) const
{
    const GroupEntry* entry = GetMemberPosition(number).second;
    return entry ? entry->member.get() : nullptr;
}

std::int32_t Group::GetMemberNumber(const Element* element) const
{
    std::int32_t number = 0;
    for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get(), ++number)
        if (entry->member.get() == element)
            return number;
    return -1;
}

std::pair<Element::Position, GroupEntry*> Group::GetMemberPosition(std::int32_t number) const
{
    GroupEntry* entry = first_.get();
    for (std::int32_t i = 0; entry && i < number; ++i)
        entry = entry->next.get();
    // A negative number leaves the loop at the first entry, so it has to be refused here, as are a
    // number past the end and an entry without an element.
    if (number < 0 || !entry || !entry->member)
        return {Position(), nullptr};
    return {entry->member->GetPosition(), entry};
}

// Moves only the remembered positions; the members themselves stay where they are.
void Group::ShiftRecords(const Position& offset)
{
    for (MemberRecord& record : records_)
        record.position = Position(record.position.x + offset.x, record.position.y + offset.y);
}

// The element that RemoveMember returns is dropped, so it is deleted together with its entry; the
// passed pointer must not be used afterwards.
void Group::RemoveEntry(GroupEntry* entry)
{
    if (entry && entry->member)
        RemoveMember(entry->member.get());
}

void Group::ToggleReverseSide(std::int32_t mode)
{
    for (GroupEntry* entry = first_.get(); entry; entry = entry->next.get()) {
        Element* member = entry->member.get();
        if (!member)
            continue;
        const std::int32_t flags = member->GetFlags();
        bool reverse = (flags & ElementFlags::ReverseSide) == 0;
        if (mode == 1 && member->CanReverseSide())
            reverse = !((flags & ElementFlags::NoRevSide) == 0 || (flags & ElementFlags::ReverseSide) != 0);
        member->SetFlags(ElementFlags::ReverseSide, reverse ? ElementFlags::ReverseSide : 0);
        if (Group* inner = AsGroup(*member))
            inner->ToggleReverseSide(mode);
    }
}

void Group::LoadMembers(TCodeRead& reader, std::int32_t count, std::uint8_t mode)
{
    // Expects an empty list, since AddMember appends. An element that ReadElement does not deliver
    // is left out, so count_ can end below the number in the record; a negative count reads
    // nothing.
    count_ = 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (std::unique_ptr<Element> member = ReadElement(reader, panel_, mode))
            AddMember(std::move(member));
}

// Collects the direct members' messages in list order; a nested group answers with those of its
// own members. The group adds none of its own.
MessageList Group::GetMessages(std::int32_t minimumSeverity) const
{
    MessageList messages;
    ForEachDirectMember([&](Element& member) {
        MessageList own = member.GetMessages(minimumSeverity);
        messages.insert(messages.end(), own.begin(), own.end());
    });
    return messages;
}

void Group::CommitMessages()
{
    ForEachDirectMember([](Element& member) { member.CommitMessages(); });
}

MessageList Group::Validate(const ToolTable& tools, bool commit, bool noReset)
{
    MessageList messages;
    ForEachDirectMember([&](Element& member) {
        MessageList own = member.Validate(tools, commit, noReset);
        messages.insert(messages.end(), own.begin(), own.end());
    });
    return messages;
}

void Group::ResetMessages()
{
    ForEachDirectMember([](Element& member) { member.ResetMessages(); });
    Element::ResetMessages();
}

// Takes a group or a macro object that is a Group by class. For another source it returns false
// before anything has changed.
bool Group::CopyData(const Element& source)
{
    const auto* other = dynamic_cast<const Group*>(&source);
    if (!other || (source.GetType() != type_ && source.GetType() != ElementTypeNumber::MacroObject))
        return false;
    // The returned list is dropped at once, which deletes the old members.
    ReleaseAll();
    Update();
    position_ = other->position_;
    refKind_ = other->refKind_;
    refNumber_ = other->refNumber_;
    flags_ = other->flags_;
    cornerA_ = other->cornerA_;
    cornerB_ = other->cornerB_;
    // Copied as they are, since AddMember makes no records. No recomputing follows the copying
    // below either, so box, reference fields and records stay as the source had them.
    records_ = other->records_;
    angle_ = other->angle_;
    updateSuspended_ = true;
    other->ForEachDirectMember([this](Element& member) {
        if (std::unique_ptr<Element> copy = CreateElementCopy(member, panel_))
            AddMember(std::move(copy));
    });
    updateSuspended_ = false;
    return true;
}

void Group::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    std::uint8_t head[HeadBlockSize];
    // Kept as a signed byte and read back as one, so a small negative value survives. The head is
    // this byte and four 32-bit fields: count at 1, reference number at 5, flags at 9, angle at
    // 13.
    head[0] = static_cast<std::uint8_t>(static_cast<std::int8_t>(refKind_));
    PutLittleEndian<std::int32_t>(head + 1, count_);
    PutLittleEndian<std::int32_t>(head + 5, refNumber_);
    PutLittleEndian<std::uint32_t>(head + 9, static_cast<std::uint32_t>(flags_));
    PutLittleEndian<std::int32_t>(head + 13, angle_);
    writer.Write(head, sizeof head);
    if (writer.GetVersion() > BoxBlockVersion || mode != 0) {
        // Zeroed first, because only 24 of the 56 bytes are filled below.
        std::uint8_t box[BoxBlockSize] = {};
        PutLittleEndian<std::int32_t>(box, static_cast<std::int32_t>(position_.x));
        PutLittleEndian<std::int32_t>(box + 4, static_cast<std::int32_t>(position_.y));
        // The corners may lie either way round, so the box is stored as lowest corner and size: x
        // values 500 and 100 give 100 and width 400.
        PutLittleEndian<std::int32_t>(box + 8, static_cast<std::int32_t>(std::min(cornerA_.x, cornerB_.x)));
        PutLittleEndian<std::int32_t>(box + 12, static_cast<std::int32_t>(std::min(cornerA_.y, cornerB_.y)));
        PutLittleEndian<std::int32_t>(box + 16, static_cast<std::int32_t>(std::labs(cornerA_.x - cornerB_.x)));
        PutLittleEndian<std::int32_t>(box + 20, static_cast<std::int32_t>(std::labs(cornerA_.y - cornerB_.y)));
        writer.Write(box, sizeof box);
    }
    ForEachDirectMember([&](Element& member) { writer.WriteElement(member, mode); });
}

std::uint32_t Group::DoGetSaveSize(std::uint8_t mode) const
{
    std::uint32_t size = HeadBlockSize + BoxBlockSize;
    // Each member is preceded by a record header, which its own size does not include; nested
    // groups add up their members the same way.
    ForEachDirectMember([&](Element& member) { size += member.GetSaveSize(mode) + RecordHeaderSize; });
    return size;
}

void Group::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
    std::uint8_t head[HeadBlockSize];
    ReadExactly(reader, head, sizeof head);
    const std::int32_t count = GetLittleEndian<std::int32_t>(head + 1);
    refNumber_ = GetLittleEndian<std::int32_t>(head + 5);
    flags_ = static_cast<std::int32_t>(GetLittleEndian<std::uint32_t>(head + 9));
    // A negative count leaves the reference kind as it was.
    if (count >= 0)
        refKind_ = static_cast<std::int8_t>(head[0]);
    if (reader.GetVersion() > BoxBlockVersion) {
        std::uint8_t box[BoxBlockSize];
        // Read only to move past the block. Position and box come from the members, through the
        // two calls after loading.
        ReadExactly(reader, box, sizeof box);
    }
    LoadMembers(reader, count, mode);
    // Within one turn either way, as the group's own turning keeps it.
    angle_ = GetLittleEndian<std::int32_t>(head + 13) % 360000;
    // Needs the members in place, so it comes after LoadMembers; Update and the angle follow it.
    // An angle of 450000 has become 90000 by now, and -450000 has become -90000.
    RecomputeReference();
    Update();
    SetAngle(angle_);
}

void Group::SetPanel(std::weak_ptr<ElementPanel> panel)
{
    // Neither pointer ordered before the other means both share the same owner; this compares them
    // without locking either. Only a real change attaches the group again and updates it.
    if (panel.owner_before(panel_) || panel_.owner_before(panel) || panel.expired() != panel_.expired()) {
        AttachToPanel(panel);
        Update();
    }
    // Runs even when the group's own panel is unchanged, since a member may still have another
    // one.
    ForEachDirectMember([&](Element& member) { member.SetPanel(panel); });
}

bool Group::CanMirror() const
{
    return AllMembers([](const Element& member) { return member.CanMirror(); });
}

bool Group::CanReverseSide() const
{
    // A member already on the reverse side counts as able, so it does not block the group.
    return AllMembers([](const Element& member) {
        return member.CanReverseSide() || (member.GetFlags() & ElementFlags::ReverseSide) != 0;
    });
}

bool Group::HitTest(const Position& point) const
{
    // Hit when not all members are missed, which means at least one is hit.
    return !AllMembers([&](const Element& member) { return !member.HitTest(point); });
}

bool Group::IsScalable() const
{
    return AllMembers([](const Element& member) { return member.IsScalable(); });
}

bool Group::IsFreelyScalable() const
{
    return AllMembers([](const Element& member) { return member.IsFreelyScalable(); });
}

void Group::SetFlags(std::int32_t mask, std::int32_t value)
{
    // The value is not cut to the mask: bits outside it are set as well. Flags 5 with mask 4 and
    // value 0 give 1.
    flags_ = (flags_ & ~mask) | value;
    ForEachDirectMember([&](Element& member) { member.SetFlags(mask, value); });
}

void Group::SetEngraveType(EngraveMode mode, bool force)
{
    Element::SetEngraveType(mode, force);
    ForEachDirectMember([&](Element& member) { member.SetEngraveType(mode, force); });
}

void Group::TouchBevel()
{
    // Ends at the first entry without an element, where most walks here skip it.
    for (GroupEntry* entry = first_.get(); entry && entry->member; entry = entry->next.get())
        entry->member->TouchBevel();
}

const std::vector<wxString>* Group::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(GroupKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

ElementDrawInfo Group::GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const
{
    ElementDrawInfo info = Element::GetTechnicalDrawInfo(side, drawingType);
    info.groupDepth = GetGroupDepth();
    return info;
}

// Replaces each group by its members at every depth and keeps the order. An empty group
// disappears, while a null pointer is passed through as it is.
std::vector<Element*> ExpandGroups(const std::vector<Element*>& elements)
{
    std::vector<Element*> expanded;
    for (Element* element : elements) {
        if (const auto* group = dynamic_cast<const Group*>(element)) {
            std::vector<Element*> members;
            group->ForEachDirectMember([&](Element& member) { members.push_back(&member); });
            const std::vector<Element*> inner = ExpandGroups(members);
            expanded.insert(expanded.end(), inner.begin(), inner.end());
        } else {
            expanded.push_back(element);
        }
    }
    return expanded;
}

// Reloads the group while keeping its member objects where possible, so that pointers to them stay
// valid. The record is loaded into new members first. If these match the old ones in number, type
// and order, their data is carried over into the old objects; otherwise the new ones replace them.
void Group::LoadInPlace(TCodeRead& reader, std::uint8_t mode)
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    std::vector<std::unique_ptr<Element>> kept = Clear();
    Load(reader, mode);
    std::vector<std::unique_ptr<Element>> loaded = Clear();
    // The panel is needed as well, since the transfer below writes through it.
    bool same = panel && kept.size() == loaded.size();
    for (std::size_t i = 0; same && i < kept.size(); ++i)
        same =
            kept[i]->GetType() == loaded[i]->GetType() && (dynamic_cast<const Group*>(kept[i].get()) != nullptr) ==
                                                              (dynamic_cast<const Group*>(loaded[i].get()) != nullptr);
    std::vector<std::unique_ptr<Element>>& members = same ? kept : loaded;
    if (same)
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Each loaded member is written to memory and read back by the kept one. The panel
            // info and record header come before the data and have to be read past first. A nested
            // group goes through this same method, so its members are kept too.
            const std::vector<std::uint8_t> image = WriteElementsToMemory({loaded[i].get()}, *panel, mode);
            TCodeRead member(image.data(), image.size());
            member.ReadPanelInfo(nullptr);
            member.ReadRecordHeader(nullptr);
            kept[i]->LoadInPlace(member, mode);
        }
    // Fetched before the list is rebuilt and set again last, after the reference and box have been
    // derived.
    const std::int32_t angle = GetAngle();
    for (std::unique_ptr<Element>& member : members)
        AddMember(std::move(member));
    RecomputeReference();
    Update();
    SetAngle(angle);
}

} // namespace Halvorn::PWCore
