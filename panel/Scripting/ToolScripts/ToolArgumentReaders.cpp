/*
 * Turns the JSON arguments of a tool call into pieces of script text, and checks those arguments
 * for unknown names and NUL characters. The readers look values up through Member and answer a
 * missing or wrongly typed one with a fallback or a neutral literal instead of an error. They take
 * strings only up to the first NUL, so text behind one would be dropped silently;
 * CheckNoNulCharacters looks at the full length and reports such input.
 */
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include "Scripting/ToolScripts/EscapeJson.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <locale.h>

namespace Scripting::MCP {

// The pointer leads into the caller's document and lasts only as long as that value stays
// unchanged. A member holding JSON null still gives a pointer, not nullptr.
const rapidjson::Value* Member(const rapidjson::Value& object, const char* name)
{
    // FindMember may only be called on an object, so this test lets callers pass any value, such
    // as an array item of unknown type.
    if (!object.IsObject())
        return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

namespace {

// The C locale, made once, so that numbers read with a point whatever the
// process's locale is.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional minus, digits without a leading zero (but a single zero),
// an optional point with digits, an optional exponent: what the script
// language reads as the same decimal number.
bool IsPlainDecimal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::size_t integerDigits = i - start;
    // Script languages of this family may read a leading zero as octal, 010 as 8, so such text is
    // not passed on as written.
    if (integerDigits > 1 && text[start] == '0')
        return false;
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++fractionDigits;
        }
    }
    // Rejects "", "-" and ".", while "5." and ".5" pass with digits on one side only.
    if (integerDigits + fractionDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

} // namespace

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as 0.3. snprintf follows
// the process's locale, which may write a decimal comma; %g writes no grouping, so a comma can
// only be the decimal point.
std::string FormatNumber(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text(buffer);
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

std::string NumberArgText(const rapidjson::Value& arguments, const char* name, double fallback)
{
    const rapidjson::Value* value = Member(arguments, name);
    if (value == nullptr)
        return FormatNumber(fallback);
    if (value->IsNumber())
        return FormatNumber(value->GetDouble());
    if (!value->IsString())
        return FormatNumber(fallback);
    // Spaces go and each comma becomes a point, so "1 234,5" reads as 1234.5. "1,234.5" turns into
    // "1.234.5", which is not a number and gives the fallback.
    std::string cleaned;
    for (const char* p = value->GetString(); *p != '\0'; ++p) {
        const char c = *p;
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        cleaned += c == ',' ? '.' : c;
    }
    // Without this test an empty string would pass the check on end below and read as 0 instead of
    // the fallback.
    if (cleaned.empty())
        return FormatNumber(fallback);
    char* end = nullptr;
    const double read = strtod_l(cleaned.c_str(), &end, CLocale());
    // The whole text has to be used up, and "inf", "nan" or an overflow such as "1e999" gives the
    // fallback.
    if (end != cleaned.c_str() + cleaned.size() || !std::isfinite(read))
        return FormatNumber(fallback);
    // Plain decimals keep all their digits, even beyond fifteen. Other forms strtod_l accepts are
    // rewritten: "0x10" becomes 16, "+5" becomes 5 and "007" becomes 7.
    return IsPlainDecimal(cleaned) ? cleaned : FormatNumber(read);
}

// -1 stands for missing, of another type or outside 32 bits, so a given -1 cannot be told from
// these. A number written 3.0 is not an integer to RapidJSON and gives -1 too.
std::int32_t ReadIntArg(const rapidjson::Value& arguments, const char* name)
{
    const rapidjson::Value* value = Member(arguments, name);
    return value != nullptr && value->IsInt() ? value->GetInt() : -1;
}

std::string IntArgText(const rapidjson::Value& arguments, const char* name)
{
    const rapidjson::Value* value = Member(arguments, name);
    return value != nullptr && value->IsInt() ? std::to_string(value->GetInt()) : std::string("null");
}

// The index is tested before segments[index], which needs one in range. Unlike NumberArgText, a
// numeric string counts as missing here and gives 0.
std::string SegmentNumberText(const rapidjson::Value& segments, rapidjson::SizeType index, const char* name)
{
    if (!segments.IsArray() || index >= segments.Size())
        return "0";
    const rapidjson::Value* value = Member(segments[index], name);
    return value != nullptr && value->IsNumber() ? FormatNumber(value->GetDouble()) : std::string("0");
}

std::string SegmentDirText(const rapidjson::Value& segments, rapidjson::SizeType index)
{
    if (!segments.IsArray() || index >= segments.Size())
        return "0";
    const rapidjson::Value* value = Member(segments[index], "dir");
    return value != nullptr && value->IsInt() ? std::to_string(value->GetInt()) : std::string("0");
}

std::string FilledFlagText(const rapidjson::Value& arguments)
{
    const rapidjson::Value* value = Member(arguments, "filled");
    // Only the JSON value true counts; the string "true" and the number 1 give "false".
    return value != nullptr && value->IsTrue() ? "true" : "false";
}

std::string StringArgLiteral(const rapidjson::Value& arguments, const char* name, std::string_view fallback)
{
    const rapidjson::Value* value = Member(arguments, name);
    const std::string_view text =
        value != nullptr && value->IsString() ? std::string_view(value->GetString()) : fallback;
    // The fallback is escaped as well, so callers pass it as raw text without quotes.
    return "\"" + EscapeJson(text) + "\"";
}

// Has three outcomes: the fallback, unchecked, when no string is given; the name itself when it
// matches an entry of EngraverNames exactly; and an empty string for an unknown name, which the
// caller has to test for.
std::string EngraverArg(const rapidjson::Value& arguments, const char* name, std::string_view fallback)
{
    const rapidjson::Value* value = Member(arguments, name);
    if (value == nullptr || !value->IsString())
        return std::string(fallback);
    const std::string_view text(value->GetString());
    for (std::string_view engraver : EngraverNames)
        if (text == engraver)
            return std::string(text);
    return std::string();
}

// Collects all unknown names before failing, so one reply lists them together, as in "unknown
// properties: foo, bar". The error text is left untouched on success.
bool CheckUnknownProperties(const rapidjson::Value& arguments, std::initializer_list<std::string_view> allowed,
                            std::string& error)
{
    if (!arguments.IsObject() || arguments.MemberCount() == 0)
        return true;
    std::string unknown;
    std::size_t unknownCount = 0;
    for (const auto& member : arguments.GetObject()) {
        const std::string_view name(member.name.GetString());
        bool known = false;
        for (std::string_view allowedName : allowed)
            if (name == allowedName) {
                known = true;
                break;
            }
        if (known)
            continue;
        if (unknownCount++ > 0)
            unknown += ", ";
        unknown += name;
    }
    if (unknownCount == 0)
        return true;
    error = "unknown properties: " + unknown;
    return false;
}

namespace {

bool HoldsNul(const rapidjson::Value& text)
{
    // Built with the stored length, because a view made from the pointer alone would end at the
    // very NUL being sought.
    return std::string_view(text.GetString(), text.GetStringLength()).find('\0') != std::string_view::npos;
}

// Descends through objects and arrays, member names included; numbers, booleans and null hold no
// text and give false.
bool HoldsNulAnywhere(const rapidjson::Value& value)
{
    if (value.IsString())
        return HoldsNul(value);
    if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            if (HoldsNul(member.name) || HoldsNulAnywhere(member.value))
                return true;
    } else if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray())
            if (HoldsNulAnywhere(item))
                return true;
    }
    return false;
}

} // namespace

// Stops at the first offender and names the top-level argument even when the NUL lies deeper: one
// inside segments[2] is reported as "segments".
bool CheckNoNulCharacters(const rapidjson::Value& arguments, std::string& error)
{
    if (!arguments.IsObject())
        return true;
    for (const auto& member : arguments.GetObject()) {
        if (!HoldsNul(member.name) && !HoldsNulAnywhere(member.value))
            continue;
        // The name is written up to its NUL, escaped as the message goes
        // into replies and scripts alike.
        error = "INVALID_PARAMETER:" + std::string(member.name.GetString()) +
                " holds a NUL character (\\u0000), which no name, text or file name may hold";
        return false;
    }
    return true;
}

} // namespace Scripting::MCP
