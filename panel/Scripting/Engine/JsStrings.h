// Texts between the engine and the program. The engine's strings are UTF-16;
// a wxString here holds code points (UTF-32), so a surrogate pair becomes
// one character and back. Every code unit is kept, embedded NUL characters
// and unpaired surrogates included.
#pragma once

#include <js/TypeDecls.h>

#include <string>

#include <wx/string.h>

namespace Scripting {

// The engine string as a wide text of the same UTF-16 code units; the empty
// text, with the engine's exception pending, when its characters cannot be
// had (out of memory).
wxString JsStringToWxString(JSContext* cx, JSString* string);

// The text's UTF-16 code units: a character above U+FFFF becomes a
// surrogate pair.
std::u16string WxStringToUtf16(const wxString& text);

// The UTF-16 code units as a wide text: a surrogate pair becomes one
// character, an unpaired surrogate stays a character of its own.
wxString Utf16ToWxString(const char16_t* units, std::size_t length);

// A new engine string of the text; null, with the engine's exception
// pending, when it cannot be made.
JSString* NewScriptString(JSContext* cx, const wxString& text);

} // namespace Scripting
