// How value texts become numbers.
#include "Dxf/DxfReader.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>

namespace DXFLib {

namespace {

// Plain ASCII test that, unlike std::isdigit, depends on no locale and takes negative char values
// without trouble.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Copies the number into a buffer while checking it, then has std::from_chars convert the copy.
// value is written only when the result is true. Leading spaces are skipped and whatever follows a
// space after the number is ignored, so "  1,5 mm" gives 1.5, while "1.5mm", "1.2.3" and "+1" give
// false.
bool DL_Dxf::toReal(std::string_view text, double& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;

    // The checked number, with "." as its separator, for std::from_chars.
    char local[64];
    std::string large;
    char* out = local;
    // Each character written to out uses up at least one of text, so the remaining length bounds
    // the copy; 64 or more characters go to the string instead of the array.
    if (text.size() - i >= sizeof local) {
        large.resize(text.size() - i);
        out = large.data();
    }
    std::size_t n = 0;

    if (i < text.size() && text[i] == '-')
        out[n++] = text[i++];
    std::size_t digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            out[n++] = c;
            ++digits;
        } else if (c == '.' || c == ',') {
            if (separator)
                return false;
            separator = true;
            out[n++] = '.';
        } else {
            break;
        }
    }
    // An exponent counts only after a digit and needs a digit of its own: "1e" fails here, and
    // "e5" fails at the check for trailing text.
    if (digits > 0 && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            out[n++] = text[i++];
        std::size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            out[n++] = text[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    if (i < text.size() && text[i] != ' ')
        return false;

    // Text without a digit that passed the checks, such as "", "-" or ".", reads as zero and
    // counts as success.
    if (digits == 0) {
        value = 0.0;
        return true;
    }
    double parsed = 0.0;
    // An out-of-range number such as "1e999" comes back as an error, so it gives false and not
    // infinity.
    const auto [end, error] = std::from_chars(out, out + n, parsed);
    if (error != std::errc() || end != out + n)
        return false;
    value = parsed;
    return true;
}

// The default stands in for empty text alone; text that can't be read as a number gives 0.0.
double DL_Dxf::realValue(const char* text, double defaultValue)
{
    if (text[0] == '\0')
        return defaultValue;
    double value = 0.0;
    return toReal(text, value) ? value : 0.0;
}

std::int32_t DL_Dxf::intValue(const char* text, std::int32_t defaultValue)
{
    if (text[0] == '\0')
        return defaultValue;
    // strtol stops at the first character that doesn't fit, so "12abc" gives 12 and "abc" gives 0.
    // Where long is wider than 32 bits, the two checks below clamp the value to the int32 range.
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::int32_t DL_Dxf::getLibVersion(const std::string& text)
{
    std::size_t dots[3];
    std::size_t found = 0;
    for (std::size_t i = 0; i < text.size() && found < 3; ++i) {
        if (text[i] == '.')
            dots[found++] = i;
    }
    if (found < 3) {
        std::fprintf(stderr, "DL_Dxf::getLibVersion: invalid version number: %s\n", text.c_str());
        return 0;
    }
    const std::size_t starts[4] = {0, dots[0] + 1, dots[1] + 1, dots[2] + 1};
    std::uint32_t version = 0;
    for (int part = 0; part < 4; ++part) {
        // The last field runs to the end of the text; intValue ends its number at the first
        // non-digit, so a further dot or suffix has no effect.
        const std::string field = text.substr(starts[part], part < 3 ? dots[part] - starts[part] : std::string::npos);
        const auto number = static_cast<std::uint32_t>(intValue(field.c_str(), 0));
        version += number << (8 * (3 - part));
    }
    return static_cast<std::int32_t>(version);
}

double DL_Dxf::getRealValue(std::uint32_t code, double defaultValue) const
{
    return realValue(row(code), defaultValue);
}

std::int32_t DL_Dxf::getIntValue(std::uint32_t code, std::int32_t defaultValue) const
{
    return intValue(row(code), defaultValue);
}

std::string DL_Dxf::getStringValue(std::uint32_t code, const std::string& defaultValue) const
{
    // The default depends on hasValue and not on the text, so a value that is present but empty is
    // returned as empty, unlike in the two numeric getters.
    return hasValue(code) ? std::string(row(code)) : defaultValue;
}

// The coordinates lie 10 codes apart: code 11 reads x from 11, y from 21 and z from 31.
void DL_Dxf::getPoint(std::uint32_t code, double& x, double& y, double& z) const
{
    x = getRealValue(code, 0.0);
    y = getRealValue(code + 10, 0.0);
    z = getRealValue(code + 20, 0.0);
}

} // namespace DXFLib
