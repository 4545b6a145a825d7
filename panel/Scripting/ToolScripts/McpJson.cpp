#include "Scripting/ToolScripts/McpJson.h"

#include "Scripting/ToolScripts/EscapeJson.h"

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
    document.Parse<rapidjson::kParseIterativeFlag>(text);
    if (document.HasParseError()) {
        if (errorOffset != nullptr)
            *errorOffset = document.GetErrorOffset();
        return false;
    }
    return true;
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
