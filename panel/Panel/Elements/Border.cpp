// The panel outline's data: construction, copying, its record, the
// panel-info options and the reference-point answers.
#include "Panel/Elements/Border.h"

#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Objects/Contour.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include <wx/strconv.h>

namespace Halvorn::PWCore {

namespace {

constexpr std::size_t NameFieldSize = 128;
// The remark part's length field is a signed 16-bit value.
constexpr std::size_t RemarkLimit = 32767;
// The serial text of a record is read in pieces of this size.
constexpr std::size_t SerialChunk = 4096;
// From this file version the colour number is the 32-bit field.
constexpr std::int32_t WideColorVersion = 70;
constexpr std::int32_t NoFileReference = std::numeric_limits<std::int32_t>::max();
constexpr std::uint8_t ByteOrderMark[3] = {0xEF, 0xBB, 0xBF};
constexpr std::uint8_t WithInfo = 1;

// Panel-info bytes of the outline's options.
constexpr std::size_t EngravingByte = 28;
constexpr std::size_t CustomerMatByte = 29;
constexpr std::size_t PrintWord = 30;
constexpr std::uint16_t PrintWhiteBit = 0x10;
constexpr std::uint16_t PrintFloodWhiteBit = 0x08;
constexpr std::uint16_t PrintUPWhiteBit = 0x04;

// Records come from other machines: their 8-bit texts are Windows-1252
// whatever the process locale.
wxCSConv& RecordCharset()
{
    static wxCSConv conv("windows-1252");
    return conv;
}

// The 8-bit bytes of the text, at most limit of them; a character the
// character set lacks becomes "?".
std::string ToRecordBytes(const wxString& text, std::size_t limit)
{
    std::string bytes;
    for (wxString::const_iterator it = text.begin(); it != text.end() && bytes.size() < limit; ++it) {
        const wxString one(*it);
        const wxCharBuffer converted = one.mb_str(RecordCharset());
        if (converted.length() == 1)
            bytes += converted.data()[0];
        else
            bytes += '?';
    }
    return bytes;
}

wxString FromRecordBytes(const char* bytes, std::size_t count)
{
    return wxString(bytes, RecordCharset(), count);
}

// The UTF-8 bytes of the text cut to at most limit bytes at a character
// boundary.
std::string Utf8Prefix(const wxString& text, std::size_t limit)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string bytes(utf8.data(), utf8.length());
    if (bytes.size() <= limit)
        return bytes;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0u) == 0x80u)
        --cut;
    bytes.resize(cut);
    return bytes;
}

// A name into its 128-byte field: at most 127 bytes and the zero.
void PutName(std::uint8_t* field, const wxString& name)
{
    const std::string bytes = ToRecordBytes(name, NameFieldSize - 1);
    std::memcpy(field, bytes.data(), bytes.size());
}

wxString NameFromField(const std::uint8_t* field)
{
    const char* text = reinterpret_cast<const char*>(field);
    return FromRecordBytes(text, strnlen(text, NameFieldSize));
}

std::int32_t DefaultSize(std::int32_t unit)
{
    return unit == UnitInch ? 101600 : 100000;
}

} // namespace

Border::Border(std::weak_ptr<ElementPanel> panel, const Element* source)
    : CachedEdgeElement<BorderEdgeKey>(ElementTypeNumber::Border, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    Width = Height = DefaultSize(unitSystem_);
    Update();
}

Border::Border(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : CachedEdgeElement<BorderEdgeKey>(ElementTypeNumber::Border, std::move(panel))
{
    Load(reader, 0);
}

Border::~Border() = default;

void Border::SetDefaultSize()
{
    Width = Height = DefaultSize(unitSystem_);
}

bool Border::CopyData(const Element& source)
{
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const Border*>(&source);
    if (!other)
        return false;
    Shape = other->Shape;
    DXFFile = other->DXFFile;
    RefPoint = other->RefPoint;
    Width = other->Width;
    Height = other->Height;
    Thickness = other->Thickness;
    Material = other->Material;
    ColorValue = other->ColorValue;
    MatColor = other->MatColor;
    PreisBasis = other->PreisBasis;
    PreisVolumen = other->PreisVolumen;
    PreisFlaeche = other->PreisFlaeche;
    MaterialName = other->MaterialName;
    ColorName = other->ColorName;
    CornerR = other->CornerR;
    CornerR2 = other->CornerR2;
    CornerR3 = other->CornerR3;
    CornerR4 = other->CornerR4;
    BemerkungUTF8 = other->BemerkungUTF8;
    CornerIdentical = other->CornerIdentical;
    Remark = other->Remark;
    MirrorSign = other->MirrorSign;
    CustomerMat = other->CustomerMat;
    PrintWhite = other->PrintWhite;
    PrintUPWhite = other->PrintUPWhite;
    PrintFloodWhite = other->PrintFloodWhite;
    Engraving = other->Engraving;
    BrushDir = other->BrushDir;
    GrindEdges = other->GrindEdges;
    UpdateMat(-1, -1);
    if (other != this)
        CopyEdgeCache(*other);
    return true;
}

wxString Border::ThroughRecordCharset(const wxString& text)
{
    const std::string bytes = ToRecordBytes(text, std::string::npos);
    return FromRecordBytes(bytes.data(), bytes.size());
}

std::string Border::RemarkBytes() const
{
    if (Remark.empty())
        return {};
    if (!BemerkungUTF8)
        return ToRecordBytes(Remark, RemarkLimit);
    std::string bytes(reinterpret_cast<const char*>(ByteOrderMark), sizeof ByteOrderMark);
    bytes += Utf8Prefix(Remark, RemarkLimit - sizeof ByteOrderMark);
    return bytes;
}

std::uint32_t Border::DoGetSaveSize(std::uint8_t mode) const
{
    std::uint32_t size = BlockSize + static_cast<std::uint32_t>(RemarkBytes().size());
    if (mode == WithInfo)
        size += PanelInfoSize;
    if (!SerialInfo.empty())
        size += static_cast<std::uint32_t>(SerialInfo.utf8_str().length()) + 1;
    return size;
}

void Border::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    const std::string remark = RemarkBytes();
    const wxScopedCharBuffer serial = SerialInfo.utf8_str();
    std::int32_t fileReference = NoFileReference;
    if (DXFFile) {
        if (DXFFile->SaveNumber > 0) {
            fileReference = DXFFile->SaveNumber;
        } else if (const std::shared_ptr<ElementPanel> panel = GetPanel()) {
            const std::int32_t index = panel->GetContourFiles().IndexOf(DXFFile);
            if (index >= 0)
                fileReference = -index;
        }
    }

    std::uint8_t block[BlockSize] = {};
    PutLittleEndian<std::int32_t>(block, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(block + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(block + 8, flags_);
    PutLittleEndian<std::int8_t>(block + 12, static_cast<std::int8_t>(unitSystem_));
    PutLittleEndian<std::int16_t>(block + 13, static_cast<std::int16_t>(Shape));
    PutLittleEndian<std::int32_t>(block + 15, Width);
    PutLittleEndian<std::int32_t>(block + 19, Height);
    PutLittleEndian<std::int32_t>(block + 23, Thickness);
    PutLittleEndian<std::int16_t>(block + 27, static_cast<std::int16_t>(Material));
    PutLittleEndian<std::int16_t>(block + 29, static_cast<std::int16_t>(MatColor));
    PutLittleEndian<std::int32_t>(block + 31, PreisBasis);
    PutLittleEndian<std::int32_t>(block + 35, PreisVolumen);
    PutLittleEndian<std::int32_t>(block + 39, PreisFlaeche);
    PutLittleEndian<std::uint32_t>(block + 43, ColorValue & 0x00FFFFFFu);
    PutName(block + 47, MaterialName);
    PutName(block + 175, ColorName);
    PutLittleEndian<std::int32_t>(block + 303, CornerR);
    PutLittleEndian<std::int32_t>(block + 307, CornerR2);
    PutLittleEndian<std::int32_t>(block + 311, CornerR3);
    PutLittleEndian<std::int32_t>(block + 315, CornerR4);
    PutLittleEndian<std::int32_t>(block + 319, CornerIdentical ? 0 : 1);
    PutLittleEndian<std::int32_t>(block + 323, static_cast<std::int32_t>(serial.length()));
    PutLittleEndian<std::int32_t>(block + 327, BrushDir);
    PutLittleEndian<std::int32_t>(block + 331, MatColor);
    PutLittleEndian<std::int16_t>(block + 343, static_cast<std::int16_t>(remark.size()));
    PutLittleEndian<std::int32_t>(block + 345, fileReference);
    PutLittleEndian<std::int8_t>(block + 349, static_cast<std::int8_t>(RefPoint));
    writer.Write(block, sizeof block);

    if (!remark.empty())
        writer.Write(remark.data(), remark.size());
    if (mode == WithInfo) {
        // The panel's information block as the panel would write it, with
        // this outline's own options; an outline without panel carries only
        // its options.
        PanelInfoBlock info{};
        if (const std::shared_ptr<ElementPanel> panel = GetPanel())
            WritePanelInfo(*panel, info);
        GetSurfaceFlags(info);
        writer.Write(info.data(), info.size());
    }
    if (serial.length() > 0)
        writer.Write(serial.data(), serial.length() + 1);
}

void Border::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
    std::uint8_t block[BlockSize];
    ReadExactly(reader, block, sizeof block);
    const Position position(GetLittleEndian<std::int32_t>(block), GetLittleEndian<std::int32_t>(block + 4));
    position_ = position;
    flags_ = GetLittleEndian<std::int32_t>(block + 8);
    unitSystem_ = GetLittleEndian<std::int8_t>(block + 12);
    Shape = GetLittleEndian<std::int16_t>(block + 13);
    Width = GetLittleEndian<std::int32_t>(block + 15);
    Height = GetLittleEndian<std::int32_t>(block + 19);
    Thickness = GetLittleEndian<std::int32_t>(block + 23);
    Material = GetLittleEndian<std::int16_t>(block + 27);
    MatColor = reader.GetVersion() >= WideColorVersion ? GetLittleEndian<std::int32_t>(block + 331)
                                                       : GetLittleEndian<std::int16_t>(block + 29);
    PreisBasis = GetLittleEndian<std::int32_t>(block + 31);
    PreisVolumen = GetLittleEndian<std::int32_t>(block + 35);
    PreisFlaeche = GetLittleEndian<std::int32_t>(block + 39);
    ColorValue = 0xFF000000u | (GetLittleEndian<std::uint32_t>(block + 43) & 0x00FFFFFFu);
    MaterialName = NameFromField(block + 47);
    ColorName = NameFromField(block + 175);
    CornerR = GetLittleEndian<std::int32_t>(block + 303);
    CornerR2 = GetLittleEndian<std::int32_t>(block + 307);
    CornerR3 = GetLittleEndian<std::int32_t>(block + 311);
    CornerR4 = GetLittleEndian<std::int32_t>(block + 315);
    CornerIdentical = GetLittleEndian<std::int32_t>(block + 319) == 0;
    const std::int32_t serialLength = GetLittleEndian<std::int32_t>(block + 323);
    const std::int32_t brushDir = GetLittleEndian<std::int32_t>(block + 327);
    const std::int16_t remarkLength = GetLittleEndian<std::int16_t>(block + 343);
    const std::int32_t fileReference = GetLittleEndian<std::int32_t>(block + 345);
    RefPoint = GetLittleEndian<std::int8_t>(block + 349);

    DXFFile = nullptr;
    if (const std::shared_ptr<ElementPanel> panel = GetPanel()) {
        const hvnFreeFormFiles& files = panel->GetContourFiles();
        // A reference below 1 is an index, made positive: the one without
        // a positive counterpart names no file.
        hvnFreeFormFile* file = fileReference == std::numeric_limits<std::int32_t>::min() ? nullptr
                                : fileReference < 1 ? files.GetFile(-fileReference)
                                                    : files.FindByLoadIndex(fileReference);
        DXFFile = dynamic_cast<hvnContour*>(file);
    }

    if (remarkLength > 0) {
        std::string bytes(static_cast<std::size_t>(remarkLength), '\0');
        ReadExactly(reader, bytes.data(), bytes.size());
        if (bytes.size() > 2 && std::memcmp(bytes.data(), ByteOrderMark, sizeof ByteOrderMark) == 0) {
            Remark = wxString::FromUTF8(bytes.data() + 3, bytes.size() - 3);
            BemerkungUTF8 = true;
        } else {
            Remark = FromRecordBytes(bytes.data(), bytes.size());
        }
    }
    if (mode == WithInfo) {
        PanelInfoBlock info;
        ReadExactly(reader, info.data(), info.size());
        SetPanelFlags(info);
    }
    if (serialLength > 0) {
        // Read as the data come, so that a damaged length allocates no more
        // than the stream holds.
        const std::size_t wanted = static_cast<std::size_t>(serialLength) + 1;
        std::string bytes;
        while (bytes.size() < wanted) {
            const std::size_t at = bytes.size();
            bytes.resize(at + std::min(SerialChunk, wanted - at));
            ReadExactly(reader, bytes.data() + at, bytes.size() - at);
        }
        SerialInfo = wxString::FromUTF8(bytes.data(), static_cast<std::size_t>(serialLength));
    }
    if (brushDir != -1)
        BrushDir = brushDir;

    UpdateMat(-1, -1);
    Update();
    SetPosition(position);
}

void Border::GetSurfaceFlags(PanelInfoBlock& block) const
{
    block[EngravingByte] = static_cast<std::uint8_t>(Engraving);
    block[CustomerMatByte] = CustomerMat ? 1 : 0;
    std::uint16_t print = 0;
    if (PrintWhite)
        print |= PrintWhiteBit;
    if (PrintFloodWhite)
        print |= PrintFloodWhiteBit;
    if (PrintUPWhite)
        print |= PrintUPWhiteBit;
    PutLittleEndian<std::uint16_t>(block.data() + PrintWord, print);
}

void Border::SetPanelFlags(const PanelInfoBlock& block)
{
    Engraving = static_cast<std::int8_t>(block[EngravingByte]);
    CustomerMat = block[CustomerMatByte] != 0;
    const std::uint16_t print = GetLittleEndian<std::uint16_t>(block.data() + PrintWord);
    PrintWhite = (print & PrintWhiteBit) != 0;
    PrintUPWhite = (print & PrintUPWhiteBit) != 0;
    PrintFloodWhite = (print & PrintFloodWhiteBit) != 0;
}

const hvnFreeFormFile* Border::GetRefFile() const
{
    return DXFFile;
}

Halvorn::Point<long, 3u> Border::GetFileBoundsMin() const
{
    if (Shape == BorderShape::Contour)
        return RefPointChanger::GetFileBoundsMin();
    return {0, 0};
}

Halvorn::Point<long, 3u> Border::GetFileBoundsMax() const
{
    if (Shape == BorderShape::Contour)
        return RefPointChanger::GetFileBoundsMax();
    return {Width, Height};
}

Halvorn::Point<long, 3u> Border::GetFileOriginOffset() const
{
    if (Shape == BorderShape::Contour && DXFFile)
        return {-DXFFile->CrossPosition.x, -DXFFile->CrossPosition.y};
    return {0, 0};
}

bool Border::CanEdgeMachining() const
{
    return !CustomerMat || IsAdminMode();
}

DisplayFlags Border::GetDisplayFlags() const
{
    DisplayFlags display = Element::GetDisplayFlags();
    display.bits = PrintFloodWhite ? 0x10 : 0;
    display.layer = 1;
    return display;
}

Attributes Border::GetAttributes(std::int32_t kind) const
{
    Attributes attributes = Element::GetAttributes(kind);
    if (kind == AttributeKind::Identification)
        attributes.values.emplace("plw.panel", "true");
    return attributes;
}

void WritePanelInfo(const ElementPanel& panel, PanelInfoBlock& block)
{
    panel.GetSettings().WriteToBlock(block);
    if (const Border* outline = panel.GetBorder())
        outline->GetSurfaceFlags(block);
}

std::int32_t PrintWhiteDisplayBits(const Element& element)
{
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    const Border* outline = panel ? panel->GetBorder() : nullptr;
    if (!outline)
        return 0;
    std::int32_t bits = 0;
    if (outline->PrintUPWhite || outline->PrintFloodWhite)
        bits |= DisplayFlagBits::WhiteUnderprint;
    if (outline->PrintWhite)
        bits |= DisplayFlagBits::PrintWhite;
    return bits;
}

} // namespace Halvorn::PWCore
