/*
 * Builds the text for a caught interpreter error by printing into a string through an output
 * stream. The message comes first, then three numbered sections made from the snapshot the error
 * carries, not from the context's present stacks, which have been unwound by the time an error is
 * caught outside. Function names are the exception: they are asked of the snapshot's context,
 * which must therefore still exist. Garbage collection is suspended for the whole run.
 */
#include "Interpreter/Diagnostics/Report.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Memory.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <vector>

namespace Expr {
namespace {

// The readable form of an object, or "(null)" for an absent one.
void PutValue(Stream& out, Object* value)
{
    if (value == nullptr)
        out.PutString(u"(null)");
    else
        out.Print(value, false);
}

// "  n. " before each line of a section, numbered from 1.
void PutNumber(Stream& out, int number)
{
    out.PutString(u"  ").PutString(DecimalText(number)).PutString(u". ");
}

void PutCallTrace(Stream& out, const Snapshot* snapshot)
{
    out.PutString(u"Function call trace:\n--------------------\n");
    if (snapshot == nullptr || snapshot->callTrace.empty()) {
        out.PutString(u"  -none-\n");
        return;
    }
    int number = 0;
    // Walks the snapshot in stored order, so its first element becomes number 1; unlike the dumps
    // of the live stacks, nothing is reversed here.
    for (const CallFrame& frame : snapshot->callTrace) {
        PutNumber(out, ++number);
        if (frame.function == nullptr)
            out.PutString(u"(function value is null)");
        else
            out.Print(snapshot->context->FunctionName(frame.function), true);
        out.PutString(u" ");
        PutValue(out, frame.arguments);
        out.PutString(u"\n");
    }
}

void PutBindings(Stream& out, const char16_t* title, const std::vector<Binding>* bindings)
{
    out.PutString(title);
    // A null vector stands for an error without a snapshot and reads the same as an empty stack.
    if (bindings == nullptr || bindings->empty()) {
        out.PutString(u"  -none-\n");
        return;
    }
    int number = 0;
    for (const Binding& binding : *bindings) {
        PutNumber(out, ++number);
        if (binding.symbol == nullptr)
            out.PutString(u"(null)");
        else
            out.Print(binding.symbol, true);
        out.PutString(u": ");
        PutValue(out, binding.value);
        out.PutString(u"\n");
    }
}

// Resumes collection when the report is done, unless it was suspended before.
class CollectionPause {
public:
    // The old state must be read before suspending; read afterwards, it would show the pause's own
    // suspension and the destructor would not resume.
    CollectionPause() : wasSuspended_(GcIsSuspended()) { GcSuspend(); }
    ~CollectionPause()
    {
        if (!wasSuspended_)
            GcResume();
    }
    // A copy would run the destructor a second time and could resume collection while the report
    // is still being printed.
    CollectionPause(const CollectionPause&) = delete;
    CollectionPause& operator=(const CollectionPause&) = delete;

private:
    bool wasSuspended_;
};

} // namespace
} // namespace Expr

std::u16string FormatExnReport(const Expr::Exn& error)
{
    using namespace Expr;
    // Declared first, so it is destroyed last, after the stream; its destructor also runs when
    // printing a value throws.
    CollectionPause pause;
    // Declared before the stream that writes into it, so the string outlives the stream.
    std::u16string report;
    Stream out(report, Stream::kOutput);
    out.PutString(u"Expr interpreter exception caught:\n\n").PutString(error.Message()).PutString(u"\n\n");
    const Snapshot* snapshot = error.GetSnapshot();
    PutCallTrace(out, snapshot);
    PutBindings(out, u"\nVariable bindings:\n------------------\n",
                snapshot != nullptr ? &snapshot->variableBindings : nullptr);
    PutBindings(out, u"\nFunction bindings:\n------------------\n",
                snapshot != nullptr ? &snapshot->functionBindings : nullptr);
    return report;
}
