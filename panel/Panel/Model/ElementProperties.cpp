// The keyed properties of the element base: its keys, the read-only rule,
// the key lists with their exchange mark and the typed shortcuts.
#include "Panel/Model/ElementProperties.h"

#include "Other/DecimalText.h"
#include "Other/LengthUnits.h"
#include "Other/TextLists.h"
#include "Other/UserNotices.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPanel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cwctype>
#include <iterator>

#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

// Hints shown when an element becomes a help element or stops being one.
constexpr std::int32_t HelpElementHint = 10001;
constexpr std::int32_t HelpElementsShownHint = 10002;
constexpr std::int32_t HelpElementsNoLongerOnlyHint = 10004;

// The flag keys with one bit each.
struct FlagKey {
    const wchar_t* key;
    std::int32_t bit;
};
constexpr std::array<FlagKey, 8> FlagBitKeys = {{
    {L"Flags/ReverseSide", ElementFlags::ReverseSide},
    {L"Flags/NoRevSide", ElementFlags::NoRevSide},
    {L"Flags/KeepGroup", ElementFlags::KeepGroup},
    {L"Flags/MillAfterwards", ElementFlags::MillAfterwards},
    {L"Flags/IgnoreInProd", ElementFlags::HelpElement},
    {L"Flags/NoFinishPass", ElementFlags::NoFinishPass},
    {L"Flags/ForceCutterDiam", ElementFlags::ForceCutterDiam},
    {L"Flags/Unencrypted", ElementFlags::Unencrypted},
}};
const wchar_t* const PriorityKey = L"Flags/Priority";
constexpr std::int32_t PriorityShift = 14;

// The "Flags/" keys that GetProperties offers in administrator mode, in
// their order.
constexpr std::array<const wchar_t*, 9> AdminFlagKeys = {
    L"Flags/Priority",     L"Flags/KeepGroup",       L"Flags/ReverseSide",
    L"Flags/NoRevSide",    L"Flags/MillAfterwards",  L"Flags/IgnoreInProd",
    L"Flags/NoFinishPass", L"Flags/ForceCutterDiam", L"Flags/Unencrypted",
};

// The element base has no keys of its own in its list.
const wchar_t* const BaseKeys[] = {L"*"};

constexpr std::int32_t EngraveModeValues[] = {EngraveAutomatic, EngraveEngrave, EngravePrint};
const wchar_t* const EngraveModeNames = L"shape_rect\nshape_ellipse\nshape_dxf";

bool IsBevelKey(const wxString& key)
{
    // The key upper-cased begins with "BEVEL/", told without a copy.
    constexpr wchar_t prefix[] = L"BEVEL/";
    constexpr std::size_t length = std::size(prefix) - 1;
    if (key.length() < length)
        return false;
    wxString::const_iterator c = key.begin();
    for (std::size_t i = 0; i < length; ++i, ++c)
        if (static_cast<wchar_t>(std::towupper(static_cast<wint_t>((*c).GetValue()))) != prefix[i])
            return false;
    return true;
}

std::int32_t BitValue(const PropertyInfo& descriptor, std::int32_t bit)
{
    return descriptor.GetInt() != 0 ? bit : 0;
}

} // namespace

wxString FormatInt(std::int32_t n)
{
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n);
    // Digits and a sign, widened as they are.
    wchar_t wide[sizeof digits];
    std::copy(digits, end.ptr, wide);
    return wxString(wide, static_cast<std::size_t>(end.ptr - digits));
}

std::optional<PropertyInfo> Element::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const std::int32_t unit = panel ? panel->GetUnitSystem() : UnitMillimeter;
    if (IsKey(key, L"X"))
        return PropertyInfo(L"X", LengthValue, position_.x, FormatInt(unit), wxString());
    if (IsKey(key, L"Y"))
        return PropertyInfo(L"Y", LengthValue, position_.y, FormatInt(unit), wxString());
    if (IsKey(key, L"BoxSize"))
        return PropertyInfo(
            L"BoxSize", TextValue,
            wxString::Format(L"%s \u00d7 %s", FormatLength(unit, size_.x, false), FormatLength(unit, size_.y, true)),
            wxString());
    if (IsKey(key, L"Angle"))
        return PropertyInfo(L"Angle", Thousandths, angle_, L"\u00b0", wxString());
    if (IsKey(key, L"ReverseSide"))
        return PropertyInfo(L"ReverseSide", (flags_ & ElementFlags::ReverseSide) != 0, wxString());
    if (IsKey(key, L"MillAfterwards")) {
        PropertyInfo info(L"MillAfterwards", (flags_ & ElementFlags::MillAfterwards) != 0, wxString());
        info.readOnly = true;
        if (panel && panel->HasMaterialCoating() && !panel->IsCustomerMaterial()) {
            const bool fineMilledAfterwards = (flags_ & ElementFlags::HelpElement) == 0 && IsEngravingType(type_) &&
                                              toolDiameter_ <= FineEngravingToolDiameter &&
                                              (flags_ & ElementFlags::MillAfterwards) != 0;
            info.readOnly = !InAdminMode() && panel->IsMaterialCoated() && fineMilledAfterwards;
        }
        return info;
    }
    if (IsKey(key, L"ObjectID"))
        return PropertyInfo(L"ObjectID", TextValue, name_, wxString());
    if (IsKey(key, L"ElemEngraving"))
        return MakeChoiceProperty(L"ElemEngraving", engraveMode_, EngraveModeValues,
                                  GetPropertyDisplayName(L"ElemEngraveType"), EngraveModeNames);
    if (IsKey(key, L"HelpElement"))
        return PropertyInfo(L"HelpElement", (flags_ & ElementFlags::HelpElement) != 0, wxString());
    if (IsBevelKey(key)) {
        if (bevel_ && CanEdgeMachining())
            return bevel_->GetProperty(key, includeReadOnly);
        return std::nullopt;
    }
    if (IsKey(key, PriorityKey))
        return PropertyInfo(PriorityKey, IndexChoice, (flags_ >> PriorityShift) & 3, L"0\n1\n2\n3", wxString());
    for (const FlagKey& flag : FlagBitKeys)
        if (IsKey(key, flag.key))
            return PropertyInfo(flag.key, (flags_ & flag.bit) != 0, wxString());
    return std::nullopt;
}

bool Element::SetProperty(const PropertyInfo& descriptor)
{
    const wxString& key = descriptor.key;
    if (IsKey(key, L"X")) {
        SetPosition(Position(descriptor.GetInt(), GetPosition().y));
    } else if (IsKey(key, L"Y")) {
        SetPosition(Position(GetPosition().x, descriptor.GetInt()));
    } else if (IsKey(key, L"Angle")) {
        SetAngle(descriptor.GetInt());
    } else if (IsKey(key, L"ReverseSide")) {
        flags_ = BitValue(descriptor, ElementFlags::ReverseSide) | (flags_ & ~ElementFlags::ReverseSide);
    } else if (IsKey(key, L"MillAfterwards")) {
        SetFlags(ElementFlags::MillAfterwards, BitValue(descriptor, ElementFlags::MillAfterwards));
    } else if (IsKey(key, L"ObjectID")) {
        name_ = descriptor.GetText(true);
    } else if (IsKey(key, L"ElemEngraving")) {
        // A text that names no mode selects nothing (-1): the mode stays.
        const std::int32_t mode = descriptor.GetInt();
        if (mode >= EngraveAutomatic && mode <= EngravePrint)
            engraveMode_ = mode;
    } else if (IsKey(key, L"HelpElement")) {
        const bool help = descriptor.GetInt() != 0;
        SetFlags(ElementFlags::HelpElement, help ? ElementFlags::HelpElement : 0);
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        const bool withOutline =
            panel && panel->GetFirstElement() && panel->GetFirstElement()->GetType() == ElementTypeNumber::Border;
        if (help) {
            ShowHintMessage(GetProgramSettings(), HelpElementHint, false, nullptr);
            if (withOutline && !panel->GetShowHelpElements()) {
                panel->SetShowHelpElements(true);
                ShowHintMessage(GetProgramSettings(), HelpElementsShownHint, false, nullptr);
            }
        } else if (withOutline && panel->GetShowOnlyHelpElements()) {
            panel->SetShowOnlyHelpElements(false);
            ShowHintMessage(GetProgramSettings(), HelpElementsNoLongerOnlyHint, false, nullptr);
        }
    } else if (IsBevelKey(key)) {
        if (bevel_ && CanEdgeMachining())
            bevel_->SetProperty(descriptor);
    } else if (IsKey(key, PriorityKey)) {
        // The flags word has two bits for the priority: any other value
        // (-1 from a text that names no choice) leaves the flags alone.
        const std::int32_t priority = descriptor.GetInt();
        if (priority >= 0 && priority <= 3)
            SetFlags(ElementFlags::Priority, priority << PriorityShift);
    } else {
        for (const FlagKey& flag : FlagBitKeys)
            if (IsKey(key, flag.key)) {
                SetFlags(flag.bit, BitValue(descriptor, flag.bit));
                break;
            }
    }
    return true;
}

std::optional<PropertyInfo> Element::AdjustProperty(const wxString& key, std::optional<PropertyInfo> descriptor,
                                                    bool includeReadOnly, bool readOnly) const
{
    if (!descriptor)
        return std::nullopt;
    if (!descriptor->readOnly)
        descriptor->readOnly = readOnly;
    if (includeReadOnly || !descriptor->readOnly)
        return descriptor;
    return std::nullopt;
}

PropertyList Element::GetProperties(bool includeReadOnly) const
{
    PropertyList list;
    if (const std::vector<wxString>* names = GetPropertyNames(false)) {
        // A copy: the class's GetProperty may ask for key lists again.
        const std::vector<wxString> keys = *names;
        for (const wxString& key : keys) {
            if (key.StartsWith("*"))
                break;
            if (std::optional<PropertyInfo> info = GetProperty(key, includeReadOnly))
                list.push_back(std::move(*info));
        }
    }
    if (bevel_ && CanEdgeMachining()) {
        PropertyList bevel = bevel_->GetProperties(includeReadOnly);
        list.insert(list.end(), std::make_move_iterator(bevel.begin()), std::make_move_iterator(bevel.end()));
    }
    if (InAdminMode() && type_ != ElementTypeNumber::Bevel)
        for (const wchar_t* key : AdminFlagKeys)
            if (std::optional<PropertyInfo> info = GetProperty(key, includeReadOnly))
                list.push_back(std::move(*info));
    return list;
}

const std::vector<wxString>* Element::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(BaseKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

const std::vector<wxString>* Element::SelectPropertyNames(const PropertyKeyList* keys, bool exchangeOnly) const
{
    if (!keys)
        return nullptr;
    std::size_t n = 0;
    while (n < keys->size() && (*keys)[n][0] != L'*')
        ++n;
    propertyNames_.clear();
    propertyNames_.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t* key = (*keys)[i];
        const bool exchanged = key[0] == L'$';
        if (!exchangeOnly || exchanged)
            propertyNames_.emplace_back(exchanged ? key + 1 : key);
    }
    propertyNames_.emplace_back(n < keys->size() ? (*keys)[n] : L"*");
    return &propertyNames_;
}

void Element::SetPropertyText(const wxString& key, const wxString& text)
{
    if (std::optional<PropertyInfo> info = GetProperty(key, true)) {
        info->SetText(text);
        SetProperty(*info);
    }
}

void Element::SetPropertyInt(const wxString& key, std::int32_t value)
{
    if (std::optional<PropertyInfo> info = GetProperty(key, true)) {
        info->SetInt(value);
        SetProperty(*info);
    }
}

wxString GetPropertyText(const Element& element, const wxString& key, bool withUnit)
{
    const std::optional<PropertyInfo> info = element.GetProperty(key, true);
    return info ? info->GetText(withUnit) : wxString();
}

std::int32_t GetPropertyInt(const Element& element, const wxString& key)
{
    const std::optional<PropertyInfo> info = element.GetProperty(key, true);
    return info ? info->GetInt() : 0;
}

MessageList SetPropertyAndValidate(Element& element, const PropertyInfo& descriptor, const ToolTable& tools, bool keep)
{
    const wxLogNull noLogging;
    return element.ApplyPropertiesChecked({descriptor}, tools, keep);
}

std::map<wchar_t, std::pair<std::int32_t, std::int32_t>> ParseKeyValueList(const wxString& text)
{
    std::map<wchar_t, std::pair<std::int32_t, std::int32_t>> settings;
    std::vector<wxString> pieces;
    SplitString(text, pieces, ';');
    for (const wxString& piece : pieces) {
        const std::size_t equals = piece.find('=');
        wxString key = piece.substr(0, equals);
        key.Trim(true).Trim(false);
        if (key.length() != 1)
            continue;
        wxString value = equals == wxString::npos ? wxString() : piece.substr(equals + 1);
        value.Trim(true).Trim(false);
        const std::size_t colon = value.find(':');
        std::pair<std::int32_t, std::int32_t> entry(LeadingDecimalValue(value), 1);
        if (colon != wxString::npos)
            entry = {LeadingDecimalValue(value.substr(0, colon)), LeadingDecimalValue(value.substr(colon + 1))};
        settings[static_cast<wchar_t>(key[0].GetValue())] = entry;
    }
    return settings;
}

} // namespace Halvorn::PWCore
