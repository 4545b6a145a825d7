#include "Scripting/ToolScripts/McpJson.h"

#include "Scripting/ToolScripts/EscapeJson.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Scripting::MCP {

namespace {

// The offset of the first bracket that opens a level deeper than
// MaxJsonDepth, or -1; brackets inside strings do not count.
long TooDeepAt(const char* text)
{
    int depth = 0;
    bool inString = false;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\') {
                if (p[1] == '\0')
                    return -1;
                ++p;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth)
                return static_cast<long>(p - text);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return -1;
}

// Whether the bytes are UTF-8 as the standard has it.
bool IsUtf8(const char* text, std::size_t length)
{
    rapidjson::MemoryStream stream(text, length);
    unsigned codePoint = 0;
    while (stream.Tell() < length)
        if (!rapidjson::UTF8<>::Decode(stream, &codePoint))
            return false;
    return true;
}

// Whether every string of the value (keys among them) is UTF-8. The parser
// checks the bytes of the text, but writes an escaped lone surrogate
// ("\uDC00") as the three bytes of one.
bool HoldsOnlyUtf8(const rapidjson::Value& value)
{
    if (value.IsString())
        return IsUtf8(value.GetString(), value.GetStringLength());
    if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            if (!IsUtf8(member.name.GetString(), member.name.GetStringLength()) || !HoldsOnlyUtf8(member.value))
                return false;
    } else if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray())
            if (!HoldsOnlyUtf8(item))
                return false;
    }
    return true;
}

// A reader's handler that stops at the first string that is no UTF-8, so
// that the reader says where it is.
struct Utf8StringFinder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Utf8StringFinder> {
    bool String(const char* text, rapidjson::SizeType length, bool) { return IsUtf8(text, length); }
    bool Key(const char* text, rapidjson::SizeType length, bool) { return IsUtf8(text, length); }
};

using AsciiWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>>;

// The string with its quotes, in ASCII: RapidJSON's escapes for valid UTF-8,
// else EscapeJson's.
std::string QuotedAscii(const rapidjson::Value& text)
{
    rapidjson::StringBuffer buffer;
    AsciiWriter writer(buffer);
    if (writer.String(text.GetString(), text.GetStringLength()))
        return std::string(buffer.GetString(), buffer.GetSize());
    return "\"" + EscapeJson(std::string_view(text.GetString(), text.GetStringLength())) + "\"";
}

void WriteAscii(const rapidjson::Value& value, AsciiWriter& writer)
{
    if (value.IsString()) {
        const std::string quoted = QuotedAscii(value);
        writer.RawValue(quoted.data(), quoted.size(), rapidjson::kStringType);
    } else if (value.IsObject()) {
        writer.StartObject();
        for (const auto& member : value.GetObject()) {
            const std::string key = QuotedAscii(member.name);
            writer.RawValue(key.data(), key.size(), rapidjson::kStringType);
            WriteAscii(member.value, writer);
        }
        writer.EndObject();
    } else if (value.IsArray()) {
        writer.StartArray();
        for (const rapidjson::Value& element : value.GetArray())
            WriteAscii(element, writer);
        writer.EndArray();
    } else {
        value.Accept(writer);
    }
}

} // namespace

bool ParseJsonText(const char* text, rapidjson::Document& document, std::size_t* errorOffset)
{
    const long deep = TooDeepAt(text);
    if (deep >= 0) {
        document.SetNull();
        if (errorOffset != nullptr)
            *errorOffset = static_cast<std::size_t>(deep);
        return false;
    }
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    document.Parse<flags>(text);
    if (document.HasParseError()) {
        if (errorOffset != nullptr)
            *errorOffset = document.GetErrorOffset();
        return false;
    }
    if (HoldsOnlyUtf8(document))
        return true;
    if (errorOffset != nullptr) {
        rapidjson::Reader reader;
        rapidjson::StringStream stream(text);
        Utf8StringFinder finder;
        reader.Parse<flags>(stream, finder);
        *errorOffset = reader.GetErrorOffset();
    }
    document.SetNull();
    return false;
}

std::string WriteJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string WriteAsciiJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    AsciiWriter writer(buffer);
    WriteAscii(value, writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace Scripting::MCP
