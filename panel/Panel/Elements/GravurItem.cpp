// The engraved shape's data: construction, default size, copying, its
// record, its properties, the automatic tool and the checks.
#include "Panel/Elements/GravurItem.h"

#include "IO/EngraveColors.h"
#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <array>

namespace Halvorn::PWCore {

namespace {

// Keeps an engraved line, rectangle or ellipse as plain values and moves them between defaults,
// copies, a fixed-size record and keyed properties. Tool and line width depend on each other:
// either the line width follows the tool, or a tool is looked up for the line width, and
// SetProperty keeps the two modes apart. The stored colour number is the source from which loading
// and editing derive the RGB value. New and loaded shapes finish with Update, while SetProperty
// makes no such call itself.
const wchar_t* const GravurItemKeys[] = {
    L"$X",           L"$Y",         L"$Shape",         L"$Length",      L"$Height",         L"$Width",
    L"$CornerR",     L"$Fill",      L"$Angle",         L"$AutoTool",    L"$Tool",           L"$Color",
    L"$LineWTool",   L"$LineWidth", L"$ElemEngraving", L"$HelpElement", L"$MillAfterwards", L"$ObjectID",
    L"$ReverseSide", L"*"};

constexpr std::int32_t NewTool = 400;
// The record version from which Color is a 32-bit value at offset 64.
constexpr std::int32_t WideColourVersion = 70;
// Records up to this version carry the old style values.
constexpr std::int32_t OldStyleVersion = 31;
constexpr std::int32_t NarrowStyleBit = 4;
constexpr std::int32_t ReverseSideHint = 10013;

// The template entry a new shape takes: the one contrasting with the
// outline's material colour, else the first.
std::int32_t NewColourIndex(const EngraveColors& colours, const ElementPanel* panel)
{
    // Without panel or outline the index starts at -1 and the first entry is taken. Only an empty
    // template returns a negative index, and the constructor then sets no colour.
    const Border* outline = panel ? panel->GetBorder() : nullptr;
    std::int32_t index = outline ? colours.DefaultIndexFor(ColorOfWord(outline->GetColorValue())) : -1;
    if (index < 0 && !colours.empty())
        index = 0;
    return index;
}

} // namespace

GravurItem::GravurItem(std::weak_ptr<ElementPanel> panel, const Element* source, const GlobalSettingsRecord* settings)
    : EngravedElement(ElementTypeNumber::GravurItem, std::move(panel), CopyTag{}, settings)
{
    if (source) {
        // A copy returns before the defaults below, which would overwrite what it took over. It
        // takes a mill order here only when CopyFrom refuses the source.
        if (!CopyFrom(*source))
            TakeMillOrder();
        return;
    }
    TakeMillOrder();
    shape_ = GravurShape::Line;
    // Must precede SetDefaultSize, which ends by copying the tool diameter to the line width.
    // Without panel no tool is searched, so this 400 becomes the line width too.
    toolDiameter_ = NewTool;
    angle_ = 0;
    engraveStyle_ = 0;
    SetDefaultSize();
    autoTool_ = false;
    lineWTool_ = true;
    fill_ = false;
    const EngraveColors& colours = EngraveColors::Instance(GetProgramSettings());
    // The temporary shared pointer lives until the end of this statement, which keeps the raw
    // pointer valid during the call.
    const std::int32_t index = NewColourIndex(colours, GetPanel().get());
    if (index >= 0) {
        EngraveColor entry = colours[static_cast<std::size_t>(index)];
        // The entry's own number is stored, not its position in the template, because
        // ResolveColorValue looks the colour up by number.
        color_ = entry.Nummer;
        colorValue_ = ColorWord(entry.Farbe);
        colorName_ = entry.Name.get();
    }
    engraveMode_ = EngraveAutomatic;
    Update();
}

GravurItem::GravurItem(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : EngravedElement(ElementTypeNumber::GravurItem, std::move(panel))
{
    // Load runs in this body, where virtual calls already reach this class's overrides; from a
    // base constructor they would not.
    Load(reader, 0);
}

// Both type tests come before the first assignment, so a refused source leaves the target
// unchanged. The colour's number, value and name are taken together, without a new template
// lookup. A field added to this class needs a line here as well as in DoSave and DoLoad.
bool GravurItem::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const GravurItem*>(&source);
    if (!other)
        return false;
    shape_ = other->shape_;
    height_ = other->height_;
    width_ = other->width_;
    lineWidth_ = other->lineWidth_;
    cornerR_ = other->cornerR_;
    lineWTool_ = other->lineWTool_;
    fill_ = other->fill_;
    engraveStyle_ = other->engraveStyle_;
    autoTool_ = other->autoTool_;
    colorName_ = other->colorName_;
    color_ = other->color_;
    colorValue_ = other->colorValue_;
    return true;
}

void GravurItem::SetDefaultSize()
{
    const bool inch = unitSystem_ == UnitInch;
    // Round values in either unit: 10160 thousandths of a millimetre are 0.4 inch, and 381 are
    // 0.015 inch.
    width_ = height_ = inch ? 10160 : 10000;
    lineWidth_ = inch ? 381 : 400;
    cornerR_ = 0;
    // The line width set above serves as the search value for the tool; afterwards it is replaced
    // by the diameter in force, so the two start out equal.
    if (GetPanel())
        SetTool(FindAutoTool(ElementPanel::GetDefaultToolTable(GetProgramSettings())),
                ElementPanel::GetDefaultToolTable(GetProgramSettings()));
    lineWidth_ = toolDiameter_;
}

// Cutters are preferred and engravers are tried only when no cutter fits. The result is negative
// when neither kind has a match, so callers must not use it as an index unchecked.
std::int32_t GravurItem::FindAutoTool(const ToolTable& tools) const
{
    const std::int32_t depth = GetEffectiveDepth(*this);
    const std::int32_t found = tools.FindTool(0, lineWidth_, ToolKind::Cutter, depth);
    if (found >= 0)
        return found;
    return tools.FindTool(0, lineWidth_, ToolKind::Engraver, depth);
}

void GravurItem::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // Zeroed first, so the bytes no field fills are written as 0 rather than as leftover memory.
    std::uint8_t block[SaveSize] = {};
    PutAutoToolRecordHead(block);
    block[13] = static_cast<std::uint8_t>(shape_);
    PutLittleEndian<std::int32_t>(block + 14, height_);
    PutLittleEndian<std::int32_t>(block + 18, width_);
    PutLittleEndian<std::int32_t>(block + 22, lineWidth_);
    block[26] = lineWTool_ ? 1 : 0;
    block[27] = fill_ ? 1 : 0;
    PutLittleEndian<std::int32_t>(block + 28, angle_);
    PutLittleEndian<std::int32_t>(block + 32, toolDiameter_);
    PutLittleEndian<std::int16_t>(block + 36, static_cast<std::int16_t>(engraveStyle_));
    // Only the low 24 bits are written. DoLoad does not read them back but derives the value from
    // the colour number.
    PutLittleEndian<std::uint32_t>(block + 38, colorValue_ & 0xFFFFFFu);
    // Older records hold the number in 16 bits here, which shortens a large one: 70000 would be
    // stored as 4464. The full number goes to offset 64 whatever the version.
    if (writer.GetVersion() < WideColourVersion)
        PutLittleEndian<std::int16_t>(block + 42, static_cast<std::int16_t>(color_));
    PutLittleEndian<std::int32_t>(block + 44, cornerR_);
    block[60] = static_cast<std::uint8_t>(engraveMode_);
    PutLittleEndian<std::int32_t>(block + 64, color_);
    writer.Write(block, sizeof block);
}

void GravurItem::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t block[SaveSize];
    // The whole record is read before a member changes, so an exception while reading leaves the
    // shape's values as they were.
    ReadExactly(reader, block, sizeof block);
    GetAutoToolRecordHead(block);
    // The byte is taken as signed: 255 loads as -1.
    shape_ = static_cast<std::int8_t>(block[13]);
    height_ = GetLittleEndian<std::int32_t>(block + 14);
    width_ = GetLittleEndian<std::int32_t>(block + 18);
    lineWidth_ = GetLittleEndian<std::int32_t>(block + 22);
    lineWTool_ = block[26] != 0;
    fill_ = block[27] != 0;
    angle_ = GetLittleEndian<std::int32_t>(block + 28);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 32);
    engraveStyle_ = GetLittleEndian<std::int16_t>(block + 36);
    cornerR_ = GetLittleEndian<std::int32_t>(block + 44);
    engraveMode_ = static_cast<std::int8_t>(block[60]);
    const std::int32_t version = reader.GetVersion();
    // The old value is translated before the narrow bit is added, since with the bit set it would
    // no longer equal 0 or 1. Style 0 with tool 400 becomes 3 and then 7; style 1 with tool 600
    // becomes 2.
    if (version <= OldStyleVersion) {
        if (engraveStyle_ == 0)
            engraveStyle_ = 3;
        else if (engraveStyle_ == 1)
            engraveStyle_ = 2;
        if (toolDiameter_ <= 599)
            engraveStyle_ |= NarrowStyleBit;
    }
    color_ = version >= WideColourVersion ? GetLittleEndian<std::int32_t>(block + 64)
                                          : GetLittleEndian<std::int16_t>(block + 42);
    // Needs the number read just above, and comes before Update so that the update finds the
    // matching colour.
    ResolveColorValue();
    Update();
}

void GravurItem::ResolveColorValue()
{
    colorValue_ = ColorWord(EngraveColors::GetRgb(GetProgramSettings(), color_));
}

const std::vector<wxString>* GravurItem::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(GravurItemKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

// The base answers first, then the keys below replace or add to its answer. A key only the base
// knows is returned as it came, without AdjustProperty; a key nobody knows reaches AdjustProperty
// empty.
std::optional<PropertyInfo> GravurItem::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(GetLengthUnit(*this));
    const bool line = shape_ == GravurShape::Line;
    bool readOnly = false;
    if (IsKey(key, L"Shape")) {
        static constexpr std::array<std::int32_t, 3> shapes{GravurShape::Line, GravurShape::Rectangle,
                                                            GravurShape::Ellipse};
        info = MakeChoiceProperty(L"Shape", shape_, shapes, GetPropertyDisplayName(L"GravShape"), wxString());
    } else if (IsKey(key, L"Length")) {
        // Length and Width both show width_: Length can be edited for a line, Width for the other
        // shapes.
        info = PropertyInfo(L"Length", LengthValue, width_, unit, wxString());
        readOnly = !line;
    } else if (IsKey(key, L"Height")) {
        info = PropertyInfo(L"Height", LengthValue, height_, unit, wxString());
        readOnly = line;
    } else if (IsKey(key, L"Width")) {
        info = PropertyInfo(L"Width", LengthValue, width_, unit, wxString());
        readOnly = line;
    } else if (IsKey(key, L"CornerR")) {
        info = PropertyInfo(L"CornerR", LengthValue, cornerR_, unit, wxString());
        readOnly = shape_ != GravurShape::Rectangle;
    } else if (IsKey(key, L"Fill")) {
        info = PropertyInfo(L"Fill", fill_, wxString());
        readOnly = line;
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (IsKey(key, L"Tool")) {
        // Gives the reference something to bind to without panel; being static, it outlives the
        // call.
        static const ToolTable none;
        const ToolTable& tools = GetPanel() ? ElementPanel::GetDefaultToolTable(GetProgramSettings()) : none;
        info = MakeToolProperty(L"Tool", tools, ToolKind::Engraver, toolDiameter_, GetEffectiveDepth(*this));
        // With the automatic tool on, a diameter entered by hand is not offered for editing, as
        // the tool is chosen for the user.
        readOnly = autoTool_;
    } else if (IsKey(key, L"Color")) {
        info = MakeColorProperty(L"Color", EngraveColors::Instance(GetProgramSettings()), color_);
    } else if (IsKey(key, L"LineWTool")) {
        info = PropertyInfo(L"LineWTool", lineWTool_, wxString());
    } else if (IsKey(key, L"LineWidth")) {
        info = PropertyInfo(L"LineWidth", LengthValue, lineWidth_, unit, wxString());
        readOnly = lineWTool_;
    } else if (info) {
        return info;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool GravurItem::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"Shape")) {
        shape_ = value;
    } else if (IsKey(key, L"Length") || IsKey(key, L"Width")) {
        width_ = value;
    } else if (IsKey(key, L"Height")) {
        height_ = value;
    } else if (IsKey(key, L"Fill")) {
        fill_ = value != 0;
    } else if (IsKey(key, L"CornerR")) {
        cornerR_ = value;
    } else if (IsKey(key, L"Color")) {
        color_ = value;
        // A number the template lacks is resolved as a loaded record does.
        ResolveColorValue();
    } else if (IsKey(key, L"AutoTool")) {
        // Switching one mode on switches the other off, because the automatic tool is searched by
        // line width while the other mode takes the line width from the tool. Switching one off
        // leaves the other alone, so both can be off.
        autoTool_ = value != 0;
        if (autoTool_)
            lineWTool_ = false;
    } else if (IsKey(key, L"Tool")) {
        toolDiameter_ = value;
    } else if (IsKey(key, L"LineWTool")) {
        lineWTool_ = value != 0;
        if (lineWTool_)
            autoTool_ = false;
    } else if (IsKey(key, L"LineWidth")) {
        lineWidth_ = value;
    }
    if (IsKey(key, L"ReverseSide") && value != 0)
        ShowHintMessage(GetProgramSettings(), ReverseSideHint, false, nullptr);
    ChoosePanelAutoTool(*this);
    if (lineWTool_)
        lineWidth_ = toolDiameter_;
    return true;
}

MessageList GravurItem::DoValidate(const ToolTable& tools, bool commit)
{
    // fill_ can stay set when the shape is changed to a line, so the flag alone does not prove a
    // filled area.
    const bool filledArea = fill_ && shape_ != GravurShape::Line;
    // A line of 300 cannot be cut with a tool of 400. Filled areas are measured by their full
    // extent further down instead.
    if (lineWidth_ < toolDiameter_ && !filledArea && (flags_ & ElementFlags::HelpElement) == 0)
        RaiseMessage(12);
    if (shape_ == GravurShape::Rectangle) {
        // The 64-bit factor keeps doubling a large radius from overflowing. With height 10000 a
        // radius of 5000 passes and 5001 raises 13.
        if (2LL * cornerR_ > height_)
            RaiseMessage(13);
        if (width_ < 2LL * cornerR_)
            RaiseMessage(14);
    }
    if (filledArea && (static_cast<std::int64_t>(lineWidth_) + height_ < toolDiameter_ ||
                       static_cast<std::int64_t>(lineWidth_) + width_ < toolDiameter_))
        RaiseMessage(15);
    CheckPrinting(tools);
    return EndValidation(commit);
}

const MessageDefs& GravurItem::GetMessageDefs() const
{
    return GravurItemMessageDefs();
}

} // namespace Halvorn::PWCore
