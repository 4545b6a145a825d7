/*
 * Converts between the engine's UTF-16 and the program's code points. The two loops in
 * WxStringToUtf16 and Utf16ToWxString do the work, and the functions that take a context only wrap
 * them with the engine's copying and string making.
 */
#include "Scripting/Engine/JsStrings.h"

#include <js/String.h>
#include <jsapi.h>
#include <mozilla/Range.h>

#include <vector>

namespace Scripting {

wxString JsStringToWxString(JSContext* cx, JSString* string)
{
    // Null gives the empty text too, but without an exception pending.
    if (string == nullptr)
        return wxString();
    const std::size_t length = JS_GetStringLength(string);
    std::vector<char16_t> units(length);
    if (!JS_CopyStringChars(cx, mozilla::Range<char16_t>(units.data(), length), string))
        return wxString();
    return Utf16ToWxString(units.data(), length);
}

std::u16string WxStringToUtf16(const wxString& text)
{
    std::u16string units;
    units.reserve(text.length());
    for (const wxUniChar character : text) {
        const auto code = static_cast<std::uint32_t>(character.GetValue());
        // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits
        // 0x200 give 0xDE00.
        if (code > 0xFFFF && code <= 0x10FFFF) {
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else if (code > 0x10FFFF) {
            // No surrogate pair reaches beyond U+10FFFF, so the replacement character stands in.
            units.push_back(u'\uFFFD');
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

wxString Utf16ToWxString(const char16_t* units, std::size_t length)
{
    std::wstring characters;
    characters.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        // The length is tested before the next unit is read, so a high surrogate at the end stays
        // single. 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            characters.push_back(static_cast<wchar_t>(0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                                      (static_cast<std::uint32_t>(units[i + 1]) - 0xDC00)));
            ++i;
        } else {
            characters.push_back(static_cast<wchar_t>(unit));
        }
    }
    return wxString(characters);
}

JSString* NewScriptString(JSContext* cx, const wxString& text)
{
    const std::u16string units = WxStringToUtf16(text);
    // The explicit length carries embedded NULs across.
    return JS_NewUCStringCopyN(cx, units.data(), units.size());
}

} // namespace Scripting
