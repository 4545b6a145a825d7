// The align option memory: the mode keys and the two references.
#include "dlgOther/Tools/AlignElement.h"

#include "Panel/Model/PropertyInfo.h"

#include <array>

using Halvorn::PWCore::PropertyInfo;

namespace {

// The values serve as indexes into the arrays in SetProperty and GetProperty, so the order here
// and there must stay the same.
enum Field {
    AlignH,
    AlignV,
    DistH,
    DistV
};

struct ModeKey {
    const wchar_t* key;
    Field field;
    std::int32_t mode;
};

// The same number means the same mode in every field: 1 left or top, 2 centre, 3 right or bottom,
// 5 reference point. 4, width or height, exists for distribution only.
constexpr ModeKey ModeKeys[] = {
    {L"AlignHLeft", AlignH, 1}, {L"AlignHCenter", AlignH, 2}, {L"AlignHRight", AlignH, 3},  {L"AlignHRef", AlignH, 5},
    {L"AlignVTop", AlignV, 1},  {L"AlignVCenter", AlignV, 2}, {L"AlignVBottom", AlignV, 3}, {L"AlignVRef", AlignV, 5},
    {L"DistHLeft", DistH, 1},   {L"DistHCenter", DistH, 2},   {L"DistHRight", DistH, 3},    {L"DistHWidth", DistH, 4},
    {L"DistHRef", DistH, 5},    {L"DistVTop", DistV, 1},      {L"DistVCenter", DistV, 2},   {L"DistVBottom", DistV, 3},
    {L"DistVHeight", DistV, 4}, {L"DistVRef", DistV, 5},
};

const ModeKey* FindModeKey(const wxString& key)
{
    // The result points into the constant table and so stays valid.
    for (const ModeKey& mode : ModeKeys)
        if (key == mode.key)
            return &mode;
    return nullptr;
}

// The order is that of the radio buttons in the dialog, not that of the numbers.
constexpr std::array<std::int32_t, 3> AlignRefValues = {0, 1, 2};
constexpr std::array<std::int32_t, 3> DistRefValues = {4, 2, 3};

} // namespace

TAlignElement::TAlignElement() : Element(0, std::weak_ptr<Halvorn::PWCore::ElementPanel>())
{
}

TAlignElement::~TAlignElement() = default;

bool TAlignElement::SetProperty(const PropertyInfo& descriptor)
{
    const std::int32_t v = descriptor.GetInt();
    if (descriptor.key == L"AlignRef") {
        alignRef = v;
        return true;
    }
    if (descriptor.key == L"DistRef") {
        distRef = v;
        return true;
    }
    const ModeKey* mode = FindModeKey(descriptor.key);
    if (mode == nullptr)
        return true;
    std::int32_t* fields[] = {&alignH, &alignV, &distH, &distV};
    // The other operation on the same axis.
    std::int32_t* other[] = {&distH, &distV, &alignH, &alignV};
    // Example: with alignH at 1, setting DistHCenter makes distH 2 and alignH 0.
    std::int32_t& field = *fields[mode->field];
    if (v != 0) {
        field = mode->mode;
        *other[mode->field] = 0;
    } else if (field == mode->mode) {
        // Clearing a key whose mode is not the current one changes nothing: with alignH at 1,
        // clearing AlignHRight leaves it at 1. Reloaded boxes therefore cannot wipe out the mode
        // just chosen.
        field = 0;
    }
    return true;
}

std::optional<PropertyInfo> TAlignElement::GetProperty(const wxString& key, bool includeReadOnly) const
{
    std::optional<PropertyInfo> descriptor;
    if (key == L"AlignRef") {
        descriptor = Halvorn::PWCore::MakeChoiceProperty(key, alignRef, AlignRefValues, "1\n2\n3", wxString());
    } else if (key == L"DistRef") {
        descriptor = Halvorn::PWCore::MakeChoiceProperty(key, distRef, DistRefValues, "1\n2\n3", wxString());
    } else if (const ModeKey* mode = FindModeKey(key)) {
        const std::int32_t fields[] = {alignH, alignV, distH, distV};
        // The several boxes of one field are derived from a single number, so at most one of them
        // reads as ticked.
        descriptor = PropertyInfo(key, fields[mode->field] == mode->mode, wxString());
    } else {
        return std::nullopt;
    }
    return AdjustProperty(key, std::move(descriptor), includeReadOnly, false);
}
