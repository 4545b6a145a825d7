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

// Lengths here are micrometres and angles thousandths of a degree, so 3000 is a 3 mm cutter and
// 60000 an arc of 60 degrees.
constexpr std::int32_t DefaultTool = 3000;
constexpr std::int32_t DefaultArc = 60000;
constexpr std::int32_t HalfTurn = 180000;
constexpr std::int32_t FullTurn = 360000;

} // namespace

SlotCircle::SlotCircle(std::weak_ptr<ElementPanel> panel, const Element* source)
    : CachedEdgeElement(ElementTypeNumber::SlotCircle, std::move(panel))
{
    // With a source the constructor ends here, so none of the defaults below can overwrite copied
    // values.
    if (source) {
        CopyFrom(*source);
        return;
    }
    // Set apart from the other sizes because SetDefaultSize leaves the arc angle alone.
    arcLength_ = DefaultArc;
    SetDefaultSize();
    autoTool_ = true;
    toolDiameter_ = DefaultTool;
    angle_ = 0;
    // Must come last: the corner points, the flags and the edge cache are worked out from the
    // values set above.
    Update();
}

SlotCircle::SlotCircle(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : CachedEdgeElement(ElementTypeNumber::SlotCircle, std::move(panel))
{
    Load(reader, 0);
}

// Copies stored values only. The corner points and the two geometry flags are not carried over;
// UpdateForTool derives them again from the sizes.
bool SlotCircle::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const SlotCircle*>(&source);
    if (!other)
        return false;
    autoTool_ = other->autoTool_;
    innerR_ = other->innerR_;
    width_ = other->width_;
    cornerR_ = other->cornerR_;
    arcLength_ = other->arcLength_;
    // The cache entries are keyed by the four sizes copied above and the edge width, so their keys
    // still match this slot.
    CopyEdgeCache(*other);
    return true;
}

void SlotCircle::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // The fields put below leave byte 33 and bytes 38 to 45 alone, so the zero initialiser is what
    // gives those bytes a fixed value in the record.
    std::uint8_t block[SaveSize] = {};
    PutAutoToolRecordHead(block);
    PutLittleEndian<std::int32_t>(block + 13, innerR_);
    PutLittleEndian<std::int32_t>(block + 17, width_);
    PutLittleEndian<std::int32_t>(block + 21, cornerR_);
    PutLittleEndian<std::int32_t>(block + 25, arcLength_);
    PutLittleEndian<std::int32_t>(block + 29, angle_);
    PutLittleEndian<std::int32_t>(block + 34, toolDiameter_);
    writer.Write(block, sizeof block);
}

// The offsets must stay the same as in DoSave; moving a field in one of them alone breaks reading
// of stored records.
void SlotCircle::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t block[SaveSize];
    ReadExactly(reader, block, sizeof block);
    GetAutoToolRecordHead(block);
    innerR_ = GetLittleEndian<std::int32_t>(block + 13);
    width_ = GetLittleEndian<std::int32_t>(block + 17);
    cornerR_ = GetLittleEndian<std::int32_t>(block + 21);
    arcLength_ = GetLittleEndian<std::int32_t>(block + 25);
    angle_ = GetLittleEndian<std::int32_t>(block + 29);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 34);
    // The record holds no derived data, so the points, flags and edge cache have to be rebuilt
    // from the fields just read.
    Update();
}

// The slot is symmetric about its own direction, so mirroring left to right needs a new angle and
// no change of size. A slot at 30 degrees goes to 180000 - 30000 = 150000, and one at 200 degrees
// hands -20000 to SetAngle.
void SlotCircle::MirrorX()
{
    SetAngle(HalfTurn - angle_);
}

void SlotCircle::Update()
{
    // The corner points come first because GetSurfaces draws from them; a later step that asked
    // for the outline would otherwise get the one of the previous sizes.
    UpdateForTool();
    Element::Update();
    BuildEdgeCaches();
}

// In both unit systems the corner radius is exactly half the width, the largest value DoValidate
// accepts without message 6. The inch sizes are 0.8, 0.15 and 0.075 inch in micrometres.
void SlotCircle::SetDefaultSize()
{
    if (unitSystem_ == UnitInch) {
        innerR_ = 20320;
        width_ = 3810;
        cornerR_ = 1905;
    } else {
        innerR_ = 20000;
        width_ = 4000;
        cornerR_ = 2000;
    }
}

bool SlotCircle::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* slot = dynamic_cast<const SlotCircle*>(&other);
    if (!slot)
        return false;
    if (!WithinTolerance(innerR_, slot->innerR_, tolerance) || !WithinTolerance(width_, slot->width_, tolerance) ||
        !WithinTolerance(toolDiameter_, slot->toolDiameter_, tolerance) ||
        !WithinTolerance(cornerR_, slot->cornerR_, tolerance) ||
        !WithinTolerance(arcLength_, slot->arcLength_, tolerance))
        return false;
    // Widened to 64 bits before subtracting, since the difference of two extreme 32-bit angles
    // would overflow.
    long long d = std::llabs(static_cast<long long>(angle_) - slot->angle_);
    while (d > FullTurn)
        d -= FullTurn;
    return d <= tolerance;
}

void SlotCircle::Scale(double xFactor, double yFactor)
{
    // One common factor keeps the arcs circular. Factors 2.0 and 1.0 give 1.5, which takes an
    // inner radius of 20000 to 30000. The derived points keep their old values until Update runs.
    const double mean = (xFactor + yFactor) / 2.0;
    innerR_ = Halvorn::Detail::RoundToInt32(innerR_ * mean);
    width_ = Halvorn::Detail::RoundToInt32(width_ * mean);
    cornerR_ = Halvorn::Detail::RoundToInt32(cornerR_ * mean);
}

const std::vector<wxString>* SlotCircle::GetPropertyNames(bool exchangeOnly) const
{
    // Built on the first call and shared by later ones; being static, it outlives the call, so its
    // address can be handed on.
    static const PropertyKeyList keys(SlotKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> SlotCircle::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using PropertyKind::LengthValue;
    // Keys the base answers are returned as they are, without passing through AdjustProperty
    // below.
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    if (info)
        return info;
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool readOnly = false;
    if (IsKey(key, L"InnerR"))
        info = PropertyInfo(L"InnerR", LengthValue, innerR_, unit, wxString());
    else if (IsKey(key, L"Width"))
        info = PropertyInfo(L"Width", LengthValue, width_, unit, wxString());
    else if (IsKey(key, L"ArcLength"))
        info = PropertyInfo(L"ArcLength", PropertyKind::Thousandths, arcLength_, L"\u00b0", wxString());
    else if (IsKey(key, L"CornerR"))
        info = PropertyInfo(L"CornerR", LengthValue, cornerR_, unit, wxString());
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
    // The base sees the descriptor first; a key that matches nothing below changes no slot field.
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"InnerR"))
        innerR_ = value;
    else if (IsKey(key, L"Width"))
        width_ = value;
    else if (IsKey(key, L"ArcLength"))
        arcLength_ = value;
    else if (IsKey(key, L"CornerR"))
        cornerR_ = value;
    else if (IsKey(key, L"Tool"))
        toolDiameter_ = value;
    else if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    // Runs after the value is stored so that the choice sees the new sizes. With AutoTool on, a
    // tool diameter set just above can be replaced here.
    ChoosePanelAutoTool(*this);
    return true;
}

} // namespace Halvorn::PWCore
