// The D-hole's data: construction, copying, its record, its properties, the
// automatic tool, comparison, scaling and mirroring.
#include "Panel/Elements/DHole.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <algorithm>
#include <cstdlib>

namespace Halvorn::PWCore {

namespace {

const wchar_t* const DHoleKeys[] = {L"$X",           L"$Y",        L"$Shape",    L"$Diameter", L"$Width",
                                    L"$Height",      L"$Angle",    L"$AutoTool", L"$Tool",     L"$MillAfterwards",
                                    L"$HelpElement", L"$ObjectID", L"*"};

// Shape 2 is not offered, but a shape that is loaded or set is not checked against this list.
constexpr std::int32_t ShapeChoices[] = {0, 1, 3};

constexpr std::int32_t DefaultTool = 3000;
constexpr std::int32_t HalfTurn = 180000;
constexpr std::int32_t FullTurn = 360000;
// Above this narrowest measure the largest automatic cutter is searched
// whatever the flats leave of the circle.
constexpr std::int32_t WideOpening = 8001;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

} // namespace

// With a source, CopyFrom does the work and the defaults below are skipped. Otherwise tool, angle
// and size are set before Update, which derives the corner points from them. The virtual calls in
// here reach DHole's own versions, even for a class derived from it.
DHole::DHole(std::weak_ptr<ElementPanel> panel, const Element* source)
    : Element(ElementTypeNumber::DHole, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    autoTool_ = true;
    toolDiameter_ = DefaultTool;
    angle_ = 0;
    SetDefaultSize();
    Update();
}

DHole::DHole(std::weak_ptr<ElementPanel> panel, TCodeRead& reader) : Element(ElementTypeNumber::DHole, std::move(panel))
{
    Load(reader, 0);
}

// Both tests come before the first assignment, so a false result leaves these fields unchanged.
// Angle and tool are not copied here, nor are the points and flags that UpdateForTool derives.
bool DHole::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const DHole*>(&source);
    if (!other)
        return false;
    diameter_ = other->diameter_;
    width_ = other->width_;
    height_ = other->height_;
    shape_ = other->shape_;
    autoTool_ = other->autoTool_;
    return true;
}

void DHole::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // Zeroed because byte 26 and bytes 35 to 38 get no value from the field writes below, and the
    // whole block goes to the writer.
    std::uint8_t block[SaveSize] = {};
    PutAutoToolRecordHead(block);
    PutLittleEndian<std::int32_t>(block + 13, diameter_);
    PutLittleEndian<std::int32_t>(block + 17, width_);
    PutLittleEndian<std::int32_t>(block + 21, angle_);
    PutLittleEndian<std::int8_t>(block + 25, static_cast<std::int8_t>(shape_));
    PutLittleEndian<std::int32_t>(block + 27, toolDiameter_);
    PutLittleEndian<std::int32_t>(block + 31, height_);
    writer.Write(block, sizeof block);
}

void DHole::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t block[SaveSize];
    // Reads the whole block before a field is set, so a record that ends early throws with the
    // sizes untouched.
    ReadExactly(reader, block, sizeof block);
    GetAutoToolRecordHead(block);
    diameter_ = GetLittleEndian<std::int32_t>(block + 13);
    width_ = GetLittleEndian<std::int32_t>(block + 17);
    angle_ = GetLittleEndian<std::int32_t>(block + 21);
    shape_ = GetLittleEndian<std::int8_t>(block + 25);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 27);
    height_ = GetLittleEndian<std::int32_t>(block + 31);
    // Last, since the derived points need size, shape and tool together.
    Update();
}

void DHole::MirrorX()
{
    // Turns a single flat to the other side: 30000 becomes 150000, and a flat at 0 moves to
    // 180000.
    SetAngle(HalfTurn - angle_);
}

void DHole::Update()
{
    // First, so that the base's Update finds points and flags that fit the current sizes.
    UpdateForTool();
    Element::Update();
}

void DHole::SetDefaultSize()
{
    if (unitSystem_ == UnitInch) {
        diameter_ = 10160;
        width_ = 7620;
    } else {
        diameter_ = 10000;
        width_ = 8000;
    }
}

std::int32_t DHole::FindAutoTool(const ToolTable& tools) const
{
    // Also keeps the ratio below from dividing by zero.
    if (diameter_ == 0)
        return -1;
    std::int32_t m = std::min(diameter_, width_);
    if (shape_ == 3)
        m = std::min(m, height_);
    // What the flats leave of the circle: the distance from a flat to the
    // far side over the diameter.
    const double ratio = static_cast<double>(m) / diameter_;
    // With one flat the width already runs to the far side of the circle. With flats on both sides
    // a flat lies m / 2 from the centre and the far side half a diameter beyond it, hence 0.5 +
    // 0.5 * ratio. A width of 7000 on 10000 gives 0.7 and 2500 for shape 0, but 0.85 and 3000 for
    // shape 1.
    const double q = shape_ <= 0 ? ratio : 0.5 + 0.5 * ratio;
    std::int32_t largest = q >= 0.8 ? 3000 : q >= 0.7 ? 2500 : 2000;
    if (m >= WideOpening)
        largest = 3000;
    // The cutter may not be wider than the narrowest measure: a width of 1500 limits the search to
    // 1500.
    largest = std::min(largest, m);
    return tools.FindTool(0, largest, ToolKind::Cutter, GetEffectiveDepth(*this));
}

bool DHole::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* hole = dynamic_cast<const DHole*>(&other);
    if (!hole || shape_ != hole->shape_)
        return false;
    if (!WithinTolerance(width_, hole->width_, tolerance) || !WithinTolerance(diameter_, hole->diameter_, tolerance) ||
        !WithinTolerance(toolDiameter_, hole->toolDiameter_, tolerance))
        return false;
    // Widened to 64 bits, so the difference of two int32 angles cannot overflow.
    long long d = std::llabs(static_cast<long long>(angle_) - hole->angle_);
    // Two and four flats look the same after half a turn, one flat only
    // after a whole turn.
    const long long period = shape_ == 1 || shape_ == 3 ? HalfTurn : shape_ == 0 ? FullTurn : 0;
    // Period 0 belongs to the other shape values; testing for it keeps the loop from running
    // forever. With two flats a difference of 190000 comes down to 10000.
    while (period != 0 && d > period)
        d -= period;
    return d <= tolerance;
}

void DHole::Scale(double xFactor, double yFactor)
{
    const double mean = (xFactor + yFactor) / 2.0;
    if (IsFreelyScalable()) {
        // At multiples of 90 degrees a remainder here means an odd quarter turn, for negative
        // angles too, and the width then lies along y. At 90000 with factors 2 and 1, fx is 1 and
        // fy is 2: for shape 0 the width stays and the diameter doubles.
        const bool quarter = angle_ % HalfTurn != 0;
        const double fx = quarter ? yFactor : xFactor;
        const double fy = quarter ? xFactor : yFactor;
        width_ = Round(width_ * fx);
        if (shape_ == 3) {
            height_ = Round(height_ * fy);
            // Four flats tie the circle to both axes, so it takes the mean: factors 1 and 2 turn
            // 10000 into 15000.
            diameter_ = Round(diameter_ * (fx + fy) / 2.0);
        } else {
            diameter_ = Round(diameter_ * fy);
        }
    } else {
        width_ = Round(width_ * mean);
        height_ = Round(height_ * mean);
        diameter_ = Round(diameter_ * mean);
    }
}

const std::vector<wxString>* DHole::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(DHoleKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> DHole::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using PropertyKind::LengthValue;
    // Not an early return: a key tested below replaces what the base answered, and other keys keep
    // the base's descriptor.
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool readOnly = false;
    if (IsKey(key, L"Diameter")) {
        info = PropertyInfo(L"Diameter", LengthValue, diameter_, unit, wxString());
    } else if (IsKey(key, L"Width")) {
        info = PropertyInfo(L"Width", LengthValue, width_, unit, wxString());
    } else if (IsKey(key, L"Height")) {
        info = PropertyInfo(L"Height", LengthValue, height_, unit, wxString());
        readOnly = shape_ <= 1;
    } else if (IsKey(key, L"Shape")) {
        info = MakeChoiceProperty(L"Shape", shape_, ShapeChoices, GetPropertyDisplayName(L"DHoleShape"), wxString());
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
        readOnly = autoTool_;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool DHole::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"Diameter"))
        diameter_ = value;
    if (IsKey(key, L"Width"))
        width_ = value;
    if (IsKey(key, L"Height"))
        height_ = value;
    if (IsKey(key, L"Shape"))
        shape_ = value;
    if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    if (IsKey(key, L"Tool"))
        toolDiameter_ = value;
    // Comes after the fields are stored, since a new size or shape may call for another cutter.
    // Switching AutoTool on therefore picks a tool at once.
    ChoosePanelAutoTool(*this);
    return true;
}

} // namespace Halvorn::PWCore
