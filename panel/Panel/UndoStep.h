// One undoable change of a panel: the elements it concerns (each with the
// group that directly held it when the step was made), what it needs to take
// the change back and do it again, and the earlier and later steps merged
// into it. The editing operations of the panel make a step, let it perform
// its change and hand it to Platte::AddUndo.
//
// An element is owned by the panel while it is in the panel and by the step
// while the step holds it out of the panel: the step destroys its elements
// when it is destroyed done as a removal, or undone as an insertion (or as a
// move, rotation or mirror that made copies); it destroys its group done as
// an ungrouping or undone as a grouping.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class Group;
class GroupMemberEdit;
class Platte;

// The kinds of undo steps; the numbers are stored and compared as they are.
namespace UndoKind {
inline constexpr std::int32_t Empty = 0;
inline constexpr std::int32_t Inserted = 1;
inline constexpr std::int32_t Placed = 2;
inline constexpr std::int32_t Moved = 3;
inline constexpr std::int32_t Rotated = 4;
inline constexpr std::int32_t Modified = 5;
inline constexpr std::int32_t Removed = 6;
inline constexpr std::int32_t Repositioned = 7;
inline constexpr std::int32_t Mirrored = 8;
inline constexpr std::int32_t Grouped = 9;
inline constexpr std::int32_t Ungrouped = 10;
inline constexpr std::int32_t Pasted = 11;
inline constexpr std::int32_t Rescaled = 12;
inline constexpr std::int32_t ToolChanged = 13;
inline constexpr std::int32_t GroupedSelectionReset = 14;
} // namespace UndoKind

class UndoStep {
public:
    using Position = Halvorn::Point<long, 3u>;

    struct Entry {
        Element* element = nullptr;
        // The group that directly held the element; null at the top level.
        Element* parent = nullptr;
    };

    // Where the panel held an element: the group that directly held it
    // (null for the panel's list) and its place there, counted from 0; in
    // the panel's list also the element before it (null for the first
    // place), which lets the undo put it back without counting the places.
    struct Place {
        Element* parent = nullptr;
        std::size_t number = std::numeric_limits<std::size_t>::max();
        Element* previous = nullptr;
    };

    // One entry for the element with its parent group looked up in the panel.
    UndoStep(Element* element, std::weak_ptr<Platte> panel);
    // One entry per element in order, each with its parent group.
    UndoStep(const std::vector<Element*>& elements, std::weak_ptr<Platte> panel);
    // The entries as given, for elements not yet in the panel that are to go
    // into a group of it.
    UndoStep(std::vector<Entry> entries, std::weak_ptr<Platte> panel);
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
    // Destroys what the step owns in its state (see above), the snapshot and
    // the child steps.
    ~UndoStep();

    // With select the panel's selection is emptied first; then each element
    // goes into its parent group or is appended to the panel (selected with
    // select). Kind 1.
    void InsertElements(bool select);
    // Records elements the caller has already inserted. Kind 1.
    void MarkInserted();
    // InsertElements(true) as kind 2 or 11.
    void InsertPlaced();
    void InsertPasted();
    // Takes every element out of the panel; the step keeps them. Kind 6.
    // The undo puts each back at the place it had in its group's list or
    // the panel's.
    void RemoveElements();
    // Makes the element of each entry (one the panel holds) the last member
    // of the group: it leaves the panel's list or the group that held it.
    // Kind 5, with the snapshot and the groups kept as Snapshot(group) keeps
    // them. The undo puts the element back at its place and the groups as
    // they stood; the redo makes it the group's last member again.
    void JoinGroup(PWCore::Group* group);
    // Keeps the elements in panel-file form with the record flag set. Kind 5.
    // With joined, the group the elements are about to join is kept too, so
    // that it measures itself again once they are in it.
    void Snapshot(Element* joined = nullptr);
    // Keeps the elements with the record flag clear, then scales them from
    // the old box to the new one: each element's offset from the old minimum
    // corner is scaled by the ratios (an axis without extent keeps ratio 1),
    // rounded half away from zero, a negative ratio mirrors the element in
    // its axis, the element scales itself and moves to newFirst plus the
    // scaled offset. Kind 12.
    void Rescale(const Position& oldMin, const Position& oldMax, const Position& newFirst, const Position& newSecond);
    // Moves every element by the offset (marked edited when the offset is
    // not zero); with copy the elements are duplicated first, the copies
    // inserted and selected, and the copies moved. Kind 3.
    void Move(const Position& offset, bool copy);
    // Turns every element's position about the centre by the angle (the
    // turned offset truncated toward zero) and adds the angle to its angle.
    // Kind 4.
    void Rotate(const Position& centre, std::int32_t angle, bool copy);
    // Mirrors every element about x = axis (vertical) or y = axis. Kind 8.
    void Mirror(std::int32_t axis, bool vertical, bool copy);
    // Moves every element to its position snapped to the panel grid. Kind 7.
    void SnapToGrid();
    // Moves each element by its offset (in entry order; marked edited when
    // the offset is not zero), as the align and distribute tool computed.
    // Kind 7.
    void Align(const std::vector<Position>& offsets);
    void Distribute(const std::vector<Position>& offsets);
    // Groups the elements into a new group (see Platte::GroupSelection).
    // Kind 9. The undo puts each element back at its place.
    void Group(bool append, bool topLevel);
    // Dissolves the group whose direct members are the entries: the group
    // leaves the panel, its members are appended at the top level and
    // selected. Kind 10. The undo puts the group back at its place, as it
    // stood.
    void Ungroup(PWCore::Group* group);
    // Keeps each element's tool diameter. Kind 13.
    void PrepareToolChange();
    // Replaces each entry's element by a copy read back from its panel-file
    // form; the copies are not yet in the panel. The kind stays.
    void DuplicateElements();
    // After the change: the groups around the entries of a step that changed
    // each entry on its own (kinds 3, 4, 5, 6, 7, 8 and 12 without copies; for
    // kind 5 an entry that is a group too), that put entries into a group
    // (kinds 1, 2 and 11) or grouped them inside one (kind 9), and the group
    // that held a dissolved one (kind 10), take their members as they
    // stand, innermost first; an undo and a redo then put
    // those groups back exactly as they stood before and after.
    // Platte::AddUndo calls it, and an insertion once its elements are in;
    // only the first call does anything.
    void FinishGroupEdits();
    // The kind number set by hand, for steps whose change the caller made.
    void SetKind(std::int32_t kind) { kind_ = kind; }

    // Attaches an owned child step, redone before (lead) or after (trailing)
    // this step's own change. A null step is ignored.
    void AddLeadStep(std::unique_ptr<UndoStep> step);
    void AddTrailingStep(std::unique_ptr<UndoStep> step);

    // Trailing steps undone, the own change taken back, lead steps undone.
    void Undo();
    // Lead steps redone, the own change done again, trailing steps redone.
    void Redo();

    // The kind while done (0 while undone) and while undone (0 while done).
    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetUndoneKind() const { return undoneKind_; }
    // The number that tells this step apart from every other step of the
    // program's run; never 0.
    std::uint64_t GetSerial() const { return serial_; }
    const std::vector<Entry>& GetEntries() const { return entries_; }
    std::vector<Element*> GetElements() const;
    PWCore::Group* GetGroup() const { return group_; }

private:
    // Keeps the groups around the entries (with entryGroups an entry that
    // is a group counts as one of them), and the joined group, as they stand
    // before the change; nothing when they are kept already.
    void KeepGroupsAround(Element* joined = nullptr, bool entryGroups = false);
    // Keeps the given groups and those around them so.
    void KeepGroups(const std::vector<Element*>& groups);
    // Saves positions and flags of the entries.
    void SavePositions();
    void MoveEach(const std::vector<Position>& offsets);
    // The positions and flags of the entries and the saved ones change
    // places, with the angle delta and the mirror flags applied.
    void Swap();
    void SwapToolDiameters();
    void ExchangeSnapshot();
    // Takes every element out of the panel, keeping the place each had.
    void TakeOut();
    // Takes the elements out of the panel in turn, the place each had kept
    // (none for one the panel did not hold); what the panel gave up, in the
    // entries' order, null for each it did not hold.
    std::vector<std::unique_ptr<Element>> UnlinkEntries(Platte& panel);
    // Puts every element back where the step took it from, then selects
    // them.
    void PutBack();
    // Puts the elements back at the places kept when they were taken out,
    // in the reverse order of their taking out. One that was not taken out
    // goes to the end of its parent group (or the panel's list); with
    // skipHeld not when the panel holds it (inside an element put back).
    void PutBackAtPlaces(bool skipHeld);
    // The elements out of the panel into the joined group, and back.
    void TakeIntoGroup();
    void LeaveGroup();
    // Gathers the elements into the held group and puts it into the panel
    // (into parent when given and in the panel, else at the top level): at
    // the place when one is given, else appended with append.
    void Regroup(Element* parent, bool append = true, std::size_t place = std::numeric_limits<std::size_t>::max());
    // Takes the held group out of the panel and puts its members back: with
    // toParents at the places the grouping took them from, else at the end
    // of the panel's list (ungrouping).
    void Dissolve(bool toParents);
    void SelectEntries();
    // Duplicates and inserts the copies for a transformation with copy.
    void PrepareCopies(bool copy);
    std::vector<std::uint8_t> TakeSnapshot(bool recordFlag) const;
    bool OwnsElements() const;
    bool OwnsGroup() const;

    std::vector<Entry> entries_;
    std::int32_t kind_ = 0;
    std::int32_t undoneKind_ = 0;
    PWCore::Group* group_ = nullptr;
    // The group that held the group of an ungrouping step, and the group's
    // place there (or in the panel's list).
    Element* groupParent_ = nullptr;
    std::size_t groupPlace_ = std::numeric_limits<std::size_t>::max();
    // The group the entries joined (JoinGroup).
    PWCore::Group* joined_ = nullptr;
    // The places of the entries taken out, in entry order.
    std::vector<Place> places_;
    std::vector<std::unique_ptr<UndoStep>> leadSteps_;
    std::vector<std::unique_ptr<UndoStep>> trailingSteps_;
    std::weak_ptr<Platte> panel_;
    std::int32_t angleDelta_ = 0;
    bool ownsCopies_ = false;
    bool mirrorX_ = false;
    bool mirrorY_ = false;
    std::vector<std::int32_t> savedFlags_;
    std::vector<Position> savedPositions_;
    std::vector<std::int32_t> savedToolDiameters_;
    std::vector<std::uint8_t> snapshot_;
    bool snapshotRecordFlag_ = false;
    std::unique_ptr<GroupMemberEdit> memberEdit_;
    std::uint64_t serial_;
};

// One entry per element, in order, without parent group: the entries of
// steps over elements at the top level or not yet in the panel.
std::vector<UndoStep::Entry> MakeUndoEntries(const std::vector<Element*>& elements);

} // namespace Halvorn::PWCore
