// Texts between the engine's UTF-16 strings and the program's wide texts.
#include "ScriptTestSupport.h"

#include "Scripting/Engine/JsStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The size is passed along because a wxString made from the bare pointer would end at the first
// NUL, and the L"a\0b" case would compare only "a".
wxString Wide(const std::wstring& characters)
{
    return wxString(characters.data(), characters.size());
}

TEST(JsStrings, CodeUnitsAndCharactersConvertBothWays)
{
    // The two columns differ in length where a character lies above U+FFFF: U+1F600 followed by x
    // is three code units but two wide characters, which needs a 32-bit wchar_t. An unpaired
    // surrogate has no partner to join, so it must come through both ways with its value
    // unchanged.
    const struct {
        std::u16string units;
        std::wstring characters;
    } cases[] = {
        {u"", L""},
        {u"Gr\u00fc\u00dfe", L"Gr\u00fc\u00dfe"},
        {std::u16string(u"a\0b", 3), std::wstring(L"a\0b", 3)},
        {u"\U0001F600x", L"\U0001F600x"},
        {std::u16string(1, char16_t(0xD800)) + u"a", std::wstring(1, wchar_t(0xD800)) + L"a"},
        {std::u16string(1, char16_t(0xDC00)), std::wstring(1, wchar_t(0xDC00))},
    };
    for (const auto& c : cases) {
        const wxString text = Scripting::Utf16ToWxString(c.units.data(), c.units.size());
        EXPECT_EQ(text, Wide(c.characters));
        EXPECT_EQ(text.length(), c.characters.size());
        EXPECT_EQ(Scripting::WxStringToUtf16(Wide(c.characters)), c.units);
    }
}

TEST(JsStrings, EngineStringsKeepEveryCodeUnit)
{
    JSContext* cx = ScriptTest::Context();
    for (const std::wstring& characters : {std::wstring(L"a\0b", 3), std::wstring(L"\U0001F600"), std::wstring()}) {
        JS::RootedString string(cx, Scripting::NewScriptString(cx, Wide(characters)));
        ASSERT_TRUE(string);
        // Script lengths count UTF-16 units, so the single wide character U+1F600 must give 2
        // here.
        EXPECT_EQ(JS_GetStringLength(string), Scripting::WxStringToUtf16(Wide(characters)).size());
        EXPECT_EQ(Scripting::JsStringToWxString(cx, string), Wide(characters));
    }
    EXPECT_EQ(ScriptTest::Evaluate("'\\uD83D\\uDE00'.length + '|' + 'a\\u0000b'.length"), "2|3");
}

} // namespace
