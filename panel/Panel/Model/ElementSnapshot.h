// The state of one element kept in its panel-file form, so that a change can
// be tried and undone: the dialogs, the property pane and the scripts change
// an element, validate it and put it back when the change is refused.
#pragma once

#include "Panel/Model/ElementMessage.h"

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class TCodeRead;
class ToolTable;

class ElementSnapshot {
public:
    // The element's record in the memory form of the panel file. An element
    // whose panel no longer exists is not written: the snapshot is then
    // empty.
    explicit ElementSnapshot(Element& element);

    // Whether the element's state was taken.
    bool IsTaken() const { return !image_.empty(); }

    // Updates and validates the element (not committed); when a message
    // blocks (severity 3 or more, 4 or more in administrator mode) or keep
    // is false, reads the element back from the snapshot. The validation's
    // messages, which describe the changed state also when it was undone.
    // An empty snapshot restores nothing.
    MessageList Restore(const ToolTable& tools, bool keep);

private:
    Element& element_;
    std::vector<std::uint8_t> image_;
};

} // namespace Halvorn::PWCore
