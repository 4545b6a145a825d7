/*
 * Classifies single lines of an HTTP request and makes and compares the server's token. The line
 * readers keep no state and work on views of the caller's text; the one thing copied out is the
 * token value. Header names are matched without regard to case, and a line without a colon has an
 * empty name, which matches none of them.
 */
#include "Scripting/McpRequestGuard.h"

#include "Support/Goof.h"

#include <sys/random.h>

#include <array>
#include <cctype>
#include <cerrno>

namespace Scripting::MCP {

namespace {

std::string_view WithoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // The casts matter: std::tolower is undefined for a negative char, which a byte above 0x7F can
    // be.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The header's name, before its colon; empty for a line without one.
std::string_view HeaderName(std::string_view line)
{
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

} // namespace

bool IsHttpRequestLine(std::string_view line)
{
    line = WithoutLineEnd(line);
    const std::size_t first = line.find(' ');
    if (first == 0 || first == std::string_view::npos)
        return false;
    // "POST / HTTP/1.1" gives first = 4 and second = 6, so the rest starts at 7 with "HTTP/"; two
    // blanks in a row mean an empty target and are refused.
    const std::size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos || second == first + 1)
        return false;
    return line.substr(second + 1).substr(0, 5) == "HTTP/";
}

bool IsBrowserHeader(std::string_view line)
{
    const std::string_view name = HeaderName(line);
    return EqualsNoCase(name, "Origin") || EqualsNoCase(name, "Referer") || EqualsNoCase(name, "Cookie") ||
           StartsWithNoCase(name, "Sec-");
}

bool ReadTokenHeader(std::string_view line, std::string& token)
{
    if (!EqualsNoCase(HeaderName(line), "X-Platewright-Token"))
        return false;
    // The name matched, so a colon exists. The line end goes first, since it would hide trailing
    // blanks from the loop below.
    std::string_view value = WithoutLineEnd(line.substr(line.find(':') + 1));
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    token.assign(value);
    return true;
}

std::string MakeServerToken()
{
    std::array<unsigned char, 32> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from what is filled.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw Halvorn::IOError("The system gives no random bytes for the tool server's token.");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char byte : bytes) {
        // High half first: 0xAF becomes "af".
        token += digits[byte >> 4];
        token += digits[byte & 0x0F];
    }
    return token;
}

bool TokensEqual(std::string_view given, std::string_view expected)
{
    if (given.size() != expected.size())
        return false;
    // Differing bits are gathered with no early exit; OR never clears one, so a single mismatch
    // keeps the result nonzero.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

} // namespace Scripting::MCP
