/*
 * Writes the interpreter's binding stacks, call trace and symbol table as text, one line per
 * entry. The three stack dumps share one pattern: a fixed sentence for an empty stack, otherwise a
 * title and a walk from the back, where new entries are pushed, to the front. They write to the
 * stream they are given, while the symbol dump takes the context's own output stream.
 */
#include "Interpreter/Diagnostics/Diagnostics.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <string>

namespace Expr {

// Values are written in their readable form; the printer writes an absent
// value as a null reference.

void PrintVariableBindings(Context& context, Stream& stream)
{
    const auto& bindings = context.VariableBindings();
    if (bindings.empty()) {
        stream.PutString(u"Variable bindings stack is empty.\n");
        return;
    }
    stream.PutString(u"Variable bindings:\n");
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
        stream.PutString(u"-- ");
        stream.Print(binding->symbol, false);
        stream.PutString(u": ");
        stream.Print(binding->value, false);
        stream.PutString(u"\n");
    }
}

void PrintFunctionBindings(Context& context, Stream& stream)
{
    const auto& bindings = context.FunctionBindings();
    if (bindings.empty()) {
        stream.PutString(u"Function bindings stack is empty.\n");
        return;
    }
    stream.PutString(u"Function bindings:\n");
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
        stream.PutString(u"-- ");
        stream.Print(binding->symbol, false);
        stream.PutString(u": ");
        // Tested here because this dump has its own wording for a missing function; the variable
        // dump leaves a missing value to the printer.
        if (binding->value == nullptr)
            stream.PutString(u"Value is null");
        else
            stream.Print(binding->value, false);
        stream.PutString(u"\n");
    }
}

void PrintCallTrace(Context& context, Stream& stream)
{
    const auto& trace = context.CallTrace();
    if (trace.empty()) {
        stream.PutString(u"Function call trace is empty.\n");
        return;
    }
    stream.PutString(u"Function call trace:\n");
    // If F was called with (1) and then called G with (2), the line for G and (2) comes before the
    // line for F and (1).
    for (auto frame = trace.rbegin(); frame != trace.rend(); ++frame) {
        stream.PutString(u"-- ");
        // The test has to come first: FunctionName reads the function's name field and can't take
        // null.
        if (frame->function == nullptr)
            stream.PutString(u"Function value is null.");
        else
            stream.Print(context.FunctionName(frame->function), true);
        stream.PutString(u" ");
        stream.Print(frame->arguments, false);
        stream.PutString(u"\n");
    }
}

void DumpSymbols(Context& context)
{
    Stream& out = *context.OutputStream();
    const std::u16string rule = std::u16string(75, u'-') + u"\n";
    out.PutString(u"\nSymbol table:\n").PutString(rule);
    long count = 0;
    for (const auto& [name, symbol] : context.Symbols()) {
        out.Print(symbol, true);
        out.PutString(u": value = ");
        // A null cell means unbound. NIL is an ordinary value and is printed as one, so the two
        // stay distinguishable in the dump.
        if (symbol->value == nullptr)
            out.PutString(u"(unbound)");
        else
            out.Print(symbol->value, true);
        out.PutString(u", function = ");
        if (symbol->function == nullptr)
            out.PutString(u"(unbound)");
        else
            out.Print(symbol->function, true);
        // Just the value 1 counts as redefinable; a symbol with any other number is listed as
        // constant.
        out.PutString(symbol->redefinable == 1 ? u", redefinable\n" : u", constant\n");
        ++count;
    }
    out.PutString(rule).PutString(DecimalText(count)).PutString(u" symbols.\n");
}

} // namespace Expr
