#include "Scripting/ToolScripts/EscapeJson.h"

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

} // namespace

std::string EscapeJson(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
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
        } else if (byte >= 0xC0 && byte <= 0xDF) {
            if (i + 1 < size && IsContinuation(static_cast<unsigned char>(text[i + 1]))) {
                AppendCodeUnit(out, ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu));
                i += 2;
            } else {
                out += "\\uFFFD";
                ++i;
            }
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            if (i + 1 >= size || !IsContinuation(static_cast<unsigned char>(text[i + 1]))) {
                out += "\\uFFFD";
                ++i;
            } else if (i + 2 >= size || !IsContinuation(static_cast<unsigned char>(text[i + 2]))) {
                out += "\\uFFFD";
                i += 2;
            } else {
                AppendCodeUnit(out, ((byte & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                        (static_cast<unsigned char>(text[i + 2]) & 0x3Fu));
                i += 3;
            }
        } else {
            out += "\\uFFFD";
            ++i;
        }
    }
    return out;
}

} // namespace Scripting::MCP
