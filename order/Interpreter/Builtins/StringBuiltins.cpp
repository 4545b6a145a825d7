// STRINGP, STRING, STRING=, STRING=-CASE, STRING<, STRING<-CASE,
// STRING-SUBMATCH, STRING-SUBMATCH-NO-CASE, STRING-STARTS-WITH,
// STRING-ENDS-WITH, STRING-SUBST, STRING-UPCASE, STRING-DOWNCASE,
// STRING-APPEND, STRING-APPEND! and HTMLIFY-STRING. Case folding, ordering
// and searching work on the UTF-16 code units one at a time; every string
// made here is new and writable, and only STRING-APPEND! changes an argument.
#include "Interpreter/Builtins/StringBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Text/Case.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <cstring>
#include <string>

namespace Expr {
namespace {

[[noreturn]] void Fail(const char16_t* message)
{
    throw EvalError(std::u16string(message));
}

bool IsString(Object* o)
{
    return Is(o, kStringType);
}

const std::u16string& TextOf(Object* o)
{
    return static_cast<StringObject*>(o)->text;
}

// The texts of the two parameters, which must both be STRINGs.
struct TextPair {
    const std::u16string& first;
    const std::u16string& second;
};

TextPair TwoStrings(Context& context, const char16_t* first, const char16_t* second, const char16_t* message)
{
    Object* a = context.GetVar(first);
    Object* b = context.GetVar(second);
    if (!IsString(a) || !IsString(b))
        Fail(message);
    return TextPair{TextOf(a), TextOf(b)};
}

std::u16string Lowered(std::u16string text)
{
    for (char16_t& unit : text)
        unit = LowerUnit(unit);
    return text;
}

// The copy converted unit by unit, ending before a unit of value 0.
std::u16string Mapped(const std::u16string& text, char16_t (*map)(char16_t))
{
    std::u16string result;
    result.reserve(text.size());
    for (char16_t unit : text) {
        if (unit == 0)
            break;
        result.push_back(map(unit));
    }
    return result;
}

// UTF-8 for the collation; a text with an unpaired surrogate unit has no
// UTF-8 form and counts as empty.
std::string CollationBytes(const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]))
            return std::string();
    }
    return ToUtf8(text);
}

// Whether a sorts before b under the locale's collation of their UTF-8 texts
// (compared as NUL-terminated strings).
bool CollatesBefore(const std::u16string& a, const std::u16string& b)
{
    return std::strcoll(CollationBytes(a).c_str(), CollationBytes(b).c_str()) < 0;
}

Object* Stringp(Context& context)
{
    return Truth(IsString(context.GetVar(u"S")));
}

Object* StringBuiltin(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!IsString(s))
        Fail(u"STRING expects a string as argument.");
    return NewString(TextOf(s));
}

Object* StringEqual(Context& context)
{
    const TextPair texts = TwoStrings(context, u"S1", u"S2", u"STRING< expects strings as arguments.");
    if (texts.first.size() != texts.second.size())
        return NIL;
    for (std::size_t i = 0; i < texts.first.size(); ++i) {
        if (LowerUnit(texts.first[i]) != LowerUnit(texts.second[i]))
            return NIL;
    }
    return T;
}

Object* StringEqualCase(Context& context)
{
    const TextPair texts = TwoStrings(context, u"S1", u"S2", u"STRING<-CASE expects strings as arguments.");
    return Truth(texts.first == texts.second);
}

Object* StringLess(Context& context)
{
    const TextPair texts = TwoStrings(context, u"S1", u"S2", u"STRING< expects strings as arguments.");
    return Truth(CollatesBefore(Mapped(texts.first, UpperUnit), Mapped(texts.second, UpperUnit)));
}

Object* StringLessCase(Context& context)
{
    const TextPair texts = TwoStrings(context, u"S1", u"S2", u"STRING<-CASE expects strings as arguments.");
    return Truth(CollatesBefore(texts.first, texts.second));
}

Object* Submatch(Context& context)
{
    const TextPair texts = TwoStrings(context, u"X", u"Y", u"STRING-SUBMATCH expects two strings as arguments.");
    return Truth(texts.second.find(texts.first) != std::u16string::npos);
}

Object* SubmatchNoCase(Context& context)
{
    const TextPair texts = TwoStrings(context, u"X", u"Y", u"STRING-SUBMATCH expects two strings as arguments.");
    return Truth(Lowered(texts.second).find(Lowered(texts.first)) != std::u16string::npos);
}

// STRING-STARTS-WITH and STRING-ENDS-WITH: the message shows both arguments.
Object* Affix(Context& context, const char16_t* affixName, bool atEnd)
{
    Object* affix = context.GetVar(affixName);
    Object* s = context.GetVar(u"S");
    if (!IsString(affix) || !IsString(s))
        throw EvalError(FormatToString(atEnd ? u"Arguments to STRING-ENDS-WITH must be strings, not %S, %S."
                                             : u"Arguments to STRING-STARTS-WITH must be strings, not %S, %S.",
                                       {affix, s}));
    const std::u16string& part = TextOf(affix);
    const std::u16string& text = TextOf(s);
    if (text.size() < part.size())
        return NIL;
    return Truth(text.compare(atEnd ? text.size() - part.size() : 0, part.size(), part) == 0);
}

Object* StartsWith(Context& context)
{
    return Affix(context, u"PREFIX", false);
}

Object* EndsWith(Context& context)
{
    return Affix(context, u"SUFFIX", true);
}

Object* Subst(Context& context)
{
    Object* s = context.GetVar(u"S");
    Object* p = context.GetVar(u"P");
    Object* u = context.GetVar(u"U");
    if (!IsString(s))
        throw EvalError(FormatToString(u"First argument to STRING-SUBST must be a string, not %S.", {s}));
    if (!IsString(p))
        throw EvalError(FormatToString(u"Second argument to STRING-SUBST must be a string, not %S.", {p}));
    if (!IsString(u))
        throw EvalError(FormatToString(u"Third argument to STRING-SUBST must be a string, not %S.", {u}));
    const bool all = context.GetVar(u"ALL") != NIL;
    const std::u16string& text = TextOf(s);
    const std::u16string& part = TextOf(p);
    const std::u16string& replacement = TextOf(u);
    if (part.empty())
        return NewString(text);
    // Occurrences are searched in S from left to right, each search starting
    // after the previous occurrence, so the replacement is never searched.
    std::u16string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, from)) {
        result.append(text, from, at - from).append(replacement);
        from = at + part.size();
        if (!all)
            break;
    }
    result.append(text, from, std::u16string::npos);
    return NewString(std::move(result));
}

Object* Upcase(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!IsString(s))
        throw EvalError(FormatToString(u"Argument to STRING-UPCASE must be a string, not %S.", {s}));
    return NewString(Mapped(TextOf(s), UpperUnit));
}

Object* Downcase(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!IsString(s))
        throw EvalError(FormatToString(u"Argument to STRING-DOWNCASE must be a string, not %S.", {s}));
    return NewString(Mapped(TextOf(s), LowerUnit));
}

Object* Append(Context& context)
{
    std::u16string result;
    for (Object* r = context.GetVar(u"R"); Is(r, kConsType); r = Cdr(r)) {
        Object* s = Car(r);
        if (!IsString(s))
            Fail(u"All arguments to STRING-APPEND must be strings.");
        result += TextOf(s);
    }
    return NewString(std::move(result));
}

// Appends each further argument at once, so an error about a later one
// keeps what was appended before it.
Object* AppendInPlace(Context& context)
{
    Object* r = context.GetVar(u"R");
    Object* first = Car(r);
    if (!IsString(first))
        Fail(u"All arguments to STRING-APPEND! must be strings.");
    auto* target = static_cast<StringObject*>(first);
    if (target->writable == 0)
        Fail(u"The first argument to STRING-APPEND! must be a writable string, not a literal.");
    for (Object* rest = Cdr(r); Is(rest, kConsType); rest = Cdr(rest)) {
        Object* s = Car(rest);
        if (!IsString(s))
            Fail(u"All arguments to STRING-APPEND! must be strings.");
        // Copied first: the target may be appended to itself.
        const std::u16string text = TextOf(s);
        target->text += text;
    }
    return target;
}

bool IsAsciiSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The text as an HTML fragment: trailing ASCII white space removed, escaped
// for XML, and every inner line feed turned into "<br>".
std::u16string HtmlifyText(std::u16string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && IsAsciiSpace(text[end - 1]))
        --end;
    const std::u16string escaped = EscapeXml(text.substr(0, end));
    // The escaping turned every line feed into a backslash and "n" and every
    // backslash of the text into "&#92;", so each pair found is a line break.
    std::u16string html;
    html.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\\' && i + 1 < escaped.size() && escaped[i + 1] == u'n') {
            html += u"<br>";
            ++i;
        } else {
            html.push_back(escaped[i]);
        }
    }
    return html;
}

Object* HtmlifyString(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!IsString(s))
        throw EvalError(std::u16string(u"HTMLIFY-STRING wants a string as argument."));
    return NewString(HtmlifyText(TextOf(s)));
}

} // namespace

void RegisterStringBuiltins(BuiltinTable& table)
{
    table.AddNative(u"STRING-APPEND", u"(&rest r)", Append);
    table.AddNative(u"STRING-APPEND!", u"(&rest r)", AppendInPlace);
    table.AddNative(u"STRING-SUBMATCH", u"(x y)", Submatch);
    table.AddNative(u"STRING-SUBMATCH-NO-CASE", u"(x y)", SubmatchNoCase);
    table.AddNative(u"STRING", u"(s)", StringBuiltin);
    table.AddNative(u"STRING<", u"(s1 s2)", StringLess);
    table.AddNative(u"STRING<-CASE", u"(s1 s2)", StringLessCase);
    table.AddNative(u"STRING=", u"(s1 s2)", StringEqual);
    table.AddNative(u"STRING=-CASE", u"(s1 s2)", StringEqualCase);
    table.AddNative(u"STRING-SUBST", u"(s p u all)", Subst);
    table.AddNative(u"STRINGP", u"(s)", Stringp);
    table.AddNative(u"STRING-STARTS-WITH", u"(prefix s)", StartsWith);
    table.AddNative(u"STRING-ENDS-WITH", u"(suffix s)", EndsWith);
    table.AddNative(u"STRING-UPCASE", u"(s)", Upcase);
    table.AddNative(u"STRING-DOWNCASE", u"(s)", Downcase);
    table.AddNative(u"HTMLIFY-STRING", u"(s)", HtmlifyString);
}

} // namespace Expr
