// Reading the JSON texts that reach the tool server from outside: one JSON
// value in UTF-8, read as zero-terminated text (a NUL byte ends it), nested
// at most MaxJsonDepth arrays and objects deep, and the compact text of a
// value.
#pragma once

#include <cstddef>
#include <string>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// The deepest nesting of arrays and objects that is read; deeper texts are
// refused before they are parsed, so that neither the parse nor writing or
// validating the value can run out of stack.
inline constexpr int MaxJsonDepth = 64;

// Parses the text up to its first NUL byte into the document (its memory
// pool of 65,536-byte chunks): exactly one value with white space around it.
// Gives true for a value; false for an error (empty text, anything after
// the value, nesting deeper than MaxJsonDepth, a string that is no UTF-8 as
// the standard has it: an overlong form, a surrogate, in bytes or as a lone
// escape such as "\uDC00", a code point beyond U+10FFFF), with the byte
// offset of the error in errorOffset when given.
bool ParseJsonText(const char* text, rapidjson::Document& document, std::size_t* errorOffset = nullptr);

// The value written as compact JSON (RapidJSON's writer).
std::string WriteJson(const rapidjson::Value& value);

// The value written as compact JSON in ASCII only (RapidJSON's writer, every
// character beyond ASCII as \uXXXX, beyond the first plane as a surrogate
// pair); a string (key or value) that is no valid UTF-8 is written through
// EscapeJson instead, its faulty bytes as \uFFFD. What the tool server
// sends of texts it did not write itself (ids, structured content, schemas)
// goes through here, so that every reply is ASCII on a single line.
std::string WriteAsciiJson(const rapidjson::Value& value);

} // namespace Scripting::MCP
