#include "Scripting/ToolScripts/EscapeJson.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <cstdio>

namespace Scripting::MCP {

namespace {

bool IsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

void AppendCodeUnit(std::string& out, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", value & 0xFFFFu);
    out += escape;
}

// The code point of the character that begins the bytes, as the UTF-8
// standard reads it (no overlong form, no surrogate, nothing beyond
// U+10FFFF), with the number of its bytes; nothing for bytes that begin no
// character.
bool DecodeCharacter(std::string_view bytes, unsigned& codePoint, std::size_t& length)
{
    rapidjson::MemoryStream stream(bytes.data(), bytes.size());
    if (!rapidjson::UTF8<>::Decode(stream, &codePoint))
        return false;
    // Past the end the stream gives NUL bytes without moving on, and a NUL
    // continues no character.
    length = stream.Tell();
    return true;
}

// The length of the longest start of the bytes (at least their first) that
// some character's bytes begin with: the part of a faulty sequence that one
// replacement character stands for, as the Unicode standard recommends.
std::size_t FaultyPartLength(std::string_view bytes)
{
    std::size_t length = 1;
    // A start of three bytes or more has its second byte given: any
    // continuation bytes complete it, and a complete character is no fault.
    while (length < 3 && length < bytes.size() && IsContinuation(static_cast<unsigned char>(bytes[length]))) {
        char completed[6] = {'\x80', '\x80', '\x80', '\x80', '\x80', '\x80'};
        bytes.copy(completed, length + 1);
        unsigned codePoint = 0;
        std::size_t used = 0;
        if (!DecodeCharacter(std::string_view(completed, sizeof completed), codePoint, used))
            break;
        ++length;
    }
    return length;
}

} // namespace

std::string EscapeJson(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            unsigned codePoint = 0;
            std::size_t length = 0;
            if (DecodeCharacter(text.substr(i), codePoint, length)) {
                if (codePoint > 0xFFFF) {
                    AppendCodeUnit(out, 0xD800 + ((codePoint - 0x10000) >> 10));
                    AppendCodeUnit(out, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
                } else {
                    AppendCodeUnit(out, codePoint);
                }
                i += length;
            } else {
                out += "\\uFFFD";
                i += FaultyPartLength(text.substr(i));
            }
            continue;
        }
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case 0x08:
            out += "\\b";
            break;
        case 0x09:
            out += "\\t";
            break;
        case 0x0A:
            out += "\\n";
            break;
        case 0x0C:
            out += "\\f";
            break;
        case 0x0D:
            out += "\\r";
            break;
        default:
            if (byte < 0x20)
                AppendCodeUnit(out, byte);
            else
                out += static_cast<char>(byte);
        }
        ++i;
    }
    return out;
}

} // namespace Scripting::MCP
