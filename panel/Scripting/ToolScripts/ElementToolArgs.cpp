/*
 * Reads and checks the arguments of element tools in two ways. Some functions decide while the
 * script is being written: they inspect the JSON value, or the file it names, and hand back a
 * value or an error text. The Write functions instead emit script lines that throw when the script
 * runs, since they test script expressions or data known only there. The picture checks share
 * PictureOf, which loads the file's bytes and gets a pixel count for them.
 */
#include "Scripting/ToolScripts/ElementToolArgs.h"

#include "Scripting/ToolScripts/ElementCodeWords.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include "DynaPdfWrapper/PdfFileJobs.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "Panel/Objects/GraphicsImages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace Scripting::MCP {

// A number in quotes, such as "5", counts as absent; integers are converted.
std::optional<double> NumberMember(const rapidjson::Value& arguments, const char* name)
{
    const rapidjson::Value* value = Member(arguments, name);
    if (value == nullptr || !value->IsNumber())
        return std::nullopt;
    return value->GetDouble();
}

// The number 1 and the string "true" both give false.
bool IsTrueMember(const rapidjson::Value& arguments, const char* name)
{
    const rapidjson::Value* value = Member(arguments, name);
    return value != nullptr && value->IsTrue();
}

std::string HundredfoldText(double value)
{
    char buffer[64];
    // The C library writes the decimal sign of the current locale, hence the replacement below.
    // The %g format never groups digits, so a comma in the text can only be that sign.
    std::snprintf(buffer, sizeof buffer, "%g", value * 100.0);
    std::string text(buffer);
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

std::optional<std::int32_t> PublishedRefPoint(const rapidjson::Value& arguments, const std::string& errorSuffix,
                                              std::string& error)
{
    const rapidjson::Value* value = Member(arguments, "refPoint");
    // Only integers are judged; "2" as a string or 2.0 falls back to the centre without an error,
    // while 7 is refused below.
    if (value == nullptr || !value->IsInt())
        return 4;
    const std::int32_t code = value->GetInt();
    if (code < 0 || code > 4) {
        error = "refPoint must be between 0 and 4" + errorSuffix;
        return std::nullopt;
    }
    return code;
}

bool CheckToolFile(const rapidjson::Value& arguments, const char* name, std::string& error)
{
    namespace fs = std::filesystem;
    const rapidjson::Value* value = Member(arguments, name);
    // Stays false for a missing member, another type, an empty string or a failed query, so all of
    // them end in the one error text.
    bool fits = false;
    if (value != nullptr && value->IsString() && value->GetStringLength() > 0) {
        std::error_code failure;
        const fs::path path(std::string(value->GetString()));
        // The overloads that take an error code do not throw for a missing or unreachable path;
        // the status is then no regular file. The size is a second query that can fail by itself,
        // so failure is tested again before the size is trusted.
        if (fs::is_regular_file(fs::status(path, failure))) {
            const std::uintmax_t size = fs::file_size(path, failure);
            fits = !failure && size <= MaxToolFileBytes;
        }
    }
    if (!fits)
        error = std::string("INVALID_PARAMETER:") + name + " must name a regular file of at most 256 MiB";
    return fits;
}

void WriteDHoleShapeKey(std::ostream& script, const rapidjson::Value& arguments, std::string_view fallback)
{
    script << CodeMapScript("_dholeShapeMap", DHoleShapeWords);
    script << "var _shapeKey = " << StringArgLiteral(arguments, "shape", fallback) << ";\n";
    // The message is passed as a script expression, which explains the nested quotes: the name is
    // joined in when the script runs. For "hexagon" it reads: Invalid shape: "hexagon". Valid:
    // single, double, quadruple.
    script << "if (!(_shapeKey in _dholeShapeMap)) {\n  "
           << ThrowStructuredError("INVALID_PARAMETER",
                                   "'Invalid shape: \"' + _shapeKey + '\". Valid: " + WordList(DHoleShapeWords) + "'",
                                   ", parameter:\"shape\", invalidValue:_shapeKey")
           << "}\n";
}

void WriteDHoleWidthCheck(std::ostream& script, const std::string& diameter, const std::string& width,
                          std::string_view prefix)
{
    // The prefix goes into the variable names, so one script can hold several of these checks
    // without them overwriting each other.
    const std::string dia = "_" + std::string(prefix) + "Dia";
    const std::string wide = "_" + std::string(prefix) + "Width";
    script << "var " << dia << " = " << diameter << ";\n";
    script << "var " << wide << " = " << width << ";\n";
    // For a diameter of 10 the bound is 5.5: a width of 5 throws and 6 passes. A width of 0 or
    // less is not judged here.
    script << "if (" << wide << " > 0 && " << wide << " < " << dia << " * 0.55) {\n  "
           << ThrowStructuredError("D_HOLE_GEOMETRY_INVALID",
                                   "'D-hole width (' + " + wide + " + ') is less than diameter*0.55 (' + (" + dia +
                                       "*0.55).toFixed(2) + '), which collapses the flat into a chordless "
                                       "half-circle'",
                                   ", parameter:\"width\", invalidValue:" + wide + ", diameter:" + dia)
           << "}\n";
}

void WriteCurvedSlotCheck(std::ostream& script, const std::string& innerRadius, const std::string& width,
                          const std::string& arcLength, const std::string& cornerRadius)
{
    // Each expression is evaluated once into a variable, which the conditions and the reported
    // invalidValue then share.
    script << "var _slotInner = " << innerRadius << ", _slotWidth = " << width << ", _slotArc = " << arcLength
           << ", _slotCorner = " << cornerRadius << ";\n";
    const auto refuse = [&script](const char* condition, const char* message, const char* parameter,
                                  const char* value) {
        script << "if (" << condition << ") {\n  "
               << ThrowStructuredError("INVALID_PARAMETER", std::string("\"") + message + "\"",
                                       std::string(", parameter:\"") + parameter + "\", invalidValue:" + value)
               << "}\n";
    };
    // The negated comparisons also catch a value that is not a number, because comparing NaN gives
    // false; "_slotInner <= 0.1" would let it through.
    refuse("!(_slotInner > 0.1)", "Inner radius must be greater than 0.1 mm", "innerRadius", "_slotInner");
    // A full circle of 360 degrees is allowed. The order of the calls decides which fault is
    // reported when several apply.
    refuse("!(_slotArc > 0 && _slotArc <= 360)",
           "Arc length must be greater than 0 and less than or equal to 360 degrees", "arcLength", "_slotArc");
    refuse("_slotWidth < 2 * _slotCorner",
           "Corner radius is larger than half the width. Width must be >= 2 \\u00D7 cornerRadius", "cornerRadius",
           "_slotCorner");
}

void WritePressNutTypeCheck(std::ostream& script, const rapidjson::Value& arguments)
{
    // The valid names are asked for when the script runs, so no list of them is kept here. Without
    // a string "type" the wanted name is empty.
    script << "var _validTypes = GetPressNutTypes();\n";
    script << "var _wantType = " << StringArgLiteral(arguments, "type", "") << ";\n";
    script << "var _ok = false;\n";
    script << "for (var i = 0; i < _validTypes.length; i++) { if (_validTypes[i].name == _wantType) { _ok = true; "
              "break; } }\n";
    script << "if (!_ok) { throw Error('Invalid press-nut type \"' + _wantType + '\". Use "
              "get_presets({category:\"press_nut_types\"}) to list valid IDs.'); }\n";
}

namespace {

// The pixels of the file's picture on the page (from 1) that is loaded,
// with its width and height; a PDF's pictures are its images, their pixels
// counted together by the renderer's worker, without a size (a PDF whose
// reading passes the worker's bounds is refused where it is loaded). None
// when it holds none there.
struct PicturePixels {
    std::uint64_t pixels = 0;
    // Empty marks a PDF; CheckToolPicture chooses its wording by that.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> size;
};

std::optional<PicturePixels> PictureOf(const std::string& path, std::int32_t page)
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // The size is checked before the buffer is allocated, so a huge file costs no memory.
    if (failure || size > MaxToolFileBytes)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    // The file's first bytes decide, not its extension. The length test comes first because
    // std::equal would read past the end of a shorter file.
    if (bytes.size() >= 5 && std::equal(bytes.begin(), bytes.begin() + 5, "%PDF-")) {
        try {
            const std::uint64_t pixels = Halvorn::PdfImagePixels(bytes);
            // The page is not used for a PDF: its images are counted together. A count of 0 is
            // treated as holding no picture.
            return pixels > 0 ? std::optional(PicturePixels{pixels, std::nullopt}) : std::nullopt;
        } catch (const Halvorn::PdfWorkLimitError&) {
            return std::nullopt;
        }
    }
    const auto picture = Halvorn::PWCore::ImageSizeOf(bytes, page);
    if (!picture)
        return std::nullopt;
    return PicturePixels{picture->first * picture->second, picture};
}

} // namespace

// 0, -3 and "2" all give page 1.
std::int32_t PageMember(const rapidjson::Value& arguments)
{
    const rapidjson::Value* value = Member(arguments, "page");
    return value != nullptr && value->IsInt() && value->GetInt() >= 1 ? value->GetInt() : 1;
}

std::uint64_t PicturePixelsOf(const std::string& path, std::int32_t page)
{
    const auto picture = PictureOf(path, page);
    return picture ? picture->pixels : 0;
}

bool CheckToolPicture(const rapidjson::Value& arguments, const char* name, std::string& error)
{
    const rapidjson::Value* value = Member(arguments, name);
    // An absent or non-string member passes, as does a file PictureOf can tell nothing about: this
    // check refuses on a known pixel count alone. Demanding a readable regular file is the task of
    // CheckToolFile.
    if (value == nullptr || !value->IsString())
        return true;
    const std::int32_t page = PageMember(arguments);
    const auto picture = PictureOf(value->GetString(), page);
    // The limit itself is allowed: 5000 x 5000 is exactly 25000000 and passes, 5001 x 5000 is
    // 25005000 and is refused.
    if (!picture || picture->pixels <= MaxToolPicturePixels)
        return true;
    const std::string pixels = std::to_string(picture->pixels);
    error = std::string("INVALID_PARAMETER:") + name +
            (picture->size ? " holds a picture of " + std::to_string(picture->size->first) + " x " +
                                 std::to_string(picture->size->second) + " = " + pixels + " pixels" +
                                 (page > 1 ? " on page " + std::to_string(page) : std::string())
                           : " holds a PDF whose images have " + pixels + " pixels together") +
            "; a call loads at most " + std::to_string(MaxToolPicturePixels) + " pixels";
    return false;
}

bool CheckEngravingText(const rapidjson::Value& arguments, const char* name, std::string& error)
{
    const auto member = arguments.FindMember(name);
    // The length is in bytes, not characters: 16383 two-byte UTF-8 characters make 32766 and pass,
    // one more is refused.
    if (member == arguments.MemberEnd() || !member->value.IsString() ||
        member->value.GetStringLength() <= MaxToolTextBytes)
        return true;
    error =
        std::string("INVALID_PARAMETER:") + name + " must hold at most " + std::to_string(MaxToolTextBytes) + " bytes";
    return false;
}

} // namespace Scripting::MCP
