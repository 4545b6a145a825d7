// The rectangular cut-out's data: construction, copying, its record, its
// properties, the automatic tool, comparison, scaling and mirroring.
#include "Panel/Elements/RectHole.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"

#include <cmath>
#include <cstdlib>

namespace Halvorn::PWCore {

namespace {

// Keys that GetProperty does not match itself, such as $X or $ObjectID, are answered by
// Element::GetProperty.
const wchar_t* const RectHoleKeys[] = {
    L"$X",           L"$Y",        L"$Height",   L"$Width",     L"$CornerR",    L"$Angle",
    L"$AutoTool",    L"$Tool",     L"$Triangle", L"$AngleLeft", L"$AngleRight", L"$MillAfterwards",
    L"$HelpElement", L"$ObjectID", L"*"};

constexpr std::int32_t DefaultTool = 3000;
// The automatic cutter stays this much below the smaller side.
constexpr std::int32_t SideClearance = 400;
constexpr std::int32_t MillingTools = 1;
constexpr std::int32_t HalfTurn = 180000;
constexpr std::int32_t QuarterTurn = 90000;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

} // namespace

RectHole::RectHole(std::weak_ptr<ElementPanel> panel, const Element* source)
    : RoundRect(ElementTypeNumber::RectHole, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    // Only a starting value: in a panel, SetDefaultSize puts the automatic choice in its place,
    // and the 3 mm cutter stays when there is no panel or none fits.
    toolDiameter_ = DefaultTool;
    SetDefaultSize();
    angle_ = 0;
    autoTool_ = true;
    triangle_ = false;
    angleLeft_ = angleRight_ = 0;
    // Comes last because the corner points and the outline are derived from the sizes, side angles
    // and tool set above.
    Update();
}

RectHole::RectHole(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : RoundRect(ElementTypeNumber::RectHole, std::move(panel))
{
    Load(reader, 0);
}

namespace {

// The pocket's shape, checked before the element is built.
const Plane& RectangularPocket(const Plane& pocket)
{
    if (!PlaneShape::HasRectangularOuter(pocket.GetPocketShape()))
        throw Halvorn::RuntimeError("Need to check if this is correct!");
    // Handing the pocket back lets the check run inside the base initialiser, so a wrong shape
    // throws before GetPanel is called and before RoundRect is built.
    return pocket;
}

} // namespace

RectHole::RectHole(const Plane& pocket) : RoundRect(ElementTypeNumber::RectHole, RectangularPocket(pocket).GetPanel())
{
    unitSystem_ = pocket.GetUnitSystem();
    angle_ = pocket.GetAngle();
    SetSize(pocket.GetWidth(), pocket.GetHeight());
    position_ = pocket.GetPosition();
    SetCornerR(pocket.GetCornerR());
    // The diameter follows the radius as stored: a corner radius of 1500 gives a cutter of 3000.
    toolDiameter_ = 2 * GetCornerR();
    autoTool_ = pocket.IsAutoTool();
    angleLeft_ = angleRight_ = 0;
    triangle_ = false;
    // May replace the diameter just set. It has to follow the sizes, the corner radius and
    // autoTool_, because the choice depends on all of them.
    ChoosePanelAutoTool(*this);
    if (pocket.HasActiveBevel())
        CreateBevel(pocket.GetBevel());
    Update();
}

// The corner and tangent points are not copied. They are derived data, which UpdateForTool
// computes again from the sizes, side angles and tool.
bool RectHole::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const RectHole*>(&source);
    if (!other)
        return false;
    SetCornerR(other->GetCornerR());
    SetSize(other->GetWidth(), other->GetHeight());
    slanted_ = other->slanted_;
    triangle_ = other->triangle_;
    angleLeft_ = other->angleLeft_;
    angleRight_ = other->angleRight_;
    autoTool_ = other->autoTool_;
    return true;
}

// The fields after the head are seven 32-bit values from byte 13 to byte 40, which fills SaveSize
// exactly. DoLoad reads the same offsets, so a change to one must be made in the other.
void RectHole::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    std::uint8_t block[SaveSize] = {};
    PutAutoToolRecordHead(block);
    PutLittleEndian<std::int32_t>(block + 13, GetHeight());
    PutLittleEndian<std::int32_t>(block + 17, GetWidth());
    PutLittleEndian<std::int32_t>(block + 21, GetCornerR());
    PutLittleEndian<std::int32_t>(block + 25, angle_);
    PutLittleEndian<std::int32_t>(block + 29, toolDiameter_);
    PutLittleEndian<std::int32_t>(block + 33, angleLeft_);
    // A triangle has no field of its own in the record. Its right angle can be given up for the
    // marker because UpdateForTool derives it from the sizes and the left angle.
    PutLittleEndian<std::int32_t>(block + 37, triangle_ ? TriangleMarker : angleRight_);
    writer.Write(block, sizeof block);
}

void RectHole::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t block[SaveSize];
    ReadExactly(reader, block, sizeof block);
    GetAutoToolRecordHead(block);
    // The record holds the height before the width while SetSize takes the width first, hence
    // offset 17 ahead of 13.
    SetSize(GetLittleEndian<std::int32_t>(block + 17), GetLittleEndian<std::int32_t>(block + 13));
    SetCornerR(GetLittleEndian<std::int32_t>(block + 21));
    angle_ = GetLittleEndian<std::int32_t>(block + 25);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 29);
    angleLeft_ = GetLittleEndian<std::int32_t>(block + 33);
    angleRight_ = GetLittleEndian<std::int32_t>(block + 37);
    // For a triangle angleRight_ still holds the marker at this point. The Update below replaces
    // it with the computed lean, so it must not be left out.
    triangle_ = angleRight_ == TriangleMarker;
    Update();
}

void RectHole::MirrorX()
{
    // Mirroring reverses the sense of rotation: 30000 becomes 330000.
    SetAngle(360000 - angle_);
    // The signs stay because a positive lean points outwards on either side. For a triangle the
    // derived right angle moves to the left, and the next UpdateForTool computes the other one: a
    // 10 x 10 mm triangle with leans of 0 and -45 degrees ends up with about -45 and 0.
    std::swap(angleLeft_, angleRight_);
}

void RectHole::SetDefaultSize()
{
    if (unitSystem_ == UnitInch) {
        SetSize(10160, 10160);
        SetCornerR(1905);
    } else {
        SetSize(10000, 10000);
        SetCornerR(1500);
    }
    // The sizes and the corner radius must be set before this, since FindAutoTool reads them.
    // Without a panel the tool is left alone.
    if (GetPanel())
        SetTool(FindAutoTool(ElementPanel::GetDefaultToolTable(GetProgramSettings())),
                ElementPanel::GetDefaultToolTable(GetProgramSettings()));
}

// Works in two passes: first it derives a target diameter from the corner radius and the opening,
// then it searches the table for that target and, failing that, for the full smaller side.
std::int32_t RectHole::FindAutoTool(const ToolTable& tools) const
{
    const std::int32_t depth = GetEffectiveDepth(*this);
    const std::int32_t smaller = std::min(GetHeight(), GetWidth());
    const std::int32_t limit = smaller - SideClearance;
    const std::int32_t twice = 2 * GetCornerR();
    std::int32_t target = twice;
    // The corner radius asks for a cutter too wide for the opening. At 3000 x 10000 with a radius
    // of 1500, twice is 3000 and limit 2600, so the target becomes 2600.
    if (twice >= limit) {
        target = limit;
    } else {
        // Without any cutter that reaches the depth the target stays twice
        // the corner radius.
        const std::int32_t smallest = tools.FindSmallestTool(0, MillingTools, depth);
        if (smallest >= 0) {
            const std::int32_t m = tools.GetTool(smallest).Durchmesser;
            // The corners are tighter than any usable cutter can mill, so the target is raised to
            // the smallest one. With a 10000 square, a radius of 500 and a smallest cutter of
            // 2000, the target goes from 1000 to 2000.
            if (twice < m && m < smaller)
                target = m;
        }
    }
    const std::int32_t found = tools.FindTool(0, target, MillingTools, depth);
    if (found >= 0)
        return found;
    // The second pass gives up the clearance: in an opening 3000 wide a cutter of 2800 is refused
    // for the target of 2600 but accepted here. A negative result tells the caller that nothing
    // fits.
    return tools.FindTool(0, smaller, MillingTools, depth);
}

bool RectHole::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* hole = dynamic_cast<const RectHole*>(&other);
    if (!hole)
        return false;
    const auto near = [tolerance](std::int32_t a, std::int32_t b) { return WithinTolerance(a, b, tolerance); };
    if (!near(GetWidth(), hole->GetWidth()) || !near(GetHeight(), hole->GetHeight()) ||
        !near(GetCornerR(), hole->GetCornerR()) || !near(toolDiameter_, hole->toolDiameter_) ||
        !near(angleLeft_, hole->angleLeft_) || !near(angleRight_, hole->angleRight_))
        return false;
    // Widened to 64 bits so that the difference of two extreme angles cannot overflow.
    long long d = std::llabs(static_cast<long long>(angle_) - hole->angle_);
    while (d > HalfTurn)
        d -= HalfTurn;
    return d <= tolerance;
}

bool RectHole::IsFreelyScalable() const
{
    // Only at quarter turns does each side follow a single axis, and a leaning side would need a
    // new angle under unequal factors. Negative multiples pass too, as -90000 % 90000 is 0.
    return angle_ % QuarterTurn == 0 && angleLeft_ == 0 && angleRight_ == 0;
}

void RectHole::Scale(double xFactor, double yFactor)
{
    if (IsFreelyScalable()) {
        // With multiples of 90 degrees assured, a remainder means 90 or 270 degrees, where the
        // width runs along y. A width of 20000 and height of 10000 at 90 degrees, scaled by 2 in x
        // and 1 in y, become 20000 and 20000.
        const bool quarter = angle_ % HalfTurn != 0;
        SetSize(Round(GetWidth() * (quarter ? yFactor : xFactor)), Round(GetHeight() * (quarter ? xFactor : yFactor)));
    } else {
        // One common factor keeps the proportions, and with them the side angles: factors 2 and 1
        // scale both sizes by 1.5. The corner radius is not scaled in either branch.
        const double mean = (xFactor + yFactor) / 2.0;
        SetSize(Round(GetWidth() * mean), Round(GetHeight() * mean));
    }
}

const std::vector<wxString>* RectHole::GetPropertyNames(bool exchangeOnly) const
{
    // Built on the first call and shared by all cut-outs, so the list outlives the element that
    // was asked.
    static const PropertyKeyList keys(RectHoleKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> RectHole::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    // The base is asked first, but its answer counts only for keys that none of the branches below
    // matches.
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool readOnly = false;
    if (IsKey(key, L"Height")) {
        info = PropertyInfo(L"Height", LengthValue, GetHeight(), unit, wxString());
    } else if (IsKey(key, L"Width")) {
        info = PropertyInfo(L"Width", LengthValue, GetWidth(), unit, wxString());
    } else if (IsKey(key, L"CornerR")) {
        info = PropertyInfo(L"CornerR", LengthValue, GetCornerR(), unit, wxString());
    } else if (IsKey(key, L"AngleLeft")) {
        info = PropertyInfo(L"AngleLeft", Thousandths, angleLeft_, L"\u00b0", wxString());
    } else if (IsKey(key, L"AngleRight")) {
        info = PropertyInfo(L"AngleRight", Thousandths, angleRight_, L"\u00b0", wxString());
        // A triangle's right angle is computed by UpdateForTool, so an entered value would be
        // overwritten.
        readOnly = triangle_;
    } else if (IsKey(key, L"Triangle")) {
        info = PropertyInfo(L"Triangle", triangle_, wxString());
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
        readOnly = autoTool_;
    } else if (info) {
        // Keys known only to the base go back as it gave them, without AdjustProperty. A key known
        // to neither goes on to AdjustProperty with an empty info.
        return info;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool RectHole::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"Height"))
        SetSize(GetWidth(), value);
    else if (IsKey(key, L"Width"))
        SetSize(value, GetHeight());
    else if (IsKey(key, L"CornerR"))
        SetCornerR(value);
    else if (IsKey(key, L"AngleLeft"))
        angleLeft_ = value;
    else if (IsKey(key, L"AngleRight"))
        angleRight_ = value;
    else if (IsKey(key, L"Triangle"))
        triangle_ = value != 0;
    else if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    else if (IsKey(key, L"Tool"))
        toolDiameter_ = value;
    // Runs after the value is stored, since the sizes and the corner radius feed the choice. A
    // diameter entered for Tool can therefore be replaced at once while AutoTool is on.
    ChoosePanelAutoTool(*this);
    return true;
}

} // namespace Halvorn::PWCore
