// The panel outline's material: material, colour and thickness resolved
// against the material configuration, and the outline's own checks.
#include "Panel/Elements/Border.h"

#include "IO/MaterialList.h"
#include "Other/LengthUnits.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

constexpr unsigned NoThicknessMessage = 5;
constexpr unsigned CornersOverlapMessage = 6;
constexpr unsigned TooSmallMessage = 7;
constexpr unsigned LargerSideMessage = 8;
constexpr unsigned SmallerSideMessage = 9;
constexpr unsigned NoFileMessage = 10;
constexpr unsigned ColorWarningMessage = 11;
constexpr unsigned NoFloodWhiteMessage = 12;
constexpr unsigned UnderprintWithoutWhiteMessage = 13;
constexpr unsigned UnderprintAdvisedMessage = 14;
constexpr unsigned MixedEngravingsCoatedMessage = 15;
constexpr unsigned MixedEngravingsAnodisedMessage = 16;
// The panel's engravings check: some produced engravings are milled after
// the surface treatment and some before.
constexpr std::int32_t MixedMillOrder = 1;

// An outline side must be at least this long.
constexpr std::int32_t SmallestSide = 1000;
// A colour's warning is shown from this many characters on.
constexpr std::size_t ShortestWarning = 4;

wxString NameOf(const Halvorn::MultiLangString& name)
{
    Halvorn::MultiLangString copy = name;
    return copy.get();
}

const MaterialColor* ColorOf(const MaterialInfo& material, std::int32_t number)
{
    for (const std::unique_ptr<MaterialColor>& color : material.Colors)
        if (color->Nummer == number)
            return color.get();
    return nullptr;
}

bool IsPowderMaterial(const MaterialInfo& material)
{
    return material.Key == "AluPC" || material.Key == "AluPCchro";
}

// The produced engravings of the panel (neither printed nor help elements,
// group members included) that are milled afterwards exactly when
// afterwards is set.
std::vector<std::uint32_t> EngravingsMilled(const ElementPanel& panel, bool afterwards)
{
    std::vector<std::uint32_t> ids;
    panel.ForEachElement(
        [&](Element& element) {
            if (!IsProducedEngraving(element))
                return;
            if (((element.GetFlags() & ElementFlags::MillAfterwards) != 0) == afterwards)
                ids.push_back(element.GetId());
        },
        false);
    return ids;
}

} // namespace

const MessageDefs& Border::GetMessageDefs() const
{
    return BorderMessageDefs();
}

void Border::UpdateMat(std::int32_t material, std::int32_t color)
{
    if (material > 0)
        Material = material;
    if (color > 0)
        MatColor = color;
    MaterialList& list = GetOutlineMaterialList();
    Materials = &list;

    const MaterialInfo* found = list.FindMaterial(Material);
    if (!found) {
        if (const MaterialInfo* byName = list.FindMaterialByName(MaterialName)) {
            found = byName;
            Material = byName->Nummer;
        }
    }
    if (!found) {
        Material = 1;
        found = list.FindMaterial(1);
        if (!found)
            throw Halvorn::KeyError(
                "Material not found",
                wxString::Format(wxGetTranslation(L"Kann das verwendete Material '%s' nicht finden und auch keinen "
                                                  L"passenden Ersatz auswählen. Bitte installieren Sie den "
                                                  L"Platewright neu."),
                                 MaterialName));
        wxLogWarning(wxGetTranslation(L"Kann das verwendete Material '%s' nicht finden, verwende stattdessen %s."),
                     MaterialName, NameOf(found->Name));
    }
    if (found->Ersetzen >= 0) {
        const MaterialInfo* successor = list.FindMaterial(found->Ersetzen);
        if (!successor)
            throw Halvorn::KeyError(
                "No valid material replacement found",
                wxString::Format(wxGetTranslation(L"Kann den vorgesehenen Ersatz für das ursprünglich verwendete, "
                                                  L"nicht mehr lieferbare Material '%s' nicht finden. Bitte "
                                                  L"installieren Sie den Platewright neu."),
                                 MaterialName));
        ReplacedMaterialName = MaterialName;
        found = successor;
    }
    Material = found->Nummer;
    MaterialName = NameOf(found->Name);

    const MaterialColor* colour = ColorOf(*found, MatColor);
    if (!colour && IsPowderMaterial(*found)) {
        const bool added = list.AddSpecialColor(found, MatColor);
        colour = ColorOf(*found, MatColor);
        if (colour && added)
            wxLogWarning(wxGetTranslation(L"Die verwendete Sonderfarbe '%s' wurde ihrem Profil hinzugefügt."),
                         ColorName);
    }
    if (!colour) {
        if (found->Colors.empty())
            throw Halvorn::KeyError("No colors for materials found",
                                    wxGetTranslation(L"Für das verwendete Material stehen keine passenden Farben zur "
                                                     L"Verfügung. Bitte installieren Sie den Platewright neu."));
        colour = found->Colors.front().get();
        MatColor = colour->Nummer;
        wxLogWarning(wxGetTranslation(L"Die verwendete Materialfarbe '%s' steht bei diesem Material nicht zur "
                                      L"Verfügung. Verwende stattdessen '%s'."),
                     ColorName, NameOf(colour->Name));
    }

    // Replacements are followed until a colour has none; a number that
    // comes back (the files contradict each other) ends the walk at the
    // last colour found.
    const MaterialColor* lastFound = colour;
    std::set<std::int32_t> visited{MatColor};
    bool cycle = false;
    for (auto next = found->ColorReplacements.find(MatColor); next != found->ColorReplacements.end();
         next = found->ColorReplacements.find(MatColor)) {
        if (!visited.insert(next->second).second) {
            cycle = true;
            break;
        }
        ReplacedColorName = ColorName;
        MatColor = next->second;
        colour = ColorOf(*found, MatColor);
        if (colour)
            lastFound = colour;
    }
    if (cycle) {
        colour = lastFound;
        MatColor = colour->Nummer;
    }
    if (cycle || !colour)
        wxLogError(wxGetTranslation(
            L"Schwerwiegender Fehler in den Konfigurationsdateien. Bitte installieren Sie den Platewright erneut."));
    if (!colour)
        return; // the outline keeps the values of its previous colour

    ColorName = NameOf(colour->Name);
    PreisBasis = colour->PreisBasis;
    PreisVolumen = colour->PreisVolumen;
    PreisFlaeche = colour->PreisFlaeche;
    ColorValue = 0xFF000000u | (static_cast<std::uint32_t>(colour->Farbe.red) << 16) |
                 (static_cast<std::uint32_t>(colour->Farbe.green) << 8) | colour->Farbe.blue;
    StoffValue = colour->Stoff ? colour->Stoff->Dichte : 0;

    if (Thickness > 0 && !colour->Dicken.empty()) {
        const MaterialThickness* nearest = colour->FindNearestThickness(Thickness);
        if (nearest->Dicke != Thickness) {
            wxLogWarning(wxGetTranslation(L"Eine Materialdicke von %s steht bei der Material/Materialfarb-Kombination "
                                          L"nicht zur Verfügung. Verwende die nächstmögliche Dicke von %s."),
                         FormatLength(UnitMillimeter, Thickness, true),
                         FormatLength(UnitMillimeter, nearest->Dicke, true));
            Thickness = nearest->Dicke;
        }
        ThicknessRecord = nearest;
    }
}

MessageList Border::DoValidate(const ToolTable&, bool commit)
{
    if (Thickness < 1) {
        RaiseMessage(NoThicknessMessage);
        return EndValidation(commit);
    }
    if (Shape == BorderShape::Rectangle) {
        const auto over = [](std::int32_t a, std::int32_t b, std::int32_t side) {
            return static_cast<long long>(a) + b > side;
        };
        if (over(CornerR, CornerR2, Width))
            RaiseMessage(CornersOverlapMessage, 1, 2);
        else if (over(CornerR2, CornerR3, Height))
            RaiseMessage(CornersOverlapMessage, 2, 3);
        else if (over(CornerR3, CornerR4, Width))
            RaiseMessage(CornersOverlapMessage, 3, 4);
        else if (over(CornerR4, CornerR, Height))
            RaiseMessage(CornersOverlapMessage, 4, 1);
    }
    if (Height < SmallestSide || Width < SmallestSide)
        RaiseMessage(TooSmallMessage);
    if (ThicknessRecord) {
        if (ThicknessRecord->MaxGross > 0 && ThicknessRecord->MaxGross < std::max(Width, Height))
            RaiseMessage(LargerSideMessage);
        if (ThicknessRecord->MaxKlein > 0 && ThicknessRecord->MaxKlein < std::min(Width, Height))
            RaiseMessage(SmallerSideMessage);
    }
    if (Shape == BorderShape::Contour && !DXFFile)
        RaiseMessage(NoFileMessage);
    if (const MaterialColor* colour = CurrentColor()) {
        const wxString warning = NameOf(colour->Warnung1);
        if (warning.length() >= ShortestWarning)
            RaiseMessage(ColorWarningMessage, warning);
    }
    const bool printable = MaterialPrintable();
    if (PrintFloodWhite && (!printable || CustomerMat))
        RaiseMessage(NoFloodWhiteMessage);
    if (PrintUPWhite && !PrintWhite)
        RaiseMessage(UnderprintWithoutWhiteMessage);
    if (Materials && Materials->IsColorPrintable(Material, MatColor) && printable && !PrintUPWhite && !PrintFloodWhite)
        RaiseMessage(UnderprintAdvisedMessage);
    // Engravings milled both before and after a coating or anodising: the
    // ones that go against the material's usual order are named.
    if (const std::shared_ptr<ElementPanel> panel = GetPanel();
        panel && panel->HasMaterialCoating() && panel->GetEngravingMillOrder() == MixedMillOrder) {
        const bool coated = panel->IsMaterialCoated();
        RaiseMessageFor(EngravingsMilled(*panel, !coated), wxGetTranslation(L"Gravuren"),
                        coated ? MixedEngravingsCoatedMessage : MixedEngravingsAnodisedMessage);
    }
    return EndValidation(commit);
}

} // namespace Halvorn::PWCore
