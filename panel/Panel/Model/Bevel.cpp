#include "Panel/Model/Bevel.h"

#include "Other/LengthUnits.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <boost/variant2/variant.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

double Radians(std::int32_t degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The depth of one side after an update: 0 without machining, the radius of
// a rounding, the set depth of a chamfer.
std::int32_t SideDepth(std::int32_t shape, std::int32_t depth)
{
    if (shape == 0)
        return 0;
    if (shape > 100)
        return Halvorn::Detail::RoundToInt32((shape - 100.0) * 100.0);
    return depth;
}

// A shape code 105 of old files is a 45-degree chamfer of 0.3 mm.
void MendOldRounding(std::int32_t& shape, std::int32_t& depth)
{
    if (shape == 105) {
        shape = 45;
        depth = 300;
    }
}

// The shape codes the dialogs offer: none, chamfers of 30, 45 and 60
// degrees, roundings of 1 to 3 mm; -1 ends the list.
constexpr std::int32_t ShapeCodes[] = {0, 30, 45, 60, 110, 115, 120, 125, 130, -1};

// The messages of the edge machining's own checks.
constexpr unsigned CustomerMaterialMessage = 5;
constexpr unsigned FrontTooDeepMessage = 6;
constexpr unsigned BackTooDeepMessage = 7;
constexpr unsigned SidesOverlapMessage = 8;
constexpr unsigned OutlineWebTooThinMessage = 9;

// No side deeper than this, and a 30-degree chamfer no deeper than
// ThirtyDegreeLimit; an outline keeps OutlineWeb between its two sides.
constexpr std::int32_t DepthLimit = 4000;
constexpr std::int32_t ThirtyDegreeLimit = 2000;
constexpr std::int32_t OutlineWeb = 600;

// The depth a chamfer gets when it is chosen on a side without depth.
constexpr std::int32_t DefaultDepth = 1000;
constexpr std::int32_t DefaultInchDepth = 1270;

// A pocket's shape codes from this one on have an inner island.
constexpr std::int32_t FirstIslandPocketShape = 16;

const wchar_t* const FrontShapeKey = L"Bevel/FrontShape";
const wchar_t* const FrontDepthKey = L"Bevel/FrontDepth";
const wchar_t* const BackShapeKey = L"Bevel/RevShape";
const wchar_t* const BackDepthKey = L"Bevel/RevDepth";
const wchar_t* const OuterContourOnlyKey = L"Bevel/OuterContourOnly";

const wchar_t* const BevelKeys[] = {L"$Bevel/FrontShape", L"$Bevel/FrontDepth",       L"$Bevel/RevShape",
                                    L"$Bevel/RevDepth",   L"$Bevel/OuterContourOnly", L"*"};

// The shape labels once built, behind a lock: an element's properties may
// be asked for on any thread.
struct KeptLabels {
    std::mutex lock;
    wxString labels;
};

KeptLabels& KeptShapeLabels()
{
    static KeptLabels kept;
    return kept;
}

// Whether the owner's surfaces have an island the outer-contour switch can
// leave out: the first composite surface with a hole.
bool HasSurfaceWithHole(const Element& owner)
{
    for (const Halvorn::SurfaceUnion& surface : owner.GetSurfaces())
        if (const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&surface))
            return !composite->Holes().empty();
    return false;
}

// A new shape code: no machining has no depth; a chamfer chosen on a side
// without depth gets the default depth of the unit.
void TakeShape(std::int32_t shape, std::int32_t& code, std::int32_t& depth, std::int32_t unit)
{
    code = shape;
    if (shape == 0)
        depth = 0;
    else if (shape < 100 && depth == 0)
        depth = unit == 1 ? DefaultInchDepth : DefaultDepth;
}

} // namespace

std::int32_t BevelWidthFromDepth(std::int32_t shape, std::int32_t depth)
{
    if (shape == 0)
        return 0;
    if (shape > 100 || shape == 45)
        return depth;
    return Halvorn::Detail::RoundToInt32(depth / std::tan(Radians(shape)));
}

Bevel::Bevel(std::weak_ptr<ElementPanel> panel, Element* owner, const Bevel* source)
    : Element(ElementTypeNumber::Bevel, std::move(panel)), owner_(owner)
{
    if (source) {
        CopyFrom(*source);
    } else {
        Update();
    }
}

Bevel::Bevel(std::weak_ptr<ElementPanel> panel, Element* owner, const BevelSettings& settings)
    : Element(ElementTypeNumber::Bevel, std::move(panel)), frontShape_(settings.frontShape),
      backShape_(settings.backShape), frontDepth_(settings.frontDepth), backDepth_(settings.backDepth),
      outerContourOnly_(settings.outerContourOnly), owner_(owner)
{
    Update();
}

Bevel::~Bevel() = default;

BevelSettings Bevel::GetSettings() const
{
    return BevelSettings{frontShape_, backShape_, frontDepth_, backDepth_, outerContourOnly_};
}

bool Bevel::CopyData(const Element& source)
{
    const auto* other = dynamic_cast<const Bevel*>(&source);
    if (!other)
        return false;
    if (!owner_)
        owner_ = other->owner_;
    frontShape_ = other->frontShape_;
    backShape_ = other->backShape_;
    frontDepth_ = other->frontDepth_;
    backDepth_ = other->backDepth_;
    outerContourOnly_ = other->outerContourOnly_;
    Update();
    return true;
}

void Bevel::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    std::uint8_t part[SaveSize] = {};
    PutLittleEndian<std::int32_t>(part, flags_);
    PutLittleEndian<std::int8_t>(part + 4, static_cast<std::int8_t>(unitSystem_));
    PutLittleEndian<std::int16_t>(part + 5, static_cast<std::int16_t>(frontShape_));
    PutLittleEndian<std::int16_t>(part + 7, static_cast<std::int16_t>(backShape_));
    PutLittleEndian<std::int32_t>(part + 9, frontDepth_);
    PutLittleEndian<std::int32_t>(part + 13, backDepth_);
    part[17] = outerContourOnly_ ? 1 : 0;
    writer.Write(part, sizeof part);
}

void Bevel::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
    std::uint8_t part[SaveSize];
    ReadExactly(reader, part, sizeof part);
    flags_ = GetLittleEndian<std::int32_t>(part);
    unitSystem_ = GetLittleEndian<std::int8_t>(part + 4);
    frontShape_ = GetLittleEndian<std::int16_t>(part + 5);
    backShape_ = GetLittleEndian<std::int16_t>(part + 7);
    frontDepth_ = GetLittleEndian<std::int32_t>(part + 9);
    backDepth_ = GetLittleEndian<std::int32_t>(part + 13);
    outerContourOnly_ = part[17] != 0;
    MendOldRounding(frontShape_, frontDepth_);
    MendOldRounding(backShape_, backDepth_);
    Update();
}

void Bevel::Update()
{
    if (!owner_ || (frontShape_ == 0 && backShape_ == 0))
        return;
    if (unitSystem_ == -1)
        unitSystem_ = owner_->GetUnitSystem();
    frontDepth_ = SideDepth(frontShape_, frontDepth_);
    backDepth_ = SideDepth(backShape_, backDepth_);
    position_ = owner_->GetPosition();
    SetAngle(owner_->GetAngle());

    double length = 0.0;
    for (const Halvorn::SurfaceUnion& surface : owner_->GetShape().surfaces) {
        if (boost::variant2::holds_alternative<Halvorn::TrackSurface>(surface))
            throw Halvorn::Error("Length should currently not be calculated from TrackSurface");
        if (outerContourOnly_) {
            length += Halvorn::Outline(surface).Length();
        } else {
            for (const Halvorn::Path& path : Halvorn::SurfaceToPaths(surface))
                length += path.Length();
        }
    }
    machinedLength_ = length * 1000.0;
}

std::int32_t Bevel::GetDepth() const
{
    return (frontDepth_ + backDepth_) / 4;
}

EdgeKind Bevel::EdgeOf(std::int32_t shape, std::int32_t depth) const
{
    if (shape == 0)
        return EdgeKind();
    const std::int32_t contours = outerContourOnly_ ? EdgeContours::Outer : EdgeContours::All;
    if (shape < 100) {
        double width = depth;
        if (shape != 45)
            width = Halvorn::Detail::RoundToInt32(depth / std::tan(Radians(shape)));
        return LinearEdge(0, contours, width, 0.0, Radians(shape));
    }
    const double radius = (shape - 100.0) * 100.0;
    return CircularEdge(0, contours, radius, 0.0, radius);
}

EdgeKind Bevel::GetFrontEdge() const
{
    return EdgeOf(frontShape_, frontDepth_);
}

EdgeKind Bevel::GetBackEdge() const
{
    return EdgeOf(backShape_, backDepth_);
}

const MessageDefs& Bevel::GetMessageDefs() const
{
    return BevelMessageDefs();
}

void Bevel::Touch()
{
    ++changeCounters_[0];
    ++changeCounters_[1];
    Update();
}

std::span<const std::int32_t> Bevel::GetShapeCodes()
{
    return ShapeCodes;
}

wxString Bevel::GetShapeChoiceLabels()
{
    KeptLabels& kept = KeptShapeLabels();
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (!kept.labels.empty())
        return kept.labels;
    static const MessageDef none{MessageSeverity::Hint, L"Keine Bearbeitung"};
    static const MessageDef chamfer{MessageSeverity::Hint, L"Fase %d\u00b0"};
    static const MessageDef rounding{MessageSeverity::Hint, L"Radius %.1fmm"};
    wxString built = MessageFormat(none);
    for (std::int32_t code : ShapeCodes) {
        if (code <= 0)
            continue;
        built += '\n';
        built += code < 100 ? FormatMessageText(chamfer, code) : FormatMessageText(rounding, (code - 100) / 10.0);
    }
    kept.labels = built;
    return built;
}

void Bevel::ResetShapeChoiceLabels()
{
    KeptLabels& kept = KeptShapeLabels();
    const std::lock_guard<std::mutex> hold(kept.lock);
    kept.labels.clear();
}

const std::vector<wxString>* Bevel::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(BevelKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> Bevel::GetProperty(const wxString& key, bool includeReadOnly) const
{
    std::optional<PropertyInfo> info;
    bool readOnly = false;
    // An edge machining whose unit is not set yet (it takes its owner's at
    // the first update) reads and shows its depths in millimetres: a depth
    // typed without unit would otherwise convert to nothing.
    const wxString unit = FormatInt(GetUnitTable().count(unitSystem_) != 0 ? unitSystem_ : UnitMillimeter);
    if (key.CmpNoCase(FrontShapeKey) == 0) {
        info = MakeChoiceProperty(FrontShapeKey, frontShape_, ShapeCodes, GetShapeChoiceLabels(), wxString());
    } else if (key.CmpNoCase(FrontDepthKey) == 0) {
        info = PropertyInfo(FrontDepthKey, PropertyKind::LengthValue, frontDepth_, unit, wxString());
        readOnly = frontShape_ == 0 || frontShape_ > 100;
    } else if (key.CmpNoCase(BackShapeKey) == 0) {
        info = MakeChoiceProperty(BackShapeKey, backShape_, ShapeCodes, GetShapeChoiceLabels(), wxString());
        // Without owner or panel nothing tells whether the back is reachable.
        readOnly = !owner_ || !owner_->GetPanel() ||
                   (owner_->GetDepth() != -1 && owner_->GetType() != ElementTypeNumber::Border);
    } else if (key.CmpNoCase(BackDepthKey) == 0) {
        info = PropertyInfo(BackDepthKey, PropertyKind::LengthValue, backDepth_, unit, wxString());
        readOnly = backShape_ == 0 || backShape_ > 100;
    } else if (key.CmpNoCase(OuterContourOnlyKey) == 0) {
        info = PropertyInfo(OuterContourOnlyKey, outerContourOnly_, wxString());
        const bool settled = owner_ && owner_->GetPanel();
        const bool islandPocket = settled && owner_->GetType() == ElementTypeNumber::Plane &&
                                  GetPropertyInt(*owner_, "Shape") >= FirstIslandPocketShape;
        const bool contourWithHoles =
            settled && owner_->GetType() == ElementTypeNumber::DXFContour && HasSurfaceWithHole(*owner_);
        readOnly = !islandPocket && !contourWithHoles;
    } else {
        return Element::GetProperty(key, includeReadOnly);
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool Bevel::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    if (key == FrontShapeKey)
        TakeShape(descriptor.GetInt(), frontShape_, frontDepth_, unitSystem_);
    else if (key == FrontDepthKey)
        frontDepth_ = descriptor.GetInt();
    else if (key == BackShapeKey)
        TakeShape(descriptor.GetInt(), backShape_, backDepth_, unitSystem_);
    else if (key == BackDepthKey)
        backDepth_ = descriptor.GetInt();
    else if (key == OuterContourOnlyKey)
        outerContourOnly_ = descriptor.GetInt() != 0;
    return true;
}

MessageList Bevel::DoValidate(const ToolTable& tools, bool commit)
{
    ResetMessages();
    // Without owner, or once the panel is gone, there is nothing to measure
    // the depths against.
    const std::shared_ptr<ElementPanel> panel = owner_ ? owner_->GetPanel() : nullptr;
    if (!owner_ || !panel)
        return EndValidation(commit);
    const bool outline = owner_->GetType() == ElementTypeNumber::Border;
    if (outline && panel->IsCustomerMaterial())
        RaiseMessage(CustomerMaterialMessage);

    std::int64_t thickness = owner_->GetDepth();
    if (outline || thickness == -1)
        thickness = panel->GetThickness();
    const std::int64_t limit = std::min<std::int64_t>(thickness, DepthLimit);
    const std::int64_t both = static_cast<std::int64_t>(frontDepth_) + backDepth_;
    if (frontDepth_ > limit || (frontShape_ == 30 && frontDepth_ > ThirtyDegreeLimit))
        RaiseMessage(FrontTooDeepMessage);
    if (backDepth_ > limit || (backShape_ == 30 && backDepth_ > ThirtyDegreeLimit))
        RaiseMessage(BackTooDeepMessage);
    if (both > thickness)
        RaiseMessage(SidesOverlapMessage);
    if (outline && thickness - both < OutlineWeb)
        RaiseMessage(OutlineWebTooThinMessage);
    return EndValidation(commit);
}

MessageList Bevel::CollectMessages(const std::vector<MessageState>& states, std::int32_t minimumSeverity) const
{
    MessageList messages = Element::CollectMessages(states, minimumSeverity);
    if (owner_)
        for (ElementMessage& message : messages) {
            message.panel = owner_->GetPanel();
            message.settings = &owner_->GetProgramSettings();
            message.elementIds = {owner_->GetId()};
            message.subject = SubjectIsElement();
        }
    return messages;
}

} // namespace Halvorn::PWCore
