// The panel outline's keyed properties: its descriptors with their
// read-only rules, the 19-inch sizes and the invariants of the print
// options.
#include "Panel/Elements/Border.h"

#include "IO/MaterialList.h"
#include "Other/UserNotices.h"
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

// ReloadDXF and ThicknessInch are not listed here although GetProperty answers both, so a caller
// that walks the names does not meet them.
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
// The stored numbers have gaps, so a position in this list is not the value: the sixth entry
// stands for 10, the seventh for 15. refPoint_ holds the number, not the position.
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
// System 1 loses this clearance once from the whole height: 3 units give 3 * 44450 - 850 = 132500,
// the height SetProperty presets for that system.
constexpr std::int32_t PanelClearance = 850;
// The same for system 2: 3 * 44450 - 4950 = 128400, again its preset height.
constexpr std::int32_t PlugInClearance = 4950;
constexpr std::int32_t PitchUnit = 5080;
// Taken off once for the whole width, not per pitch unit: 10 * 5080 - 340 = 50460, the preset
// width of system 2.
constexpr std::int32_t PitchClearance = 340;

// The break stands between entries and not after the last, so an empty array gives an empty
// string. A text that held a line break itself would read as two entries.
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
    // Built on the first call and shared by every outline afterwards.
    static const PropertyKeyList keys(BorderKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

// Asks the element base first, then runs a chain of key tests that fill info and, where a rule
// applies, readOnly. A key that no test matches leaves info empty, and AdjustProperty gets it like
// that. The rules only mark the descriptor; the fields stay as they are.
std::optional<PropertyInfo> Border::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    // A key the base answers does not reach the chain below, so a branch added there for such a
    // key would have no effect.
    if (std::optional<PropertyInfo> base = Element::GetProperty(key, includeReadOnly))
        return base;

    const bool admin = InAdminMode();
    const bool contour = shape_ == BorderShape::Contour;
    const bool rectangle = shape_ == BorderShape::Rectangle;
    const MaterialInfo* material = CurrentMaterial();
    // The same condition under which NormalisePrintOptions clears the three print options. Keep
    // the two in step, or an option could look editable and be reset as soon as it is set.
    const bool printLocked = customerMat_ || !MaterialPrintable();
    const wxString unit = FormatInt(GetLengthUnit(*this));
    const std::shared_ptr<ElementPanel> panel = GetPanel();

    std::optional<PropertyInfo> info;
    bool readOnly = false;
    const auto length = [&](const wchar_t* name, std::int32_t value) {
        info = PropertyInfo(name, LengthValue, value, unit, wxString());
    };
    if (IsKey(key, L"Shape")) {
        info = MakeChoiceProperty(L"Shape", shape_, ShapeValues, GetPropertyDisplayName(L"BorderShape"),
                                  L"shape_rect\nshape_ellipse\nshape_dxf");
    } else if (IsKey(key, L"DXFFile")) {
        // -1 stands for no file. SetProperty ignores negative indices, so writing such a
        // descriptor back changes nothing.
        const std::int32_t index = panel && dxfFile_ ? panel->GetContourFiles().IndexOf(dxfFile_) : -1;
        info = PropertyInfo(L"DXFFile", IndexChoice, index, panel ? panel->GetContourFiles().GetNameList() : wxString(),
                            wxString());
        readOnly = !contour;
    } else if (IsKey(key, L"RefPoint")) {
        wxString labels = GetPropertyDisplayName(L"RefHPGLList");
        if (dxfFile_ && dxfFile_->HasCross)
            labels += "\n" + wxGetTranslation(L"Kreuz in Grafik");
        // For a rectangle or an ellipse the descriptor shows 0 whatever refPoint_ holds. The field
        // keeps its value and shows again once the shape is a contour.
        info = MakeChoiceProperty(L"RefPoint", contour ? refPoint_ : 0, RefPointValues, labels, wxString());
        readOnly = !(admin && contour);
    } else if (IsKey(key, L"Height")) {
        length(L"Height", height_);
        readOnly = contour;
    } else if (IsKey(key, L"Width")) {
        length(L"Width", width_);
        readOnly = contour;
    } else if (IsKey(key, L"CornerR")) {
        length(L"CornerR", cornerR_);
        readOnly = !rectangle;
    } else if (IsKey(key, L"CornerR2") || IsKey(key, L"CornerR3") || IsKey(key, L"CornerR4")) {
        // CornerR has its own branch because it stays editable while the corners are identical;
        // these three share one, since their locking rule is the same.
        const std::int32_t value = IsKey(key, L"CornerR2")   ? cornerR2_
                                   : IsKey(key, L"CornerR3") ? cornerR3_
                                                             : cornerR4_;
        info = PropertyInfo(IsKey(key, L"CornerR2")   ? L"CornerR2"
                            : IsKey(key, L"CornerR3") ? L"CornerR3"
                                                      : L"CornerR4",
                            LengthValue, value, unit, wxString());
        readOnly = cornerIdentical_ || !rectangle;
    } else if (IsKey(key, L"CornerIdentical")) {
        info = PropertyInfo(L"CornerIdentical", cornerIdentical_, wxString());
        readOnly = !rectangle;
    } else if (IsKey(key, L"Remark")) {
        info = PropertyInfo(L"Remark", TextValue, remark_, wxString());
    } else if (IsKey(key, L"Material")) {
        wxArrayString names, keys;
        std::vector<std::int32_t> numbers;
        // Without a material list the arrays stay empty and the choice has no entries, here and
        // for colours and thicknesses. The three choices build on each other: colours are listed
        // for material_, thicknesses for material_ and matColor_.
        if (materials_)
            materials_->ListMaterials(names, keys, &numbers, true);
        info = MakeMapChoiceProperty(L"Material", material_, numbers, Joined(names), Joined(keys));
    } else if (IsKey(key, L"MatColor")) {
        wxArrayString names, numbers;
        std::vector<MaterialColor*> colors;
        if (materials_)
            materials_->ListColors(material_, names, numbers, &colors);
        std::vector<std::int32_t> values;
        for (const MaterialColor* color : colors)
            values.push_back(color->Nummer);
        info = MakeMapChoiceProperty(L"MatColor", matColor_, values, Joined(names), Joined(numbers));
    } else if (IsKey(key, L"Thickness")) {
        wxArrayString texts;
        std::vector<std::int32_t> values;
        if (materials_)
            materials_->ListThicknesses(material_, matColor_, texts, &values);
        info = MakeMapChoiceProperty(L"Thickness", thickness_, values, Joined(texts), wxString());
    } else if (IsKey(key, L"CustomerMat")) {
        // A material that is not found does not lock the option; a found one without KdMat does.
        // The next line tests readOnly first, so a locked option shows as off even while
        // customerMat_ is still true.
        readOnly = contour || (material && !material->KdMat);
        info = PropertyInfo(L"CustomerMat", !readOnly && customerMat_, wxString());
    } else if (IsKey(key, L"Engraving")) {
        info = MakeChoiceProperty(L"Engraving", engraving_, EngravingValues, GetPropertyDisplayName(L"EngraveType"),
                                  L"shape_rect\nshape_ellipse\nshape_dxf");
    } else if (IsKey(key, L"PrintWhite") || IsKey(key, L"PrintUPWhite") || IsKey(key, L"PrintFloodWhite")) {
        const bool white = IsKey(key, L"PrintWhite");
        const bool under = IsKey(key, L"PrintUPWhite");
        info = PropertyInfo(white   ? L"PrintWhite"
                            : under ? L"PrintUPWhite"
                                    : L"PrintFloodWhite",
                            white   ? printWhite_
                            : under ? printUPWhite_
                                    : printFloodWhite_,
                            wxString());
        readOnly = printLocked;
    } else if (IsKey(key, L"19InchSystem")) {
        info = MakeChoiceProperty(L"19InchSystem", system19Inch_, SystemValues, GetPropertyDisplayName("19InchNames"),
                                  wxString());
        readOnly = contour;
    } else if (IsKey(key, L"19InchHeightUnits")) {
        info = PropertyInfo(L"19InchHeightUnits", IntegerValue, heightUnits19Inch_, wxString(), wxString());
        // Height units apply to systems 1 and 2, the width units below to system 2 alone.
        // SetProperty makes the same split.
        readOnly = system19Inch_ == 0 || contour;
    } else if (IsKey(key, L"19InchWidthUnits")) {
        info = PropertyInfo(L"19InchWidthUnits", IntegerValue, widthUnits19Inch_, wxString(), wxString());
        readOnly = system19Inch_ != 2 || contour;
    } else if (IsKey(key, L"BrushDir")) {
        info = MakeChoiceProperty(L"BrushDir", brushDir_, BrushDirValues, GetPropertyDisplayName(L"MatBrushDir"),
                                  L"dir_hor\ndir_ver");
        // Locked without a known material too: the direction can be chosen only when the material
        // is found and has Gerichtet set.
        readOnly = !(material && material->Gerichtet);
    } else if (IsKey(key, L"ThicknessInch")) {
        // Micrometres to millimetres to inches: 3000 / 1000.0 / 25.4 shows as 0.118. A negative
        // thickness shows dashes instead of a number.
        const wxString text =
            thickness_ < 0 ? wxString(L"---") : wxString::Format("%.3f\"", thickness_ / 1000.0 / 25.4);
        info = PropertyInfo(L"ThicknessInch", TextValue, text, wxString());
        readOnly = true;
    } else if (IsKey(key, L"GrindEdges")) {
        info = PropertyInfo(L"GrindEdges", grindEdges_, wxString());
        // Outside admin mode this is an option of the rectangle, and SetProperty clears it there
        // when another shape is set.
        readOnly = !admin && !rectangle;
    } else if (IsKey(key, L"ReloadDXF")) {
        // The order of the tests matters: dxfFile_ may be null, so it is checked before its name
        // is read. The disk is asked on each query for a contour with a named file, so the answer
        // can change when that file is moved or deleted.
        readOnly = !(contour && dxfFile_ && !dxfFile_->Name.empty() && wxFileName::FileExists(dxfFile_->Name));
        info = PropertyInfo(L"ReloadDXF", readOnly, wxString());
    } else if (IsKey(key, L"BemerkungUTF8")) {
        info = PropertyInfo(L"BemerkungUTF8", remarkUTF8_, wxString());
        readOnly = !admin;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

// Passes the descriptor to the element base, whose result is not looked at, then stores the value
// in the field of its key and for some keys tidies the print options. The result is true even for
// a key nothing here knows. The read-only rules are not tested, so a caller that must respect them
// asks GetProperty first.
bool Border::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    bool normalise = false;
    if (IsKey(key, L"Shape")) {
        // Tested before shape_ changes, and shown only on the step away from the rectangle; from
        // ellipse to contour no hint appears. The CustomerMat branch covers the other order, where
        // the option is switched on while the shape is already another one.
        if (customerMat_ && shape_ == BorderShape::Rectangle && value != BorderShape::Rectangle)
            ShowHintMessage(GetProgramSettings(), CustomerMatShapeHint, false, nullptr);
        shape_ = value;
        if (!InAdminMode() && value != BorderShape::Rectangle)
            grindEdges_ = false;
    } else if (IsKey(key, L"DXFFile")) {
        // A negative index keeps the current file. An index from 0 up replaces it, and the result
        // is null without a panel or when the entry is not an hvnContour.
        if (value >= 0) {
            const std::shared_ptr<ElementPanel> panel = GetPanel();
            dxfFile_ = panel ? dynamic_cast<hvnContour*>(panel->GetContourFiles().GetFile(value)) : nullptr;
        }
    } else if (IsKey(key, L"RefPoint")) {
        refPoint_ = value;
    } else if (IsKey(key, L"Height")) {
        height_ = value;
    } else if (IsKey(key, L"Width")) {
        width_ = value;
    } else if (IsKey(key, L"CornerR")) {
        cornerR_ = value;
    } else if (IsKey(key, L"CornerR2")) {
        cornerR2_ = value;
    } else if (IsKey(key, L"CornerR3")) {
        cornerR3_ = value;
    } else if (IsKey(key, L"CornerR4")) {
        cornerR4_ = value;
    } else if (IsKey(key, L"BrushDir")) {
        brushDir_ = value;
    } else if (IsKey(key, L"CornerIdentical")) {
        cornerIdentical_ = value != 0;
    } else if (IsKey(key, L"GrindEdges")) {
        grindEdges_ = value != 0;
    } else if (IsKey(key, L"PrintWhite")) {
        // Turning white off here also turns PrintUPWhite off, through NormalisePrintOptions at the
        // end.
        printWhite_ = value != 0;
        normalise = true;
    } else if (IsKey(key, L"CustomerMat")) {
        if (!customerMat_ && value != 0 && shape_ != BorderShape::Rectangle)
            ShowHintMessage(GetProgramSettings(), CustomerMatShapeHint, false, nullptr);
        customerMat_ = value != 0;
        normalise = true;
    } else if (IsKey(key, L"Remark")) {
        remark_ = descriptor.GetText(false);
    } else if (IsKey(key, L"PrintUPWhite")) {
        printUPWhite_ = value != 0;
        // PrintUPWhite excludes PrintFloodWhite and needs PrintWhite, so switching it on sets both
        // to fit. Switching it off leaves the other two as they are.
        if (printUPWhite_) {
            printFloodWhite_ = false;
            printWhite_ = true;
        }
    } else if (IsKey(key, L"PrintFloodWhite")) {
        // PrintFloodWhite excludes PrintUPWhite but does not depend on PrintWhite, which stays
        // unchanged.
        printFloodWhite_ = value != 0;
        if (printFloodWhite_)
            printUPWhite_ = false;
    } else if (IsKey(key, L"19InchSystem")) {
        // Presets the size only when the system changes; choosing the current one again keeps the
        // present size. The presets equal 3 height units, and for system 2 also 10 width units, by
        // the formulas of the two branches below.
        if (value == 1 && system19Inch_ != 1) {
            width_ = 483000;
            height_ = 132500;
        } else if (value == 2 && system19Inch_ != 2) {
            width_ = 50460;
            height_ = 128400;
        }
    } else if (IsKey(key, L"19InchHeightUnits")) {
        if (value > 0 && (system19Inch_ == 1 || system19Inch_ == 2)) {
            const std::int32_t clearance = system19Inch_ == 1 ? PanelClearance : PlugInClearance;
            // Worked in double, as the int32 product would overflow from 48313 units on. The
            // height is rounded to whole tenths of a millimetre, halves away from zero: 2 units in
            // system 1 give 88050, then 880.5, then 881, so 88100.
            const double hundredths = (static_cast<double>(value) * RackUnit - clearance) / 100.0;
            height_ = static_cast<std::int32_t>(std::round(hundredths)) * 100;
        }
    } else if (IsKey(key, L"19InchWidthUnits")) {
        // One unit gives 5080 - 340 = 4740. A count of 0 or less, or a system other than 2, leaves
        // the width alone.
        if (value > 0 && system19Inch_ == 2)
            width_ = value * PitchUnit - PitchClearance;
    } else if (IsKey(key, L"Material")) {
        const MaterialInfo* next = materials_ ? materials_->FindMaterial(value) : nullptr;
        // Looked up by material_, so this must come before the assignment further down; after it,
        // both pointers would name the same material and neither hint could appear.
        const MaterialInfo* previous = CurrentMaterial();
        if (next) {
            // An unknown previous material counts as uncoated here, so the hint appears. The
            // guarantee hint below is stricter and needs a known previous material without the
            // flag.
            if (next->Beschichtet == 1 && !(previous && previous->Beschichtet == 1))
                ShowHintMessage(GetProgramSettings(), CoatedMaterialHint, false, nullptr);
            if (next->OhneGarantie && previous && !previous->OhneGarantie)
                ShowHintMessage(GetProgramSettings(), NoGuaranteeHint, false, nullptr);
        }
        material_ = value;
        normalise = true;
    } else if (IsKey(key, L"MatColor")) {
        matColor_ = value;
        UpdateMat(-1, -1);
        normalise = true;
    } else if (IsKey(key, L"Thickness")) {
        thickness_ = value;
        normalise = true;
    } else if (IsKey(key, L"Engraving")) {
        engraving_ = value;
        normalise = true;
    } else if (IsKey(key, L"BemerkungUTF8")) {
        // Stored before the test below, which must see the new value.
        remarkUTF8_ = value != 0;
        // The UTF-8 form holds every text; the 8-bit form keeps what its
        // character set holds.
        if (!remark_.empty() && !remarkUTF8_)
            remark_ = ThroughRecordCharset(remark_);
        normalise = true;
    } else if (!IsKey(key, L"ReloadDXF") && !IsKey(key, L"ThicknessInch")) {
        // Reached by keys without a branch above, those of the element base included; the two
        // excluded ones store nothing here.
        normalise = true;
    }
    if (normalise)
        NormalisePrintOptions();
    return true;
}

// Takes the picked file over at once and runs Update, so the geometry follows it. Another key or
// no pick gives an empty string and keeps the present file.
wxString Border::GetFileName(const wxString& key, wxWindow*)
{
    hvnContour* file = PickContourFile(GetPanel(), key);
    if (!file)
        return wxString();
    dxfFile_ = file;
    Update();
    return file->Name;
}

// Keeps two rules: no print option is on with customer material or a material that is not
// printable, and PrintUPWhite is not on without PrintWhite. With white off and the other two on,
// only PrintUPWhite is cleared. Options cleared here do not come back when the material later
// allows them.
void Border::NormalisePrintOptions()
{
    if (customerMat_ || !MaterialPrintable()) {
        printWhite_ = false;
        printUPWhite_ = false;
        printFloodWhite_ = false;
    } else if (!printWhite_) {
        printUPWhite_ = false;
    }
}

// Null without a material list; callers must also reckon with null for a number that is not found.
const MaterialInfo* Border::CurrentMaterial() const
{
    return materials_ ? materials_->FindMaterial(material_) : nullptr;
}

const MaterialColor* Border::CurrentColor() const
{
    return materials_ ? materials_->FindColor(material_, matColor_) : nullptr;
}

// False without a material list, so NormalisePrintOptions then clears all three options.
bool Border::MaterialPrintable() const
{
    return materials_ && materials_->IsMaterialPrintable(material_);
}

} // namespace Halvorn::PWCore
