// Short confidential settings texts (such as a web-shop login) enciphered with
// Blowfish under a key and a fresh salt, stored as Base64 of at most 100
// characters: eight salt bytes, the number N of enciphered bytes, then the
// text's ISO 8859-1 bytes zero-padded to N (a multiple of 8, at most 64).
#pragma once

#include <wx/string.h>

namespace Halvorn {

// The stored form of text enciphered under key with a fresh salt. Throws
// Halvorn::ValueError when key has more than 48 characters, text more than
// 64, or text a character outside ISO 8859-1; Halvorn::TechError when a
// cipher step fails.
wxString EncipherText(const wxString& key, const wxString& text);

// The text that EncipherText stored under key, up to its first U+0000. A
// wrong key gives a meaningless text, not an error. Throws Halvorn::ValueError
// when key has more than 48 characters or enciphered is empty or longer than
// 128; Halvorn::TechError when enciphered is no well-formed stored text.
wxString DecipherText(const wxString& key, const wxString& enciphered);

} // namespace Halvorn
