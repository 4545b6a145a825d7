// What the element tools read of a call's arguments at translation time:
// members that count only with one JSON type, the hundredfold scale of an
// imported or drawn file, the published reference point written as the
// model's code, the check that a file argument names a regular file
// that can be read in one go, and the check of a text's size. Pure functions of the arguments (and, for the
// file, of the file system); they may run on several connection threads at
// once.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// The largest file the file tools let an element load.
inline constexpr std::uintmax_t MaxToolFileBytes = 256u * 1024u * 1024u;

// The member's value when it is a JSON number; nothing otherwise.
std::optional<double> NumberMember(const rapidjson::Value& arguments, const char* name);

// Whether the member is JSON true.
bool IsTrueMember(const rapidjson::Value& arguments, const char* name);

// "%g" (six significant digits, decimal point in every locale) of 100
// times the value: 1 gives "100", 0.25 "25", 0.3 "30".
std::string HundredfoldText(double value);

// The published reference point of the member "refPoint": its value when
// it is a JSON integer within 32 bits, else 4 (the centre). Nothing, with
// the error text "refPoint must be between 0 and 4" and the suffix, for an
// integer outside 0 to 4.
std::optional<std::int32_t> PublishedRefPoint(const rapidjson::Value& arguments, const std::string& errorSuffix,
                                              std::string& error);

// True when the member is a string that names a regular file (links
// followed) of at most MaxToolFileBytes; else false and the error text
// "INVALID_PARAMETER:<name> must name a regular file of at most 256 MiB".
// Only the file's status is read, so a FIFO or a device never blocks.
bool CheckToolFile(const rapidjson::Value& arguments, const char* name, std::string& error);

// The most pixels of pictures that one call, and one batch in all, loads:
// decoding a picture and making its page takes time and memory with every
// pixel (a 6000 x 6000 one about a second and 150 MB).
inline constexpr std::uint64_t MaxToolPicturePixels = 25000000;

// The page of a file of several that the member "page" names: its value
// when it is a JSON integer of 1 or more, else 1.
std::int32_t PageMember(const rapidjson::Value& arguments);

// The pixels of the picture that the file holds on the page (from 1: the
// image of a TIFF of several that is loaded, as its header announces it,
// nothing decoded; for a PDF the declared pixels of all its images
// together); 0 for a file that holds no picture of a known kind there or
// cannot be read.
std::uint64_t PicturePixelsOf(const std::string& path, std::int32_t page);

// True when the member names no picture of more than MaxToolPicturePixels
// on the page that PageMember names; else false and the error text
// "INVALID_PARAMETER:<name> holds a picture of <w> x <h> = <n> pixels; a
// call loads at most 25000000 pixels" (with " on page <p>" after the
// pixels for a page beyond the first), for a PDF "INVALID_PARAMETER:<name>
// holds a PDF whose images have <n> pixels together; a call loads at most
// 25000000 pixels".
bool CheckToolPicture(const rapidjson::Value& arguments, const char* name, std::string& error);

// The most bytes of text that one tool call engraves: one line of a text
// engraving's record. Laying a text out takes time and memory with every
// character, and a text the size of a message would hold the program for
// hours and take gigabytes; one of this size, seconds and tens of MB.
inline constexpr std::size_t MaxToolTextBytes = 32766;

// True when the member is no string or a string of at most
// MaxToolTextBytes bytes; else false and the error text
// "INVALID_PARAMETER:<name> must hold at most 32766 bytes", so that the text
// is refused before it is written into a script.
bool CheckEngravingText(const rapidjson::Value& arguments, const char* name, std::string& error);

// The script lines that read the member "shape" (the fallback when it is
// no string) into _shapeKey beside the map _dholeShapeMap of the D-hole
// shapes, and throw INVALID_PARAMETER for a name not in it.
void WriteDHoleShapeKey(std::ostream& script, const rapidjson::Value& arguments, std::string_view fallback);

// The script lines that keep the D-hole's diameter and width in
// _<prefix>Dia and _<prefix>Width and throw D_HOLE_GEOMETRY_INVALID for a
// width below 0.55 times the diameter, which collapses the flat.
void WriteDHoleWidthCheck(std::ostream& script, const std::string& diameter, const std::string& width,
                          std::string_view prefix);

// The script lines that throw INVALID_PARAMETER for a curved slot of the
// inner radius, width, arc length and corner radius (script expressions)
// that cannot be milled: an inner radius of 0.1 mm or less, an arc of 0 or
// below or over 360 degrees, a width below twice the corner radius.
void WriteCurvedSlotCheck(std::ostream& script, const std::string& innerRadius, const std::string& width,
                          const std::string& arcLength, const std::string& cornerRadius);

// The script lines that throw for a member "type" that names none of
// GetPressNutTypes(); the name is left in _wantType.
void WritePressNutTypeCheck(std::ostream& script, const rapidjson::Value& arguments);

} // namespace Scripting::MCP
