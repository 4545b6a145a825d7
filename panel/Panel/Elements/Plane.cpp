// The pocket's data: construction, copying, its record, its properties,
// comparison, scaling, moving and mirroring.
#include "Panel/Elements/Plane.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <cstdlib>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

// One list serves all shapes; GetProperty marks as read-only what the current shape does not use.
const wchar_t* const PlaneKeys[] = {L"$X",        L"$Y",       L"$Shape",       L"$Diameter",       L"$Height",
                                    L"$Width",    L"$CornerR", L"$InnerD",      L"$InnerH",         L"$InnerR",
                                    L"$InnerW",   L"$InnerX",  L"$InnerY",      L"$Depth",          L"$Angle",
                                    L"$AutoTool", L"$Tool",    L"$ReverseSide", L"$MillAfterwards", L"$HelpElement",
                                    L"$ObjectID", L"*"};

// The shape values in the order the choice offers them.
constexpr std::int32_t ShapeChoices[] = {
    PlaneShape::Circle,         PlaneShape::Rectangle,         PlaneShape::RectangleInRectangle,
    PlaneShape::CircleInCircle, PlaneShape::CircleInRectangle, PlaneShape::RectangleInCircle};

// Cutter diameter of a new pocket in micrometres; it stands when there is no panel to choose a
// tool from, with a corner radius of 1500.
constexpr std::int32_t DefaultTool = 3000;
constexpr std::int32_t HalfTurn = 180000;
constexpr std::int32_t QuarterTurn = 90000;
constexpr std::int32_t FullTurn = 360000;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

} // namespace

// Either copies the source or sets up a circular pocket with default sizes. Both ways end in
// Update, which derives the extents from the shape and size.
Plane::Plane(std::weak_ptr<ElementPanel> panel, const Element* source, const GlobalSettingsRecord* settings)
    : RoundRect(ElementTypeNumber::Plane, std::move(panel))
{
    // The settings passed in count only without a panel. They have to be in place before
    // SetDefaultSize, which depends on the unit system.
    if (settings != nullptr && !GetPanel())
        SetProgramSettings(*settings);
    if (source) {
        CopyFrom(*source);
    } else {
        toolDiameter_ = DefaultTool;
        SetCornerR(DefaultTool / 2);
        angle_ = 0;
        shape_ = PlaneShape::Circle;
        innerR_ = innerX_ = innerY_ = 0;
        SetDefaultSize();
        autoTool_ = true;
    }
    Update();
}

Plane::Plane(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : RoundRect(ElementTypeNumber::Plane, std::move(panel))
{
    Load(reader, 0);
}

bool Plane::CopyData(const Element& source)
{
    // The type number is compared as well as the class, so an object of a derived class with
    // another number is refused before anything changes.
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const Plane*>(&source);
    if (!other)
        return false;
    SetCornerR(other->GetCornerR());
    SetSize(other->GetWidth(), other->GetHeight());
    depth_ = other->depth_;
    innerH_ = other->innerH_;
    innerW_ = other->innerW_;
    innerR_ = other->innerR_;
    innerX_ = other->innerX_;
    innerY_ = other->innerY_;
    shape_ = other->shape_;
    autoTool_ = other->autoTool_;
    return true;
}

// Writes two blocks: the outer shape, depth, tool and island size first, then the island's radius
// and offset. The offsets have to match DoLoad; bytes that no field covers are written as zero.
void Plane::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    std::uint8_t first[FirstBlockSize] = {};
    PutAutoToolRecordHead(first);
    PutLittleEndian<std::int32_t>(first + 13, GetHeight());
    PutLittleEndian<std::int32_t>(first + 17, GetWidth());
    PutLittleEndian<std::int32_t>(first + 21, GetCornerR());
    PutLittleEndian<std::int32_t>(first + 25, angle_);
    PutLittleEndian<std::int32_t>(first + 29, depth_);
    PutLittleEndian<std::int32_t>(first + 33, toolDiameter_);
    // The shape takes only 16 bits, which is why the next field starts at 39.
    PutLittleEndian<std::int16_t>(first + 37, static_cast<std::int16_t>(shape_));
    PutLittleEndian<std::int32_t>(first + 39, innerH_);
    PutLittleEndian<std::int32_t>(first + 43, innerW_);
    writer.Write(first, sizeof first);

    std::uint8_t second[SecondBlockSize] = {};
    PutLittleEndian<std::int32_t>(second, innerR_);
    PutLittleEndian<std::int32_t>(second + 4, innerX_);
    PutLittleEndian<std::int32_t>(second + 8, innerY_);
    writer.Write(second, sizeof second);
}

void Plane::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t first[FirstBlockSize];
    ReadExactly(reader, first, sizeof first);
    GetAutoToolRecordHead(first);
    // The record holds the height at 13 before the width at 17, while SetSize takes the width
    // first.
    SetSize(GetLittleEndian<std::int32_t>(first + 17), GetLittleEndian<std::int32_t>(first + 13));
    SetCornerR(GetLittleEndian<std::int32_t>(first + 21));
    angle_ = GetLittleEndian<std::int32_t>(first + 25);
    depth_ = GetLittleEndian<std::int32_t>(first + 29);
    toolDiameter_ = GetLittleEndian<std::int32_t>(first + 33);
    shape_ = GetLittleEndian<std::int16_t>(first + 37);
    innerH_ = GetLittleEndian<std::int32_t>(first + 39);
    innerW_ = GetLittleEndian<std::int32_t>(first + 43);
    // The second block exists only from this version on; reading it from an older file would
    // consume bytes of whatever follows.
    if (reader.GetVersion() >= SecondBlockVersion) {
        std::uint8_t second[SecondBlockSize];
        ReadExactly(reader, second, sizeof second);
        innerR_ = GetLittleEndian<std::int32_t>(second);
        innerX_ = GetLittleEndian<std::int32_t>(second + 4);
        innerY_ = GetLittleEndian<std::int32_t>(second + 8);
    } else {
        innerR_ = innerX_ = innerY_ = 0;
        // Older files kept a rectangular island's radius in the corner
        // radius field; the outer corners were the cutter's.
        if (PlaneShape::HasRectangularIsland(shape_)) {
            // The radius has to be moved before SetCornerR overwrites it. A stored radius of 2000
            // with a 3000 cutter becomes an island radius of 2000 and outer corners of 1500.
            innerR_ = GetCornerR();
            SetCornerR(toolDiameter_ / 2);
        }
    }
    // The extents are not part of the record and are derived anew from the loaded values.
    Update();
}

// Mirroring reverses the sense of the turn, and the island's offset changes sign along one axis
// only; MirrorY does the same with the other offset.
void Plane::MirrorX()
{
    SetAngle(FullTurn - GetAngle());
    innerX_ = -innerX_;
}

void Plane::MirrorY()
{
    SetAngle(FullTurn - GetAngle());
    innerY_ = -innerY_;
}

// Derives the size, reference offset and turned extents, and has to run after changes to shape or
// size.
void Plane::Update()
{
    if (PlaneShape::HasRectangularOuter(shape_)) {
        RoundRect::Update();
        return;
    }
    // A round pocket uses the height as its diameter and ignores the stored width. Its extents do
    // not depend on the angle, so RoundRect's calculation is passed over. Halving drops a
    // remainder: height 10001 gives 5000.
    const long half = GetHeight() / 2;
    size_ = Position(GetHeight(), GetHeight());
    refOffset_ = Position(half, half);
    turnedMin_ = Position(-half, -half);
    turnedMax_ = Position(half, half);
    Element::Update();
}

// Inch pockets start at 0.4 inch (10160) with a 0.2 inch island (5080), metric ones at 10 mm and 5
// mm.
void Plane::SetDefaultSize()
{
    if (unitSystem_ == UnitInch) {
        SetSize(10160, 10160);
        innerH_ = innerW_ = 5080;
    } else {
        SetSize(10000, 10000);
        innerH_ = innerW_ = 5000;
    }
    depth_ = 0;
    // The tool is looked up while the corner radius is half the metric default side; afterwards
    // the radius follows the cutter, as a cutter cannot leave a smaller inside corner than its own
    // radius.
    SetCornerR(5000);
    if (GetPanel())
        SetTool(FindAutoTool(ElementPanel::GetDefaultToolTable(GetProgramSettings())),
                ElementPanel::GetDefaultToolTable(GetProgramSettings()));
    SetCornerR(toolDiameter_ / 2);
}

bool Plane::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* pocket = dynamic_cast<const Plane*>(&other);
    if (!pocket)
        return false;
    if (shape_ != pocket->shape_ || !WithinTolerance(depth_, pocket->depth_, tolerance) ||
        !WithinTolerance(GetHeight(), pocket->GetHeight(), tolerance))
        return false;
    // A difference in width is ignored for round pockets, where the width is only a leftover
    // value.
    if (!WithinTolerance(GetWidth(), pocket->GetWidth(), tolerance) && PlaneShape::HasRectangularOuter(shape_))
        return false;
    // The island's height or diameter counts for shapes numbered above Rectangle, its width only
    // for a rectangular island. Plain circles and rectangles may carry different unused island
    // values and still be equal.
    if (!WithinTolerance(innerH_, pocket->innerH_, tolerance)) {
        if (shape_ > PlaneShape::Rectangle)
            return false;
    } else if (!WithinTolerance(innerW_, pocket->innerW_, tolerance) && PlaneShape::HasRectangularIsland(shape_)) {
        return false;
    }
    if (!WithinTolerance(GetCornerR(), pocket->GetCornerR(), tolerance) ||
        !WithinTolerance(innerR_, pocket->innerR_, tolerance) ||
        !WithinTolerance(toolDiameter_, pocket->toolDiameter_, tolerance))
        return false;
    long long d = std::llabs(static_cast<long long>(angle_) - pocket->angle_);
    while (d > HalfTurn)
        d -= HalfTurn;
    return d <= tolerance;
}

// Separate factors for x and y keep the shape only when its sides are parallel to the panel's axes
// and no circle is involved, which a stretch would turn into an ellipse.
bool Plane::IsFreelyScalable() const
{
    return angle_ % QuarterTurn == 0 && (shape_ == PlaneShape::Rectangle || shape_ == PlaneShape::RectangleInRectangle);
}

void Plane::Scale(double xFactor, double yFactor)
{
    // The default for all other pockets is the mean of both factors: 2 and 1 scale width and
    // height by 1.5 alike.
    double fx = (xFactor + yFactor) / 2.0;
    double fy = fx;
    if (IsFreelyScalable()) {
        // At 90 or 270 degrees the pocket's width lies along the panel's y axis, so the factors
        // change places. Factors x = 2 and y = 1 then leave the width and double the height.
        const bool quarter = angle_ % HalfTurn != 0;
        fx = quarter ? yFactor : xFactor;
        fy = quarter ? xFactor : yFactor;
    }
    SetSize(Round(GetWidth() * fx), Round(GetHeight() * fy));
    // In admin mode the outer shape is scaled alone and the island keeps its size.
    if (!InAdminMode()) {
        innerW_ = Round(innerW_ * fx);
        innerH_ = Round(innerH_ * fy);
    }
}

void Plane::MoveTo(const Position& point)
{
    if (InAdminMode()) {
        // The island stays where it is on the panel.
        const Position old = GetPosition();
        // The offset is relative to the pocket's position, so it takes up the move in reverse.
        // Moving x from 10000 to 12000 turns an offset of 500 into -1500, and the island remains
        // at 10500.
        innerX_ = static_cast<std::int32_t>(innerX_ + old.x - point.x);
        innerY_ = static_cast<std::int32_t>(innerY_ + old.y - point.y);
    }
    SetPosition(point);
}

const std::vector<wxString>* Plane::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(PlaneKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

// Starts from the base class's answer and replaces it for the pocket's own keys. Values the shape
// does not use are still delivered, but flagged read-only for AdjustProperty to handle.
std::optional<PropertyInfo> Plane::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PlaneShape;
    using PropertyKind::LengthValue;
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(GetLengthUnit(*this));
    const bool roundOuter = HasRoundOuter(shape_);
    // True for shapes without an island too, so height, width and radius of the island are open
    // only for a rectangular one.
    const bool noRectangleIsland = shape_ == Circle || shape_ == Rectangle || HasRoundIsland(shape_);
    bool readOnly = false;
    const auto length = [&](const wchar_t* name, std::int32_t value, bool inactive) {
        info = PropertyInfo(name, LengthValue, value, unit, wxString());
        readOnly = inactive;
    };
    // Keeps the base class's property and only locks it, since turning a circle, or a circle
    // within a circle, changes nothing in its outline.
    if (IsKey(key, L"Angle")) {
        readOnly = shape_ == Circle || shape_ == CircleInCircle;
    } else if (IsKey(key, L"Shape")) {
        info = MakeChoiceProperty(L"Shape", shape_, ShapeChoices, GetPropertyDisplayName(L"PlaneShape"), wxString());
    } else if (IsKey(key, L"Diameter")) {
        // Diameter and Height show the same stored value; exactly one of the two can be edited,
        // depending on the outer shape.
        length(L"Diameter", GetHeight(), !roundOuter);
    } else if (IsKey(key, L"Height")) {
        length(L"Height", GetHeight(), roundOuter);
    } else if (IsKey(key, L"Width")) {
        length(L"Width", GetWidth(), roundOuter);
    } else if (IsKey(key, L"InnerD")) {
        length(L"InnerD", innerH_, !HasRoundIsland(shape_));
    } else if (IsKey(key, L"InnerH")) {
        length(L"InnerH", innerH_, noRectangleIsland);
    } else if (IsKey(key, L"InnerW")) {
        length(L"InnerW", innerW_, noRectangleIsland);
    } else if (IsKey(key, L"InnerR")) {
        length(L"InnerR", innerR_, noRectangleIsland);
    } else if (IsKey(key, L"InnerX")) {
        length(L"InnerX", innerX_, shape_ == Circle || shape_ == Rectangle);
    } else if (IsKey(key, L"InnerY")) {
        length(L"InnerY", innerY_, shape_ == Circle || shape_ == Rectangle);
    } else if (IsKey(key, L"Depth")) {
        length(L"Depth", depth_, false);
    } else if (IsKey(key, L"CornerR")) {
        length(L"CornerR", GetCornerR(), roundOuter);
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
        // With automatic choice on, the tool is shown but cannot be picked by hand.
        readOnly = autoTool_;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool Plane::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"Shape"))
        shape_ = value;
    // Diameter changes only the height. The width is kept, so a switch back to a rectangular shape
    // finds the old one again.
    if (IsKey(key, L"Diameter") || IsKey(key, L"Height"))
        SetSize(GetWidth(), value);
    if (IsKey(key, L"Width"))
        SetSize(value, GetHeight());
    if (IsKey(key, L"InnerD") || IsKey(key, L"InnerH"))
        innerH_ = value;
    if (IsKey(key, L"InnerW"))
        innerW_ = value;
    if (IsKey(key, L"InnerR"))
        innerR_ = value;
    if (IsKey(key, L"InnerX"))
        innerX_ = value;
    if (IsKey(key, L"InnerY"))
        innerY_ = value;
    if (IsKey(key, L"Depth")) {
        // The new depth has to be stored first, because GetEffectiveDepth below reads it from the
        // element.
        depth_ = value;
        // Only a tool chosen by hand is checked here; an automatic one is left to the call at the
        // end. Without a panel there is no check.
        if (!autoTool_ && GetPanel()) {
            const ToolTable& tools = ElementPanel::GetDefaultToolTable(GetProgramSettings());
            const std::int32_t depth = GetEffectiveDepth(*this);
            // Lower and upper bound are the same, so this asks for a cutter of exactly the current
            // diameter that reaches the depth.
            if (tools.FindTool(toolDiameter_, toolDiameter_, ToolKind::Cutter, depth) < 0) {
                // Without any cutter that reaches the depth the tool stays;
                // the validation reports it.
                const std::int32_t smallest = tools.FindSmallestTool(toolDiameter_, ToolKind::Cutter, depth);
                if (smallest >= 0) {
                    // The element stores the tool's diameter and not its index, so the choice does
                    // not hang on the order of the tool table.
                    toolDiameter_ = tools.GetTool(smallest).Durchmesser;
                    wxLogMessage("%s", wxGetTranslation(L"Das Werkzeug steht für die neue Tiefe nicht mehr zur "
                                                        L"verfügung. Es wurde ein neues Werzeug ausgewählt."));
                }
            }
        }
    }
    if (IsKey(key, L"CornerR"))
        SetCornerR(value);
    if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    if (IsKey(key, L"Tool"))
        toolDiameter_ = value;
    // Runs after every key, since shape, sizes, radii and depth can all change which cutter fits,
    // and so can switching the automatic choice on.
    ChoosePanelAutoTool(*this);
    return true;
}

} // namespace Halvorn::PWCore
