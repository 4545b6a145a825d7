// The curved slot's data: construction, copying, its record, its
// properties, comparison, scaling and mirroring.
#include "Panel/Elements/SlotCircle.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <cstdlib>

namespace Halvorn::PWCore {

namespace {

const wchar_t* const SlotKeys[] = {L"$X",           L"$Y",        L"$InnerR",   L"$Width", L"$ArcLength",
                                   L"$CornerR",     L"$Angle",    L"$AutoTool", L"$Tool",  L"$MillAfterwards",
                                   L"$HelpElement", L"$ObjectID", L"*"};

constexpr std::int32_t DefaultTool = 3000;
constexpr std::int32_t DefaultArc = 60000;
constexpr std::int32_t HalfTurn = 180000;
constexpr std::int32_t FullTurn = 360000;

} // namespace

SlotCircle::SlotCircle(std::weak_ptr<ElementPanel> panel, const Element* source)
    : CachedEdgeElement(ElementTypeNumber::SlotCircle, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    ArcLength = DefaultArc;
    SetDefaultSize();
    autoTool_ = true;
    toolDiameter_ = DefaultTool;
    angle_ = 0;
    Update();
}

SlotCircle::SlotCircle(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : CachedEdgeElement(ElementTypeNumber::SlotCircle, std::move(panel))
{
    Load(reader, 0);
}

bool SlotCircle::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const SlotCircle*>(&source);
    if (!other)
        return false;
    autoTool_ = other->autoTool_;
    InnerR = other->InnerR;
    Width = other->Width;
    CornerR = other->CornerR;
    ArcLength = other->ArcLength;
    CopyEdgeCache(*other);
    return true;
}

void SlotCircle::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    std::uint8_t block[SaveSize] = {};
    PutAutoToolRecordHead(block);
    PutLittleEndian<std::int32_t>(block + 13, InnerR);
    PutLittleEndian<std::int32_t>(block + 17, Width);
    PutLittleEndian<std::int32_t>(block + 21, CornerR);
    PutLittleEndian<std::int32_t>(block + 25, ArcLength);
    PutLittleEndian<std::int32_t>(block + 29, angle_);
    PutLittleEndian<std::int32_t>(block + 34, toolDiameter_);
    writer.Write(block, sizeof block);
}

void SlotCircle::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t block[SaveSize];
    ReadExactly(reader, block, sizeof block);
    GetAutoToolRecordHead(block);
    InnerR = GetLittleEndian<std::int32_t>(block + 13);
    Width = GetLittleEndian<std::int32_t>(block + 17);
    CornerR = GetLittleEndian<std::int32_t>(block + 21);
    ArcLength = GetLittleEndian<std::int32_t>(block + 25);
    angle_ = GetLittleEndian<std::int32_t>(block + 29);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 34);
    Update();
}

void SlotCircle::MirrorX()
{
    SetAngle(HalfTurn - angle_);
}

void SlotCircle::Update()
{
    UpdateForTool();
    Element::Update();
    BuildEdgeCaches();
}

void SlotCircle::SetDefaultSize()
{
    if (unitSystem_ == UnitInch) {
        InnerR = 20320;
        Width = 3810;
        CornerR = 1905;
    } else {
        InnerR = 20000;
        Width = 4000;
        CornerR = 2000;
    }
}

bool SlotCircle::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* slot = dynamic_cast<const SlotCircle*>(&other);
    if (!slot)
        return false;
    if (!WithinTolerance(InnerR, slot->InnerR, tolerance) || !WithinTolerance(Width, slot->Width, tolerance) ||
        !WithinTolerance(toolDiameter_, slot->toolDiameter_, tolerance) ||
        !WithinTolerance(CornerR, slot->CornerR, tolerance) || !WithinTolerance(ArcLength, slot->ArcLength, tolerance))
        return false;
    long long d = std::llabs(static_cast<long long>(angle_) - slot->angle_);
    while (d > FullTurn)
        d -= FullTurn;
    return d <= tolerance;
}

void SlotCircle::Scale(double xFactor, double yFactor)
{
    const double mean = (xFactor + yFactor) / 2.0;
    InnerR = Halvorn::Detail::RoundToInt32(InnerR * mean);
    Width = Halvorn::Detail::RoundToInt32(Width * mean);
    CornerR = Halvorn::Detail::RoundToInt32(CornerR * mean);
}

const std::vector<wxString>* SlotCircle::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(SlotKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> SlotCircle::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using PropertyKind::LengthValue;
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    if (info)
        return info;
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool readOnly = false;
    if (IsKey(key, L"InnerR"))
        info = PropertyInfo(L"InnerR", LengthValue, InnerR, unit, wxString());
    else if (IsKey(key, L"Width"))
        info = PropertyInfo(L"Width", LengthValue, Width, unit, wxString());
    else if (IsKey(key, L"ArcLength"))
        info = PropertyInfo(L"ArcLength", PropertyKind::Thousandths, ArcLength, L"\u00b0", wxString());
    else if (IsKey(key, L"CornerR"))
        info = PropertyInfo(L"CornerR", LengthValue, CornerR, unit, wxString());
    else if (IsKey(key, L"AutoTool"))
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
        readOnly = autoTool_;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool SlotCircle::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"InnerR"))
        InnerR = value;
    else if (IsKey(key, L"Width"))
        Width = value;
    else if (IsKey(key, L"ArcLength"))
        ArcLength = value;
    else if (IsKey(key, L"CornerR"))
        CornerR = value;
    else if (IsKey(key, L"Tool"))
        toolDiameter_ = value;
    else if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    ChoosePanelAutoTool(*this);
    return true;
}

} // namespace Halvorn::PWCore
