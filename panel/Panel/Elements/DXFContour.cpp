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

// Keeps a placed contour's own values in step with a contour file that belongs to the panel's
// collection. Loading, saving and picking a file end in or start with Update, which derives the
// contour count, reference offset and tool-bound corner radius before the edge caches are built.
// Property access works on the raw values, with scale converted between per mille and thousandths
// of a percent. The file pointer is shared, not owned, and may be null, so the code that reads
// through it tests it first.
const wchar_t* const Keys[] = {
    L"$X",           L"$Y",        L"$DXFFile", L"$RefPoint", L"$AsCavity", L"$Depth",
    L"$ReverseSide", L"$Tool",     L"$Angle",   L"$Scale",    L"$Mirror",   L"$MillAfterwards",
    L"$HelpElement", L"$ObjectID", L"*"};

constexpr std::int32_t RefPointValues[] = {0, 1, 2, 3, 4, 10};
// The values pair by position with the newline-separated labels in GetProperty, so 15 stands last,
// where the cross label is appended.
constexpr std::int32_t RefPointValuesWithCross[] = {0, 1, 2, 3, 4, 10, 15};

} // namespace

DXFContour::DXFContour(std::weak_ptr<ElementPanel> panel, const Element* source)
    : CachedEdgeElement<DXFContourEdgeKey>(ElementTypeNumber::DXFContour, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    // Only base-class values are set here; the contour's own defaults are its member initialisers.
    // A 3000 tool matches the initial corner radius of 1500.
    toolDiameter_ = 3000;
    angle_ = 0;
    size_ = Position(0, 0);
}

DXFContour::DXFContour(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : CachedEdgeElement<DXFContourEdgeKey>(ElementTypeNumber::DXFContour, std::move(panel))
{
    // Virtual calls made during this constructor reach DXFContour's own overrides, since its bases
    // and members are already built.
    Load(reader, 0);
}

bool DXFContour::CopyData(const Element& source)
{
    // The type number is compared before the cast, and a mismatch returns before any member is
    // changed.
    const auto* other = source.GetType() == GetType() ? dynamic_cast<const DXFContour*>(&source) : nullptr;
    if (!other)
        return false;
    refPoint_ = other->refPoint_;
    scaleFactor_ = other->scaleFactor_;
    // Both elements now point to the same file object. In a panel whose collection does not hold
    // it, FileReference writes NoFile.
    file_ = other->file_;
    mirror_ = other->mirror_;
    asCavity_ = other->asCavity_;
    depth_ = other->depth_;
    useToolR4InnerR_ = other->useToolR4InnerR_;
    innerCornerR_ = other->innerCornerR_;
    CopyEdgeCache(*other);
    return true;
}

std::int32_t DXFContour::FileReference() const
{
    // The file is first checked against the panel that owns it: without a
    // panel it is written as no file.
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!file_ || !panel)
        return NoFile;
    const std::int32_t index = panel->GetContourFiles().IndexOf(file_);
    if (index < 0)
        return NoFile;
    // A file with SaveNumber 4 is written as 4; one with SaveNumber 0 at index 2 is written as -2.
    return file_->SaveNumber != 0 ? file_->SaveNumber : -index;
}

void DXFContour::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // The record carries derived values only through Update; elements are
    // never const objects, only seen through const references here.
    const_cast<DXFContour*>(this)->Update();
    // Zero-filled because the fields end at byte 40: bytes 41 to 56 are written as zeros. The
    // offsets are packed without alignment and must stay equal to those in DoLoad.
    std::uint8_t record[SaveSize] = {};
    PutLittleEndian<std::int32_t>(record + 0, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(record + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(record + 8, flags_);
    record[12] = static_cast<std::uint8_t>(unitSystem_);
    PutLittleEndian<std::int32_t>(record + 13, FileReference());
    record[17] = static_cast<std::uint8_t>(refPoint_);
    PutLittleEndian<std::int32_t>(record + 18, angle_);
    PutLittleEndian<std::int32_t>(record + 22, scaleFactor_);
    record[26] = mirror_ ? 1 : 0;
    record[27] = asCavity_ ? 1 : 0;
    PutLittleEndian<std::int32_t>(record + 28, toolDiameter_);
    PutLittleEndian<std::int32_t>(record + 32, depth_);
    record[36] = useToolR4InnerR_ ? 1 : 0;
    PutLittleEndian<std::int32_t>(record + 37, innerCornerR_);
    writer.Write(record, sizeof record);
}

void DXFContour::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t record[SaveSize];
    // The whole record is read before any member is assigned, so a record that ends early leaves
    // the members as they were.
    ReadExactly(reader, record, sizeof record);
    position_ = Position(GetLittleEndian<std::int32_t>(record + 0), GetLittleEndian<std::int32_t>(record + 4));
    flags_ = GetLittleEndian<std::int32_t>(record + 8);
    unitSystem_ = static_cast<std::int8_t>(record[12]);
    const std::int32_t reference = GetLittleEndian<std::int32_t>(record + 13);
    refPoint_ = static_cast<std::int8_t>(record[17]);
    // Must come before Update, which hands the kind to GetFileRefOffset, where an unknown kind
    // throws.
    if (refPoint_ == -1)
        refPoint_ = RefPointKind::FileOrigin;
    angle_ = GetLittleEndian<std::int32_t>(record + 18);
    scaleFactor_ = GetLittleEndian<std::int32_t>(record + 22);
    mirror_ = record[26] != 0;
    asCavity_ = record[27] != 0;
    toolDiameter_ = GetLittleEndian<std::int32_t>(record + 28);
    depth_ = GetLittleEndian<std::int32_t>(record + 32);
    useToolR4InnerR_ = record[36] != 0;
    innerCornerR_ = GetLittleEndian<std::int32_t>(record + 37);

    file_ = nullptr;
    // The cast also gives null when the entry found is not an hvnContour; the element then loads
    // without a file.
    if (const std::shared_ptr<ElementPanel> panel = GetPanel())
        file_ = dynamic_cast<hvnContour*>(panel->GetContourFiles().FindByReference(reference));
    Update();
}

void DXFContour::MirrorX()
{
    mirror_ = !mirror_;
    // The file is mirrored before it is turned, so the turn has to change its sense: 30000 (30
    // degrees) becomes 330000, and a second mirroring gives 30000 again.
    SetAngle(360000 - GetAngle());
}

void DXFContour::Scale(double xFactor, double yFactor)
{
    // One scale serves both axes: 1000 with factors 2 and 1 becomes 1500.
    const double scaled = std::round(scaleFactor_ * (xFactor + yFactor) / 2.0);
    // The range is tested while the value is still a double, because converting one beyond 32 bits
    // to an integer is undefined.
    if (std::isfinite(scaled) && scaled >= std::numeric_limits<std::int32_t>::min() &&
        scaled <= std::numeric_limits<std::int32_t>::max())
        scaleFactor_ = static_cast<std::int32_t>(scaled);
}

void DXFContour::Update()
{
    // Returns before the base update and the edge caches; contourOffset_ and innerCornerR_ keep
    // their last values.
    if (!file_) {
        contourCount_ = 0;
        size_ = Position(0, 0);
        return;
    }
    contourCount_ = file_->GetContourCount();
    // Set before BuildEdgeCaches, as the placement of the cached edges uses this offset.
    contourOffset_ = GetFileRefOffset(*this, refPoint_);
    // Integer halving drops an odd micrometre: a tool of 3001 gives 1500. A radius of its own is
    // left untouched.
    if (useToolR4InnerR_)
        innerCornerR_ = toolDiameter_ / 2;
    Element::Update();
    BuildEdgeCaches();
}

Halvorn::Point<long, 3u> DXFContour::GetFileOriginOffset() const
{
    if (!file_)
        return {0, 0};
    return {-file_->CrossPosition.x, -file_->CrossPosition.y};
}

void DXFContour::CheckCrossKind()
{
    if (refPoint_ == RefPointKind::ClassSpecific && (!file_ || !file_->HasCross))
        refPoint_ = RefPointKind::Centre;
}

void DXFContour::ForgetFile(const hvnFreeFormFile& file)
{
    // Compares object identity, not names, and only drops the pointer; nothing is deleted here.
    if (file_ == &file)
        file_ = nullptr;
}

wxString DXFContour::GetFileName(const wxString& key, wxWindow*)
{
    hvnContour* file = PickContourFile(GetPanel(), key);
    // A cancelled pick leaves the present file and all derived values unchanged.
    if (!file)
        return wxString();
    file_ = file;
    // The new file may lack a cross, so the kind is corrected before Update computes the offset
    // from it.
    CheckCrossKind();
    Update();
    return file->Name;
}

const std::vector<wxString>* DXFContour::GetPropertyNames(bool exchangeOnly) const
{
    // Built once on the first call and kept until the program ends, so the returned pointer can
    // outlive the element.
    static const PropertyKeyList keys(Keys, std::size(Keys));
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> DXFContour::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    // Starts from the base's answer, which the branches below replace for the contour's own keys.
    // The caller's includeReadOnly is applied only in AdjustProperty.
    std::optional<PropertyInfo> info = Element::GetProperty(key, false);
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool readOnly = false;
    if (IsKey(key, L"DXFFile")) {
        // Without a panel or a file the choice has index -1, meaning nothing is selected.
        const std::int32_t index = panel && file_ ? panel->GetContourFiles().IndexOf(file_) : -1;
        info = PropertyInfo(L"DXFFile", IndexChoice, index, panel ? panel->GetContourFiles().GetNameList() : wxString(),
                            wxString());
    } else if (IsKey(key, L"RefPoint")) {
        wxString labels = GetPropertyDisplayName("RefHPGLList");
        if (file_ && file_->HasCross) {
            labels += "\n" + wxGetTranslation(L"Kreuz in Grafik");
            info = MakeChoiceProperty(L"RefPoint", refPoint_, RefPointValuesWithCross, labels, wxString());
        } else {
            info = MakeChoiceProperty(L"RefPoint", refPoint_, RefPointValues, labels, wxString());
        }
    } else if (IsKey(key, L"AsCavity")) {
        info = PropertyInfo(L"AsCavity", asCavity_, wxString());
    } else if (IsKey(key, L"Depth")) {
        info = PropertyInfo(L"Depth", LengthValue, depth_, unit, wxString());
        readOnly = !asCavity_;
    } else if (IsKey(key, L"Scale")) {
        // Per mille to thousandths of a percent: 1000 becomes 100000, shown as 100 %. SetProperty
        // divides by the same 100.
        info = PropertyInfo(L"Scale", Thousandths, scaleFactor_ * 100, L"%", wxString());
    } else if (IsKey(key, L"Mirror")) {
        info = PropertyInfo(L"Mirror", mirror_, wxString());
    } else if (IsKey(key, L"Tool")) {
        info = MakePanelToolProperty(*this);
    } else if (IsKey(key, L"UseToolR4InnerR")) {
        info = PropertyInfo(L"UseToolR4InnerR", useToolR4InnerR_, wxString());
    } else if (IsKey(key, L"InnerCornerR")) {
        info = PropertyInfo(L"InnerCornerR", LengthValue, innerCornerR_, unit, wxString());
        // While the radius follows the tool, Update would overwrite an entered value.
        readOnly = useToolR4InnerR_;
    } else if (IsKey(key, L"ReloadDXF")) {
        const bool present = file_ && !file_->Name.empty() && wxFileName::FileExists(file_->Name);
        info = PropertyInfo(L"ReloadDXF", !present, wxString());
        readOnly = !present;
    } else if (IsKey(key, L"ReverseSide")) {
        // Keeps the base's value and only locks it, since a contour cut through has its
        // ReverseSide flag cleared in SetProperty.
        readOnly = !asCavity_;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool DXFContour::SetProperty(const PropertyInfo& descriptor)
{
    // The base runs first for every key; the branches below then store the contour's own values
    // without calling Update themselves.
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"DXFFile")) {
        // Only the owning panel's collection names files: without a panel
        // the element keeps what it has.
        if (const std::shared_ptr<ElementPanel> panel = GetPanel()) {
            file_ = dynamic_cast<hvnContour*>(panel->GetContourFiles().GetFile(value));
            CheckCrossKind();
        }
    } else if (IsKey(key, L"RefPoint")) {
        refPoint_ = value;
    } else if (IsKey(key, L"AsCavity")) {
        asCavity_ = value != 0;
        // The two kinds exclude each other's extras: a cavity gives up back edge machining, a
        // through contour the reverse side.
        if (asCavity_)
            DropBackEdgeMachining();
        else
            flags_ &= ~ElementFlags::ReverseSide;
    } else if (IsKey(key, L"Depth")) {
        depth_ = value;
    } else if (IsKey(key, L"Scale")) {
        // Integer division cuts off what per mille cannot hold: 62550 (62.55 %) is stored as 625.
        scaleFactor_ = value / 100;
    } else if (IsKey(key, L"Mirror")) {
        mirror_ = value != 0;
    } else if (IsKey(key, L"Tool")) {
        toolDiameter_ = value;
    } else if (IsKey(key, L"UseToolR4InnerR")) {
        useToolR4InnerR_ = value != 0;
    } else if (IsKey(key, L"InnerCornerR")) {
        innerCornerR_ = value;
    }
    // True for every key, including those no branch here handles.
    return true;
}

const MessageDefs& DXFContour::GetMessageDefs() const
{
    return DXFContourMessageDefs();
}

} // namespace Halvorn::PWCore
