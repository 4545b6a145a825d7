// The user's special RAL powder colours in the two powder-coated materials.
#include "IO/MaterialList.h"

#include "IO/ColorDatabases.h"
#include "IO/SpecialColorNames.h"
#include "Support/Goof.h"

#include <algorithm>
#include <set>

namespace Halvorn::PWCore {

namespace {

// Compared with the Key of each material by exact equality, so only materials with one of these
// two keys have their colours changed here.
const char* const PowderMaterials[] = {"AluPCchro", "AluPC"};

// A colour with the values of a colour section that sets none: no prices, no
// warning, print flags 1, one thickness of 2 mm without limits.
std::unique_ptr<MaterialColor> DefaultColor(MaterialSubstance* substance)
{
    auto color = std::make_unique<MaterialColor>();
    // The 2000 is the thickness of 2 mm in thousandths of a millimetre; the two -1 stand for no
    // limit.
    color->Dicken.push_back({2000, -1, -1});
    color->Stoff = substance;
    return color;
}

} // namespace

// Brings each powder material in line with the user's selection in two passes: special colours no
// longer selected go first, then missing ones are appended. A colour that is already there keeps
// its prices and other values, so a second run with the same selection changes nothing.
void MaterialList::UpdateSpecialColors()
{
    const SpecialColorSet selected = SpecialColors::getUserSelectedColors(colorDatabases_, ColorSystem::RAL_POWDER);
    std::set<std::int32_t> numbers;
    for (const SpecialColor& color : selected)
        numbers.insert(color.number);

    for (const char* key : PowderMaterials) {
        const auto found = std::find_if(materials_.begin(), materials_.end(),
                                        [key](const auto& material) { return material->Key == key; });
        // A material that is not in the list is skipped without an error, and the other one is
        // still updated.
        if (found == materials_.end())
            continue;
        MaterialInfo& material = **found;
        // Both conditions are needed: without the first, every ordinary colour would go too, as
        // its number is not among the selected ones. The removal comes before the appending so
        // that no deselected colour serves as the pattern for new ones.
        std::erase_if(material.Colors, [&numbers](const auto& color) {
            return SpecialColors::IsSpecialColor(color->Nummer) && numbers.count(color->Nummer) == 0;
        });
        for (const SpecialColor& special : selected) {
            // Colours appended in this loop are searched as well, so a number that occurred twice
            // in the selection would still be added once.
            const bool present = std::any_of(material.Colors.begin(), material.Colors.end(),
                                             [&special](const auto& color) { return color->Nummer == special.number; });
            if (present)
                continue;
            // A copy of the material's last colour; a material without any
            // colour has none to copy and takes the defaults.
            std::unique_ptr<MaterialColor> color;
            // After the first append the last colour is the special colour just added, so a whole
            // run of new colours passes on the values of the colour that was last before it.
            if (material.Colors.empty()) {
                color = DefaultColor(Substance(material.Stoff));
            } else {
                const MaterialColor& last = *material.Colors.back();
                color = std::make_unique<MaterialColor>();
                // Number, colour value and both names are left out of the copy because they are
                // set from the special colour below, for either origin.
                color->PreisBasis = last.PreisBasis;
                color->PreisVolumen = last.PreisVolumen;
                color->PreisFlaeche = last.PreisFlaeche;
                color->Warnung1 = last.Warnung1;
                color->DruckenFarbFlags = last.DruckenFarbFlags;
                color->Dicken = last.Dicken;
                color->Stoff = last.Stoff;
            }
            color->Nummer = special.number;
            color->Farbe = OpaqueColor(static_cast<std::uint32_t>(special.rgb));
            color->Name.Set(SpecialColors::GetLabel(special));
            color->NameKurz.Set(SpecialColors::GetShortName(special));
            material.Colors.push_back(std::move(color));
        }
    }
}

// The material is only checked for null; a new colour goes to both powder materials, not just to
// this one.
bool MaterialList::AddSpecialColor(const MaterialInfo* material, std::int32_t number)
{
    if (material == nullptr)
        throw Halvorn::Error("Material config files are corrupted", wxString());
    SpecialColor color;
    const bool added = SpecialColors::insertUserSelectedColorByNr(colorDatabases_, number, color);
    // The update reads the selection again from the colour databases, so it has to follow the
    // insertion. When nothing was inserted the materials stay untouched.
    if (added)
        UpdateSpecialColors();
    return added;
}

} // namespace Halvorn::PWCore
