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

const wchar_t* const PlaneKeys[] = {L"$X",        L"$Y",       L"$Shape",       L"$Diameter",       L"$Height",
                                    L"$Width",    L"$CornerR", L"$InnerD",      L"$InnerH",         L"$InnerR",
                                    L"$InnerW",   L"$InnerX",  L"$InnerY",      L"$Depth",          L"$Angle",
                                    L"$AutoTool", L"$Tool",    L"$ReverseSide", L"$MillAfterwards", L"$HelpElement",
                                    L"$ObjectID", L"*"};

// The shape values in the order the choice offers them.
constexpr std::int32_t ShapeChoices[] = {
    PlaneShape::Circle,         PlaneShape::Rectangle,         PlaneShape::RectangleInRectangle,
    PlaneShape::CircleInCircle, PlaneShape::CircleInRectangle, PlaneShape::RectangleInCircle};

constexpr std::int32_t DefaultTool = 3000;
constexpr std::int32_t HalfTurn = 180000;
constexpr std::int32_t QuarterTurn = 90000;
constexpr std::int32_t FullTurn = 360000;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

} // namespace

Plane::Plane(std::weak_ptr<ElementPanel> panel, const Element* source)
    : RoundRect(ElementTypeNumber::Plane, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
    } else {
        toolDiameter_ = DefaultTool;
        CornerR = DefaultTool / 2;
        angle_ = 0;
        Shape = PlaneShape::Circle;
        InnerR = InnerX = InnerY = 0;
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
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const Plane*>(&source);
    if (!other)
        return false;
    CornerR = other->CornerR;
    Height = other->Height;
    Width = other->Width;
    Depth = other->Depth;
    InnerH = other->InnerH;
    InnerW = other->InnerW;
    InnerR = other->InnerR;
    InnerX = other->InnerX;
    InnerY = other->InnerY;
    Shape = other->Shape;
    autoTool_ = other->autoTool_;
    return true;
}

void Plane::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    std::uint8_t first[FirstBlockSize] = {};
    PutAutoToolRecordHead(first);
    PutLittleEndian<std::int32_t>(first + 13, Height);
    PutLittleEndian<std::int32_t>(first + 17, Width);
    PutLittleEndian<std::int32_t>(first + 21, CornerR);
    PutLittleEndian<std::int32_t>(first + 25, angle_);
    PutLittleEndian<std::int32_t>(first + 29, Depth);
    PutLittleEndian<std::int32_t>(first + 33, toolDiameter_);
    PutLittleEndian<std::int16_t>(first + 37, static_cast<std::int16_t>(Shape));
    PutLittleEndian<std::int32_t>(first + 39, InnerH);
    PutLittleEndian<std::int32_t>(first + 43, InnerW);
    writer.Write(first, sizeof first);

    std::uint8_t second[SecondBlockSize] = {};
    PutLittleEndian<std::int32_t>(second, InnerR);
    PutLittleEndian<std::int32_t>(second + 4, InnerX);
    PutLittleEndian<std::int32_t>(second + 8, InnerY);
    writer.Write(second, sizeof second);
}

void Plane::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t first[FirstBlockSize];
    ReadExactly(reader, first, sizeof first);
    GetAutoToolRecordHead(first);
    Height = GetLittleEndian<std::int32_t>(first + 13);
    Width = GetLittleEndian<std::int32_t>(first + 17);
    CornerR = GetLittleEndian<std::int32_t>(first + 21);
    angle_ = GetLittleEndian<std::int32_t>(first + 25);
    Depth = GetLittleEndian<std::int32_t>(first + 29);
    toolDiameter_ = GetLittleEndian<std::int32_t>(first + 33);
    Shape = GetLittleEndian<std::int16_t>(first + 37);
    InnerH = GetLittleEndian<std::int32_t>(first + 39);
    InnerW = GetLittleEndian<std::int32_t>(first + 43);
    if (reader.GetVersion() >= SecondBlockVersion) {
        std::uint8_t second[SecondBlockSize];
        ReadExactly(reader, second, sizeof second);
        InnerR = GetLittleEndian<std::int32_t>(second);
        InnerX = GetLittleEndian<std::int32_t>(second + 4);
        InnerY = GetLittleEndian<std::int32_t>(second + 8);
    } else {
        InnerR = InnerX = InnerY = 0;
        // Older files kept a rectangular island's radius in the corner
        // radius field; the outer corners were the cutter's.
        if (PlaneShape::HasRectangularIsland(Shape)) {
            InnerR = CornerR;
            CornerR = toolDiameter_ / 2;
        }
    }
    Update();
}

void Plane::MirrorX()
{
    SetAngle(FullTurn - GetAngle());
    InnerX = -InnerX;
}

void Plane::MirrorY()
{
    SetAngle(FullTurn - GetAngle());
    InnerY = -InnerY;
}

void Plane::Update()
{
    if (PlaneShape::HasRectangularOuter(Shape)) {
        RoundRect::Update();
        return;
    }
    const long half = Height / 2;
    size_ = Position(Height, Height);
    refOffset_ = Position(half, half);
    turnedMin_ = Position(-half, -half);
    turnedMax_ = Position(half, half);
    Element::Update();
}

void Plane::SetDefaultSize()
{
    if (unitSystem_ == UnitInch) {
        Height = Width = 10160;
        InnerH = InnerW = 5080;
    } else {
        Height = Width = 10000;
        InnerH = InnerW = 5000;
    }
    Depth = 0;
    CornerR = 5000;
    if (GetPanel())
        SetTool(FindAutoTool(ElementPanel::GetDefaultToolTable()), ElementPanel::GetDefaultToolTable());
    CornerR = toolDiameter_ / 2;
}

bool Plane::IsEqual(const Element& other, std::int32_t tolerance) const
{
    if (!Element::IsEqual(other, tolerance))
        return false;
    const auto* pocket = dynamic_cast<const Plane*>(&other);
    if (!pocket)
        return false;
    if (Shape != pocket->Shape || !WithinTolerance(Depth, pocket->Depth, tolerance) ||
        !WithinTolerance(Height, pocket->Height, tolerance))
        return false;
    if (!WithinTolerance(Width, pocket->Width, tolerance) && PlaneShape::HasRectangularOuter(Shape))
        return false;
    if (!WithinTolerance(InnerH, pocket->InnerH, tolerance)) {
        if (Shape > PlaneShape::Rectangle)
            return false;
    } else if (!WithinTolerance(InnerW, pocket->InnerW, tolerance) && PlaneShape::HasRectangularIsland(Shape)) {
        return false;
    }
    if (!WithinTolerance(CornerR, pocket->CornerR, tolerance) || !WithinTolerance(InnerR, pocket->InnerR, tolerance) ||
        !WithinTolerance(toolDiameter_, pocket->toolDiameter_, tolerance))
        return false;
    long long d = std::llabs(static_cast<long long>(angle_) - pocket->angle_);
    while (d > HalfTurn)
        d -= HalfTurn;
    return d <= tolerance;
}

bool Plane::IsFreelyScalable() const
{
    return angle_ % QuarterTurn == 0 && (Shape == PlaneShape::Rectangle || Shape == PlaneShape::RectangleInRectangle);
}

void Plane::Scale(double xFactor, double yFactor)
{
    double fx = (xFactor + yFactor) / 2.0;
    double fy = fx;
    if (IsFreelyScalable()) {
        const bool quarter = angle_ % HalfTurn != 0;
        fx = quarter ? yFactor : xFactor;
        fy = quarter ? xFactor : yFactor;
    }
    Width = Round(Width * fx);
    Height = Round(Height * fy);
    if (!InAdminMode()) {
        InnerW = Round(InnerW * fx);
        InnerH = Round(InnerH * fy);
    }
}

void Plane::MoveTo(const Position& point)
{
    if (InAdminMode()) {
        // The island stays where it is on the panel.
        const Position old = GetPosition();
        InnerX = static_cast<std::int32_t>(InnerX + old.x - point.x);
        InnerY = static_cast<std::int32_t>(InnerY + old.y - point.y);
    }
    SetPosition(point);
}

const std::vector<wxString>* Plane::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(PlaneKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> Plane::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PlaneShape;
    using PropertyKind::LengthValue;
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(GetLengthUnit(*this));
    const bool roundOuter = HasRoundOuter(Shape);
    const bool noRectangleIsland = Shape == Circle || Shape == Rectangle || HasRoundIsland(Shape);
    bool readOnly = false;
    const auto length = [&](const wchar_t* name, std::int32_t value, bool inactive) {
        info = PropertyInfo(name, LengthValue, value, unit, wxString());
        readOnly = inactive;
    };
    if (IsKey(key, L"Angle")) {
        readOnly = Shape == Circle || Shape == CircleInCircle;
    } else if (IsKey(key, L"Shape")) {
        info = MakeChoiceProperty(L"Shape", Shape, ShapeChoices, GetPropertyDisplayName(L"PlaneShape"), wxString());
    } else if (IsKey(key, L"Diameter")) {
        length(L"Diameter", Height, !roundOuter);
    } else if (IsKey(key, L"Height")) {
        length(L"Height", Height, roundOuter);
    } else if (IsKey(key, L"Width")) {
        length(L"Width", Width, roundOuter);
    } else if (IsKey(key, L"InnerD")) {
        length(L"InnerD", InnerH, !HasRoundIsland(Shape));
    } else if (IsKey(key, L"InnerH")) {
        length(L"InnerH", InnerH, noRectangleIsland);
    } else if (IsKey(key, L"InnerW")) {
        length(L"InnerW", InnerW, noRectangleIsland);
    } else if (IsKey(key, L"InnerR")) {
        length(L"InnerR", InnerR, noRectangleIsland);
    } else if (IsKey(key, L"InnerX")) {
        length(L"InnerX", InnerX, Shape == Circle || Shape == Rectangle);
    } else if (IsKey(key, L"InnerY")) {
        length(L"InnerY", InnerY, Shape == Circle || Shape == Rectangle);
    } else if (IsKey(key, L"Depth")) {
        length(L"Depth", Depth, false);
    } else if (IsKey(key, L"CornerR")) {
        length(L"CornerR", CornerR, roundOuter);
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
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
        Shape = value;
    if (IsKey(key, L"Diameter") || IsKey(key, L"Height"))
        Height = value;
    if (IsKey(key, L"Width"))
        Width = value;
    if (IsKey(key, L"InnerD") || IsKey(key, L"InnerH"))
        InnerH = value;
    if (IsKey(key, L"InnerW"))
        InnerW = value;
    if (IsKey(key, L"InnerR"))
        InnerR = value;
    if (IsKey(key, L"InnerX"))
        InnerX = value;
    if (IsKey(key, L"InnerY"))
        InnerY = value;
    if (IsKey(key, L"Depth")) {
        Depth = value;
        if (!autoTool_ && GetPanel()) {
            const ToolTable& tools = ElementPanel::GetDefaultToolTable();
            const std::int32_t depth = GetEffectiveDepth(*this);
            if (tools.FindTool(toolDiameter_, toolDiameter_, ToolKind::Cutter, depth) < 0) {
                // Without any cutter that reaches the depth the tool stays;
                // the validation reports it.
                const std::int32_t smallest = tools.FindSmallestTool(toolDiameter_, ToolKind::Cutter, depth);
                if (smallest >= 0) {
                    toolDiameter_ = tools.GetTool(smallest).Durchmesser;
                    wxLogMessage("%s", wxGetTranslation(L"Das Werkzeug steht für die neue Tiefe nicht mehr zur "
                                                        L"verfügung. Es wurde ein neues Werzeug ausgewählt."));
                }
            }
        }
    }
    if (IsKey(key, L"CornerR"))
        CornerR = value;
    if (IsKey(key, L"AutoTool"))
        autoTool_ = value != 0;
    if (IsKey(key, L"Tool"))
        toolDiameter_ = value;
    ChoosePanelAutoTool(*this);
    return true;
}

} // namespace Halvorn::PWCore
