// The pieces a tool call's arguments become in a tool script: numbers
// written with a point in every locale, integers, quoted and escaped
// texts, flag words and the names of the engraving tools, each with a fixed
// fallback for a missing or wrongly typed member; and the refusal of
// argument names a tool does not know. Pure functions: they never throw
// for bad input and may run on several connection threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// The engraving tools a tool call may name, in their order.
inline constexpr std::array<std::string_view, 4> EngraverNames{"engraver_0_2mm", "engraver_0_4mm", "engraver_0_6mm",
                                                               "engraver_0_8mm"};

// The member of the object; null when it has none and when the value is no
// object at all, so that a wrongly typed argument reads as a missing one.
const rapidjson::Value* Member(const rapidjson::Value& object, const char* name);

// The value printed with "%.15g", every comma (a locale's decimal
// separator) made a point: 1e21 gives "1e+21", 1e-7 "1e-07", one third
// "0.333333333333333", negative zero "-0".
std::string FormatNumber(double value);

// The member as the script text of a number: a JSON number as
// FormatNumber of its value; a string with every white-space character
// removed and every comma made a point, when the C library reads all of it
// as a finite number: a plain decimal or exponent form ("3.75", "-2",
// "1e3", "0.5") unchanged, any other form FormatNumber of the value read
// ("010" gives "10", "0x1p3" "8", "+5" "5"); everything else (missing,
// another kind, an empty or unreadable text, "inf", "nan", "1e999") gives
// FormatNumber of the default.
std::string NumberArgText(const rapidjson::Value& arguments, const char* name, double fallback);

// The member's value when it is a JSON integer within 32 bits; -1 for a
// missing member and for any other kind.
std::int32_t ReadIntArg(const rapidjson::Value& arguments, const char* name);

// The member as decimal text when it is a JSON integer within 32 bits;
// else the word null.
std::string IntArgText(const rapidjson::Value& arguments, const char* name);

// Member of the segment at the index (which the caller keeps within the
// array): a JSON number as FormatNumber; anything else, strings included,
// "0".
std::string SegmentNumberText(const rapidjson::Value& segments, rapidjson::SizeType index, const char* name);

// Member "dir" of the segment at the index as decimal text when it is a
// JSON integer; else "0".
std::string SegmentDirText(const rapidjson::Value& segments, rapidjson::SizeType index);

// "true" when the member "filled" is JSON true; else "false".
std::string FilledFlagText(const rapidjson::Value& arguments);

// A double-quoted script literal of the member's text (up to its first NUL)
// when it is a string, else of the default, escaped with EscapeJson.
std::string StringArgLiteral(const rapidjson::Value& arguments, const char* name, std::string_view fallback);

// The member's text when it is one of EngraverNames (whole and
// case-sensitive); the default, unchecked, when the member is missing or no
// string; an empty text (a refusal) for any other string.
std::string EngraverArg(const rapidjson::Value& arguments, const char* name, std::string_view fallback);

// True when every member name (up to its first NUL) is one of the allowed
// names, the error text left as it was; else false and the error text
// "unknown properties: " with the unknown names in document order joined by
// ", " (a name given twice listed twice).
bool CheckUnknownProperties(const rapidjson::Value& arguments, std::initializer_list<std::string_view> allowed,
                            std::string& error);

// True when no string of the arguments, nor any member name, holds a NUL
// character; else false and the error text "INVALID_PARAMETER:<name> holds
// a NUL character (\u0000), which no name, text or file name may hold",
// <name> the argument (the top-level member) that holds it. A NUL would cut
// the text where it stands, without a word.
bool CheckNoNulCharacters(const rapidjson::Value& arguments, std::string& error);

} // namespace Scripting::MCP
