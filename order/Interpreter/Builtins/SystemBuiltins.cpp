// The general-purpose built-ins: TYPE-OF, IDENTITY, ATOMP, DESCRIBE, SET,
// ERROR, GETTEXT, the working directory and path names (GETWD, CHDIR,
// BASENAME, DIRNAME, FILE-LENGTH), the clock (TIME, CLOCK) and EXIT.
#include "Interpreter/Builtins/SystemBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <cstdint>
#include <limits>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/translation.h>

namespace Expr {
namespace {

[[noreturn]] void Fail(const char16_t* message)
{
    throw EvalError(std::u16string(message));
}

// The text of a STRING argument, or the error with that message.
const std::u16string& StringArgument(Object* s, const char16_t* message)
{
    if (!Is(s, kStringType))
        Fail(message);
    return static_cast<StringObject*>(s)->text;
}

// The symbol named after the kind of O, interned on first use.
Object* TypeOfBuiltin(Context& context)
{
    return context.Intern(TypeNameText(context.GetVar(u"O")));
}

Object* Identity(Context& context)
{
    return context.GetVar(u"O");
}

Object* Atomp(Context& context)
{
    return Truth(!Is(context.GetVar(u"O"), kConsType));
}

// Asks the application to end; without an application object the process
// ends at once.
Object* Exit(Context&)
{
    wxExit();
    return NIL;
}

void DescribeFunction(Context& context, Stream& out, Function* f)
{
    out.Print(context.FunctionName(f), false);
    out.PutString(u" @").PutAddress(f).PutString(u": ");
    if (f->body != nullptr) {
        out.PutString(u"Symbolic function").PutString(u"\n  Parameters: ");
        out.Print(f->lambdaList != nullptr ? f->lambdaList : NIL, true);
        Object* first = Car(f->body);
        if (Is(first, kStringType)) {
            out.PutString(u"\n  Documentation: ");
            out.Print(first, true);
        }
    } else if (f->native != nullptr) {
        out.PutString(u"C++ implemented (Context) function").PutString(u"\n  Parameters: ");
        out.Print(f->lambdaList != nullptr ? f->lambdaList : NIL, true);
    } else if (f->special != nullptr) {
        out.PutString(u"Special operator");
    }
    out.PutString(u"\n");
}

Object* Describe(Context& context)
{
    Object* o = context.GetVar(u"O");
    Stream& out = *context.OutputStream();
    if (Is(o, kFunctionType)) {
        DescribeFunction(context, out, static_cast<Function*>(o));
        return NIL;
    }
    out.Print(o, false);
    out.PutString(u": ");
    out.Print(context.Intern(TypeNameText(o)), false);
    out.PutString(u".\n");
    return NIL;
}

// (SET symbol form): the form is evaluated before the call's shape is
// examined. The newest binding of the symbol takes the value, else its
// global cell; constants are not refused.
Object* Set(Context& context, Object* arguments)
{
    Object* value = context.eval(Car(Cdr(arguments)));
    Object* name = Car(arguments);
    Object* rest = Cdr(arguments);
    if (!Is(arguments, kConsType) || !Is(rest, kConsType) || Cdr(rest) != NIL || !Is(name, kSymbolType))
        Fail(u"Malformed SET.");
    auto* symbol = static_cast<Symbol*>(name);
    if (Binding* binding = context.FindBinding(symbol))
        context.AssignBinding(*binding, value);
    else
        context.SetGlobalValue(symbol, value);
    return value;
}

// The message is the text itself, not a FORMAT string.
Object* Error(Context& context)
{
    throw EvalError(StringArgument(context.GetVar(u"EMSG"), u"ERROR expects an error message (string)."));
}

Object* Gettext(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!Is(s, kStringType))
        throw EvalError(FormatToString(u"GETTEXT expects a string as argument, not %S.", {s}));
    if (wxGetLocale() == nullptr)
        return s;
    return NewString(ToUtf16(wxGetTranslation(ToWxString(static_cast<StringObject*>(s)->text))));
}

Object* Ngettext(Context& context)
{
    Object* s = context.GetVar(u"S");
    Object* p = context.GetVar(u"P");
    Object* n = context.GetVar(u"N");
    if (!Is(s, kStringType) || !Is(p, kStringType))
        throw EvalError(FormatToString(u"NGETTEXT expects two strings as arguments, not %S and %S.", {s, p}));
    if (!Is(n, kIntegerType))
        throw EvalError(FormatToString(u"NGETTEXT expects an integer as third argument, not %S.", {n}));
    const std::int32_t count = static_cast<Integer*>(n)->value;
    const wxString singular = ToWxString(static_cast<StringObject*>(s)->text);
    const wxString plural = ToWxString(static_cast<StringObject*>(p)->text);
    // Without a locale the texts are the source language's, German: one
    // form for 1, the other for any other count.
    if (wxGetLocale() == nullptr)
        return count == 1 ? s : p;
    return NewString(ToUtf16(wxGetTranslation(singular, plural, static_cast<unsigned>(count < 0 ? -count : count))));
}

Object* Getwd(Context&)
{
    return NewString(ToUtf16(wxGetCwd()));
}

Object* Chdir(Context& context)
{
    const std::u16string& d =
        StringArgument(context.GetVar(u"D"), u"CHDIR expects a directory name (string) as argument.");
    wxLogNull quiet; // a failed change is reported by the result alone
    return Truth(wxSetWorkingDirectory(ToWxString(d)));
}

Object* Basename(Context& context)
{
    const std::u16string& p =
        StringArgument(context.GetVar(u"P"), u"BASENAME expects a string (pathname) as argument.");
    return NewString(ToUtf16(wxFileName(ToWxString(p)).GetFullName()));
}

Object* Dirname(Context& context)
{
    const std::u16string& p = StringArgument(context.GetVar(u"P"), u"DIRNAME expects a string (pathname) as argument.");
    return NewString(ToUtf16(wxFileName(ToWxString(p)).GetPath(wxPATH_GET_VOLUME)));
}

// The size in bytes, at most the largest INTEGER; NIL when it is unknown.
Object* FileLength(Context& context)
{
    const std::u16string& f =
        StringArgument(context.GetVar(u"F"), u"FILE-LENGTH expects a string (pathname) as argument.");
    wxLogNull quiet; // a missing file is reported by the result alone
    const wxULongLong size = wxFileName::GetSize(ToWxString(f));
    if (size == wxInvalidSize)
        return NIL;
    constexpr auto largest = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    const unsigned long long bytes = size.GetValue();
    return NewInteger(static_cast<std::int32_t>(bytes < largest ? bytes : largest));
}

// The clock in milliseconds since 1 January 1970.
std::int64_t ClockMillis()
{
    return wxGetLocalTimeMillis().GetValue();
}

Object* Time(Context&)
{
    const std::int64_t millis = ClockMillis();
    return NewCons(NewInteger(static_cast<std::int32_t>(millis / 1000)),
                   NewInteger(static_cast<std::int32_t>(millis % 1000)));
}

// (CLOCK form): the time the form took, as seconds and milliseconds, and its value.
Object* Clock(Context& context, Object* arguments)
{
    const std::int64_t start = ClockMillis();
    Object* value = context.eval(Car(arguments));
    const std::int64_t elapsed = ClockMillis() - start;
    ListBuilder result;
    result.Add(NewInteger(static_cast<std::int32_t>(elapsed / 1000)));
    result.Add(NewInteger(static_cast<std::int32_t>(elapsed % 1000)));
    result.Add(value);
    return result.List();
}

} // namespace

void RegisterSystemBuiltins(BuiltinTable& table)
{
    table.AddNative(u"TYPE-OF", u"(o)", TypeOfBuiltin);
    table.AddNative(u"IDENTITY", u"(o)", Identity);
    table.AddNative(u"ATOMP", u"(o)", Atomp);
    table.AddNative(u"DESCRIBE", u"(o)", Describe);
    table.AddSpecial(u"SET", Set);
    table.AddNative(u"ERROR", u"(emsg)", Error);
    table.AddNative(u"GETWD", u"()", Getwd);
    table.AddNative(u"CHDIR", u"(d)", Chdir);
    table.AddNative(u"TIME", u"()", Time);
    table.AddSpecial(u"CLOCK", Clock);
    table.AddNative(u"EXIT", u"()", Exit);
    table.AddNative(u"BASENAME", u"(p)", Basename);
    table.AddNative(u"DIRNAME", u"(p)", Dirname);
    table.AddNative(u"FILE-LENGTH", u"(f)", FileLength);
    table.AddNative(u"GETTEXT", u"(s)", Gettext);
    table.AddNative(u"NGETTEXT", u"(s p n)", Ngettext);
}

} // namespace Expr
