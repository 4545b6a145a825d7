// The engraved shape's data: construction, default size, copying, its
// record, its properties, the automatic tool and the checks.
#include "Panel/Elements/GravurItem.h"

#include "IO/EngraveColors.h"
#include "IO/ToolTable.h"
#include "Other/Hooks.h"
#include "Other/LengthUnits.h"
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
    const Border* outline = panel ? panel->GetBorder() : nullptr;
    std::int32_t index = outline ? colours.DefaultIndexFor(ColorOfWord(outline->GetColorValue())) : -1;
    if (index < 0 && !colours.empty())
        index = 0;
    return index;
}

} // namespace

GravurItem::GravurItem(std::weak_ptr<ElementPanel> panel, const Element* source)
    : EngravedElement(ElementTypeNumber::GravurItem, std::move(panel), CopyTag{})
{
    if (source) {
        if (!CopyFrom(*source))
            TakeMillOrder();
        return;
    }
    TakeMillOrder();
    Shape = GravurShape::Line;
    toolDiameter_ = NewTool;
    angle_ = 0;
    EngraveStyle = 0;
    SetDefaultSize();
    autoTool_ = false;
    LineWTool = true;
    Fill = false;
    const EngraveColors& colours = EngraveColors::Instance();
    const std::int32_t index = NewColourIndex(colours, GetPanel().get());
    if (index >= 0) {
        EngraveColor entry = colours[static_cast<std::size_t>(index)];
        Color = entry.Nummer;
        ColorValue = ColorWord(entry.Farbe);
        ColorName = entry.Name.get();
    }
    engraveMode_ = EngraveAutomatic;
    Update();
}

GravurItem::GravurItem(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : EngravedElement(ElementTypeNumber::GravurItem, std::move(panel))
{
    Load(reader, 0);
}

bool GravurItem::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const GravurItem*>(&source);
    if (!other)
        return false;
    Shape = other->Shape;
    Height = other->Height;
    Width = other->Width;
    LineWidth = other->LineWidth;
    CornerR = other->CornerR;
    LineWTool = other->LineWTool;
    Fill = other->Fill;
    EngraveStyle = other->EngraveStyle;
    autoTool_ = other->autoTool_;
    ColorName = other->ColorName;
    Color = other->Color;
    ColorValue = other->ColorValue;
    return true;
}

void GravurItem::SetDefaultSize()
{
    const bool inch = unitSystem_ == UnitInch;
    Width = Height = inch ? 10160 : 10000;
    LineWidth = inch ? 381 : 400;
    CornerR = 0;
    if (GetPanel())
        SetTool(FindAutoTool(ElementPanel::GetDefaultToolTable()), ElementPanel::GetDefaultToolTable());
    LineWidth = toolDiameter_;
}

std::int32_t GravurItem::FindAutoTool(const ToolTable& tools) const
{
    const std::int32_t depth = GetEffectiveDepth(*this);
    const std::int32_t found = tools.FindTool(0, LineWidth, ToolKind::Cutter, depth);
    if (found >= 0)
        return found;
    return tools.FindTool(0, LineWidth, ToolKind::Engraver, depth);
}

void GravurItem::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    std::uint8_t block[SaveSize] = {};
    PutAutoToolRecordHead(block);
    block[13] = static_cast<std::uint8_t>(Shape);
    PutLittleEndian<std::int32_t>(block + 14, Height);
    PutLittleEndian<std::int32_t>(block + 18, Width);
    PutLittleEndian<std::int32_t>(block + 22, LineWidth);
    block[26] = LineWTool ? 1 : 0;
    block[27] = Fill ? 1 : 0;
    PutLittleEndian<std::int32_t>(block + 28, angle_);
    PutLittleEndian<std::int32_t>(block + 32, toolDiameter_);
    PutLittleEndian<std::int16_t>(block + 36, static_cast<std::int16_t>(EngraveStyle));
    PutLittleEndian<std::uint32_t>(block + 38, ColorValue & 0xFFFFFFu);
    if (writer.GetVersion() < WideColourVersion)
        PutLittleEndian<std::int16_t>(block + 42, static_cast<std::int16_t>(Color));
    PutLittleEndian<std::int32_t>(block + 44, CornerR);
    block[60] = static_cast<std::uint8_t>(engraveMode_);
    PutLittleEndian<std::int32_t>(block + 64, Color);
    writer.Write(block, sizeof block);
}

void GravurItem::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t block[SaveSize];
    ReadExactly(reader, block, sizeof block);
    GetAutoToolRecordHead(block);
    Shape = static_cast<std::int8_t>(block[13]);
    Height = GetLittleEndian<std::int32_t>(block + 14);
    Width = GetLittleEndian<std::int32_t>(block + 18);
    LineWidth = GetLittleEndian<std::int32_t>(block + 22);
    LineWTool = block[26] != 0;
    Fill = block[27] != 0;
    angle_ = GetLittleEndian<std::int32_t>(block + 28);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 32);
    EngraveStyle = GetLittleEndian<std::int16_t>(block + 36);
    CornerR = GetLittleEndian<std::int32_t>(block + 44);
    engraveMode_ = static_cast<std::int8_t>(block[60]);
    const std::int32_t version = reader.GetVersion();
    if (version <= OldStyleVersion) {
        if (EngraveStyle == 0)
            EngraveStyle = 3;
        else if (EngraveStyle == 1)
            EngraveStyle = 2;
        if (toolDiameter_ <= 599)
            EngraveStyle |= NarrowStyleBit;
    }
    Color = version >= WideColourVersion ? GetLittleEndian<std::int32_t>(block + 64)
                                         : GetLittleEndian<std::int16_t>(block + 42);
    ResolveColorValue();
    Update();
}

void GravurItem::ResolveColorValue()
{
    ColorValue = ColorWord(EngraveColors::GetRgb(Color));
}

const std::vector<wxString>* GravurItem::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(GravurItemKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> GravurItem::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    std::optional<PropertyInfo> info = Element::GetProperty(key, includeReadOnly);
    const wxString unit = FormatInt(GetLengthUnit(*this));
    const bool line = Shape == GravurShape::Line;
    bool readOnly = false;
    if (IsKey(key, L"Shape")) {
        static constexpr std::array<std::int32_t, 3> shapes{GravurShape::Line, GravurShape::Rectangle,
                                                            GravurShape::Ellipse};
        info = MakeChoiceProperty(L"Shape", Shape, shapes, GetPropertyDisplayName(L"GravShape"), wxString());
    } else if (IsKey(key, L"Length")) {
        info = PropertyInfo(L"Length", LengthValue, Width, unit, wxString());
        readOnly = !line;
    } else if (IsKey(key, L"Height")) {
        info = PropertyInfo(L"Height", LengthValue, Height, unit, wxString());
        readOnly = line;
    } else if (IsKey(key, L"Width")) {
        info = PropertyInfo(L"Width", LengthValue, Width, unit, wxString());
        readOnly = line;
    } else if (IsKey(key, L"CornerR")) {
        info = PropertyInfo(L"CornerR", LengthValue, CornerR, unit, wxString());
        readOnly = Shape != GravurShape::Rectangle;
    } else if (IsKey(key, L"Fill")) {
        info = PropertyInfo(L"Fill", Fill, wxString());
        readOnly = line;
    } else if (IsKey(key, L"AutoTool")) {
        info = PropertyInfo(L"AutoTool", autoTool_, wxString());
    } else if (IsKey(key, L"Tool")) {
        static const ToolTable none;
        const ToolTable& tools = GetPanel() ? ElementPanel::GetDefaultToolTable() : none;
        info = MakeToolProperty(L"Tool", tools, ToolKind::Engraver, toolDiameter_, GetEffectiveDepth(*this));
        readOnly = autoTool_;
    } else if (IsKey(key, L"Color")) {
        info = MakeColorProperty(L"Color", EngraveColors::Instance(), Color);
    } else if (IsKey(key, L"LineWTool")) {
        info = PropertyInfo(L"LineWTool", LineWTool, wxString());
    } else if (IsKey(key, L"LineWidth")) {
        info = PropertyInfo(L"LineWidth", LengthValue, LineWidth, unit, wxString());
        readOnly = LineWTool;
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
        Shape = value;
    } else if (IsKey(key, L"Length") || IsKey(key, L"Width")) {
        Width = value;
    } else if (IsKey(key, L"Height")) {
        Height = value;
    } else if (IsKey(key, L"Fill")) {
        Fill = value != 0;
    } else if (IsKey(key, L"CornerR")) {
        CornerR = value;
    } else if (IsKey(key, L"Color")) {
        Color = value;
        // A number the template lacks is resolved as a loaded record does.
        ResolveColorValue();
    } else if (IsKey(key, L"AutoTool")) {
        autoTool_ = value != 0;
        if (autoTool_)
            LineWTool = false;
    } else if (IsKey(key, L"Tool")) {
        toolDiameter_ = value;
    } else if (IsKey(key, L"LineWTool")) {
        LineWTool = value != 0;
        if (LineWTool)
            autoTool_ = false;
    } else if (IsKey(key, L"LineWidth")) {
        LineWidth = value;
    }
    if (IsKey(key, L"ReverseSide") && value != 0)
        ShowHintMessage(ReverseSideHint, false, nullptr);
    ChoosePanelAutoTool(*this);
    if (LineWTool)
        LineWidth = toolDiameter_;
    return true;
}

MessageList GravurItem::DoValidate(const ToolTable& tools, bool commit)
{
    const bool filledArea = Fill && Shape != GravurShape::Line;
    if (LineWidth < toolDiameter_ && !filledArea && (flags_ & ElementFlags::HelpElement) == 0)
        RaiseMessage(12);
    if (Shape == GravurShape::Rectangle) {
        if (2LL * CornerR > Height)
            RaiseMessage(13);
        if (Width < 2LL * CornerR)
            RaiseMessage(14);
    }
    if (filledArea && (static_cast<std::int64_t>(LineWidth) + Height < toolDiameter_ ||
                       static_cast<std::int64_t>(LineWidth) + Width < toolDiameter_))
        RaiseMessage(15);
    CheckPrinting(tools);
    return EndValidation(commit);
}

const MessageDefs& GravurItem::GetMessageDefs() const
{
    return GravurItemMessageDefs();
}

} // namespace Halvorn::PWCore
