/*
 * Turns bytes into Base64 text and back in two layers. Internal helpers do the work on buffers
 * whose room they take for granted; the public functions compute the size, answer a null output
 * with it, refuse a smaller capacity and only then call a helper. Both public decoders run the
 * same loop, which reports errors in its result: the plain one passes no flags and takes just the
 * byte count, the checked one turns an error into a code and a result of 0. No state outlives a
 * call; the shared tables are constant.
 */
#include "Support/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Halvorn {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// One above the largest symbol value 63, so padding can never be confused with a data symbol.
constexpr int kPadding = 64; // symbol value of '='
constexpr int kForeign = -1;

constexpr std::array<int, 256> MakeSymbolTable()
{
    std::array<int, 256> table{};
    // The fill has to come first: a zeroed entry would read as symbol 0, the letter A, and foreign
    // characters would decode as data.
    for (auto& v : table)
        v = kForeign;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table['='] = kPadding;
    return table;
}

constexpr std::array<int, 256> kSymbols = MakeSymbolTable();

std::size_t EncodedLength(std::size_t length)
{
    // Rounds up to whole groups: 3 bytes give 5 / 3 * 4 = 4 characters, 4 bytes give 6 / 3 * 4 =
    // 8, and 0 bytes give 0.
    return (length + 2) / 3 * 4;
}

void EncodeInto(const unsigned char* bytes, std::size_t length, char* out)
{
    for (std::size_t i = 0; i < length; i += 3) {
        const std::size_t rest = length - i;
        // The tests on rest keep the last group from reading past the input; absent bytes count as
        // zero bits. A lone byte 0x4D gives the group 0x4D0000, whose first two symbols are 19 and
        // 16, so the output is "TQ==".
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | (rest > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                    (rest > 2 ? std::uint32_t{bytes[i + 2]} : 0);
        *out++ = kAlphabet[group >> 18];
        *out++ = kAlphabet[(group >> 12) & 0x3F];
        *out++ = rest > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        *out++ = rest > 2 ? kAlphabet[group & 0x3F] : '=';
    }
}

std::size_t DecodeBound(std::size_t length)
{
    // Counts all characters, skipped ones included, so it is an upper bound: 5 characters give 8 /
    // 4 * 3 = 6 bytes.
    return (length + 3) / 4 * 3;
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\b' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// Form feed is absent here but counts as white space above, so neither stop flag stops at it.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\b' || c == '\v';
}

void SetError(int* errorCode, int code)
{
    if (errorCode)
        *errorCode = code;
}

struct DecodeResult {
    std::size_t written = 0;
    int error = kBase64Success;
    std::size_t badPosition = 0;
};

// Decodes into out, which has room for DecodeBound(length) bytes.
DecodeResult DecodeInto(const char* text, std::size_t length, unsigned char* out, unsigned flags)
{
    DecodeResult result;
    std::array<int, 4> group{};
    std::size_t filled = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        // The cast keeps characters above 127 from becoming a negative index where char is signed.
        const int symbol = kSymbols[static_cast<unsigned char>(c)];
        if (symbol == kForeign) {
            // CR and LF are ruled out before the flags are looked at. With no flags set nothing
            // stops the loop, and the character is skipped without disturbing a partly filled
            // group.
            const bool stop =
                c != '\r' && c != '\n' &&
                (((flags & kBase64StopAtBlank) && IsBlank(c)) || ((flags & kBase64StopAtForeign) && !IsWhiteSpace(c)));
            if (stop) {
                result.error = kBase64InvalidData;
                result.badPosition = i;
                return result;
            }
            continue;
        }
        group[filled++] = symbol;
        if (filled < 4)
            continue;
        filled = 0;
        int padding = 0;
        std::uint32_t bits = 0;
        for (int s : group) {
            padding += s == kPadding ? 1 : 0;
            bits = bits << 6 | static_cast<std::uint32_t>(s == kPadding ? 0 : s);
        }
        // The number of '=' in the group decides, not their places: "TQ==" has two and yields one
        // byte, and three or four yield none.
        const int bytes = padding == 0 ? 3 : padding == 1 ? 2 : padding == 2 ? 1 : 0;
        // The group is 24 bits wide, so its bytes lie at shifts 16, 8 and 0; the cast drops the
        // higher bits.
        for (int b = 0; b < bytes; ++b)
            out[result.written++] = static_cast<unsigned char>(bits >> (16 - 8 * b));
        // Text after a padded group is not looked at, so even with the stop flags a foreign
        // character there raises no error.
        if (padding > 0)
            return result;
    }
    // A group cut short by the end of the text: two or three symbols still
    // carry one or two bytes, a lone one carries none.
    if (filled == 1) {
        // Bytes from earlier full groups stay counted in written, so Base64Decode still returns
        // them while the checked variant gives 0.
        result.error = kBase64Incomplete;
        return result;
    }
    if (filled > 1) {
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 4; ++k)
            bits = bits << 6 | static_cast<std::uint32_t>(k < filled && group[k] != kPadding ? group[k] : 0);
        // Here symbols count only up to the first '='. Both "TQ" and "TQ=" have two usable symbols
        // and give the one byte 0x4D; "T=" has one and gives nothing, without an error.
        std::size_t usable = 0;
        while (usable < filled && group[usable] != kPadding)
            ++usable;
        const std::size_t bytes = usable > 1 ? usable - 1 : 0;
        for (std::size_t b = 0; b < bytes; ++b)
            out[result.written++] = static_cast<unsigned char>(bits >> (16 - 8 * b));
    }
    return result;
}

// Indexed by error code, so the order must follow the constants kBase64Success (0) to
// kBase64InvalidData (3).
constexpr std::array<const char*, 4> kErrorTexts = {
    "Operation was successful",
    "The given translation buffer was not of sufficient size",
    "The input did not represent a fully formed stream of octet couplings",
    "Invalid data",
};

} // namespace

std::size_t Base64Encode(const void* data, std::size_t length, char* output, std::size_t capacity)
{
    const std::size_t needed = EncodedLength(length);
    if (!output)
        return needed;
    // Empty data also returns 0, so only a caller that knows the length can tell the two cases
    // apart.
    if (capacity < needed)
        return 0;
    EncodeInto(static_cast<const unsigned char*>(data), length, output);
    return needed;
}

std::size_t Base64EncodeLines(const void* data, std::size_t length, char* output, std::size_t capacity, int mode,
                              int lineLength, int* errorCode)
{
    std::size_t line = 0; // 0: no line breaks
    if (mode == kBase64LinesGiven)
        line = lineLength > 0 ? static_cast<std::size_t>(lineLength) : 64;
    else if (mode == kBase64Lines64)
        line = 64;
    else if (mode == kBase64Lines76)
        line = 76;

    const std::size_t encoded = EncodedLength(length);
    // Breaks stand between lines, one fewer than the lines: 128 characters in lines of 64 need 191
    // / 64 - 1 = 1, and 132 need 2. The test for encoded > 0 matters because 0 lines minus 1 would
    // wrap around to a huge unsigned number.
    const std::size_t breaks = line > 0 && encoded > 0 ? (encoded + line - 1) / line - 1 : 0;
    const std::size_t needed = encoded + 2 * breaks;
    SetError(errorCode, kBase64Success);
    if (!output)
        return needed;
    if (capacity < needed) {
        SetError(errorCode, kBase64BufferTooSmall);
        return 0;
    }
    if (breaks == 0) {
        EncodeInto(static_cast<const unsigned char*>(data), length, output);
        return needed;
    }
    // Encode at the end of the buffer, then move the lines forward into place.
    char* encodedStart = output + 2 * breaks;
    EncodeInto(static_cast<const unsigned char*>(data), length, encodedStart);
    // The write position starts 2 * breaks behind the read position and gains two on it at each
    // break, so it never overtakes unread text. With 132 characters in lines of 64, the positions
    // are 0 and 4, then 66 and 68, then 132 and 132.
    char* out = output;
    for (std::size_t done = 0; done < encoded; done += line) {
        const std::size_t n = std::min(line, encoded - done);
        // Source and target overlap whenever the gap is shorter than the line, which rules out
        // memcpy.
        std::memmove(out, encodedStart + done, n);
        out += n;
        if (done + n < encoded) {
            *out++ = '\r';
            *out++ = '\n';
        }
    }
    return needed;
}

std::size_t Base64Decode(const char* text, std::size_t length, unsigned char* output, std::size_t capacity)
{
    const std::size_t bound = DecodeBound(length);
    if (!output)
        return bound;
    if (capacity < bound)
        return 0;
    return DecodeInto(text, length, output, 0).written;
}

std::size_t Base64DecodeChecked(const char* text, std::size_t length, unsigned char* output, std::size_t capacity,
                                unsigned flags, std::size_t* badPosition, int* errorCode)
{
    SetError(errorCode, kBase64Success);
    const std::size_t bound = DecodeBound(length);
    // A size query does not look at the text, so it reports success even for text that would fail
    // to decode.
    if (!output)
        return bound;
    if (capacity < bound) {
        SetError(errorCode, kBase64BufferTooSmall);
        return 0;
    }
    const DecodeResult result = DecodeInto(text, length, output, flags);
    if (result.error != kBase64Success) {
        SetError(errorCode, result.error);
        // Other errors leave the caller's position untouched. In every error case output may
        // already hold the bytes decoded before the stop.
        if (result.error == kBase64InvalidData && badPosition)
            *badPosition = result.badPosition;
        return 0;
    }
    return result.written;
}

const char* Base64ErrorText(int errorCode)
{
    if (errorCode < 0 || errorCode >= static_cast<int>(kErrorTexts.size()))
        return "";
    return kErrorTexts[static_cast<std::size_t>(errorCode)];
}

std::size_t Base64ErrorTextLength(int errorCode)
{
    return std::strlen(Base64ErrorText(errorCode));
}

} // namespace Halvorn
