// The free contour's data: construction, copying, its record, the file
// choice, its properties, Update, scaling and mirroring.
#include "Panel/Elements/DXFContour.h"

#include "Panel/Elements/ContourFilePick.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <cmath>
#include <limits>

#include <wx/filename.h>
#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

const wchar_t* const Keys[] = {
    L"$X",           L"$Y",        L"$DXFFile", L"$RefPoint", L"$AsCavity", L"$Depth",
    L"$ReverseSide", L"$Tool",     L"$Angle",   L"$Scale",    L"$Mirror",   L"$MillAfterwards",
    L"$HelpElement", L"$ObjectID", L"*"};

constexpr std::int32_t RefPointValues[] = {0, 1, 2, 3, 4, 10};
constexpr std::int32_t RefPointValuesWithCross[] = {0, 1, 2, 3, 4, 10, 15};

} // namespace

DXFContour::DXFContour(std::weak_ptr<ElementPanel> panel, const Element* source)
    : CachedEdgeElement<DXFContourEdgeKey>(ElementTypeNumber::DXFContour, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    toolDiameter_ = 3000;
    angle_ = 0;
    size_ = Position(0, 0);
}

DXFContour::DXFContour(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : CachedEdgeElement<DXFContourEdgeKey>(ElementTypeNumber::DXFContour, std::move(panel))
{
    Load(reader, 0);
}

bool DXFContour::CopyData(const Element& source)
{
    const auto* other = source.GetType() == GetType() ? dynamic_cast<const DXFContour*>(&source) : nullptr;
    if (!other)
        return false;
    RefPoint = other->RefPoint;
    ScaleFactor = other->ScaleFactor;
    File = other->File;
    Mirror = other->Mirror;
    AsCavity = other->AsCavity;
    Depth = other->Depth;
    UseToolR4InnerR = other->UseToolR4InnerR;
    InnerCornerR = other->InnerCornerR;
    CopyEdgeCache(*other);
    return true;
}

std::int32_t DXFContour::FileReference() const
{
    // The file is first checked against the panel that owns it: without a
    // panel it is written as no file.
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!File || !panel)
        return NoFile;
    const std::int32_t index = panel->GetContourFiles().IndexOf(File);
    if (index < 0)
        return NoFile;
    return File->SaveNumber != 0 ? File->SaveNumber : -index;
}

void DXFContour::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // The record carries derived values only through Update; elements are
    // never const objects, only seen through const references here.
    const_cast<DXFContour*>(this)->Update();
    std::uint8_t record[SaveSize] = {};
    PutLittleEndian<std::int32_t>(record + 0, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(record + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(record + 8, flags_);
    record[12] = static_cast<std::uint8_t>(unitSystem_);
    PutLittleEndian<std::int32_t>(record + 13, FileReference());
    record[17] = static_cast<std::uint8_t>(RefPoint);
    PutLittleEndian<std::int32_t>(record + 18, angle_);
    PutLittleEndian<std::int32_t>(record + 22, ScaleFactor);
    record[26] = Mirror ? 1 : 0;
    record[27] = AsCavity ? 1 : 0;
    PutLittleEndian<std::int32_t>(record + 28, toolDiameter_);
    PutLittleEndian<std::int32_t>(record + 32, Depth);
    record[36] = UseToolR4InnerR ? 1 : 0;
    PutLittleEndian<std::int32_t>(record + 37, InnerCornerR);
    writer.Write(record, sizeof record);
}

void DXFContour::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t record[SaveSize];
    ReadExactly(reader, record, sizeof record);
    position_ = Position(GetLittleEndian<std::int32_t>(record + 0), GetLittleEndian<std::int32_t>(record + 4));
    flags_ = GetLittleEndian<std::int32_t>(record + 8);
    unitSystem_ = static_cast<std::int8_t>(record[12]);
    const std::int32_t reference = GetLittleEndian<std::int32_t>(record + 13);
    RefPoint = static_cast<std::int8_t>(record[17]);
    if (RefPoint == -1)
        RefPoint = RefPointKind::FileOrigin;
    angle_ = GetLittleEndian<std::int32_t>(record + 18);
    ScaleFactor = GetLittleEndian<std::int32_t>(record + 22);
    Mirror = record[26] != 0;
    AsCavity = record[27] != 0;
    toolDiameter_ = GetLittleEndian<std::int32_t>(record + 28);
    Depth = GetLittleEndian<std::int32_t>(record + 32);
    UseToolR4InnerR = record[36] != 0;
    InnerCornerR = GetLittleEndian<std::int32_t>(record + 37);

    File = nullptr;
    if (const std::shared_ptr<ElementPanel> panel = GetPanel())
        File = dynamic_cast<hvnContour*>(panel->GetContourFiles().FindByReference(reference));
    Update();
}

void DXFContour::MirrorX()
{
    Mirror = !Mirror;
    SetAngle(360000 - GetAngle());
}

void DXFContour::Scale(double xFactor, double yFactor)
{
    const double scaled = std::round(ScaleFactor * (xFactor + yFactor) / 2.0);
    if (std::isfinite(scaled) && scaled >= std::numeric_limits<std::int32_t>::min() &&
        scaled <= std::numeric_limits<std::int32_t>::max())
        ScaleFactor = static_cast<std::int32_t>(scaled);
}

void DXFContour::Update()
{
    if (!File) {
        ContourCount = 0;
        size_ = Position(0, 0);
        return;
    }
    ContourCount = File->GetContourCount();
    RefOffset = GetFileRefOffset(*this, RefPoint);
    if (UseToolR4InnerR)
        InnerCornerR = toolDiameter_ / 2;
    Element::Update();
    BuildEdgeCaches();
}

Halvorn::Point<long, 3u> DXFContour::GetFileOriginOffset() const
{
    if (!File)
        return {0, 0};
    return {-File->CrossPosition.x, -File->CrossPosition.y};
}

void DXFContour::CheckCrossKind()
{
    if (RefPoint == RefPointKind::ClassSpecific && (!File || !File->HasCross))
        RefPoint = RefPointKind::Centre;
}

void DXFContour::ForgetFile(const hvnFreeFormFile& file)
{
    if (File == &file)
        File = nullptr;
}

wxString DXFContour::GetFileName(const wxString& key, wxWindow*)
{
    hvnContour* file = PickContourFile(GetPanel(), key);
    if (!file)
        return wxString();
    File = file;
    CheckCrossKind();
    Update();
    return file->Name;
}

const std::vector<wxString>* DXFContour::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(Keys, std::size(Keys));
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> DXFContour::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    std::optional<PropertyInfo> info = Element::GetProperty(key, false);
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool readOnly = false;
    if (IsKey(key, L"DXFFile")) {
        const std::int32_t index = panel && File ? panel->GetContourFiles().IndexOf(File) : -1;
        info = PropertyInfo(L"DXFFile", IndexChoice, index, panel ? panel->GetContourFiles().GetNameList() : wxString(),
                            wxString());
    } else if (IsKey(key, L"RefPoint")) {
        wxString labels = GetPropertyDisplayName("RefHPGLList");
        if (File && File->HasCross) {
            labels += "\n" + wxGetTranslation(L"Kreuz in Grafik");
            info = MakeChoiceProperty(L"RefPoint", RefPoint, RefPointValuesWithCross, labels, wxString());
        } else {
            info = MakeChoiceProperty(L"RefPoint", RefPoint, RefPointValues, labels, wxString());
        }
    } else if (IsKey(key, L"AsCavity")) {
        info = PropertyInfo(L"AsCavity", AsCavity, wxString());
    } else if (IsKey(key, L"Depth")) {
        info = PropertyInfo(L"Depth", LengthValue, Depth, unit, wxString());
        readOnly = !AsCavity;
    } else if (IsKey(key, L"Scale")) {
        info = PropertyInfo(L"Scale", Thousandths, ScaleFactor * 100, L"%", wxString());
    } else if (IsKey(key, L"Mirror")) {
        info = PropertyInfo(L"Mirror", Mirror, wxString());
    } else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
    } else if (IsKey(key, L"UseToolR4InnerR")) {
        info = PropertyInfo(L"UseToolR4InnerR", UseToolR4InnerR, wxString());
    } else if (IsKey(key, L"InnerCornerR")) {
        info = PropertyInfo(L"InnerCornerR", LengthValue, InnerCornerR, unit, wxString());
        readOnly = UseToolR4InnerR;
    } else if (IsKey(key, L"ReloadDXF")) {
        const bool present = File && !File->Name.empty() && wxFileName::FileExists(File->Name);
        info = PropertyInfo(L"ReloadDXF", !present, wxString());
        readOnly = !present;
    } else if (IsKey(key, L"ReverseSide")) {
        readOnly = !AsCavity;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool DXFContour::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"DXFFile")) {
        // Only the owning panel's collection names files: without a panel
        // the element keeps what it has.
        if (const std::shared_ptr<ElementPanel> panel = GetPanel()) {
            File = dynamic_cast<hvnContour*>(panel->GetContourFiles().GetFile(value));
            CheckCrossKind();
        }
    } else if (IsKey(key, L"RefPoint")) {
        RefPoint = value;
    } else if (IsKey(key, L"AsCavity")) {
        AsCavity = value != 0;
        if (AsCavity)
            DropBackEdgeMachining();
        else
            flags_ &= ~ElementFlags::ReverseSide;
    } else if (IsKey(key, L"Depth")) {
        Depth = value;
    } else if (IsKey(key, L"Scale")) {
        ScaleFactor = value / 100;
    } else if (IsKey(key, L"Mirror")) {
        Mirror = value != 0;
    } else if (IsKey(key, L"Tool")) {
        toolDiameter_ = value;
    } else if (IsKey(key, L"UseToolR4InnerR")) {
        UseToolR4InnerR = value != 0;
    } else if (IsKey(key, L"InnerCornerR")) {
        InnerCornerR = value;
    }
    return true;
}

const MessageDefs& DXFContour::GetMessageDefs() const
{
    return DXFContourMessageDefs();
}

} // namespace Halvorn::PWCore
