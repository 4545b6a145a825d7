/*
 * Reads and writes element settings through property descriptors, which are copies that change
 * nothing until they are handed back to the element. The setters meet in WriteByKey, which either
 * applies the descriptor at once or adds it to the thread's pending list, except for RefPoint,
 * which goes straight to the element. ApplyChecked applies and validates one descriptor or a whole
 * list, and Report turns the resulting messages into errors or warnings. A method with several
 * keys calls BeginPendingWrites, then the setters, then CommitPendingWrites and finally
 * EndPendingWrites.
 */
#include "Scripting/Facade/ScriptProperties.h"

#include "Font/FontInfoList.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementSnapshot.h"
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

// The collected writes of the running multi-key method; none outside one. A
// method runs from its start to its end on the thread of its session, so
// each thread has its own.
thread_local std::unique_ptr<std::vector<PropertyInfo>> pending;

PropertyInfo DescriptorOf(const Element& element, const wxString& key)
{
    std::optional<PropertyInfo> descriptor = element.GetProperty(key, true);
    if (!descriptor)
        throw ScriptError(wxString::Format("No such property: %s", key));
    return *descriptor;
}

// What ApplyChecked did: the element's messages, and whether it brought
// the element up to date (it does whenever a value changed).
struct Applied {
    MessageList messages;
    bool updated = false;
};

// Applies the descriptors and validates the element, restoring it when a
// message blocks. An element without a live panel has no snapshot in
// panel-file form: a copy of it keeps its state instead.
Applied ApplyChecked(Element& element, const std::vector<PropertyInfo>& descriptors)
{
    const Halvorn::PWCore::ToolTable& tools =
        Halvorn::PWCore::ElementPanel::GetDefaultToolTable(element.GetProgramSettings());
    Applied applied;
    if (element.GetPanel()) {
        // Loaded back (not up to date) when a message blocks.
        bool changed = false;
        applied.messages = element.ApplyPropertiesChecked(descriptors, tools, true, &changed);
        applied.updated = changed && !Halvorn::PWCore::HasBlockingMessages(applied.messages);
        return applied;
    }
    // Copied before the first SetProperty, since the copy is the only way back to the old values
    // here.
    const std::unique_ptr<Element> before = Halvorn::PWCore::CreateElementCopy(element, {});
    bool changed = false;
    for (const PropertyInfo& descriptor : descriptors)
        changed = element.SetProperty(descriptor) || changed;
    if (!changed)
        return applied;
    element.Update();
    applied.messages = element.Validate(tools, false, false);
    // The copy holds the values, and the Update after CopyFrom brings what the element derives
    // from them back in line. The result counts as updated on both paths, so callers need no
    // further Update.
    if (before && Halvorn::PWCore::HasBlockingMessages(applied.messages)) {
        element.CopyFrom(*before);
        element.Update();
    }
    applied.updated = true;
    return applied;
}

// A refusal names the properties and the values that were refused, before
// the messages that say what is wrong with them.
void Report(const MessageList& messages, const std::vector<PropertyInfo>& descriptors)
{
    wxString text = _(wxString::FromUTF8("Ungültige Eigenschaft."));
    // The first property follows the sentence after a space and the later ones after a comma, so
    // keys A and B with values 1 and 2 add " A = 1, B = 2".
    const char* separator = " ";
    for (const PropertyInfo& descriptor : descriptors) {
        text += separator + descriptor.key + " = " + descriptor.GetDisplayText();
        separator = ", ";
    }
    CheckElementMessages(messages, text, wxString());
}

// The one path for writes by key. The descriptor is fetched first, so an unknown key throws before
// an undo step exists. The snapshot must come before put and ApplyChecked to hold the old state,
// and the step joins the panel's undo list only at the end: when Report throws for a blocking
// message, the step is destroyed with its unique_ptr and never recorded.
void WriteByKey(Element& element, const wxString& key, const std::function<void(PropertyInfo&)>& put)
{
    PropertyInfo descriptor = DescriptorOf(element, key);
    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    std::unique_ptr<Halvorn::PWCore::UndoStep> step;
    // An element that its panel does not hold yet, such as one still being constructed, gets no
    // step, and both pointers stay null.
    if (BelongsToPanel(element)) {
        panel = Halvorn::PWCore::PanelOf(element);
        step = std::make_unique<Halvorn::PWCore::UndoStep>(&element, panel);
        step->Snapshot();
    }
    put(descriptor);
    // While the list is open the element keeps its old values, so a getter called before the
    // commit still returns what was there before.
    if (pending) {
        pending->push_back(descriptor);
    } else {
        // A text engraving's letters are laid out anew by each update: one
        // is enough.
        const Applied applied = ApplyChecked(element, {descriptor});
        Report(applied.messages, {descriptor});
        // This also runs when the element refused the value and nothing changed.
        if (!applied.updated)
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
    // The value is already in thousandths here; SetScaledProperty is the entry for millimetres and
    // degrees.
    SetIntProperty(element, key, ModelThousandths(value, key));
}

void SetTextProperty(Element& element, const wxString& key, const wxString& text)
{
    // Resolved before WriteByKey, so an unknown font throws before a snapshot is taken. The lambda
    // may hold the local by reference because WriteByKey calls it before returning.
    const wxString value = key == "Font" ? ResolveFontName(element.GetProgramSettings(), text) : text;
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
    // A script's 32.3 becomes about 32300 here, and SetNumberProperty rounds away the
    // floating-point remainder.
    SetNumberProperty(element, key, value * 1000.0);
}

bool SetRefPointProperty(Element& element, std::int32_t value)
{
    std::optional<PropertyInfo> descriptor = element.GetProperty("RefPoint", false);
    if (!descriptor || !descriptor->hasValue)
        return false;
    descriptor->SetInt(value);
    // A choice reads back -1 when no entry has the value. Only the local descriptor has been
    // changed by then, so returning here leaves the element untouched.
    if (descriptor->GetInt() == -1)
        return false;
    element.SetProperty(*descriptor);
    return true;
}

void BeginPendingWrites()
{
    // There is one list per thread and no nesting: a second call before the commit loses what the
    // first one collected.
    pending = std::make_unique<std::vector<PropertyInfo>>();
}

void CommitPendingWrites(Element& element)
{
    // Works on a copy and leaves the list open, so writes made after the commit are still
    // collected, not applied, until EndPendingWrites. Without a list, or with an empty one, no
    // validation takes place and the element is only updated.
    const std::vector<PropertyInfo> descriptors = pending ? *pending : std::vector<PropertyInfo>();
    const Applied applied = descriptors.empty() ? Applied() : ApplyChecked(element, descriptors);
    Report(applied.messages, descriptors);
    if (!applied.updated)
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
    // Having a panel is not enough, because a new element can know its panel before the panel
    // lists it. The walk compares addresses among the top-level elements, and members of groups
    // are found by the search below.
    for (const Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
        if (e == &element)
            return true;
    return panel->FindParentGroup(&element) != nullptr;
}

wxString ResolveFontName(const GlobalSettingsRecord& settings, const wxString& text)
{
    // Three separate passes keep the precedence: an id match on the last font wins over a display
    // name match on the first. Both of these compare case-sensitively; only the file name pass
    // ignores case.
    const Halvorn::PWCore::FontInfoList& fonts = Halvorn::PWCore::FontInfoList::Get(settings);
    for (std::int32_t i = 0; i < fonts.Count(); ++i)
        if (fonts.At(i).GetIDFontName() == text)
            return fonts.At(i).GetDisplayName();
    for (std::int32_t i = 0; i < fonts.Count(); ++i)
        if (fonts.At(i).GetDisplayName() == text)
            return fonts.At(i).GetDisplayName();
    const wxString wanted = text.Upper();
    // The text "block" finds a font file named MyBlock.ttf, as MYBLOCK.TTF contains BLOCK. With
    // several such files the order of the font list decides.
    for (std::int32_t i = 0; i < fonts.Count(); ++i)
        if (wxFileName(fonts.At(i).GetFilePath()).GetFullName().Upper().Contains(wanted))
            return fonts.At(i).GetDisplayName();
    throw ScriptError("Unknown font: '" + text + "'. Use GetAvailableFonts() for valid font ids.");
}

} // namespace Scripting
