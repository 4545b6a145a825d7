// The material configuration: which materials a panel can be ordered in, the
// colours of each material with their prices, the thicknesses of each colour
// with the largest panel size, the substance underneath, and the materials and
// colours that have been withdrawn and replaced. Read from the material file
// "Material" and the substance file "Stoff" of the configuration folder (each
// with its drop-in folder), then only queried; the special RAL powder colours
// that the user selected are kept in the two powder-coated materials "AluPCchro"
// and "AluPC".
//
// The material file holds material sections and colour sections; a colour
// section is one whose keys include RefMat (exactly so written), naming the
// section of its material. A colour section with Ersetzen other than -1 is a
// replacement: colour Nummer of the material is replaced by colour Ersetzen.
//
// Lengths in micrometres; lookups walk the lists in order and take the first
// match.
#pragma once

#include "IO/ColorDatabases.h"
#include "IO/ColorValue.h"
#include "Support/MultiLangString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

struct GlobalSettingsRecord;
class UserNotices;

namespace Halvorn {
class IniFile;
}

namespace Halvorn::PWCore {

// One thickness of a colour. A limit of 0 or less is none; -1 where the file
// gives no limit for any thickness of the colour.
struct MaterialThickness {
    std::int32_t Dicke = 0;
    std::int32_t MaxKlein = -1; // largest length of the panel's shorter side
    std::int32_t MaxGross = -1; // largest length of its longer side (key MaxGroß)
};

// One substance of the substance file: density, colour and gloss in percent.
struct MaterialSubstance {
    std::int32_t Dichte = 0;
    ColorValue Farbe;
    std::int32_t Glanz = 0;
};

// One colour of a material.
struct MaterialColor {
    std::int32_t Nummer = 0;
    ColorValue Farbe;
    std::int32_t PreisBasis = 0;
    std::int32_t PreisVolumen = 0;
    std::int32_t PreisFlaeche = 0;
    Halvorn::MultiLangString Name;
    Halvorn::MultiLangString NameKurz;
    Halvorn::MultiLangString Warnung1;     // shown by the outline's check from 4 characters on
    std::uint16_t DruckenFarbFlags = 1;    // bit 0: print checks expect an underprint option
    std::vector<MaterialThickness> Dicken; // in the order written
    MaterialSubstance* Stoff = nullptr;    // never null; owned by the list

    // The thickness nearest to the given one (the earlier of equally near
    // ones); null without thicknesses.
    const MaterialThickness* FindNearestThickness(std::int32_t thickness) const;
};

// One material.
struct MaterialInfo {
    std::int32_t Nummer = -1;
    wxString Key; // the section name
    Halvorn::MultiLangString Name;
    Halvorn::MultiLangString NameKurz;
    std::uint16_t DruckenFlags = 0; // bit 0: the material can be printed on
    std::vector<std::unique_ptr<MaterialColor>> Colors;
    wxString Textur;
    std::map<std::int32_t, std::int32_t> ColorReplacements; // old colour number to its replacement
    std::int32_t Beschichtet = 0;                           // coating kind; 0 uncoated
    bool Gerichtet = false;                                 // the surface has a direction
    std::int32_t Glanz = 0;
    wxString Stoff;             // default substance of the colours
    std::int32_t Ersetzen = -1; // 0 or more: withdrawn, replaced by that material
    bool OhneGarantie = false;
    bool KdMat = true; // customer-supplied material may be chosen
};

class MaterialList {
public:
    // Loads both files of the record's configuration folder (Load), with the
    // special colours of the colour databases of its folders. A colour
    // section whose RefMat names no material section throws Halvorn::Error
    // "Material config files are corrupted".
    explicit MaterialList(const GlobalSettingsRecord& settings);
    MaterialList(const MaterialList&) = delete;
    MaterialList& operator=(const MaterialList&) = delete;

    // The first material of the number, or null.
    MaterialInfo* FindMaterial(std::int32_t number) const;
    // The first material whose name in the current language is the text
    // exactly, or null.
    MaterialInfo* FindMaterialByName(const wxString& name) const;
    // The first colour of the number of the first material of its number;
    // null when either is missing.
    MaterialColor* FindColor(std::int32_t material, std::int32_t color) const;
    // The material's first colour; null when the material is missing or has none.
    MaterialColor* FirstColor(std::int32_t material) const;

    // Bit 0 of the material's DruckenFlags; false when it is missing.
    bool IsMaterialPrintable(std::int32_t material) const;
    // Bit 0 of the colour's DruckenFarbFlags; false when it is missing.
    bool IsColorPrintable(std::int32_t material, std::int32_t color) const;

    // Empties names and numbers, then appends for each material in order its
    // name in the current language, its key and its number; with currentOnly
    // the withdrawn materials (Ersetzen 0 or more) are left out. The keys are
    // appended to without being emptied.
    void ListMaterials(wxArrayString& names, wxArrayString& keys, std::vector<std::int32_t>* numbers,
                       bool currentOnly) const;
    // Empties names and colours, then appends for each colour of the material
    // its name, its number as "%i" (appended to without emptying) and the
    // colour; nothing for a missing material.
    void ListColors(std::int32_t material, wxArrayString& names, wxArrayString& numbers,
                    std::vector<MaterialColor*>* colors) const;
    // Empties both, then appends for each thickness of the colour its text in
    // millimetres with the unit and its micrometres; nothing when material or
    // colour is missing.
    void ListThicknesses(std::int32_t material, std::int32_t color, wxArrayString& texts,
                         std::vector<std::int32_t>* values) const;

    // The material's name in the current language, "Material not found!"
    // when it is missing.
    wxString GetMaterialName(std::int32_t material) const;
    // The colour's short name or name in the current language, "Color not
    // found" when it is missing.
    wxString GetColorName(std::int32_t material, std::int32_t color, bool shortName) const;

    // Brings the special colours of "AluPCchro" and "AluPC" in line with the
    // user's selected RAL powder colours: unselected special colours are
    // removed, selected ones the material lacks are appended as copies of its
    // last colour (prices, warning, print flags, thicknesses, substance). A
    // material without any colour gives them the defaults of a colour section
    // instead (no prices, no warning, print flags 1, one 2 mm thickness
    // without limits) and its own substance.
    void UpdateSpecialColors();

    // Takes the RAL powder colour of the number into the user's selection and,
    // when that succeeds, runs UpdateSpecialColors; gives whether it
    // succeeded. A null material throws "Material config files are corrupted".
    bool AddSpecialColor(const MaterialInfo* material, std::int32_t number);

    const std::vector<std::unique_ptr<MaterialInfo>>& Materials() const { return materials_; }
    const std::map<wxString, std::unique_ptr<MaterialSubstance>>& Substances() const { return substances_; }

private:
    void Load(const wxString& folder, UserNotices* notices);
    void LoadColor(MaterialInfo* material, const Halvorn::IniFile& ini, const wxString& section);
    static void LoadThicknesses(MaterialColor& color, const Halvorn::IniFile& ini, const wxString& section);
    MaterialSubstance* Substance(const wxString& name);

    ColorDatabasePaths colorDatabases_;
    std::vector<std::unique_ptr<MaterialInfo>> materials_;
    std::map<wxString, std::unique_ptr<MaterialSubstance>> substances_;
};

// The list behind the panel outline of the record's configuration and user
// data folders, created on the first call for them and kept for the run. A creation
// that throws leaves none and passes the error on; the next call tries again.
MaterialList& GetOutlineMaterialList(const GlobalSettingsRecord& settings);

// The list behind the script functions, an instance of its own per folders
// created the same way.
MaterialList& GetScriptMaterialList(const GlobalSettingsRecord& settings);

} // namespace Halvorn::PWCore
