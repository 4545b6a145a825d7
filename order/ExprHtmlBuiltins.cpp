// HTMLIFY-STRING: a text as an HTML fragment for the article views, with
// special characters escaped and its inner line breaks as "<br>".
#include "ExprBuiltins.h"
#include "ExprContext.h"
#include "ExprError.h"
#include "XmlEscape.h"

#include <string>

namespace Expr {
namespace {

// Blank, tab, line feed, vertical tab, form feed and carriage return.
bool IsAsciiWhiteSpace(char16_t unit)
{
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// EscapeXml turns every line feed into backslash and n and every backslash
// of the text into "&#92;", so exactly the line feeds become "<br>".
Object* HtmlifyString(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!Is(s, kStringType))
        throw EvalError(std::u16string(u"HTMLIFY-STRING wants a string as argument."));
    std::u16string text = static_cast<StringObject*>(s)->text;
    while (!text.empty() && IsAsciiWhiteSpace(text.back()))
        text.pop_back();
    const std::u16string escaped = EscapeXml(text);
    std::u16string html;
    html.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\\' && i + 1 < escaped.size() && escaped[i + 1] == u'n') {
            html += u"<br>";
            ++i;
        } else {
            html += escaped[i];
        }
    }
    return NewString(std::move(html));
}

} // namespace

void RegisterHtmlBuiltins(BuiltinTable& table)
{
    table.AddNative(u"HTMLIFY-STRING", u"(s)", HtmlifyString);
}

} // namespace Expr
