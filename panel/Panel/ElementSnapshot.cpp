/*
 * Rolls an element back to an earlier state by writing it to memory and loading that image over
 * the same object. The constructor takes the image; Restore updates and validates the changed
 * element, then loads the image through LoadInPlace unless the change may stay.
 * ApplyPropertiesChecked wraps a batch of property writes in this cycle. An element without a
 * panel yields no image.
 */
#include "Panel/ElementSnapshot.h"

#include "Panel/Element.h"
#include "Panel/Elements/Group.h"
#include "Panel/PanelFileReader.h"
#include "Panel/PanelFileWriter.h"
#include "Panel/Platte.h"

namespace Halvorn::PWCore {

namespace {

// The save mode of snapshots and element copies.
constexpr std::uint8_t SnapshotMode = 1;

} // namespace

// A plain element is loaded directly. A group's load brings new member objects; if they match the
// old ones in number, order of types and being groups, their values are written over the old
// members, recursively, so pointers to those stay valid. On a mismatch, or without a panel, the
// loaded members take over.
void LoadInPlace(Element& element, TCodeRead& reader, std::uint8_t mode)
{
    auto* group = dynamic_cast<Group*>(&element);
    const std::shared_ptr<Platte> panel = element.GetPanel();
    if (!group) {
        element.Load(reader, mode);
        return;
    }
    std::vector<std::unique_ptr<Element>> kept = group->Clear();
    group->Load(reader, mode);
    std::vector<std::unique_ptr<Element>> loaded = group->Clear();
    bool same = panel && kept.size() == loaded.size();
    for (std::size_t i = 0; same && i < kept.size(); ++i)
        same = kept[i]->GetType() == loaded[i]->GetType() &&
               (dynamic_cast<const Group*>(kept[i].get()) != nullptr) ==
                   (dynamic_cast<const Group*>(loaded[i].get()) != nullptr);
    std::vector<std::unique_ptr<Element>>& members = same ? kept : loaded;
    if (same)
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const std::vector<std::uint8_t> image = WriteElementsToMemory({loaded[i].get()}, *panel, mode);
            TCodeRead member(image.data(), image.size());
            member.ReadPanelInfo(nullptr);
            member.ReadRecordHeader(nullptr);
            LoadInPlace(*kept[i], member, mode);
        }
    // Taken after the load and set again last, so that adding the members and updating the group
    // cannot leave another angle.
    const std::int32_t angle = group->GetAngle();
    for (std::unique_ptr<Element>& member : members)
        group->AddMember(std::move(member));
    group->RecomputeReference();
    group->Update();
    group->SetAngle(angle);
}

ElementSnapshot::ElementSnapshot(Element& element) : element_(element)
{
    if (const std::shared_ptr<Platte> panel = element.GetPanel())
        image_ = WriteElementsToMemory({&element}, *panel, SnapshotMode);
}

MessageList ElementSnapshot::Restore(const ToolTable& tools, bool keep)
{
    element_.Update();
    MessageList messages = element_.Validate(tools, false, false);
    // With keep false this is a trial run: the messages describe the attempted state although the
    // element is reset.
    if (IsTaken() && (HasBlockingMessages(messages) || !keep)) {
        TCodeRead reader(image_.data(), image_.size());
        reader.ReadPanelInfo(nullptr);
        reader.ReadRecordHeader(nullptr);
        LoadInPlace(element_, reader, SnapshotMode);
    }
    return messages;
}

MessageList Element::ApplyPropertiesChecked(const std::vector<PropertyInfo>& descriptors, const ToolTable& tools,
                                            bool keep)
{
    // Without a snapshot a refused change could not be undone: nothing is
    // applied.
    ElementSnapshot snapshot(*this);
    if (!snapshot.IsTaken())
        return MessageList();
    bool changed = false;
    // SetProperty stands left of the || so that it still runs for later descriptors once changed
    // is true.
    for (const PropertyInfo& descriptor : descriptors)
        changed = SetProperty(descriptor) || changed;
    if (!changed)
        return MessageList();
    return snapshot.Restore(tools, keep);
}

} // namespace Halvorn::PWCore
