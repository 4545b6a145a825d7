#include "Scripting/Facade/ScriptProperties.h"

#include "Font/FontInfoList.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementMessages.h"
#include "Scripting/Facade/ScriptUnits.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Scripting {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::MessageList;
using Halvorn::PWCore::PropertyInfo;

namespace {

// The collected writes of the running multi-key method; none outside one.
std::unique_ptr<std::vector<PropertyInfo>> pending;

PropertyInfo DescriptorOf(const Element& element, const wxString& key)
{
    std::optional<PropertyInfo> descriptor = element.GetProperty(key, true);
    if (!descriptor)
        throw ScriptError(wxString::Format("No such property: %s", key));
    return *descriptor;
}

// Applies the descriptors and validates the element, restoring it when a
// message blocks. An element without a live panel has no snapshot in
// panel-file form: a copy of it keeps its state instead.
MessageList ApplyChecked(Element& element, const std::vector<PropertyInfo>& descriptors)
{
    const Halvorn::PWCore::ToolTable& tools = Halvorn::PWCore::ElementPanel::GetDefaultToolTable();
    if (element.GetPanel())
        return element.ApplyPropertiesChecked(descriptors, tools, true);
    const std::unique_ptr<Element> before = Halvorn::PWCore::CreateElementCopy(element, {});
    bool changed = false;
    for (const PropertyInfo& descriptor : descriptors)
        changed = element.SetProperty(descriptor) || changed;
    if (!changed)
        return MessageList();
    element.Update();
    MessageList messages = element.Validate(tools, false, false);
    if (before && Halvorn::PWCore::HasBlockingMessages(messages)) {
        element.CopyFrom(*before);
        element.Update();
    }
    return messages;
}

void Report(const MessageList& messages)
{
    CheckElementMessages(messages, _(wxString::FromUTF8("Ungültige Eigenschaft.")), wxString());
}

void WriteByKey(Element& element, const wxString& key, const std::function<void(PropertyInfo&)>& put)
{
    PropertyInfo descriptor = DescriptorOf(element, key);
    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    std::unique_ptr<Halvorn::PWCore::UndoStep> step;
    if (BelongsToPanel(element)) {
        panel = Halvorn::PWCore::PanelOf(element);
        step = std::make_unique<Halvorn::PWCore::UndoStep>(&element, panel);
        step->Snapshot();
    }
    put(descriptor);
    if (pending) {
        pending->push_back(descriptor);
    } else {
        Report(ApplyChecked(element, {descriptor}));
        element.Update();
    }
    if (step)
        panel->AddUndo(std::move(step));
}

} // namespace

std::int32_t GetIntProperty(const Element& element, const wxString& key)
{
    return DescriptorOf(element, key).GetInt();
}

wxString GetTextProperty(const Element& element, const wxString& key)
{
    return DescriptorOf(element, key).GetText(false);
}

wxString GetDisplayProperty(const Element& element, const wxString& key)
{
    return DescriptorOf(element, key).GetDisplayText();
}

void SetIntProperty(Element& element, const wxString& key, std::int32_t value)
{
    WriteByKey(element, key, [value](PropertyInfo& descriptor) { descriptor.SetInt(value); });
}

void SetNumberProperty(Element& element, const wxString& key, double value)
{
    SetIntProperty(element, key, ModelInteger(value));
}

void SetTextProperty(Element& element, const wxString& key, const wxString& text)
{
    const wxString value = key == "Font" ? ResolveFontName(text) : text;
    WriteByKey(element, key, [&value](PropertyInfo& descriptor) { descriptor.SetText(value); });
}

void SetChoiceProperty(Element& element, const wxString& key, const wxString& text)
{
    WriteByKey(element, key, [&text](PropertyInfo& descriptor) { descriptor.SetChoiceText(text); });
}

double GetScaledProperty(const Element& element, const wxString& key)
{
    return GetIntProperty(element, key) / 1000.0;
}

void SetScaledProperty(Element& element, const wxString& key, double value)
{
    SetNumberProperty(element, key, value * 1000.0);
}

bool SetRefPointProperty(Element& element, std::int32_t value)
{
    std::optional<PropertyInfo> descriptor = element.GetProperty("RefPoint", false);
    if (!descriptor || !descriptor->hasValue)
        return false;
    descriptor->SetInt(value);
    if (descriptor->GetInt() == -1)
        return false;
    element.SetProperty(*descriptor);
    return true;
}

void BeginPendingWrites()
{
    pending = std::make_unique<std::vector<PropertyInfo>>();
}

void CommitPendingWrites(Element& element)
{
    const std::vector<PropertyInfo> descriptors = pending ? *pending : std::vector<PropertyInfo>();
    if (!descriptors.empty())
        Report(ApplyChecked(element, descriptors));
    element.Update();
}

void EndPendingWrites()
{
    pending.reset();
}

bool ArePendingWritesOpen()
{
    return static_cast<bool>(pending);
}

bool BelongsToPanel(const Element& element)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(element);
    if (!panel)
        return false;
    for (const Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
        if (e == &element)
            return true;
    return panel->FindParentGroup(&element) != nullptr;
}

wxString ResolveFontName(const wxString& text)
{
    const Halvorn::PWCore::FontInfoList& fonts = Halvorn::PWCore::FontInfoList::Get();
    for (std::int32_t i = 0; i < fonts.Count(); ++i)
        if (fonts.At(i).GetIDFontName() == text)
            return fonts.At(i).GetDisplayName();
    for (std::int32_t i = 0; i < fonts.Count(); ++i)
        if (fonts.At(i).GetDisplayName() == text)
            return fonts.At(i).GetDisplayName();
    const wxString wanted = text.Upper();
    for (std::int32_t i = 0; i < fonts.Count(); ++i)
        if (wxFileName(fonts.At(i).GetFilePath()).GetFullName().Upper().Contains(wanted))
            return fonts.At(i).GetDisplayName();
    throw ScriptError("Unknown font: '" + text + "'. Use GetAvailableFonts() for valid font ids.");
}

} // namespace Scripting
