// The text engraving's record part in the panel file: a fixed block of 135
// bytes, the font name in code page 850 and the lines (UTF-8 from file
// version 42, code page 850 before), with the old height and line-distance
// forms of files before version 50.
#include "Panel/Elements/TextGravur.h"

#include "Font/FontCodePage.h"
#include "Geometry/Point.h"
#include "IO/EngraveColors.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace Halvorn::PWCore {

using Halvorn::Detail::RoundToInt32;

namespace {

constexpr std::size_t LineHeaderSize = 14;
// Files before this version store OHeight and LineStep.
constexpr std::int32_t FontSizeVersion = 50;
// Line texts are UTF-8 from this version.
constexpr std::int32_t Utf8Version = 42;
// Color is only stored at offset 129 from this version.
constexpr std::int32_t WideColourVersion = 70;
// The longest text a 16-bit length field announces with its zero byte.
constexpr std::size_t MaxFieldText = std::numeric_limits<std::int16_t>::max() - 1;

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

// The bytes up to the first zero, or all of them.
std::string UpToZero(const std::vector<char>& bytes)
{
    if (bytes.empty())
        return std::string();
    const void* zero = std::memchr(bytes.data(), 0, bytes.size());
    const std::size_t n = zero ? static_cast<const char*>(zero) - bytes.data() : bytes.size();
    return std::string(bytes.data(), n);
}

// The bytes of the character in UTF-8.
std::size_t Utf8Size(wxUniChar c)
{
    const wxUniChar::value_type value = c.GetValue();
    return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

[[noreturn]] void LineTooLong()
{
    throw Halvorn::ValueError(L"A line of a text engraving is longer than a record can hold");
}

[[noreturn]] void TooManyLines()
{
    throw Halvorn::ValueError(L"A text engraving is larger than a record can hold");
}

constexpr std::size_t MaxLines = static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max());

// The lines of a text parted by line feeds as the property "Text" parts
// them (a last empty line dropped), against the record's limits.
void CheckLines(const wxString& text)
{
    std::size_t lines = 0;
    std::size_t bytes = 0;
    bool open = false;
    for (const auto c : text) {
        if (c == '\n') {
            if (++lines > MaxLines)
                TooManyLines();
            bytes = 0;
            open = false;
        } else {
            open = true;
            if ((bytes += Utf8Size(c)) > MaxFieldText)
                LineTooLong();
        }
    }
    if (open && lines + 1 > MaxLines)
        TooManyLines();
}

} // namespace

void TextGravur::CheckLinesFitRecord(const std::vector<wxString>& texts)
{
    if (texts.size() > MaxLines)
        TooManyLines();
    for (const wxString& text : texts) {
        std::size_t bytes = 0;
        for (const wxUniChar c : text)
            if ((bytes += Utf8Size(c)) > MaxFieldText)
                LineTooLong();
    }
}

void TextGravur::CheckTextFitsRecord(const wxString& text)
{
    CheckLines(text);
}

std::uint32_t TextGravur::DoGetSaveSize(std::uint8_t) const
{
    std::uint32_t size = FixedBlockSize + static_cast<std::uint32_t>(font_.length()) + 1;
    for (const TextLine& line : lines_)
        size += static_cast<std::uint32_t>(LineHeaderSize + Utf8(line.Text).size() + 1);
    return size;
}

void TextGravur::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    const std::string font = EncodeFontText(font_);
    std::vector<std::string> texts;
    for (const TextLine& line : lines_) {
        texts.push_back(Utf8(line.Text));
        if (texts.back().size() > MaxFieldText)
            throw Halvorn::ValueError(L"A line of a text engraving is longer than a record can hold");
    }
    if (font.size() > MaxFieldText ||
        lines_.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw Halvorn::ValueError(L"A text engraving is larger than a record can hold");

    std::uint8_t block[FixedBlockSize] = {};
    PutAutoToolRecordHead(block);
    PutLittleEndian<std::int32_t>(block + 13, fHeight_);
    PutLittleEndian<std::int32_t>(block + 17, toolDiameter_);
    PutLittleEndian<std::int16_t>(block + 21, static_cast<std::int16_t>(toolClass_));
    block[23] = static_cast<std::uint8_t>(align_);
    block[24] = static_cast<std::uint8_t>(vAlign_);
    PutLittleEndian<std::int32_t>(block + 25, angle_);
    PutLittleEndian<std::int32_t>(block + 29, xScale_);
    PutLittleEndian<std::int32_t>(block + 33, lineDist_);
    PutLittleEndian<std::int16_t>(block + 37, static_cast<std::int16_t>(lines_.size()));
    PutLittleEndian<std::int32_t>(block + 39, charSpacing_);
    PutLittleEndian<std::int32_t>(block + 43, wordSpacing_);
    PutLittleEndian<std::int32_t>(block + 47, slant_);
    PutLittleEndian<std::uint32_t>(block + 115, static_cast<std::uint32_t>(colorRGB_) & 0xFFFFFFu);
    if (writer.GetVersion() < WideColourVersion)
        PutLittleEndian<std::int16_t>(block + 119, static_cast<std::int16_t>(color_));
    PutLittleEndian<std::int32_t>(block + 121, outlineLength_);
    block[125] = static_cast<std::uint8_t>(engraveMode_);
    PutLittleEndian<std::int32_t>(block + 129, color_);
    PutLittleEndian<std::int16_t>(block + 133, static_cast<std::int16_t>(font.size() + 1));
    writer.Write(block, sizeof block);
    writer.Write(font.c_str(), font.size() + 1);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::uint8_t header[LineHeaderSize] = {};
        PutLittleEndian<std::int32_t>(header, lines_[i].Width);
        PutLittleEndian<std::int16_t>(header + 12, static_cast<std::int16_t>(texts[i].size() + 1));
        writer.Write(header, sizeof header);
        writer.Write(texts[i].c_str(), texts[i].size() + 1);
    }
}

void TextGravur::DoLoad(TCodeRead& reader, std::uint8_t)
{
    lines_.clear();
    std::uint8_t block[FixedBlockSize];
    ReadExactly(reader, block, sizeof block);
    const std::int32_t version = reader.GetVersion();
    GetAutoToolRecordHead(block);
    toolDiameter_ = GetLittleEndian<std::int32_t>(block + 17);
    toolClass_ = GetLittleEndian<std::int16_t>(block + 21);
    align_ = block[23];
    vAlign_ = block[24];
    angle_ = GetLittleEndian<std::int32_t>(block + 25);
    xScale_ = GetLittleEndian<std::int32_t>(block + 29);
    const std::int16_t count = GetLittleEndian<std::int16_t>(block + 37);
    charSpacing_ = GetLittleEndian<std::int32_t>(block + 39);
    wordSpacing_ = GetLittleEndian<std::int32_t>(block + 43);
    slant_ = GetLittleEndian<std::int32_t>(block + 47);
    engraveMode_ = static_cast<std::int8_t>(block[125]);

    const std::int32_t height = GetLittleEndian<std::int32_t>(block + 13);
    const std::int32_t distance = GetLittleEndian<std::int32_t>(block + 33);
    if (version >= FontSizeVersion) {
        fHeight_ = height;
        capHeight_ = RoundToInt32(height * 0.7);
        oHeight_ = RoundToInt32(static_cast<double>(capHeight_) - toolDiameter_);
        lineDist_ = distance;
        if (oHeight_ != 0)
            lineStep_ = RoundToInt32(distance * (static_cast<double>(capHeight_) / oHeight_) / 0.7);
    } else {
        oHeight_ = height;
        capHeight_ = RoundToInt32(static_cast<double>(height) + toolDiameter_);
        fHeight_ = RoundToInt32(capHeight_ / 0.7);
        lineStep_ = distance;
        if (oHeight_ != 0 && capHeight_ != 0)
            lineDist_ = RoundToInt32(distance / (static_cast<double>(capHeight_) / oHeight_) * 0.7);
    }
    TakeColor(version < WideColourVersion ? GetLittleEndian<std::int16_t>(block + 119)
                                          : GetLittleEndian<std::int32_t>(block + 129));

    const std::int16_t fontLength = GetLittleEndian<std::int16_t>(block + 133);
    if (fontLength <= 0)
        throw TLoadError(LoadErrorBadData, L"A text engraving's font name has no length");
    std::vector<char> name(static_cast<std::size_t>(fontLength));
    ReadExactly(reader, name.data(), name.size());
    if (!std::memchr(name.data(), 0, name.size()))
        throw TLoadError(LoadErrorBadData, L"A text engraving's font name does not end");
    font_ = DecodeFontText(name.data());

    for (std::int32_t i = 0; i < count; ++i) {
        std::uint8_t header[LineHeaderSize];
        ReadExactly(reader, header, sizeof header);
        const std::int16_t length = GetLittleEndian<std::int16_t>(header + 12);
        if (length < 0)
            throw TLoadError(LoadErrorBadData, L"A text engraving's line has a negative length");
        std::vector<char> bytes(static_cast<std::size_t>(length));
        ReadExactly(reader, bytes.data(), bytes.size());
        const std::string text = UpToZero(bytes);
        lines_.push_back(TextLine{version >= Utf8Version ? wxString::FromUTF8(text.data(), text.size())
                                                         : DecodeFontText(text.c_str()),
                                  0, 0});
    }
    legacyHeights_ = version < FontSizeVersion;
}

} // namespace Halvorn::PWCore
