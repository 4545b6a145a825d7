// Telling the tool server's own clients from web pages: a browser can post
// a body to the loopback port, so a frame that looks browser-borne must
// carry the token that only this user can read beside the port file.
#pragma once

#include <string>
#include <string_view>

namespace Scripting::MCP {

// Whether the line (with or without its line end) is an HTTP request line:
// a method, one blank, a target, one blank, then "HTTP/".
bool IsHttpRequestLine(std::string_view line);

// Whether the header line is one that browsers send: its name (before the
// colon, any case) is Origin, Referer or Cookie, or begins with "Sec-".
bool IsBrowserHeader(std::string_view line);

// The value of an "X-Platewright-Token" header line (name in any case),
// blanks and line end stripped; nothing for another line.
bool ReadTokenHeader(std::string_view line, std::string& token);

// 32 random bytes from the system as 64 lower-case hexadecimal digits;
// throws Halvorn::IOError when the system gives none.
std::string MakeServerToken();

// Whether the two texts are equal, in a time that depends on their lengths
// only.
bool TokensEqual(std::string_view given, std::string_view expected);

} // namespace Scripting::MCP
