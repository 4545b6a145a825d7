// The HPGL engraving's data: construction, copying, its record, the file
// choice, its properties and keys, Update, scaling, mirroring, the checks and
// the reaction to coated material.
#include "Panel/Elements/HPGLGravur.h"

#include "IO/EngraveColors.h"
#include "IO/ToolTable.h"
#include "Other/UserNotices.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

// Holds an engraving drawn from an HPGL file, with tool and colour for each pen. file_ points to a
// file in the panel's collection, while pens_ belongs to the element; the two are matched by index
// and may differ in length, so code using both has to check the index or stay below UsedPenCount.
// Loading, copying and property changes set the basic values and mark cache_ dirty, and Update
// derives size, offsets, reference pen and key names from them. Without a file the element has
// size 0 and DoValidate raises a message. Property keys name pens by their number in the file,
// which PenOfKey turns into an index.
const wchar_t* const FixedKeys[] = {
    L"$X",     L"$Y",      L"$File",           L"$Angle",       L"$RefPoint",      L"$RefPen",   L"$EngraveRefCross",
    L"$Scale", L"$Mirror", L"$MillAfterwards", L"$HelpElement", L"$ElemEngraving", L"$ObjectID", L"$ReverseSide"};
constexpr const wchar_t* EndMarker = L"*";

// The cross of a pen must stay last: GetProperty cuts off the last value when no pen has a cross.
constexpr std::int32_t RefPointValues[] = {0, 1, 2, 3, 4, 10, 15};
// From this record version on a pen's colour number fills four bytes, before it two.
constexpr std::int32_t WideColourVersion = 70;
constexpr std::int32_t OldKindVersion = 31;
constexpr std::int32_t ReverseSideHint = 10012;
// This width still counts as fine. On coated material UpdateForMaterial acts on such tools and
// GetProperty locks MillAfterwards.
constexpr std::int32_t FineTool = 400;
// In Update, tools narrower than this get mode 5, the others mode 1.
constexpr std::int32_t HalfToolKindLimit = 600;

} // namespace

// The cache has to exist before CopyFrom runs, because CopyData marks it dirty. TakeMillOrder is
// called for a fresh element and for a source that could not be copied; a successful copy skips
// it.
HPGLGravur::HPGLGravur(std::weak_ptr<ElementPanel> panel, const Element* source, const GlobalSettingsRecord* settings)
    : EngravedElement(ElementTypeNumber::HPGLGravur, std::move(panel), CopyTag{}, settings),
      cache_(std::make_unique<HPGLGravurCacheMap>(*this))
{
    RebuildPropertyNames();
    if (source) {
        cache_->MarkDirty();
        if (!CopyFrom(*source))
            TakeMillOrder();
        return;
    }
    TakeMillOrder();
    angle_ = 0;
    engraveMode_ = EngraveAutomatic;
    cache_->MarkDirty();
    Update();
}

HPGLGravur::HPGLGravur(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : EngravedElement(ElementTypeNumber::HPGLGravur, std::move(panel)),
      cache_(std::make_unique<HPGLGravurCacheMap>(*this))
{
    RebuildPropertyNames();
    Load(reader, 0);
}

HPGLGravur::~HPGLGravur() = default;

// A loaded record can hold more or fewer settings than its file has pens; with 4 pens and 2
// settings only the first 2 are used.
std::int32_t HPGLGravur::UsedPenCount() const
{
    if (!file_)
        return 0;
    return std::min(file_->PenCount(), static_cast<std::int32_t>(pens_.size()));
}

// Takes only the basic data and leaves size, offsets and key names to Update. The file is shared,
// the pen settings become the copy's own. A source of another type gives false before anything is
// changed.
bool HPGLGravur::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const HPGLGravur*>(&source);
    if (!other)
        return false;
    refPoint_ = other->refPoint_;
    refPen_ = other->refPen_;
    engraveRefCross_ = other->engraveRefCross_;
    scaleFactor_ = other->scaleFactor_;
    file_ = other->file_;
    mirror_ = other->mirror_;
    pens_ = other->pens_;
    cache_->MarkDirty();
    return true;
}

std::uint32_t HPGLGravur::DoGetSaveSize(std::uint8_t) const
{
    return HeadSize + PenSize * static_cast<std::uint32_t>(pens_.size());
}

void HPGLGravur::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // A save number other than 0 goes first, otherwise the place in the collection is written as a
    // negative number: index 3 gives -3, index 0 gives 0. DoLoad hands the reference to
    // FindByReference.
    std::int32_t reference = NoFile;
    if (file_) {
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        const std::int32_t index = panel ? panel->GetHPGLFiles().IndexOf(file_) : -1;
        if (file_->SaveNumber != 0)
            reference = file_->SaveNumber;
        else if (index >= 0)
            reference = -index;
    }
    std::uint8_t head[HeadSize] = {};
    PutLittleEndian<std::int32_t>(head + 0, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(head + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(head + 8, flags_);
    head[12] = static_cast<std::uint8_t>(unitSystem_);
    head[13] = static_cast<std::uint8_t>(refPoint_);
    // The offsets and the size are written, but DoLoad passes over bytes 14 to 37 and lets Update
    // derive them from the file.
    PutLittleEndian<std::int32_t>(head + 14, static_cast<std::int32_t>(fileOffset_.x));
    PutLittleEndian<std::int32_t>(head + 18, static_cast<std::int32_t>(fileOffset_.y));
    PutLittleEndian<std::int32_t>(head + 22, static_cast<std::int32_t>(size_.x));
    PutLittleEndian<std::int32_t>(head + 26, static_cast<std::int32_t>(size_.y));
    PutLittleEndian<std::int32_t>(head + 30, static_cast<std::int32_t>(refOffset_.x));
    PutLittleEndian<std::int32_t>(head + 34, static_cast<std::int32_t>(refOffset_.y));
    PutLittleEndian<std::int32_t>(head + 38, angle_);
    PutLittleEndian<std::int32_t>(head + 42, scaleFactor_);
    PutLittleEndian<std::int32_t>(head + 46, reference);
    PutLittleEndian<std::int16_t>(head + 50, static_cast<std::int16_t>(pens_.size()));
    // The whole 16 bits: a reference pen that does not fit is written as none.
    const bool fits =
        refPen_ >= std::numeric_limits<std::int16_t>::min() && refPen_ <= std::numeric_limits<std::int16_t>::max();
    // Merely cut to 16 bits, 40000 would be read back as -25536.
    PutLittleEndian<std::int16_t>(head + 52, static_cast<std::int16_t>(fits ? refPen_ : -1));
    head[54] = engraveRefCross_ ? 1 : 0;
    head[55] = mirror_ ? 1 : 0;
    head[56] = static_cast<std::uint8_t>(engraveMode_);
    writer.Write(head, sizeof head);
    for (const HPGLPenSetting& pen : pens_) {
        std::uint8_t block[PenSize] = {};
        // Only the lower 24 bits are kept. DoLoad does not read them but looks the colour up by
        // its number.
        PutLittleEndian<std::uint32_t>(block + 0, pen.Rgb & 0xFFFFFFu);
        PutLittleEndian<std::int32_t>(block + 4, pen.ColorNumber);
        PutLittleEndian<std::int32_t>(block + 70, pen.ToolWidth);
        PutLittleEndian<std::uint16_t>(block + 74, pen.Mode);
        writer.Write(block, sizeof block);
    }
}

void HPGLGravur::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t head[HeadSize];
    ReadExactly(reader, head, sizeof head);
    position_ = Position(GetLittleEndian<std::int32_t>(head + 0), GetLittleEndian<std::int32_t>(head + 4));
    flags_ = GetLittleEndian<std::int32_t>(head + 8);
    unitSystem_ = static_cast<std::int8_t>(head[12]);
    // Read as a signed byte, so 255 comes back as -1, which the next test turns into the file
    // origin.
    refPoint_ = static_cast<std::int8_t>(head[13]);
    if (refPoint_ == -1)
        refPoint_ = RefPointKind::FileOrigin;
    angle_ = GetLittleEndian<std::int32_t>(head + 38);
    scaleFactor_ = GetLittleEndian<std::int32_t>(head + 42);
    const std::int32_t reference = GetLittleEndian<std::int32_t>(head + 46);
    const std::int16_t count = GetLittleEndian<std::int16_t>(head + 50);
    refPen_ = GetLittleEndian<std::int16_t>(head + 52);
    engraveRefCross_ = head[54] != 0;
    mirror_ = head[55] != 0;
    engraveMode_ = static_cast<std::int8_t>(head[56]);

    // Stays null without a panel or if the reference finds no HPGL file. The pens are read all the
    // same, since their blocks follow in the stream.
    file_ = nullptr;
    if (const std::shared_ptr<ElementPanel> panel = GetPanel())
        file_ = dynamic_cast<THPGLFile*>(panel->GetHPGLFiles().FindByReference(reference));

    if (count < 0)
        throw TLoadError(10);
    const std::int32_t version = reader.GetVersion();
    pens_.assign(static_cast<std::size_t>(count), HPGLPenSetting{0, 0, 0, 0});
    for (HPGLPenSetting& pen : pens_) {
        std::uint8_t block[PenSize];
        ReadExactly(reader, block, sizeof block);
        pen.ColorNumber = version >= WideColourVersion ? GetLittleEndian<std::int32_t>(block + 4)
                                                       : GetLittleEndian<std::int16_t>(block + 4);
        pen.Rgb = ColorWord(EngraveColors::GetRgb(GetProgramSettings(), pen.ColorNumber));
        pen.ToolWidth = GetLittleEndian<std::int32_t>(block + 70);
        pen.Mode = GetLittleEndian<std::uint16_t>(block + 74);
        // Mode 0 becomes 3, mode 1 becomes 2, and tools up to 599 get bit 4 added: width 300 with
        // mode 0 ends as 7. The Update below sets the mode of each used pen anew, so this lasts
        // only for pens without a counterpart in the file, or if there is no file.
        if (version <= OldKindVersion) {
            if (pen.Mode == 0)
                pen.Mode = 3;
            else if (pen.Mode == 1)
                pen.Mode = 2;
            if (pen.ToolWidth <= 599)
                pen.Mode |= 4;
        }
    }
    cache_->MarkDirty();
    Update();
}

// Flipping the drawing reverses its sense of turning, so an angle of 30000 becomes 330000.
void HPGLGravur::MirrorX()
{
    mirror_ = !mirror_;
    SetAngle(360000 - GetAngle());
    cache_->MarkDirty();
}

// There is one factor for both directions, so the mean is used: 1000 scaled by 2 and 1 becomes
// 1500. A result that is not finite or does not fit 32 bits leaves the factor as it was, because
// converting it would be undefined.
void HPGLGravur::Scale(double xFactor, double yFactor)
{
    const double scaled = std::round(scaleFactor_ * (xFactor + yFactor) / 2.0);
    if (std::isfinite(scaled) && scaled >= std::numeric_limits<std::int32_t>::min() &&
        scaled <= std::numeric_limits<std::int32_t>::max())
        scaleFactor_ = static_cast<std::int32_t>(scaled);
    cache_->MarkDirty();
}

// Takes any index, including -1 for no pen, and is false without a file, so callers need not test
// first.
bool HPGLGravur::PenHasCross(std::int32_t index) const
{
    return file_ && index >= 0 && index < file_->PenCount() && file_->Pens[static_cast<std::size_t>(index)]->HasCross;
}

// Update limits the search to pens with settings, while the property methods search the whole
// file. The result is -1 if no pen has a cross.
std::int32_t HPGLGravur::FirstCrossPen(std::int32_t limit) const
{
    for (std::int32_t i = 0; file_ && i < std::min(limit, file_->PenCount()); ++i)
        if (PenHasCross(i))
            return i;
    return -1;
}

// Keys carry the pen's number, not its index: used pens 1 and 5 give $Pen1/Tool, $Pen1/Color,
// $Pen5/Tool and $Pen5/Color between the fixed keys and the end marker.
void HPGLGravur::RebuildPropertyNames()
{
    penNameTexts_.clear();
    for (std::int32_t i = 0; i < UsedPenCount(); ++i) {
        const std::int32_t number = file_->Pens[static_cast<std::size_t>(i)]->Number;
        penNameTexts_.push_back(wxString::Format(L"$Pen%d/Tool", number).ToStdWstring());
        penNameTexts_.push_back(wxString::Format(L"$Pen%d/Color", number).ToStdWstring());
    }
    propertyNameList_.assign(std::begin(FixedKeys), std::end(FixedKeys));
    // The list holds bare pointers into penNameTexts_, so they are taken only once all texts are
    // in; adding another could move them. The two must be renewed together.
    for (const std::wstring& text : penNameTexts_)
        propertyNameList_.push_back(text.c_str());
    propertyNameList_.push_back(EndMarker);
}

void HPGLGravur::Update()
{
    if (!file_) {
        size_ = Position(0, 0);
        // No list of pen numbers equals this text, so the keys are rebuilt once a file is there,
        // even one without pens, whose list is empty.
        penNumbers_ = L"invalid";
        RebuildPropertyNames();
        return;
    }
    const std::int32_t used = UsedPenCount();
    refPenValid_ = refPen_ < used && PenHasCross(refPen_);
    // If the cross is the reference but the chosen pen has none, the first used pen with a cross
    // steps in. Otherwise refPen_ keeps its number and merely counts as not valid.
    if (!refPenValid_ && refPoint_ == RefPointKind::ClassSpecific) {
        const std::int32_t first = FirstCrossPen(used);
        if (first >= 0) {
            refPen_ = first;
            refPenValid_ = true;
        }
    }
    for (std::int32_t i = 0; i < used; ++i) {
        HPGLPenSetting& pen = pens_[static_cast<std::size_t>(i)];
        pen.Mode = pen.ToolWidth >= HalfToolKindLimit ? 1 : 5;
    }
    wxString numbers;
    for (const std::unique_ptr<HpglPen>& pen : file_->Pens)
        numbers << pen->Number << L"\n";
    if (numbers != penNumbers_) {
        penNumbers_ = numbers;
        RebuildPropertyNames();
    }
    // Bounds the wrong way round enclose nothing to engrave. The element gets a nominal square of
    // 1000 with its reference in the middle, and the steps below, which need real bounds, are left
    // out.
    if (file_->BoundsMin.x > file_->BoundsMax.x) {
        size_ = Position(1000, 1000);
        refOffset_ = Position(500, 500);
        return;
    }
    fileOffset_ = GetFileRefOffset(*this, refPoint_);
    UpdateForMaterial(false);
    Element::Update();
}

Halvorn::Point<long, 3u> HPGLGravur::GetFileOriginOffset() const
{
    // A reference pen past the file's pens (or a file without pens) has no
    // cross to read.
    if (!file_ || file_->PenCount() == 0 || refPen_ >= file_->PenCount())
        return {0, 0};
    const Halvorn::Point<long, 3u> cross = file_->GetPen(refPen_).CrossPoint;
    // Negated so that adding it moves the cross to the origin: a cross at (200, 50) gives (-200,
    // -50).
    return {-cross.x, -cross.y};
}

// Asking for the file also marks it as in use, even though the element is const.
THPGLFile* HPGLGravur::GetFileObject() const
{
    if (file_)
        file_->InUse = true;
    return file_;
}

// file_ does not own the file, so the element has to let go of it when told. pens_ stays, and the
// next Update sets the size to 0.
void HPGLGravur::ForgetFile(const hvnFreeFormFile& file)
{
    if (file_ == &file)
        file_ = nullptr;
}

// Does more than return a name: it has the panel ask for a file and load it, then attaches it,
// replacing the element's pen settings with the file's. An empty string means another key, no
// panel or no HPGL file, and the element is then unchanged.
wxString HPGLGravur::GetFileName(const wxString& key, wxWindow*, const wxString& startFolder)
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!IsKey(key, L"File") || !panel)
        return wxString();
    auto* file = dynamic_cast<THPGLFile*>(panel->GetHPGLFiles().AskAndLoad(startFolder, false));
    if (!file)
        return wxString();
    file_ = file;
    pens_ = file->PenSettings;
    Update();
    cache_->MarkDirty();
    return file->Name;
}

wxString HPGLGravur::ReadPropertyFile(const wxString& key, const wxString& startFolder)
{
    return GetFileName(key, nullptr, startFolder);
}

const std::vector<wxString>* HPGLGravur::GetPropertyNames(bool exchangeOnly) const
{
    const PropertyKeyList keys(propertyNameList_.data(), propertyNameList_.size());
    return SelectPropertyNames(&keys, exchangeOnly);
}

// Splits a key such as Pen3/Tool, ignoring case: 3 is the pen's number in the file, for which
// FindPenIndex gives the index, and subKey becomes Tool. A key of another form or a pen past the
// end of pens_ gives -1, so callers test the result before indexing pens_. subKey may be filled
// even then.
std::int32_t HPGLGravur::PenOfKey(const wxString& key, wxString& subKey) const
{
    const int slash = key.Find(L'/');
    if (slash == wxNOT_FOUND || !key.Lower().Matches(L"pen*/*"))
        return -1;
    long number = 0;
    if (!key.Mid(3, static_cast<std::size_t>(slash) - 3).ToLong(&number))
        return -1;
    subKey = key.Mid(static_cast<std::size_t>(slash) + 1);
    if (!file_ || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return -1;
    const std::int32_t index = file_->FindPenIndex(static_cast<std::int32_t>(number));
    return index < static_cast<std::int32_t>(pens_.size()) ? index : -1;
}

std::optional<PropertyInfo> HPGLGravur::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    std::optional<PropertyInfo> info = Element::GetProperty(key, false);
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    bool readOnly = false;
    wxString subKey;
    const std::int32_t pen = PenOfKey(key, subKey);
    if (IsKey(key, L"File")) {
        const std::int32_t index = panel && file_ ? panel->GetHPGLFiles().IndexOf(file_) : -1;
        info = PropertyInfo(L"File", IndexChoice, index, panel ? panel->GetHPGLFiles().GetNameList() : wxString(),
                            wxString());
    } else if (IsKey(key, L"RefPoint")) {
        wxString labels = GetPropertyDisplayName("RefHPGLList");
        // The cross is offered only with a pen that has one: the values
        // and the labels stay in step.
        std::span<const std::int32_t> values(RefPointValues);
        if (FirstCrossPen(file_ ? file_->PenCount() : 0) >= 0)
            labels += "\n" + wxGetTranslation(L"Kreuz in Grafik");
        else
            values = values.first(values.size() - 1);
        info = MakeChoiceProperty(L"RefPoint", refPoint_, values, labels, wxString());
    } else if (IsKey(key, L"RefPen")) {
        // The values are pen indices while the labels show pen numbers. Both grow in the same
        // pass, so they stay in step though pens without a cross are left out.
        std::vector<std::int32_t> values;
        wxString labels;
        for (std::int32_t i = 0; file_ && i < file_->PenCount(); ++i) {
            if (!PenHasCross(i))
                continue;
            if (!values.empty())
                labels += "\n";
            labels += wxString::Format(wxGetTranslation(L"Stift %d"), file_->Pens[static_cast<std::size_t>(i)]->Number);
            values.push_back(i);
        }
        info = MakeMapChoiceProperty(L"RefPen", refPenValid_ ? refPen_ : -1, values, labels, wxString());
    } else if (IsKey(key, L"EngraveRefCross")) {
        info = PropertyInfo(L"EngraveRefCross", engraveRefCross_, wxString());
        readOnly = refPoint_ != RefPointKind::ClassSpecific;
    } else if (IsKey(key, L"Scale")) {
        // A factor of 1000 is handed out as 100000. SetProperty divides by 100 again and so drops
        // anything finer than the factor can hold.
        info = PropertyInfo(L"Scale", Thousandths, scaleFactor_ * 100, L"%", wxString());
    } else if (IsKey(key, L"Mirror")) {
        info = PropertyInfo(L"Mirror", mirror_, wxString());
    } else if (IsKey(key, L"PenList")) {
        wxString list;
        for (std::int32_t i = 0; file_ && i < file_->PenCount(); ++i) {
            if (i > 0)
                list += "\n";
            list += wxString::Format(L"Pen%d", file_->Pens[static_cast<std::size_t>(i)]->Number);
        }
        info = PropertyInfo(L"PenList", IndexChoice, 0, list, wxString());
        readOnly = true;
    } else if (IsKey(key, L"MillAfterwards")) {
        info = PropertyInfo(L"MillAfterwards", (flags_ & ElementFlags::MillAfterwards) != 0, wxString());
        std::int32_t finest = std::numeric_limits<std::int32_t>::max();
        for (const HPGLPenSetting& setting : pens_)
            finest = std::min(finest, setting.ToolWidth);
        // Locked without a coating, and on coated material once the finest tool is at most
        // FineTool, since UpdateForMaterial may set the flag by itself then.
        readOnly = !panel || !panel->HasMaterialCoating() ||
                   (panel->IsMaterialCoated() && !pens_.empty() && finest <= FineTool);
    } else if (pen >= 0 && IsKey(subKey, L"Tool")) {
        static const ToolTable none;
        const ToolTable& tools = panel ? ElementPanel::GetDefaultToolTable(GetProgramSettings()) : none;
        info = MakeToolProperty(key, tools, ToolKind::Engraver, pens_[static_cast<std::size_t>(pen)].ToolWidth,
                                GetEffectiveDepth(*this));
    } else if (pen >= 0 && IsKey(subKey, L"Color")) {
        info = MakeColorProperty(key, EngraveColors::Instance(GetProgramSettings()),
                                 pens_[static_cast<std::size_t>(pen)].ColorNumber);
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

// The base gets the descriptor first, then the element's own keys are handled. The branches here
// do not derive size or offsets; that takes an Update afterwards, as Group::SetProperty makes for
// its members.
bool HPGLGravur::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    wxString subKey;
    const std::int32_t pen = PenOfKey(key, subKey);
    if (IsKey(key, L"File")) {
        const std::shared_ptr<ElementPanel> panel = GetPanel();
        // An index that names no file of the collection leaves no file.
        file_ = panel ? dynamic_cast<THPGLFile*>(panel->GetHPGLFiles().GetFile(value)) : nullptr;
        if (file_)
            pens_ = file_->PenSettings;
        cache_->MarkDirty();
    } else if (IsKey(key, L"RefPoint")) {
        // A choice that selects nothing names no reference point: the
        // element keeps its own.
        if (std::find(std::begin(RefPointValues), std::end(RefPointValues), value) == std::end(RefPointValues))
            return false;
        refPoint_ = value;
        cache_->MarkDirty();
        // This reference needs a pen with a cross: the present one is kept if it has one, else the
        // first such pen is taken, or -1 if the file has none.
        if (value == RefPointKind::ClassSpecific) {
            refPenValid_ = false;
            if (!file_ || file_->PenCount() == 0) {
                refPen_ = -1;
            } else if (PenHasCross(refPen_)) {
                refPenValid_ = true;
            } else {
                refPen_ = FirstCrossPen(file_->PenCount());
                refPenValid_ = refPen_ >= 0;
            }
        }
    } else if (IsKey(key, L"RefPen")) {
        // The value is a pen index, as GetProperty lists them. While the cross is the reference, a
        // pen without one gives way to the first that has it; otherwise the number is kept but
        // counts as not valid.
        refPen_ = value;
        refPenValid_ = PenHasCross(refPen_);
        const std::int32_t first = FirstCrossPen(file_ ? file_->PenCount() : 0);
        if (!refPenValid_ && refPoint_ == RefPointKind::ClassSpecific && first >= 0) {
            refPen_ = first;
            refPenValid_ = true;
        }
    } else if (IsKey(key, L"EngraveRefCross")) {
        engraveRefCross_ = value != 0;
        cache_->MarkDirty();
    } else if (IsKey(key, L"Scale")) {
        scaleFactor_ = value / 100;
        cache_->MarkDirty();
    } else if (IsKey(key, L"Mirror")) {
        mirror_ = value != 0;
        cache_->MarkDirty();
    } else if (pen >= 0 && IsKey(subKey, L"Tool")) {
        pens_[static_cast<std::size_t>(pen)].ToolWidth = value;
        cache_->MarkDirty();
    } else if (pen >= 0 && IsKey(subKey, L"Color")) {
        HPGLPenSetting& setting = pens_[static_cast<std::size_t>(pen)];
        setting.ColorNumber = value;
        // A number the template lacks is resolved as a loaded record does.
        setting.Rgb = ColorWord(EngraveColors::GetRgb(GetProgramSettings(), value));
    }
    if (IsKey(key, L"ReverseSide") && value != 0)
        ShowHintMessage(GetProgramSettings(), ReverseSideHint, false, nullptr);
    return true;
}

// At most one of the two messages is raised here, as without a file there is no pen count to
// compare. The counts can differ when a loaded record holds another number of pens than its file.
MessageList HPGLGravur::DoValidate(const ToolTable& tools, bool commit)
{
    if (!file_)
        RaiseMessage(12);
    else if (file_->PenCount() != static_cast<std::int32_t>(pens_.size()))
        RaiseMessage(13);
    CheckPrinting(tools);
    return EndValidation(commit);
}

const MessageDefs& HPGLGravur::GetMessageDefs() const
{
    return HPGLGravurMessageDefs();
}

bool HPGLGravur::UsesPureWhite() const
{
    return std::any_of(pens_.begin(), pens_.end(), [](const HPGLPenSetting& p) { return p.Rgb == PureWhite; });
}

// Also true for an element without pens, for which UsesPureWhite is false.
bool HPGLGravur::OnlyPureWhite() const
{
    return std::all_of(pens_.begin(), pens_.end(), [](const HPGLPenSetting& p) { return p.Rgb == PureWhite; });
}

// On coated material an engraving with a fine tool gets MillAfterwards; in admin mode the panel's
// count goes up instead, unless force is set. Elements that have the flag already and help
// elements are passed over. Nothing here takes the flag away again when the tool or material
// changes.
void HPGLGravur::UpdateForMaterial(bool force)
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel || !panel->IsMaterialCoated() || (flags_ & ElementFlags::MillAfterwards) || pens_.empty() ||
        (flags_ & ElementFlags::HelpElement))
        return;
    const auto finest = std::min_element(pens_.begin(), pens_.end(),
                                         [](const auto& a, const auto& b) { return a.ToolWidth < b.ToolWidth; });
    // finest can be read because empty pens_ returned above. A width of exactly 400 goes on as
    // fine.
    if (finest->ToolWidth > FineTool)
        return;
    if (InAdminMode() && !force)
        panel->SetFineEngravingCount(panel->GetFineEngravingCount() + 1);
    else
        flags_ |= ElementFlags::MillAfterwards;
}

} // namespace Halvorn::PWCore
