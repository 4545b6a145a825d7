/*
 * Answers queries on the loaded materials and keeps the shared lists. FindColor and FirstColor go
 * through FindMaterial, and the printable checks, colour listings and name texts rest on these
 * lookups, so a missing number ends in null, false, nothing listed or a placeholder text, not in
 * an error. The queries are const yet hand out pointers to the list's own objects, so a change
 * made through them is seen by every user of that list.
 */
#include "IO/MaterialList.h"

#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

namespace Halvorn::PWCore {

// Keeps the smallest distance seen. With 2000 and 3000 stored, 2500 is 500 away from both and
// gives 2000, because a later candidate must be strictly nearer. The result points into Dicken and
// must not be used after that vector changes.
const MaterialThickness* MaterialColor::FindNearestThickness(std::int32_t thickness) const
{
    const MaterialThickness* best = nullptr;
    std::int64_t bestDistance = INT32_MAX;
    for (const MaterialThickness& candidate : Dicken) {
        // Widened to 64 bits before subtracting, so values near the ends of the 32-bit range
        // cannot overflow.
        const std::int64_t distance = std::llabs(static_cast<std::int64_t>(candidate.Dicke) - thickness);
        if (distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Numbers need not be unique: Load sorts stably by number, so the earlier section wins among
// equals.
MaterialInfo* MaterialList::FindMaterial(std::int32_t number) const
{
    for (const auto& material : materials_) {
        if (material->Nummer == number)
            return material.get();
    }
    return nullptr;
}

MaterialInfo* MaterialList::FindMaterialByName(const wxString& name) const
{
    for (const auto& material : materials_) {
        if (material->Name.get() == name)
            return material.get();
    }
    return nullptr;
}

MaterialColor* MaterialList::FindColor(std::int32_t material, std::int32_t color) const
{
    const MaterialInfo* info = FindMaterial(material);
    if (info == nullptr)
        return nullptr;
    for (const auto& candidate : info->Colors) {
        if (candidate->Nummer == color)
            return candidate.get();
    }
    return nullptr;
}

MaterialColor* MaterialList::FirstColor(std::int32_t material) const
{
    const MaterialInfo* info = FindMaterial(material);
    // The empty test has to come before front(), which is undefined on an empty vector.
    return info == nullptr || info->Colors.empty() ? nullptr : info->Colors.front().get();
}

bool MaterialList::IsMaterialPrintable(std::int32_t material) const
{
    const MaterialInfo* info = FindMaterial(material);
    return info != nullptr && (info->DruckenFlags & 1) != 0;
}

bool MaterialList::IsColorPrintable(std::int32_t material, std::int32_t color) const
{
    const MaterialColor* found = FindColor(material, color);
    return found != nullptr && (found->DruckenFarbFlags & 1) != 0;
}

void MaterialList::ListMaterials(wxArrayString& names, wxArrayString& keys, std::vector<std::int32_t>* numbers,
                                 bool currentOnly) const
{
    names.Clear();
    if (numbers != nullptr)
        numbers->clear();
    for (const auto& material : materials_) {
        // A value of 0 counts as withdrawn too, since it can be a material's number; negative
        // values such as the default -1 mean still offered.
        if (currentOnly && material->Ersetzen >= 0)
            continue;
        names.Add(material->Name.get());
        // A caller that reuses this array has to clear it first, or keys and names no longer match
        // by position.
        keys.Add(material->Key);
        if (numbers != nullptr)
            numbers->push_back(material->Nummer);
    }
}

void MaterialList::ListColors(std::int32_t material, wxArrayString& names, wxArrayString& numbers,
                              std::vector<MaterialColor*>* colors) const
{
    names.Clear();
    if (colors != nullptr)
        colors->clear();
    const MaterialInfo* info = FindMaterial(material);
    if (info == nullptr)
        return;
    for (const auto& color : info->Colors) {
        names.Add(color->Name.get());
        numbers.Add(wxString::Format("%i", color->Nummer));
        // The pointer is valid only as long as the list keeps the colour; UpdateSpecialColors may
        // remove a special colour that is no longer selected.
        if (colors != nullptr)
            colors->push_back(color.get());
    }
}

void MaterialList::ListThicknesses(std::int32_t material, std::int32_t color, wxArrayString& texts,
                                   std::vector<std::int32_t>* values) const
{
    texts.Clear();
    if (values != nullptr)
        values->clear();
    const MaterialColor* found = FindColor(material, color);
    if (found == nullptr)
        return;
    for (const MaterialThickness& thickness : found->Dicken) {
        texts.Add(FormatLength(UnitMillimeter, thickness.Dicke, true));
        if (values != nullptr)
            values->push_back(thickness.Dicke);
    }
}

wxString MaterialList::GetMaterialName(std::int32_t material) const
{
    MaterialInfo* info = FindMaterial(material);
    return info != nullptr ? info->Name.get() : wxString("Material not found!");
}

wxString MaterialList::GetColorName(std::int32_t material, std::int32_t color, bool shortName) const
{
    MaterialColor* found = FindColor(material, color);
    if (found == nullptr)
        return "Color not found";
    return shortName ? found->NameKurz.get() : found->Name.get();
}

namespace {

// The lists of configuration and user data folders.
using MaterialLists = Halvorn::FolderMemo<MaterialList, std::pair<wxString, wxString>>;

// The list of the memo for the record's configuration and user data folders,
// created on the first call for them that does not throw.
MaterialList& ListOfFolder(MaterialLists& lists, const GlobalSettingsRecord& settings)
{
    return lists.Get({settings.IniPath, settings.UserDataPath},
                     [&] { return std::make_unique<MaterialList>(settings); });
}

} // namespace

MaterialList& GetOutlineMaterialList(const GlobalSettingsRecord& settings)
{
    // Separate from the static in GetScriptMaterialList: a special colour added to the outline's
    // list does not by itself appear in the list of the scripts.
    static MaterialLists lists;
    return ListOfFolder(lists, settings);
}

MaterialList& GetScriptMaterialList(const GlobalSettingsRecord& settings)
{
    static MaterialLists lists;
    return ListOfFolder(lists, settings);
}

} // namespace Halvorn::PWCore
