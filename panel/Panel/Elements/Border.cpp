// The panel outline's data: construction, copying, its record, the
// panel-info options and the reference-point answers.
#include "Panel/Elements/Border.h"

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

// Turns a panel outline into its byte record and back, and answers questions about its bounds,
// options and display bits. DoSave fills one block at fixed offsets and DoLoad reads the same
// offsets; the remark, the optional panel information and the serial text follow in that order.
// RemarkBytes feeds both the size count and the writing, so the two agree. GetSurfaceFlags and
// SetPanelFlags are a pair and must use the same bytes and bits.
constexpr std::size_t NameFieldSize = 128;
// The remark part's length field is a signed 16-bit value.
constexpr std::size_t RemarkLimit = 32767;
// The serial text of a record is read in pieces of this size.
constexpr std::size_t SerialChunk = 4096;
// From this file version the colour number is the 32-bit field.
constexpr std::int32_t WideColorVersion = 70;
// Zero and negative references are indexes and positive ones are save numbers, so "no file" takes
// the largest number instead of 0.
constexpr std::int32_t NoFileReference = std::numeric_limits<std::int32_t>::max();
// Put in front of a UTF-8 remark; DoLoad tells the two encodings apart by it.
constexpr std::uint8_t ByteOrderMark[3] = {0xEF, 0xBB, 0xBF};
constexpr std::uint8_t WithInfo = 1;

// Panel-info bytes of the outline's options.
constexpr std::size_t EngravingByte = 28;
constexpr std::size_t CustomerMatByte = 29;
// A 16-bit word, so it takes up bytes 30 and 31.
constexpr std::size_t PrintWord = 30;
constexpr std::uint16_t PrintWhiteBit = 0x10;
constexpr std::uint16_t PrintFloodWhiteBit = 0x08;
constexpr std::uint16_t PrintUPWhiteBit = 0x04;

// Records come from other machines: their 8-bit texts are Windows-1252
// whatever the process locale.
wxCSConv& RecordCharset()
{
    // Built on the first call and shared by all later ones.
    static wxCSConv conv("windows-1252");
    return conv;
}

// The 8-bit bytes of the text, at most limit of them; a character the
// character set lacks becomes "?".
std::string ToRecordBytes(const wxString& text, std::size_t limit)
{
    std::string bytes;
    // Characters are converted one by one so that one without a counterpart costs only itself and
    // not the whole text. Each adds exactly one byte, which keeps the result within the limit: a
    // euro sign becomes one byte, a Chinese character "?".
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
    // Bytes of the form 10xxxxxx continue a character. If the first byte to be dropped is one, the
    // cut would split a character, so it moves back to that character's first byte. With limit 4,
    // "abcä" has the bytes a, b, c, C3, A4: A4 continues, C3 does not, and "abc" remains.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0u) == 0x80u)
        --cut;
    bytes.resize(cut);
    return bytes;
}

// A name into its 128-byte field: at most 127 bytes and the zero.
void PutName(std::uint8_t* field, const wxString& name)
{
    // Only the text is copied. The closing zero is the one already in the field, so the caller
    // must pass zeroed memory.
    const std::string bytes = ToRecordBytes(name, NameFieldSize - 1);
    std::memcpy(field, bytes.data(), bytes.size());
}

wxString NameFromField(const std::uint8_t* field)
{
    const char* text = reinterpret_cast<const char*>(field);
    // The bounded length keeps a field without a zero from running on into the next one; it then
    // yields 128 characters.
    return FromRecordBytes(text, strnlen(text, NameFieldSize));
}

std::int32_t DefaultSize(std::int32_t unit)
{
    // Micrometres: four inches are 4 x 25400 = 101600.
    return unit == UnitInch ? 101600 : 100000;
}

} // namespace

Border::Border(std::weak_ptr<ElementPanel> panel, const Element* source, const GlobalSettingsRecord* settings)
    : CachedEdgeElement<BorderEdgeKey>(ElementTypeNumber::Border, std::move(panel))
{
    // The given settings count only while no panel can be reached.
    if (settings != nullptr && !GetPanel())
        SetProgramSettings(*settings);
    // A copy returns here, before the default size could overwrite the width and height it took
    // over.
    if (source) {
        CopyFrom(*source);
        return;
    }
    width_ = height_ = DefaultSize(unitSystem_);
    Update();
}

Border::Border(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : CachedEdgeElement<BorderEdgeKey>(ElementTypeNumber::Border, std::move(panel))
{
    // As this runs in the constructor, virtual calls made by Load reach the overrides of Border
    // and not those of a class derived from it.
    Load(reader, 0);
}

Border::~Border() = default;

void Border::SetDefaultSize()
{
    width_ = height_ = DefaultSize(unitSystem_);
}

bool Border::CopyData(const Element& source)
{
    // Both the type number and the class are checked before the first assignment, so a refused
    // source leaves no half-copied outline.
    if (source.GetType() != GetType())
        return false;
    const auto* other = dynamic_cast<const Border*>(&source);
    if (!other)
        return false;
    shape_ = other->shape_;
    // Only the pointer is copied: both outlines then refer to the same contour file.
    dxfFile_ = other->dxfFile_;
    refPoint_ = other->refPoint_;
    width_ = other->width_;
    height_ = other->height_;
    thickness_ = other->thickness_;
    material_ = other->material_;
    colorValue_ = other->colorValue_;
    matColor_ = other->matColor_;
    preisBasis_ = other->preisBasis_;
    preisVolumen_ = other->preisVolumen_;
    preisFlaeche_ = other->preisFlaeche_;
    materialName_ = other->materialName_;
    colorName_ = other->colorName_;
    cornerR_ = other->cornerR_;
    cornerR2_ = other->cornerR2_;
    cornerR3_ = other->cornerR3_;
    cornerR4_ = other->cornerR4_;
    remarkUTF8_ = other->remarkUTF8_;
    cornerIdentical_ = other->cornerIdentical_;
    remark_ = other->remark_;
    mirrorSign_ = other->mirrorSign_;
    customerMat_ = other->customerMat_;
    printWhite_ = other->printWhite_;
    printUPWhite_ = other->printUPWhite_;
    printFloodWhite_ = other->printFloodWhite_;
    engraving_ = other->engraving_;
    brushDir_ = other->brushDir_;
    grindEdges_ = other->grindEdges_;
    // The copied material and colour numbers are kept and resolved again, as the values -1 replace
    // neither.
    UpdateMat(-1, -1);
    if (other != this)
        CopyEdgeCache(*other);
    return true;
}

wxString Border::ThroughRecordCharset(const wxString& text)
{
    // No limit is set, so nothing is cut; only characters outside the character set change, to
    // "?".
    const std::string bytes = ToRecordBytes(text, std::string::npos);
    return FromRecordBytes(bytes.data(), bytes.size());
}

std::string Border::RemarkBytes() const
{
    // An empty remark gives no bytes at all, not a lone byte-order mark, so its length is stored
    // as 0.
    if (remark_.empty())
        return {};
    if (!remarkUTF8_)
        return ToRecordBytes(remark_, RemarkLimit);
    std::string bytes(reinterpret_cast<const char*>(ByteOrderMark), sizeof ByteOrderMark);
    // The mark counts towards the limit: 32767 - 3 leaves 32764 bytes of text, and the total still
    // fits the signed length field.
    bytes += Utf8Prefix(remark_, RemarkLimit - sizeof ByteOrderMark);
    return bytes;
}

std::uint32_t Border::DoGetSaveSize(std::uint8_t mode) const
{
    // Must follow DoSave part by part. A UTF-8 remark "Test" takes 3 + 4 bytes and a serial text
    // "A1" takes 2 + 1, so with the panel information the size is 351 + 7 + 669 + 3 = 1030.
    std::uint32_t size = BlockSize + static_cast<std::uint32_t>(RemarkBytes().size());
    if (mode == WithInfo)
        size += PanelInfoSize;
    if (!serialInfo_.empty())
        size += static_cast<std::uint32_t>(serialInfo_.utf8_str().length()) + 1;
    return size;
}

void Border::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    const std::string remark = RemarkBytes();
    const wxScopedCharBuffer serial = serialInfo_.utf8_str();
    std::int32_t fileReference = NoFileReference;
    if (dxfFile_) {
        // A save number goes before the place in the panel's collection. Save number 5 is written
        // as 5; without one, the file at index 2 is written as -2 and the one at index 0 as 0. A
        // file the collection does not hold keeps the "no file" value.
        if (dxfFile_->SaveNumber > 0) {
            fileReference = dxfFile_->SaveNumber;
        } else if (const std::shared_ptr<ElementPanel> panel = GetPanel()) {
            const std::int32_t index = panel->GetContourFiles().IndexOf(dxfFile_);
            if (index >= 0)
                fileReference = -index;
        }
    }

    // The zeros matter: they end the two names and fill bytes 335 to 342 and 350, which no field
    // below sets.
    std::uint8_t block[BlockSize] = {};
    PutLittleEndian<std::int32_t>(block, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(block + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(block + 8, flags_);
    PutLittleEndian<std::int8_t>(block + 12, static_cast<std::int8_t>(unitSystem_));
    PutLittleEndian<std::int16_t>(block + 13, static_cast<std::int16_t>(shape_));
    PutLittleEndian<std::int32_t>(block + 15, width_);
    PutLittleEndian<std::int32_t>(block + 19, height_);
    PutLittleEndian<std::int32_t>(block + 23, thickness_);
    PutLittleEndian<std::int16_t>(block + 27, static_cast<std::int16_t>(material_));
    // The colour number is stored twice, here cut to 16 bits and in full at offset 331. A number
    // such as 70000 survives only in the wide field; here it would become 4464.
    PutLittleEndian<std::int16_t>(block + 29, static_cast<std::int16_t>(matColor_));
    PutLittleEndian<std::int32_t>(block + 31, preisBasis_);
    PutLittleEndian<std::int32_t>(block + 35, preisVolumen_);
    PutLittleEndian<std::int32_t>(block + 39, preisFlaeche_);
    // The alpha byte is left out; DoLoad sets it to FF again.
    PutLittleEndian<std::uint32_t>(block + 43, colorValue_ & 0x00FFFFFFu);
    PutName(block + 47, materialName_);
    PutName(block + 175, colorName_);
    PutLittleEndian<std::int32_t>(block + 303, cornerR_);
    PutLittleEndian<std::int32_t>(block + 307, cornerR2_);
    PutLittleEndian<std::int32_t>(block + 311, cornerR3_);
    PutLittleEndian<std::int32_t>(block + 315, cornerR4_);
    // Stored the other way round: 0 means that one radius stands for all corners.
    PutLittleEndian<std::int32_t>(block + 319, cornerIdentical_ ? 0 : 1);
    // The length leaves out the closing zero, which is written with the text; DoLoad adds it
    // again.
    PutLittleEndian<std::int32_t>(block + 323, static_cast<std::int32_t>(serial.length()));
    PutLittleEndian<std::int32_t>(block + 327, brushDir_);
    PutLittleEndian<std::int32_t>(block + 331, matColor_);
    // The cast loses nothing, as RemarkBytes returns at most 32767 bytes.
    PutLittleEndian<std::int16_t>(block + 343, static_cast<std::int16_t>(remark.size()));
    PutLittleEndian<std::int32_t>(block + 345, fileReference);
    PutLittleEndian<std::int8_t>(block + 349, static_cast<std::int8_t>(refPoint_));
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
        // Must come after WritePanelInfo, which enters the options of the outline the panel holds.
        // For a copy being edited, the other order would store the panel's options instead of its
        // own.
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
    // Kept in a local so that the final SetPosition gets the record's point, whatever UpdateMat
    // and Update do to position_.
    const Position position(GetLittleEndian<std::int32_t>(block), GetLittleEndian<std::int32_t>(block + 4));
    position_ = position;
    flags_ = GetLittleEndian<std::int32_t>(block + 8);
    unitSystem_ = GetLittleEndian<std::int8_t>(block + 12);
    shape_ = GetLittleEndian<std::int16_t>(block + 13);
    width_ = GetLittleEndian<std::int32_t>(block + 15);
    height_ = GetLittleEndian<std::int32_t>(block + 19);
    thickness_ = GetLittleEndian<std::int32_t>(block + 23);
    material_ = GetLittleEndian<std::int16_t>(block + 27);
    matColor_ = reader.GetVersion() >= WideColorVersion ? GetLittleEndian<std::int32_t>(block + 331)
                                                        : GetLittleEndian<std::int16_t>(block + 29);
    preisBasis_ = GetLittleEndian<std::int32_t>(block + 31);
    preisVolumen_ = GetLittleEndian<std::int32_t>(block + 35);
    preisFlaeche_ = GetLittleEndian<std::int32_t>(block + 39);
    // The record has no alpha, so the colour is made fully opaque.
    colorValue_ = 0xFF000000u | (GetLittleEndian<std::uint32_t>(block + 43) & 0x00FFFFFFu);
    materialName_ = NameFromField(block + 47);
    colorName_ = NameFromField(block + 175);
    cornerR_ = GetLittleEndian<std::int32_t>(block + 303);
    cornerR2_ = GetLittleEndian<std::int32_t>(block + 307);
    cornerR3_ = GetLittleEndian<std::int32_t>(block + 311);
    cornerR4_ = GetLittleEndian<std::int32_t>(block + 315);
    cornerIdentical_ = GetLittleEndian<std::int32_t>(block + 319) == 0;
    // The lengths are held back until their parts are reached; the remark and the panel
    // information come before the serial text.
    const std::int32_t serialLength = GetLittleEndian<std::int32_t>(block + 323);
    const std::int32_t brushDir = GetLittleEndian<std::int32_t>(block + 327);
    const std::int16_t remarkLength = GetLittleEndian<std::int16_t>(block + 343);
    const std::int32_t fileReference = GetLittleEndian<std::int32_t>(block + 345);
    refPoint_ = GetLittleEndian<std::int8_t>(block + 349);

    // Cleared first, so that an outline without a panel to look the reference up in ends with no
    // file.
    dxfFile_ = nullptr;
    if (const std::shared_ptr<ElementPanel> panel = GetPanel()) {
        const hvnFreeFormFiles& files = panel->GetContourFiles();
        // A reference below 1 is an index, made positive: the one without
        // a positive counterpart names no file.
        hvnFreeFormFile* file = fileReference == std::numeric_limits<std::int32_t>::min() ? nullptr
                                : fileReference < 1 ? files.GetFile(-fileReference)
                                                    : files.FindByLoadIndex(fileReference);
        // A file of another class than hvnContour gives null here, just as no file does.
        dxfFile_ = dynamic_cast<hvnContour*>(file);
    }

    if (remarkLength > 0) {
        std::string bytes(static_cast<std::size_t>(remarkLength), '\0');
        ReadExactly(reader, bytes.data(), bytes.size());
        // The size test comes first so that the comparison never reads past the data. Exactly
        // three bytes, the mark alone, give an empty UTF-8 remark.
        if (bytes.size() > 2 && std::memcmp(bytes.data(), ByteOrderMark, sizeof ByteOrderMark) == 0) {
            remark_ = wxString::FromUTF8(bytes.data() + 3, bytes.size() - 3);
            remarkUTF8_ = true;
        } else {
            remark_ = FromRecordBytes(bytes.data(), bytes.size());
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
        // Each round adds at most one piece and fills it before the next is allocated. A length of
        // 5000 wants 5001 bytes with the zero and is read as 4096 and then 905.
        while (bytes.size() < wanted) {
            const std::size_t at = bytes.size();
            bytes.resize(at + std::min(SerialChunk, wanted - at));
            ReadExactly(reader, bytes.data() + at, bytes.size() - at);
        }
        // The length without the added one drops the closing zero from the text.
        serialInfo_ = wxString::FromUTF8(bytes.data(), static_cast<std::size_t>(serialLength));
    }
    // A stored -1 leaves the brushing direction as it is.
    if (brushDir != -1)
        brushDir_ = brushDir;

    UpdateMat(-1, -1);
    Update();
    SetPosition(position);
}

void Border::GetSurfaceFlags(PanelInfoBlock& block) const
{
    block[EngravingByte] = static_cast<std::uint8_t>(engraving_);
    block[CustomerMatByte] = customerMat_ ? 1 : 0;
    // The word is built from nothing and replaces the one in the block, so an option switched off
    // also clears its bit. White and underprint white together give 0x10 + 0x04 = 0x14. The
    // block's other bytes are left alone.
    std::uint16_t print = 0;
    if (printWhite_)
        print |= PrintWhiteBit;
    if (printFloodWhite_)
        print |= PrintFloodWhiteBit;
    if (printUPWhite_)
        print |= PrintUPWhiteBit;
    PutLittleEndian<std::uint16_t>(block.data() + PrintWord, print);
}

void Border::SetPanelFlags(const PanelInfoBlock& block)
{
    // Read as a signed byte, so a negative mode survives the round trip: FF comes back as -1, not
    // 255.
    engraving_ = static_cast<std::int8_t>(block[EngravingByte]);
    customerMat_ = block[CustomerMatByte] != 0;
    const std::uint16_t print = GetLittleEndian<std::uint16_t>(block.data() + PrintWord);
    printWhite_ = (print & PrintWhiteBit) != 0;
    printUPWhite_ = (print & PrintUPWhiteBit) != 0;
    printFloodWhite_ = (print & PrintFloodWhiteBit) != 0;
}

const hvnFreeFormFile* Border::GetRefFile() const
{
    return dxfFile_;
}

Halvorn::Point<long, 3u> Border::GetFileBoundsMin() const
{
    // Only a contour outline takes its bounds from the file. The other shapes start at the origin
    // and use their own size, so 100000 by 50000 reaches from (0, 0) to (100000, 50000).
    if (shape_ == BorderShape::Contour)
        return RefPointChanger::GetFileBoundsMin();
    return {0, 0};
}

Halvorn::Point<long, 3u> Border::GetFileBoundsMax() const
{
    if (shape_ == BorderShape::Contour)
        return RefPointChanger::GetFileBoundsMax();
    return {width_, height_};
}

Halvorn::Point<long, 3u> Border::GetFileOriginOffset() const
{
    // The move that brings the file's cross to the origin: a cross at (5000, -2000) gives (-5000,
    // 2000). Without a file there is nothing to move.
    if (shape_ == BorderShape::Contour && dxfFile_)
        return {-dxfFile_->CrossPosition.x, -dxfFile_->CrossPosition.y};
    return {0, 0};
}

bool Border::CanEdgeMachining() const
{
    return !customerMat_ || InAdminMode();
}

DisplayFlags Border::GetDisplayFlags() const
{
    DisplayFlags display = Element::GetDisplayFlags();
    // Replaces the bits of the base's record instead of adding to them.
    display.bits = printFloodWhite_ ? 0x10 : 0;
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
    // The settings go in first, so where both write the same byte the outline's options win.
    // Without an outline the block keeps what the settings wrote.
    panel.GetSettings().WriteToBlock(block);
    if (const Border* outline = panel.GetBorder())
        outline->GetSurfaceFlags(block);
}

std::int32_t PrintWhiteDisplayBits(const Element& element)
{
    // Holding the shared pointer keeps the panel alive while its outline is read through a plain
    // pointer.
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    const Border* outline = panel ? panel->GetBorder() : nullptr;
    if (!outline)
        return 0;
    std::int32_t bits = 0;
    // Flood white alone already asks for the underprint; with print white on as well, both bits
    // are set.
    if (outline->IsPrintUPWhite() || outline->IsPrintFloodWhite())
        bits |= DisplayFlagBits::WhiteUnderprint;
    if (outline->IsPrintWhite())
        bits |= DisplayFlagBits::PrintWhite;
    return bits;
}

} // namespace Halvorn::PWCore
