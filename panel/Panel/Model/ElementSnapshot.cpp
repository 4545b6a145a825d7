#include "Panel/Model/ElementSnapshot.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"

namespace Halvorn::PWCore {

namespace {

// The save mode of snapshots and element copies.
constexpr std::uint8_t SnapshotMode = 1;

} // namespace

ElementSnapshot::ElementSnapshot(Element& element) : element_(element)
{
    if (const std::shared_ptr<ElementPanel> panel = element.GetPanel())
        image_ = WriteElementsToMemory({&element}, *panel, SnapshotMode);
}

MessageList ElementSnapshot::Restore(const ToolTable& tools, bool keep)
{
    element_.Update();
    MessageList messages = element_.Validate(tools, false, false);
    if (IsTaken() && (HasBlockingMessages(messages) || !keep)) {
        TCodeRead reader(image_.data(), image_.size());
        reader.ReadPanelInfo(nullptr);
        reader.ReadRecordHeader(nullptr);
        element_.LoadInPlace(reader, SnapshotMode);
    }
    return messages;
}

MessageList Element::ApplyPropertiesChecked(const std::vector<PropertyInfo>& descriptors, const ToolTable& tools,
                                            bool keep, bool* changed)
{
    bool anyChanged = false;
    if (changed)
        *changed = false;
    // Without a snapshot a refused change could not be undone: nothing is
    // applied.
    ElementSnapshot snapshot(*this);
    if (!snapshot.IsTaken())
        return MessageList();
    for (const PropertyInfo& descriptor : descriptors)
        anyChanged = SetProperty(descriptor) || anyChanged;
    if (!anyChanged)
        return MessageList();
    if (changed)
        *changed = true;
    return snapshot.Restore(tools, keep);
}

} // namespace Halvorn::PWCore
