// The element group: an element that owns an ordered list of other elements
// (its members, which may be groups themselves) and moves, turns, mirrors,
// scales, validates, saves and loads them as one. Its reference point is a
// corner or the centre of the members' unturned box, or the reference point
// of one member. Members are not in the panel's element list.
//
// The member operations treat an element as a group only by its type
// number 1; a macro object (type 12, a group by class) counts as an ordinary
// member there. ExpandGroups goes by class.
#pragma once

#include "Panel/Model/Element.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class DepthSortedList;
struct GroupPose;

// Where the group's reference point sits.
namespace GroupReferenceKind {
inline constexpr std::int32_t LowerLeft = 0;
inline constexpr std::int32_t UpperLeft = 1;
inline constexpr std::int32_t Centre = 2;
inline constexpr std::int32_t LowerRight = 3;
inline constexpr std::int32_t UpperRight = 4;
inline constexpr std::int32_t FromMember = 20;
} // namespace GroupReferenceKind

// One entry of the member list.
struct GroupEntry {
    std::unique_ptr<GroupEntry> next;
    std::unique_ptr<Element> member;
};

// A member's reference point with the group turned back to angle 0 about
// the group's reference point, and its angle minus the group's.
struct MemberRecord {
    Halvorn::Point<long, 3u> position;
    std::int32_t angle = 0;

    friend bool operator==(const MemberRecord&, const MemberRecord&) = default;
};

// The price calculation the group hands its members to.
class GroupPriceSink {
public:
    virtual ~GroupPriceSink() = default;
    virtual void AddElement(const Element& element) = 0;
};

class Group : public Element {
public:
    // An empty group of type 1 (reference kind 2, member number 0).
    explicit Group(std::weak_ptr<ElementPanel> panel);
    // An empty group that then loads its record (Element::Load, mode 0).
    Group(TCodeRead& reader, std::weak_ptr<ElementPanel> panel);
    // A copy for the panel: the reference kind and number of the source,
    // then CopyFrom; the members are copies of the source's.
    Group(const Group& source, std::weak_ptr<ElementPanel> panel);
    // Destroys the members.
    ~Group() override;

    // Appends the elements (taking them out of the group's living panel's
    // element list when they are in it, which then no longer owns them); the flags become the AND of the
    // elements' flags (0 when the top bit is set or there are none); then
    // the reference point is recomputed and the group updated.
    void SetMembers(std::vector<std::unique_ptr<Element>> elements);
    // Appends the element and gives it back; no Update.
    Element* AddMember(std::unique_ptr<Element> element);
    // Puts the element into the list at the place counted from 0 (appended
    // at or beyond the end, as AddMember), with its member record at the
    // same place when the records reach it, so that the members after it
    // keep theirs; gives it back; no Update.
    Element* InsertMember(std::unique_ptr<Element> element, std::size_t place);
    // Takes the element out of this group's own list, and its member record
    // with it, and hands it back; null when it is not a direct member.
    std::unique_ptr<Element> RemoveMember(const Element* element);
    // Hands back every member; the records are emptied; then Update.
    std::vector<std::unique_ptr<Element>> Clear();
    // The group (this one or a nested one) whose own list holds the element;
    // null when none does.
    Group* FindParentOf(const Element* element);
    // Every member that is not a group, nested groups replaced by their
    // leaf members, in order.
    std::vector<Element*> GetLeafMembers() const;
    // Every member, nested groups expanded in place; with includeGroups a
    // nested group is listed just before its members.
    std::vector<Element*> GetAllMembers(bool includeGroups) const;
    // The member groups in pre-order.
    std::vector<Group*> GetMemberGroups() const;
    // Calls the function for every member, descending into member groups;
    // with includeGroups the groups directly in this group are passed too
    // (before their members), deeper ones are not.
    void ForEachMember(const std::function<void(Element&)>& function, bool includeGroups) const;
    // Hands every leaf member to the price calculation.
    void AddToPrice(GroupPriceSink& prices) const;
    // None: a group has no line of its own, its members are priced one by
    // one (AddToPrice).
    std::optional<double> MillingPrice(MillingPricing& pricing) const override { return std::nullopt; }
    // The direct member with the 0-based number in the list; null beyond
    // it.
    Element* GetMember(std::int32_t number) const;
    // The 0-based number of the direct member in the list; -1 when the
    // element is not one.
    std::int32_t GetMemberNumber(const Element* element) const;
    // Adds the offset to every member record.
    void ShiftRecords(const Position& offset);
    // Changes the reverse-side flag of every member, nested groups
    // included: mode 1 sets it on members that may go on the reverse side
    // unless they are marked to stay (0x80) and do not carry it yet, and
    // clears it otherwise; members that may not, and every member in any
    // other mode, get it toggled.
    void ToggleReverseSide(std::int32_t mode);
    // Reads n element records as members.
    virtual void LoadMembers(TCodeRead& reader, std::int32_t count, std::uint8_t mode);

    // Takes the direct members as they stand after an edit of their own:
    // a member that is not where its record puts it gets a new record, and
    // the unturned box and the reference point are measured again from the
    // records, as opening the file again measures them, so that the next
    // turn keeps every member where it stands. No member moves. Nested
    // groups are not visited: an edited member's own groups take their
    // members first, innermost first. With taken, it receives where the
    // group and everything in it stands afterwards (GetPose).
    void TakeMembersAsTheyStand(GroupPose* taken = nullptr);
    // Where the group and everything in it stands now.
    GroupPose GetPose() const;
    // Puts the group and everything in it back where the pose says; false,
    // with nothing changed, when the members (at any depth) are no longer
    // those of the pose.
    bool SetPose(const GroupPose& pose);

    // The inner steps of the placement: records for members without one;
    // the reference point from the kind; the members' bounds.
    void RebuildRecords();
    void RecomputeReference();
    void ComputeBounds(Position& min, Position& max);

    // Calls the function for each direct member, in order.
    template <typename Function>
    void ForEachDirectMember(Function&& function) const
    {
        for (const GroupEntry* entry = first_.get(); entry; entry = entry->next.get())
            if (entry->member)
                function(*entry->member);
    }
    // Whether the test holds for every direct member (an empty group: true).
    template <typename Test>
    bool AllMembers(Test&& test) const
    {
        bool all = true;
        ForEachDirectMember([&](Element& member) { all = all && test(member); });
        return all;
    }

    std::int32_t GetMemberCount() const { return count_; }
    std::int32_t GetReferenceKind() const { return refKind_; }
    std::int32_t GetReferenceNumber() const { return refNumber_; }
    const std::vector<MemberRecord>& GetRecords() const { return records_; }
    Position GetCornerA() const { return cornerA_; }
    Position GetCornerB() const { return cornerB_; }

    MessageList GetMessages(std::int32_t minimumSeverity) const override;
    void CommitMessages() override;
    // Refused for a source that is neither a group nor a macro object.
    bool CopyData(const Element& source) override;
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    // Keeps the member objects: each member at every depth takes the state
    // of its counterpart in the record, so that pointers to the members (the
    // selection, undo steps) stay valid. A record whose members differ in
    // number or type, or a group without panel, has its members replaced.
    void LoadInPlace(TCodeRead& reader, std::uint8_t mode) override;
    // 17 + 56 + each member's record with its header.
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override;
    void SetPosition(const Position& point) override;
    void SetPanel(std::weak_ptr<ElementPanel> panel) override;
    std::int32_t SetAngle(std::int32_t angle) override;
    bool CanMirror() const override;
    void MirrorX() override;
    void MirrorY() override;
    bool CanReverseSide() const override;
    void Update() override;
    // Hands the expansion to every direct member (groups pass it on).
    void ExpandSerialNumbers(std::uint32_t copy, const SerialSpec& counters) override;
    bool HitTest(const Position& point) const override;
    MessageList Validate(const ToolTable& tools, bool commit, bool noReset) override;
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    bool IsScalable() const override;
    bool IsFreelyScalable() const override;
    void Scale(double xFactor, double yFactor) override;
    void SetFlags(std::int32_t mask, std::int32_t value) override;
    void SetEngraveType(EngraveMode mode, bool force) override;
    void TouchBevel() override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    ElementDrawInfo GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const override;
    void ResetMessages() override;

private:
    // The reference point of the member with the 0-based number and its
    // entry; the origin and null beyond the list.
    std::pair<Position, GroupEntry*> GetMemberPosition(std::int32_t number) const;
    // Unlinks and frees the entry and destroys its member.
    void RemoveEntry(GroupEntry* entry);
    // Whether there is a record for every entry and the count is theirs.
    bool RecordsComplete() const;
    // Whether that holds for this group and every group around it on its
    // panel.
    bool RecordsCompleteOutward() const;
    // The member no longer names this group as its own.
    void ReleaseOwnership(Element& member) const;
    // The record of the member as the group stands: its reference point
    // turned back to angle 0 about the group's, and its angle minus the
    // group's.
    MemberRecord RecordOf(const Element& member) const;
    // Drops the entries without destroying the members.
    std::vector<std::unique_ptr<Element>> ReleaseAll();
    // The box point of the kind in the unturned frame; the origin for other
    // kinds.
    Position BoxPoint(std::int32_t kind) const;
    // The point turned about the reference point by the angle, the turned
    // offset rounded to the micrometre.
    Position TurnAboutReference(const Position& point, std::int32_t angle) const;
    // Moves every record and both corners by the offset.
    void ShiftRecordsAndCorners(const Position& offset);
    // Puts the reference point on member number refNumber_ (kind 20); false
    // when there is none.
    bool MoveReferenceToMember();
    // Kind 20 without its member: the centre, kind 2, number 0.
    void FallBackToCentre();
    // Writes the group's own part of the pose (its place, turn, member
    // records, box and reference), not its members'.
    void TakeOwnPose(GroupPose& pose) const;
    // Whether the members at every depth are those of the pose.
    bool MatchesPose(const GroupPose& pose) const;
    // SetPose once the members are known to match.
    void ApplyPose(const GroupPose& pose);

    std::unique_ptr<GroupEntry> first_;
    GroupEntry* last_ = nullptr;
    GroupEntry* refLink_ = nullptr;
    std::int32_t refNumber_ = 0;
    std::int32_t refKind_ = GroupReferenceKind::Centre;
    std::vector<MemberRecord> records_;
    std::int32_t count_ = 0;
    bool updateSuspended_ = false;
    bool referenceValid_ = true;
    Position cornerA_;
    Position cornerB_;
};

// The list with every element that is a group by class (macro objects
// included) replaced by its leaf members, expanded again, in order.
std::vector<Element*> ExpandGroups(const std::vector<Element*>& elements);

} // namespace Halvorn::PWCore
