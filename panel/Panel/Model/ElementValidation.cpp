// Validation messages: the two state sets of an element, raising, collecting
// and committing, the common tool check and the panel's validation of an
// element.
#include "Panel/Model/ElementValidation.h"

#include "IO/ToolTable.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"

#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

// The common entries that the element base raises.
constexpr unsigned ToolChangedMessage = 0;
constexpr unsigned ToolUnusableMessage = 1;

} // namespace

wxString NameOfTool(const ToolTable& tools, std::int32_t diameter, std::int32_t kinds)
{
    const std::int32_t found = tools.FindTool(diameter, diameter, kinds, -1);
    if (found >= 0) {
        Halvorn::MultiLangString name = tools.GetTool(found).Name;
        return name.get();
    }
    static const MessageDef unknown{MessageSeverity::Hint, L"Unbekannt [%.1f mm]"};
    return FormatMessageText(unknown, diameter / 1000.0);
}

MessageList Element::GetMessages(std::int32_t minimumSeverity) const
{
    MessageList messages = CollectMessages(committed_, minimumSeverity);
    if (HasActiveBevel())
        messages.Append(bevel_->GetMessages(minimumSeverity));
    return messages;
}

void Element::CommitMessages()
{
    working_.swap(committed_);
}

void Element::ResetMessages()
{
    if (working_.empty()) {
        working_.assign(GetMessageDefs().size(), MessageState());
        committed_ = working_;
        return;
    }
    for (MessageState& state : working_)
        state.active = false;
}

bool Element::MarkRaised(unsigned number)
{
    if (number >= GetMessageDefs().size() || number >= working_.size()) {
        wxLogError("Element of type %u: message %u is not in its table of %u messages; not raised.", type_, number,
                   static_cast<unsigned>(GetMessageDefs().size()));
        return false;
    }
    working_[number].active = true;
    if (number >= committed_.size() || !committed_[number].active)
        working_[number].isNew = true;
    return true;
}

MessageList Element::CollectMessages(const std::vector<MessageState>& states, std::int32_t minimumSeverity) const
{
    MessageList messages;
    const MessageDefs& defs = GetMessageDefs();
    for (std::size_t i = 0; i < states.size() && i < defs.size(); ++i) {
        const MessageState& state = states[i];
        if (!state.active || defs[i].severity < minimumSeverity)
            continue;
        ElementMessage message;
        message.panel = panel_;
        message.settings = &GetProgramSettings();
        message.elementIds = state.elementIds.empty() ? std::vector<std::uint32_t>{GetId()} : state.elementIds;
        message.subject = state.subject;
        message.def = &defs[i];
        message.text = state.text;
        messages.push_back(std::move(message));
    }
    return messages;
}

MessageList Element::EndValidation(bool commit)
{
    if (commit) {
        working_.swap(committed_);
        return CollectMessages(committed_, MessageSeverity::Hint);
    }
    return CollectMessages(working_, MessageSeverity::Hint);
}

MessageList Element::DoValidate(const ToolTable& tools, bool commit)
{
    return MessageList();
}

MessageList Element::Validate(const ToolTable& tools, bool commit, bool noReset)
{
    if (!noReset)
        ResetMessages();
    if (toolDiameter_ != -1 &&
        tools.FindTool(toolDiameter_, toolDiameter_, GetToolKinds(), GetEffectiveDepth(*this)) < 0) {
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        const double thickness = panel ? panel->GetThickness() / 1000.0 : 0.0;
        RaiseMessage(ToolUnusableMessage, NameOfTool(tools, toolDiameter_, GetToolKinds()), thickness);
    }
    MessageList messages = DoValidate(tools, commit);
    if (HasActiveBevel())
        messages.Append(bevel_->Validate(tools, commit, noReset));
    return messages;
}

MessageList ValidateElement(Element& element, const ToolTable& tools, bool keep)
{
    element.ResetMessages();
    if (element.GetToolDiameter() == -1 || GetPropertyInt(element, "AutoTool") == 0)
        return element.Validate(tools, keep, true);

    const std::int32_t diameter = element.GetToolDiameter();
    const std::int32_t automatic = element.FindAutoTool(tools);
    if (automatic >= 0 && tools.GetTool(automatic).Durchmesser != diameter) {
        const wxString oldName = NameOfTool(tools, diameter, element.GetToolKinds());
        element.SetTool(automatic, tools);
        Halvorn::MultiLangString newName = tools.GetTool(automatic).Name;
        element.RaiseMessage(ToolChangedMessage, oldName, newName.get());
        element.Update();
    }
    MessageList messages = element.Validate(tools, keep, true);
    if (!keep && element.GetToolDiameter() != diameter) {
        element.SetToolDiameter(diameter);
        element.Update();
    }
    return messages;
}

} // namespace Halvorn::PWCore
