/*
 * Builds errors from a message and lets one of them record the state of a context. The stacks are
 * copied, so the record outlives the unwinding that follows.
 */
#include "Interpreter/Core/Error.h"

#include "Interpreter/Core/Context.h"

#include <algorithm>
#include <utility>

namespace Expr {

Exn::Exn(std::u16string message) : message_(std::move(message))
{
}

// A null message becomes an empty text.
Exn::Exn(const StringObject* message) : message_(message != nullptr ? message->text : std::u16string())
{
}

void Exn::TakeSnapshot(Context& context)
{
    // The first snapshot wins, so calls further out cannot replace the innermost state.
    if (snapshot_)
        return;
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->context = &context;
    const auto& variables = context.VariableBindings();
    // Reverse iterators turn the stack order round, giving newest first.
    snapshot->variableBindings.assign(variables.rbegin(), variables.rend());
    const auto& functions = context.FunctionBindings();
    snapshot->functionBindings.assign(functions.rbegin(), functions.rend());
    const auto& calls = context.CallTrace();
    snapshot->callTrace.assign(calls.rbegin(), calls.rend());
    // Assigned only once filled, so an exception while copying leaves no partial snapshot.
    snapshot_ = std::move(snapshot);
}

NumExpected::NumExpected() : EvalError(std::u16string(u"Numerical comparison expects only numbers."))
{
}

} // namespace Expr
