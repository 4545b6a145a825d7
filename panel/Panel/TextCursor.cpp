/*
 * Splits a placement text into tokens through a cursor that the caller owns. ReadNextToken does
 * the scanning and the numeric readers convert its result, so all three move the cursor alike. A
 * semicolon outside quotes is not passed: further calls return empty tokens until the caller steps
 * over it.
 */
#include "Panel/TextCursor.h"

#include "Support/Expression.h"

#include <limits>

namespace Halvorn::PWCore {

namespace {

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t';
}

} // namespace

wxString ReadNextToken(const wxString& text, std::size_t& cursor)
{
    const std::size_t length = text.length();
    while (cursor < length && (IsBlank(text[cursor]) || text[cursor] == ','))
        ++cursor;
    if (cursor >= length || text[cursor] == ';')
        return wxString();
    // For "a b" in quotes the token is a b, and separators inside count as text. Calling again
    // without stepping over the closing quote would take it as an opening one.
    if (text[cursor] == '"') {
        const std::size_t start = ++cursor;
        while (cursor < length && text[cursor] != '"')
            ++cursor;
        return text.substr(start, cursor - start);
    }
    const std::size_t start = cursor;
    while (cursor < length && !IsBlank(text[cursor]) && text[cursor] != ',' && text[cursor] != ';')
        ++cursor;
    return text.substr(start, cursor - start);
}

double ReadNextValue(const wxString& text, std::size_t& cursor)
{
    return Halvorn::EvaluateNarrowExpression(std::string(ReadNextToken(text, cursor).mb_str()), {});
}

std::int32_t ReadNextInteger(const wxString& text, std::size_t& cursor)
{
    long value = 0;
    // ToLong accepts only a wholly numeric token, so "12a" gives 0. The range test matters where
    // long has 64 bits.
    if (!ReadNextToken(text, cursor).ToLong(&value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

} // namespace Halvorn::PWCore
