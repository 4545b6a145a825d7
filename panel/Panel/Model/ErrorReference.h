// The error that names one entry of an element class's message table: it is
// thrown where an element cannot be made from another (a cut-out or hole
// that cannot become a pocket) and carries the entry, its translated text
// and, once the catcher has filled them in, the elements concerned and their
// panel, so that it can be shown like any element message.
#pragma once

#include "Panel/Model/MessageDef.h"
#include "Support/Goof.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class ElementPanel;

class ErrorReference : public Halvorn::Error {
public:
    // The error of the table entry: its text translated through the loaded
    // catalogues is the error's message; no elements and no panel yet.
    explicit ErrorReference(const MessageDef& def) : Halvorn::Error(MessageFormat(def)), def_(&def) {}

    // The table entry the error refers to.
    const MessageDef& GetDef() const { return *def_; }
    // The translated text of the entry.
    wxString GetText() const { return Message(); }

    // The elements concerned, in the order the catcher added them.
    const std::vector<std::uint32_t>& GetElementIds() const { return elementIds_; }
    void AddElementId(std::uint32_t id) { elementIds_.push_back(id); }
    // The panel of those elements; none until the catcher sets it.
    const std::weak_ptr<ElementPanel>& GetPanel() const { return panel_; }
    void SetPanel(std::weak_ptr<ElementPanel> panel) { panel_ = std::move(panel); }

private:
    const MessageDef* def_;
    std::vector<std::uint32_t> elementIds_;
    std::weak_ptr<ElementPanel> panel_;
};

} // namespace Halvorn::PWCore
