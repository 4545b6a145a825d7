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

// These numbers select entries of the table that GetMessageDefs returns, so they have to change
// together with it.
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
    // The parameter is const, so the text is fetched from a copy.
    Halvorn::MultiLangString copy = name;
    return copy.get();
}

// The result points to a colour owned by the material, or is null if the number is not among its
// colours.
const MaterialColor* ColorOf(const MaterialInfo& material, std::int32_t number)
{
    for (const std::unique_ptr<MaterialColor>& color : material.Colors)
        if (color->Nummer == number)
            return color.get();
    return nullptr;
}

bool IsPowderMaterial(const MaterialInfo& material)
{
    // For these materials UpdateMat may add an unknown colour to the list as a special colour;
    // others fall back to their first colour.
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

// Resolves the outline's material first, then its colour within that material, then the thickness
// within that colour; each step needs the result of the one before. Numbers above 0 replace the
// current ones, others keep them. It throws KeyError if no material, no successor or no colour can
// be found, and otherwise logs a warning for a substitute it falls back to.
void Border::UpdateMat(std::int32_t material, std::int32_t color)
{
    if (material > 0)
        material_ = material;
    if (color > 0)
        matColor_ = color;
    MaterialList& list = GetOutlineMaterialList(GetProgramSettings());
    // Kept so that DoValidate asks the same list whether the colour can be printed on.
    materials_ = &list;

    const MaterialInfo* found = list.FindMaterial(material_);
    if (!found) {
        // An unknown number may still come with a known name; the number then follows the name
        // without a warning.
        if (const MaterialInfo* byName = list.FindMaterialByName(materialName_)) {
            found = byName;
            material_ = byName->Nummer;
        }
    }
    // Material 1 is the last resort, and without it the outline cannot be resolved.
    if (!found) {
        material_ = 1;
        found = list.FindMaterial(1);
        if (!found)
            throw Halvorn::KeyError(
                "Material not found",
                wxString::Format(wxGetTranslation(L"Kann das verwendete Material '%s' nicht finden und auch keinen "
                                                  L"passenden Ersatz auswählen. Bitte installieren Sie den "
                                                  L"Platewright neu."),
                                 materialName_));
        // The warning needs the old name, which is overwritten further down once the material is
        // settled.
        wxLogWarning(wxGetTranslation(L"Kann das verwendete Material '%s' nicht finden, verwende stattdessen %s."),
                     materialName_, NameOf(found->Name));
    }
    // A negative number means that there is no successor. One step is taken: a successor's own
    // replacement is not followed, unlike the colours below.
    if (found->Ersetzen >= 0) {
        const MaterialInfo* successor = list.FindMaterial(found->Ersetzen);
        if (!successor)
            throw Halvorn::KeyError(
                "No valid material replacement found",
                wxString::Format(wxGetTranslation(L"Kann den vorgesehenen Ersatz für das ursprünglich verwendete, "
                                                  L"nicht mehr lieferbare Material '%s' nicht finden. Bitte "
                                                  L"installieren Sie den Platewright neu."),
                                 materialName_));
        // Remembers the name the outline came with before materialName_ takes that of the
        // successor.
        replacedMaterialName_ = materialName_;
        found = successor;
    }
    material_ = found->Nummer;
    materialName_ = NameOf(found->Name);

    const MaterialColor* colour = ColorOf(*found, matColor_);
    if (!colour && IsPowderMaterial(*found)) {
        const bool added = list.AddSpecialColor(found, matColor_);
        // The colour is looked up again because the first search ran before it was added. The
        // warning appears only if the list reports a new entry.
        colour = ColorOf(*found, matColor_);
        if (colour && added)
            wxLogWarning(wxGetTranslation(L"Die verwendete Sonderfarbe '%s' wurde ihrem Profil hinzugefügt."),
                         colorName_);
    }
    if (!colour) {
        if (found->Colors.empty())
            throw Halvorn::KeyError("No colors for materials found",
                                    wxGetTranslation(L"Für das verwendete Material stehen keine passenden Farben zur "
                                                     L"Verfügung. Bitte installieren Sie den Platewright neu."));
        // The first colour stands in for an unknown one. colorName_ still holds the old name here,
        // so the warning can show both.
        colour = found->Colors.front().get();
        matColor_ = colour->Nummer;
        wxLogWarning(wxGetTranslation(L"Die verwendete Materialfarbe '%s' steht bei diesem Material nicht zur "
                                      L"Verfügung. Verwende stattdessen '%s'."),
                     colorName_, NameOf(colour->Name));
    }

    // Replacements are followed until a colour has none; a number that
    // comes back (the files contradict each other) ends the walk at the
    // last colour found.
    const MaterialColor* lastFound = colour;
    // With the replacements 5 to 7 and 7 to 5, the walk starts at 5, moves to 7 and meets 5 again.
    // It stops there, and the outline keeps colour 7, or 5 if the material has no colour 7.
    std::set<std::int32_t> visited{matColor_};
    bool cycle = false;
    for (auto next = found->ColorReplacements.find(matColor_); next != found->ColorReplacements.end();
         next = found->ColorReplacements.find(matColor_)) {
        if (!visited.insert(next->second).second) {
            cycle = true;
            break;
        }
        // colorName_ does not change during the walk, so after several steps this is still the
        // name of the colour the walk began with.
        replacedColorName_ = colorName_;
        matColor_ = next->second;
        // A number without a colour does not end the walk, since it may have a replacement of its
        // own; it matters only if the walk ends on it.
        colour = ColorOf(*found, matColor_);
        if (colour)
            lastFound = colour;
    }
    if (cycle) {
        // lastFound is never null: it starts with the colour found before the walk.
        colour = lastFound;
        matColor_ = colour->Nummer;
    }
    if (cycle || !colour)
        wxLogError(wxGetTranslation(
            L"Schwerwiegender Fehler in den Konfigurationsdateien. Bitte installieren Sie den Platewright erneut."));
    if (!colour)
        return; // the outline keeps the values of its previous colour

    colorName_ = NameOf(colour->Name);
    preisBasis_ = colour->PreisBasis;
    preisVolumen_ = colour->PreisVolumen;
    preisFlaeche_ = colour->PreisFlaeche;
    // Opaque alpha in the top byte, then red, green and blue: 255, 128, 0 becomes 0xFFFF8000.
    colorValue_ = 0xFF000000u | (static_cast<std::uint32_t>(colour->Farbe.red) << 16) |
                  (static_cast<std::uint32_t>(colour->Farbe.green) << 8) | colour->Farbe.blue;
    // The density of the colour's substance, or 0 if it names none.
    stoffValue_ = colour->Stoff ? colour->Stoff->Dichte : 0;

    // A thickness of 0 is left alone, so DoValidate can report it. The list must not be empty,
    // because the nearest record is used without a null check.
    if (thickness_ > 0 && !colour->Dicken.empty()) {
        const MaterialThickness* nearest = colour->FindNearestThickness(thickness_);
        if (nearest->Dicke != thickness_) {
            wxLogWarning(wxGetTranslation(L"Eine Materialdicke von %s steht bei der Material/Materialfarb-Kombination "
                                          L"nicht zur Verfügung. Verwende die nächstmögliche Dicke von %s."),
                         FormatLength(UnitMillimeter, thickness_, true),
                         FormatLength(UnitMillimeter, nearest->Dicke, true));
            // Changed after the warning, which shows both the requested and the available
            // thickness.
            thickness_ = nearest->Dicke;
        }
        // DoValidate reads the largest permitted sides from this record.
        thicknessRecord_ = nearest;
    }
}

MessageList Border::DoValidate(const ToolTable&, bool commit)
{
    if (thickness_ < 1) {
        // Without a thickness the check ends here and the other messages are not raised.
        RaiseMessage(NoThicknessMessage);
        return EndValidation(commit);
    }
    if (shape_ == BorderShape::Rectangle) {
        const auto over = [](std::int32_t a, std::int32_t b, std::int32_t side) {
            // The sum is formed in 64 bits so that large radii cannot overflow. Radii that just
            // meet are allowed: 50 mm and 50 mm fit on a side of 100 mm.
            return static_cast<long long>(a) + b > side;
        };
        // Each test takes the two corners that share a side: 1 and 2 as well as 3 and 4 lie along
        // the width, the others along the height. The first overlap ends the chain, so at most one
        // pair is reported.
        if (over(cornerR_, cornerR2_, width_))
            RaiseMessage(CornersOverlapMessage, 1, 2);
        else if (over(cornerR2_, cornerR3_, height_))
            RaiseMessage(CornersOverlapMessage, 2, 3);
        else if (over(cornerR3_, cornerR4_, width_))
            RaiseMessage(CornersOverlapMessage, 3, 4);
        else if (over(cornerR4_, cornerR_, height_))
            RaiseMessage(CornersOverlapMessage, 4, 1);
    }
    if (height_ < SmallestSide || width_ < SmallestSide)
        RaiseMessage(TooSmallMessage);
    if (thicknessRecord_) {
        // The limits apply to the longer and the shorter side, whichever way the panel lies, and a
        // limit of 0 or less is no limit. With 500 mm for the longer side, both 600 x 400 and 400
        // x 600 mm are reported.
        if (thicknessRecord_->MaxGross > 0 && thicknessRecord_->MaxGross < std::max(width_, height_))
            RaiseMessage(LargerSideMessage);
        if (thicknessRecord_->MaxKlein > 0 && thicknessRecord_->MaxKlein < std::min(width_, height_))
            RaiseMessage(SmallerSideMessage);
    }
    if (shape_ == BorderShape::Contour && !dxfFile_)
        RaiseMessage(NoFileMessage);
    if (const MaterialColor* colour = CurrentColor()) {
        const wxString warning = NameOf(colour->Warnung1);
        if (warning.length() >= ShortestWarning)
            RaiseMessage(ColorWarningMessage, warning);
    }
    const bool printable = MaterialPrintable();
    // Flood white needs a printable material that the customer does not supply.
    if (printFloodWhite_ && (!printable || customerMat_))
        RaiseMessage(NoFloodWhiteMessage);
    if (printUPWhite_ && !printWhite_)
        RaiseMessage(UnderprintWithoutWhiteMessage);
    // The advice is left out if either kind of white is already chosen.
    if (materials_ && materials_->IsColorPrintable(material_, matColor_) && printable && !printUPWhite_ &&
        !printFloodWhite_)
        RaiseMessage(UnderprintAdvisedMessage);
    // Engravings milled both before and after a coating or anodising: the
    // ones that go against the material's usual order are named.
    if (const std::shared_ptr<ElementPanel> panel = GetPanel();
        panel && panel->HasMaterialCoating() && panel->GetEngravingMillOrder() == MixedMillOrder) {
        const bool coated = panel->IsMaterialCoated();
        // On a coated panel the engravings milled before the coating are named, on an anodised one
        // those milled afterwards.
        RaiseMessageFor(EngravingsMilled(*panel, !coated), wxGetTranslation(L"Gravuren"),
                        coated ? MixedEngravingsCoatedMessage : MixedEngravingsAnodisedMessage);
    }
    return EndValidation(commit);
}

} // namespace Halvorn::PWCore
