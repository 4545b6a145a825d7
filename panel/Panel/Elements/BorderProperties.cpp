// The panel outline's keyed properties: its descriptors with their
// read-only rules, the 19-inch sizes and the invariants of the print
// options.
#include "Panel/Elements/Border.h"

#include "IO/MaterialList.h"
#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"
#include "Panel/Elements/ContourFilePick.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Objects/Contour.h"

#include <cmath>
#include <span>
#include <vector>

#include <wx/filename.h>
#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

const wchar_t* const BorderKeys[] = {L"$Shape",           L"$DXFFile",
                                     L"$RefPoint",        L"$Height",
                                     L"$Width",           L"$Thickness",
                                     L"$Material",        L"$MatColor",
                                     L"$BrushDir",        L"$CustomerMat",
                                     L"$CornerIdentical", L"$CornerR",
                                     L"$CornerR2",        L"$CornerR3",
                                     L"$CornerR4",        L"$Remark",
                                     L"$BemerkungUTF8",   L"$Engraving",
                                     L"$PrintWhite",      L"$PrintUPWhite",
                                     L"$PrintFloodWhite", L"$GrindEdges",
                                     L"19InchSystem",     L"19InchHeightUnits",
                                     L"19InchWidthUnits", L"*"};

constexpr std::int32_t ShapeValues[] = {BorderShape::Rectangle, BorderShape::Ellipse, BorderShape::Contour};
constexpr std::int32_t RefPointValues[] = {0, 1, 2, 3, 4, 10, 15};
constexpr std::int32_t EngravingValues[] = {0, 1, 2};
constexpr std::int32_t SystemValues[] = {1, 2};
constexpr std::int32_t BrushDirValues[] = {0, 90000};

// Hints of the outline's edits.
constexpr std::int32_t CustomerMatShapeHint = 10017;
constexpr std::int32_t CoatedMaterialHint = 10018;
constexpr std::int32_t NoGuaranteeHint = 10019;

// 19-inch sizes: rack units of 44.45 mm less the clearance of the system,
// pitch units of 5.08 mm less 0.34 mm.
constexpr std::int32_t RackUnit = 44450;
constexpr std::int32_t PanelClearance = 850;
constexpr std::int32_t PlugInClearance = 4950;
constexpr std::int32_t PitchUnit = 5080;
constexpr std::int32_t PitchClearance = 340;

wxString Joined(const wxArrayString& texts)
{
    wxString joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += "\n";
        joined += texts[i];
    }
    return joined;
}

} // namespace

const std::vector<wxString>* Border::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(BorderKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> Border::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    if (std::optional<PropertyInfo> base = Element::GetProperty(key, includeReadOnly))
        return base;

    const bool admin = IsAdminMode();
    const bool contour = Shape == BorderShape::Contour;
    const bool rectangle = Shape == BorderShape::Rectangle;
    const MaterialInfo* material = CurrentMaterial();
    const bool printLocked = CustomerMat || !MaterialPrintable();
    const wxString unit = FormatInt(GetLengthUnit(*this));
    const std::shared_ptr<ElementPanel> panel = GetPanel();

    std::optional<PropertyInfo> info;
    bool readOnly = false;
    const auto length = [&](const wchar_t* name, std::int32_t value) {
        info = PropertyInfo(name, LengthValue, value, unit, wxString());
    };
    if (IsKey(key, L"Shape")) {
        info = MakeChoiceProperty(L"Shape", Shape, ShapeValues, GetPropertyDisplayName(L"BorderShape"),
                                  L"shape_rect\nshape_ellipse\nshape_dxf");
    } else if (IsKey(key, L"DXFFile")) {
        const std::int32_t index = panel && DXFFile ? panel->GetContourFiles().IndexOf(DXFFile) : -1;
        info = PropertyInfo(L"DXFFile", IndexChoice, index, panel ? panel->GetContourFiles().GetNameList() : wxString(),
                            wxString());
        readOnly = !contour;
    } else if (IsKey(key, L"RefPoint")) {
        wxString labels = GetPropertyDisplayName(L"RefHPGLList");
        if (DXFFile && DXFFile->HasCross)
            labels += "\n" + wxGetTranslation(L"Kreuz in Grafik");
        info = MakeChoiceProperty(L"RefPoint", contour ? RefPoint : 0, RefPointValues, labels, wxString());
        readOnly = !(admin && contour);
    } else if (IsKey(key, L"Height")) {
        length(L"Height", Height);
        readOnly = contour;
    } else if (IsKey(key, L"Width")) {
        length(L"Width", Width);
        readOnly = contour;
    } else if (IsKey(key, L"CornerR")) {
        length(L"CornerR", CornerR);
        readOnly = !rectangle;
    } else if (IsKey(key, L"CornerR2") || IsKey(key, L"CornerR3") || IsKey(key, L"CornerR4")) {
        const std::int32_t value = IsKey(key, L"CornerR2") ? CornerR2 : IsKey(key, L"CornerR3") ? CornerR3 : CornerR4;
        info = PropertyInfo(IsKey(key, L"CornerR2")   ? L"CornerR2"
                            : IsKey(key, L"CornerR3") ? L"CornerR3"
                                                      : L"CornerR4",
                            LengthValue, value, unit, wxString());
        readOnly = CornerIdentical || !rectangle;
    } else if (IsKey(key, L"CornerIdentical")) {
        info = PropertyInfo(L"CornerIdentical", CornerIdentical, wxString());
        readOnly = !rectangle;
    } else if (IsKey(key, L"Remark")) {
        info = PropertyInfo(L"Remark", TextValue, Remark, wxString());
    } else if (IsKey(key, L"Material")) {
        wxArrayString names, keys;
        std::vector<std::int32_t> numbers;
        if (Materials)
            Materials->ListMaterials(names, keys, &numbers, true);
        info = MakeMapChoiceProperty(L"Material", Material, numbers, Joined(names), Joined(keys));
    } else if (IsKey(key, L"MatColor")) {
        wxArrayString names, numbers;
        std::vector<MaterialColor*> colors;
        if (Materials)
            Materials->ListColors(Material, names, numbers, &colors);
        std::vector<std::int32_t> values;
        for (const MaterialColor* color : colors)
            values.push_back(color->Nummer);
        info = MakeMapChoiceProperty(L"MatColor", MatColor, values, Joined(names), Joined(numbers));
    } else if (IsKey(key, L"Thickness")) {
        wxArrayString texts;
        std::vector<std::int32_t> values;
        if (Materials)
            Materials->ListThicknesses(Material, MatColor, texts, &values);
        info = MakeMapChoiceProperty(L"Thickness", Thickness, values, Joined(texts), wxString());
    } else if (IsKey(key, L"CustomerMat")) {
        readOnly = contour || (material && !material->KdMat);
        info = PropertyInfo(L"CustomerMat", !readOnly && CustomerMat, wxString());
    } else if (IsKey(key, L"Engraving")) {
        info = MakeChoiceProperty(L"Engraving", Engraving, EngravingValues, GetPropertyDisplayName(L"EngraveType"),
                                  L"shape_rect\nshape_ellipse\nshape_dxf");
    } else if (IsKey(key, L"PrintWhite") || IsKey(key, L"PrintUPWhite") || IsKey(key, L"PrintFloodWhite")) {
        const bool white = IsKey(key, L"PrintWhite");
        const bool under = IsKey(key, L"PrintUPWhite");
        info = PropertyInfo(white   ? L"PrintWhite"
                            : under ? L"PrintUPWhite"
                                    : L"PrintFloodWhite",
                            white   ? PrintWhite
                            : under ? PrintUPWhite
                                    : PrintFloodWhite,
                            wxString());
        readOnly = printLocked;
    } else if (IsKey(key, L"19InchSystem")) {
        info = MakeChoiceProperty(L"19InchSystem", System19Inch, SystemValues, GetPropertyDisplayName("19InchNames"),
                                  wxString());
        readOnly = contour;
    } else if (IsKey(key, L"19InchHeightUnits")) {
        info = PropertyInfo(L"19InchHeightUnits", IntegerValue, HeightUnits19Inch, wxString(), wxString());
        readOnly = System19Inch == 0 || contour;
    } else if (IsKey(key, L"19InchWidthUnits")) {
        info = PropertyInfo(L"19InchWidthUnits", IntegerValue, WidthUnits19Inch, wxString(), wxString());
        readOnly = System19Inch != 2 || contour;
    } else if (IsKey(key, L"BrushDir")) {
        info = MakeChoiceProperty(L"BrushDir", BrushDir, BrushDirValues, GetPropertyDisplayName(L"MatBrushDir"),
                                  L"dir_hor\ndir_ver");
        readOnly = !(material && material->Gerichtet);
    } else if (IsKey(key, L"ThicknessInch")) {
        const wxString text = Thickness < 0 ? wxString(L"---") : wxString::Format("%.3f\"", Thickness / 1000.0 / 25.4);
        info = PropertyInfo(L"ThicknessInch", TextValue, text, wxString());
        readOnly = true;
    } else if (IsKey(key, L"GrindEdges")) {
        info = PropertyInfo(L"GrindEdges", GrindEdges, wxString());
        readOnly = !admin && !rectangle;
    } else if (IsKey(key, L"ReloadDXF")) {
        readOnly = !(contour && DXFFile && !DXFFile->Name.empty() && wxFileName::FileExists(DXFFile->Name));
        info = PropertyInfo(L"ReloadDXF", readOnly, wxString());
    } else if (IsKey(key, L"BemerkungUTF8")) {
        info = PropertyInfo(L"BemerkungUTF8", BemerkungUTF8, wxString());
        readOnly = !admin;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool Border::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    bool normalise = false;
    if (IsKey(key, L"Shape")) {
        if (CustomerMat && Shape == BorderShape::Rectangle && value != BorderShape::Rectangle)
            ShowHintMessage(CustomerMatShapeHint, false, nullptr);
        Shape = value;
        if (!IsAdminMode() && value != BorderShape::Rectangle)
            GrindEdges = false;
    } else if (IsKey(key, L"DXFFile")) {
        if (value >= 0) {
            const std::shared_ptr<ElementPanel> panel = GetPanel();
            DXFFile = panel ? dynamic_cast<hvnContour*>(panel->GetContourFiles().GetFile(value)) : nullptr;
        }
    } else if (IsKey(key, L"RefPoint")) {
        RefPoint = value;
    } else if (IsKey(key, L"Height")) {
        Height = value;
    } else if (IsKey(key, L"Width")) {
        Width = value;
    } else if (IsKey(key, L"CornerR")) {
        CornerR = value;
    } else if (IsKey(key, L"CornerR2")) {
        CornerR2 = value;
    } else if (IsKey(key, L"CornerR3")) {
        CornerR3 = value;
    } else if (IsKey(key, L"CornerR4")) {
        CornerR4 = value;
    } else if (IsKey(key, L"BrushDir")) {
        BrushDir = value;
    } else if (IsKey(key, L"CornerIdentical")) {
        CornerIdentical = value != 0;
    } else if (IsKey(key, L"GrindEdges")) {
        GrindEdges = value != 0;
    } else if (IsKey(key, L"PrintWhite")) {
        PrintWhite = value != 0;
        normalise = true;
    } else if (IsKey(key, L"CustomerMat")) {
        if (!CustomerMat && value != 0 && Shape != BorderShape::Rectangle)
            ShowHintMessage(CustomerMatShapeHint, false, nullptr);
        CustomerMat = value != 0;
        normalise = true;
    } else if (IsKey(key, L"Remark")) {
        Remark = descriptor.GetText(false);
    } else if (IsKey(key, L"PrintUPWhite")) {
        PrintUPWhite = value != 0;
        if (PrintUPWhite) {
            PrintFloodWhite = false;
            PrintWhite = true;
        }
    } else if (IsKey(key, L"PrintFloodWhite")) {
        PrintFloodWhite = value != 0;
        if (PrintFloodWhite)
            PrintUPWhite = false;
    } else if (IsKey(key, L"19InchSystem")) {
        if (value == 1 && System19Inch != 1) {
            Width = 483000;
            Height = 132500;
        } else if (value == 2 && System19Inch != 2) {
            Width = 50460;
            Height = 128400;
        }
    } else if (IsKey(key, L"19InchHeightUnits")) {
        if (value > 0 && (System19Inch == 1 || System19Inch == 2)) {
            const std::int32_t clearance = System19Inch == 1 ? PanelClearance : PlugInClearance;
            const double hundredths = (static_cast<double>(value) * RackUnit - clearance) / 100.0;
            Height = static_cast<std::int32_t>(std::round(hundredths)) * 100;
        }
    } else if (IsKey(key, L"19InchWidthUnits")) {
        if (value > 0 && System19Inch == 2)
            Width = value * PitchUnit - PitchClearance;
    } else if (IsKey(key, L"Material")) {
        const MaterialInfo* next = Materials ? Materials->FindMaterial(value) : nullptr;
        const MaterialInfo* previous = CurrentMaterial();
        if (next) {
            if (next->Beschichtet == 1 && !(previous && previous->Beschichtet == 1))
                ShowHintMessage(CoatedMaterialHint, false, nullptr);
            if (next->OhneGarantie && previous && !previous->OhneGarantie)
                ShowHintMessage(NoGuaranteeHint, false, nullptr);
        }
        Material = value;
        normalise = true;
    } else if (IsKey(key, L"MatColor")) {
        MatColor = value;
        UpdateMat(-1, -1);
        normalise = true;
    } else if (IsKey(key, L"Thickness")) {
        Thickness = value;
        normalise = true;
    } else if (IsKey(key, L"Engraving")) {
        Engraving = value;
        normalise = true;
    } else if (IsKey(key, L"BemerkungUTF8")) {
        BemerkungUTF8 = value != 0;
        // The UTF-8 form holds every text; the 8-bit form keeps what its
        // character set holds.
        if (!Remark.empty() && !BemerkungUTF8)
            Remark = ThroughRecordCharset(Remark);
        normalise = true;
    } else if (!IsKey(key, L"ReloadDXF") && !IsKey(key, L"ThicknessInch")) {
        normalise = true;
    }
    if (normalise)
        NormalisePrintOptions();
    return true;
}

wxString Border::GetFileName(const wxString& key, wxWindow*)
{
    hvnContour* file = PickContourFile(GetPanel(), key);
    if (!file)
        return wxString();
    DXFFile = file;
    Update();
    return file->Name;
}

void Border::NormalisePrintOptions()
{
    if (CustomerMat || !MaterialPrintable()) {
        PrintWhite = false;
        PrintUPWhite = false;
        PrintFloodWhite = false;
    } else if (!PrintWhite) {
        PrintUPWhite = false;
    }
}

const MaterialInfo* Border::CurrentMaterial() const
{
    return Materials ? Materials->FindMaterial(Material) : nullptr;
}

const MaterialColor* Border::CurrentColor() const
{
    return Materials ? Materials->FindColor(Material, MatColor) : nullptr;
}

bool Border::MaterialPrintable() const
{
    return Materials && Materials->IsMaterialPrintable(Material);
}

} // namespace Halvorn::PWCore
