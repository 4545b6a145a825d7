/*
 * Turns a format text and its arguments into stream output in a single left-to-right pass. Literal
 * characters collect in a run that is flushed before an argument is printed and once more at the
 * end, which keeps the output in order. Number directives first convert their argument through the
 * functions of Number.cpp, so a wrong type raises the conversion error from there. Printf and both
 * FormatToString functions are thin wrappers that differ in the target stream and in whether a
 * context is passed for the currency.
 */
#include "Interpreter/Core/Format.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include "Other/Money.h"

#include <string>
#include <vector>

#include <wx/string.h>

namespace Expr {
namespace {

bool HasOutputMode(const Stream& stream)
{
    return stream.GetMode() == Stream::kOutput || stream.GetMode() == Stream::kInputOutput;
}

// Writes the pending characters and empties the run so that they are not written twice. An empty
// run returns before the mode check, so it raises no error even on a stream without output.
void WriteLiteral(Stream& stream, std::u16string& run)
{
    if (run.empty())
        return;
    if (!HasOutputMode(stream))
        throw StreamError(std::u16string(u"Not an output stream."));
    stream.WriteText(run);
    run.clear();
}

// The money text of %C: the amount in cents with the symbol that the
// variable CURRENCY of the context chooses (none without a context).
std::u16string CurrencyText(Context* context, Object* argument, bool nonBreaking)
{
    Object* currency = context != nullptr ? context->FindValue(u"CURRENCY") : nullptr;

    double amount = 0;
    // Null is mapped to 0 so that it lands in the default case and gets the same error as a
    // non-number.
    switch (argument != nullptr ? TypeOf(argument) : 0u) {
    case kFloatType:
        amount = static_cast<Float*>(argument)->value;
        break;
    case kFixpointType:
        // A FIXPOINT counts ten-thousandths: 172000 units become 17.2.
        amount = static_cast<double>(static_cast<Fixpoint*>(argument)->value) / 10000.0;
        break;
    case kIntegerType:
        amount = static_cast<Integer*>(argument)->value;
        break;
    default:
        throw EvalError(std::u16string(u"FORMAT / PRINTF expects a number for directive 'C'."));
    }

    // Stays empty when CURRENCY is unbound or holds anything but the two symbols below.
    std::u16string symbol;
    if (context != nullptr && currency != nullptr) {
        if (currency == context->Intern(u"US-DOLLAR"))
            symbol = u"$";
        else if (currency == context->Intern(u"EURO"))
            symbol = u"\u20AC";
    }

    std::u16string text = ToUtf16(FormatCurrency(amount, ToWxString(symbol), true));
    if (nonBreaking) {
        std::u16string replaced;
        // Only the ordinary blank is replaced; other characters pass through unchanged.
        for (char16_t c : text) {
            if (c == u' ')
                replaced += u"&nbsp;";
            else
                replaced.push_back(c);
        }
        text = std::move(replaced);
    }
    return text;
}

} // namespace

// With "Total: %d%%" and the FLOAT 17.6, "Total: " is flushed at %d, the argument is rounded and
// printed as 18, and the second % waits in the run until the final flush.
void Stream::Format(Context* context, std::u16string_view format, std::span<Object* const> arguments)
{
    std::u16string run; // literal characters not yet written
    std::size_t k = 0;
    const std::size_t n = format.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = format[i];
        // A % that ends the format has no directive and is written literally, as in "100%".
        if (c != u'%' || i + 1 >= n) {
            run.push_back(c);
            continue;
        }
        char16_t d = format[++i];
        bool star = false;
        if (d == u'*') {
            // A format ending in "%*" writes just the star.
            if (i + 1 >= n) {
                run.push_back(u'*');
                break;
            }
            // The star matters to %C alone; before other letters it is dropped, so %*d acts like
            // %d.
            star = true;
            d = format[++i];
        }
        switch (d) {
        case u'S':
        case u's':
        case u'd':
        case u'f':
        case u'F':
        case u'N':
        case u'c':
        case u'C': {
            // Earlier literals must reach the stream before the argument does. They are therefore
            // already written if the argument turns out to be missing or of the wrong type.
            WriteLiteral(*this, run);
            if (k >= arguments.size())
                throw EvalError(std::u16string(u"Number of arguments to FORMAT / PRINTF doesn't match format string."));
            Object* argument = arguments[k];
            switch (d) {
            case u'S':
                Print(argument, false);
                break;
            case u's':
                Print(argument, true);
                break;
            case u'd':
                Print(ToInteger(argument), true);
                break;
            case u'f':
                Print(ToFloat(argument), true);
                break;
            case u'F':
                Print(ToFloat(argument), false);
                break;
            case u'N':
                Print(ToFixpoint(argument), true);
                break;
            case u'c':
                Print(ToChar(argument), true);
                break;
            case u'C': {
                std::u16string money = CurrencyText(context, argument, star);
                WriteLiteral(*this, money);
                break;
            }
            }
            ++k;
            break;
        }
        case u'_':
            // Skipping does not check the count, so k may pass the end of the arguments; only a
            // later directive that needs one throws. The run is not flushed here either.
            ++k;
            break;
        default:
            run.push_back(d);
            break;
        }
    }
    // Writes what followed the last argument, or the whole text if no directive printed one.
    WriteLiteral(*this, run);
}

Stream& Stream::Printf(std::u16string_view format, std::initializer_list<Object*> arguments)
{
    // The span views the caller's initializer list, which lives until this call returns.
    Format(nullptr, format, std::span<Object* const>(arguments.begin(), arguments.size()));
    return *this;
}

StringObject* FormatToString(Context& context, std::u16string_view format, std::initializer_list<Object*> arguments)
{
    std::u16string text;
    Stream stream(text, Stream::kOutput);
    stream.Format(&context, format, std::span<Object* const>(arguments.begin(), arguments.size()));
    // The text is moved out only after formatting has finished, because the stream writes into it
    // until then.
    return NewString(std::move(text));
}

StringObject* FormatToString(std::u16string_view format, std::initializer_list<Object*> arguments)
{
    std::u16string text;
    Stream stream(text, Stream::kOutput);
    stream.Printf(format, arguments);
    return NewString(std::move(text));
}

} // namespace Expr
